#pragma once

// The eight result lists of a competition as entities of their result tables (index 0 adults,
// 1 youth): what the result computation writes, and what the results export writes in the order
// the results tab shows them.

#include "Owned.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerWertung.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsWertung.h"

struct ErgebnisZeilen
{
    controllers::Owned<TeilnehmerWertung> teilnehmer[2];
    controllers::Owned<TeilnehmerKombinationsWertung> teilnehmerKombination[2];
    controllers::Owned<VereinsWertung> vereine[2];
    controllers::Owned<VereinsKombinationsWertung> vereinsKombination[2];
};
