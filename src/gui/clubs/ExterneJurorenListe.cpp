/*
 * Shows ExternerJuror objects in four columns and passes double-clicks on as a typed signal.
 */
#include "ExterneJurorenListe.h"

#include "Converters.h"

ExterneJurorenListe::ExterneJurorenListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("ExternerJuror"))
{
    initialize(context);
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attributeIndex) {
        // A row that is not an ExternerJuror produces no signal.
        if (auto *juror = qobject_cast<ExternerJuror *>(row))
            emit doubleClicked(juror, attributeIndex);
    });
}

void ExterneJurorenListe::setzeListe(std::vector<ExternerJuror *> juroren)
{
    TypedListWidget::setzeListe(std::move(juroren));
}

std::vector<ListColumn> ExterneJurorenListe::columns(DatabaseContext *context)
{
    using R = ExternerJuror::Row;
    return {
        {R::vorname, tr("Vorname"), 150},
        {R::nachname, tr("Nachname"), 150},
        {R::ort, tr("Ort"), 150},
        {R::staat, tr("Staat"), 150, 0, new CodeValueKurzTextVariantConverter(context, QStringLiteral("Staat"))},
    };
}
