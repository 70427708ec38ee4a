/*
 * Builds the search form that the log browsers share. The constructor sets up an empty grid, the
 * member adds its fields through feld and sessionZeile, and fertig loads the criteria into them
 * and appends the button row. A search first checks the typed bounds (pruefeEingaben), then runs
 * the member's search with prefix strategies and reports the rows through meldeGefunden. The
 * delete button runs the same search and asks with the count. It then either drops the rows, or
 * empties the criteria and hands the rows on. The chosen session is owned here and is written into
 * the search model as its id.
 */
#include "LogSuchFormular.h"

#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Session.h"
#include "SessionChooseDialog.h"

#include <QAbstractListModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// ort names the class for the call lines; returnSucht makes Return start a search.
LogSuchFormular::LogSuchFormular(QWidget *parent, DatabaseContext *ctx, QAbstractListModel *suchModell,
                                 const LogSuchArt &art)
    : SearchForm(parent, ctx, suchModell, {.ort = QLatin1String(art.klasse), .returnSucht = true})
    , art(art)
{
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QWidget();
    formGrid = new QGridLayout(felder);
    // Labels sit in columns 0, 2 and 5, and columns 1 and 3 hold the short edits. Column 4 is an
    // empty gap between the two halves, and columns 6 and 7 share the spare width (stretch 2
    // each).
    formGrid->setColumnMinimumWidth(1, 150);
    formGrid->setColumnMinimumWidth(3, 150);
    formGrid->setColumnMinimumWidth(4, 40);
    formGrid->setColumnMinimumWidth(6, 80);
    formGrid->setColumnMinimumWidth(7, 80);
    formGrid->setColumnStretch(6, 2);
    formGrid->setColumnStretch(7, 2);
    layout->addWidget(felder);
}

LogSuchFormular::~LogSuchFormular() = default;

QGridLayout *LogSuchFormular::grid() const
{
    return formGrid;
}

QLineEdit *LogSuchFormular::feld(const QString &label, int zeile, int spalte, int spannweite, int maxLaenge,
                                 int attribut)
{
    // SearchForm::feld binds the new edit to attribut. Example: feld("Rechner", 0, 5, 3, ...) puts
    // the label in column 5 and the edit across columns 6 to 8.
    QLineEdit *edit = feld(erzeugeLineEdit(true, maxLaenge), attribut);
    formGrid->addWidget(erzeugeLabel(label), zeile, spalte);
    formGrid->addWidget(edit, zeile, spalte + 1, 1, spannweite);
    // The first field created becomes the target of setzeFokus, so a member adds its user field
    // first.
    if (!benutzerFeld)
        benutzerFeld = edit;
    return edit;
}

void LogSuchFormular::sessionZeile()
{
    // Not editable: the session is set only through the dialog, which writes its id into the
    // model.
    sessionFeld = erzeugeLineEdit(false, 100);
    auto *waehlen = new QPushButton(tr("Session &Waehlen"));
    // Without auto-default this button never becomes the default one, so Return is left to the
    // form's search.
    waehlen->setAutoDefault(false);
    connect(waehlen, &QPushButton::clicked, this, &LogSuchFormular::chooseSession);
    formGrid->addWidget(erzeugeLabel(tr("Session")), 1, 0);
    formGrid->addWidget(sessionFeld, 1, 1, 1, 7);
    formGrid->addWidget(waehlen, 1, 8);
}

void LogSuchFormular::fertig()
{
    // Loaded only now, after every field is bound, so that each field shows its criterion.
    form()->load();
    auto *knoepfe = new QWidget();
    auto *reihe = new QGridLayout(knoepfe);
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    auto *loeschenButton = new QPushButton(tr("&Löschen"));
    // None of the three becomes a default button, for the same reason as the session button.
    for (QPushButton *knopf : {suchen, zuruecksetzen, loeschenButton})
        knopf->setAutoDefault(false);
    // The empty columns 0 and 1 take the room, the buttons keep their size on the right.
    reihe->setColumnStretch(0, 1);
    reihe->setColumnStretch(1, 1);
    reihe->addWidget(suchen, 0, 2);
    reihe->addWidget(zuruecksetzen, 0, 3);
    reihe->addWidget(loeschenButton, 0, 4);
    connect(suchen, &QPushButton::clicked, this, &LogSuchFormular::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &LogSuchFormular::setzeSuchfelderZurueck);
    connect(loeschenButton, &QPushButton::clicked, this, &LogSuchFormular::loeschen);
    layout()->addWidget(knoepfe);
    // Until a session is chosen, the line shows the text for no session.
    aktualisiereSessionText();
    // Strong focus lets the form itself take keyboard focus by tab and by click.
    setFocusPolicy(Qt::StrongFocus);
}

void LogSuchFormular::setzeFokus()
{
    // Needs at least one feld call before it: benutzerFeld starts as null.
    benutzerFeld->setFocus(Qt::OtherFocusReason);
}

bool LogSuchFormular::pruefeEingaben()
{
    // Each SuchBereich's input text is checked against its kind; a refused one is logged at
    // pruefOrt.
    return pruefeSuchBereiche(this, context, QLatin1String(art.pruefOrt), art.klasse,
                              suchModell<QAbstractListModel>(), art.bereiche);
}

int LogSuchFormular::sucheUndZaehle()
{
    // The strategies are made only for a search that runs: the controller deletes them.
    std::map<int, QueryConditionStrategy *> strategien = praefixStrategien(art.praefixFelder);
    // Example: if the member's search finds 12 rows, it keeps them and returns 12. The 12 is
    // logged and, when deleting, shown in the question.
    const int treffer = sucheZeilen(strategien);
    if (art.trefferLoggen)
        log(QStringLiteral("==> Pruefung erfolgreich, ") + QString::number(treffer) + QStringLiteral(" Treffer"));
    return treffer;
}

void LogSuchFormular::sucheAus()
{
    // The count is used here only for the log line; the rows go straight on to meldeGefunden.
    sucheUndZaehle();
    meldeGefunden();
}

void LogSuchFormular::loeschen()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Loeschen"));
        // Takes the fields into the criteria and checks them; if they are refused, nothing is
        // searched or asked.
        if (!uebernimmUndPruefe())
            return;
        const int anzahl = sucheUndZaehle();
        // No is passed as the default answer of the question.
        const auto antwort = DialogSeam::question(
            this, tr("Wirklich loeschen?"),
            tr("Wollen Sie wirklich gemaess der Selektion in den Suchfeldern %1 Logeintraege loeschen?  Bitte "
               "beachten Sie:\n\nFalls keine Suchkriterien angegeben sind, werden ALLE Logeintraege geloescht.\nDie "
               "Loeschung der Logeintraege kann NICHT RUECKGÄNGIG gemacht werden.")
                .arg(anzahl),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes) {
            // The rows found are freed without being reported; the criteria stay as typed.
            verwirfGefunden();
            return;
        }
        // The rows handed on were found before this step, so emptying the criteria does not change
        // them; the next search starts from blank fields.
        leereKriterien();
        meldeLoeschung();
    });
}

void LogSuchFormular::leereKriterien()
{
    SearchForm::leereKriterien();
    // A choice whose criterion is gone is not shown as if it still applied.
    session.reset();
    aktualisiereSessionText();
    verwirfAuswahl();
}

// The default holds no choice besides the session, so it has nothing to drop.
void LogSuchFormular::verwirfAuswahl()
{
}

void LogSuchFormular::chooseSession()
{
    // The call line goes to sessionOrt, which need not be the form's own class.
    context->log(QStringLiteral("Dialog"), QLatin1String(art.sessionOrt), 7, QStringLiteral("Aufruf von Choose Session"));
    std::unique_ptr<std::vector<Session *>> wahl(SessionChooseDialog::chooseSession(this, context));
    // A null result changes neither the criterion nor the held session.
    if (!wahl)
        return;
    auto *kriterien = suchModell<QAbstractListModel>();
    const QModelIndex kriterium = kriterien->index(art.sessionAttribut);
    // An empty choice clears the session criterion. Otherwise the first chosen session is held and
    // its id becomes the criterion.
    if (wahl->empty()) {
        session.reset();
        kriterien->setData(kriterium, QVariant(), Qt::EditRole);
    } else {
        session.reset(wahl->front());
        kriterien->setData(kriterium, session->getId(), Qt::EditRole);
    }
    aktualisiereSessionText();
}

void LogSuchFormular::aktualisiereSessionText()
{
    // The global sessionZeile is called, not the member of the same name. It gets the held session
    // (null when none) and the texts for missing parts.
    sessionFeld->setText(::sessionZeile(session.get(), {tr("Benutzer "), tr("(ohne Benutzername)"),
                                                      tr("(ohne Rechnername)"), tr("(ohne Beginn-Zeitstempel)")}));
}
