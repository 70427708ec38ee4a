#pragma once

// The tab of the query-log rules (kind of statement, table, console and table output) and the
// dialog of one rule; after each change the context reloads its query-log settings.

#include "EditDialog.h"
#include "ListWidget.h"
#include "LogRegelTab.h"
#include "QueryLogSettings.h"

#include <vector>


class QueryLogSettingsList : public TypedListWidget<QueryLogSettings>
{
    Q_OBJECT
public:
    explicit QueryLogSettingsList(DatabaseContext *ctx);
    QueryLogSettings *getQueryLogSettings(int row);
    QueryLogSettings *getSelectedQueryLogSettings();

public slots:
    // Takes the rules over; ordered by entity, equal entities by kind of statement.
    void setQueryLogSettingsList(std::vector<QueryLogSettings *> rules);

signals:
    void doubleClicked(QueryLogSettings *rule, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};

class QueryLogSettingsWidget : public LogRegelTab
{
    Q_OBJECT
public:
    explicit QueryLogSettingsWidget(DatabaseContext *ctx);
    QueryLogSettingsList *getListe() const;

protected:
    void ladeRegeln() override;
    QDialog *neuerDialog() override;
    QDialog *bearbeitenDialog() override;
    bool loescheMarkierte() override;
    void ladeLoggerNeu() override;

private slots:
    void doubleClick(QueryLogSettings *rule, int attributeIndex);
};

class QueryLogEditDialog : public EditDialog
{
    Q_OBJECT
public:
    // rule stays the caller's (a copy is edited); not read in NEU.
    QueryLogEditDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx, QueryLogSettings *rule, int row);

signals:
    // The dialog's own object, valid during the call.
    void newQueryLogSettingsAdded(QueryLogSettings *rule);
    void queryLogSettingsEdited(QueryLogSettings *rule, int row);

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    QString pruefungErfolgreichText(bool warNeu) override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;

private:
    QueryLogSettings *regel();

    int zeile;
    std::vector<std::pair<int, QWidget *>> editoren;
};
