#pragma once

// The first stage of an import from the menu, on a worker thread and a database context of its
// own: a ZIP archive is unpacked into a new directory "tmp<time>" beside it and its one CSV file
// is handed on; any other file is handed on as it is. Ends with exactly one of extractionFinished
// and extractionFailed; a directory it made before failing is removed again. Deletes itself when done.

#include <QString>
#include <QThread>

class DatabaseContext;
class DatenbankVerbindung;
class Session;

class ExtractThread : public QThread
{
    Q_OBJECT
public:
    ExtractThread(DatabaseContext *context, const QString &archiveFile);
    ~ExtractThread() override;

signals:
    void statusMessage(QString status);
    void extractionFailed(QString shortText, QString longText);
    void extractionFinished(bool createdTempDir, QString tempDir, QString importFileName);

protected:
    void run() override;

private:
    DatabaseContext *context;
    DatenbankVerbindung *datenbankVerbindungCopy;
    Session *sessionCopy;
    QString archiveFile;
};
