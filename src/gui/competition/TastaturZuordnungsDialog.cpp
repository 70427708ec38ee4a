/*
 * Binds a juror's keypad through a modal dialog. The constructor builds the explanation and the
 * number display, registers the keypads with the keyboard manager and listens for their digit
 * presses. Each press shows its digit, stores the device and enables the confirm button, so the
 * last press wins. Confirming accepts the dialog, and ordneTastaturZu turns the stored device into
 * its result. A separate converter reports, for a jury assignment id, whether the context has a
 * keypad for it.
 */
#include "TastaturZuordnungsDialog.h"

#include "DatabaseContext.h"
#include "InputFields.h"
#include "KeyboardManager.h"
#include "Person.h"
#include "WettbewerbAttributeWidgetFactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVariant TastaturZuordnungsDialog::ordneTastaturZu(DatabaseContext *context, QWidget *parent,
                                                  KeyboardManager *keyboardManager, Person *person)
{
    // Destroyed when the run ends, so that a finished dialog no longer listens to the pads.
    TastaturZuordnungsDialog dialog(context, parent, keyboardManager, person);
    // A rejected run, which includes closing the window, or a run with no recorded press gives an
    // invalid QVariant. The caller tells "no pad" apart by isValid.
    if (dialog.exec() != QDialog::Accepted || !dialog.getGeraet())
        return QVariant();
    return QVariant(*dialog.getGeraet());
}

TastaturZuordnungsDialog::TastaturZuordnungsDialog(DatabaseContext *context, QWidget *parent,
                                                   KeyboardManager *keyboardManager, Person *person)
    : QDialog(parent)
    , context(context)
    , keyboardManager(keyboardManager)
    , person(person)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeAnzeige());
    layout->addWidget(erzeugeButtonLeiste());
    setWindowTitle(tr("Tastatur zuordnen"));
    setMinimumWidth(450);
    setMaximumWidth(450);
    // The display and the buttons are created before this connection is made. So the first key
    // press always finds nummer and bestaetigen in place.
    keyboardManager->registerKeyboards();
    connect(keyboardManager, &KeyboardManager::numericKeyPressed, this, &TastaturZuordnungsDialog::numericKeyPressed);
    log(QStringLiteral("Oeffne TastaturZuordnungsDialog"));
}

TastaturZuordnungsDialog::~TastaturZuordnungsDialog() = default;

std::optional<qlonglong> TastaturZuordnungsDialog::getGeraet() const
{
    return geraet;
}

void TastaturZuordnungsDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("TastaturZuordnungsDialog"), 7, text);
}

QWidget *TastaturZuordnungsDialog::erzeugeAnzeige()
{
    // Without a person, or without a first or last name, those placeholders in the text are filled
    // with empty strings.
    const QString vorname = person && person->hasVorname() ? person->getVorname() : QString();
    const QString nachname = person && person->hasNachname() ? person->getNachname() : QString();
    auto *anzeige = new QWidget();
    auto *grid = new QGridLayout(anzeige);
    auto *text = new QLabel(
        tr("Damit das Programm weiss, mit welcher Tastatur ein Juror wertet, ist es noetig diese vorher zuzuordnen.  "
           "Dazu dient dieses Fenster. \n\n Aktuell soll damit %1 %2 eine Tastatur zugeordnet werden.  %1 %2, bitte "
           "druecken Sie jetzt auf ihrem Jurierungsgeraet eine beliebige Zifferntaste.  Alle anderen Juroren "
           "benuetzen bitte waehrenddessen ihre Tastaturen nicht. \n\n Der erkannte Wertungscode wird anschliessend "
           "hier angezeigt.  Sie koennen also diesen Dialog auch zum Testen Ihrer Tastatur verwenden.")
            .arg(vorname, nachname));
    text->setWordWrap(true);
    // The dialog's width is fixed: the wrapped explanation gets the height it needs there.
    text->setMinimumHeight(text->heightForWidth(400));
    grid->addWidget(text, 0, 0, 1, 2);
    nummer = WettbewerbAttributeWidgetFactory::createEingegebeneBewertungEditor();
    grid->addWidget(WettbewerbAttributeWidgetFactory::createEingegebeneBewertungLabel(), 1, 0);
    grid->addWidget(nummer, 1, 1);
    return anzeige;
}

QWidget *TastaturZuordnungsDialog::erzeugeButtonLeiste()
{
    auto *leiste = new QWidget();
    auto *layout = new QHBoxLayout(leiste);
    bestaetigen = new QPushButton(tr("Tastaturzuordnung \nbestaetigen"));
    bestaetigen->setMinimumHeight(40);
    // The button stays disabled until numericKeyPressed has stored a device. So confirming can
    // only end the dialog once a pad has been chosen.
    bestaetigen->setEnabled(false);
    auto *abbrechen = new QPushButton(tr("Abbrechen"));
    abbrechen->setMinimumHeight(40);
    layout->addWidget(bestaetigen);
    layout->addWidget(abbrechen);
    connect(bestaetigen, &QPushButton::clicked, this, &TastaturZuordnungsDialog::schliessenUndZuordnen);
    connect(abbrechen, &QPushButton::clicked, this, &TastaturZuordnungsDialog::schliessenUndAbbrechen);
    return leiste;
}

void TastaturZuordnungsDialog::numericKeyPressed(qlonglong device, int number)
{
    log(QStringLiteral("Aufruf von numericKeyPressed fuer device ") + QString::number(device) +
        QStringLiteral(" und number ") + QString::number(number));
    nummer->setText(QString::number(number));
    // Every press overwrites the stored device. Example: a press on pad 12 and then one on pad 15
    // makes 15 the result, so a second juror pressing a key takes over the binding.
    geraet = device;
    bestaetigen->setEnabled(true);
}

void TastaturZuordnungsDialog::schliessenUndZuordnen()
{
    log(QStringLiteral("Aufruf von Schliessen und Zuordnen"));
    accept();
}

void TastaturZuordnungsDialog::schliessenUndAbbrechen()
{
    log(QStringLiteral("Aufruf von Schliessen und Abbrechen"));
    reject();
}

TastaturZuordnungVariantConverter::TastaturZuordnungVariantConverter(DatabaseContext *context)
    : context(context)
{
}

QVariant TastaturZuordnungVariantConverter::convert(const QVariant &value)
{
    // An invalid value, meaning no pad is bound, shows "Nein" without asking the context.
    if (!value.isValid())
        return QObject::tr("Nein");
    // The value is read as the id under which the context keeps a keypad. A stored id shows "Ja"
    // only while the context still holds a keypad for it.
    return context->hasKeyboard(value.toLongLong()) ? QObject::tr("Ja") : QObject::tr("Nein");
}
