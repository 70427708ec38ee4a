#pragma once

// The export tab of the competition window: the competition alone, or with the members and clubs
// involved, as a file or archive. The exports themselves come with the export layer; until then
// both buttons are shown disabled.

#include <QWidget>

class DatabaseContext;
class QPushButton;
class Wettbewerb;

class WettbewerbExportWidget : public QWidget
{
    Q_OBJECT
public:
    // editierbar is not used: exporting needs no write permission.
    WettbewerbExportWidget(DatabaseContext *context, Wettbewerb *wettbewerb, bool editierbar);

private:
    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    QPushButton *wettbewerbButton;
    QPushButton *mitMitgliedernButton;
};
