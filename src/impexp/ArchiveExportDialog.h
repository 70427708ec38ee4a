#pragma once

// An export started from a window's button: the file choice and run of ArchiveHelper::exportToFile,
// with the export's own error framed as the windows word it.

#include <QStringList>
#include <QVariant>
#include <functional>

class DatabaseContext;
class ExportCallStrategy;
class QWidget;

// Runs an export; its own error (an Exception) comes back with category, location, level and title
// kept and its text between the window's two sentences. Every other kind passes as it is.
void mitExportRahmen(const QString &vorher, const QString &nachher, const std::function<void()> &exportiere);

// As ArchiveHelper::exportToFile (the seconds taken, invalid when the file choice was cancelled).
// An Exception comes back with category, location, level and title kept and its text between
// "Fehler beim Export: " and the sentence that nothing was exported; a PersistenceException
// passes as it is.
QVariant exportiereMitRahmen(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy, QStringList filters);
// With the filters "ZIP-Archive *.zip" and "CSV-Dateien *.csv".
QVariant exportiereMitRahmen(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy);
