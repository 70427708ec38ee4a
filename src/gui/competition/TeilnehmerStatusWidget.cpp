/*
 * Counts pictures per participant and category. setzeTeilnehmer stores clones of the participant
 * rows. aktualisiereStatus runs at every show: it combines those clones with the competition's
 * picture rows and categories into one count row per member and category, and hands these to the
 * list.
 */
#include "TeilnehmerStatusWidget.h"

#include "BilderListeJoinController.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "TeilnehmerStatusListe.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahmeJoinModel.h"

#include <QHBoxLayout>
#include <map>

using controllers::Owned;
using controllers::own;

TeilnehmerStatusWidget::TeilnehmerStatusWidget(DatabaseContext *context, Wettbewerb *wettbewerb)
    : context(context)
    , wettbewerb(wettbewerb)
    , liste(new TeilnehmerStatusListe(context))
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(liste);
}

TeilnehmerStatusWidget::~TeilnehmerStatusWidget() = default;

TeilnehmerStatusListe *TeilnehmerStatusWidget::getListe() const
{
    return liste;
}

void TeilnehmerStatusWidget::setzeTeilnehmer(const std::vector<WettbewerbsTeilnahmeJoinModel *> &neu)
{
    // The previous set is replaced completely. After a reload with fewer participants, the others
    // drop out of the next count.
    teilnehmer.clear();
    for (WettbewerbsTeilnahmeJoinModel *zeile : neu)
        teilnehmer.emplace_back(zeile->clone());
}

void TeilnehmerStatusWidget::showEvent(QShowEvent *)
{
    // The counts are worked out anew at every show. So pictures entered while the page was hidden
    // appear the next time it is shown.
    aktualisiereStatus();
}

void TeilnehmerStatusWidget::aktualisiereStatus()
{
    runGuarded(this, [this] {
        BilderListeJoinSearchModel suchModell;
        suchModell.setWettbewerbsTeilnahmeWettbewerb(wettbewerb->getId());
        Owned<BilderListeJoinModel> zeilen = own(BilderListeJoinController().search(context, &suchModell));
        Owned<Sparte> sparten = own(SparteController().findByWettbewerb(context, wettbewerb));

        // Every participant once per category, without a picture: they count 0 where they entered nothing.
        for (const auto &t : teilnehmer) {
            BilderListeJoinModel vorlage;
            if (t->hasMitgliedVorname())
                vorlage.setMitgliedVorname(t->getMitgliedVorname());
            if (t->hasMitgliedNachname())
                vorlage.setMitgliedNachname(t->getMitgliedNachname());
            if (t->hasMitgliedMitgliedsNummerKomplett())
                vorlage.setMitgliedMitgliedsNummerKomplett(t->getMitgliedMitgliedsNummerKomplett());
            if (t->hasMitgliedId())
                vorlage.setMitgliedId(t->getMitgliedId());
            for (const auto &sparte : sparten) {
                std::unique_ptr<BilderListeJoinModel> zeile(vorlage.clone());
                if (sparte->hasName())
                    zeile->setSparteName(sparte->getName());
                zeile->setSparteId(sparte->getId());
                // The filler row has no picture id, so it adds nothing to the count but still
                // makes its group exist.
                zeile->setBildIdNull();
                zeilen.push_back(std::move(zeile));
            }
        }

        // By member, then category, in ascending ids; rows keep their order within a group.
        std::map<qlonglong, std::map<qlonglong, std::vector<BilderListeJoinModel *>>> gruppen;
        for (const auto &zeile : zeilen)
            if (zeile->hasMitgliedId() && zeile->hasSparteId())
                gruppen[zeile->getMitgliedId()][zeile->getSparteId()].push_back(zeile.get());
        std::vector<BilderListeJoinModel *> ergebnis;
        for (const auto &[mitglied, nachSparte] : gruppen) {
            for (const auto &[sparte, gruppe] : nachSparte) {
                qlonglong anzahl = 0;
                for (BilderListeJoinModel *zeile : gruppe)
                    if (zeile->hasBildId())
                        ++anzahl;
                // The count row copies the last row of its group. For a participant, the filler
                // rows come after the search rows, so the names and category name come from the
                // filler. Example: member 7 with two pictures in category 3 has a group of three
                // rows: two with a bildId and the filler without one. The result is a row for
                // member 7 and category 3 with bildId 2.
                BilderListeJoinModel *zaehler = gruppe.back()->clone();
                zaehler->setBildId(anzahl);
                ergebnis.push_back(zaehler);
            }
        }
        liste->setzeListe(ergebnis);
    });
}
