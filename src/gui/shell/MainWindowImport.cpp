// The import from the menu: the file choice, the extract thread, the check of the file's
// data-model version, the import thread and the report. The menu bar stays hidden from the file
// choice until the flow ends, on every path, and the status is cleared; the folder of an unpacked
// archive goes with its last holder (the import thread, or the extraction's signal when no import
// starts), and the import thread's context and result are deleted once reported and the thread
// has ended.
#include "MainWindow.h"

#include "CSVDataImporter.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Exception.h"
#include "ExtractThread.h"
#include "GuardedCall.h"
#include "ImportResult.h"
#include "ImportThread.h"
#include "Kontextzeile.h"
#include "TemporaryFolder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMutexLocker>
#include <memory>

namespace {

const QString kLocation = QStringLiteral("MainWindow");

// Starts a stage's thread. False when it could not be made (no memory left for its stack): the
// thread object, and what it holds, is deleted then.
bool gestartet(QThread *thread)
{
    thread->start();
    if (thread->isRunning() || thread->isFinished())
        return true;
    delete thread;
    return false;
}

// Deletes what the import thread made once its thread object is gone (it deletes itself when its
// thread has ended), at once when it is gone already: until then the ending thread may hold the
// heap these were made on, and the GUI thread would wait for it.
void disposeOnceEnded(QObject *thread, DatabaseContext *importContext, ImportResult *importResult)
{
    struct Made
    {
        DatabaseContext *context = nullptr;
        ImportResult *result = nullptr;
        ~Made()
        {
            delete result;
            ImportThread::deleteContext(context);
        }
    };
    auto made = std::make_shared<Made>();
    made->context = importContext;
    made->result = importResult;
    // The connection holds `made` until the thread object goes.
    if (thread)
        QObject::connect(thread, &QObject::destroyed, thread, [made] {});
}

} // namespace

void MainWindow::importiere()
{
    const QString datei = DialogSeam::getOpenFileName(
        this, tr("Datei auswaehlen, aus der Daten importiert werden sollen"),
        context->getImportExportDirectory().absolutePath(), tr("Ggf. komprimierte CSV-Dateien (*.zip *.csv)"));
    if (datei.isEmpty()) {
        log(QStringLiteral("Aufruf von importiere ohne Datei"));
        return;
    }
    log(QStringLiteral("Aufruf von importiere mit Datei ") + datei);
    importDatei = datei;
    menuBar()->hide();
    context->setImportExportDirectory(QFileInfo(datei).absoluteDir());
    auto *thread = new ExtractThread(context.get(), datei);
    connect(thread, &ExtractThread::statusMessage, kontextzeile, &Kontextzeile::setzeStatus);
    connect(thread, &ExtractThread::extractionFailed, this, &MainWindow::showExceptionMessage);
    connect(thread, &ExtractThread::extractionFinished, this, &MainWindow::extractionFinished);
    if (!gestartet(thread)) {
        const Exception refusal = DataImporter::outOfMemory(datei);
        showExceptionMessage(refusal.getTitle(), refusal.getText());
    }
}

void MainWindow::extractionFinished(std::shared_ptr<TemporaryFolder> folder, QString importFileName)
{
    QMutexLocker lock(&importMutex);
    log(QStringLiteral("Aufruf von extractionFinished"));
    kontextzeile->setzeStatus(tr("Lese Metainformationen zur Importdatei"));
    // The import does not run: nothing is left of the flow (the folder goes with the signal).
    auto abandon = [&] {
        kontextzeile->setzeStatus(QString());
        menuBar()->show();
    };

    // Only the head of the file is read here: the GUI thread never reads a file through.
    ImpExpMetaInfo metaInfo{QString(), QString(), QDateTime()};
    const bool gelesen = runGuarded(this, context.get(), kLocation, [&] {
        CSVDataImporter importer;
        importer.setChosenFileName(importDatei);
        QFile file(importFileName);
        metaInfo = importer.extractMetaInformation(context.get(), &file);
    });
    if (!gelesen) {
        abandon();
        return;
    }

    // Another data-model version is a question; without the database's version no import starts.
    bool fortfahren = true;
    const bool geprueft = runGuarded(this, context.get(), kLocation, [&] {
        try {
            DataImporter::checkDataModelVersion(context.get(), metaInfo);
        } catch (const Exception &e) {
            kontextzeile->setzeStatus(tr("Rueckfrage"));
            const QMessageBox::StandardButton antwort = DialogSeam::question(
                this, e.getTitle(),
                e.getText() + tr("\n\nMirol kann versuchen, die Datei trotzdem zu importieren.  Da Importdateien mit "
                                 "veraltetem Datenformat nicht unbegrenzt unterstuetzt werden, koennte es dabei zu "
                                 "Fehlermeldungen kommen.  Falls dies der Fall ist, wenden Sie sich bitte an den "
                                 "Administrator. \n\nWollen Sie mit dem Import fortfahren?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            fortfahren = antwort == QMessageBox::Yes;
        }
    });
    if (!geprueft || !fortfahren) {
        abandon();
        return;
    }

    auto *thread = new ImportThread(context.get(), std::move(folder), importFileName, importDatei);
    connect(thread, &ImportThread::statusMessage, kontextzeile, &Kontextzeile::setzeStatus);
    connect(thread, &ImportThread::importFailed, this, &MainWindow::showExceptionMessage);
    connect(thread, &ImportThread::importFinished, this, &MainWindow::importFinished);
    if (!gestartet(thread)) {
        const Exception refusal = DataImporter::outOfMemory(importDatei.isEmpty() ? importFileName : importDatei);
        showExceptionMessage(refusal.getTitle(), refusal.getText());
    }
}

void MainWindow::importFinished(DatabaseContext *importContext, ImportResult *importResult)
{
    QMutexLocker lock(&importMutex);
    std::unique_ptr<ImportResult> result(importResult);
    // The import's context reports the import (it may have failed to open: then the window's own).
    DatabaseContext *logContext = importContext ? importContext : context.get();
    logContext->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Aufruf von importFinished"));
    runGuarded(this, logContext, kLocation, [&] {
        const QString dauer = getTimeIntervalString(int(result->getStartTime().secsTo(QDateTime::currentDateTime())));
        if (result->hasErrors()) {
            const Exception fehler = result->getErrors().front();
            const QString text =
                tr("Fehler beim Import.  Der Import wurde abgebrochen.  Dauer: %1. \n\nGrund: \n\n").arg(dauer) +
                fehler.getText();
            logShownError(logContext, kLocation, fehler.getTitle(), text);
            DialogSeam::critical(this, fehler.getTitle(), text);
        } else {
            DialogSeam::information(this, tr("Import erfolgreich beendet"),
                                    tr("Import erfolgreich beendet.  Es wurden %1 Datensaetze importiert.\nDauer: %2")
                                        .arg(QString::number(result->getImportedCount()), dauer));
            for (const Exception &warnung : result->getWarnings()) {
                logShownError(logContext, kLocation, warnung.getTitle(), warnung.getText());
                DialogSeam::show(this, {MessageRequest::Warning, warnung.getTitle(), warnung.getText(),
                                        QMessageBox::Ok, QMessageBox::NoButton});
            }
        }
    });
    disposeOnceEnded(sender(), importContext, result.release());
    kontextzeile->setzeStatus(QString());
    menuBar()->show();
}
