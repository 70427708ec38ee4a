#pragma once

// The jurors tab of the competition window: the competition's jury, the categories each juror
// judges, the keypad bound to each, and removing a juror. Adding, viewing and editing the
// persons and their categories use the windows of the clubs and jurors part.

#include "EditDialog.h"

#include <QItemSelection>
#include <QWidget>
#include <memory>

class DatabaseContext;
class ExternerJuror;
class JuriertBei;
class JuriertBeiListe;
class JuriertBeiPersonJoinModel;
class JuriertBeiPersonJoinSearchModel;
class KeyboardManager;
class Mitglied;
class QPushButton;
class Wettbewerb;
class WettbewerbsCache;

class WettbewerbJurorenWidget : public QWidget
{
    Q_OBJECT
public:
    WettbewerbJurorenWidget(DatabaseContext *context, WettbewerbsCache *cache, KeyboardManager *keyboardManager,
                            bool editierbar);

    JuriertBeiListe *getListe() const;

public slots:
    void aktualisiereButtons();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    // Receivers of the person pickers: add the person to the jury unless it is there already.
    void legeJuriertBeiAn(ExternerJuror *juror);
    void legeJuriertBeiAn(Mitglied *mitglied);
    void oeffneNeuenExternenJurorDialog();
    void oeffneJurorHinzufuegenDialog();
    void toggleAlleSparten();
    void oeffneSpartenZuordnenDialog();
    void oeffneAnsehenDialog();
    void oeffneBearbeitenDialog();
    void ordneTastaturZu();
    void entferneJuror();
    void doubleClick(JuriertBeiPersonJoinModel *zeile, int attributeIndex);

private:
    QWidget *erzeugeButtonLeiste(bool editierbar);
    // Whether the competition's status allows changes to the jury.
    bool jurorenAenderbar();
    void aktualisiereJurorenListe();
    // "Alle", or the abbreviations (else names) of the juror's categories joined by ", ".
    void aktualisiereSpartenString(JuriertBei *juriertBei, bool speichern);
    void log(const QString &text);
    // The jury row behind the marked list row (null when none is marked) and that row's index.
    std::unique_ptr<JuriertBei> markierterJuriertBei(int &index);
    // The person behind the marked row in its own dialog; true when that dialog saved.
    bool oeffnePerson(DialogModus modus);
    // A jury row of the kind ("MITGLIED", "EXTERNER_JUROR") for the person, unless the join
    // controller of that kind finds the person on the jury already: then the box with titel and text.
    template <class JoinController>
    void legeJuriertBeiFuerPersonAn(const QString &art, void (JuriertBei::*setzePerson)(qlonglong),
                                    void (JuriertBeiPersonJoinSearchModel::*suchePerson)(qlonglong), qlonglong person,
                                    const QString &titel, const QString &text);

    DatabaseContext *context;
    JuriertBeiListe *liste;
    WettbewerbsCache *cache;
    Wettbewerb *wettbewerb;
    KeyboardManager *keyboardManager;
    QPushButton *externenAnlegenButton = nullptr;
    QPushButton *hinzufuegenButton = nullptr;
    QPushButton *alleSpartenButton = nullptr;
    QPushButton *spartenButton = nullptr;
    QPushButton *tastaturButton = nullptr;
    QPushButton *bearbeitenButton = nullptr;
    QPushButton *entfernenButton = nullptr;
    QPushButton *ansehenButton = nullptr;
};
