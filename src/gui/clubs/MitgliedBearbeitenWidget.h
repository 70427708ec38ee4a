#pragma once

// The form of all data of one member: club, numbers, kind of membership, person, membership dates
// and address. Every field writes into the member when it loses the focus; the member dialog
// checks and stores the member. The full and the key number are derived (kept in step through
// the member's change signals, which the dialog connects to the two public slots).

#include <QWidget>

class DatabaseContext;
class EntityForm;
class Mitglied;
class QGridLayout;
class QLineEdit;
class QPushButton;

class MitgliedBearbeitenWidget : public QWidget
{
    Q_OBJECT
public:
    // The member stays the caller's and must outlive the form.
    MitgliedBearbeitenWidget(Mitglied *mitglied, DatabaseContext *ctx, bool editierbar);
    ~MitgliedBearbeitenWidget() override;

    // Moves the entry of the field that still has the focus into the member.
    void uebernehmeEingaben();

public slots:
    // Both derived numbers of m, from its club's stored number. When that fails the error is shown
    // and m keeps the numbers it had.
    void aktualisiereMitgliedsnummerKomplett(Mitglied *m);
    // A club-internal number of one or two characters gets leading zeros up to three.
    void aktualisiereMitgliedsnummerImVerein(Mitglied *m);

private slots:
    void waehleVereinAus();
    void schlageMitgliedsNummerVor();
    void trageBeitragBisAktuellesJahrEin();

private:
    void initialisiereDatumsEingaben();
    void zeigeVereinDesMitglieds();
    void log(const QString &text);
    void fehler(const QString &logText, const QString &titel, const QString &text);

    QLineEdit *vereinsname = nullptr;
    QPushButton *vereinButton = nullptr;
    Mitglied *mitglied;
    EntityForm *form;
    DatabaseContext *ctx;
};
