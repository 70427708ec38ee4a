/*
 * Runs a tab of log rules. The constructor puts the member's list to the left of a column of
 * buttons and connects the buttons; the member's constructor then calls starte for the first load.
 * Each button runs its step under runGuarded and logs a call line. After a stored change the tab
 * reloads the list, selecting its first row, and calls ladeLoggerNeu. Edit and delete stay enabled
 * only while exactly one row is selected, and they are set again after every reload.
 */
#include "LogRegelTab.h"

#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "ListWidget.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QPushButton>
#include <QVBoxLayout>

// Fills only the texts that every rule dialog shares; the caller adds the call lines for storing
// and cancelling, as queryLogTexte shows.
EditDialog::Texte regelDialogTexte(const QString &klassenName)
{
    EditDialog::Texte t;
    t.klassenName = klassenName;
    t.titelNeu = LogRegelTab::tr("Neue Einstellungen anlegen");
    t.titelAnsehen = LogRegelTab::tr("Informationen zur Einstellung");
    t.titelBearbeiten = LogRegelTab::tr("Einstellungen bearbeiten");
    t.speichernNeu = LogRegelTab::tr("Neue Einstellungen &speichern");
    t.modusNeu = QStringLiteral("NEW");
    t.modusAnsehen = QStringLiteral("VIEW");
    t.modusBearbeiten = QStringLiteral("EDIT");
    return t;
}

void uebernimmAngezeigtes(QAbstractListModel *regel, const std::vector<std::pair<int, QWidget *>> &editoren)
{
    // Only attributes that are still invalid after the form's submit are filled, so a value the
    // form wrote is never overwritten. The editor's Qt user property (text for a line edit,
    // checked for a check box) is read the same way for every kind of editor.
    for (const auto &[attribut, editor] : editoren) {
        const QModelIndex index = regel->index(attribut);
        if (regel->data(index, Qt::EditRole).isValid())
            continue;
        const QByteArray property = editor->metaObject()->userProperty().name();
        regel->setData(index, editor->property(property.constData()), Qt::EditRole);
    }
}

LogRegelTab::LogRegelTab(DatabaseContext *ctx, ListWidget *liste, const QString &logOrt)
    : ctx(ctx)
    , liste(liste)
    , logOrt(logOrt)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(liste);
    auto *spalte = new QWidget();
    auto *knoepfe = new QVBoxLayout(spalte);
    hinzufuegenButton = new QPushButton(tr("Hi&nzufuegen"));
    bearbeitenButton = new QPushButton(tr("&Bearbeiten"));
    loeschenButton = new QPushButton(tr("&Loeschen"));
    knoepfe->addWidget(hinzufuegenButton);
    knoepfe->addWidget(bearbeitenButton);
    knoepfe->addWidget(loeschenButton);
    // The stretch pushes the three buttons to the top of their column.
    knoepfe->addStretch();
    layout->addWidget(spalte);
    connect(hinzufuegenButton, &QPushButton::clicked, this, &LogRegelTab::openNewSettingDialog);
    connect(bearbeitenButton, &QPushButton::clicked, this, &LogRegelTab::openSettingEditDialog);
    connect(loeschenButton, &QPushButton::clicked, this, &LogRegelTab::deleteSetting);
}

void LogRegelTab::starte()
{
    loadSettings();
    updateButtons();
    // loadSettings has already set the buttons once; from here on each change of the list's
    // selection updates them.
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LogRegelTab::settingSelectionChanged);
}

ListWidget *LogRegelTab::regelListe() const
{
    return liste;
}

void LogRegelTab::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), logOrt, 7, text);
}

void LogRegelTab::loadSettings()
{
    // The load and the selection of the first row run together under runGuarded, so a load that
    // throws does not skip the updateButtons call below.
    runGuarded(this, [this] {
        ladeRegeln();
        if (liste->getRowCount() > 0)
            liste->selectRow(0);
    });
    // A reset of the list's model clears the selection without a signal.
    updateButtons();
}

void LogRegelTab::updateButtons()
{
    const bool eine = liste->isOneRowSelected();
    bearbeitenButton->setEnabled(eine);
    loeschenButton->setEnabled(eine);
}

void LogRegelTab::openNewSettingDialog()
{
    log(QStringLiteral("Aufruf von Open New Setting Dialog"));
    // A dialog that is not accepted leaves the list and the logger unreloaded.
    if (neuerDialog()->exec() != QDialog::Accepted)
        return;
    loadSettings();
    // loadSettings guards itself, so only the logger reload needs its own runGuarded.
    runGuarded(this, [this] { ladeLoggerNeu(); });
}

void LogRegelTab::openSettingEditDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Open Setting Edit Dialog"));
        QDialog *dialog = bearbeitenDialog();
        // A null dialog means no row is selected, and then nothing is opened.
        if (!dialog || dialog->exec() != QDialog::Accepted)
            return;
        loadSettings();
        ladeLoggerNeu();
    });
}

void LogRegelTab::deleteSetting()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Delete Setting"));
        // False when no row was selected; then neither the list nor the logger is reloaded.
        if (!loescheMarkierte())
            return;
        loadSettings();
        ladeLoggerNeu();
    });
}

void LogRegelTab::settingSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    updateButtons();
}

void LogRegelTab::keyPressEvent(QKeyEvent *event)
{
    // Navigation keys that the list handles stop here; every other key goes on to QWidget's
    // default handling.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
