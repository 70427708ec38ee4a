/*
 * Edits one event-log filter rule on a working copy owned by the EditDialog base. The constructor
 * clones the caller's settings, or starts from an empty rule in NEU. It also looks up the category
 * by id and turns the numeric level into the text the form edits. erzeugeFelder builds the form
 * and binds it. pruefeEingaben takes the shown values back and checks the operand and level as a
 * pair. speichere stores the rule, and nachDemSpeichern signals the list and makes the context
 * reload its event-log settings. The category is no form field: it lives in kategorie and reaches
 * the settings' category id only through chooseCategory.
 */
#include "EventLogEditDialog.h"

#include "DatabaseContext.h"
#include "EventLogCategory.h"
#include "EventLogCategoryChooseDialog.h"
#include "EventLogCategoryController.h"
#include "EventLogSettings.h"
#include "EventLogSettingsController.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "LogRegelTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

namespace {

using ES = EventLogSettings::Row;

// Starts from the shared rule-dialog texts under this dialog's name and replaces only the two call
// texts and the place they are logged under.
EditDialog::Texte eventLogTexte()
{
    EditDialog::Texte t = regelDialogTexte(QStringLiteral("EventLogEditDialog"));
    t.aufrufSpeichern = QStringLiteral("Aufruf von Close and Store");
    t.aufrufAbbrechen = QStringLiteral("Aufruf von Close without Store");
    // The slots log under the name of the category choice.
    t.aufrufOrt = QStringLiteral("EventLogCategoryChooseDialog");
    return t;
}

// True when the optional text is unset or holds only whitespace; the two member pointers pick the
// field, so an operand of "  " counts as empty.
bool leer(const EventLogSettings *s, bool (EventLogSettings::*has)() const, QString (EventLogSettings::*get)() const)
{
    return !(s->*has)() || (s->*get)().trimmed().isEmpty();
}

} // namespace

// In NEU, or without settings, the base gets a fresh rule; otherwise a clone, so the caller's
// object is never changed by the dialog.
EventLogEditDialog::EventLogEditDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx,
                                       EventLogSettings *settings, int row)
    : EditDialog(parent, modus, ctx, modus == NEU || !settings ? new EventLogSettings() : settings->clone(), eventLogTexte())
    , zeile(row)
{
    // The category object is fetched only for an existing rule with a category id, and the lookup
    // runs inside runGuarded.
    if (modus != NEU && settings && settings->hasCategory())
        runGuarded(this, [&] { kategorie.reset(EventLogCategoryController().findById(ctx, settings->getCategory())); });
    EventLogSettings *s = this->settings();
    // The form edits the level as text and pruefeEingaben parses it back, so a level 3 is shown as
    // "3", and no level as a null text.
    if (s->hasLevel())
        s->setLevelInput(QString::number(s->getLevel(), 10));
    else
        s->setLevelInputNull();
    // Qt deletes the dialog when it closes, so a caller must not keep its pointer, nor the
    // settings() object, past that.
    setAttribute(Qt::WA_DeleteOnClose);
    baue();
    // kategorieFeld is null until erzeugeFelder creates it, so this call must come after the form
    // is built.
    updateCategoryText();
}

EventLogEditDialog::~EventLogEditDialog() = default;

EventLogSettings *EventLogEditDialog::settings()
{
    return arbeitsObjekt<EventLogSettings>();
}

QWidget *EventLogEditDialog::erzeugeFelder(DialogModus modus)
{
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    EntityForm *f = form();
    kategorieFeld = erzeugeLineEdit(false, 100);
    kategorieButton = new QPushButton(tr("&Kategorie waehlen"));
    // In ANSEHEN the button is shown but not connected, so the category cannot change there.
    if (modus != ANSEHEN)
        connect(kategorieButton, &QPushButton::clicked, this, &EventLogEditDialog::chooseCategory);
    grid->addWidget(erzeugeLabel(tr("Kategorie")), 0, 0);
    grid->addWidget(kategorieFeld, 0, 1, 1, 2);
    grid->addWidget(kategorieButton, 0, 3);
    QLineEdit *standort = f->text(ES::location, 100);
    QLineEdit *operand = f->text(ES::levelOperand, 10);
    QLineEdit *level = f->text(ES::levelInput, 10);
    grid->addWidget(erzeugeLabel(tr("Code-Standort")), 1, 0);
    grid->addWidget(standort, 1, 1, 1, 3);
    grid->addWidget(erzeugeLabel(tr("Level-Operand")), 2, 0);
    grid->addWidget(operand, 2, 1);
    grid->addWidget(erzeugeLabel(tr("Level")), 2, 2);
    grid->addWidget(level, 2, 3);
    // The boxes can be toggled in every mode; only a store writes them.
    auto *konsole = new QCheckBox();
    auto *tabelle = new QCheckBox();
    f->bind(konsole, ES::toStdOut);
    f->bind(tabelle, ES::toDB);
    grid->addWidget(erzeugeLabel(tr("Ausgabe auf Konsole")), 3, 0);
    grid->addWidget(konsole, 3, 1);
    grid->addWidget(erzeugeLabel(tr("Ausgabe in EventLog-Tabelle")), 3, 2);
    grid->addWidget(tabelle, 3, 3);
    // pruefeEingaben hands these pairs of row index and widget to uebernimmAngezeigtes to take the
    // shown values into the settings.
    editoren = {{ES::location, standort}, {ES::levelOperand, operand}, {ES::levelInput, level},
                {ES::toStdOut, konsole}, {ES::toDB, tabelle}};
    f->load();
    return felder;
}

void EventLogEditDialog::updateCategoryText()
{
    // No category, or one without a name, shows an empty field.
    kategorieFeld->setText(kategorie && kategorie->hasName() ? kategorie->getName() : QString());
}

void EventLogEditDialog::chooseCategory()
{
    logAufruf(QStringLiteral("Aufruf von Choose Category"));
    // false means cancelled and leaves kategorie and the settings as they were; true with an empty
    // kategorie means "no category" and clears the id.
    if (!EventLogCategoryChooseDialog::chooseInto(this, context, kategorie))
        return;
    if (kategorie)
        settings()->setCategory(kategorie->getId());
    else
        settings()->setCategoryNull();
    updateCategoryText();
}

// Both operand and level empty passes with a null level. An operand needs a level and must be one
// of the five comparisons; a level needs an operand and must parse as a decimal int. Example: ">="
// with "3" stores 3; "3" alone fails for the missing operand; "=>" with "3" fails as illegal.
bool EventLogEditDialog::pruefeEingaben()
{
    EventLogSettings *s = settings();
    uebernimmAngezeigtes(s, editoren);
    const bool ohneOperand = leer(s, &EventLogSettings::hasLevelOperand, &EventLogSettings::getLevelOperand);
    const bool ohneLevel = leer(s, &EventLogSettings::hasLevelInput, &EventLogSettings::getLevelInput);
    if (!ohneOperand) {
        if (!regel(!ohneLevel, QStringLiteral("Kein Log-Level angegeben."), tr("Kein Log-Level angegeben"),
                   tr("Falls ein Log-Level-Operand angegeben wird, muss auch ein Log-Level angegeben werden.")))
            return false;
        // contains compares whole strings, so "<<" or "=<" fail.
        static const QStringList kOperanden{"<", "<=", "=", ">=", ">"};
        if (!regel(kOperanden.contains(s->getLevelOperand()), QStringLiteral("Illegaler Log-Level-Operand"),
                   tr("Illegaler Log-Level-Operand"),
                   tr("Als Log-Level-Operand duerfen nur <,<=,=,>=,> verwendet werden.")))
            return false;
    }
    // Reached with an operand only if a valid level text was given; an unset or empty level clears
    // the stored level and passes.
    if (!s->hasLevelInput() || s->getLevelInput().isEmpty()) {
        s->setLevelNull();
        return true;
    }
    if (!regel(!ohneOperand, QStringLiteral("Kein Log-Level-Operand angegeben"), tr("Kein Log-Level-Operand angegeben"),
               tr("Falls ein Log-Level angegeben wird, muss auch ein Log-Level-Operand angegeben werden.")))
        return false;
    bool ok = false;
    // toInt fails on text such as "3a" or a value beyond int, leaving ok false.
    const int level = s->getLevelInput().toInt(&ok, 10);
    if (!regel(ok, QStringLiteral("Log-Level nicht korrekt eingegeben"), tr("Log-Level nicht korrekt eingegeben"),
               tr("Der Log-Level ist eine ganze Zahl, ueblicherweise im Bereich 0 bis 9.")))
        return false;
    // Only here does the parsed level replace the stored one; each failure above returns before
    // it.
    s->setLevel(level);
    return true;
}

// One success text for new and changed rules alike.
QString EventLogEditDialog::pruefungErfolgreichText(bool)
{
    return QStringLiteral("==> Pruefung erfolgreich.");
}

void EventLogEditDialog::speichere()
{
    EventLogSettings *s = settings();
    // The logger reads a null location as "any location"; an empty text would match none.
    if (leer(s, &EventLogSettings::hasLocation, &EventLogSettings::getLocation))
        s->setLocationNull();
    // The save gets the dialog's copy; the success line goes to stdout only after the save call
    // returns.
    EventLogSettingsController().save(context, s);
    std::printf("Commit erfolgreich.\n");
    std::fflush(stdout);
}

// warNeu picks which signal goes out; the signal is sent before the context reloads its settings.
void EventLogEditDialog::nachDemSpeichern(bool warNeu)
{
    if (warNeu)
        emit newEventLogSettingsAdded(settings());
    else
        emit eventLogSettingsEdited(settings(), zeile);
    context->reloadEventLogSettings();
}
