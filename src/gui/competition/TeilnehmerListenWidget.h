#pragma once

// The page "Liste" of the participants tab: the participants; adding a member chosen in the member
// picker or created in the member dialog, viewing one, removing one.

#include <QItemSelection>
#include <QWidget>

class DatabaseContext;
class QPushButton;
class TeilnehmerStatusWidget;
class Verein;
class Wettbewerb;
class WettbewerbsTeilnahmeJoinModel;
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
    void fuegeTeilnehmerHinzu();
    void legeMitgliedAn();
    void seheTeilnehmerAn();
    void entferneTeilnehmer();
    void teilnehmerSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void doubleClick(WettbewerbsTeilnahmeJoinModel *zeile, int attributeIndex);

private:
    void log(const QString &text);
    // Stores the member's participation, reloads the list and selects its last row.
    void nimmAuf(qlonglong mitgliedId);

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
