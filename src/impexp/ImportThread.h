#pragma once

// Runs one import of a CSV file on a worker thread and a database context of its own, relays the
// importer's progress texts and ends, whatever happens, with importFinished: the thread's own
// context (null when it could not be opened; the receiver deletes it, and the session copy it
// was opened with) and the result, whose one error describes a failure. The folder of an archive
// the file came from is let go before importFinished. Deletes itself when done.

#include <QString>
#include <QThread>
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

signals:
    void statusMessage(QString status);
    // Declared for receivers of a failure; every failure arrives through importFinished.
    void importFailed(QString shortMessage, QString longMessage);
    void importFinished(DatabaseContext *context, ImportResult *importResult);

protected:
    void run() override;

private slots:
    void statusMessageFromImporter(QString statusMessage);

private:
    DatenbankVerbindung *datenbankVerbindungCopy;
    Session *sessionCopy;
    DatabaseContext *context;
    std::shared_ptr<TemporaryFolder> folder;
    QString importFileName;
    QString chosenFileName;
};
