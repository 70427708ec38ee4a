/*
 * Searches application users and lets one be picked. The widget ties its fields to a join search
 * model and keeps an "Egal?" box beside each login flag that leaves that flag out of the criteria.
 * On a search it merges the join results with users who have no member and hands every row to
 * sucheErfolgreich. The dialog puts the widget above a user list and feeds the list from that
 * signal. Once the dialog is accepted, waehleBenutzer returns a copy of the marked row.
 */
#include "BenutzerSuche.h"

#include "Benutzer.h"
#include "BenutzerAttributeWidgetFactory.h"
#include "BenutzerController.h"
#include "BenutzerListe.h"
#include "BenutzerListeJoinController.h"
#include "BenutzerListeJoinSearchModel.h"
#include "BenutzerSucheSearchModel.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "GuardedCall.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

using BS = BenutzerListeJoinSearchModel::Row;

// True when the criterion is not set at all or is set to an empty string, so an empty field counts
// as no criterion; has and get name the pair of accessors to test.
bool leer(const BenutzerListeJoinSearchModel *k, bool (BenutzerListeJoinSearchModel::*has)() const,
          QString (BenutzerListeJoinSearchModel::*get)() const)
{
    return !(k->*has)() || (k->*get)().isEmpty();
}

} // namespace

BenutzerSucheWidget::BenutzerSucheWidget(DatabaseContext *ctx)
    : SearchForm(nullptr, ctx, new BenutzerListeJoinSearchModel(), {.ort = QStringLiteral("BenutzerSucheWidget")})
    , kriterien(suchModell<BenutzerListeJoinSearchModel>())
{
    auto *grid = new QGridLayout(this);
    auto fabrik = std::make_unique<BenutzerAttributeWidgetFactory>();
    // feld() ties each widget to one row attribute of the search model and returns the widget, so
    // it can still be laid out below.
    QLineEdit *name = feld(fabrik->createBenutzernameSuchEditor(true), BS::benutzerBenutzername);
    guiBox = feld(new QCheckBox(), BS::benutzerGuiBenutzer);
    webBox = feld(new QCheckBox(), BS::benutzerWebBenutzer);
    QLineEdit *nummer = feld(erzeugeLineEdit(50), BS::mitgliedMitgliedsNummerKomplett);
    QLineEdit *vorname = feld(erzeugeLineEdit(50), BS::mitgliedVorname);
    QLineEdit *nachname = feld(erzeugeLineEdit(50), BS::mitgliedNachname);
    // The Egal boxes get no attribute from feld(); their state reaches the criteria only through
    // the slots below and sucheAus.
    guiEgalBox = new QCheckBox();
    webEgalBox = new QCheckBox();
    grid->addWidget(fabrik->createBenutzernameLabel(), 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(erzeugeLabel(tr("Anmeldeberechtigt für GUI-Anwendung")), 0, 2);
    grid->addWidget(guiBox, 0, 3);
    grid->addWidget(erzeugeLabel(tr("Egal?")), 0, 4);
    grid->addWidget(guiEgalBox, 0, 5);
    grid->addWidget(erzeugeLabel(tr("Mitgliedsnummer")), 1, 0);
    grid->addWidget(nummer, 1, 1);
    grid->addWidget(erzeugeLabel(tr("Anmeldeberechtigt für Webschnittstelle")), 1, 2);
    grid->addWidget(webBox, 1, 3);
    grid->addWidget(erzeugeLabel(tr("Egal?")), 1, 4);
    grid->addWidget(webEgalBox, 1, 5);
    grid->addWidget(erzeugeLabel(tr("Vorname")), 2, 0);
    grid->addWidget(vorname, 2, 1);
    grid->addWidget(erzeugeLabel(tr("Nachname")), 2, 2);
    grid->addWidget(nachname, 2, 3);
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suchfelder &zuruecksetzen"));
    grid->addWidget(suchen, 3, 0);
    grid->addWidget(zuruecksetzen, 3, 3, 1, 2);
    form()->load();
    // At first both flags are open.
    guiEgalBox->setChecked(true);
    webEgalBox->setChecked(true);
    connect(guiBox, &QCheckBox::clicked, this, &BenutzerSucheWidget::guiBenutzerChanged);
    connect(guiEgalBox, &QCheckBox::clicked, this, &BenutzerSucheWidget::guiBenutzerEgalChanged);
    connect(webBox, &QCheckBox::clicked, this, &BenutzerSucheWidget::webBenutzerChanged);
    connect(webEgalBox, &QCheckBox::clicked, this, &BenutzerSucheWidget::webBenutzerEgalChanged);
    connect(suchen, &QPushButton::clicked, this, &BenutzerSucheWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &BenutzerSucheWidget::setzeSuchfelderZurueck);
}

void BenutzerSucheWidget::guiBenutzerChanged()
{
    // Clicking a flag box writes the form into the criteria, so the flag's new state becomes a
    // criterion. It also unchecks Egal so that sucheAus keeps the flag.
    form()->submit();
    guiEgalBox->setChecked(false);
}

void BenutzerSucheWidget::guiBenutzerEgalChanged()
{
    // Any click on Egal, checking or unchecking, clears the GUI flag criterion and then reloads
    // the form.
    kriterien->setBenutzerGuiBenutzerNull();
    form()->load();
}

void BenutzerSucheWidget::webBenutzerChanged()
{
    form()->submit();
    webEgalBox->setChecked(false);
}

void BenutzerSucheWidget::webBenutzerEgalChanged()
{
    // Same as the GUI pair, for the web flag.
    kriterien->setBenutzerWebBenutzerNull();
    form()->load();
}

void BenutzerSucheWidget::sucheAus()
{
    // A checked Egal box wins over whatever the flag box holds: the flag is left out of the
    // search.
    if (guiEgalBox->isChecked())
        kriterien->setBenutzerGuiBenutzerNull();
    if (webEgalBox->isChecked())
        kriterien->setBenutzerWebBenutzerNull();
    // Strategies come from praefixStrategien for the four text attributes only; the flag
    // attributes are not in the map.
    std::map<int, QueryConditionStrategy *> strategien = praefixStrategien(
        {BS::benutzerBenutzername, BS::mitgliedMitgliedsNummerKomplett, BS::mitgliedVorname, BS::mitgliedNachname});
    std::vector<BenutzerListeJoinModel *> zeilen =
        BenutzerListeJoinController().search(context, kriterien, strategien);
    // The rows are owned by unique_ptrs at once, so an exception in the second search frees them
    // instead of leaking them.
    std::vector<std::unique_ptr<BenutzerListeJoinModel>> eigene(zeilen.begin(), zeilen.end());

    // Users without a member, unless a member criterion excludes them.
    const bool ohneMitgliedKriterium =
        leer(kriterien, &BenutzerListeJoinSearchModel::hasMitgliedVorname,
             &BenutzerListeJoinSearchModel::getMitgliedVorname)
        && leer(kriterien, &BenutzerListeJoinSearchModel::hasMitgliedNachname,
                &BenutzerListeJoinSearchModel::getMitgliedNachname)
        && leer(kriterien, &BenutzerListeJoinSearchModel::hasMitgliedMitgliedsNummerKomplett,
                &BenutzerListeJoinSearchModel::getMitgliedMitgliedsNummerKomplett);
    // Example: with only a user name given, all member criteria are empty and the second search
    // runs. With a first name given, only the join results are shown.
    if (ohneMitgliedKriterium) {
        BenutzerSucheSearchModel model;
        // Only the user name and the two flags carry over, each only when set, so a cleared flag
        // stays open in the second search too.
        if (kriterien->hasBenutzerBenutzername())
            model.setBenutzername(kriterien->getBenutzerBenutzername());
        if (kriterien->hasBenutzerGuiBenutzer())
            model.setGuiBenutzer(kriterien->getBenutzerGuiBenutzer());
        if (kriterien->hasBenutzerWebBenutzer())
            model.setWebBenutzer(kriterien->getBenutzerWebBenutzer());
        std::map<int, QueryConditionStrategy *> namensStrategie =
            praefixStrategien({BenutzerSucheSearchModel::Row::benutzername});
        // Each returned Benutzer is owned for one pass of the loop, so it is freed whether it is
        // skipped or copied into a new join row by fillBenutzer.
        for (Benutzer *benutzer : BenutzerController().search(context, &model, namensStrategie)) {
            std::unique_ptr<Benutzer> eigener(benutzer);
            // A user with a member is skipped here; those rows are left to the join search above.
            if (benutzer->hasMitglied())
                continue;
            auto zeile = std::make_unique<BenutzerListeJoinModel>();
            BenutzerListeJoinController::fillBenutzer(zeile.get(), benutzer);
            eigene.push_back(std::move(zeile));
        }
    }
    // Ownership goes out with the signal: the rows are released into a plain vector and the
    // receiver frees them.
    std::vector<BenutzerListeJoinModel *> ergebnis;
    for (auto &zeile : eigene)
        ergebnis.push_back(zeile.release());
    emit sucheErfolgreich(ergebnis);
}

void BenutzerSucheWidget::leereKriterien()
{
    // After the base clear, the GUI flag is fixed to true with its Egal box unchecked, while the
    // web flag is cleared with Egal checked. A reset therefore searches GUI users, with web login
    // either way.
    SearchForm::leereKriterien();
    guiEgalBox->setChecked(false);
    kriterien->setBenutzerGuiBenutzer(true);
    webEgalBox->setChecked(true);
    kriterien->setBenutzerWebBenutzerNull();
}

BenutzerListeJoinModel *BenutzerSucheDialog::waehleBenutzer(DatabaseContext *ctx)
{
    BenutzerSucheDialog dialog(ctx);
    // Any close other than accept returns null.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    BenutzerListeJoinModel *zeile = dialog.liste->getMarkierteListenzeile();
    // The list's row goes away with the dialog when this function returns, so the caller gets a
    // clone it owns.
    return zeile ? zeile->clone() : nullptr;
}

BenutzerSucheDialog::BenutzerSucheDialog(DatabaseContext *ctx)
    : ctx(ctx)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *suchBox = new QGroupBox(tr("Benutzer suchen"));
    auto *suchLayout = new QVBoxLayout(suchBox);
    suche = new BenutzerSucheWidget(ctx);
    suchLayout->addWidget(suche);
    layout->addWidget(suchBox);
    auto *listenBox = new QGroupBox(tr("Gefundene Benutzer, bitte einen davon auswaehlen"));
    auto *listenLayout = new QVBoxLayout(listenBox);
    liste = new BenutzerListe(ctx);
    listenLayout->addWidget(liste);
    layout->addWidget(listenBox);
    auto *knoepfe = new QHBoxLayout();
    auto *auswaehlen = new QPushButton(tr("Benutzer auswaehlen"));
    auto *abbrechen = new QPushButton(tr("Abbrechen"));
    knoepfe->addWidget(auswaehlen);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
    connect(auswaehlen, &QPushButton::clicked, this, &BenutzerSucheDialog::schliesseUndWaehleBenutzer);
    connect(abbrechen, &QPushButton::clicked, this, &BenutzerSucheDialog::schliesseUndBrecheAb);
    // Each search's rows go straight into the list, which takes them over.
    connect(suche, &BenutzerSucheWidget::sucheErfolgreich, liste, &BenutzerListe::setzeBenutzerListe);
    setWindowTitle(tr("Benutzer auswaehlen"));
    log(QStringLiteral("Oeffne BenutzerSucheDialog"));
}

BenutzerListe *BenutzerSucheDialog::getListe() const
{
    return liste;
}

void BenutzerSucheDialog::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("BenutzerSucheDialog"), 7, text);
}

void BenutzerSucheDialog::schliesseUndWaehleBenutzer()
{
    log(QStringLiteral("Aufruf von Schliessen und Benutzer waehlen"));
    // accept() and reject() decide what exec() in waehleBenutzer returns.
    accept();
}

void BenutzerSucheDialog::schliesseUndBrecheAb()
{
    log(QStringLiteral("Aufruf von Schliessen und Abbrechen"));
    reject();
}
