#pragma once

// The server-side lock an import holds from its first lookup to its commit: a second import into
// the same database, from this machine or another, would match its rows against a database the
// first is about to change and insert them a second time. A named lock of the server
// (GET_LOCK), named by the database; it waits for another holder at most the bound of the
// setting Import/lockWaitSeconds (environment MIROL_IMPORT_LOCK_WAIT, default 60 seconds) and
// then refuses with "Anderer Import laeuft", naming the holder's server account and machine where
// the server shows them. The server drops it with the connection, should the program end without
// letting go.
//
//     ImportLock lock(ctx, [&](const QString &status) { emit statusChanged(status); });
//     ... lookups, writing, commit ...
//     lock.release();

#include <QString>
#include <functional>
#include <optional>
#include <utility>

class DatabaseContext;

class ImportLock
{
public:
    // Takes the lock on the context's connection; status hears that it waits for another import.
    // Throws the refusal (an Exception) when the bound passes, the database error when the server fails.
    explicit ImportLock(DatabaseContext *ctx, const std::function<void(const QString &)> &status = {});
    // Lets go unless released; never throws.
    ~ImportLock();
    ImportLock(const ImportLock &) = delete;
    ImportLock &operator=(const ImportLock &) = delete;

    void release();

    // The bound, in whole seconds, from the setting; a value that is not a whole number from 0 to
    // 3600 is reported on standard error with where it came from and the bound used instead.
    static int waitSeconds();

private:
    bool ask(int seconds);
    // The server account and machine of the connection that holds the lock, when the server shows them.
    std::optional<std::pair<QString, QString>> holder() const;

    DatabaseContext *ctx;
    QString name;
    bool held = false;
};
