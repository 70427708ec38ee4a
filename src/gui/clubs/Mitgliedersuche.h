#pragma once

// The search fields for members above a member list (member administration, member picker):
// club, member number (a prefix: a club's full number finds the members of the club and of the
// clubs below it), last name (a prefix), kind of membership, youth, and whether members who left
// are hidden. Every edit of a field, choice of a club and reset is announced (searchFieldsEdited),
// so that an owner knows whether its list still matches the fields.

#include "Mitglied.h"
#include "SearchForm.h"

#include <vector>

class MitgliedersucheSearchModel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class Verein;

class Mitgliedersuche : public SearchForm
{
    Q_OBJECT
public:
    // verein: a club to preset, or null (only read here).
    Mitgliedersuche(DatabaseContext *ctx, Verein *verein);

    // Shows the club's name and puts its full number into the member-number field; null empties
    // the club name and keeps the number.
    void setzeVerein(Verein *verein);
    void setzeFokus();

    using SearchForm::setzeSuchfelderZurueck;

public slots:
    // true keeps the club and the member number.
    void setzeSuchfelderZurueck(bool vereinUndNummerBehalten);

signals:
    // The members found, new objects that belong to the receiver.
    void sucheErfolgreich(std::vector<Mitglied *> mitglieder);

protected:
    void sucheAus() override;
    void leereKriterien() override;

private slots:
    void waehleVereinAus();
    void resetVereinsname();

private:
    MitgliedersucheSearchModel *kriterien;
    QLineEdit *mitgliedsnummer = nullptr;
    QLineEdit *vereinsname = nullptr;
    QPushButton *vereinButton = nullptr;
    QCheckBox *ausgetreteneAusblenden = nullptr;
};
