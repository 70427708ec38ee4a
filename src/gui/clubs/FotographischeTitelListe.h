#pragma once

// The photographic titles of a member on the titles tab of the member dialog. Nothing is written
// while the titles are edited: the list keeps what the member dialog stores when it saves the
// member: the new titles (no id), the stored titles edited since (by id, the rows' own objects)
// and copies of the stored titles deleted since (by id, owned by the list), and which title is
// the member's highest (at most one row carries the flag).

#include "FotographischerTitel.h"
#include "ListWidget.h"

#include <map>
#include <memory>

class FotographischeTitelListe : public TypedListWidget<FotographischerTitel>
{
    Q_OBJECT
public:
    explicit FotographischeTitelListe(DatabaseContext *ctx);
    ~FotographischeTitelListe() override;

    std::vector<FotographischerTitel *> getNeueTitel();
    std::map<qlonglong, FotographischerTitel *> getBearbeiteteTitel() const;
    // The list keeps owning the copies until vergesseGeloeschteTitel.
    std::map<qlonglong, FotographischerTitel *> getGeloeschteTitel() const;
    // Once the deleted titles are gone from the database: drops (and frees) their copies.
    void vergesseGeloeschteTitel();

public slots:
    // Replaces every row (taken over), newest award first; the records stay as they are.
    void setzeListe(std::vector<FotographischerTitel *> titel);
    // The title (taken over) becomes the last row and is selected; highest-title rule.
    void fuegeTitelHinzu(FotographischerTitel *titel);
    // The title (taken over) replaces that row and is selected; a stored one is recorded as
    // edited; highest-title rule.
    void titelWurdeBearbeitet(FotographischerTitel *titel, int zeile);
    // Removes the row (titel may be its own object); a stored title is recorded as deleted and no
    // longer as edited. Selects the row now at that place, or the one before at the end.
    void loescheTitel(FotographischerTitel *titel, int zeile);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;

private:
    // When titel is flagged highest: only row zeile (and titel) keep the flag.
    void aktualisiereHoechstenTitel(FotographischerTitel *titel, int zeile);

    std::map<qlonglong, std::unique_ptr<FotographischerTitel>> geloeschteTitel;
    std::map<qlonglong, FotographischerTitel *> bearbeiteteTitel;
};
