#pragma once

// What the export operations share: their log category, the labels of their log lines, and
// holding the objects an export loads until its file is written.

#include "Owned.h"
#include "Persistent.h"

#include <QString>
#include <memory>
#include <vector>

namespace exportsupport {

inline const QString kCategory = QStringLiteral("ImportExport");

// The id in decimal, or the text for none.
inline QString idText(const Persistent *object, const QString &none)
{
    return object->hasId() ? QString::number(object->getId()) : none;
}

template <class E>
std::vector<Persistent *> asPersistent(const std::vector<E *> &objects)
{
    return std::vector<Persistent *>(objects.begin(), objects.end());
}

// Owns what an export loaded; everything goes when the export ends, however it ends.
class Loaded
{
public:
    // Takes the objects and hands the pointers back.
    template <class E>
    std::vector<E *> take(std::vector<E *> objects)
    {
        for (std::unique_ptr<E> &object : controllers::own(objects))
            owned.push_back(std::move(object));
        return objects;
    }
    template <class E>
    E *take(E *object)
    {
        if (object)
            owned.emplace_back(object);
        return object;
    }

private:
    controllers::Owned<Persistent> owned;
};

} // namespace exportsupport
