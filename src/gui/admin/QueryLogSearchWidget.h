#pragma once

// The search half of the query-log browser: criteria over the logged statements with their
// session, the session chosen in its dialog.

#include "LogSuchFormular.h"
#include "QueryLogListeJoinModel.h"

#include <vector>

class QueryLogListeJoinSearchModel;

class QueryLogSearchWidget : public LogSuchFormular
{
    Q_OBJECT
public:
    QueryLogSearchWidget(QWidget *parent, DatabaseContext *ctx);

signals:
    // The rows of one search; the receiver owns them.
    void sucheErfolgreich(std::vector<QueryLogListeJoinModel *> rows);
    // The rows of a confirmed deletion; the receiver deletes their entries and owns the rows.
    void deleteSubmitted(std::vector<QueryLogListeJoinModel *> rows);

protected:
    int sucheZeilen(std::map<int, QueryConditionStrategy *> &strategien) override;
    void meldeGefunden() override;
    void meldeLoeschung() override;
    void verwirfGefunden() override;

private:
    QueryLogListeJoinSearchModel *kriterien;
    Treffer<QueryLogListeJoinModel> gefunden;
};
