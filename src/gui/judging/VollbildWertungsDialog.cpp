/*
 * Runs the judging of one round, picture by picture, in full screen. setup() reads the round's
 * score rows into two indexes, one by position and one by id, checks that the round has jurors and
 * grabs their keypads, and then shows the first open row. The round's stored aktuelleWertung marks
 * the shown row: geheZurNaechstenWertung and zurueck move it and save it, and zeigeWertung loads
 * its picture and total. Keypad digits come in through numericKeyPressed and are saved per juror,
 * and bewertungBestaetigen moves on once every juror has scored. When no open row is left, the
 * round is marked as ended and the dialog closes; done() gives the keypads back.
 */
#include "VollbildWertungsDialog.h"

#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildController.h"
#include "BildDaten.h"
#include "BilderCache.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "EinzelwertungBearbeitenDialog.h"
#include "EinzelwertungsAnzeigeJoinModel.h"
#include "EinzelwertungsListe.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "InputFields.h"
#include "JuriertBeiPersonJoinModel.h"
#include "KeyboardManager.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Tastendruck.h"
#include "Transaktion.h"
#include "Wertung.h"
#include "WertungController.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"
#include "WettbewerbAttributeWidgetFactory.h"

#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <optional>

using controllers::Owned;
using controllers::own;
using controllers::raw;
using controllers::release;

namespace {

// Location name used in every log line this dialog writes.
const QString kOrt = QStringLiteral("VollbildWertungsDialog");

} // namespace

VollbildWertungsDialog::VollbildWertungsDialog(DatabaseContext *ctx, QWidget *parent, BilderCache *cache,
                                               WettbewerbsCache *wettbewerbsCache, Durchgang *runde,
                                               KeyboardManager *keyboardManager)
    : AbstractVollbildDialog(parent, nullptr, cache)
    , wettbewerbsCache(wettbewerbsCache)
    , ctx(ctx)
    , keyboardManager(keyboardManager)
{
    // The dialog's own copy of the round, as it stands now.
    if (runde && runde->hasId()) {
        // The round is read again by id. Without a runde or an id, durchgang stays null, and every
        // later step then treats the round as having nothing to judge.
        runGuarded(this, [&] { durchgang.reset(DurchgangController().findById(ctx, runde->getId())); });
    }
    log(QStringLiteral("Oeffne VollbildWertungsDialog"));
}

VollbildWertungsDialog::~VollbildWertungsDialog()
{
    // done() runs this as well; the set is cleared after the release, so a second call does
    // nothing.
    gibTastaturenFrei();
}

void VollbildWertungsDialog::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), kOrt, 7, text);
}

void VollbildWertungsDialog::logWertung(int level, const QString &text)
{
    ctx->log(QStringLiteral("Wertung"), kOrt, level, text);
}

// Range of a single score: the round's own bounds when set, else 1 to 10.
int VollbildWertungsDialog::untereGrenze() const
{
    return durchgang && durchgang->hasMinBewertung() ? durchgang->getMinBewertung() : 1;
}

int VollbildWertungsDialog::obereGrenze() const
{
    return durchgang && durchgang->hasMaxBewertung() ? durchgang->getMaxBewertung() : 10;
}

void VollbildWertungsDialog::setup()
{
    // The base's setup comes first; leseWertungen and the display steps write into the fields that
    // erzeugeKontrollWidget makes.
    AbstractVollbildDialog::setup();
    wertungenNachPosition.clear();
    leseWertungen();
    // Without jurors nothing is shown and the keypad signal stays unconnected; the dialog closes
    // itself once exec() is running.
    if (!pruefeJuroren())
        return;
    geheZurNaechstenWertung();
    // The keypad signal is connected only after the first row is shown.
    if (keyboardManager)
        connect(keyboardManager, &KeyboardManager::numericKeyPressed, this, &VollbildWertungsDialog::numericKeyPressed);
}

bool VollbildWertungsDialog::pruefeJuroren()
{
    if (!durchgang)
        return true;
    Owned<JuriertBeiPersonJoinModel> juroren;
    // A round whose category is not found, or has no competition, leaves juroren empty, and is
    // then reported below as having no jurors.
    const bool gelesen = runGuarded(this, [&] {
        std::unique_ptr<Sparte> sparte(SparteController().findById(ctx, durchgang->getSparte()));
        if (!sparte || !sparte->hasWettbewerb())
            return;
        // The jurors are those of the round's competition; only its id is needed.
        Wettbewerb wettbewerb;
        wettbewerb.setId(sparte->getWettbewerb());
        juroren = own(WertungsHelper::ladeJuroren(ctx, &wettbewerb, sparte.get()));
    });
    // When runGuarded reports the read as not done, judging goes on without the juror check and
    // without grabbed keypads.
    if (!gelesen)
        return true;
    if (juroren.empty()) {
        const QString titel = tr("Keine Juroren");
        const QString text = tr("Dem Durchgang sind keine Juroren zugeordnet.");
        logShownError(ctx, kOrt, titel, text);
        DialogSeam::critical(this, titel, text);
        // Closed once its run has begun: the opener calls exec() after setup.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    // Their pads are taken from the desktop while the round is judged: Enter or a letter of a
    // juror's pad never reaches this dialog or another window.
    QSet<qlonglong> tastaturen;
    for (JuriertBeiPersonJoinModel *juror : raw(juroren)) {
        // A juror without an assigned keypad gives 0 and is left out; the set takes each device
        // once, however many jurors share it.
        if (const qlonglong device = ctx->getKeyboardForJuriertBei(juror->getJuriertBeiId()))
            tastaturen.insert(device);
    }
    if (keyboardManager && !tastaturen.isEmpty()) {
        keyboardManager->grabKeyboards(tastaturen);
        // The grabbed devices are kept so that exactly these are released later.
        gegriffeneTastaturen = tastaturen;
    }
    return true;
}

void VollbildWertungsDialog::gibTastaturenFrei()
{
    if (keyboardManager && !gegriffeneTastaturen.isEmpty())
        keyboardManager->releaseKeyboards(gegriffeneTastaturen);
    gegriffeneTastaturen.clear();
}

void VollbildWertungsDialog::done(int result)
{
    gibTastaturenFrei();
    // The keypad signal is cut before the base closes, so a late digit no longer reaches a closing
    // dialog.
    if (keyboardManager)
        disconnect(keyboardManager, nullptr, this, nullptr);
    AbstractVollbildDialog::done(result);
}

QWidget *VollbildWertungsDialog::erzeugeKontrollWidget()
{
    auto *layout = new QHBoxLayout();
    layout->addStretch(0);
    // The info column and the buttons sit side by side, and the buttons get stretch 2.
    layout->addWidget(erzeugeInfoWidget(), 0);
    layout->addWidget(erzeugeSchaltflaechen(), 2);
    auto *widget = new QWidget();
    widget->setLayout(layout);
    return widget;
}

QWidget *VollbildWertungsDialog::erzeugeInfoWidget()
{
    auto *layout = new QVBoxLayout();
    layout->addStretch(0);
    // Built with zeigeBewertungen false, so a juror's digit never appears on the screen.
    einzelwertungsListe = new EinzelwertungsListe(ctx, false);
    einzelwertungsListe->setFixedSize(300, 200);
    layout->addWidget(einzelwertungsListe, 64);

    auto *grid = new QGridLayout();
    // The total field is read-only; zeigeWertung binds it to the shown Wertung.
    gesamtwertungFeld = WettbewerbAttributeWidgetFactory::createGesamtwertungEditor(false);
    gesamtwertungFeld->setFixedWidth(150);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createGesamtwertungLabel(), 0, 0);
    grid->addWidget(gesamtwertungFeld, 0, 1);
    titelFeld = WettbewerbAttributeWidgetFactory::createTitelEditor(false);
    titelFeld->setFixedWidth(150);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createTitelLabel(), 1, 0);
    grid->addWidget(titelFeld, 1, 1);
    // A read-only line edit serves as the label of the picture number.
    QLineEdit *bildnummerLabel = erzeugeLineEdit(false);
    bildnummerLabel->setText(tr("Bildnummer"));
    bildnummerLabel->setAlignment(Qt::AlignRight);
    bildnummerFeld = erzeugeLineEdit(false, 50);
    bildnummerFeld->setFixedWidth(150);
    grid->addWidget(bildnummerLabel, 2, 0);
    grid->addWidget(bildnummerFeld, 2, 1);
    layout->addLayout(grid, 64);

    auto *widget = new QWidget();
    widget->setLayout(layout);
    widget->setFixedWidth(320);
    widget->setFocus(Qt::OtherFocusReason);
    return widget;
}

QWidget *VollbildWertungsDialog::erzeugeSchaltflaechen()
{
    auto *layout = new QVBoxLayout();
    layout->addStretch(2);
    // Each button is 200 pixels wide, stacked below the stretch and wired to one slot of this
    // dialog; the \n in a text breaks it onto two lines.
    const auto knopf = [&](const QString &text, void (VollbildWertungsDialog::*slot)()) {
        auto *button = new QPushButton(text);
        button->setFixedWidth(200);
        layout->addWidget(button, 0);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    verbergenButton = knopf(tr("Schaltflaeche weitgehend \n &verbergen"), &VollbildWertungsDialog::kontrollWidgetVerbergen);
    zeigenButton = knopf(tr("Schaltflaeche immer \n &zeigen"), &VollbildWertungsDialog::kontrollWidgetZeigen);
    eingebenButton = knopf(tr("&Bewertung eingeben"), &VollbildWertungsDialog::bewertungManuellSetzen);
    eingebenButton->setDefault(true);
    zurueckButton = knopf(tr("Zurueck \n (zum vorherigen Bild)"), &VollbildWertungsDialog::zurueck);
    bestaetigenButton =
        knopf(tr("Wertung bestaetigen \n (zum &naechsten Bild)"), &VollbildWertungsDialog::bewertungBestaetigen);
    unterbrechenButton = knopf(tr("Jurierung unterbre&chen"), &VollbildWertungsDialog::jurierungUnterbrechen);
    // The counter sits below the buttons, and aktualisiereBildZaehler writes it.
    bildZaehlerFeld = erzeugeLineEdit(false);
    bildZaehlerFeld->setAlignment(Qt::AlignRight);
    layout->addWidget(bildZaehlerFeld);
    auto *widget = new QWidget();
    widget->setLayout(layout);
    widget->setMaximumWidth(220);
    return widget;
}

void VollbildWertungsDialog::leseWertungen()
{
    // The flag is reset first, so a failed read leaves it false and jurierungUnterbrechen then
    // never marks the round as ended.
    wertungenGelesen = false;
    if (!durchgang)
        return;
    runGuarded(this, [&] {
        const std::vector<Wertung *> gelesen = WertungController().findByDurchgang(ctx, durchgang.get());
        // Every row read goes into wertungen, which owns them; the two maps below only point into
        // it.
        for (std::unique_ptr<Wertung> &wertung : own(gelesen))
            wertungen.push_back(std::move(wertung));
        for (Wertung *wertung : gelesen) {
            // A row without position or picture cannot be judged in order: it is left out.
            if (!wertung->hasPositionImDurchgang() || !wertung->hasBild())
                continue;
            // The position map orders the rows for moving on and back; the id map finds the stored
            // aktuelleWertung.
            wertungenNachPosition[wertung->getPositionImDurchgang()] = wertung;
            wertungenNachId[wertung->getId()] = wertung;
        }
        // Counts every row read, also those left out of the maps: with 10 rows, one of them
        // without a picture, the counter says "von 10" while only 9 can be judged.
        anzahlWertungen = int(gelesen.size());
        wertungenGelesen = true;
        aktualisiereBildZaehler();
    });
}

void VollbildWertungsDialog::zeigeWertung(Wertung *wertung, Bild *bild)
{
    // Called with two nulls when no row is left; the picture passed in is taken over.
    gezeigteWertung = wertung;
    // The display shows a copy; the picture itself stays here while it is shown.
    setzeBild(bild);
    // reset comes after setzeBild, so the previous picture is deleted only once the display has
    // the new one.
    gezeigtesBild.reset(bild);
    // The previous row's mapper goes first, so the field is never bound to two rows at once.
    delete gesamtwertungMapper;
    gesamtwertungMapper = nullptr;
    if (!wertung) {
        gesamtwertungFeld->setText(QString());
        return;
    }
    gesamtwertungMapper = new QDataWidgetMapper(this);
    // With vertical orientation the mapped section is a row of the model, Row::bewertung, and
    // toFirst() points the mapper at the first column.
    gesamtwertungMapper->setOrientation(Qt::Vertical);
    gesamtwertungMapper->setItemDelegate(new QItemDelegate(gesamtwertungMapper));
    gesamtwertungMapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    gesamtwertungMapper->setModel(wertung);
    gesamtwertungMapper->addMapping(gesamtwertungFeld, Wertung::Row::bewertung, "number");
    gesamtwertungMapper->toFirst();
}

void VollbildWertungsDialog::aktualisiereEinzelwertungsListe()
{
    log(QStringLiteral("Aufruf von AktualisiereEinzelwertungsListe"));
    // With no row shown, the list is emptied instead of keeping the last picture's jurors.
    if (!gezeigteWertung) {
        einzelwertungsListe->setzeEinzelwertungsListe({});
        return;
    }
    einzelwertungsListe->setzeEinzelwertungsListe(WertungsHelper::ladeEinzelWertungen(ctx, gezeigteWertung));
}

void VollbildWertungsDialog::aktualisiereBildZaehler()
{
    int bewertet = 0;
    // Counts the rows that have a total, whichever one is shown: with 3 of 10 judged, the field
    // reads "Aktuelles Bild: 4 von 10".
    for (const auto &[position, wertung] : wertungenNachPosition)
        bewertet += wertung->hasBewertung() ? 1 : 0;
    bildZaehlerFeld->setText(tr("Aktuelles Bild: %1 von %2").arg(bewertet + 1).arg(anzahlWertungen));
}

void VollbildWertungsDialog::zeigeBildDaten()
{
    // The title comes from the shown picture and the number from the picture data the base holds;
    // each field is left empty when its value is absent.
    titelFeld->setText(gezeigtesBild && gezeigtesBild->hasTitel() ? gezeigtesBild->getTitel() : QString());
    BildDaten *daten = gibBildDaten();
    bildnummerFeld->setText(daten && daten->hasNummerProWettbewerb() ? daten->getNummerProWettbewerb() : QString());
}

void VollbildWertungsDialog::bereiteNaechstesBildVor()
{
    BilderCache *cache = gibCache();
    // Nothing is prepared without a cache or a shown row.
    if (!cache || !gezeigteWertung)
        return;
    // Confirming goes on at the first open picture after the shown one.
    for (auto it = wertungenNachPosition.upper_bound(gezeigteWertung->getPositionImDurchgang());
         it != wertungenNachPosition.end(); ++it) {
        if (!it->second->hasBewertung()) {
            // Only the first open row after the shown one is prepared, at the size of the display
            // area; with positions 1 to 5, 3 shown and 4 judged, the picture of 5 is loaded ahead.
            cache->bereiteVor(it->second->getBild(), gibBildAnzeigeWidget()->flaeche());
            return;
        }
    }
}

bool VollbildWertungsDialog::setzeNaechsteOffeneWertung()
{
    log(QStringLiteral("Aufruf von Setze Naechste Offene Wertung"));
    bool fertig = false;
    // Without a round there is nothing to judge, which counts as done.
    if (!durchgang)
        return true;
    runGuarded(this, [&] {
        Wertung *naechste = nullptr;
        bool suchen = true;
        // By default the search starts from the lowest position.
        std::map<int, Wertung *>::iterator start = wertungenNachPosition.begin();
        QString einzug = QStringLiteral("    ");
        if (!durchgang->hasAktuelleWertung()) {
            logWertung(5, QStringLiteral("    Noch keine aktuelle Wertung vorhanden, setze sie jetzt"));
        } else {
            logWertung(5, QStringLiteral("Bereits eine aktuelle Wertung vorhanden."));
            auto gefunden = wertungenNachId.find(durchgang->getAktuelleWertung());
            // If the stored row is still open, it is shown again, so an interrupted round resumes
            // at it.
            if (gefunden != wertungenNachId.end() && !gefunden->second->hasBewertung()) {
                naechste = gefunden->second;
                suchen = false;
            } else if (gefunden != wertungenNachId.end()) {
                // The stored row has its total, so the search starts after it. With positions 1, 2
                // and 3, stored row 2 judged and 3 open, row 3 is chosen; open rows before 2 are
                // not searched again.
                start = wertungenNachPosition.upper_bound(gefunden->second->getPositionImDurchgang());
                // The wider indent marks in the log a search that started after a stored row.
                einzug = QStringLiteral("      ");
            }
            // A stored position that names no row of the round: the search starts from the lowest.
        }
        for (auto it = start; suchen && it != wertungenNachPosition.end(); ++it) {
            const QString position = QString::number(it->first);
            if (it->second->hasBewertung()) {
                logWertung(4, einzug + QStringLiteral("Teste position ") + position + QStringLiteral(" ... war schon juriert."));
                continue;
            }
            const QString text = einzug + QStringLiteral("Teste position ") + position + QStringLiteral(" ... wird jetzt juriert.");
            // A search from the lowest position logs under "Debug" instead of "Wertung".
            if (einzug.size() == 4)
                ctx->log(QStringLiteral("Debug"), QStringLiteral("VollbildWertungsDialog.cpp"), 4, text);
            else
                logWertung(4, text);
            naechste = it->second;
            break;
        }
        // If no open row is found, aktuelleWertung is cleared, and fertig reports just that.
        if (naechste)
            durchgang->setAktuelleWertung(naechste->getId());
        else
            durchgang->setAktuelleWertungNull();
        fertig = !naechste;
        // The choice is saved at once, so the round resumes here when it is opened again.
        DurchgangController().save(ctx, durchgang.get());
    });
    return fertig;
}

bool VollbildWertungsDialog::geheZurNaechstenWertung()
{
    log(QStringLiteral("Aufruf von Gehe Zur Naechsten Wertung"));
    // The next row is chosen and saved first; then the display shows whatever the round now marks.
    bool fertig = setzeNaechsteOffeneWertung();
    const bool ok = runGuarded(this, [&] {
        // A stored id that is missing from the maps is shown like no row at all.
        if (!durchgang || !durchgang->hasAktuelleWertung()
            || !wertungenNachId.count(durchgang->getAktuelleWertung())) {
            zeigeWertung(nullptr, nullptr);
            aktualisiereEinzelwertungsListe();
            titelFeld->setText(QString());
            bildnummerFeld->setText(QString());
            return;
        }
        Wertung *wertung = wertungenNachId.at(durchgang->getAktuelleWertung());
        // The picture is read fresh for each row, and zeigeWertung takes it over.
        zeigeWertung(wertung, BildController().findById(ctx, wertung->getBild()));
        aktualisiereEinzelwertungsListe();
        // The first juror is selected, so the manual editor starts at the top of the list.
        if (einzelwertungsListe->getRowCount() > 0)
            einzelwertungsListe->selectRow(0);
        zeigeBildDaten();
        bereiteNaechstesBildVor();
    });
    aktualisiereBildZaehler();
    // True only when no open row was left and the display step went through; on false,
    // bewertungBestaetigen stays on the shown picture.
    return ok && fertig;
}

void VollbildWertungsDialog::numericKeyPressed(qlonglong device, int number)
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Numeric Key Pressed mit number %1 fuer Device %2").arg(number).arg(device));
        // The row the manual editor works on must stay: the score waits until the editor closes.
        if (manuellerEditorOffen) {
            wartendeTastendruecke.emplace_back(device, number);
            return;
        }
        verarbeiteTastendruck(device, number);
    });
}

void VollbildWertungsDialog::verarbeiteTastendruck(qlonglong device, int number)
{
    // Digits from a device that has no assigned juror are ignored.
    if (!ctx->isKeyboardAssigned(device))
        return;
    const qlonglong juror = ctx->getJuriertBeiIdForKeyboard(device);
    std::printf("  JuriertBei-Id %lld\n", juror);
    // Digits out of range are dropped: with the default 1 to 10, a 0 is ignored.
    if (number < untereGrenze() || number > obereGrenze())
        return;
    std::printf("  Wertung im legalen Bereich.\n");
    // Kept so that the code below can see whether this press changed the total.
    const bool hatteGesamtwertung = gezeigteWertung && gezeigteWertung->hasBewertung();
    std::optional<Tastendruck> gespeichert;
    try {
        // speichereTastendruck gets the rows as shown, the juror, the digit and the shown row and
        // picture; an empty result leaves the display as it is.
        gespeichert = speichereTastendruck(ctx, kOrt, einzelwertungsListe->getListenzeilen(), juror, number,
                                           gezeigteWertung, gezeigtesBild.get());
    } catch (...) {
        // The list shows what is stored, so that a confirmation never sums a score that was
        // rolled back; the first failure is the one shown.
        try {
            aktualisiereEinzelwertungsListe();
        } catch (...) {
        }
        throw;
    }
    if (!gespeichert)
        return;
    // The list takes over the rows that the save returned.
    einzelwertungsListe->setzeEinzelwertungsListe(release(gespeichert->einzelWertungen));
    // This only matters while the controls are mostly hidden: they come back once every juror has
    // scored and go down again otherwise. The base calls leave weitgehendVerbergen unchanged.
    if (gespeichert->alleBewertet) {
        if (weitgehendVerbergen)
            AbstractVollbildDialog::kontrollWidgetZeigen();
    } else {
        std::printf("Auf Einzelwertung reagiert\n");
        if (weitgehendVerbergen)
            AbstractVollbildDialog::kontrollWidgetVerbergen();
    }
    // A press can give or take only the shown picture's total: the count of the judged pictures
    // moves only with it.
    if (gezeigteWertung && gezeigteWertung->hasBewertung() != hatteGesamtwertung)
        aktualisiereBildZaehler();
}

void VollbildWertungsDialog::reagiereAufEinzelWertung(bool gesamtwertungZuruecksetzen)
{
    log(QStringLiteral("Aufruf von Reagiere Auf EinzelWertung"));
    // Within a caller's transaction the failure goes to the caller, which rolls its rows back.
    const bool eigeneTransaktion = !transactionOpen(ctx);
    const auto arbeit = [&] {
        aktualisiereEinzelwertungsListe();
        const std::vector<EinzelwertungsAnzeigeJoinModel *> zeilen = einzelwertungsListe->getListenzeilen();
        // Every juror has scored, so the total is set from their scores.
        if (WertungsHelper::sindAlleBewertet(zeilen)) {
            WertungsHelper::aktualisiereGesamtwertung(ctx, gezeigteWertung, gezeigtesBild.get(), zeilen);
            if (weitgehendVerbergen)
                AbstractVollbildDialog::kontrollWidgetZeigen();
            return;
        }
        std::printf("Auf Einzelwertung reagiert\n");
        // When a juror's score is still missing but the row had a total, the total is saved as
        // null; the old value is put back if that save fails.
        if (gesamtwertungZuruecksetzen && gezeigteWertung->hasBewertung()) {
            const int alt = gezeigteWertung->getBewertung();
            gezeigteWertung->setBewertungNull();
            try {
                WertungController().save(ctx, gezeigteWertung);
            } catch (...) {
                gezeigteWertung->setBewertung(alt);
                throw;
            }
        }
        if (weitgehendVerbergen)
            AbstractVollbildDialog::kontrollWidgetVerbergen();
    };
    if (eigeneTransaktion)
        runGuarded(this, arbeit);
    else
        arbeit();
    aktualisiereBildZaehler();
}

void VollbildWertungsDialog::bewertungManuellSetzen()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Bewertung manuell setzen"));
        // Each turn edits the row marked at that moment: after a save the list is refilled, so the
        // row is read again instead of kept.
        while (EinzelwertungsAnzeigeJoinModel *zeile = einzelwertungsListe->getMarkierteListenzeile()) {
            ctx->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("==> Eine Zeile markiert."));
            // Taken before the editor opens, because reagiereAufEinzelWertung must know whether a
            // total existed before the change.
            const bool hatteGesamtwertung = gezeigteWertung && gezeigteWertung->hasBewertung();
            const int index = einzelwertungsListe->getSelectedRow();
            // While the flag is set, keypad digits wait in wartendeTastendruecke; the flag is
            // cleared on every way out of the editor.
            manuellerEditorOffen = true;
            bool angenommen = false;
            try {
                angenommen = EinzelwertungBearbeitenDialog::bearbeiteEinzelwertung(this, ctx, zeile, untereGrenze(),
                                                                                  obereGrenze());
            } catch (...) {
                manuellerEditorOffen = false;
                throw;
            }
            manuellerEditorOffen = false;
            if (angenommen)
                reagiereAufEinzelWertung(hatteGesamtwertung);
            // Scores the pads sent meanwhile count now, in the order they came.
            std::vector<std::pair<qlonglong, int>> wartende;
            // Swapped out, so the member is already empty while the held presses are handled.
            wartende.swap(wartendeTastendruecke);
            for (const auto &[device, number] : wartende)
                runGuarded(this, ctx, kOrt, [&] { verarbeiteTastendruck(device, number); });
            // Stops on cancel or after the last juror; with 3 jurors and row 0 marked, three
            // accepted edits cover rows 0, 1 and 2.
            if (!angenommen || index >= einzelwertungsListe->getRowCount() - 1)
                return;
            einzelwertungsListe->selectRow(index + 1);
        }
    });
}

void VollbildWertungsDialog::bewertungBestaetigen()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Bewertung Bestaetigen"));
        if (!gezeigteWertung)
            return;
        const std::vector<EinzelwertungsAnzeigeJoinModel *> zeilen = einzelwertungsListe->getListenzeilen();
        // There is no total until every juror has scored, and the shown picture stays.
        if (!WertungsHelper::sindAlleBewertet(zeilen)) {
            DialogSeam::information(this, tr("Wertung nicht vollstaendig"),
                                    tr("Mindestens ein Juror hat noch nicht gewertet. Die Jurierung kann erst dann "
                                       "mit dem naechsten Bild fortgesetzt werden, wenn alle Juroren gewertet haben."));
            return;
        }
        WertungsHelper::aktualisiereGesamtwertung(ctx, gezeigteWertung, gezeigtesBild.get(), zeilen);
        if (weitgehendVerbergen)
            AbstractVollbildDialog::kontrollWidgetVerbergen();
        // If open rows are left, the next one is now shown.
        if (!geheZurNaechstenWertung())
            return;
        DialogSeam::information(this, tr("Wertung abgeschlossen"),
                                tr("Es wurden alle Bilder bewertet. Damit kann die Jurierung des Durchgangs jetzt "
                                   "beendet werden."));
        // The last row is confirmed, so the round is marked as ended and the dialog closes.
        WertungsHelper::setzeBeendet(ctx, durchgang.get());
        close();
    });
}

void VollbildWertungsDialog::zurueck()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Zurueck"));
        // Going back needs a stored row that is in the maps.
        if (!durchgang || !durchgang->hasAktuelleWertung())
            return;
        logWertung(5, QStringLiteral("Bereits eine aktuelle Wertung vorhanden."));
        auto gefunden = wertungenNachId.find(durchgang->getAktuelleWertung());
        if (gefunden == wertungenNachId.end())
            return;
        Wertung *w = gefunden->second;
        logWertung(3, QStringLiteral("AlteWertungsId = %1").arg(w->getId()));
        logWertung(3, QStringLiteral("AltePosition = %1").arg(w->getPositionImDurchgang()));
        auto stelle = wertungenNachPosition.find(w->getPositionImDurchgang());
        // The stored row has the lowest position, so there is nothing to go back to.
        if (stelle == wertungenNachPosition.begin()) {
            const QString titel = tr("Kein vorheriges Bild vorhanden");
            ctx->log(QStringLiteral("Fehlermeldung"), kOrt, 7, QStringLiteral("Kein vorheriges Bild vorhanden"));
            DialogSeam::critical(this, titel, tr("Es gibt kein vorheriges Bild."));
            return;
        }
        // The previous position is taken whether it has its total or not.
        Wertung *v = std::prev(stelle)->second;
        durchgang->setAktuelleWertung(v->getId());
        logWertung(3, QStringLiteral("NeueWertungsId = %1").arg(v->getId()));
        logWertung(3, QStringLiteral("NeuePosition = %1").arg(v->getPositionImDurchgang()));
        try {
            DurchgangController().save(ctx, durchgang.get());
        } catch (...) {
            // The stored position stays the shown picture.
            durchgang->setAktuelleWertung(w->getId());
            throw;
        }
        // The display moves to the previous row only after the save succeeded.
        zeigeWertung(v, BildController().findById(ctx, v->getBild()));
        aktualisiereEinzelwertungsListe();
        zeigeBildDaten();
        aktualisiereBildZaehler();
        bereiteNaechstesBildVor();
    });
}

void VollbildWertungsDialog::jurierungUnterbrechen()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Jurierung Unterbrechen"));
        if (!gezeigteWertung) {
            // Only a round whose every picture is known to have its total ends here.
            bool alleBewertet = wertungenGelesen && anzahlWertungen > 0
                                && int(wertungenNachPosition.size()) == anzahlWertungen;
            for (const auto &[position, wertung] : wertungenNachPosition)
                alleBewertet = alleBewertet && wertung->hasBewertung();
            if (alleBewertet && durchgang)
                WertungsHelper::setzeBeendet(ctx, durchgang.get());
            close();
            return;
        }
        // With a row shown, interrupting needs a Yes; the stored row stays, so judging resumes
        // there.
        const QMessageBox::StandardButton antwort = DialogSeam::question(
            this, tr("Wirklich unterbrechen?"),
            tr("Wollen Sie die Jurierung wirklich unterbrechen? \n\nSie kann danach jederzeit fortgesetzt werden."));
        if (antwort == QMessageBox::Yes)
            close();
    });
}

void VollbildWertungsDialog::kontrollWidgetVerbergen()
{
    log(QStringLiteral("Aufruf von KontrollWidget verbergen"));
    // The flag records the mode the user chose; score presses and clicks call the base methods,
    // which leave it as it is.
    weitgehendVerbergen = true;
    AbstractVollbildDialog::kontrollWidgetVerbergen();
}

void VollbildWertungsDialog::kontrollWidgetZeigen()
{
    log(QStringLiteral("Aufruf von KontrollWidget zeigen"));
    weitgehendVerbergen = false;
    AbstractVollbildDialog::kontrollWidgetZeigen();
}

void VollbildWertungsDialog::mousePressEvent(QMouseEvent *)
{
    // A click shows the controls without clearing weitgehendVerbergen, so the next press of a
    // juror hides them again.
    AbstractVollbildDialog::kontrollWidgetZeigen();
}

void VollbildWertungsDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_V:
        kontrollWidgetVerbergen();
        return;
    case Qt::Key_Z:
        kontrollWidgetZeigen();
        return;
    case Qt::Key_Escape:
        // Escape only shows the controls; it never reaches the base, so it does not close the
        // judging.
        AbstractVollbildDialog::kontrollWidgetZeigen();
        return;
    case Qt::Key_B:
        bewertungManuellSetzen();
        return;
    case Qt::Key_N:
        bewertungBestaetigen();
        return;
    case Qt::Key_U:
        jurierungUnterbrechen();
        return;
    case Qt::Key_Return:
        // Enter opens the editor while the shown row has no total, and confirms once it has one.
        if (gezeigteWertung && !gezeigteWertung->hasBewertung())
            bewertungManuellSetzen();
        else
            bewertungBestaetigen();
        return;
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A pad's keys reach the focused window too; they score only through the keypad signal.
        std::printf("Ignoring key %d\n", event->key());
        return;
    default:
        // All other keys go to the shared viewer.
        AbstractVollbildDialog::keyPressEvent(event);
    }
}

// The getters hand out objects the dialog keeps: the round it owns, the shown row from wertungen
// and the widgets of its layout.
Durchgang *VollbildWertungsDialog::gibDurchgang() const
{
    return durchgang.get();
}

Wertung *VollbildWertungsDialog::gibGezeigteWertung() const
{
    return gezeigteWertung;
}

EinzelwertungsListe *VollbildWertungsDialog::gibEinzelwertungsListe() const
{
    return einzelwertungsListe;
}

QLineEdit *VollbildWertungsDialog::gibBildZaehlerFeld() const
{
    return bildZaehlerFeld;
}

QLineEdit *VollbildWertungsDialog::gibTitelFeld() const
{
    return titelFeld;
}

QLineEdit *VollbildWertungsDialog::gibBildnummerFeld() const
{
    return bildnummerFeld;
}

DoubleLineEdit *VollbildWertungsDialog::gibGesamtwertungFeld() const
{
    return gesamtwertungFeld;
}

bool VollbildWertungsDialog::istWeitgehendVerborgen() const
{
    return weitgehendVerbergen;
}
