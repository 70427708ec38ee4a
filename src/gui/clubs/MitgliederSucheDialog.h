#pragma once

// The modal picker of one member: search fields on top, the members found below. A caller may
// preset a club and may restrict the members offered to a set of ids.

#include "Mitglied.h"

#include <QDialog>
#include <set>
#include <vector>

class DatabaseContext;
class Mitgliederliste;
class Mitgliedersuche;
class QKeyEvent;
class Verein;

class MitgliederSucheDialog : public QDialog
{
    Q_OBJECT
public:
    // A copy of the chosen member (the caller's), or null when cancelled or accepted without a
    // selected row. verein: the club to preset, or null.
    static Mitglied *waehleMitglied(QWidget *parent, DatabaseContext *ctx, Verein *verein);
    // Only members whose id is in legaleIds are ever listed.
    static Mitglied *waehleMitglied(QWidget *parent, DatabaseContext *ctx, Verein *verein,
                                    std::set<qlonglong> legaleIds);

    MitgliederSucheDialog(QWidget *parent, DatabaseContext *ctx, Verein *verein);
    MitgliederSucheDialog(QWidget *parent, DatabaseContext *ctx, Verein *verein, std::set<qlonglong> legaleIds);

    // A copy of the selected row's member, or null.
    Mitglied *getAusgewaehltesMitglied();
    Mitgliederliste *getMitgliederliste() const;
    Mitgliedersuche *getMitgliedersuche() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void filtereUndSetzeListe(std::vector<Mitglied *> mitglieder);
    void schliesseUndWaehleMitglied();
    void schliesse();
    void searchFieldsEdited();
    void mitgliedDoubleClick(Mitglied *mitglied, int attributeIndex);

private:
    void baue(Verein *verein, const QString &logText);

    std::set<qlonglong> legaleIds;
    bool filterAktiv;
    DatabaseContext *ctx;
    bool ergebnisAktuell = false;
    Mitgliederliste *liste = nullptr;
    Mitgliedersuche *suche = nullptr;
};
