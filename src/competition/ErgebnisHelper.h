#pragma once

// The results of one competition: participant results per category and in the combination, club
// results per category and in the combination, each for adults and youth, and the acceptance
// limits of the categories with every picture's acceptance. Static operations only.
//
// berechneUndSchreibeErgebnisse is the whole computation as the results tab runs it: each kind's old rows
// are deleted, the new ones computed (the later kinds from the rows just written) and written,
// then the acceptances follow, all in one transaction.

#include "ErgebnisZeilen.h"

#include <QtGlobal>
#include <vector>

class BilderNachWettbewerbJoinModel;
class DatabaseContext;
class Sparte;
class TeilnehmerErgebnisJoinModel;
class Wettbewerb;

class ErgebnisHelper
{
public:
    ErgebnisHelper() = delete;

    // Deletes the competition's results, computes and writes them anew and marks the accepted
    // pictures, in one transaction: a failure leaves the old results in place. The rows written,
    // with their ids.
    static ErgebnisZeilen berechneUndSchreibeErgebnisse(DatabaseContext *context, Wettbewerb *wettbewerb);

    static bool existierenTeilnehmerWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);
    static bool existierenTeilnehmerKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);
    static bool existierenVereinsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);
    static bool existierenVereinsKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);

    // Each deletes every row of its kind of the competition (both age classes); the number deleted.
    static int loescheTeilnehmerWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);
    static int loescheTeilnehmerKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);
    static int loescheVereinsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);
    static int loescheVereinsKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb);

    // jugendFilter: the id of "Jugend" "Nein" (adults) or "Ja" (youth). New, unsaved objects
    // owned by the caller; nothing is written.
    static std::vector<TeilnehmerWertung *> berechneTeilnehmerWertungen(DatabaseContext *context,
                                                                        Wettbewerb *wettbewerb, qlonglong jugendFilter);
    static std::vector<TeilnehmerKombinationsWertung *>
    berechneTeilnehmerKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb,
                                            std::vector<TeilnehmerWertung *> teilnehmerWertungen,
                                            qlonglong jugendFilter);
    static std::vector<VereinsWertung *> berechneVereinsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb,
                                                                  std::vector<TeilnehmerWertung *> teilnehmerWertungen,
                                                                  qlonglong jugendFilter);
    static std::vector<VereinsKombinationsWertung *>
    berechneVereinsKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb,
                                         std::vector<VereinsWertung *> vereinsWertungen, qlonglong jugendFilter);

    // Each inserts every object in vector order; the objects stay the caller's, with their new ids.
    static void schreibeTeilnehmerWertungen(DatabaseContext *context, std::vector<TeilnehmerWertung *> wertungen);
    static void schreibeTeilnehmerKombinationsWertungen(DatabaseContext *context,
                                                        std::vector<TeilnehmerKombinationsWertung *> wertungen);
    static void schreibeVereinsWertungen(DatabaseContext *context, std::vector<VereinsWertung *> wertungen);
    static void schreibeVereinsKombinationsWertungen(DatabaseContext *context,
                                                     std::vector<VereinsKombinationsWertung *> wertungen);

    // The acceptance limits of every category and the acceptance of every judged picture.
    static void berechneAnnahmen(DatabaseContext *context, Wettbewerb *wettbewerb);
    static void berechneAnnahmenInSparte(DatabaseContext *context, std::vector<BilderNachWettbewerbJoinModel *> bilder,
                                         Wettbewerb *wettbewerb, Sparte *sparte, qlonglong jugendFilter,
                                         bool jugendAlsErwachsene);
    // The acceptance limit of scores from minimum to maximum for a share in percent: the lowest
    // score still within the best share, counted exactly: the raw limit rounded down with abrunden, else up.
    static int annahmeGrenze(int minimum, int maximum, int anteil, bool abrunden);

    static bool istJugend(DatabaseContext *context, Wettbewerb *wettbewerb, TeilnehmerErgebnisJoinModel *zeile);
    static bool istErwachsen(DatabaseContext *context, Wettbewerb *wettbewerb, TeilnehmerErgebnisJoinModel *zeile);
};
