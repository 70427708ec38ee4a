#pragma once

// The participants tab of the competition window: the page "Liste" with the participants and the
// page "Status" with their picture counts per category.

#include <QWidget>

class DatabaseContext;
class QTabWidget;
class TeilnehmerListenWidget;
class TeilnehmerStatusWidget;
class Verein;
class Wettbewerb;

class WettbewerbTeilnehmerWidget : public QWidget
{
    Q_OBJECT
public:
    WettbewerbTeilnehmerWidget(DatabaseContext *context, Wettbewerb *wettbewerb, Verein *kontextVerein,
                               bool editierbar);

    QTabWidget *getSeiten() const;
    TeilnehmerListenWidget *getListenSeite() const;
    TeilnehmerStatusWidget *getStatusSeite() const;

public slots:
    void aktualisiereButtons();

private:
    QTabWidget *seiten;
    DatabaseContext *context;
    bool editierbar;
    TeilnehmerListenWidget *listenSeite;
    TeilnehmerStatusWidget *statusSeite;
    Wettbewerb *wettbewerb;
    Verein *kontextVerein;
};
