#pragma once

// The table of members below the member search fields (member administration, member picker,
// adding a juror). It only shows what its owner hands it; it never reads the database.

#include "ListWidget.h"
#include "Mitglied.h"

class Mitgliederliste : public TypedListWidget<Mitglied>
{
    Q_OBJECT
public:
    explicit Mitgliederliste(DatabaseContext *ctx);

public slots:
    // Replaces every row (taken over), ordered by last name, then first name; nothing selected.
    void setzeMitgliederliste(std::vector<Mitglied *> mitglieder);
    // A copy of the member becomes the last row and is selected.
    void fuegeMitgliedHinzu(Mitglied *mitglied);
    // A copy of the member replaces that row, which keeps its place and is selected.
    void mitgliedWurdeBearbeitet(Mitglied *mitglied, int zeile);

signals:
    // The double-clicked row's member (the list's own) and the attribute of the clicked column.
    void doubleClicked(Mitglied *mitglied, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};
