/*
 * Builds the session search form: sixteen line edits laid out from the kFelder table in a grid,
 * plus Suchen and reset buttons. pruefeEingaben converts the typed bounds listed in kBereiche into
 * typed criteria of the SessionSearchModel and stops at the first one that fails. sucheAus turns
 * the plain text fields of kPraefixFelder into prefix conditions, asks SessionController for the
 * matching sessions and emits them with sucheErfolgreich.
 */
#include "SessionSearchWidget.h"

#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "Session.h"
#include "SessionController.h"
#include "SessionSearchModel.h"
#include "SuchBereiche.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using SM = SessionSearchModel::Row;
// Passed to SearchForm as the form's ort.
const QString kOrt = QStringLiteral("SessionSearchWidget");

// One field of the grid: its label text, the grid row, the label's column, how many columns the
// edit spans, the edit's maximum length and the model attribute it goes with.
struct Feld
{
    const char *label;
    int zeile;
    int labelSpalte;
    int spannweite;
    int maxLaenge;
    int attribut;
};

// In the order the fields are made; the field stands right of its label.
// clang-format off
const Feld kFelder[] = {
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Benutzer"),           0, 0, 3, 100, SM::benutzername},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Start ab"),           1, 0, 1, 50,  SM::startTistInputFrom},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "bis"),                1, 2, 1, 50,  SM::startTistInputTo},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Ende ab"),            2, 0, 1, 50,  SM::endTistInputFrom},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "bis"),                2, 2, 1, 50,  SM::endTistInputTo},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "ID >="),              3, 0, 1, 10,  SM::idInputFrom},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "und <="),             3, 2, 1, 10,  SM::idInputTo},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Betriebssystem"),     4, 0, 1, 100, SM::ostype},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "der Version"),        4, 2, 1, 100, SM::osversion},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Meldung"),            5, 0, 3, 100, SM::retMessage},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Programmversion"),    0, 5, 1, 50,  SM::programVersion},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Datenmodellversion"), 1, 5, 1, 50,  SM::dataModelVersion},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Generatorversion"),   2, 5, 1, 50,  SM::ormicaVersion},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Rechner"),            3, 5, 1, 100, SM::hostname},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Verbindung zu"),      4, 5, 1, 100, SM::connectionURL},
    {QT_TRANSLATE_NOOP("SessionSearchWidget", "Rückgabecode"),       5, 5, 1, 100, SM::retCodeInput},
};

// Shared by the three number bounds. It has no %1, and pruefeSuchBereiche fills %1 only for time
// stamps.
const char *const kZahlText = QT_TRANSLATE_NOOP("SessionSearchWidget",
    "Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.");

// Seven bounds in check order. Each pairs the text attribute the edit binds with the typed
// criterion it fills, and adds its kind, an untranslated log text and the translatable title and
// message. The time stamp messages end in two line breaks, so the format hint appended by
// pruefeSuchBereiche stands apart. Ids convert as 64-bit numbers, the return code as a 32-bit int.
const std::vector<SuchBereich> kBereiche = {
    {SM::startTistInputFrom, SM::start_tistFrom, SuchBereich::Zeitstempel, "Start-Ab-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Start-Ab-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Der als Start-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {SM::startTistInputTo, SM::start_tistTo, SuchBereich::Zeitstempel, "Start-Bis-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Start-Bis-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Der als Start-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {SM::endTistInputFrom, SM::end_tistFrom, SuchBereich::Zeitstempel, "End-Ab-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("SessionSearchWidget", "End-Ab-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Der als End-Ab-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {SM::endTistInputTo, SM::end_tistTo, SuchBereich::Zeitstempel, "End-Bis-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("SessionSearchWidget", "End-Bis-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Der als End-Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {SM::idInputFrom, SM::idFrom, SuchBereich::Id, "Von-Id ist keine Zahl",
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Von-Id ist keine Zahl"), kZahlText},
    {SM::idInputTo, SM::idTo, SuchBereich::Id, "Bis-Id ist keine Zahl",
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Bis-Id ist keine Zahl"), kZahlText},
    {SM::retCodeInput, SM::retCode, SuchBereich::Ganzzahl, "Rückgabecode ist keine Zahl",
     QT_TRANSLATE_NOOP("SessionSearchWidget", "Rückgabecode ist keine Zahl"), kZahlText},
};
// clang-format on

// The plain text criteria: each matches the values that begin with the typed text.
const std::vector<int> kPraefixFelder = {SM::dataModelVersion, SM::ormicaVersion, SM::programVersion,
                                         SM::benutzername,     SM::hostname,      SM::connectionURL,
                                         SM::ostype,           SM::osversion,     SM::retMessage};

} // namespace

SessionSearchWidget::SessionSearchWidget(QWidget *parent, DatabaseContext *ctx)
    : SearchForm(parent, ctx, new SessionSearchModel(), {.ort = kOrt})
{
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    // Columns 1 and 3 hold the left edits. No kFelder entry places anything in column 4, so it
    // only keeps a gap of at least 40 pixels before the labels in column 5. Column 6 holds the
    // right-hand edits, and columns 6 and 7 share the extra width equally.
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(3, 150);
    grid->setColumnMinimumWidth(4, 40);
    grid->setColumnMinimumWidth(6, 80);
    grid->setColumnMinimumWidth(7, 80);
    grid->setColumnStretch(6, 2);
    grid->setColumnStretch(7, 2);
    // Each edit lands right of its label. For example, "bis" at row 1, column 2 puts its edit at
    // row 1, column 3. "Benutzer" and "Meldung" span the three columns 1 to 3.
    for (const Feld &eintrag : kFelder) {
        QLineEdit *edit = feld(erzeugeLineEdit(true, eintrag.maxLaenge), eintrag.attribut);
        // The labels are only marked with QT_TRANSLATE_NOOP in context "SessionSearchWidget";
        // translating here with the same context finds them.
        grid->addWidget(erzeugeLabel(QCoreApplication::translate("SessionSearchWidget", eintrag.label)), eintrag.zeile,
                        eintrag.labelSpalte);
        grid->addWidget(edit, eintrag.zeile, eintrag.labelSpalte + 1, 1, eintrag.spannweite);
        // kFelder starts with "Benutzer", so the first edit made is the one setzeFokus focuses.
        if (!benutzerFeld)
            benutzerFeld = edit;
    }
    // Runs after the loop, so the load sees all sixteen edits handed to feld.
    form()->load();
    layout->addWidget(felder);

    auto *knoepfe = new QWidget();
    auto *reihe = new QGridLayout(knoepfe);
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    // The empty columns 0 and 1 take the room, the buttons keep their size on the right.
    reihe->setColumnStretch(0, 1);
    reihe->setColumnStretch(1, 1);
    reihe->addWidget(suchen, 0, 2);
    reihe->addWidget(zuruecksetzen, 0, 3);
    connect(suchen, &QPushButton::clicked, this, &SessionSearchWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &SessionSearchWidget::setzeSuchfelderZurueck);
    layout->addWidget(knoepfe);
}

void SessionSearchWidget::setzeFokus()
{
    // SessionChooseDialog calls this once it is built, so typing starts in the user field.
    benutzerFeld->setFocus(Qt::OtherFocusReason);
}

bool SessionSearchWidget::pruefeEingaben()
{
    // The context "SessionSearchWidget" matches the one kBereiche's titles and messages are marked
    // with, so they are found translated.
    return pruefeSuchBereiche(this, context, QStringLiteral("QueryLogSearchWidget"), "SessionSearchWidget",
                              suchModell<SessionSearchModel>(), kBereiche);
}

void SessionSearchWidget::sucheAus()
{
    // Each field in kPraefixFelder gets a condition that matches values beginning with the typed
    // text.
    std::map<int, QueryConditionStrategy *> strategien = praefixStrategien(kPraefixFelder);
    std::vector<Session *> sessions = SessionController().search(context, suchModell<SessionSearchModel>(), strategien);
    log(QStringLiteral("==> Pruefung erfolgreich, ") + QString::number(sessions.size()) + QStringLiteral(" Treffer"));
    // The vector leaves by value; by the signal's contract the receiver then owns the sessions,
    // also when none were found.
    emit sucheErfolgreich(sessions);
}
