#pragma once

// The choice of one event-log category, or explicitly none, from the list of all categories.

#include "EventLogCategory.h"
#include "ListWidget.h"

#include <QDialog>
#include <memory>
#include <vector>

class DatabaseContext;
class QKeyEvent;

class EventLogCategoryList : public TypedListWidget<EventLogCategory>
{
    Q_OBJECT
public:
    explicit EventLogCategoryList(DatabaseContext *ctx);
    EventLogCategory *getListRow(int row);
    EventLogCategory *getSelectedListRow();

public slots:
    // Takes the categories over, in the given order.
    void setEventLogCategoryList(std::vector<EventLogCategory *> categories);

signals:
    void doubleClicked(EventLogCategory *category, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
};

class EventLogCategoryChooseDialog : public QDialog
{
    Q_OBJECT
public:
    // Null when cancelled; else a new vector, empty for "no category" or holding a copy of the
    // chosen category. The caller owns the vector and the category.
    static std::vector<EventLogCategory *> *chooseCategory(QWidget *parent, DatabaseContext *ctx, bool allowNoCategory);
    // The choice (with "no category" allowed) into a field that holds a category: false when
    // cancelled, else the field holds the chosen copy or is empty for "no category".
    static bool chooseInto(QWidget *parent, DatabaseContext *ctx, std::unique_ptr<EventLogCategory> &kategorie);

    EventLogCategoryChooseDialog(QWidget *parent, DatabaseContext *ctx, bool allowNoCategory);
    // A copy of the only selected category (the caller owns it), else null.
    EventLogCategory *getChosenCategory();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void closeAndChooseCategory();
    void closeAndChooseNoCategory();
    void closeAndAbort();
    void doubleClick(EventLogCategory *category, int attributeIndex);

private:
    QWidget *createButtons(bool allowNoCategory);
    void log(const QString &text);

    DatabaseContext *ctx;
    EventLogCategoryList *liste;
};
