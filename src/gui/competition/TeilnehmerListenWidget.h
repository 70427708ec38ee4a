#pragma once

// The page "Liste" of the participants tab: the participants and removing one. Adding a member,
// creating one and viewing one use the member windows of the clubs part; until that is part of
// the program their buttons are shown disabled.

#include <QItemSelection>
#include <QWidget>

class DatabaseContext;
class QPushButton;
class TeilnehmerStatusWidget;
class Verein;
class Wettbewerb;
class WettbewerbsTeilnehmerListe;

class TeilnehmerListenWidget : public QWidget
{
    Q_OBJECT
public:
    // statusSeite (may be null) is handed every participant set loaded.
    TeilnehmerListenWidget(DatabaseContext *context, Wettbewerb *wettbewerb, Verein *kontextVerein, bool editierbar,
                           TeilnehmerStatusWidget *statusSeite);

    // Loads the participants into the list and hands them to the status page.
    void ladeTeilnehmer();
    WettbewerbsTeilnehmerListe *getListe() const;

public slots:
    void aktualisiereButtons();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void entferneTeilnehmer();
    void teilnehmerSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void log(const QString &text);

    TeilnehmerStatusWidget *statusSeite;
    DatabaseContext *context;
    bool editierbar;
    Wettbewerb *wettbewerb;
    Verein *kontextVerein;
    WettbewerbsTeilnehmerListe *liste;
    QPushButton *hinzufuegenButton = nullptr;
    QPushButton *anlegenButton = nullptr;
    QPushButton *ansehenButton = nullptr;
    QPushButton *entfernenButton = nullptr;
};
