#pragma once

// The new objects a controller returns are the caller's. Owned<T> holds them for as long as the
// caller needs them; the controllers keep taking and returning plain pointers:
//
//     const controllers::Owned<Sparte> sparten = controllers::own(SparteController().findByWettbewerb(ctx, w));
//     for (Sparte *sparte : controllers::raw(sparten))
//         ...
//     SparteController().removeAll(ctx, controllers::raw(sparten));
//
// release hands the objects on to a new owner (a list that takes its rows over).

#include <memory>
#include <vector>

namespace controllers {

template <class T>
using Owned = std::vector<std::unique_ptr<T>>;

// Deletes the objects and empties the vector.
template <class T>
void deleteAll(std::vector<T *> &objects)
{
    for (T *object : objects)
        delete object;
    objects.clear();
}

// Takes the objects over (null ones included); nothing is lost when making room fails.
template <class T>
Owned<T> own(std::vector<T *> objects)
{
    Owned<T> owned;
    try {
        owned.reserve(objects.size());
    } catch (...) {
        deleteAll(objects);
        throw;
    }
    for (T *object : objects)
        owned.emplace_back(object);
    return owned;
}

// The objects as the plain pointers the controllers take; still the Owned's.
template <class T>
std::vector<T *> raw(const Owned<T> &objects)
{
    std::vector<T *> pointers;
    pointers.reserve(objects.size());
    for (const auto &object : objects)
        pointers.push_back(object.get());
    return pointers;
}

// The objects for a new owner; the Owned is left empty.
template <class T>
std::vector<T *> release(Owned<T> &objects)
{
    std::vector<T *> pointers;
    pointers.reserve(objects.size());
    for (auto &object : objects)
        pointers.push_back(object.release());
    objects.clear();
    return pointers;
}

} // namespace controllers
