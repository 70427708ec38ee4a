#include "JudgingSupport.h"

#include "DatabaseContext.h"
#include "Durchgang.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "EinzelWertungsAuswahlSearchModel.h"
#include "QueryConditionStrategy.h"
#include "SQLText.h"
#include "Wertung.h"
#include "WertungController.h"

#include <QString>
#include <QVariant>
#include <map>

namespace {

// The criterion "wertung" of the single-score search.
constexpr int kWertungKriterium = 0;

// The single scores whose score row belongs to the round given as the value: a subselect, so
// that a round of any size costs one statement.
class WertungImDurchgangStrategy : public QueryConditionStrategy
{
public:
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override
    {
        if (value.isValid())
            conditions.push_back(column + QStringLiteral(" IN (SELECT id FROM Wertung WHERE durchgang = ")
                                 + toSqlLiteral(value.toLongLong()) + QLatin1Char(')'));
    }
};

} // namespace

std::vector<EinzelWertung *> einzelWertungenDesDurchgangs(DatabaseContext *ctx, Durchgang *durchgang)
{
    if (!durchgang->hasId())
        return {};
    EinzelWertungsAuswahlSearchModel kriterien;
    kriterien.setWertung(durchgang->getId());
    std::map<int, QueryConditionStrategy *> strategien{{kWertungKriterium, new WertungImDurchgangStrategy}};
    return EinzelWertungController().search(ctx, &kriterien, strategien);
}

ZeilenDesDurchgangs::ZeilenDesDurchgangs(DatabaseContext *ctx, Durchgang *durchgang)
    : wertungen(controllers::own(WertungController().findByDurchgang(ctx, durchgang)))
    , einzelWertungen(controllers::own(einzelWertungenDesDurchgangs(ctx, durchgang)))
{
}
