#pragma once

// The rows of the results tab's eight lists as entities of their result tables, in the order
// shown (index 0 adults, 1 youth): what the results export writes.

#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerWertung.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsWertung.h"

#include <memory>
#include <vector>

struct ErgebnisZeilen
{
    std::vector<std::unique_ptr<TeilnehmerWertung>> teilnehmer[2];
    std::vector<std::unique_ptr<TeilnehmerKombinationsWertung>> teilnehmerKombination[2];
    std::vector<std::unique_ptr<VereinsWertung>> vereine[2];
    std::vector<std::unique_ptr<VereinsKombinationsWertung>> vereinsKombination[2];
};

// The pointers of one list, for a strategy that only reads them.
template <class Entity>
std::vector<Entity *> zeiger(const std::vector<std::unique_ptr<Entity>> &zeilen)
{
    std::vector<Entity *> result;
    for (const auto &zeile : zeilen)
        result.push_back(zeile.get());
    return result;
}
