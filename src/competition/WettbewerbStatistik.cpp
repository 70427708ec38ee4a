/*
 * Computes a competition's statistics and stores them as a tree of rows that replaces the previous
 * tree. The figures of every category are counted first, outside the transaction. Then, with the
 * competition's row locked, the old rows are removed and the new tree is written: the root and its
 * three totals, and for each category a node with totals plus an adult group and a youth group.
 * Schreiber saves each row as it is created and keeps it, so children can refer to its id. It
 * frees the objects when it goes out of scope.
 */
#include "WettbewerbStatistik.h"

#include "BilderListeJoinController.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "Owned.h"
#include "SQLText.h"
#include "Sparte.h"
#include "SparteController.h"
#include "StatistikData.h"
#include "StatementRunner.h"
#include "StatistikDataController.h"
#include "Transaktion.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>
#include <mysql++.h>
#include <set>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

// The figures of one category, worked out before anything is written.
struct SpartenZahlen
{
    QString name;
    qlonglong id = 0;
    // Each total splits into an adult part and a youth part, so bilder equals erwachseneBilder
    // plus jugendBilder; the same holds for entrants and acceptances.
    int teilnehmer = 0, bilder = 0, annahmen = 0;
    int erwachseneTeilnehmer = 0, jugendTeilnehmer = 0;
    int erwachseneBilder = 0, jugendBilder = 0;
    int erwachseneAnnahmen = 0, jugendAnnahmen = 0;
    // -1 stands for a limit the category does not set; grenze shows it as a dash.
    int grenzeJugend = -1, grenzeErwachsene = -1;
};

// Counts one category's valid pictures, acceptances and entries, each split by age group. A
// picture is youth when its member is flagged Ja and the category's mode does not count youth as
// adults; no birth date is read here. A category without a mode counts adults and youth apart.
SpartenZahlen zaehle(DatabaseContext *ctx, Sparte *sparte, qlonglong ja, qlonglong jugendAlsErwachsene,
                     qlonglong erwachseneUndJugend)
{
    SpartenZahlen z;
    z.name = QCoreApplication::translate("WettbewerbStatistikWidget", "Sparte %1")
                 .arg(sparte->hasName() ? sparte->getName()
                                        : QCoreApplication::translate("WettbewerbStatistikWidget", "(ohne Name)"));
    z.id = sparte->getId();
    const qlonglong modus = sparte->hasDurchgangsModus() ? sparte->getDurchgangsModus() : erwachseneUndJugend;

    BilderListeJoinSearchModel kriterien;
    kriterien.setSparteId(sparte->getId());
    kriterien.setBildGueltig(true);
    std::map<int, QueryConditionStrategy *> strategien;
    // The stored figures are everybody's: the user's read permissions must not thin them out.
    const Owned<BilderListeJoinModel> zeilen = own(BilderListeJoinController().search(ctx, &kriterien, strategien, true));

    std::set<qlonglong> teilnahmen;
    for (BilderListeJoinModel *zeile : raw(zeilen)) {
        const bool jugend = zeile->hasMitgliedJugend() && zeile->getMitgliedJugend() == ja && modus != jugendAlsErwachsene;
        ++z.bilder;
        ++(jugend ? z.jugendBilder : z.erwachseneBilder);
        // A picture without the accepted flag counts as not accepted.
        if (zeile->hasBildAngenommen() && zeile->getBildAngenommen()) {
            ++z.annahmen;
            ++(jugend ? z.jugendAnnahmen : z.erwachseneAnnahmen);
        }
        // An entry counts once, in the age group of its first picture.
        if (zeile->hasBildWettbewerbsTeilnahme() && teilnahmen.insert(zeile->getBildWettbewerbsTeilnahme()).second) {
            ++z.teilnehmer;
            ++(jugend ? z.jugendTeilnehmer : z.erwachseneTeilnehmer);
        }
    }
    if (sparte->hasAnnahmeGrenzeJugend())
        z.grenzeJugend = sparte->getAnnahmeGrenzeJugend();
    if (sparte->hasAnnahmeGrenzeErwachsene())
        z.grenzeErwachsene = sparte->getAnnahmeGrenzeErwachsene();
    return z;
}

// The competition's row, locked until the transaction ends.
void sperreWettbewerb(DatabaseContext *ctx, Wettbewerb *wettbewerb)
{
    // The query's result is not read; only the row lock it takes matters.
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    QString text = QStringLiteral("SELECT wettbewerb.id FROM Wettbewerb wettbewerb WHERE wettbewerb.id = ");
    // The id is appended as a literal, and the text goes both into the query and into the log
    // text.
    appendSqlLiteral(text, wettbewerb->getId());
    appendSql(query, logText, text + QStringLiteral(" FOR UPDATE"));
    storeLogged(ctx, query, logText,
                {QStringLiteral("WettbewerbStatistikWidget"), QStringLiteral("SELECT"), QStringLiteral("Wettbewerb")});
}

// Writes the statistics rows of one competition and owns every object it creates, so the parent
// pointers it hands back stay valid for their children while the Schreiber lives.
class Schreiber
{
public:
    Schreiber(DatabaseContext *ctx, Wettbewerb *wettbewerb)
        : ctx(ctx)
        , wettbewerb(wettbewerb)
    {
    }

    // A group row carries a text and a label but no number; the row is returned so children can
    // hang below it.
    StatistikData *gruppe(StatistikData *parent, const QString &text, const QString &label)
    {
        zeilen.emplace_back(WettbewerbStatistik::legeStatistikDataAn(ctx, parent, wettbewerb, text, label));
        return zeilen.back().get();
    }
    // The value fills the text's %1 and is also stored as the row's number: "Anzahl Bilder: %1"
    // with 5 becomes "Anzahl Bilder: 5".
    void zahl(StatistikData *parent, const QString &text, const QString &label, int wert)
    {
        zeilen.emplace_back(
            WettbewerbStatistik::legeStatistikDataAn(ctx, parent, wettbewerb, text.arg(wert), label, wert));
    }
    // Example: a limit of 10 shows as "Annahmegrenze: 10"; an unset limit shows as "Annahmegrenze:
    // -" and stores -1 as the number.
    void grenze(StatistikData *parent, const QString &label, int wert)
    {
        const QString text = QCoreApplication::translate("WettbewerbStatistikWidget", "Annahmegrenze: %1")
                                 .arg(wert == -1 ? QStringLiteral("-") : QString::number(wert));
        zeilen.emplace_back(WettbewerbStatistik::legeStatistikDataAn(ctx, parent, wettbewerb, text, label, wert));
    }

private:
    DatabaseContext *ctx;
    Wettbewerb *wettbewerb;
    // Keeps the created rows alive until the Schreiber goes out of scope at the end of the
    // transaction's lambda.
    Owned<StatistikData> zeilen;
};

// One new row, saved at once.
StatistikData *neueZeile(DatabaseContext *ctx, StatistikData *parent, Wettbewerb *wettbewerb, const QString &text,
                         const QString &label, std::optional<int> wert)
{
    auto zeile = std::make_unique<StatistikData>();
    // A parent without an id cannot be referred to, so its child is written as a top-level row,
    // just like a row with no parent.
    if (parent && parent->hasId()) {
        zeile->setParent(parent->getId());
        zeile->setTopLevel(false);
    } else {
        zeile->setTopLevel(true);
    }
    zeile->setWettbewerb(wettbewerb->getId());
    zeile->setText(text);
    zeile->setLabel(label);
    // Only the overload with a number stores one; group rows keep no number.
    if (wert)
        zeile->setIntData(*wert);
    StatistikDataController().save(ctx, zeile.get());
    // The caller takes ownership of the saved row.
    return zeile.release();
}

} // namespace

// Saves a row with text and label and no number; a null parent makes it a top-level row.
StatistikData *WettbewerbStatistik::legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent,
                                                        Wettbewerb *wettbewerb, const QString &text,
                                                        const QString &label)
{
    return neueZeile(ctx, parent, wettbewerb, text, label, std::nullopt);
}

StatistikData *WettbewerbStatistik::legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent,
                                                        Wettbewerb *wettbewerb, const QString &text,
                                                        const QString &label, int wert)
{
    return neueZeile(ctx, parent, wettbewerb, text, label, wert);
}

void WettbewerbStatistik::berechne(DatabaseContext *ctx, Wettbewerb *wettbewerb)
{
    CodeManager *codes = ctx->getCodeManager();
    const qlonglong ja = requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Ja"));
    const qlonglong erwachseneUndJugend =
        requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("ERWACHSENE_UND_JUGEND"));
    const qlonglong jugendAlsErwachsene =
        requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("JUGEND_ALS_ERWACHSENE"));

    // The competition's entrant total counts every entry, including entries without a valid
    // picture in any category, so it need not equal the sum of the category entrant figures.
    const int teilnehmer = int(own(WettbewerbsTeilnahmeController().findByWettbewerb(ctx, wettbewerb)).size());

    const Owned<Sparte> sparten = own(SparteController().findByWettbewerb(ctx, wettbewerb));
    std::vector<SpartenZahlen> zahlen;
    int bilder = 0;
    int annahmen = 0;
    // The competition's picture and acceptance totals are the sums over all categories.
    for (Sparte *sparte : raw(sparten)) {
        zahlen.push_back(zaehle(ctx, sparte, ja, jugendAlsErwachsene, erwachseneUndJugend));
        bilder += zahlen.back().bilder;
        annahmen += zahlen.back().annahmen;
    }
    // The old tree goes and the new one comes as one: never none, never two.
    inEinerTransaktion(ctx, QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbStatistikWidget"), [&] {
        // A second computation of the competition waits here until the first has committed, and
        // then reads (and replaces) the tree that one wrote.
        sperreWettbewerb(ctx, wettbewerb);
        // Every earlier row of the competition goes, whatever its label, before the new tree is
        // written.
        StatistikDataController().removeAll(ctx, raw(own(StatistikDataController().findByWettbewerb(ctx, wettbewerb))));
        Schreiber s(ctx, wettbewerb);
        const QString titel =
            QCoreApplication::translate("WettbewerbStatistikWidget", "Statistik zu Wettbewerb %1 mit der Nummer %2")
                .arg(wettbewerb->hasName() ? wettbewerb->getName()
                                           : QCoreApplication::translate("WettbewerbStatistikWidget", "(ohne Name)"),
                     wettbewerb->hasNummer() ? wettbewerb->getNummer()
                                             : QCoreApplication::translate("WettbewerbStatistikWidget", "(ohne Nummer)"));
        // The root has no parent and is therefore written as a top-level row.
        StatistikData *wurzel = s.gruppe(nullptr, titel, QStringLiteral("WettbewerbsInfo"));
        const QString anzahlTeilnehmer = QCoreApplication::translate("WettbewerbStatistikWidget", "Anzahl Teilnehmer: %1");
        const QString anzahlBilder = QCoreApplication::translate("WettbewerbStatistikWidget", "Anzahl Bilder: %1");
        const QString anzahlAnnahmen = QCoreApplication::translate("WettbewerbStatistikWidget", "Anzahl Annahmen: %1");
        const QString erwachseneText = QCoreApplication::translate("WettbewerbStatistikWidget", "Erwachsene");
        const QString jugendText = QCoreApplication::translate("WettbewerbStatistikWidget", "Jugendliche");
        s.zahl(wurzel, anzahlTeilnehmer, QStringLiteral("TeilnehmerAnzahlWettbewerb"), teilnehmer);
        s.zahl(wurzel, anzahlBilder, QStringLiteral("BilderAnzahlWettbewerb"), bilder);
        s.zahl(wurzel, anzahlAnnahmen, QStringLiteral("AnnahmenAnzahlWettbewerb"), annahmen);
        for (const SpartenZahlen &z : zahlen) {
            // Per-category labels end in the category id, so "BildAnzahlSparte" becomes
            // "BildAnzahlSparte12" for category 12 and each category's rows stay apart.
            const QString id = QString::number(z.id);
            StatistikData *knoten = s.gruppe(wurzel, z.name, QStringLiteral("SpartenInfo"));
            s.zahl(knoten, anzahlTeilnehmer, QStringLiteral("TeilnehmerAnzahlSparte") + id, z.teilnehmer);
            s.zahl(knoten, anzahlBilder, QStringLiteral("BildAnzahlSparte") + id, z.bilder);
            s.zahl(knoten, anzahlAnnahmen, QStringLiteral("AnnahmenAnzahlSparte") + id, z.annahmen);
            StatistikData *erwachsene = s.gruppe(knoten, erwachseneText, QStringLiteral("ErwachseneSparte") + id);
            s.zahl(erwachsene, anzahlTeilnehmer, QStringLiteral("ErwachseneTeilnehmerAnzahlSparte") + id,
                   z.erwachseneTeilnehmer);
            s.zahl(erwachsene, anzahlBilder, QStringLiteral("ErwachseneBildAnzahlSparte") + id, z.erwachseneBilder);
            s.zahl(erwachsene, anzahlAnnahmen, QStringLiteral("ErwachseneAnnahmenAnzahlSparte") + id, z.erwachseneAnnahmen);
            s.grenze(erwachsene, QStringLiteral("ErwachseneAnnahmeGrenzeSparte") + id, z.grenzeErwachsene);
            StatistikData *jugend = s.gruppe(knoten, jugendText, QStringLiteral("JugendSparte") + id);
            s.zahl(jugend, anzahlTeilnehmer, QStringLiteral("JugendTeilnehmerAnzahlSparte") + id, z.jugendTeilnehmer);
            s.zahl(jugend, anzahlBilder, QStringLiteral("JugendBildAnzahlSparte") + id, z.jugendBilder);
            s.zahl(jugend, anzahlAnnahmen, QStringLiteral("JugendAnnahmenAnzahlSparte") + id, z.jugendAnnahmen);
            s.grenze(jugend, QStringLiteral("JugendAnnahmeGrenzeSparte") + id, z.grenzeJugend);
        }
    });
}
