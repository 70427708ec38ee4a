#pragma once

// The new objects a controller or a computation returns, owned for as long as an action needs
// them, and handed on as the plain pointers the controllers take.

#include <memory>
#include <vector>

template <class T>
std::vector<std::unique_ptr<T>> besitze(std::vector<T *> objekte)
{
    std::vector<std::unique_ptr<T>> besessen;
    besessen.reserve(objekte.size());
    for (T *objekt : objekte)
        besessen.emplace_back(objekt);
    return besessen;
}

template <class T>
std::vector<T *> roh(const std::vector<std::unique_ptr<T>> &objekte)
{
    std::vector<T *> zeiger;
    zeiger.reserve(objekte.size());
    for (const auto &objekt : objekte)
        zeiger.push_back(objekt.get());
    return zeiger;
}
