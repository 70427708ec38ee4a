#pragma once

// What the event-log and the query-log search forms share: a grid of fields bound to the join
// search model, the chosen session, the typed bounds checked before each search, and the three
// buttons. "&Suchen" (or Return) hands the rows found on; "&Löschen" runs the same search, asks,
// empties the criteria and hands the rows on for deletion. The member adds its fields, its search
// and signals.

#include "Owned.h"
#include "SearchForm.h"
#include "SuchBereiche.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QueryConditionStrategy;
class Session;

// The rows of the last search until they are handed on (or dropped); owned meanwhile.
template <class Row>
class Treffer
{
public:
    int setze(std::vector<Row *> neu)
    {
        zeilen = controllers::own(std::move(neu));
        return int(zeilen.size());
    }
    std::vector<Row *> gib() { return controllers::release(zeilen); }
    void verwirf() { zeilen.clear(); }

private:
    controllers::Owned<Row> zeilen;
};

struct LogSuchArt
{
    const char *klasse;      // translation context and location of the call lines
    const char *pruefOrt;    // location of a refused bound's log line
    const char *sessionOrt;  // location of "Aufruf von Choose Session"
    int sessionAttribut;     // the criterion the chosen session sets
    std::vector<int> praefixFelder; // text criteria matched as prefixes
    std::vector<SuchBereich> bereiche;
    bool trefferLoggen;      // "==> Pruefung erfolgreich, <n> Treffer" after each search
};

class LogSuchFormular : public SearchForm
{
    Q_OBJECT
public:
    ~LogSuchFormular() override;
    // Keyboard focus to the field "Benutzer".
    void setzeFokus();

public slots:
    void loeschen();

private slots:
    void chooseSession();

protected:
    // Takes suchModell over; it lives as long as the form.
    LogSuchFormular(QWidget *parent, DatabaseContext *ctx, QAbstractListModel *suchModell, const LogSuchArt &art);
    using SearchForm::feld;
    // An editable line edit bound to attribut, right of its label.
    QLineEdit *feld(const QString &label, int zeile, int spalte, int spannweite, int maxLaenge, int attribut);
    // The read-only session line and its button in grid row 1.
    void sessionZeile();
    // After the last field: the form shows the criteria, the buttons follow.
    void fertig();
    QGridLayout *grid() const;

    // The member's search; it keeps the rows until one of the three calls below.
    virtual int sucheZeilen(std::map<int, QueryConditionStrategy *> &strategien) = 0;
    virtual void meldeGefunden() = 0;
    virtual void meldeLoeschung() = 0;
    virtual void verwirfGefunden() = 0;
    // Drops the choices the member holds besides the session (and empties their lines).
    virtual void verwirfAuswahl();

    bool pruefeEingaben() override;
    void sucheAus() override;
    // Every criterion null; the held choices go and their lines empty.
    void leereKriterien() override;

private:
    // The member's search with the prefix strategies: the number of rows found.
    int sucheUndZaehle();
    void aktualisiereSessionText();

    const LogSuchArt &art;
    QGridLayout *formGrid;
    std::unique_ptr<Session> session;
    QLineEdit *sessionFeld = nullptr;
    QLineEdit *benutzerFeld = nullptr;
};
