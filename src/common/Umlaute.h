#pragma once

#include <QString>

// The text with "ä" "ö" "ü" "Ä" "Ö" "Ü" "ß" written "ae" "oe" "ue" "Ae" "Oe" "Ue" "ss": file names
// that every system reads alike.
QString ersetzeUmlaute(const QString &text);
