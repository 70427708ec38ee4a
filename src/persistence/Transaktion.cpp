#include "Transaktion.h"

#include "Persistent.h"

void logZurueckgesetzt(DatabaseContext *context, const QString &category, const QString &location,
                       const QString &title, const QString &text)
{
    context->log(category, location, 9,
                 QStringLiteral("Aenderungen zurueckgesetzt nach Fehler: ") + title + QStringLiteral("; ") + text);
}

std::vector<Persistent *> ohneId(const std::vector<Persistent *> &objekte)
{
    std::vector<Persistent *> result;
    for (Persistent *objekt : objekte)
        if (objekt && !objekt->hasId())
            result.push_back(objekt);
    return result;
}

void vergissNeueIds(const std::vector<Persistent *> &neueObjekte)
{
    for (Persistent *objekt : neueObjekte) {
        objekt->setIdNull();
        objekt->setCreate_tistNull();
        objekt->setMut_tistNull();
    }
}
