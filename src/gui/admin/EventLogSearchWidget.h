#pragma once

// The search half of the event-log browser: criteria over the entries with their category and
// session, the category and the session chosen in their dialogs.

#include "EventLogListeJoinModel.h"
#include "LogSuchFormular.h"

#include <memory>
#include <vector>

class EventLogCategory;
class EventLogListeJoinSearchModel;

class EventLogSearchWidget : public LogSuchFormular
{
    Q_OBJECT
public:
    EventLogSearchWidget(QWidget *parent, DatabaseContext *ctx);

signals:
    // The rows of one search; the receiver owns them.
    void sucheErfolgreich(std::vector<EventLogListeJoinModel *> rows);
    // The rows of a confirmed deletion; the receiver deletes their entries and owns the rows.
    void deleteSubmitted(std::vector<EventLogListeJoinModel *> rows);

private slots:
    void chooseCategory();

protected:
    int sucheZeilen(std::map<int, QueryConditionStrategy *> &strategien) override;
    void meldeGefunden() override;
    void meldeLoeschung() override;
    void verwirfGefunden() override;
    void verwirfAuswahl() override;

private:
    void aktualisiereKategorieText();

    EventLogListeJoinSearchModel *kriterien;
    std::unique_ptr<EventLogCategory> kategorie;
    QLineEdit *kategorieFeld = nullptr;
    Treffer<EventLogListeJoinModel> gefunden;
};
