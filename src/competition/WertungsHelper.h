#pragma once

// The judging logic shared by the competition window, the live judging dialog, the picture dialog
// and the single-score export: the kinds and states of a round, the youth rule, the jurors of a
// category, starting a round and following its progress, picture totals and the picture order.
// Static operations only; every one that touches the database takes the context first. Log lines
// go to category "Wertung", location "WertungsHelper".

#include <QtGlobal>
#include <vector>

class BilderNachWettbewerbJoinModel;
class Bild;
class DatabaseContext;
class Durchgang;
class EinzelwertungsAnzeigeJoinModel;
class JuriertBeiPersonJoinModel;
class Sparte;
class Wertung;
class Wettbewerb;

class WertungsHelper
{
public:
    WertungsHelper() = delete;

    // Kinds, youth setting and status of a round; a null attribute is none of the codes.
    static bool istErsterDurchgang(DatabaseContext *ctx, Durchgang *durchgang);
    static bool istZweiterDurchgang(DatabaseContext *ctx, Durchgang *durchgang);
    static bool istZweiterDurchgangBeste(DatabaseContext *ctx, Durchgang *durchgang);
    static bool istWertungsDurchgang(DatabaseContext *ctx, Durchgang *durchgang);
    static bool istJugendDurchgang(DatabaseContext *ctx, Durchgang *durchgang);
    static bool istErwachsenenDurchgang(DatabaseContext *ctx, Durchgang *durchgang);
    static bool istAngelegt(DatabaseContext *ctx, Durchgang *durchgang);
    static bool istBeendet(DatabaseContext *ctx, Durchgang *durchgang);
    // True without a reference round, else whether the reference round is finished.
    static bool istReferenzDurchgangBeendet(DatabaseContext *ctx, Durchgang *durchgang);

    // Set the status and save the round at once; nothing else changes.
    static void setzeWirdJuriert(DatabaseContext *ctx, Durchgang *durchgang);
    static void setzeBeendet(DatabaseContext *ctx, Durchgang *durchgang);
    // A finished round judged anew: every score of it cleared and the status "WIRD_JURIERT", as
    // one transaction.
    static void oeffneBeendetenDurchgang(DatabaseContext *ctx, Durchgang *durchgang);

    // The youth rule: whether the picture row belongs in the round as far as youth goes.
    static bool passtJugendEinstellung(DatabaseContext *ctx, Wettbewerb *wettbewerb, Sparte *sparte,
                                       Durchgang *durchgang, BilderNachWettbewerbJoinModel *bild);
    // The category's first round for a youth or an adult picture (new object), or null.
    static Durchgang *findeErstenDurchgang(DatabaseContext *ctx, Sparte *sparte, bool jugend);
    // The competition's jurors (new rows), members first; with a category only those who judge it.
    static std::vector<JuriertBeiPersonJoinModel *> ladeJuroren(DatabaseContext *ctx, Wettbewerb *wettbewerb,
                                                               Sparte *sparte);

    // A uniform index from 0 to n - 1 (0 for n < 1). One generator for the whole process, seeded
    // once from the system's entropy unless a seed was given before.
    static int zufallsZahl(int n);
    // The seed of the generator (seeding it first when that has not happened yet).
    static quint32 zufallsStartwert();
    // Restarts the generator from this seed: the same seed gives the same orders.
    static void setzeZufallsStartwert(quint32 startwert);

    // A round in "ANGELEGT": one empty single score per picture and juror of its category, then
    // "WIRD_JURIERT"; one transaction. A category without juror is refused before any write.
    static void starteDurchgang(DatabaseContext *ctx, Wettbewerb *wettbewerb, Durchgang *durchgang);
    // The single scores a saved score row lacks, one per juror of the category.
    static void legeEinzelWertungenAn(DatabaseContext *ctx, Wertung *wertung, Wettbewerb *wettbewerb,
                                      Sparte *sparte);
    // The picture's single scores (new rows), member jurors first.
    static std::vector<EinzelwertungsAnzeigeJoinModel *> ladeEinzelWertungen(DatabaseContext *ctx, Wertung *wertung);
    // Every row has a score (an empty list too).
    static bool sindAlleBewertet(const std::vector<EinzelwertungsAnzeigeJoinModel *> &einzelWertungen);
    // The sum of the present single scores, written to the score row and the picture together.
    static void aktualisiereGesamtwertung(DatabaseContext *ctx, Wertung *wertung, Bild *bild,
                                          const std::vector<EinzelwertungsAnzeigeJoinModel *> &einzelWertungen);
    // Every single score and total of the round cleared (the pictures keep theirs); one transaction.
    static void setzeBewertungenZurueck(DatabaseContext *ctx, Durchgang *durchgang);
    // Every score row of the round deleted with its single scores; one transaction.
    static void loescheWertungen(DatabaseContext *ctx, Durchgang *durchgang);

    // The pictures of a round in "ANGELEGT" and their order: one score row per picture, positions
    // from 1; rows of an earlier order are deleted first. One transaction.
    static void generiereReihenfolge(DatabaseContext *ctx, Wettbewerb *wettbewerb, Durchgang *durchgang);
    // The rows of the reference round whose total lies in the round's rank range. Takes the rows
    // over: the chosen ones come back in input order, the others are deleted.
    static std::vector<Wertung *> filtereWertungen(DatabaseContext *ctx, std::vector<Wertung *> wertungen,
                                                   Durchgang *durchgang);
};
