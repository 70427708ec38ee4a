#pragma once

// The width of a text column as the data model declares it, for editors that must not accept
// more than their column holds. Read from one process-wide description (safe on any thread).

#include <QString>

// The characters a "varchar(n)" or "char(n)" column holds; -1 for any other column or an unknown
// entity or attribute (inherited attributes count: ("Mitglied", "titel") is Person's column).
int textColumnWidth(const QString &entity, const QString &attribute);

// An editor's own limit, cut to its column's width where the column is narrower.
int editorLimit(int ownLimit, const QString &entity, const QString &attribute);
