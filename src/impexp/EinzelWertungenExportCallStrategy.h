#pragma once

#include "ExportCallStrategy.h"

#include <QtGlobal>

class Sparte;

// The single scores of every juror for the pictures of one category, for youth or adults: the
// participants by their points, ties by their picture scores best first (a missing score counts
// 0, compared up to the longest list), then by member number; each participant's pictures by
// their score; with the participant's points and rank. The category stays the caller's.
class EinzelWertungenExportCallStrategy : public ExportCallStrategy
{
public:
    // jugendCodeValueId: the code "Ja" of type "Jugend" asks for the youth list, any other for the
    // adults' list.
    EinzelWertungenExportCallStrategy(Sparte *sparte, qlonglong jugendCodeValueId)
        : sparte(sparte), jugendCodeValueId(jugendCodeValueId)
    {
    }
    void execute(DatabaseContext *ctx, QString fileName) override;

private:
    Sparte *sparte;
    qlonglong jugendCodeValueId;
};
