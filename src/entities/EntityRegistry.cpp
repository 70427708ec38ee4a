/*
 * Expands the MIROL_ENTITY_CLASSES list macro three times: into a list of names and into two
 * chains of name comparisons that construct the matching class. All three come from one list, so a
 * class added there is named and constructible here with no further edits.
 */
#include "EntityRegistry.h"

#include "EntityClasses.h"

namespace EntityRegistry {

QStringList classNames()
{
// #Class turns the class identifier into its name string.
#define MIROL_NAME(Class) QStringLiteral(#Class),
    return {MIROL_ENTITY_CLASSES(MIROL_NAME)};
#undef MIROL_NAME
}

Persistent *create(const QString &className)
{
// Names are compared in list order and the first match returns; an unknown name falls through
// every test to nullptr.
#define MIROL_CREATE(Class)                                                                                  \
    if (className == QLatin1String(#Class))                                                                  \
        return new Class();
    MIROL_ENTITY_CLASSES(MIROL_CREATE)
#undef MIROL_CREATE
    return nullptr;
}

Persistent *create(const QString &className, const std::map<QString, QVariant> &map)
{
#define MIROL_CREATE(Class)                                                                                  \
    if (className == QLatin1String(#Class))                                                                  \
        return new Class(map);
    MIROL_ENTITY_CLASSES(MIROL_CREATE)
#undef MIROL_CREATE
    return nullptr;
}

} // namespace EntityRegistry
