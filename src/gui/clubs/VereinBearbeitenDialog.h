#pragma once

// Creates, shows and edits one club with its office holders, on a working copy: the club form
// and the office-holder tab write only into the copy and the tab's list; saving stores the club,
// its office holders and, when its full number changed, the numbers below it, in one
// transaction. Also the deletion of a club.

#include "Verein.h"
#include "EditDialog.h"

#include <QDialog>
#include <memory>

class DatabaseContext;
class QTabWidget;
class VereinBearbeitenWidget;
class VereinFunktionstraegerWidget;

class VereinBearbeitenDialog : public QDialog
{
    Q_OBJECT
public:
    // verein is ignored in NEU, else cloned (the caller keeps it).
    VereinBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context, Verein *verein, int zeile);
    ~VereinBearbeitenDialog() override;

    // The stored club (a copy for the caller), or null when cancelled.
    static Verein *legeVereinAn(QWidget *parent, DatabaseContext *context);
    static Verein *bearbeiteVerein(QWidget *parent, DatabaseContext *context, Verein *verein);
    static void seheVereinAn(QWidget *parent, DatabaseContext *context, Verein *verein);
    // Asks, refuses while anything still refers to the club, then deletes its data permissions,
    // office holders and the club in one transaction. verein stays the caller's. True when the
    // club was deleted.
    static bool loescheVerein(QWidget *parent, DatabaseContext *context, Verein *verein);

    Verein *getVerein() const;
    VereinBearbeitenWidget *getVereinBearbeitenWidget() const;
    VereinFunktionstraegerWidget *getVereinFunktionstraegerWidget() const;

signals:
    void neuerVereinHinzugefuegt(Verein *verein);
    void vereinWurdeBearbeitet(Verein *verein, int zeile);

public slots:
    void schliessenOhneSpeichern();
    void writeVereinToDatabaseAndClose();
    void vereinsNummerKomplettHasChanged(Verein *verein);

private:
    QTabWidget *erzeugeTabWidget(DialogModus modus);
    bool pruefeEingaben();
    // Club, office holders and the numbers below the club, all or nothing.
    void speichere(bool schonInDB);
    void speichereFunktionstraeger(std::vector<std::pair<class FunktionstraegerJoinModel *, qlonglong>> &neueIds);
    bool regel(bool ok, const QString &kurzText, const QString &titel, const QString &text);
    void log(const QString &text);

    DatabaseContext *context;
    VereinBearbeitenWidget *vereinsWidget = nullptr;
    VereinFunktionstraegerWidget *funktionstraegerWidget = nullptr;
    std::unique_ptr<Verein> verein;
    int zeile;
    DialogModus modus;
    bool vereinsNummerKomplettGesetzt = false;
    QTabWidget *tabs = nullptr;
};
