/*
 * Stores a title and a text as given and returns copies through its two virtual getters.
 */
#include "NoSuchPrivilegeException.h"

#include <utility>

NoSuchPrivilegeException::NoSuchPrivilegeException(QString title, QString text)
    : title(std::move(title)), text(std::move(text))
{
}

QString NoSuchPrivilegeException::getTitle() const
{
    return title;
}

QString NoSuchPrivilegeException::getText() const
{
    return text;
}
