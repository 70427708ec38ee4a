#pragma once

// The tab of the event-log rules: every rule with its category's name, added, edited and deleted;
// after each change the context reloads its event-log settings.

#include "EventLogSettingsListeJoinModel.h"
#include "ListWidget.h"

#include "LogRegelTab.h"
#include <vector>

class DatabaseContext;

class EventLogSettingsList : public TypedListWidget<EventLogSettingsListeJoinModel>
{
    Q_OBJECT
public:
    explicit EventLogSettingsList(DatabaseContext *ctx);
    EventLogSettingsListeJoinModel *getListRow(int row);
    EventLogSettingsListeJoinModel *getSelectedListRow();

public slots:
    // Takes the rows over; ordered by category, equal categories by location.
    void setEventLogSettingsList(std::vector<EventLogSettingsListeJoinModel *> rows);

signals:
    void doubleClicked(EventLogSettingsListeJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};

class EventLogSettingsWidget : public LogRegelTab
{
    Q_OBJECT
public:
    explicit EventLogSettingsWidget(DatabaseContext *ctx);
    EventLogSettingsList *getListe() const;

protected:
    void ladeRegeln() override;
    QDialog *neuerDialog() override;
    QDialog *bearbeitenDialog() override;
    bool loescheMarkierte() override;
    void ladeLoggerNeu() override;

private slots:
    void doubleClick(EventLogSettingsListeJoinModel *row, int attributeIndex);
};
