#include "ImportThread.h"

#include "CSVDataImporter.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Exception.h"
#include "ImportException.h"
#include "ImportResult.h"
#include "Memory.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "Session.h"
#include "TemporaryFolder.h"

#include <QDateTime>
#include <exception>
#include <memory>
#include <new>
#include <mysql++.h>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("ImportThread");

// The client library's per-thread state for the thread's own connection.
struct ClientLibraryThread
{
    ClientLibraryThread() { mysqlpp::Connection::thread_start(); }
    ~ClientLibraryThread() { mysqlpp::Connection::thread_end(); }
};

} // namespace

ImportThread::ImportThread(DatabaseContext *context, std::shared_ptr<TemporaryFolder> folder,
                           const QString &importFileName, const QString &chosenFileName)
    : datenbankVerbindungCopy(static_cast<DatenbankVerbindung *>(context->getDatenbankVerbindung()->clone())),
      sessionCopy(static_cast<Session *>(context->getSession()->clone())), context(context), folder(std::move(folder)),
      importFileName(importFileName), chosenFileName(chosenFileName)
{
    // The end of the import crosses to the receiver's thread as a queued call.
    qRegisterMetaType<DatabaseContext *>("DatabaseContext*");
    qRegisterMetaType<ImportResult *>("ImportResult*");
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

ImportThread::~ImportThread()
{
    // Copies that never reached a context of their own (the thread failed to open one, or never ran).
    delete datenbankVerbindungCopy;
    delete sessionCopy;
}

void ImportThread::deleteContext(DatabaseContext *context)
{
    if (!context)
        return;
    std::unique_ptr<Session> session(context->getSession());
    delete context;
}

QString ImportThread::failureText(const QString &fileName, bool hasLine, int line, const QString &text)
{
    const QString leadIn = hasLine ? tr("Fehler beim Einlesen von Zeile %1 der Datei %2: \n\n").arg(QString::number(line), fileName)
                                   : tr("Fehler beim Einlesen der Datei %1: \n\n").arg(fileName);
    return leadIn + text +
           tr("\n\nDaher konnten die Daten NICHT importiert werden.Bitte beheben Sie den Fehler und versuchen Sie es "
              "nochmals.");
}

void ImportThread::offerStatus(const QString &status)
{
    QMutexLocker lock(&statusMutex);
    latestStatus = status;
    if (statusPosted)
        return;
    statusPosted = true;
    QMetaObject::invokeMethod(this, &ImportThread::deliverStatus, Qt::QueuedConnection);
}

void ImportThread::deliverStatus()
{
    QString status;
    {
        QMutexLocker lock(&statusMutex);
        // A copy of the receiver's own: the text made on the import's thread is freed there (when
        // the next one replaces it), so that this thread never waits for the import's heap.
        status = QString(latestStatus.constData(), latestStatus.size());
        statusPosted = false;
    }
    emit statusMessage(status);
}

void ImportThread::run()
{
    ClientLibraryThread clientThread;
    DatabaseContext *own = nullptr;
    std::unique_ptr<ImportResult> result;
    QDateTime start = QDateTime::currentDateTime();
    auto failed = [&](const Exception &error) {
        result = std::make_unique<ImportResult>();
        result->addError(error);
        result->setStartTime(start);
    };
    try {
        // The main window's context stays on its thread: the first line waits for the own one.
        DatenbankVerbindung *verbindung = datenbankVerbindungCopy;
        datenbankVerbindungCopy = nullptr;
        own = new DatabaseContext(verbindung, sessionCopy);
        sessionCopy = nullptr; // goes with the context to the receiver
        if (!own->getConnection()) {
            sessionCopy = own->getSession();
            delete own;
            own = nullptr;
            throw Exception(tr("Fehler beim Anmelden."), tr("Die Verbindung zur Datenbank konnte nicht hergestellt werden."));
        }
        own->log(kCategory, kLocation, 8, QStringLiteral("Starting import thread"));
        CSVDataImporter importer;
        start = QDateTime::currentDateTime();
        importer.setChosenFileName(chosenFileName);
        connect(&importer, &DataImporter::statusChanged, &importer,
                [this](const QString &status) { offerStatus(status); }, Qt::DirectConnection);
        result.reset(importer.import(own, importFileName));
        result->setStartTime(start);
    } catch (const ImportException &e) {
        failed(Exception(e.getCategory(), e.getLocation(), e.getLevel(), e.getTitle(),
                         failureText(importFileName, e.hasLineNumber(), e.getLineNumber(), e.getText())));
    } catch (const Exception &e) {
        failed(e);
    } catch (const NoSuchPrivilegeException &e) {
        failed(Exception(e.getTitle(), e.getText()));
    } catch (const PersistenceException &e) {
        failed(Exception(e.getTitle(), e.getText()));
    } catch (const mysqlpp::Exception &e) {
        failed(Exception(tr("Fehler beim Anmelden."), QString::fromUtf8(e.what())));
    } catch (const std::bad_alloc &) {
        failed(DataImporter::outOfMemory(chosenFileName.isEmpty() ? importFileName : chosenFileName));
    } catch (const std::exception &e) {
        failed(Exception(tr("Interner Fehler"), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        failed(Exception(tr("Interner Fehler"), tr("Unbekannter Fehler")));
    }
    if (own)
        own->log(kCategory, kLocation, 8, QStringLiteral("Finishing import thread"));
    // The unpacked files are read: the folder goes before the import is reported. So does the
    // memory the import freed: the receiver's thread never waits while this one sorts gigabytes.
    folder.reset();
    platform::returnFreedMemory();
    // Read before the report: from then on the context is the receiver's.
    const unsigned long connectionId =
        nachDemBericht && own && own->getConnection() ? own->getConnection()->thread_id() : 0;
    emit importFinished(own, result.release());
    if (nachDemBericht)
        nachDemBericht(connectionId);
}

std::function<void(unsigned long)> ImportThread::nachDemBericht;
