/*
 * Keeps the strings and the level handed to the constructor and returns copies through the virtual
 * getters; nothing is formatted or logged here.
 */
#include "Exception.h"

#include <utility>

// Without a category or location those stay empty and the level is 0.
Exception::Exception(QString title, QString text)
    : title(std::move(title)), text(std::move(text)), level(0)
{
}

Exception::Exception(QString category, QString location, QString title, QString text)
    : title(std::move(title)), text(std::move(text)), category(std::move(category)),
      location(std::move(location)), level(9)
{
}

// The level is taken as given; no range is enforced.
Exception::Exception(QString category, QString location, int level, QString title, QString text)
    : title(std::move(title)), text(std::move(text)), category(std::move(category)),
      location(std::move(location)), level(level)
{
}

QString Exception::getCategory() const
{
    return category;
}

QString Exception::getLocation() const
{
    return location;
}

int Exception::getLevel() const
{
    return level;
}

QString Exception::getTitle() const
{
    return title;
}

QString Exception::getText() const
{
    return text;
}
