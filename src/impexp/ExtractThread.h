#pragma once

// The first stage of an import from the menu, on a worker thread and a database context of its
// own: a ZIP archive (told by its first bytes, whatever its name) is unpacked into a new
// TemporaryFolder "tmp<time>" beside it, within the bounds of ArchiveHelper::unpackBounds and a CSV file no larger than the import can
// hold (DataImporter::largestFileThatFits), and its
// one CSV file is handed on with the folder (whose last holder removes it); any other file is
// handed on as it is, without a folder. Ends with exactly one of extractionFinished and extractionFailed; a
// folder made before failing is gone before extractionFailed. Deletes itself when done.

#include "TemporaryFolder.h"

#include <QString>
#include <QThread>
#include <memory>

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
    void extractionFinished(std::shared_ptr<TemporaryFolder> folder, QString importFileName);

protected:
    void run() override;

private:
    DatabaseContext *context;
    DatenbankVerbindung *datenbankVerbindungCopy;
    Session *sessionCopy;
    QString archiveFile;
};
