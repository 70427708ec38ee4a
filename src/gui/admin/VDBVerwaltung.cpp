/*
 * Lists the club data permissions of one user and lets them be created, viewed, edited and
 * deleted. VDBListe shows each permission joined with its club. VDBVerwaltung opens
 * VDBBearbeitenDialog for single permissions. Each button and double-click leads to a method here.
 * After an accepted change or a deletion, nachAenderung rebuilds the context's permission checker
 * and then reads the whole list again from the database. The dialog mode and whether exactly one
 * row is selected decide which buttons can be used.
 */
#include "VDBVerwaltung.h"

#include "Benutzer.h"
#include "Converters.h"
#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "VDBBearbeitenDialog.h"
#include "VDBVereinJoinController.h"
#include "VDBVereinJoinSearchModel.h"
#include "VereinsDatenBerechtigungController.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

using VV = VDBVereinJoinModel::Row;

} // namespace

VDBListe::VDBListe(DatabaseContext *ctx)
    : TypedListWidget(Fehlertext{QStringLiteral("Fehler: Markierte Listenzeile ist keine VereinsDatenBerechtigung*")})
{
    initialize(ctx);
    // qobject_cast yields null when the clicked row is not a VDBVereinJoinModel, and the signal is
    // emitted even then, so receivers can get a null row.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<VDBVereinJoinModel *>(row), attribute);
    });
}

// The last three columns hold code ids. Each is shown through a converter that looks up the short
// text for the named code type in ctx.
std::vector<ListColumn> VDBListe::columns(DatabaseContext *ctx)
{
    return {{VV::vereinVereinsNummerKomplett, tr("Vereinsnummer"), 120},
            {VV::vereinName, tr("Vereinsname"), 150},
            {VV::berechtigungArt, tr("Berechtigungsart"), 150, 0,
             new CodeValueKurzTextVariantConverter(ctx, QStringLiteral("DatenBerechtigungsArt"))},
            {VV::berechtigungObjektTyp, tr("Objekttyp"), 120, 0,
             new CodeValueKurzTextVariantConverter(ctx, QStringLiteral("DatenBerechtigungsObjektTyp"))},
            {VV::berechtigungAusdehnung, tr("Zugriffsrecht"), 120, 0,
             new CodeValueKurzTextVariantConverter(ctx, QStringLiteral("VereinsDatenBerechtigungsAusdehnung"))}};
}

// Primary key is the access right; ties go to the object type, then to the club name.
std::vector<ListSortKey> VDBListe::defaultSort() const
{
    return {{VV::berechtigungAusdehnung}, {VV::berechtigungObjektTyp}, {VV::vereinName}};
}

VDBVereinJoinModel *VDBListe::getVDBVereinJoinModel(int row)
{
    return getListenzeile(row);
}

VDBVereinJoinModel *VDBListe::getSelectedVDBVereinJoinModel()
{
    return getMarkierteListenzeile();
}

void VDBListe::setzeVDBListe(std::vector<VDBVereinJoinModel *> rows)
{
    setzeListe(std::move(rows));
}

void VDBListe::fuegeBerechtigungHinzu(VereinsDatenBerechtigung *berechtigung)
{
    // zeile is a local object that ends with this call, so the list must not keep its address.
    VDBVereinJoinModel zeile;
    VDBVereinJoinController::fillVereinsDatenBerechtigung(&zeile, berechtigung);
    fuegeHinzu(&zeile);
}

void VDBListe::berechtigungWurdeBearbeitet(VereinsDatenBerechtigung *berechtigung, int zeile)
{
    // Also a local row that ends with this call; it takes the place of row zeile.
    VDBVereinJoinModel neu;
    VDBVereinJoinController::fillVereinsDatenBerechtigung(&neu, berechtigung);
    ersetze(&neu, zeile);
}

VDBVerwaltung::VDBVerwaltung(QWidget *parent, DialogModus modus, DatabaseContext *ctx, Benutzer *benutzer)
    : QDialog(parent)
    , modus(modus)
    , ctx(ctx)
    , benutzer(benutzer)
{
    // Child widgets are created before erneuereBerechtigungsListe runs, because that method ends
    // in aktualisiereButtons, which uses every button pointer.
    resize(800, 400);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr("Alle Datenberechtigungen des Benutzers"));
    auto *boxLayout = new QVBoxLayout(box);
    liste = new VDBListe(ctx);
    boxLayout->addWidget(liste);
    layout->addWidget(box);
    auto *knoepfe = new QWidget();
    auto *grid = new QGridLayout(knoepfe);
    neuButton = new QPushButton(tr("&Neu"));
    ansehenButton = new QPushButton(tr("&Ansehen"));
    bearbeitenButton = new QPushButton(tr("&Bearbeiten"));
    loeschenButton = new QPushButton(tr("&Loeschen"));
    schliessenButton = new QPushButton(tr("S&chliessen"));
    int spalte = 0;
    // One grid row, with the buttons in columns 0 to 4 in the order listed.
    for (QPushButton *knopf : {neuButton, ansehenButton, bearbeitenButton, loeschenButton, schliessenButton})
        grid->addWidget(knopf, 0, spalte++);
    layout->addWidget(knoepfe);
    erneuereBerechtigungsListe();
    if (liste->getRowCount() > 0)
        liste->selectRow(0);
    setWindowTitle(tr("Verwaltung der Datenberechtigungen"));
    connect(liste, &VDBListe::doubleClicked, this, &VDBVerwaltung::doubleClick);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VDBVerwaltung::berechtigungsSelectionChanged);
    connect(neuButton, &QPushButton::clicked, this, &VDBVerwaltung::oeffneNeueBerechtigungDialog);
    connect(ansehenButton, &QPushButton::clicked, this, &VDBVerwaltung::oeffneBerechtigungAnsehenDialog);
    connect(bearbeitenButton, &QPushButton::clicked, this, &VDBVerwaltung::oeffneBerechtigungBearbeitenDialog);
    connect(loeschenButton, &QPushButton::clicked, this, &VDBVerwaltung::loescheBerechtigung);
    connect(schliessenButton, &QPushButton::clicked, this, &VDBVerwaltung::schliesse);
    // A user without a name is logged with a placeholder text rather than an empty name.
    log(QStringLiteral("Oeffne VDBVerwaltung fuer Benutzer ")
        + (benutzer->hasBenutzername() ? benutzer->getBenutzername() : QStringLiteral("(ohne Benutzername)")));
    aktualisiereButtons();
}

VDBListe *VDBVerwaltung::getListe() const
{
    return liste;
}

void VDBVerwaltung::log(const QString &text)
{
    // Every message of this dialog goes out under the same category, source and fixed level.
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("VDBVerwaltung"), 7, text);
}

void VDBVerwaltung::erneuereBerechtigungsListe()
{
    // The search and the list update run inside runGuarded; the buttons are updated afterwards
    // whatever the outcome.
    runGuarded(this, [this] {
        // A user that is not stored has no permissions; without its id the search would list everyone's.
        if (!benutzer->hasId()) {
            liste->setzeVDBListe({});
            return;
        }
        VDBVereinJoinSearchModel suche;
        // Restricts the search to the permissions granted to this user's id.
        suche.setBerechtigungBenutzer(benutzer->getId());
        liste->setzeVDBListe(VDBVereinJoinController().search(ctx, &suche));
    });
    aktualisiereButtons();
}

void VDBVerwaltung::aktualisiereButtons()
{
    // New needs only an editable mode, and View needs only exactly one selected row. Edit and
    // Delete need both, and Close is never disabled. For example, in ANSEHEN with one row
    // selected, only View and Close can be used.
    const bool editierbar = modus != ANSEHEN;
    const bool eine = liste->isOneRowSelected();
    neuButton->setEnabled(editierbar);
    ansehenButton->setEnabled(eine);
    bearbeitenButton->setEnabled(editierbar && eine);
    loeschenButton->setEnabled(editierbar && eine);
}

void VDBVerwaltung::berechtigungsSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void VDBVerwaltung::nachAenderung()
{
    // The checker is rebuilt first. Its runGuarded result is ignored, so the list is re-read even
    // when the rebuild fails.
    runGuarded(this, [this] { ctx->reloadBerechtigungsPruefer(); });
    erneuereBerechtigungsListe();
}

void VDBVerwaltung::oeffneNeueBerechtigungDialog()
{
    log(QStringLiteral("Aufruf von Oeffne Neue Berechtigung"));
    // The row is remembered before the dialog runs; with no row or several rows selected it falls
    // back to 0.
    const int markiert = liste->isOneRowSelected() ? liste->getSelectedRow() : 0;
    auto *dialog = new VDBBearbeitenDialog(this, NEU, ctx, benutzer, nullptr, 0);
    // A cancelled dialog changes nothing, so neither the checker nor the list is touched.
    if (dialog->exec() != QDialog::Accepted)
        return;
    nachAenderung();
    // By position in the re-read list; the new permission is not looked for.
    liste->selectRow(markiert);
}

void VDBVerwaltung::oeffneDialog(DialogModus dialogModus, const char *logName)
{
    // Null when no single row is selected.
    VDBVereinJoinModel *zeile = liste->getSelectedVDBVereinJoinModel();
    if (!zeile) {
        log(QStringLiteral("Kein Aufruf von Oeffne ") + QLatin1String(logName) + QStringLiteral(" da nichts markiert"));
        return;
    }
    log(QStringLiteral("Aufruf von Oeffne ") + QLatin1String(logName));
    // The extracted permission is owned here and freed when this method returns, so the dialog may
    // use it only while exec runs. A null result ends the method without a message.
    std::unique_ptr<VereinsDatenBerechtigung> berechtigung(VDBVereinJoinController::extractVereinsDatenBerechtigung(zeile));
    if (!berechtigung)
        return;
    auto *dialog = new VDBBearbeitenDialog(this, dialogModus, ctx, benutzer, berechtigung.get(), 0);
    // Only an accepted edit leads to a reload; accepting in view mode does not.
    if (dialog->exec() == QDialog::Accepted && dialogModus == BEARBEITEN)
        nachAenderung();
}

void VDBVerwaltung::oeffneBerechtigungAnsehenDialog()
{
    oeffneDialog(ANSEHEN, "BerechtigungAnsehen");
}

void VDBVerwaltung::oeffneBerechtigungBearbeitenDialog()
{
    oeffneDialog(BEARBEITEN, "BerechtigungBearbeiten");
}

void VDBVerwaltung::loescheBerechtigung()
{
    log(QStringLiteral("Aufruf von Loesche Berechtigung"));
    VDBVereinJoinModel *zeile = liste->getSelectedVDBVereinJoinModel();
    if (!zeile) {
        log(QStringLiteral("==> Keine Berechtigung markiert"));
        return;
    }
    log(QStringLiteral("==> Eine Berechtigung markiert"));
    std::unique_ptr<VereinsDatenBerechtigung> berechtigung(VDBVereinJoinController::extractVereinsDatenBerechtigung(zeile));
    if (!berechtigung)
        return;
    // Row and count are taken before the removal, since nachAenderung replaces every row. With n =
    // 5, deleting r = 2 selects row 2, the former row 3, and deleting r = 4 selects row 3. With n
    // = 1, no row is selected.
    const int r = liste->getSelectedRow();
    const int n = liste->getRowCount();
    // If the removal fails, runGuarded returns false and the list stays as it was.
    if (!runGuarded(this, [&] { VereinsDatenBerechtigungController().remove(ctx, berechtigung.get()); }))
        return;
    nachAenderung();
    // The permission that followed the deleted one, or the new last one.
    if (r >= 0 && r < n - 1)
        liste->selectRow(r);
    else if (r == n - 1 && n >= 2)
        liste->selectRow(n - 2);
}

void VDBVerwaltung::doubleClick(VDBVereinJoinModel *, int)
{
    // Any mode other than BEARBEITEN, NEU included, opens the read-only view.
    if (modus == BEARBEITEN)
        oeffneBerechtigungBearbeitenDialog();
    else
        oeffneBerechtigungAnsehenDialog();
}

void VDBVerwaltung::schliesse()
{
    log(QStringLiteral("Aufruf von Schliessen"));
    close();
}

// Skipping QDialog's handler also skips its Enter and Return handling for default buttons, not
// only the Escape close.
void VDBVerwaltung::keyPressEvent(QKeyEvent *event)
{
    // The plain widget handling: Escape does not close this window.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
