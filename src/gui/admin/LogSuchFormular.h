#pragma once

// What the event-log and the query-log search forms share: a grid of fields bound to the join
// search model, the chosen session, the typed bounds checked before each search, and the three
// buttons. "&Suchen" hands the rows found on; "&Löschen" runs the same search, asks, empties the
// criteria and hands the rows on for deletion. The member adds its fields, its search and signals.

#include "SuchBereiche.h"

#include <QWidget>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class DatabaseContext;
class QAbstractItemModel;
class QDataWidgetMapper;
class QGridLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QueryConditionStrategy;
class Session;

// The rows of the last search until they are handed on (or dropped); owned meanwhile.
template <class Row>
class Treffer
{
public:
    ~Treffer() { verwirf(); }
    int setze(std::vector<Row *> neu)
    {
        verwirf();
        zeilen = std::move(neu);
        return int(zeilen.size());
    }
    std::vector<Row *> gib() { return std::exchange(zeilen, {}); }
    void verwirf()
    {
        for (Row *zeile : zeilen)
            delete zeile;
        zeilen.clear();
    }

private:
    std::vector<Row *> zeilen;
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

class LogSuchFormular : public QWidget
{
    Q_OBJECT
public:
    ~LogSuchFormular() override;
    // Keyboard focus to the field "Benutzer".
    void setzeFokus();

public slots:
    void suche();
    void setzeSuchfelderZurueck();
    void loeschen();

private slots:
    void chooseSession();

protected:
    // Takes suchModell over; it lives as long as the form.
    LogSuchFormular(QWidget *parent, DatabaseContext *ctx, QAbstractItemModel *suchModell, const LogSuchArt &art);
    // An editable line edit bound to attribut, right of its label.
    QLineEdit *feld(const QString &label, int zeile, int spalte, int spannweite, int maxLaenge, int attribut);
    // The read-only session line and its button in grid row 1.
    void sessionZeile();
    // After the last field: the form shows the criteria, the buttons follow.
    void fertig();
    QGridLayout *grid() const;
    QDataWidgetMapper *mapper() const;

    // The member's search; it keeps the rows until one of the three calls below.
    virtual int sucheZeilen(std::map<int, QueryConditionStrategy *> &strategien) = 0;
    virtual void meldeGefunden() = 0;
    virtual void meldeLoeschung() = 0;
    virtual void verwirfGefunden() = 0;
    // Drops the choices the member holds besides the session (and empties their lines).
    virtual void verwirfAuswahl();

    void keyPressEvent(QKeyEvent *event) override;
    void log(const QString &kategorie, const QString &ort, const QString &text);

    DatabaseContext *ctx;

private:
    // Submit, check, search: the number of rows found, -1 when a bound was refused.
    int pruefeUndSuche();
    // Every criterion null; the held choices go and their lines empty.
    void leere();
    void aktualisiereSessionText();

    const LogSuchArt &art;
    QAbstractItemModel *suchModell;
    QDataWidgetMapper *dataMapper;
    QGridLayout *formGrid;
    std::unique_ptr<Session> session;
    QLineEdit *sessionFeld = nullptr;
    QLineEdit *benutzerFeld = nullptr;
};
