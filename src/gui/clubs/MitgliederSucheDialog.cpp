/*
 * A modal dialog to pick one member: a search form above a result list, with select and cancel
 * buttons. The static waehleMitglied overloads build it, run it and delete it, returning a clone
 * of the marked member on acceptance and null otherwise, so the caller owns the result. The
 * overload with a set of ids keeps only found members whose id is in it. Return picks the marked
 * member when the list shows the last search's result and otherwise starts a search; editing a
 * search field marks the result as stale.
 */
#include "MitgliederSucheDialog.h"

#include "DatabaseContext.h"
#include "Mitglied.h"
#include "Mitgliederliste.h"
#include "Mitgliedersuche.h"
#include "Owned.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::release;

namespace {

const QString kLocation = QStringLiteral("MitgliederSucheDialog");

// The unique_ptr deletes the dialog on return, after getAusgewaehltesMitglied has made its clone,
// so the result does not depend on the list's rows.
Mitglied *fuehreAus(MitgliederSucheDialog *dialog)
{
    std::unique_ptr<MitgliederSucheDialog> besitz(dialog);
    return dialog->exec() == QDialog::Accepted ? dialog->getAusgewaehltesMitglied() : nullptr;
}

} // namespace

Mitglied *MitgliederSucheDialog::waehleMitglied(QWidget *parent, DatabaseContext *ctx, Verein *verein)
{
    return fuehreAus(new MitgliederSucheDialog(parent, ctx, verein));
}

Mitglied *MitgliederSucheDialog::waehleMitglied(QWidget *parent, DatabaseContext *ctx, Verein *verein,
                                                std::set<qlonglong> legaleIds)
{
    return fuehreAus(new MitgliederSucheDialog(parent, ctx, verein, std::move(legaleIds)));
}

MitgliederSucheDialog::MitgliederSucheDialog(QWidget *parent, DatabaseContext *ctx, Verein *verein)
    : QDialog(parent)
    , filterAktiv(false)
    , ctx(ctx)
{
    // Without a set of ids the filter is off and every found member is listed.
    baue(verein, QStringLiteral("Oeffne MitgliederSucheDialog"));
}

MitgliederSucheDialog::MitgliederSucheDialog(QWidget *parent, DatabaseContext *ctx, Verein *verein,
                                             std::set<qlonglong> legaleIds)
    : QDialog(parent)
    , legaleIds(std::move(legaleIds))
    , filterAktiv(true)
    , ctx(ctx)
{
    // With the filter on, an empty set keeps no member at all.
    baue(verein, QStringLiteral("Oeffne MitgliederSucheDialog mit Vektor der legalen Mitglieds-IDs"));
}

void MitgliederSucheDialog::baue(Verein *verein, const QString &logText)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    auto *suchBox = new QGroupBox(tr("Mitglied suchen"));
    auto *suchLayout = new QVBoxLayout(suchBox);
    suche = new Mitgliedersuche(ctx, verein);
    suchLayout->addWidget(suche);
    layout->addWidget(suchBox);

    auto *listenBox = new QGroupBox(tr("Gefundene Mitglieder, bitte eines davon auswaehlen"));
    auto *listenLayout = new QVBoxLayout(listenBox);
    liste = new Mitgliederliste(ctx);
    listenLayout->addWidget(liste);
    layout->addWidget(listenBox, 1);

    auto *knoepfe = new QHBoxLayout();
    auto *auswaehlen = new QPushButton(tr("Aus&waehlen"));
    auto *abbrechen = new QPushButton(tr("Abbre&chen"));
    // Return belongs to keyPressEvent (search or pick), not to a default button.
    auswaehlen->setAutoDefault(false);
    abbrechen->setAutoDefault(false);
    knoepfe->addWidget(auswaehlen);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);

    connect(suche, &Mitgliedersuche::sucheErfolgreich, this, &MitgliederSucheDialog::filtereUndSetzeListe);
    connect(suche, &Mitgliedersuche::searchFieldsEdited, this, &MitgliederSucheDialog::searchFieldsEdited);
    connect(liste, &Mitgliederliste::doubleClicked, this, &MitgliederSucheDialog::mitgliedDoubleClick);
    connect(auswaehlen, &QPushButton::clicked, this, &MitgliederSucheDialog::schliesseUndWaehleMitglied);
    connect(abbrechen, &QPushButton::clicked, this, &MitgliederSucheDialog::schliesse);

    setWindowTitle(tr("Mitglied auswaehlen"));
    setMinimumWidth(900);
    // Focus starts in the search fields, so typing and Return start a search at once.
    suche->setzeFokus();
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, logText);
}

Mitglied *MitgliederSucheDialog::getAusgewaehltesMitglied()
{
    Mitglied *markiert = liste->getMarkierteListenzeile();
    // Cloned so the result outlives the list; no marked row gives null, also after acceptance.
    return markiert ? markiert->clone() : nullptr;
}

Mitgliederliste *MitgliederSucheDialog::getMitgliederliste() const
{
    return liste;
}

Mitgliedersuche *MitgliederSucheDialog::getMitgliedersuche() const
{
    return suche;
}

void MitgliederSucheDialog::filtereUndSetzeListe(std::vector<Mitglied *> mitglieder)
{
    Owned<Mitglied> behalten;
    // Members kept are moved into behalten; the dropped ones are freed at the end of the loop.
    // With the filter on, a member without an id is dropped.
    for (std::unique_ptr<Mitglied> &m : own(std::move(mitglieder))) {
        if (!filterAktiv || (m->hasId() && legaleIds.count(m->getId())))
            behalten.push_back(std::move(m));
    }
    // The refill runs inside refillKeepingMark, and the result counts as current from then on.
    liste->refillKeepingMark([&] {
        ergebnisAktuell = true;
        liste->setzeMitgliederliste(release(behalten));
    });
}

void MitgliederSucheDialog::keyPressEvent(QKeyEvent *event)
{
    // Navigation keys go to the list first, so arrows move the mark even while a search field has
    // the focus.
    if (liste->handleNavigationKey(event))
        return;
    if (event->key() == Qt::Key_Escape) {
        schliesse();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A current result makes Return pick the marked member; a stale one runs the search again
        // instead.
        if (ergebnisAktuell)
            schliesseUndWaehleMitglied();
        else
            suche->suche();
        return;
    }
    // Any other key keeps QDialog's default handling.
    QDialog::keyPressEvent(event);
}

void MitgliederSucheDialog::schliesseUndWaehleMitglied()
{
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Aufruf von Schliesse und Waehle Mitglied"));
    accept();
}

void MitgliederSucheDialog::schliesse()
{
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Aufruf von Schliesse"));
    reject();
}

void MitgliederSucheDialog::searchFieldsEdited()
{
    // Set by every search-field edit, so the next Return searches instead of picking a member from
    // the old result.
    ergebnisAktuell = false;
}

void MitgliederSucheDialog::mitgliedDoubleClick(Mitglied *, int)
{
    // The double-clicked row is the marked one, so accepting returns it.
    schliesseUndWaehleMitglied();
}
