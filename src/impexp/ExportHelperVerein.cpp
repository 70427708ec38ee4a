// The club exports and the frame of the competition exports.
#include "ExportHelper.h"

#include "CSVDataExporter.h"
#include "DataSet.h"
#include "DatabaseContext.h"
#include "ExportStrategy.h"
#include "ExportSupport.h"
#include "ExternerJuror.h"
#include "ExternerJurorController.h"
#include "FotographischerTitel.h"
#include "FotographischerTitelController.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerController.h"
#include "JuriertBei.h"
#include "JuriertBeiController.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "Verein.h"
#include "VereinController.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <functional>
#include <memory>
#include <set>

using exportsupport::asPersistent;
using exportsupport::idText;
using exportsupport::kCategory;
using exportsupport::Loaded;

namespace {

const QString kLocation = QStringLiteral("ExportHelper");

void log(DatabaseContext *ctx, int level, const QString &text)
{
    ctx->log(kCategory, kLocation, level, text);
}

QString vereinsText(Verein *verein)
{
    // Gives, for example, "(ohne Name) mit der ID 7", with "(keine)" standing in where the club
    // has no id.
    return (verein->hasName() ? verein->getName() : QStringLiteral("(ohne Name)")) + QStringLiteral(" mit der ID ")
           + idText(verein, QStringLiteral("(keine)"));
}

QString wettbewerbsText(Wettbewerb *wettbewerb)
{
    return (wettbewerb->hasName() ? wettbewerb->getName() : QStringLiteral("(keiner)")) + QStringLiteral(" mit der ID ")
           + idText(wettbewerb, QStringLiteral("(keine)"));
}

std::vector<Mitglied *> ladeMitglieder(DatabaseContext *ctx, Verein *verein, Loaded &loaded)
{
    // The members are held by the caller's Loaded and live as long as it does; their count is
    // logged at level 6.
    std::vector<Mitglied *> mitglieder = loaded.take(MitgliedController().findByVerein(ctx, verein));
    log(ctx, 6, QStringLiteral("Exportiere ") + QString::number(mitglieder.size()) + QStringLiteral(" Mitglieder von Verein ")
                    + vereinsText(verein));
    return mitglieder;
}

using Fuellung = void (*)(DatabaseContext *, DataExporter *, DataSet *, Verein *);

// The frame of every file export: a writer and a data set for this file only, filled, written
// in the full format, released however the export ends.
void schreibe(DatabaseContext *ctx, const QString &fileName,
              const std::function<void(DataExporter *, DataSet *)> &fuelle)
{
    // The data set comes from the writer, and both are freed on every exit from here.
    std::unique_ptr<DataExporter> exporter(new CSVDataExporter());
    std::unique_ptr<DataSet> dataSet(exporter->createDataSet());
    // Filling runs before the write, so fuelle must have added everything by the time it returns.
    fuelle(exporter.get(), dataSet.get());
    exporter->exportToFile(ctx, fileName, dataSet.get());
}

// Level by level below the club; each club once, also where a dachverband chain loops.
void fuelleHierarchie(DatabaseContext *ctx, DataExporter *exporter, DataSet *dataSet, Verein *verein, Fuellung fuelle)
{
    // Every club read below the start lives in loaded until the whole walk ends, so the pointers
    // in naechste stay valid.
    Loaded loaded;
    std::set<qlonglong> erreicht;
    std::vector<Verein *> ebene{verein};
    while (!ebene.empty()) {
        std::vector<Verein *> naechste;
        for (Verein *v : ebene) {
            // A club without id is never recorded and so never counts as seen. For A below B below
            // A, level 0 fills A, level 1 fills B, and at level 2 A is found again, logged at
            // level 9, and neither filled nor walked further.
            if (v->hasId() && !erreicht.insert(v->getId()).second) {
                log(ctx, 9, QStringLiteral("Verein ") + vereinsText(v)
                                + QStringLiteral(" ist schon exportiert: die Vereinshierarchie enthaelt eine Schleife."));
                continue;
            }
            fuelle(ctx, exporter, dataSet, v);
            // Children are looked up for every club filled and go to the next level in the order
            // the lookup returns them.
            for (Verein *unter : loaded.take(VereinController().findByDachverband(ctx, v)))
                naechste.push_back(unter);
        }
        ebene = std::move(naechste);
    }
}

} // namespace

void ExportHelper::fuegeVereinsMitgliederHinzu(DatabaseContext *ctx, DataExporter *exporter, DataSet *dataSet,
                                               Verein *verein)
{
    Loaded loaded;
    // The members live only until loaded is destroyed at the end of this call, after addInstances
    // has run.
    exporter->addInstances(ctx, dataSet, asPersistent(ladeMitglieder(ctx, verein, loaded)));
}

void ExportHelper::fuegeVereinHinzu(DatabaseContext *ctx, DataExporter *exporter, DataSet *dataSet, Verein *verein)
{
    Loaded loaded;
    std::vector<Persistent *> liste;
    for (Mitglied *mitglied : ladeMitglieder(ctx, verein, loaded)) {
        // Each member is followed straight away by its titles; the club copy and the office
        // holders come after all members.
        liste.push_back(mitglied);
        for (FotographischerTitel *titel : loaded.take(FotographischerTitelController().findByMitglied(ctx, mitglied)))
            liste.push_back(titel);
    }
    // A club without id has no row to be read.
    if (verein->hasId())
        liste.push_back(loaded.take(verein->clone()));
    for (Funktionstraeger *amt : loaded.take(FunktionstraegerController().findByVerein(ctx, verein)))
        liste.push_back(amt);
    // Everything in liste is freed by loaded once this returns.
    exporter->addInstances(ctx, dataSet, liste);
}

void ExportHelper::exportiereVerein(DatabaseContext *ctx, Verein *verein, QString fileName)
{
    schreibe(ctx, fileName, [&](DataExporter *exporter, DataSet *dataSet) {
        fuegeVereinHinzu(ctx, exporter, dataSet, verein);
    });
}

void ExportHelper::exportiereVereinsMitglieder(DatabaseContext *ctx, Verein *verein, QString fileName)
{
    schreibe(ctx, fileName, [&](DataExporter *exporter, DataSet *dataSet) {
        fuegeVereinsMitgliederHinzu(ctx, exporter, dataSet, verein);
    });
}

void ExportHelper::exportiereVereinsHierarchie(DatabaseContext *ctx, Verein *verein, QString fileName)
{
    schreibe(ctx, fileName, [&](DataExporter *exporter, DataSet *dataSet) {
        // Each club of the hierarchy is filled as in exportiereVerein, all into one file.
        fuelleHierarchie(ctx, exporter, dataSet, verein, &ExportHelper::fuegeVereinHinzu);
    });
}

void ExportHelper::exportiereVereinsHierarchieMitglieder(DatabaseContext *ctx, Verein *verein, QString fileName)
{
    schreibe(ctx, fileName, [&](DataExporter *exporter, DataSet *dataSet) {
        // The same walk, but only the members of each club are added.
        fuelleHierarchie(ctx, exporter, dataSet, verein, &ExportHelper::fuegeVereinsMitgliederHinzu);
    });
}

void ExportHelper::exportiereWettbewerb(DatabaseContext *ctx, Wettbewerb *wettbewerb, QString fileName)
{
    exportiereWettbewerbsdaten(ctx, wettbewerb, fileName, false, false);
}

void ExportHelper::exportiereWettbewerbMitMitgliedsDaten(DatabaseContext *ctx, Wettbewerb *wettbewerb, QString fileName)
{
    exportiereWettbewerbsdaten(ctx, wettbewerb, fileName, true, true);
}

void ExportHelper::exportiereWettbewerbsdaten(DatabaseContext *ctx, Wettbewerb *wettbewerb, QString fileName,
                                              bool mitMitgliedern, bool protokolliereMitglieder)
{
    Loaded loaded;
    std::vector<Persistent *> liste = sammleWettbewerbsdaten(ctx, wettbewerb);
    // Everything but the caller's competition (the first) is this export's.
    for (std::size_t i = 1; i < liste.size(); ++i)
        loaded.take(liste[i]);
    // The lambda captures by reference and runs before schreibe returns, so liste and loaded,
    // which hold the collected objects, are alive for the write.
    schreibe(ctx, fileName, [&](DataExporter *exporter, DataSet *dataSet) {
        if (mitMitgliedern) {
            auto protokoll = [&](int level, const QString &text) {
                if (protokolliereMitglieder)
                    log(ctx, level, text);
            };
            // std::set keeps each id once and walks the ids in ascending order, which gives the
            // export its order of members, jurors and clubs.
            std::set<qlonglong> mitgliedIds, jurorIds, vereinIds;
            const std::vector<WettbewerbsTeilnahme *> teilnahmen =
                loaded.take(WettbewerbsTeilnahmeController().findByWettbewerb(ctx, wettbewerb));
            protokoll(6, QStringLiteral("Exportiere ") + QString::number(teilnahmen.size())
                             + QStringLiteral(" Teilnehmer des Wettbewerbs ") + wettbewerbsText(wettbewerb));
            for (WettbewerbsTeilnahme *teilnahme : teilnahmen)
                if (teilnahme->hasMitglied())
                    mitgliedIds.insert(teilnahme->getMitglied());
            const std::vector<JuriertBei *> juroren =
                loaded.take(JuriertBeiController().findByWettbewerb(ctx, wettbewerb));
            protokoll(6, QStringLiteral("Exportiere ") + QString::number(juroren.size())
                             + QStringLiteral(" Juroren des Wettbewerbs ") + wettbewerbsText(wettbewerb));
            // A jury assignment may add a member, an external juror or both; a member who both
            // takes part and judges is read only once.
            for (JuriertBei *juror : juroren) {
                if (juror->hasMitglied())
                    mitgliedIds.insert(juror->getMitglied());
                if (juror->hasExternerJuror())
                    jurorIds.insert(juror->getExternerJuror());
            }
            // Unreadable rows are logged at level 9 even when member logging is off.
            auto nichtLesbar = [&](const QString &art, qlonglong id) {
                log(ctx, 9, art + QStringLiteral(" mit der ID ") + QString::number(id)
                                + QStringLiteral(" kann nicht gelesen werden und wird nicht exportiert."));
            };
            for (qlonglong id : mitgliedIds) {
                // The full member is freed at the end of each pass; only its filtered copy, held
                // by loaded, joins the list, and its club id is kept for the club step.
                std::unique_ptr<Mitglied> mitglied(MitgliedController().findById(ctx, id));
                if (!mitglied) {
                    nichtLesbar(QStringLiteral("Mitglied"), id);
                    continue;
                }
                if (mitglied->hasVerein())
                    vereinIds.insert(mitglied->getVerein());
                // Logged once per readable member, at level 4.
                protokoll(4, QStringLiteral("Filtere persönliche Mitgliedsdaten vor Export aus"));
                liste.push_back(loaded.take(filtereMitgliedsdaten(ctx, mitglied.get())));
            }
            for (qlonglong id : jurorIds) {
                if (ExternerJuror *juror = loaded.take(ExternerJurorController().findById(ctx, id)))
                    liste.push_back(juror);
                else
                    nichtLesbar(QStringLiteral("Externer Juror"), id);
            }
            // Clubs are read last because their ids come only from the members read above.
            for (qlonglong id : vereinIds) {
                if (Verein *verein = loaded.take(VereinController().findById(ctx, id)))
                    liste.push_back(verein);
                else
                    nichtLesbar(QStringLiteral("Verein"), id);
            }
            // Installed for Mitglied only on this path, and before addInstances runs.
            exporter->setExportStrategy(QStringLiteral("Mitglied"), new MitgliedsauszugExportStrategy());
        }
        // Without member data, the list holds only the collected competition rows.
        exporter->addInstances(ctx, dataSet, liste);
    });
}
