/*
 * Builds the single-score list for one category: it loads the join rows of pictures, scores and
 * jurors that match the youth or adult filter, sorts them by points, and cuts them into blocks of
 * equal points that ordneBlock ranks. It then turns the ranked rows into one picture each and
 * exports them with fixed columns. The jurors are loaded once and passed by id to the score
 * converter. Rows, pictures and jurors are all owned by locals of execute, so every raw pointer
 * passed on stays valid only for that call.
 */
#include "EinzelWertungenExportCallStrategy.h"

#include "Bild.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "EinzelWertungsListeJoinController.h"
#include "EinzelWertungsListeJoinModel.h"
#include "EinzelWertungsListeJoinSearchModel.h"
#include "ExportAttributePath.h"
#include "ExportConverter.h"
#include "ExportSupport.h"
#include "ExternerJuror.h"
#include "ExternerJurorController.h"
#include "ListExportCallStrategies.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "Owned.h"
#include "Sorting.h"
#include "Sparte.h"

#include <memory>
#include <optional>
#include <set>

using controllers::Owned;
using controllers::own;
using controllers::raw;

using exportsupport::kCategory;

namespace {

using Zeile = EinzelWertungsListeJoinModel;
using Row = EinzelWertungsListeJoinModel::Row;

const QString kLocation = QStringLiteral("EinzelWertungenExportCallStrategy");

void log(DatabaseContext *ctx, int level, const QString &text)
{
    ctx->log(kCategory, kLocation, level, text);
}

// Empty when the row has no points, so a row without points never equals one with points in the
// block split of execute.
std::optional<int> punkte(Zeile *zeile)
{
    return zeile->hasTeilnehmerWertungPunkte() ? std::optional<int>(zeile->getTeilnehmerWertungPunkte())
                                               : std::nullopt;
}

// The rows of participants with equal points, in export order: positions one after the other,
// each taken by the members whose picture scores are best, entry by entry from the best one
// (a missing entry counts 0) up to the longest list of the block.
void ordneBlock(DatabaseContext *ctx, std::vector<Zeile *> block, std::vector<Zeile *> &ausgabe)
{
    log(ctx, 7, QStringLiteral("Preparing block of ") + QString::number(block.size()) + QStringLiteral(" join models for ")
                    + QString::number(punkte(block.back()).value_or(-1)) + QStringLiteral(" points for export."));
    // Sorted by picture score so that each member's list below is filled in that score order.
    sortiereListe(block, Row::bildBewertung, 1, 1);
    // Per member, one score per picture: a picture seen in several join rows counts only once, by
    // its id, and rows without a member or without a picture score add nothing.
    std::map<qlonglong, std::vector<int>> wertungen;
    std::set<qlonglong> gezaehlt;
    for (Zeile *zeile : block)
        if (zeile->hasMitgliedId() && zeile->hasBildBewertung() && gezaehlt.insert(zeile->getBildId()).second)
            wertungen[zeile->getMitgliedId()].push_back(zeile->getBildBewertung());
    std::size_t laengste = 0;
    for (const auto &entry : wertungen) {
        QString text;
        for (int wert : entry.second)
            text += QString::number(wert) + QLatin1Char(' ');
        log(ctx, 5, QStringLiteral("For Mitglied with id ") + QString::number(entry.first)
                        + QStringLiteral(": Constructed punkte vector ") + text);
        laengste = std::max(laengste, entry.second.size());
    }
    // One position per member. Each pass removes at least one member from the map, because members
    // holding the maximum at an entry are never dropped, so this many passes are enough to empty
    // it.
    const std::size_t positionen = wertungen.size();
    for (std::size_t k = 0; k < positionen; ++k) {
        log(ctx, 5, QStringLiteral("Starting to calculate position ") + QString::number(k));
        std::set<qlonglong> kandidaten;
        for (const auto &entry : wertungen) {
            log(ctx, 5, QStringLiteral("Registering Mitglied ") + QString::number(entry.first)
                            + QStringLiteral(" as candidate."));
            kandidaten.insert(entry.first);
        }
        // Each entry narrows the candidates to those reaching the best score among the candidates
        // that have that entry. Example: A has [9, 8] and B has [9]. Entry 0 keeps both at 9;
        // entry 1 takes the maximum 8 from A and drops B, whose missing entry counts 0. If no
        // candidate has the entry, the maximum stays -1 and nobody is dropped.
        for (std::size_t j = 0; j < laengste && !wertungen.empty(); ++j) {
            int maximum = -1;
            for (const auto &entry : wertungen)
                if (kandidaten.count(entry.first) && j < entry.second.size())
                    maximum = std::max(maximum, entry.second[j]);
            // Members that are already out of the candidates are checked too; erasing them again
            // changes nothing.
            for (const auto &entry : wertungen) {
                const int wert = j < entry.second.size() ? entry.second[j] : 0;
                if (wert < maximum) {
                    log(ctx, 5, QStringLiteral("Removing candidate Mitglied ") + QString::number(entry.first)
                                    + QStringLiteral(" as ") + QString::number(wert) + QStringLiteral(" < ")
                                    + QString::number(maximum) + QStringLiteral(" maximal points."));
                    kandidaten.erase(entry.first);
                }
            }
        }
        // Members still tied after every entry share the position and are written together. Rows
        // of members that never entered the map (no member or no picture score) are never
        // appended.
        std::vector<Zeile *> sieger;
        for (Zeile *zeile : block)
            if (zeile->hasMitgliedId() && kandidaten.count(zeile->getMitgliedId()))
                sieger.push_back(zeile);
        sortiereListe(sieger, Row::bildBewertung, 1, 1);
        sortiereListe(sieger, Row::mitgliedMitgliedsNummerKomplett, 0, 0);
        ausgabe.insert(ausgabe.end(), sieger.begin(), sieger.end());
        // Removing the placed members leaves only the others for the next pass.
        for (qlonglong mitglied : kandidaten) {
            log(ctx, 5, QStringLiteral("Erasing Mitglied ") + QString::number(mitglied)
                            + QStringLiteral(" from data structures."));
            wertungen.erase(mitglied);
        }
    }
}

// Member jurors as members, the others as external jurors; one that cannot be read stays out.
std::map<qlonglong, std::unique_ptr<Person>> ladeJuroren(DatabaseContext *ctx, const std::vector<Zeile *> &zeilen)
{
    // Keyed by juror id, and the map takes ownership of each person found. A lookup that finds
    // nothing leaves the id out, so a later row with the same id tries again.
    std::map<qlonglong, std::unique_ptr<Person>> juroren;
    for (Zeile *zeile : zeilen) {
        if (!zeile->hasJuriertBeiId() || juroren.count(zeile->getJuriertBeiId()))
            continue;
        Person *person = nullptr;
        if (zeile->hasJuriertBeiMitglied())
            person = MitgliedController().findById(ctx, zeile->getJuriertBeiMitglied());
        else if (zeile->hasJuriertBeiExternerJuror())
            person = ExternerJurorController().findById(ctx, zeile->getJuriertBeiExternerJuror());
        if (person)
            juroren[zeile->getJuriertBeiId()].reset(person);
    }
    return juroren;
}

} // namespace

void EinzelWertungenExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    CodeManager *codes = ctx->getCodeManager();
    const qlonglong jugend = requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Ja"));
    const qlonglong jugendAlsErwachsene =
        requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("JUGEND_ALS_ERWACHSENE"));

    // Owns the join rows; the raw pointers taken from it below live until execute returns.
    Owned<Zeile> besitz;
    // A category not yet stored has no pictures (an open search would find every category's).
    if (sparte->hasId()) {
        EinzelWertungsListeJoinSearchModel suche;
        suche.setBildSparte(sparte->getId());
        suche.setTeilnehmerWertungJugend(jugendCodeValueId);
        // The member's youth flag is also filtered for the youth list, and for the adult list
        // unless the category's mode lets youth compete as adults. A category without a mode gets
        // no member filter on the adult list.
        if (jugendCodeValueId == jugend
            || (sparte->hasDurchgangsModus() && sparte->getDurchgangsModus() != jugendAlsErwachsene))
            suche.setMitgliedJugend(jugendCodeValueId);
        besitz = own(EinzelWertungsListeJoinController().search(ctx, &suche));
    }
    const std::vector<Zeile *> zeilen = raw(besitz);

    const std::map<qlonglong, std::unique_ptr<Person>> juroren = ladeJuroren(ctx, zeilen);
    // Sorted by member number, then by points; the block split below relies on equal points lying
    // next to each other.
    std::vector<Zeile *> sortiert = zeilen;
    sortiereListe(sortiert, Row::mitgliedMitgliedsNummerKomplett, 0, 0);
    sortiereListe(sortiert, Row::teilnehmerWertungPunkte, 1, 1);
    log(ctx, 7, QStringLiteral("Starting preparation loop for exporting ") + QString::number(sortiert.size())
                    + QStringLiteral(" join models."));

    // Blocks of equal points; a row after one without points joins its block.
    std::vector<Zeile *> ausgabe;
    std::vector<Zeile *> block;
    for (Zeile *zeile : sortiert) {
        // A block ends when its last row has points that differ from the next row's. Example:
        // points 30, none, 28 give the blocks {30} and {none, 28}.
        if (!block.empty() && punkte(block.back()) && punkte(block.back()) != punkte(zeile)) {
            ordneBlock(ctx, block, ausgabe);
            block.clear();
        }
        block.push_back(zeile);
    }
    if (!block.empty())
        ordneBlock(ctx, block, ausgabe);

    Owned<Bild> bilder;
    std::set<qlonglong> bildIds;
    // One picture per picture id, in the order of the first row that holds it, so the exported
    // rows follow the ranking; a duplicate is destroyed at the end of its iteration.
    for (Zeile *zeile : ausgabe) {
        std::unique_ptr<Bild> bild(EinzelWertungsListeJoinController::extractBild(zeile));
        if (bildIds.insert(bild->getId()).second)
            bilder.push_back(std::move(bild));
    }
    log(ctx, 6, QStringLiteral("Exportiere ") + QString::number(bilder.size()) + QStringLiteral(" Bilder."));

    // A non-owning view of the jurors for the score converter, valid while juroren lives.
    std::map<qlonglong, Person *> personen;
    for (const auto &entry : juroren)
        personen[entry.first] = entry.second.get();
    EinzelWertungenConverter einzelWertungen(ausgabe, personen);
    SummenWertungConverter summen(ausgabe);
    RangConverter rang(ausgabe);
    auto pfad = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char('.')); };
    ExportAttributePath spalten[] = {
        {pfad("bildDaten.nummerProWettbewerb"), QStringLiteral("Bildnummer")},
        {pfad("id"), QStringLiteral("Einzelwertungen der Juroren"), &einzelWertungen},
        {pfad("titel"), QStringLiteral("Titel")},
        {pfad("themenbereich"), QStringLiteral("Themenbereich")},
        {pfad("sparte.name"), QStringLiteral("Sparte")},
        {pfad("wettbewerbsTeilnahme.mitglied.vorname"), QStringLiteral("Vorname")},
        {pfad("wettbewerbsTeilnahme.mitglied.nachname"), QStringLiteral("Nachname")},
        {pfad("wettbewerbsTeilnahme.mitglied.mitgliedsNummerKomplett"), QStringLiteral("Mitgliedsnummer")},
        {pfad("wettbewerbsTeilnahme.mitglied.verein.name"), QStringLiteral("Verein")},
        {pfad("bewertungString"), QStringLiteral("Bewertung")},
        {pfad("wettbewerbsTeilnahme.mitglied.id"), QStringLiteral("Summenwertung"), &summen},
        {pfad("wettbewerbsTeilnahme.id"), QStringLiteral("Rang"), &rang},
    };
    // The column and row pointers point into the locals spalten and bilder, which outlive the
    // exportiereListe call.
    std::vector<ExportAttributePath *> columns;
    for (ExportAttributePath &spalte : spalten)
        columns.push_back(&spalte);
    std::vector<Persistent *> rows;
    for (auto &bild : bilder)
        rows.push_back(bild.get());
    exportiereListe(ctx, fileName, QStringLiteral("Bild"), rows, columns);
}
