#pragma once

// The export tab of the competition window: the competition alone, or with the members and clubs
// involved, in the importable format as a file or archive.

#include <QWidget>

class DatabaseContext;
class ExportCallStrategy;
class QPushButton;
class Wettbewerb;

class WettbewerbExportWidget : public QWidget
{
    Q_OBJECT
public:
    // editierbar is not used: exporting needs no write permission.
    WettbewerbExportWidget(DatabaseContext *context, Wettbewerb *wettbewerb, bool editierbar);

private slots:
    void exportiereWettbewerb();
    void exportiereWettbewerbMitMitgliedsDaten();

private:
    // Runs the export (the strategy is deleted afterwards); a success box only when a file was written.
    void exportiere(const QString &logText, ExportCallStrategy *strategie);

    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    QPushButton *wettbewerbButton;
    QPushButton *mitMitgliedernButton;
};
