/*
 * Provides the query-log rule tab: a typed list of QueryLogSettings, the tab that fills it through
 * QueryLogSettingsController, and the edit dialog. The dialog works on a copy of the selected
 * rule, or on a new one. On store it fills the attributes the form left null from its editors and
 * turns a blank entity into null. It then saves through the controller and has the context reload
 * the query-log settings. The tab reloads its list after an accepted dialog or a deletion.
 */
#include "QueryLogSettingsWidget.h"

#include "CodeValueComboBox.h"
#include "Converters.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "QueryLogSettings.h"
#include "QueryLogSettingsController.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using QS = QueryLogSettings::Row;

// Adds the call lines for the store and cancel buttons to the texts shared by the rule dialogs.
EditDialog::Texte queryLogTexte()
{
    EditDialog::Texte t = regelDialogTexte(QStringLiteral("QueryLogEditDialog"));
    t.aufrufSpeichern = QStringLiteral("Aufruf von Close And Store");
    t.aufrufAbbrechen = QStringLiteral("Aufruf von Close Without Store");
    return t;
}

} // namespace

QueryLogSettingsList::QueryLogSettingsList(DatabaseContext *ctx)
    : TypedListWidget(QStringLiteral("QueryLogSettings"))
{
    initialize(ctx);
    // The generic row is cast back to QueryLogSettings; a row of any other type would reach the
    // signal as null.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<QueryLogSettings *>(row), attribute);
    });
}

std::vector<ListColumn> QueryLogSettingsList::columns(DatabaseContext *ctx)
{
    // The query type and the two flags are shown through converters (the short text of the
    // QueryType code, and a bool); the entity column shows its raw value.
    return {{QS::queryType, tr("Art der Abfrage"), 200, 0,
             new CodeValueKurzTextVariantConverter(ctx, QStringLiteral("QueryType"))},
            {QS::entity, tr("Betroffene Entitaet"), 170},
            {QS::toStdOut, tr("Konsolenausgabe"), 170, 0, new BoolConverter()},
            {QS::toDB, tr("Datenbank-Ausgabe"), 170, 0, new BoolConverter()}};
}

std::vector<ListSortKey> QueryLogSettingsList::defaultSort() const
{
    // Rows sort by query type, and by entity within one type.
    return {{QS::queryType}, {QS::entity}};
}

QueryLogSettings *QueryLogSettingsList::getQueryLogSettings(int row)
{
    return getListenzeile(row);
}

QueryLogSettings *QueryLogSettingsList::getSelectedQueryLogSettings()
{
    return getMarkierteListenzeile();
}

void QueryLogSettingsList::setQueryLogSettingsList(std::vector<QueryLogSettings *> rules)
{
    setzeListe(std::move(rules));
}

QueryLogSettingsWidget::QueryLogSettingsWidget(DatabaseContext *ctx)
    : LogRegelTab(ctx, new QueryLogSettingsList(ctx), QStringLiteral("QueryLogSettingsWidget"))
{
    // starte runs the first load; the double-click connection is made after it and opens the same
    // dialog as the edit button.
    starte();
    connect(getListe(), &QueryLogSettingsList::doubleClicked, this, &QueryLogSettingsWidget::doubleClick);
}

QueryLogSettingsList *QueryLogSettingsWidget::getListe() const
{
    return static_cast<QueryLogSettingsList *>(regelListe());
}

void QueryLogSettingsWidget::ladeRegeln()
{
    // Empty criteria: every stored rule.
    getListe()->setQueryLogSettingsList(QueryLogSettingsController().find(ctx, {}));
}

QDialog *QueryLogSettingsWidget::neuerDialog()
{
    // Row 0 is only passed along; adding a new rule sends a signal without it.
    return new QueryLogEditDialog(this, NEU, ctx, nullptr, 0);
}

QDialog *QueryLogSettingsWidget::bearbeitenDialog()
{
    QueryLogSettings *regel = getListe()->getSelectedQueryLogSettings();
    // The dialog clones the rule, so the list's row stays untouched until the reload after a
    // store.
    return regel ? new QueryLogEditDialog(this, BEARBEITEN, ctx, regel, 0) : nullptr;
}

bool QueryLogSettingsWidget::loescheMarkierte()
{
    QueryLogSettings *regel = getListe()->getSelectedQueryLogSettings();
    if (!regel)
        return false;
    // Returning true makes the tab reload both the list and the logger.
    QueryLogSettingsController().remove(ctx, regel);
    return true;
}

void QueryLogSettingsWidget::ladeLoggerNeu()
{
    ctx->reloadQueryLogSettings();
}

void QueryLogSettingsWidget::doubleClick(QueryLogSettings *, int)
{
    // Opens the dialog for the selected row; the clicked row and column are not used.
    openSettingEditDialog();
}

// NEU or a null rule starts from an empty QueryLogSettings; otherwise a clone is edited, so
// cancelling leaves the list's rule as it was.
QueryLogEditDialog::QueryLogEditDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx,
                                       QueryLogSettings *rule, int row)
    : EditDialog(parent, modus, ctx, modus == NEU || !rule ? new QueryLogSettings() : rule->clone(), queryLogTexte())
    , zeile(row)
{
    // The dialog deletes itself when closed; the tab that runs exec on it never deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    baue();
}

QueryLogSettings *QueryLogEditDialog::regel()
{
    return arbeitsObjekt<QueryLogSettings>();
}

QWidget *QueryLogEditDialog::erzeugeFelder(DialogModus)
{
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    EntityForm *f = form();
    // The boxes can be toggled in every mode; only a store writes them.
    auto *konsole = new QCheckBox();
    auto *tabelle = new QCheckBox();
    f->bind(konsole, QS::toStdOut);
    f->bind(tabelle, QS::toDB);
    grid->addWidget(erzeugeLabel(tr("Art der Abfrage")), 0, 0);
    // The query type is bound through the form's code editor and is not listed in editoren.
    grid->addWidget(f->code(QS::queryType, context, QStringLiteral("QueryType")), 0, 1);
    QLineEdit *entitaet = f->text(QS::entity, 100);
    grid->addWidget(erzeugeLabel(tr("Betroffene Entitaet")), 0, 2);
    grid->addWidget(entitaet, 0, 3);
    grid->addWidget(erzeugeLabel(tr("Ausgabe auf Konsole")), 1, 0);
    grid->addWidget(konsole, 1, 1);
    grid->addWidget(erzeugeLabel(tr("Ausgabe in QueryLog-Tabelle")), 1, 2);
    grid->addWidget(tabelle, 1, 3);
    // These three get what they show whenever the form left them null. Example: on a new rule, a
    // box that was never clicked stores its unchecked state.
    editoren = {{QS::entity, entitaet}, {QS::toStdOut, konsole}, {QS::toDB, tabelle}};
    // Loaded after the bindings, so each editor shows the rule's values.
    f->load();
    return felder;
}

QString QueryLogEditDialog::pruefungErfolgreichText(bool warNeu)
{
    // A new rule logs alreadyInDB = 0, an edited one 1.
    return QStringLiteral("==> Pruefung erfolgreich, alreadyInDB = ") + (warNeu ? "0" : "1");
}

void QueryLogEditDialog::speichere()
{
    QueryLogSettings *r = regel();
    // Must run before the entity check below, so an entity that was only shown, never typed, is
    // tested too. Example: an entity of three spaces trims to empty and is stored as null.
    uebernimmAngezeigtes(r, editoren);
    // The logger reads a null entity as "every table"; an empty text would match none.
    if (!r->hasEntity() || r->getEntity().trimmed().isEmpty())
        r->setEntityNull();
    // Saves the working copy; the list shows the change only after the tab's reload.
    QueryLogSettingsController().save(context, r);
}

void QueryLogEditDialog::nachDemSpeichern(bool warNeu)
{
    // An edit's signal carries the row index given to the constructor.
    if (warNeu)
        emit newQueryLogSettingsAdded(regel());
    else
        emit queryLogSettingsEdited(regel(), zeile);
    // After an accepted dialog, the tab's ladeLoggerNeu makes this same reload call.
    context->reloadQueryLogSettings();
}
