/*
 * Implements the member administration window: search fields above, the members found below, and a
 * grid of action buttons. Results of Mitgliedersuche flow into the list through sucheErfolgreich,
 * and every selection change re-enables view, edit and delete only for exactly one marked row.
 * Each button action starts with beginneAktion and runs its work inside runGuarded. New and edited
 * members come back from MitgliedBearbeitenDialog as signals that change the listed rows, and a
 * delete removes its row itself, so the list is never searched again after a change.
 */
#include "Mitgliederverwaltung.h"

#include "ArchiveExportDialog.h"
#include "ArchiveHelper.h"
#include "Benutzer.h"
#include "BenutzerController.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "FotographischerTitel.h"
#include "FotographischerTitelController.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerController.h"
#include "GuardedCall.h"
#include "JuriertBei.h"
#include "JuriertBeiController.h"
#include "ListExportCallStrategies.h"
#include "MitgliedBearbeitenDialog.h"
#include "MitgliedController.h"
#include "Mitgliederliste.h"
#include "Mitgliedersuche.h"
#include "Owned.h"
#include "TransactionGuard.h"
#include "Verein.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

const QString kLocation = QStringLiteral("Mitgliederverwaltung");

// A null object gives an empty string, so a message can still be built when a lookup found
// nothing.
QString text(const Persistent *objekt, int row)
{
    return objekt ? objekt->attributeValue(row).toString() : QString();
}

} // namespace

Mitgliederverwaltung::Mitgliederverwaltung(QWidget *parent, DatabaseContext *ctx, Verein *verein)
    : QDialog(parent)
    , verein(verein)
    , liste(new Mitgliederliste(ctx))
    , suche(new Mitgliedersuche(ctx, verein))
    , ctx(ctx)
{
    resize(1000, 600);
    auto *layout = new QVBoxLayout(this);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *suchBox = new QGroupBox(tr("Mitglieder&suche"));
    auto *suchLayout = new QVBoxLayout(suchBox);
    suchLayout->addWidget(suche);
    layout->addWidget(suchBox, 0, Qt::AlignTop);
    auto *listenBox = new QGroupBox(tr("Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis"));
    auto *listenLayout = new QVBoxLayout(listenBox);
    listenLayout->addWidget(liste);
    // Stretch 1 gives the list all extra height; the search box keeps its size at the top.
    layout->addWidget(listenBox, 1);

    connect(suche, &Mitgliedersuche::sucheErfolgreich, this, &Mitgliederverwaltung::sucheErfolgreich);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Mitgliederverwaltung::mitgliederSelectionChanged);
    connect(liste, &Mitgliederliste::doubleClicked, this, &Mitgliederverwaltung::mitgliedDoubleClick);

    auto *knoepfe = new QGridLayout();
    neu = new QPushButton(tr("&Neu"));
    ansehen = new QPushButton(tr("&Ansehen"));
    bearbeiten = new QPushButton(tr("&Bearbeiten"));
    adressdaten = new QPushButton(tr("Adress&daten speichern"));
    loeschen = new QPushButton(tr("&Loeschen"));
    schliessenButton = new QPushButton(tr("S&chliessen"));
    knoepfe->addWidget(neu, 0, 0);
    knoepfe->addWidget(ansehen, 0, 1);
    knoepfe->addWidget(bearbeiten, 0, 2);
    knoepfe->addWidget(adressdaten, 1, 0);
    knoepfe->addWidget(loeschen, 1, 1);
    knoepfe->addWidget(schliessenButton, 1, 2);
    connect(neu, &QPushButton::clicked, this, &Mitgliederverwaltung::oeffneNeuesMitgliedDialog);
    connect(ansehen, &QPushButton::clicked, this, &Mitgliederverwaltung::oeffneMitgliedAnsehenDialog);
    connect(bearbeiten, &QPushButton::clicked, this, &Mitgliederverwaltung::oeffneMitgliedBearbeitenDialog);
    connect(adressdaten, &QPushButton::clicked, this, &Mitgliederverwaltung::speichereAdressdaten);
    connect(loeschen, &QPushButton::clicked, this, &Mitgliederverwaltung::loescheMitglied);
    // Both connections fire in connect order: the search fields are reset to empty first, then the
    // window closes.
    connect(schliessenButton, &QPushButton::clicked, suche, qOverload<>(&Mitgliedersuche::setzeSuchfelderZurueck));
    connect(schliessenButton, &QPushButton::clicked, this, &Mitgliederverwaltung::schliessen);

    // Nothing is selected yet, so view, edit and delete start disabled.
    aktualisiereButtons();
    layout->addLayout(knoepfe, 0);
    setWindowTitle(tr("Mitgliederverwaltung"));
    suche->setzeFokus();
    log(QStringLiteral("Oeffne Mitgliederverwaltung"));
}

Mitgliederliste *Mitgliederverwaltung::getMitgliederliste() const
{
    return liste;
}

Mitgliedersuche *Mitgliederverwaltung::getMitgliedersuche() const
{
    return suche;
}

void Mitgliederverwaltung::aktualisiereButtons()
{
    // New, address export and close are never disabled.
    const bool einer = liste->isOneRowSelected();
    ansehen->setEnabled(einer);
    bearbeiten->setEnabled(einer);
    loeschen->setEnabled(einer);
}

void Mitgliederverwaltung::mitgliederSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void Mitgliederverwaltung::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, text);
}

void Mitgliederverwaltung::beginneAktion(const QString &aufruf)
{
    log(aufruf);
    emit statusMessage(QString());
}

Mitglied *Mitgliederverwaltung::markiertesMitglied(bool suchfelderZuruecksetzen, int &zeile)
{
    // zeile is left unchanged when null is returned.
    if (!liste->isOneRowSelected())
        return nullptr;
    log(QStringLiteral("==> Ein Mitglied markiert"));
    // Reducing the fields to club and number only writes search criteria; the marked row read
    // afterwards is the same.
    if (suchfelderZuruecksetzen)
        suche->setzeSuchfelderZurueck(true);
    zeile = liste->getSelectedRow();
    return liste->getListenzeile(zeile);
}

void Mitgliederverwaltung::oeffneNeuesMitgliedDialog()
{
    beginneAktion(QStringLiteral("Aufruf von Oeffne Neues Mitglied"));
    // The new member's dialog gets the window's club as preset, and the saved member is appended
    // to the list as a selected copy.
    suche->setzeSuchfelderZurueck(true);
    runGuarded(this, [this] {
        MitgliedBearbeitenDialog dialog(this, NEU, ctx, nullptr, 0, verein);
        connect(&dialog, &MitgliedBearbeitenDialog::neuesMitgliedHinzugefuegt, liste,
                &Mitgliederliste::fuegeMitgliedHinzu);
        dialog.exec();
    });
}

void Mitgliederverwaltung::oeffneMitgliedAnsehenDialog()
{
    beginneAktion(QStringLiteral("Aufruf von Mitglied Ansehen"));
    int zeile = 0;
    Mitglied *mitglied = markiertesMitglied(false, zeile);
    if (!mitglied)
        return;
    // The lambda captures by reference; the modal dialog's exec returns before the lambda and the
    // function end, so mitglied and zeile stay valid while it runs.
    runGuarded(this, [&] {
        MitgliedBearbeitenDialog dialog(this, ANSEHEN, ctx, mitglied, zeile, nullptr);
        dialog.exec();
    });
}

void Mitgliederverwaltung::oeffneMitgliedBearbeitenDialog()
{
    beginneAktion(QStringLiteral("Aufruf von Mitglied Bearbeiten"));
    int zeile = 0;
    Mitglied *mitglied = markiertesMitglied(true, zeile);
    if (!mitglied)
        return;
    runGuarded(this, [&] {
        MitgliedBearbeitenDialog dialog(this, BEARBEITEN, ctx, mitglied, zeile, nullptr);
        // The edited copy replaces the row at zeile, the row read before the dialog opened.
        connect(&dialog, &MitgliedBearbeitenDialog::mitgliedWurdeBearbeitet, liste,
                &Mitgliederliste::mitgliedWurdeBearbeitet);
        dialog.exec();
    });
}

void Mitgliederverwaltung::loescheMitglied()
{
    beginneAktion(QStringLiteral("Aufruf von Mitglied Loeschen"));
    int zeile = 0;
    Mitglied *mitglied = markiertesMitglied(true, zeile);
    if (!mitglied)
        return;
    // Names are read before any lookup so that every refusal and the question can show them.
    const QString vorname = text(mitglied, Mitglied::Row::vorname);
    const QString nachname = text(mitglied, Mitglied::Row::nachname);

    runGuarded(this, [&] {
        const Owned<Benutzer> benutzer = own(BenutzerController().findByMitglied(ctx, mitglied));
        // Only the first linked user is named, even when several exist.
        if (!benutzer.empty()) {
            const Benutzer *erster = benutzer.front().get();
            const QString name = erster->hasBenutzername() ? erster->getBenutzername() : tr("(ohne Benutzername)");
            DialogSeam::critical(this, tr("Loeschen nicht moeglich"),
                                 tr("Das Mitglied %1 %2 kann nicht geloescht werden. Es ist als Mitglied des "
                                    "Benutzers %3 eingetragen.  Daher muss zunaechst diese Verknuepfung ueber die "
                                    "Benutzerverwaltung geloest oder der Benutzer geloescht werden.")
                                     .arg(vorname, nachname, name));
            return;
        }
        // Titles and office-holder rows are loaded before the question, but deleted only after the
        // user answers Yes; Owned frees the loaded objects in every path.
        const Owned<FotographischerTitel> titel = own(FotographischerTitelController().findByMitglied(ctx, mitglied));
        const Owned<Funktionstraeger> funktionen = own(FunktionstraegerController().findByMitglied(ctx, mitglied));
        const Owned<JuriertBei> jurierungen = own(JuriertBeiController().findByMitglied(ctx, mitglied));
        const Owned<WettbewerbsTeilnahme> teilnahmen = own(WettbewerbsTeilnahmeController().findByMitglied(ctx, mitglied));
        const Persistent *bezug = nullptr;
        QVariant wettbewerbId;
        // A jury assignment is checked before a competition entry, so when both exist the jury's
        // competition is the one named. Without a competition id the lookup is skipped and name
        // and number stay empty.
        if (!jurierungen.empty()) {
            bezug = jurierungen.front().get();
            wettbewerbId = jurierungen.front().get()->attributeValue(JuriertBei::Row::wettbewerb);
        } else if (!teilnahmen.empty()) {
            bezug = teilnahmen.front().get();
            wettbewerbId = teilnahmen.front().get()->attributeValue(WettbewerbsTeilnahme::Row::wettbewerb);
        }
        if (bezug) {
            std::unique_ptr<Wettbewerb> wettbewerb(
                wettbewerbId.isValid() ? WettbewerbController().findById(ctx, wettbewerbId.toLongLong()) : nullptr);
            DialogSeam::critical(this, tr("Loeschen nicht moeglich"),
                                 tr("Das Mitglied %1 %2 kann nicht geloescht werden. Es ist im Wettbewerb %3 mit der "
                                    "Nummer %4 entweder als Teilnehmer oder als Juror taetig (gewesen).")
                                     .arg(vorname, nachname, text(wettbewerb.get(), Wettbewerb::Row::name),
                                          text(wettbewerb.get(), Wettbewerb::Row::nummer)));
            return;
        }
        const QString frage = tr("Wollen Sie das Mitglied mit dem Namen %1 %2 wirklich loeschen? \n\nWenn Sie mit Ja "
                                 "antworten, werden das Mitglied und seine fotographischen Titel geloescht.")
                                  .arg(vorname, nachname);
        if (DialogSeam::question(this, tr("Mitglied wirklich loeschen?"), frage) != QMessageBox::Yes)
            return;
        {
            // The write check of the member (as held and as stored) before the first delete; then
            // what refers to it, then the member.
            MitgliedController mitglieder;
            controllers::checkWritable(ctx, MitgliedController::table(), mitglieder, mitglied);
            // A throw from any removal leaves the block before commit.
            TransactionGuard transaktion(ctx);
            FotographischerTitelController().removeAll(ctx, raw(titel));
            FunktionstraegerController().removeAll(ctx, raw(funktionen));
            mitglieder.remove(ctx, mitglied);
            transaktion.commit();
        }
        // The row goes only after the commit; zeile is the row marked when the action began.
        liste->removeRow(zeile);
        // The buttons are evaluated again for the selection left after the removal.
        aktualisiereButtons();
    });
}

void Mitgliederverwaltung::speichereAdressdaten()
{
    beginneAktion(QStringLiteral("Aufruf von Speichere Adressdaten"));
    // Every listed member, in the order shown; copies, so that the list may change meanwhile.
    Owned<Mitglied> kopien;
    for (Mitglied *m : liste->getListenzeilen())
        kopien.emplace_back(m->clone());
    // kopien is declared before strategie, so the copies are destroyed after the strategy that
    // points to them.
    AdressdatenExportCallStrategy strategie(raw(kopien));
    const QStringList filter = {QObject::tr("CSV-Dateien *.csv"), QObject::tr("ZIP-Archive *.zip")};
    runGuarded(this, [&] {
        QVariant dauer;
        mitExportRahmen(tr("Fehler beim Export: \n\n"),
                        tr("\n\nDaher konnten die Daten NICHT gespeichert werden.Bitte beheben Sie den Fehler und "
                           "versuchen Sie es nochmals."),
                        [&] { dauer = ArchiveHelper::exportToFile(this, ctx, &strategie, filter); });
        // The success message appears only when exportToFile returned a valid value; otherwise
        // nothing more is shown here.
        if (dauer.isValid())
            DialogSeam::information(this, tr("Daten erfolgreich gespeichert"),
                                    tr("Die Adressdaten wurden erfolgreich gespeichert."));
    });
}

void Mitgliederverwaltung::schliessen()
{
    // The search fields are reset by the other connection of the close button, not here.
    emit statusMessage(QString());
    close();
}

void Mitgliederverwaltung::mitgliedDoubleClick(Mitglied *, int)
{
    // Both arguments are ignored; the view dialog opens for the list's current single selection.
    oeffneMitgliedAnsehenDialog();
}

void Mitgliederverwaltung::sucheErfolgreich(std::vector<Mitglied *> mitglieder)
{
    liste->refillKeepingMark([&] {
        // The count is taken before the vector is moved into the list, which would leave it empty.
        const int anzahl = int(mitglieder.size());
        liste->setzeMitgliederliste(std::move(mitglieder));
        emit statusMessage(tr("%1 Mitglieder gefunden").arg(anzahl));
    });
    // A model reset clears the selection without announcing it.
    aktualisiereButtons();
}

void Mitgliederverwaltung::keyPressEvent(QKeyEvent *event)
{
    if (liste->handleNavigationKey(event))
        return;
    // Escape closes without clearing the status or resetting the search fields, unlike the close
    // button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
