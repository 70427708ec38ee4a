/*
 * Lists every event-log rule with its category's name in a LogRegelTab and supplies the tab's
 * hooks for loading, the new and edit dialogs, deletion and the logger reload. ladeRegeln builds
 * one join row per rule from one rule query and one category query, and the list takes those rows
 * over. The edit and delete paths both turn the selected row back into a rule object through the
 * join controller and work on that temporary.
 */
#include "EventLogSettingsWidget.h"

#include "Converters.h"
#include "DatabaseContext.h"
#include "EventLogCategory.h"
#include "EventLogCategoryController.h"
#include "EventLogEditDialog.h"
#include "EventLogSettings.h"
#include "EventLogSettingsController.h"
#include "EventLogSettingsListeJoinController.h"
#include "EventLogSettingsListeJoinModel.h"
#include "Owned.h"
#include <map>
#include <memory>

using controllers::Owned;
using controllers::own;

namespace {

using ER = EventLogSettingsListeJoinModel::Row;

} // namespace

EventLogSettingsList::EventLogSettingsList(DatabaseContext *ctx)
    : TypedListWidget(QStringLiteral("EventLogSettingsListJoinModel"))
{
    initialize(ctx);
    // The lambda narrows the generic row to this list's row type for the typed signal;
    // qobject_cast gives null for a row of another type.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<EventLogSettingsListeJoinModel *>(row), attribute);
    });
}

// Both boolean columns are shown through a BoolConverter; the context is not used.
std::vector<ListColumn> EventLogSettingsList::columns(DatabaseContext *)
{
    return {{ER::categoryName, tr("Kategorie"), 150},
            {ER::settingsLocation, tr("Code-Standort"), 150},
            {ER::settingsLevelOperand, tr("Level-Operand"), 120},
            {ER::settingsLevel, tr("Level"), 80},
            {ER::settingsToStdOut, tr("Konsolenausgabe"), 140, 0, new BoolConverter()},
            {ER::settingsToDB, tr("Datenbankausgabe"), 160, 0, new BoolConverter()}};
}

// Sorted by location first, then by category name.
std::vector<ListSortKey> EventLogSettingsList::defaultSort() const
{
    return {{ER::settingsLocation}, {ER::categoryName}};
}

EventLogSettingsListeJoinModel *EventLogSettingsList::getListRow(int row)
{
    return getListenzeile(row);
}

EventLogSettingsListeJoinModel *EventLogSettingsList::getSelectedListRow()
{
    return getMarkierteListenzeile();
}

void EventLogSettingsList::setEventLogSettingsList(std::vector<EventLogSettingsListeJoinModel *> rows)
{
    setzeListe(std::move(rows));
}

EventLogSettingsWidget::EventLogSettingsWidget(DatabaseContext *ctx)
    : LogRegelTab(ctx, new EventLogSettingsList(ctx), QStringLiteral("EventLogSettingsWidget"))
{
    starte();
    // A double click opens the edit dialog on the selected row; the row and column passed are
    // ignored.
    connect(getListe(), &EventLogSettingsList::doubleClicked, this, &EventLogSettingsWidget::doubleClick);
}

EventLogSettingsList *EventLogSettingsWidget::getListe() const
{
    // The base holds the list passed in the constructor, always an EventLogSettingsList here, so
    // the static_cast holds.
    return static_cast<EventLogSettingsList *>(regelListe());
}

void EventLogSettingsWidget::ladeRegeln()
{
    // Owned frees the found rules when this method returns.
    Owned<EventLogSettings> regeln = own(EventLogSettingsController().find(ctx, {}));
    // The categories in one query, not one per rule.
    std::map<qlonglong, std::unique_ptr<EventLogCategory>> kategorien;
    for (EventLogCategory *kategorie : EventLogCategoryController().find(ctx, {}))
        kategorien[kategorie->getId()].reset(kategorie);
    std::vector<EventLogSettingsListeJoinModel *> zeilen;
    for (const auto &regel : regeln) {
        auto *zeile = new EventLogSettingsListeJoinModel();
        EventLogSettingsListeJoinController::fillEventLogSettings(zeile, regel.get());
        // A category id naming no row leaves the category columns empty.
        if (regel->hasCategory()) {
            const auto kategorie = kategorien.find(regel->getCategory());
            if (kategorie != kategorien.end())
                EventLogSettingsListeJoinController::fillEventLogCategory(zeile, kategorie->second.get());
        }
        zeilen.push_back(zeile);
    }
    // The list takes the rows over; rules and categories are freed on return.
    getListe()->setEventLogSettingsList(zeilen);
}

QDialog *EventLogSettingsWidget::neuerDialog()
{
    // NEU with no settings makes the dialog start from an empty rule.
    return new EventLogEditDialog(this, NEU, ctx, nullptr, 0);
}

QDialog *EventLogSettingsWidget::bearbeitenDialog()
{
    EventLogSettingsListeJoinModel *zeile = getListe()->getSelectedListRow();
    if (!zeile)
        return nullptr;
    // The dialog edits a copy of its own.
    std::unique_ptr<EventLogSettings> regel(EventLogSettingsListeJoinController::extractEventLogSettings(zeile));
    // regel is freed on return, after the dialog's constructor has made its clone.
    return new EventLogEditDialog(this, BEARBEITEN, ctx, regel.get(), 0);
}

bool EventLogSettingsWidget::loescheMarkierte()
{
    EventLogSettingsListeJoinModel *zeile = getListe()->getSelectedListRow();
    if (!zeile)
        return false;
    std::unique_ptr<EventLogSettings> regel(EventLogSettingsListeJoinController::extractEventLogSettings(zeile));
    // The rule is rebuilt from the list row, so the removal works from the row's values, not from
    // a fresh read.
    EventLogSettingsController().remove(ctx, regel.get());
    return true;
}

void EventLogSettingsWidget::ladeLoggerNeu()
{
    ctx->reloadEventLogSettings();
}

void EventLogSettingsWidget::doubleClick(EventLogSettingsListeJoinModel *, int)
{
    openSettingEditDialog();
}
