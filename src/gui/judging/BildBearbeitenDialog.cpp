// The picture dialog: its modes, layout, display, numbers, rotation, removal and export of the
// picture file, the category choice and the save slots.
#include "BildBearbeitenDialog.h"

#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildDaten.h"
#include "BildWidgetFactory.h"
#include "BilderCache.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Durchgang.h"
#include "EntityForm.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "NummernGenerator.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteAuswahlDialog.h"
#include "SparteController.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using controllers::Owned;
using controllers::own;

namespace {

// The location name passed with every log entry and every guarded call of this dialog.
const QString kOrt = QStringLiteral("BildBearbeitenDialog");

// The entry points' result: copies of the saved pictures, also after a rejection (those
// pictures are in the database all the same).
std::vector<Bild *> kopien(const std::vector<Bild *> &bilder)
{
    std::vector<Bild *> result;
    for (Bild *b : bilder)
        result.push_back(b->clone());
    return result;
}

} // namespace

void BildBearbeitenDialog::seheBildAn(QWidget *parent, DatabaseContext *ctx, Bild *bild, Wettbewerb *wettbewerb,
                                      BilderCache *cache)
{
    // The dialog is deleted when this scope ends and does not delete itself on close. Nothing is
    // returned because a viewing dialog has no save buttons.
    std::unique_ptr<BildBearbeitenDialog> dialog(new BildBearbeitenDialog(parent, ANSEHEN, ctx, wettbewerb, bild, cache));
    dialog->titelEdit->setFocus(Qt::OtherFocusReason);
    dialog->exec();
}

std::vector<Bild *> BildBearbeitenDialog::bearbeiteBild(QWidget *parent, DatabaseContext *ctx, Bild *bild,
                                                        Wettbewerb *wettbewerb, BilderCache *cache)
{
    std::unique_ptr<BildBearbeitenDialog> dialog(
        new BildBearbeitenDialog(parent, BEARBEITEN, ctx, wettbewerb, bild, cache));
    dialog->titelEdit->setFocus(Qt::OtherFocusReason);
    dialog->exec();
    // gespeicherteBilder belongs to the dialog, so the copies must be made here, before the
    // unique_ptr deletes the dialog.
    return kopien(dialog->gibGespeicherteBilder());
}

std::vector<Bild *> BildBearbeitenDialog::legeBildAn(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb,
                                                     BilderCache *cache)
{
    // A new picture has no template, and the constructor ignores the pointer in NEU.
    std::unique_ptr<BildBearbeitenDialog> dialog(new BildBearbeitenDialog(parent, NEU, ctx, wettbewerb, nullptr, cache));
    dialog->titelEdit->setFocus(Qt::OtherFocusReason);
    dialog->exec();
    return kopien(dialog->gibGespeicherteBilder());
}

BildBearbeitenDialog::BildBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx,
                                           Wettbewerb *wettbewerb, Bild *vorlage, BilderCache *cache)
    : QDialog(parent)
    , modus(modus)
    , ctx(ctx)
    , wettbewerb(wettbewerb)
    , bilderCache(cache)
{
    if (modus == NEU) {
        // The new picture starts unturned and valid, with empty data. The number is generated
        // before it is composed, because aktualisiereBildNummer builds the full number from
        // nummerProWettbewerb. Both calls come before bindeBildDaten, which connects the change
        // signal, so the composition is called directly here.
        bild = std::make_unique<Bild>();
        bild->setAnzahlRotierSchritte(0);
        bild->setGueltig(true);
        bildDaten = std::make_unique<BildDaten>();
        generiereBildNummer();
        aktualisiereBildNummer();
    } else {
        // Outside NEU the template is dereferenced and must not be null. The dialog edits its own
        // copy.
        bild.reset(vorlage->clone());
        // Data that cannot be had opens as a picture without data.
        bildDaten.reset(cache ? cache->ladeBildDaten(bild.get()) : nullptr);
    }
    // Used only for the log line below.
    const QString nummer = bildDaten && bildDaten->hasNummer() ? bildDaten->getNummer()
                                                               : QStringLiteral("(ohne Bildnummer");
    const QString titel[] = {tr("Bild hinzufuegen"), tr("Bild ansehen"), tr("Bild bearbeiten")};
    setWindowTitle(titel[modus]);
    log(QStringLiteral("Oeffne BildBearbeitenDialog im Modus ") + dialogModusText(modus)
        + QStringLiteral(" fuer das Bild mit der Nummer ") + nummer);
    setModal(true);

    // Only ANSEHEN is read-only.
    const bool editierbar = modus != ANSEHEN;
    auto *layout = new QHBoxLayout();
    // aktualisiereAnzeige comes last because it uses the buttons and edits made by the three
    // panels without checking them for null.
    layout->addWidget(erzeugeBildPanel());
    auto *rechts = new QVBoxLayout();
    rechts->addWidget(erzeugeFormularPanel(editierbar), 0, Qt::AlignTop);
    rechts->addWidget(erzeugeButtonPanel(editierbar), 0, Qt::AlignTop);
    rechts->addStretch(1);
    layout->addLayout(rechts);
    setLayout(layout);
    aktualisiereAnzeige();
}

BildBearbeitenDialog::~BildBearbeitenDialog() = default;

void BildBearbeitenDialog::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), kOrt, 7, text);
}

QWidget *BildBearbeitenDialog::erzeugeBildPanel()
{
    auto *panel = new QWidget();
    auto *layout = new QVBoxLayout(panel);
    // Sized first, so that the picture is decoded once, at the size it is shown at.
    bildAnzeigeWidget = new BildAnzeigeWidget();
    bildAnzeigeWidget->setFixedSize(450, 450);
    // The dialog keeps its own bild and bildDaten. The widget gets clones and deletes them itself.
    // As a child that is not shown yet, it defers decoding until it is shown, and by then the
    // fixed size gives the right area.
    bildAnzeigeWidget->setzeBild(bild->clone(), bildDaten ? bildDaten->clone() : nullptr);
    layout->addWidget(bildAnzeigeWidget);
    auto *unten = new QHBoxLayout();
    unten->addStretch();
    layout->addLayout(unten);
    return panel;
}

QWidget *BildBearbeitenDialog::erzeugeFormularPanel(bool editierbar)
{
    auto *panel = new QWidget();
    panel->setMinimumSize(500, 250);
    auto *grid = new QGridLayout(panel);

    // Competition, submitter and category are read-only fields. They change only through the
    // choose buttons and are filled in by aktualisiereAnzeige.
    wettbewerbEdit = BildWidgetFactory::createWettbewerbEditor(false);
    grid->addWidget(BildWidgetFactory::createWettbewerbLabel(), 0, 0);
    grid->addWidget(wettbewerbEdit, 0, 1, 1, 2);

    einreicherEdit = BildWidgetFactory::createWettbewerbsTeilnahmeEditor(false);
    einreicherButton = new QPushButton(tr("&Einreicher auswaehlen"));
    einreicherButton->setEnabled(editierbar);
    if (editierbar)
        connect(einreicherButton, &QPushButton::clicked, this, &BildBearbeitenDialog::waehleEinreicher);
    grid->addWidget(BildWidgetFactory::createWettbewerbsTeilnahmeLabel(), 1, 0);
    grid->addWidget(einreicherEdit, 1, 1, 1, 2);
    grid->addWidget(einreicherButton, 1, 3);

    sparteEdit = BildWidgetFactory::createSparteEditor(false);
    sparteButton = new QPushButton(tr("S&parte auswaehlen"));
    sparteButton->setEnabled(editierbar);
    if (editierbar)
        connect(sparteButton, &QPushButton::clicked, this, &BildBearbeitenDialog::waehleSparte);
    grid->addWidget(BildWidgetFactory::createSparteLabel(), 2, 0);
    grid->addWidget(sparteEdit, 2, 1, 1, 2);
    grid->addWidget(sparteButton, 2, 3);

    // bildMapper ties the title and subject fields to the dialog's bild. It is loaded below and
    // submitted at the start of speichern, before the checks read bild.
    bildMapper = new EntityForm(bild.get(), editierbar, this);
    titelEdit = BildWidgetFactory::createTitelEditor(editierbar);
    themenbereichEdit = BildWidgetFactory::createThemenbereichEditor(editierbar);
    bildMapper->bind(titelEdit, Bild::Row::titel);
    bildMapper->bind(themenbereichEdit, Bild::Row::themenbereich);
    grid->addWidget(BildWidgetFactory::createTitelLabel(), 3, 0);
    grid->addWidget(titelEdit, 3, 1, 1, 3);
    grid->addWidget(BildWidgetFactory::createThemenbereichLabel(), 4, 0);
    grid->addWidget(themenbereichEdit, 4, 1, 1, 3);

    // Both numbers are read-only. They are generated and composed, never typed in.
    nummerProWettbewerbEdit = BildWidgetFactory::createNummerProWettbewerbEditor(false);
    nummerEdit = BildWidgetFactory::createNummerEditor(false);
    grid->addWidget(BildWidgetFactory::createNummerProWettbewerbLabel(), 5, 0);
    grid->addWidget(nummerProWettbewerbEdit, 5, 1);
    grid->addWidget(BildWidgetFactory::createNummerLabel(), 5, 2);
    grid->addWidget(nummerEdit, 5, 3);

    // The participation must be loaded first, because ladeEinreicher finds the member through it.
    ladeWettbewerbsTeilnahme();
    ladeEinreicher();
    ladeSparte();
    bildMapper->load();
    bindeBildDaten();
    return panel;
}

void BildBearbeitenDialog::bindeBildDaten()
{
    // The old mapper is bound to the previous data object, so it goes first. Without data the
    // number fields are just emptied.
    delete bildDatenMapper;
    bildDatenMapper = nullptr;
    if (!bildDaten) {
        nummerProWettbewerbEdit->clear();
        nummerEdit->clear();
        return;
    }
    bildDatenMapper = new EntityForm(bildDaten.get(), false, this);
    bildDatenMapper->bind(nummerProWettbewerbEdit, BildDaten::Row::nummerProWettbewerb);
    bildDatenMapper->bind(nummerEdit, BildDaten::Row::nummer);
    bildDatenMapper->load();
    // The connection is on the current data object. When leereFelderFuersNaechsteBild replaces
    // that object, this method connects the new one again.
    connect(bildDaten.get(), &BildDaten::nummerProWettbewerbChanged, this, &BildBearbeitenDialog::aktualisiereBildNummer);
}

QWidget *BildBearbeitenDialog::erzeugeButtonPanel(bool editierbar)
{
    auto *panel = new QWidget();
    auto *grid = new QGridLayout(panel);
    // Each picture button is capped at 150 pixels wide. In ANSEHEN it is disabled and not
    // connected at all.
    const auto bildKnopf = [&](const QString &text, int zeile, int spalte, void (BildBearbeitenDialog::*slot)()) {
        auto *button = new QPushButton(text);
        button->setMaximumWidth(150);
        button->setEnabled(editierbar);
        if (editierbar)
            connect(button, &QPushButton::clicked, this, slot);
        grid->addWidget(button, zeile, spalte);
        return button;
    };
    rotierenGegenButton = bildKnopf(tr("Rotieren gege&n\n den Uhrzeigersinn"), 0, 0,
                                    &BildBearbeitenDialog::rotiereBildGegenUhrzeigersinn);
    waehlenButton = bildKnopf(tr("&Bild\n waehlen"), 0, 1, &BildBearbeitenDialog::waehleBild);
    rotierenImButton =
        bildKnopf(tr("Rotieren i&m\n Uhrzeigersinn"), 1, 0, &BildBearbeitenDialog::rotiereBildImUhrzeigersinn);
    entfernenButton = bildKnopf(tr("Bild\n ent&fernen"), 1, 1, &BildBearbeitenDialog::entferneBild);

    // Export is offered in every mode, including ANSEHEN. aktualisiereAnzeige enables it whenever
    // there are bytes.
    exportierenButton = new QPushButton(tr("Bild Speichern"));
    connect(exportierenButton, &QPushButton::clicked, this, &BildBearbeitenDialog::bildExportieren);
    grid->addWidget(exportierenButton, 2, 1);
    // Saving without closing exists only in NEU, saving and closing in NEU and BEARBEITEN. Closing
    // is always there.
    if (modus == NEU) {
        speichernOhneSchliessenButton = new QPushButton(tr("Speichern\n &ohne Schliessen"));
        speichernOhneSchliessenButton->setDefault(true);
        connect(speichernOhneSchliessenButton, &QPushButton::clicked, this,
                &BildBearbeitenDialog::speichernOhneSchliessen);
        grid->addWidget(speichernOhneSchliessenButton, 0, 2);
    }
    if (modus != ANSEHEN) {
        speichernUndSchliessenButton = new QPushButton(tr("&Speichern\n und Schliessen"));
        speichernUndSchliessenButton->setDefault(true);
        connect(speichernUndSchliessenButton, &QPushButton::clicked, this, &BildBearbeitenDialog::schliessenMitSpeichern);
        grid->addWidget(speichernUndSchliessenButton, 1, 2);
    }
    schliessenButton = new QPushButton(tr("S&chliessen"));
    connect(schliessenButton, &QPushButton::clicked, this, &BildBearbeitenDialog::schliessenOhneSpeichern);
    grid->addWidget(schliessenButton, 2, 2);
    return panel;
}

void BildBearbeitenDialog::ladeWettbewerbsTeilnahme()
{
    if (!bild->hasWettbewerbsTeilnahme())
        return;
    runGuarded(this, [&] {
        // When no participation is loaded, ladeEinreicher returns early and the submitter field
        // stays empty.
        wettbewerbsTeilnahme.reset(WettbewerbsTeilnahmeController().findById(ctx, bild->getWettbewerbsTeilnahme()));
    });
}

void BildBearbeitenDialog::ladeEinreicher()
{
    if (!wettbewerbsTeilnahme || !wettbewerbsTeilnahme->hasMitglied())
        return;
    runGuarded(this, [&] { einreicher.reset(MitgliedController().findById(ctx, wettbewerbsTeilnahme->getMitglied())); });
}

void BildBearbeitenDialog::ladeSparte()
{
    if (!bild->hasSparte())
        return;
    runGuarded(this, [&] { sparte.reset(SparteController().findById(ctx, bild->getSparte())); });
}

bool BildBearbeitenDialog::hatDaten() const
{
    return bildDaten && bildDaten->hasDaten();
}

void BildBearbeitenDialog::aktualisiereAnzeige()
{
    // The listed buttons lose the default flag first. The chain below then makes the first missing
    // step the default: no bytes → choose picture, no participation → submitter, no category →
    // category, otherwise save without closing (which exists only in NEU).
    for (QPushButton *button : {waehlenButton, einreicherButton, sparteButton, speichernOhneSchliessenButton}) {
        if (button)
            button->setDefault(false);
    }
    const bool daten = hatDaten();
    for (QPushButton *button : {entfernenButton, rotierenGegenButton, rotierenImButton})
        button->setEnabled(modus != ANSEHEN && daten);
    exportierenButton->setEnabled(daten);
    if (!daten)
        waehlenButton->setDefault(true);
    else if (!bild->hasWettbewerbsTeilnahme())
        einreicherButton->setDefault(true);
    else if (!bild->hasSparte())
        sparteButton->setDefault(true);
    else if (speichernOhneSchliessenButton)
        speichernOhneSchliessenButton->setDefault(true);

    wettbewerbEdit->setText(wettbewerb && wettbewerb->hasName() ? wettbewerb->getName() : QString());
    if (einreicher) {
        const QString vorname = einreicher->hasVorname() ? einreicher->getVorname() : QString();
        const QString nachname = einreicher->hasNachname() ? einreicher->getNachname() : QString();
        const QString nummer =
            einreicher->hasMitgliedsNummerKomplett() ? einreicher->getMitgliedsNummerKomplett() : QString();
        // Shown as first name, last name, then the member number in parentheses after the
        // translated label. A missing part leaves an empty slot between the separators.
        einreicherEdit->setText(vorname + QLatin1Char(' ') + nachname + QStringLiteral(" (") + tr("Mitgliedsnr.")
                                + QLatin1Char(' ') + nummer + QLatin1Char(')'));
    } else {
        einreicherEdit->clear();
    }
    sparteEdit->setText(sparte && sparte->hasName() ? sparte->getName() : QString());
}

void BildBearbeitenDialog::generiereBildNummer()
{
    // An existing number is kept. The generator needs the competition, which is why NEU requires
    // one.
    if (bildDaten && !bildDaten->hasNummerProWettbewerb())
        bildDaten->setNummerProWettbewerb(NummernGenerator::generiereBildnummer(ctx, wettbewerb));
}

void BildBearbeitenDialog::aktualisiereBildNummer()
{
    if (!bildDaten)
        return;
    // Example: competition number "7" and per-competition number "12" give "7-12". Without a
    // competition number, or with no or an empty per-competition number, the composite is set
    // null.
    if (wettbewerb && wettbewerb->hasNummer() && bildDaten->hasNummerProWettbewerb()
        && !bildDaten->getNummerProWettbewerb().isEmpty())
        bildDaten->setNummer(wettbewerb->getNummer() + QLatin1Char('-') + bildDaten->getNummerProWettbewerb());
    else
        bildDaten->setNummerNull();
}

QString BildBearbeitenDialog::dateinameOhneEndung(const QString &pfad)
{
    // Example: "/a/b/foto.v2.jpg" gives "foto.v2", "README" gives "" (no dot), and ".hidden" gives
    // "" (the dot at 0 leaves nothing before it).
    const QString name = QFileInfo(pfad).fileName();
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? QString() : name.left(punkt);
}

std::vector<Bild *> BildBearbeitenDialog::gibGespeicherteBilder() const
{
    std::vector<Bild *> result;
    // The pointers stay owned by gespeicherteBilder and are valid only while the dialog lives.
    for (const auto &b : gespeicherteBilder)
        result.push_back(b.get());
    return result;
}

Bild *BildBearbeitenDialog::gibBild() const
{
    return bild.get();
}

BildDaten *BildBearbeitenDialog::gibBildDaten() const
{
    return bildDaten.get();
}

BildAnzeigeWidget *BildBearbeitenDialog::gibBildAnzeigeWidget() const
{
    return bildAnzeigeWidget;
}

void BildBearbeitenDialog::zeigeAnzeige()
{
    // Fresh clones for the widget, which deletes the pair it showed before. The dialog's own
    // copies stay untouched.
    bildAnzeigeWidget->setzeBild(bild->clone(), bildDaten ? bildDaten->clone() : nullptr);
}

void BildBearbeitenDialog::schliessenOhneSpeichern()
{
    runGuarded(this, [&] {
        log(QStringLiteral("Aufruf von Schliessen ohne Speichern"));
        reject();
    });
}

void BildBearbeitenDialog::speichernOhneSchliessen()
{
    speichern(false);
}

void BildBearbeitenDialog::schliessenMitSpeichern()
{
    speichern(true);
}

bool BildBearbeitenDialog::speichern(bool schliessen)
{
    // The busy cursor lasts for the whole save, the checks included.
    const BusyCursor warten;
    bool gespeichert = false;
    // gespeichert becomes true only after speichereBild succeeds. Any failed check returns early,
    // leaves it false and keeps the dialog open with its input.
    runGuarded(this, ctx, kOrt, [&] {
        log(schliessen ? QStringLiteral("Aufruf von Schliessen mit Speichern")
                       : QStringLiteral("Aufruf von Speichern ohne Schliessen"));
        // The title and subject typed in reach bild before any check reads it.
        bildMapper->submit();
        // The late-entry check applies only to new pictures.
        if (modus == NEU && !pruefeUndVerarbeiteFuerSpaetenStatus())
            return;
        if (!pruefeBild())
            return;
        log(QStringLiteral("==> Pruefung erfolgreich"));
        if (!speichereBild())
            return;
        gespeichert = true;
        if (schliessen) {
            accept();
            return;
        }
        // leereFelderFuersNaechsteBild does not refresh the buttons and fields, so
        // aktualisiereAnzeige follows it.
        leereFelderFuersNaechsteBild();
        aktualisiereAnzeige();
    });
    return gespeichert;
}

void BildBearbeitenDialog::leereFelderFuersNaechsteBild()
{
    // Only the NEU dialog has the button that saves without closing.
    if (modus != NEU) {
        log(QStringLiteral("Kein Aufruf von Leere Felder fuers naechste Bild da nicht im Modus NEU"));
        return;
    }
    log(QStringLiteral("Aufruf von Leere Felder fuers naechste Bild"));
    // The participation, category and submitter are kept, so the next picture starts with the same
    // submitter and category. The id, title, subject, data reference and turns start over.
    bild->setIdNull();
    bild->setTitelNull();
    bild->setThemenbereichNull();
    bild->setBildDatenNull();
    bild->setAnzahlRotierSchritte(0);
    // A late picture's round belongs to that picture only.
    spaeteWertung.reset();
    // The mapper is bound to the data object that is about to be replaced, so it is deleted first.
    // The new data then gets a fresh number, composed before binding so that the fields show it on
    // load.
    delete bildDatenMapper;
    bildDatenMapper = nullptr;
    bildDaten = std::make_unique<BildDaten>();
    zeigeAnzeige();
    generiereBildNummer();
    aktualisiereBildNummer();
    bindeBildDaten();
    // Empties the title and subject fields from the cleared bild.
    bildMapper->load();
}

void BildBearbeitenDialog::entferneBild()
{
    runGuarded(this, [&] {
        log(QStringLiteral("Aufruf von Entferne Bild"));
        // Only the bytes are cleared. The data object and its numbers stay, so the display shows
        // the no-picture state and the refresh makes "choose picture" the default.
        if (bildDaten)
            bildDaten->setDatenNull();
        zeigeAnzeige();
        aktualisiereAnzeige();
    });
}

void BildBearbeitenDialog::rotiere(int schritt, const QString &aktion)
{
    runGuarded(this, [&] {
        log(QStringLiteral("Aufruf von ") + aktion);
        const int n = bild->hasAnzahlRotierSchritte() ? bild->getAnzahlRotierSchritte() : 0;
        // Each press adds +1 (clockwise) or -1 (counter-clockwise) to the stored count, which is
        // not reduced here. For example, three presses counter-clockwise from 0 store -3.
        bild->setAnzahlRotierSchritte(n + schritt);
        // Only a Bild copy with the new count is passed, so the widget keeps its data and decodes
        // the same bytes again with the new turns.
        bildAnzeigeWidget->setzeBild(bild->clone());
    });
}

void BildBearbeitenDialog::rotiereBildImUhrzeigersinn()
{
    rotiere(1, QStringLiteral("Rotiere Bild im Uhrzeigersinn"));
}

void BildBearbeitenDialog::rotiereBildGegenUhrzeigersinn()
{
    rotiere(-1, QStringLiteral("Rotiere Bild gegen den Uhrzeigersinn"));
}

void BildBearbeitenDialog::bildExportieren()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Bild Exportieren"));
        // The suggested name is the stored file name. The stored bytes are written as they are, so
        // turns made in the dialog are not applied.
        if (!hatDaten())
            return;
        const QString datei = DialogSeam::getSaveFileName(
            this, tr("Datei auswaehlen, in die das Bild gespeichert werden soll"),
            bildDaten->hasDateiname() ? bildDaten->getDateiname() : QString(), tr("JPG-Dateien (*.jpg)"));
        // An empty name means the file dialog was cancelled.
        if (datei.isEmpty())
            return;
        QFile file(datei);
        const QByteArray daten = bildDaten->getDaten();
        // Counts as written only when the file opened and every byte was written.
        const bool geschrieben = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(daten) == daten.size();
        file.close();
        if (!geschrieben)
            lehneAb(QString(), tr("Bild nicht gespeichert"),
                    tr("Das Bild konnte nicht in die Datei %1 geschrieben werden.").arg(datei));
    });
}

bool BildBearbeitenDialog::lehneAb(const QString &logText, const QString &titel, const QString &text)
{
    // Logs under "Fehlermeldung", using the title when no log text is given. It always returns
    // false, so a check can end with return lehneAb(...).
    ctx->log(QStringLiteral("Fehlermeldung"), kOrt, 7, logText.isEmpty() ? titel : logText);
    DialogSeam::critical(this, titel, text);
    return false;
}

void BildBearbeitenDialog::waehleSparte()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Waehle Sparte"));
        // Categories are chosen per competition, so without one nothing is offered.
        if (!wettbewerb)
            return;
        std::unique_ptr<std::vector<Sparte *>> gewaehlt(SparteAuswahlDialog::waehleSparte(this, ctx, wettbewerb, false));
        // A null result means the choice was cancelled, and the current category stays.
        if (!gewaehlt)
            return;
        Owned<Sparte> auswahl = own(*gewaehlt);
        ctx->log(QStringLiteral("Bild"), kOrt, 4, QStringLiteral("Sparte ausgewaehlt"));
        // An empty selection clears the category. Otherwise only the first chosen category is
        // used, and its id goes into bild.
        if (auswahl.empty()) {
            sparte.reset();
            bild->setSparteNull();
        } else {
            sparte = std::move(auswahl.front());
            bild->setSparte(sparte->getId());
        }
        aktualisiereAnzeige();
    });
}
