#pragma once

// Runs one import of a CSV file on a worker thread and a database context of its own, relays the
// importer's progress texts and ends, whatever happens, with importFinished: the thread's own
// context (null when it could not be opened; the receiver deletes it, and the session copy it
// was opened with) and the result, whose one error describes a failure. The folder of an archive
// the file came from, and the memory the import freed, are let go before importFinished: the
// receiver's thread never waits while this one hands gigabytes back. Deletes itself when done.
//
// The importer's texts come faster than anyone reads them (one per 50 lines read): the thread
// keeps the latest and hands it on when the receiver has taken the one before, so that at most
// one waits in the receiver's queue. No text is reordered, and the last one arrives before
// importFinished.

#include <QMutex>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

class DatabaseContext;
class DatenbankVerbindung;
class ImportResult;
class Session;
class TemporaryFolder;

class ImportThread : public QThread
{
    Q_OBJECT
public:
    // Copies the context's connection parameters and session row on the calling (GUI) thread.
    // folder: the unpacked archive the file lies in (null for a plain file); chosenFileName: the
    // file the user chose (that archive), as a refusal for the memory names it.
    ImportThread(DatabaseContext *context, std::shared_ptr<TemporaryFolder> folder, const QString &importFileName,
                 const QString &chosenFileName = QString());
    ~ImportThread() override;

    // Deletes a context that arrived with importFinished, with the session copy it was opened on.
    static void deleteContext(DatabaseContext *context);

    // The text of a failed import for the result: the lead-in naming the file (and the line, when
    // the error has one), the error's text, the closing sentence.
    static QString failureText(const QString &fileName, bool hasLine, int line, const QString &text);

    // Called on the import's thread after it reported, with the server's id of its connection (0
    // when it had none). Empty but in tests, which hold the thread there.
    static std::function<void(unsigned long connectionId)> nachDemBericht;

signals:
    void statusMessage(QString status);
    // Declared for receivers of a failure; every failure arrives through importFinished.
    void importFailed(QString shortMessage, QString longMessage);
    void importFinished(DatabaseContext *context, ImportResult *importResult);

protected:
    void run() override;

private slots:
    // On the receiver's thread: emits the latest text.
    void deliverStatus();

private:
    // On the import's thread: keeps the text as the latest.
    void offerStatus(const QString &status);

    DatenbankVerbindung *datenbankVerbindungCopy;
    Session *sessionCopy;
    DatabaseContext *context;
    std::shared_ptr<TemporaryFolder> folder;
    QString importFileName;
    QString chosenFileName;
    QMutex statusMutex;
    QString latestStatus;
    bool statusPosted = false;
};
