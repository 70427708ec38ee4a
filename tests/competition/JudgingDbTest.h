#pragma once

// A competition of the test's own, built row by row on a plain root connection: club, members,
// entries, categories, rounds, pictures and jurors. Everything it made is deleted in TearDown.

#include "CoreDbTest.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class Durchgang;
class Wettbewerb;

namespace code {
// Ids of the seeded code values.
constexpr qlonglong angelegt = 201, wirdJuriert = 202, beendet = 203;
constexpr qlonglong ersterDurchgang = 301, zweiterSchlechte = 302, zweiterMittlere = 303, zweiterBeste = 304,
                    gesamtwertung = 305;
constexpr qlonglong erwachseneUndJugend = 401, jugendAlsErwachsene = 402, nurErwachsene = 403, nurJugend = 404;
constexpr qlonglong zufaellig = 701, vereinMitglied = 702;
constexpr qlonglong ja = 801, nein = 802;
constexpr qlonglong wbAngelegt = 101, bilderannahme = 102, annahmeschluss = 103, wertungLaeuft = 104,
                    wertungAbgeschlossen = 105;
} // namespace code

class JudgingDbTest : public CoreDbTest
{
public:
    // The id of the context's session row, for reading its own log lines.
    static qlonglong sessionId(DatabaseContext *ctx);

protected:
    void SetUp() override;
    void TearDown() override;

    static std::string n(qlonglong value) { return std::to_string(value); }
    // A quoted SQL text literal, or NULL for an empty text.
    static std::string q(const QString &text);

    // A unique marker of this run, so that tests of other executables never meet these rows.
    std::string marke() const { return runMarke; }

    qlonglong neuerVerein(const QString &name);
    qlonglong neuerWettbewerb(qlonglong verein, const QString &name, const QString &nummer, qlonglong status,
                              const std::string &jugendAb = "NULL");
    qlonglong neueJurierung(qlonglong wettbewerb);
    qlonglong neueSparte(qlonglong wettbewerb, const QString &name, const std::string &modus = "NULL");
    qlonglong neuerDurchgang(qlonglong jurierung, qlonglong sparte, qlonglong jugend, qlonglong art,
                             qlonglong status, const std::string &sortierModus = "701",
                             const std::string &referenz = "NULL", const std::string &minRang = "NULL",
                             const std::string &maxRang = "NULL", const std::string &minBewertung = "NULL",
                             const std::string &maxBewertung = "NULL");
    qlonglong neuesMitglied(qlonglong verein, const QString &vorname, const QString &nachname,
                            const std::string &nummer, const std::string &jugend = "802",
                            const std::string &geburt = "NULL");
    qlonglong neueTeilnahme(qlonglong mitglied, qlonglong wettbewerb);
    qlonglong neueBildDaten(const QString &nummerProWettbewerb, const QString &nummer,
                            const QByteArray &daten = QByteArray());
    qlonglong neuesBild(qlonglong teilnahme, qlonglong sparte, const QString &titel, bool gueltig = true,
                        const std::string &bildDaten = "NULL", const std::string &bewertung = "NULL",
                        const std::string &angenommen = "NULL");
    qlonglong neueWertung(qlonglong durchgang, qlonglong bild, const std::string &position,
                          const std::string &bewertung = "NULL");
    qlonglong neuerJuror(qlonglong wettbewerb, qlonglong mitglied, const std::string &alleSparten = "1");
    qlonglong neuerExternerJuror(qlonglong wettbewerb, const QString &vorname, const QString &nachname,
                                 const std::string &alleSparten = "1");
    qlonglong neueSpartenJurierung(qlonglong juror, qlonglong sparte);

    // A user with data permissions checked who may read only the given club (its members,
    // competitions and itself); the mode and the rows go back in TearDown.
    std::unique_ptr<DatabaseContext> eingeschraenkterBenutzer(qlonglong verein);

    // The entity objects of stored rows, read through the controllers of the given context.
    std::unique_ptr<Wettbewerb> wettbewerbObjekt(DatabaseContext *ctx, qlonglong id);
    std::unique_ptr<Durchgang> durchgangObjekt(DatabaseContext *ctx, qlonglong id);

private:
    qlonglong merke(const std::string &table, qlonglong id);

    std::string runMarke;
    std::vector<std::pair<std::string, qlonglong>> angelegt;
};
