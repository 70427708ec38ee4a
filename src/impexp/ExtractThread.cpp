/*
 * Runs the unpacking of an import file on a thread of its own. run opens its own database context
 * from the connection and session copies taken at construction, then checks the file's first bytes
 * to see whether it is a zip archive. An archive is unpacked within size bounds into a temporary
 * folder beside it, and the CSV file is found in it; a plain file is passed on unchanged. Success
 * emits extractionFinished with the folder and the CSV path, any failure emits extractionFailed
 * with a title and a text, and the object deletes itself once the thread finishes.
 */
#include "ExtractThread.h"

#include "ArchiveHelper.h"
#include "DataImporter.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Exception.h"
#include "PersistenceException.h"
#include "Session.h"

#include <exception>
#include <memory>
#include <new>
#include <mysql++.h>

namespace {

const QString kCategory = QStringLiteral("Archive");
const QString kLocation = QStringLiteral("ExtractThread");

// Pairs thread_start and thread_end of the MySQL++ client for this thread. Declared first in run,
// it ends after the context is gone, on every path out.
struct ClientLibraryThread
{
    ClientLibraryThread() { mysqlpp::Connection::thread_start(); }
    ~ClientLibraryThread() { mysqlpp::Connection::thread_end(); }
};

} // namespace

// The copies are made on the constructing thread; run works only on them, never on the connection
// and session of context.
ExtractThread::ExtractThread(DatabaseContext *context, const QString &archiveFile)
    : context(context),
      datenbankVerbindungCopy(static_cast<DatenbankVerbindung *>(context->getDatenbankVerbindung()->clone())),
      sessionCopy(static_cast<Session *>(context->getSession()->clone())), archiveFile(archiveFile)
{
    // The folder crosses to the receiver's thread with the queued signal.
    qRegisterMetaType<std::shared_ptr<TemporaryFolder>>("std::shared_ptr<TemporaryFolder>");
    // The object deletes itself after run returns, so nothing may use it once finished has been
    // emitted.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

ExtractThread::~ExtractThread()
{
    // run hands the connection copy to its context and nulls the member, so this deletes the
    // connection only when run never got that far. The session copy is deleted here in every case.
    delete datenbankVerbindungCopy;
    delete sessionCopy;
}

void ExtractThread::run()
{
    ClientLibraryThread clientThread;
    // Reset before either signal is emitted, so the context is gone by the time the receiver is
    // told.
    std::unique_ptr<DatabaseContext> own;
    QString title;
    QString text;
    try {
        DatenbankVerbindung *verbindung = datenbankVerbindungCopy;
        // Nulled before the context takes the connection, so the destructor does not delete it a
        // second time.
        datenbankVerbindungCopy = nullptr;
        own = std::make_unique<DatabaseContext>(verbindung, sessionCopy);
        // A missing connection is reported as a login failure.
        if (!own->getConnection())
            throw Exception(tr("Fehler beim Anmelden."), tr("Die Verbindung zur Datenbank konnte nicht hergestellt werden."));
        own->log(kCategory, kLocation, 8, QStringLiteral("Starting ExtractThread"));
        QString importFileName;
        // Destroyed before a failure is reported: nothing of the unpacking stays.
        std::shared_ptr<TemporaryFolder> folder;
        // An archive is told by its first bytes: Windows tools name it "DATEN.ZIP", and a CSV file
        // named ".zip" is still read as CSV.
        if (!ArchiveHelper::hasZipSignature(archiveFile)) {
            importFileName = archiveFile;
        } else {
            emit statusMessage(QObject::tr("Entpacke das Archiv...  Bitte haben Sie Geduld, je nach Dateigroesse kann "
                                           "das einige Zeit dauern."));
            folder = TemporaryFolder::beside(own.get(), archiveFile, QObject::tr("tmp"));
            own->log(kCategory, kLocation, 6,
                     QStringLiteral("Extracting archive ") + archiveFile + QStringLiteral(" into directory ") +
                         folder->path());
            ArchiveHelper::UnpackBounds bounds = ArchiveHelper::unpackBounds(own.get(), folder->dir());
            // A CSV file the import could not hold is refused before it fills the disk.
            if (const qint64 fits = DataImporter::largestFileThatFits(); fits >= 0)
                bounds.csv = fits;
            own->log(kCategory, kLocation, 4,
                     QStringLiteral("Unpacking bound of the CSV file: ") + QString::number(bounds.csv) +
                         QStringLiteral(" bytes"));
            importFileName = ArchiveHelper::extractAndFindCsv(own.get(), folder->dir(), archiveFile, bounds);
            emit statusMessage(QObject::tr("Entpacke das Archiv...  Abgeschlossen."));
        }
        own->log(kCategory, kLocation, 8, QStringLiteral("Finished ExtractThread"));
        own.reset();
        // The shared pointer keeps the temporary folder alive for the receiver; for a plain file
        // it is null.
        emit extractionFinished(std::move(folder), importFileName);
        return;
    } catch (const Exception &e) {
        title = e.getTitle();
        text = e.getText();
    } catch (const PersistenceException &e) {
        title = e.getTitle();
        text = e.getText();
    } catch (const mysqlpp::Exception &e) {
        // Client library errors are reported as login failures, with the library's own text.
        title = tr("Fehler beim Anmelden.");
        text = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc &) {
        // What was unpacked went with the folder: there is room for the words again.
        const Exception refusal = DataImporter::outOfMemory(archiveFile);
        title = refusal.getTitle();
        text = refusal.getText();
    } catch (const std::exception &e) {
        title = tr("Interner Fehler");
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        title = tr("Interner Fehler");
        text = tr("Unbekannter Fehler");
    }
    // Only a context that was actually made can log the failure.
    if (own)
        own->log(kCategory, kLocation, 5,
                 QStringLiteral("Throwing exception with title ") + title + QStringLiteral(" and text ") + text);
    own.reset();
    emit extractionFailed(title, text);
}
