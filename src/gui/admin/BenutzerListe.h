#pragma once

// The application users as a list: user name, the two login flags and the member's number and
// names, ordered by user name after each fill.

#include "BenutzerListeJoinModel.h"
#include "ListWidget.h"

#include <vector>

class BenutzerListe : public TypedListWidget<BenutzerListeJoinModel>
{
    Q_OBJECT
public:
    explicit BenutzerListe(DatabaseContext *ctx);

public slots:
    // Takes the rows over and orders them by user name.
    void setzeBenutzerListe(std::vector<BenutzerListeJoinModel *> rows);
    // A copy of the row becomes the last row and is selected; the row stays the caller's.
    void fuegeBenutzerHinzu(BenutzerListeJoinModel *row);
    // A copy of the row replaces the row at that index and is selected.
    void benutzerWurdeBearbeitet(BenutzerListeJoinModel *row, int zeile);

signals:
    // The list's own row and the attribute shown in the clicked column.
    void doubleClicked(BenutzerListeJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};
