#pragma once

// The clubs found by the club search: number, name and town, ordered by number.

#include "ListWidget.h"
#include "Verein.h"

#include <vector>

class VereinsListe : public TypedListWidget<Verein>
{
    Q_OBJECT
public:
    explicit VereinsListe(DatabaseContext *context);

public slots:
    // Takes the clubs over and shows them ordered by "Nummer".
    void setzeVereinsListe(std::vector<Verein *> vereine);

signals:
    // The list's own club (valid until the next fill) and the attribute of the clicked column.
    void doubleClicked(Verein *verein, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;
};
