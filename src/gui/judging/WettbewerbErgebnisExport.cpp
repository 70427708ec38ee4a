// Saving a competition's results: one archive of the participants' addresses, the eight result
// lists as the tab shows them, the statistics and the single scores of every category.
#include "WettbewerbErgebnisWidget.h"

#include "ArchiveExportDialog.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "EinzelWertungenExportCallStrategy.h"
#include "ErgebnisZeilen.h"
#include "ExportCallStrategies.h"
#include "GuardedCall.h"
#include "ListExportCallStrategies.h"
#include "Mitglied.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Wettbewerb.h"
#include "WettbewerbStatistik.h"
#include "WettbewerbsTeilnahmeJoinController.h"
#include "WettbewerbsTeilnahmeJoinModel.h"
#include "WettbewerbsTeilnahmeJoinSearchModel.h"

#include <QDate>
#include <map>
#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

// The category's part of the single-score file names; the category's id makes two names apart
// that would give one file (equal names, or names equal once their umlauts are replaced).
std::map<qlonglong, QString> spartenNamen(const std::vector<Sparte *> &sparten, const QString &datum)
{
    // namen maps each category id to its name part. dateien counts how many categories end up with
    // each lower-cased file name.
    std::map<qlonglong, QString> namen;
    std::map<QString, int> dateien;
    // Builds the lower-cased name of a category's adults' single-score entry. Case is dropped, so
    // the names Natur and natur count as one file.
    const auto datei = [&](const QString &name) {
        return CompositeExportCallStrategy::getFileName(QStringLiteral("E_") + datum + QLatin1Char('_') + name).toLower();
    };
    for (Sparte *sparte : sparten) {
        // Every category without a name is counted under the translated text ohne Name, so two or
        // more unnamed categories collide and each gets its id.
        namen[sparte->getId()] = sparte->hasName() ? sparte->getName() : WettbewerbErgebnisWidget::tr("ohne Name");
        ++dateien[datei(namen[sparte->getId()])];
    }
    // This second pass runs only after every count is known. For example, ids 3 and 7 both named
    // Natur give a count of 2 and become Natur_3 and Natur_7, while a single Portrait keeps its
    // name.
    for (auto &[id, name] : namen) {
        if (dateien[datei(name)] > 1)
            name += QLatin1Char('_') + QString::number(id);
    }
    return namen;
}

} // namespace

void WettbewerbErgebnisWidget::exportiereErgebnisse()
{
    runGuarded(this, ctx, QStringLiteral("WettbewerbErgebnisWidget"), [&] {
        log(QStringLiteral("Aufruf von Exportiere Ergebnisse"));
        // The date part shared by the entry names: year, month and day as eight digits, read once
        // so that every entry gets the same value.
        const QString datum = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        auto gesamt = std::make_unique<CompositeExportCallStrategy>();

        // The objects the strategies write, theirs only by pointer: the lists as the tab shows them.
        const ErgebnisZeilen ergebnisse = gibErgebnisZeilen();
        // mitglieder owns the members taken from the participations. The address strategy gets
        // only raw pointers, so mitglieder must live until the export call below has finished.
        Owned<Mitglied> mitglieder;

        WettbewerbsTeilnahmeJoinSearchModel kriterien;
        kriterien.setWettbewerbsTeilnahmeWettbewerb(wettbewerb->getId());
        // Each participation in this competition yields its member. own() keeps the search results
        // alive for the duration of the loop.
        for (const auto &teilnahme : own(WettbewerbsTeilnahmeJoinController().search(ctx, &kriterien)))
            mitglieder.emplace_back(WettbewerbsTeilnahmeJoinController::extractMitglied(teilnahme.get()));
        gesamt->addStrategy(datum + QStringLiteral("_Adressen"), new AdressdatenExportCallStrategy(raw(mitglieder)));

        // Index 0 is the adults and index 1 the youth, as in the tab's lists. The entries are
        // therefore named like datum_E_T for the adults' participants and datum_J_VK for the youth
        // club combinations.
        const char *klassen[2] = {"_E_", "_J_"};
        for (int j = 0; j < 2; ++j) {
            const QString vorsilbe = datum + QString::fromLatin1(klassen[j]);
            gesamt->addStrategy(vorsilbe + QStringLiteral("T"),
                                new TeilnehmerWertungExportCallStrategy(raw(ergebnisse.teilnehmer[j])));
            gesamt->addStrategy(vorsilbe + QStringLiteral("TK"), new TeilnehmerKombinationsWertungExportCallStrategy(
                                                                     raw(ergebnisse.teilnehmerKombination[j])));
            gesamt->addStrategy(vorsilbe + QStringLiteral("V"),
                                new VereinsWertungExportCallStrategy(raw(ergebnisse.vereine[j])));
            gesamt->addStrategy(vorsilbe + QStringLiteral("VK"), new VereinsKombinationsWertungExportCallStrategy(
                                                                     raw(ergebnisse.vereinsKombination[j])));
        }

        // The statistics as they stand now, also when the file choice is then cancelled.
        WettbewerbStatistik::berechne(ctx, wettbewerb);
        // The statistics strategy reads the competition object itself, after berechne has run on
        // it.
        gesamt->addStrategy(QStringLiteral("statistik"), new StatistikDataExportCallStrategy(wettbewerb));

        CodeManager *codes = ctx->getCodeManager();
        // The single scores need both code ids: nein selects the adults' scores for the E_
        // entries, ja the youth's scores for the J_ entries.
        const qlonglong ja = requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Ja"));
        const qlonglong nein = requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Nein"));
        const Owned<Sparte> sparten = own(SparteController().findByWettbewerb(ctx, wettbewerb));
        // The names of all categories are fixed before any entry is added, so every entry gets its
        // deduplicated name.
        const std::map<qlonglong, QString> namen = spartenNamen(raw(sparten), datum);
        for (Sparte *sparte : raw(sparten)) {
            const QString name = namen.at(sparte->getId());
            gesamt->addStrategy(QStringLiteral("E_") + datum + QLatin1Char('_') + name,
                                new EinzelWertungenExportCallStrategy(sparte, nein));
            gesamt->addStrategy(QStringLiteral("J_") + datum + QLatin1Char('_') + name,
                                new EinzelWertungenExportCallStrategy(sparte, ja));
        }

        // Writes every entry into one ZIP archive. An invalid result means nothing was saved;
        // otherwise the result holds the duration in seconds.
        const QVariant sekunden = exportiereMitRahmen(this, ctx, gesamt.get(), {tr("ZIP-Archive *.zip")});
        if (!sekunden.isValid()) {
            DialogSeam::information(this, tr("Daten nicht gespeichert"), tr("Die Daten wurden nicht gespeichert."));
            return;
        }
        DialogSeam::information(this, tr("Speicherung erfolgreich beendet"),
                                tr("Die Daten wurden erfolgreich gespeichert.  Dauer: %1")
                                    .arg(zeitspanneZuText(sekunden.toInt())));
    });
}
