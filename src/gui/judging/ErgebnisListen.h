#pragma once

// The four result lists of the results tab: participants per category, participants over the
// combination, clubs per category, clubs over the combination. They share one implementation:
// filled rows are sorted into ranking order and numbered 1, 2, 3 ... in that order (equal points
// never share a rank); a double click hands on the row. Each list only declares its columns and
// sort keys.

#include "ListWidget.h"
#include "TeilnehmerKombinationsWertungsListeJoinModel.h"
#include "TeilnehmerWertungsListeJoinModel.h"
#include "VereinsKombinationsWertungsListeJoinModel.h"
#include "VereinsWertungsListeJoinModel.h"

#include <vector>

template <class Row>
class ErgebnisListe : public TypedListWidget<Row>
{
protected:
    explicit ErgebnisListe(QString rowTypeName)
        : TypedListWidget<Row>(std::move(rowTypeName))
    {
    }

    // Replaces the rows (taking them over), sorts them by the list's keys and sets the ranks.
    void setzeErgebnisse(std::vector<Row *> rows)
    {
        TypedListWidget<Row>::setzeListe(std::move(rows));
        int rang = 0;
        for (QAbstractListModel *row : this->getListContents())
            static_cast<Row *>(row)->setWertungRang(++rang);
    }
};

class TeilnehmerWertungsListe : public ErgebnisListe<TeilnehmerWertungsListeJoinModel>
{
    Q_OBJECT
public:
    explicit TeilnehmerWertungsListe(DatabaseContext *ctx);

public slots:
    void setzeListe(std::vector<TeilnehmerWertungsListeJoinModel *> rows);

signals:
    void doubleClicked(TeilnehmerWertungsListeJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};

class TeilnehmerKombinationsWertungsListe : public ErgebnisListe<TeilnehmerKombinationsWertungsListeJoinModel>
{
    Q_OBJECT
public:
    explicit TeilnehmerKombinationsWertungsListe(DatabaseContext *ctx);

public slots:
    void setzeListe(std::vector<TeilnehmerKombinationsWertungsListeJoinModel *> rows);

signals:
    void doubleClicked(TeilnehmerKombinationsWertungsListeJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};

class VereinsWertungsListe : public ErgebnisListe<VereinsWertungsListeJoinModel>
{
    Q_OBJECT
public:
    explicit VereinsWertungsListe(DatabaseContext *ctx);

public slots:
    void setzeListe(std::vector<VereinsWertungsListeJoinModel *> rows);

signals:
    void doubleClicked(VereinsWertungsListeJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};

class VereinsKombinationsWertungsListe : public ErgebnisListe<VereinsKombinationsWertungsListeJoinModel>
{
    Q_OBJECT
public:
    explicit VereinsKombinationsWertungsListe(DatabaseContext *ctx);

public slots:
    void setzeListe(std::vector<VereinsKombinationsWertungsListeJoinModel *> rows);

signals:
    void doubleClicked(VereinsKombinationsWertungsListeJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};
