/*
 * Shows and edits a competition's master data together with its judging session, working on clones
 * of the objects it is given. Two EntityForm mappers bind the editors to attributes of the clones:
 * load fills the editors from the objects, and submit writes the editor values back. The owner
 * calls uebernehmeEingaben and then pruefeEingaben. The checks read the clones, turn the date,
 * picture format and file size texts into their stored values, and stop at the first rule that
 * fails, with a logged message box. The two clubs are not bound: their buttons set the ids on the
 * clone and fill the read-only name fields directly.
 */
#include "GrunddatenBearbeitenWidget.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "EntityForm.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Jurierung.h"
#include "Owned.h"
#include "Verein.h"
#include "VereinBearbeitenDialog.h"
#include "VereinController.h"
#include "VereinsSucheDialog.h"
#include "Wettbewerb.h"
#include "WettbewerbAttributeWidgetFactory.h"
#include "WettbewerbController.h"
#include "WettbewerbDateigroesse.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>
#include <vector>

using controllers::Owned;
using controllers::own;

namespace {

using W = Wettbewerb::Row;
using J = Jurierung::Row;
using Factory = WettbewerbAttributeWidgetFactory;

// The log location of the checks. The number check is the one exception and logs under the
// dialog's name.
const QString ortWidget = QStringLiteral("GrunddatenBearbeitenWidget");

// Two label and editor pairs to a row; the label columns at least 170 pixels wide.
class Raster
{
public:
    // Columns 0 and 2 hold the labels and columns 1 and 3 the editors. Giving both label columns
    // the same minimum width lines up the two halves of every row.
    explicit Raster(QGroupBox *gruppe)
        : grid(new QGridLayout(gruppe))
    {
        grid->setColumnMinimumWidth(0, 170);
        grid->setColumnMinimumWidth(2, 170);
    }
    // spalte is the label column, 0 or 2. The editor goes into the column to the right of it.
    void paar(int zeile, int spalte, QWidget *label, QWidget *editor)
    {
        grid->addWidget(label, zeile, spalte);
        grid->addWidget(editor, zeile, spalte + 1);
    }
    // Left public so callers can place widgets that span columns, such as the club buttons.
    QGridLayout *grid;
};

} // namespace

// The clones are made in the initializer list, before the body builds the forms. The forms and
// every later change therefore touch only the widget's own objects.
GrunddatenBearbeitenWidget::GrunddatenBearbeitenWidget(QWidget *parent, bool editierbar, DatabaseContext *context,
                                                       Wettbewerb *wettbewerb, Jurierung *jurierung, int modus)
    : QWidget(parent)
    , context(context)
    , wettbewerb(wettbewerb->clone())
    , jurierung(jurierung->clone())
    , editierbar(editierbar)
    , modus(modus)
{
    // Must run before the forms load, because the date editors are bound to the text attributes,
    // not to the dates themselves.
    setzeEingabetexte();
    // Both forms are built before the groups, because erzeugeWettbewerbsdaten and
    // erzeugeFestlegungen bind their editors to them.
    wettbewerbForm = new EntityForm(this->wettbewerb.get(), editierbar, nullptr);
    jurierungForm = new EntityForm(this->jurierung.get(), editierbar, nullptr);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeWettbewerbsdaten());
    layout->addWidget(erzeugeFestlegungen());
    // Loaded only after every bind, so each editor shows the clone's value.
    wettbewerbForm->load();
    jurierungForm->load();
}

GrunddatenBearbeitenWidget::~GrunddatenBearbeitenWidget()
{
    // The mappers let go of the objects before they go.
    delete wettbewerbForm;
    delete jurierungForm;
}

Wettbewerb *GrunddatenBearbeitenWidget::getWettbewerb()
{
    return wettbewerb.get();
}

Jurierung *GrunddatenBearbeitenWidget::getJurierung()
{
    return jurierung.get();
}

// Turns the stored dates into the texts the editors show. A missing date gives a null text, and
// its field stays empty.
void GrunddatenBearbeitenWidget::setzeEingabetexte()
{
    if (wettbewerb->hasDatum())
        wettbewerb->setDatumInput(datumZuText(wettbewerb->getDatum()));
    else
        wettbewerb->setDatumInputNull();
    if (wettbewerb->hasJugendAb())
        wettbewerb->setJugendAbInput(datumZuText(wettbewerb->getJugendAb()));
    else
        wettbewerb->setJugendAbInputNull();
}

QWidget *GrunddatenBearbeitenWidget::erzeugeVereinsButtons(QPushButton *ansehen, QPushButton *waehlen)
{
    auto *box = new QWidget();
    auto *layout = new QHBoxLayout(box);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both buttons get a fixed width of 170, the same as the minimum width of the label columns.
    for (QPushButton *button : {ansehen, waehlen}) {
        button->setMinimumWidth(170);
        button->setMaximumWidth(170);
        layout->addWidget(button);
    }
    return box;
}

QWidget *GrunddatenBearbeitenWidget::erzeugeWettbewerbsdaten()
{
    auto *gruppe = new QGroupBox(tr("Wettbewerbsdaten"));
    Raster raster(gruppe);

    // The club name fields are not editable. The club is changed only through the buttons, which
    // set the id on the clone.
    ausrichterName = erzeugeLineEdit(false, 100);
    ausrichterName->setObjectName(QStringLiteral("ausrichter"));
    auto *ausrichterAnsehen = new QPushButton(tr("&Ansehen"));
    auto *ausrichterWaehlen = new QPushButton(tr("&Verein waehlen"));
    raster.paar(0, 0, Factory::createAusrichterLabel(), ausrichterName);
    // The button pair spans columns 2 and 3, where the other rows have their second label and
    // editor.
    raster.grid->addWidget(erzeugeVereinsButtons(ausrichterAnsehen, ausrichterWaehlen), 0, 2, 1, 2, Qt::AlignLeft);

    berechtigtName = erzeugeLineEdit(false, 100);
    berechtigtName->setObjectName(QStringLiteral("berechtigt"));
    berechtigtAnsehenButton = new QPushButton(tr("&Ansehen"));
    berechtigtWaehlenButton = new QPushButton(tr("&Verein waehlen"));
    // The organiser is the club the competition was created with: it is only viewed.
    ausrichterWaehlen->setEnabled(false);
    // The entitled club can be chosen whenever the form is editable, in every mode.
    berechtigtWaehlenButton->setEnabled(editierbar);
    connect(ausrichterWaehlen, &QPushButton::clicked, this, &GrunddatenBearbeitenWidget::ausrichterWaehlen);
    connect(ausrichterAnsehen, &QPushButton::clicked, this, &GrunddatenBearbeitenWidget::ausrichterAnsehen);
    connect(berechtigtWaehlenButton, &QPushButton::clicked, this, &GrunddatenBearbeitenWidget::berechtigtWaehlen);
    connect(berechtigtAnsehenButton, &QPushButton::clicked, this, &GrunddatenBearbeitenWidget::berechtigtAnsehen);
    raster.paar(1, 0, Factory::createBerechtigterVereinLabel(), berechtigtName);
    raster.grid->addWidget(erzeugeVereinsButtons(berechtigtAnsehenButton, berechtigtWaehlenButton), 1, 2, 1, 2,
                           Qt::AlignLeft);
    // Runs after the buttons exist, because zeigeBerechtigtenVerein enables or disables the view
    // button.
    zeigeAusrichter();
    zeigeBerechtigtenVerein();

    // nameEditor is kept as a member, because setzeFokus puts the focus on it.
    nameEditor = Factory::createNameEditor(editierbar, true);
    nameEditor->setObjectName(QStringLiteral("name"));
    QLineEdit *nummer = Factory::createNummerEditor(editierbar, true);
    nummer->setObjectName(QStringLiteral("nummer"));
    QLineEdit *datum = Factory::createDatumEditor(editierbar);
    datum->setObjectName(QStringLiteral("datum"));
    QLineEdit *ort = Factory::createOrtEditor(editierbar);
    ort->setObjectName(QStringLiteral("ort"));
    raster.paar(2, 0, Factory::createNameLabel(), nameEditor);
    raster.paar(2, 2, Factory::createNummerLabel(), nummer);
    raster.paar(3, 0, Factory::createDatumLabel(), datum);
    raster.paar(3, 2, Factory::createOrtLabel(), ort);
    wettbewerbForm->bind(nameEditor, W::name);
    wettbewerbForm->bind(nummer, W::nummer);
    // The date fields edit the texts; the checks derive the dates.
    wettbewerbForm->bind(datum, W::datumInput);
    wettbewerbForm->bind(ort, W::ort);
    return gruppe;
}

QWidget *GrunddatenBearbeitenWidget::erzeugeFestlegungen()
{
    auto *gruppe = new QGroupBox(tr("Festlegungen"));
    Raster raster(gruppe);
    // A judging session's mode and number of rounds are chosen only with the competition.
    const bool jurierungWaehlbar = editierbar && modus == 0;
    CodeValueComboBox *jurierungsModus = Factory::createJurierungsModusEditor(context, jurierungWaehlbar);
    jurierungsModus->setObjectName(QStringLiteral("jurierungsModus"));
    CodeValueComboBox *anzahlDurchgaenge = Factory::createAnzahlDurchgaengeEditor(context, jurierungWaehlbar);
    anzahlDurchgaenge->setObjectName(QStringLiteral("anzahlDurchgaenge"));
    QLineEdit *bilder = Factory::createAnzahlBilderFuerWertungEditor(true, editierbar);
    bilder->setObjectName(QStringLiteral("anzahlBilderFuerWertung"));
    QLineEdit *sparten = Factory::createAnzahlSpartenFuerKombinationEditor(true, editierbar);
    sparten->setObjectName(QStringLiteral("anzahlSpartenFuerKombination"));
    QLineEdit *teilnehmer = Factory::createAnzahlTeilnehmerFuerVereinsWEditor(true, editierbar);
    teilnehmer->setObjectName(QStringLiteral("anzahlTeilnehmerFuerVereinsW"));
    CodeValueComboBox *abrundung = Factory::createAbrundungPunkteBeiAnnahmenEditor(context, editierbar);
    // Gets false where the neighbouring editors get editierbar. In the dialog, a new competition
    // gets 10 for this field.
    QSpinBox *auszustellen = Factory::createAnzahlAuszustellendeBilderEditor(false);
    auszustellen->setObjectName(QStringLiteral("anzahlAuszustellendeBilder"));
    QSpinBox *annahmen = Factory::createAnteilAnnahmenGewuenschtEditor(editierbar);
    annahmen->setObjectName(QStringLiteral("anteilAnnahmenGewuenscht"));
    QLineEdit *bildGroesse = Factory::createMaxBildGroesseEditor(editierbar);
    bildGroesse->setObjectName(QStringLiteral("maxBildGroesse"));
    // The tooltips show the forms that pruefeEingaben accepts for the picture format and the file
    // size.
    bildGroesse->setToolTip(tr("Zum Beispiel 1024x768"));
    QLineEdit *dateiGroesse = Factory::createMaxDateigroesseEditor(editierbar);
    dateiGroesse->setObjectName(QStringLiteral("maxDateigroesseString"));
    dateiGroesse->setToolTip(tr("Zum Beispiel 800KB oder 2MB"));
    QLineEdit *jugendAb = Factory::createJugendAbEditor(editierbar);
    jugendAb->setObjectName(QStringLiteral("jugendAb"));
    QCheckBox *vollstaendig = Factory::createNurVollstaendigeKombinationEditor(editierbar);

    raster.paar(0, 0, Factory::createJurierungsModusLabel(), jurierungsModus);
    raster.paar(0, 2, Factory::createAnzahlDurchgaengeLabel(), anzahlDurchgaenge);
    raster.paar(1, 0, Factory::createAnzahlBilderFuerWertungLabel(), bilder);
    raster.paar(1, 2, Factory::createAnzahlSpartenFuerKombinationLabel(), sparten);
    raster.paar(2, 0, Factory::createAnzahlTeilnehmerFuerVereinsWLabel(), teilnehmer);
    raster.paar(2, 2, Factory::createAbrundungPunkteBeiAnnahmenLabel(), abrundung);
    raster.paar(3, 0, Factory::createAnzahlAuszustellendeBilderLabel(), auszustellen);
    raster.paar(3, 2, Factory::createAnteilAnnahmenGewuenschtLabel(), annahmen);
    raster.paar(4, 0, Factory::createMaxBildGroesseLabel(), bildGroesse);
    raster.paar(4, 2, Factory::createMaxDateigroesseLabel(), dateiGroesse);
    raster.paar(5, 0, Factory::createJugendAbLabel(), jugendAb);
    raster.paar(5, 2, Factory::createNurVollstaendigeKombinationLabel(), vollstaendig);

    // Code boxes are bound through their codeValueId property, so the mapped value is the code's
    // id, not its text.
    jurierungForm->bind(jurierungsModus, J::jurierungsModus, "codeValueId");
    jurierungForm->bind(anzahlDurchgaenge, J::anzahlDurchgaenge, "codeValueId");
    wettbewerbForm->bind(bilder, W::anzahlBilderFuerWertung);
    wettbewerbForm->bind(sparten, W::anzahlSpartenFuerKombination);
    wettbewerbForm->bind(teilnehmer, W::anzahlTeilnehmerFuerVereinsW);
    wettbewerbForm->bind(abrundung, W::abrundungPunkteBeiAnnahmen, "codeValueId");
    wettbewerbForm->bind(auszustellen, W::anzahlAuszustellendeBilder);
    wettbewerbForm->bind(annahmen, W::anteilAnnahmenGewuenscht);
    // Format and file size are bound as texts. pruefeEingaben derives the width, the height and
    // the byte count from them.
    wettbewerbForm->bind(bildGroesse, W::maxBildGroesse);
    wettbewerbForm->bind(dateiGroesse, W::maxDateigroesseString);
    wettbewerbForm->bind(jugendAb, W::jugendAbInput);
    wettbewerbForm->bind(vollstaendig, W::nurVollstaendigeKombination);
    return gruppe;
}

void GrunddatenBearbeitenWidget::zeigeAusrichter()
{
    // The found club is deleted when the method returns; only its name is kept.
    std::unique_ptr<Verein> verein(wettbewerb->hasVerein() ? VereinController().findById(context, wettbewerb->getVerein())
                                                           : nullptr);
    // A missing club and a club without a name both show "hat keinen Namen".
    ausrichterName->setText(verein && verein->hasName() ? verein->getName() : tr("hat keinen Namen"));
}

void GrunddatenBearbeitenWidget::zeigeBerechtigtenVerein()
{
    std::unique_ptr<Verein> verein(wettbewerb->hasBerechtigterVerein()
                                       ? VereinController().findById(context, wettbewerb->getBerechtigterVerein())
                                       : nullptr);
    // Unlike the organiser, a missing entitled club leaves the name empty and disables the view
    // button.
    berechtigtName->setText(verein && verein->hasName() ? verein->getName() : QString());
    berechtigtAnsehenButton->setEnabled(verein != nullptr);
}

void GrunddatenBearbeitenWidget::ausrichterWaehlen()
{
    runGuarded(this, [this] {
        // Both the returned vector and the clubs in it belong to this method. The vector is freed
        // by unique_ptr, and the clubs by own.
        std::unique_ptr<std::vector<Verein *>> gewaehlt(VereinsSucheDialog::waehleVerein(this, context, false));
        // A null or empty result keeps the current organiser.
        if (!gewaehlt || gewaehlt->empty())
            return;
        const Owned<Verein> vereine = own(*gewaehlt);
        // If several clubs come back, only the first one counts.
        wettbewerb->setVerein(vereine.front()->getId());
        ausrichterName->setText(vereine.front()->hasName() ? vereine.front()->getName() : tr("hat keinen Namen"));
    });
}

void GrunddatenBearbeitenWidget::ausrichterAnsehen()
{
    // Nothing happens when the competition has no organiser id.
    if (wettbewerb->hasVerein())
        zeigeVerein(wettbewerb->getVerein());
}

// Nothing is written here: the entitled club is stored with the competition.
void GrunddatenBearbeitenWidget::berechtigtWaehlen()
{
    runGuarded(this, [this] {
        std::unique_ptr<std::vector<Verein *>> gewaehlt(VereinsSucheDialog::waehleVerein(this, context, false));
        // A null result keeps the stored id but disables the view button.
        if (!gewaehlt) {
            berechtigtAnsehenButton->setEnabled(false);
            return;
        }
        const Owned<Verein> vereine = own(*gewaehlt);
        berechtigtAnsehenButton->setEnabled(!vereine.empty());
        // An empty choice clears the entitled club. For the organiser, an empty choice changes
        // nothing.
        if (vereine.empty()) {
            wettbewerb->setBerechtigterVereinNull();
            berechtigtName->clear();
            return;
        }
        wettbewerb->setBerechtigterVerein(vereine.front()->getId());
        berechtigtName->setText(vereine.front()->hasName() ? vereine.front()->getName() : QString());
    });
}

void GrunddatenBearbeitenWidget::berechtigtAnsehen()
{
    if (wettbewerb->hasBerechtigterVerein())
        zeigeVerein(wettbewerb->getBerechtigterVerein());
}

void GrunddatenBearbeitenWidget::zeigeVerein(qlonglong id)
{
    runGuarded(this, [this, id] {
        // The club is read again by its id. A club that is not found opens no viewer.
        std::unique_ptr<Verein> verein(VereinController().findById(context, id));
        if (verein)
            VereinBearbeitenDialog::seheVereinAn(this, context, verein.get());
    });
}

void GrunddatenBearbeitenWidget::uebernehmeEingaben()
{
    // Writes the editor values into the clones. pruefeEingaben reads only the clones, so this must
    // run first.
    wettbewerbForm->submit();
    jurierungForm->submit();
}

void GrunddatenBearbeitenWidget::setzeFokus()
{
    nameEditor->setFocus(Qt::OtherFocusReason);
}

void GrunddatenBearbeitenWidget::aktualisiereWettbewerb(Wettbewerb *gespeichert)
{
    // Copies into the existing clone instead of replacing it, so both forms keep mapping the same
    // object before the editors are reloaded.
    wettbewerb->copyFrom(gespeichert);
    wettbewerbForm->load();
    zeigeBerechtigtenVerein();
}

void GrunddatenBearbeitenWidget::ladeFelderNeu()
{
    // Reloads from the clones, for example after their values were changed in code.
    wettbewerbForm->load();
    jurierungForm->load();
}

// Returns true when ok holds. Otherwise it logs logText under ort, shows titel and text in a
// critical box and returns false, which lets the caller stop with an early return.
bool GrunddatenBearbeitenWidget::regel(bool ok, const QString &ort, const QString &logText, const QString &titel,
                                       const QString &text)
{
    if (ok)
        return true;
    context->log(QStringLiteral("Fehlermeldung"), ort, 7, logText);
    DialogSeam::critical(this, titel, text);
    return false;
}

bool GrunddatenBearbeitenWidget::pruefeEingaben()
{
    Wettbewerb *w = wettbewerb.get();
    // A text counts as empty when the attribute is unset or the string has no characters. A text
    // of only spaces is not empty here and goes on to the date check.
    const auto leer = [](bool has, const QString &text) { return !has || text.isEmpty(); };

    // 1: the competition's date.
    const QString datumText = w->hasDatumInput() ? w->getDatumInput() : QString();
    // An empty date passes. Any other text must be accepted by istGueltigesDatum.
    if (!regel(leer(w->hasDatumInput(), datumText) || istGueltigesDatum(datumText), ortWidget,
               QStringLiteral("Datum nicht korrekt eingegeben"), tr("Datum nicht korrekt angegeben"),
               tr("Der als Datum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben muessen in der Form "
                  "dd.mm.yyyy getaetigt werden.")
                   .arg(datumText)))
        return false;
    // The date is derived only after the text has passed, so wandleInDatum gets only an empty text
    // or a valid date.
    if (leer(w->hasDatumInput(), datumText))
        w->setDatumNull();
    else
        w->setDatum(wandleInDatum(datumText));

    // 2, 3: name and number.
    if (!regel(w->hasName() && !w->getName().trimmed().isEmpty(), ortWidget, QStringLiteral("Kein Name angegeben"),
               tr("Kein Name angegeben"),
               tr("Bitte geben Sie einen Namen fuer den Wettbewerb an.  \n\nIhre Aenderungen konnten daher leider "
                  "NICHT gespeichert werden.")))
        return false;
    // The number is trimmed first, so a number made only of spaces counts as missing, just like an
    // unset one.
    if (!regel(w->hasNummer() && !w->getNummer().trimmed().isEmpty(), ortWidget, QStringLiteral("Keine Nummer angegeben"),
               tr("Keine Nummer angegeben"),
               tr("Bitte geben Sie eine Nummer fuer den Wettbewerb an.\n\nIhre Aenderungen konnten daher leider NICHT "
                  "gespeichert werden.")))
        return false;

    // 4: the number is free: exactly, whoever may read the competition that holds it.
    const Owned<Wettbewerb> gleicheNummer =
        own(WettbewerbController().findExact(context, {{QStringLiteral("nummer"), w->getNummer()}}));
    // The number is free when no competition has it, or when the only one that has it is this
    // competition, as when an edit keeps the number. A new competition has no id yet, so any match
    // makes its number taken.
    const bool frei = gleicheNummer.empty()
                      || (w->hasId() && gleicheNummer.size() == 1 && gleicheNummer.front()->getId() == w->getId());
    if (!regel(frei, QStringLiteral("GrunddatenBearbeitenDialog"), QStringLiteral("Wettbewerbsnummer schon vergeben"),
               tr("Wettbewerbsnummer schon vergeben"),
               tr("Es gibt schon einen Wettbewerb mit dieser Nummer.  Bitte waehlen Sie eine andere.")))
        return false;

    // 5, 6: the judging session.
    if (!regel(jurierung->hasJurierungsModus(), ortWidget, QStringLiteral("Kein Jurierungsmodus angegeben"),
               tr("Kein Jurierungsmodus angegeben"), tr("Bitte geben Sie einen Jurierungsmodus an.")))
        return false;
    // Only whether a value is present is checked. Both values come from code lists.
    if (!regel(jurierung->hasAnzahlDurchgaenge(), ortWidget, QStringLiteral("Keine Anzahl Durchgaenge angegeben"),
               tr("Keine Anzahl Durchgaenge angegeben"), tr("Bitte geben Sie die Anzahl der Durchgaenge an")))
        return false;

    // 7 to 9: the counts.
    if (!regel(w->hasAnzahlBilderFuerWertung() && w->getAnzahlBilderFuerWertung() != 0, ortWidget,
               QStringLiteral("Anzahl Bilder fuer Wertung nicht angegeben"),
               tr("Anzahl Bilder fuer Wertung nicht angegeben."),
               tr("Bitte geben Sie die Anzahl der besten Bilder pro Teilnehmer und Sparte, die fuer die "
                  "Teilnehmerwertung herangezogen werden sollen an.")))
        return false;
    // Zero is refused just like an unset count.
    if (!regel(w->hasAnzahlSpartenFuerKombination() && w->getAnzahlSpartenFuerKombination() != 0, ortWidget,
               QStringLiteral("Anzahl Sparten fuer Kombination nicht angegeben"),
               tr("Anzahl Sparten fuer Kombination nicht angegeben."),
               tr("Bitte geben Sie die Anzahl der besten Sparten an, die bei der Kombinationswertung beruecksichtigt "
                  "werden sollen.  Die an den Sparten separat getaetigten Einstellungen bleiben davon unberuehrt.")))
        return false;
    if (!regel(w->hasAnzahlTeilnehmerFuerVereinsW() && w->getAnzahlTeilnehmerFuerVereinsW() != 0, ortWidget,
               QStringLiteral("Anzahl Teilnehmer fuer Vereinswertung nicht angegeben"),
               tr("Anzahl Teilnehmer fuer Vereinswertung nicht angegeben."),
               tr("Bitte geben Sie die Anzahl der besten Teilnehmer an, die pro Verein bei der Vereinswertung "
                  "beruecksichtigt werden sollen.")))
        return false;

    // 10: the picture format, "1024x768" (a small x; one to four digits each).
    const QString format = w->hasMaxBildGroesse() ? w->getMaxBildGroesse().trimmed() : QString();
    // The pattern is anchored, so extra text as in "1024x768px" fails, and so does a capital X.
    // Spaces around the text pass, because it was trimmed.
    static const QRegularExpression formatMuster(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,4}x[0-9]{1,4}")));
    if (!regel(format.isEmpty() || formatMuster.match(format).hasMatch(), ortWidget,
               QStringLiteral("Maximale Formatgroesse falsch angegeben, fehlerhafter String ist ") + format,
               tr("Maximale Formatgroesse falsch angegeben"),
               tr("Die maximale Formatgroesse wurde falsch angegeben.\n\nSie kann entweder weggelassen werden (dann ist "
                  "jede Formatgroesse erlaubt), oder im Format 1024x768 angegeben werden.  Die Zahlen muessen dabei "
                  "ein bis vierstellig sein.\n\nIhre Aenderungen konnten daher leider NICHT gespeichert werden.")))
        return false;
    // An empty format clears both limits, so any picture size is allowed.
    if (format.isEmpty()) {
        w->setMaxBildBreiteNull();
        w->setMaxBildHoeheNull();
    } else {
        // After the match there is exactly one x, so the split gives two digit runs, for example
        // "1024x768" gives a width of 1024 and a height of 768.
        const QStringList teile = format.split(QLatin1Char('x'));
        w->setMaxBildBreite(teile.at(0).toInt());
        w->setMaxBildHoehe(teile.at(1).toInt());
    }

    // 11: the file size, "800KB", "750 kb", "2MB"; a size beyond the column (over 2097 mb) is refused.
    const QString groesse = w->hasMaxDateigroesseString() ? w->getMaxDateigroesseString().trimmed() : QString();
    // Only the results KeineGrenze and Gueltig pass the check below. Any other result refuses the
    // input.
    const MaxDateigroesse dateigroesse = maxDateigroesseAusText(groesse);
    const bool groesseOk =
        dateigroesse.ergebnis == MaxDateigroesse::KeineGrenze || dateigroesse.ergebnis == MaxDateigroesse::Gueltig;
    if (!regel(groesseOk, ortWidget,
               QStringLiteral("Maximale Dateigroesse falsch angegeben, fehlerhafter String ist ") + groesse,
               tr("Maximale Dateigroesse falsch angegeben"),
               tr("Die maximale Dateigroesse fuer Bilder wurde falsch angegeben.\n\nSie kann entweder weggelassen werden "
                  "(dann ist jede Dateigroesse erlaubt), oder im Format 750 kb bzw. 1MB angegeben werden.  Die Zahl "
                  "darf dabei hoechstens vierstellig sein, Gross- und Kleinschreibung wird ignoriert.\n\nIhre "
                  "Aenderungen konnten daher leider NICHT gespeichert werden.")))
        return false;
    // Gueltig stores the byte count. KeineGrenze clears the limit.
    if (dateigroesse.ergebnis == MaxDateigroesse::Gueltig)
        w->setMaxDateigroesse(dateigroesse.bytes);
    else
        w->setMaxDateigroesseNull();

    // 12: the youth date.
    const QString jugendText = w->hasJugendAbInput() ? w->getJugendAbInput() : QString();
    // The same rule as for the competition's date, applied to the youth date's text.
    if (!regel(leer(w->hasJugendAbInput(), jugendText) || istGueltigesDatum(jugendText), ortWidget,
               QStringLiteral("Jugend Ab nicht korrekt eingegeben"), tr("Datum nicht korrekt angegeben"),
               tr("Der als fruehestmoegliches Jugend-Geburtsdatum angegebene Text %1 ist kein korrektes Datum. "
                  "\n\nDatumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.")
                   .arg(jugendText)))
        return false;
    if (leer(w->hasJugendAbInput(), jugendText))
        w->setJugendAbNull();
    else
        w->setJugendAb(wandleInDatum(jugendText));
    // All twelve rules have passed and the derived fields are set, so the clones are ready to be
    // stored.
    return true;
}
