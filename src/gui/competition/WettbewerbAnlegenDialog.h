#pragma once

// Creates a competition together with its judging session in one small form: name, number,
// judging mode and number of rounds. Both rows are stored in one transaction, after a
// confirmation (mode and number of rounds cannot be changed later); the dialog closes only once
// both are stored and then announces the new competition.

#include <QDialog>
#include <memory>

class DatabaseContext;
class EntityForm;
class Jurierung;
class Verein;
class Wettbewerb;

class WettbewerbAnlegenDialog : public QDialog
{
    Q_OBJECT
public:
    // verein: the organising club; it must be stored (its id is read).
    WettbewerbAnlegenDialog(QWidget *parent, DatabaseContext *context, Verein *verein);
    ~WettbewerbAnlegenDialog() override;

    Wettbewerb *getWettbewerb() const;
    Jurierung *getJurierung() const;

signals:
    // The stored competition; it stays the dialog's (a receiver that keeps it clones it).
    void wettbewerbAngelegt(Wettbewerb *wettbewerb);

private slots:
    void schliesseUndOeffneAngelegtenWettbewerb();
    void schliesse();

private:
    // The input checks and the confirmation.
    bool pruefeEingaben();
    void speichere();

    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<Jurierung> jurierung;
    DatabaseContext *context;
    EntityForm *wettbewerbForm;
    EntityForm *jurierungForm;
};
