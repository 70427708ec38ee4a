/*
 * Lets the user choose one event log category, or explicitly none, from a one-column list.
 * chooseCategory runs the modal dialog and turns its outcome into a result. It gives null when
 * cancelled, otherwise a new vector holding a clone of the selected category or nothing.
 * chooseInto maps that result onto a unique_ptr. The buttons, a double click and Return all end
 * the dialog through accept or reject.
 */
#include "EventLogCategoryChooseDialog.h"

#include "DatabaseContext.h"
#include "EventLogCategory.h"
#include "EventLogCategoryController.h"
#include "GuardedCall.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

EventLogCategoryList::EventLogCategoryList(DatabaseContext *ctx)
    : TypedListWidget(QStringLiteral("EventLogCategory"))
{
    initialize(ctx);
    // Relays the base signal with the row cast to a category, or null if the row is of another
    // type.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<EventLogCategory *>(row), attribute);
    });
}

std::vector<ListColumn> EventLogCategoryList::columns(DatabaseContext *)
{
    return {{EventLogCategory::Row::name, tr("Name"), 170}};
}

EventLogCategory *EventLogCategoryList::getListRow(int row)
{
    return getListenzeile(row);
}

EventLogCategory *EventLogCategoryList::getSelectedListRow()
{
    return getMarkierteListenzeile();
}

void EventLogCategoryList::setEventLogCategoryList(std::vector<EventLogCategory *> categories)
{
    setzeListe(std::move(categories));
}

std::vector<EventLogCategory *> *EventLogCategoryChooseDialog::chooseCategory(QWidget *parent, DatabaseContext *ctx,
                                                                              bool allowNoCategory)
{
    // The dialog lives on the heap with a parent and is deleted right after exec, so it does not
    // linger until the parent goes.
    auto *dialog = new EventLogCategoryChooseDialog(parent, ctx, allowNoCategory);
    std::vector<EventLogCategory *> *ergebnis = nullptr;
    if (dialog->exec() == QDialog::Accepted) {
        // An accepted dialog always yields a vector, empty when no row is selected; the caller
        // owns the vector and the clone in it.
        ergebnis = new std::vector<EventLogCategory *>();
        if (EventLogCategory *kategorie = dialog->getChosenCategory())
            ergebnis->push_back(kategorie);
    }
    delete dialog;
    return ergebnis;
}

bool EventLogCategoryChooseDialog::chooseInto(QWidget *parent, DatabaseContext *ctx,
                                              std::unique_ptr<EventLogCategory> &kategorie)
{
    std::unique_ptr<std::vector<EventLogCategory *>> wahl(chooseCategory(parent, ctx, true));
    if (!wahl)
        return false;
    // The category moves from the vector into kategorie, and wahl frees the vector itself. Cancel
    // returns false and leaves kategorie untouched, while choosing no category resets it to null.
    kategorie.reset(wahl->empty() ? nullptr : wahl->front());
    return true;
}

EventLogCategoryChooseDialog::EventLogCategoryChooseDialog(QWidget *parent, DatabaseContext *ctx, bool allowNoCategory)
    : QDialog(parent)
    , ctx(ctx)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *innen = new QVBoxLayout();
    liste = new EventLogCategoryList(ctx);
    innen->addWidget(liste);
    layout->addLayout(innen);
    layout->addWidget(createButtons(allowNoCategory));
    // A failed lookup leaves the list empty but the dialog still opens; otherwise the first
    // category is preselected.
    runGuarded(this, [&] {
        liste->setEventLogCategoryList(EventLogCategoryController().find(ctx, {}));
        if (liste->getRowCount() > 0)
            liste->selectRow(0);
    });
    setWindowTitle(tr("Choose a category"));
    connect(liste, &EventLogCategoryList::doubleClicked, this, &EventLogCategoryChooseDialog::doubleClick);
    log(QStringLiteral("Oeffne EventLogCategoryChooseDialog"));
}

QWidget *EventLogCategoryChooseDialog::createButtons(bool allowNoCategory)
{
    auto *leiste = new QWidget();
    auto *layout = new QHBoxLayout(leiste);
    auto *waehlen = new QPushButton(tr("Kategorie &waehlen"));
    auto *keine = new QPushButton(tr("&Keine Kategorie waehlen"));
    auto *abbrechen = new QPushButton(tr("Abbre&chen"));
    // The no-category button is enabled only when allowed. Choosing with an empty list or with no
    // selection still yields no category.
    keine->setEnabled(allowNoCategory);
    layout->addWidget(waehlen);
    layout->addWidget(keine);
    layout->addWidget(abbrechen);
    connect(waehlen, &QPushButton::clicked, this, &EventLogCategoryChooseDialog::closeAndChooseCategory);
    connect(keine, &QPushButton::clicked, this, &EventLogCategoryChooseDialog::closeAndChooseNoCategory);
    connect(abbrechen, &QPushButton::clicked, this, &EventLogCategoryChooseDialog::closeAndAbort);
    return leiste;
}

void EventLogCategoryChooseDialog::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("EventLogCategoryChooseDialog"), 7, text);
}

EventLogCategory *EventLogCategoryChooseDialog::getChosenCategory()
{
    EventLogCategory *kategorie = liste->getSelectedListRow();
    // A clone is returned because the list's row is deleted with the dialog in chooseCategory.
    return kategorie ? kategorie->clone() : nullptr;
}

void EventLogCategoryChooseDialog::closeAndChooseCategory()
{
    EventLogCategory *kategorie = liste->getSelectedListRow();
    log(QStringLiteral("Aufruf von Close and Choose Category, chose ")
        + (kategorie && kategorie->hasName() ? kategorie->getName() : QStringLiteral("(without name)")));
    accept();
}

void EventLogCategoryChooseDialog::closeAndChooseNoCategory()
{
    log(QStringLiteral("Aufruf von Close and Choose no Category"));
    // Clearing the selection is what makes getChosenCategory return null after accept.
    liste->clearSelection();
    accept();
}

void EventLogCategoryChooseDialog::closeAndAbort()
{
    log(QStringLiteral("Aufruf von Close and Abort"));
    reject();
}

void EventLogCategoryChooseDialog::doubleClick(EventLogCategory *, int)
{
    closeAndChooseCategory();
}

void EventLogCategoryChooseDialog::keyPressEvent(QKeyEvent *event)
{
    const bool genommen = liste->handleNavigationKey(event);
    // Return always chooses the selected category, even after the list has used the key. Other
    // keys go to the base handler only when the list did not take them.
    if (event->key() == Qt::Key_Return) {
        closeAndChooseCategory();
        return;
    }
    if (!genommen)
        QWidget::keyPressEvent(event);
}
