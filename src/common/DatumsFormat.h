#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The program-wide text forms of dates and time stamps: in forms, list cells, the import/export
// file and the log views. Pure functions, also used by worker threads.

// A date written as text: "d.M.yyyy" (1.3.2015).
QString datumsFormat();
// A time stamp written as text: "dd.MM.yyyy hh:mm:ss" (01.03.2015 09:05:00).
QString zeitstempelFormat();

bool istGueltigesDatum(const QString &text);
// An invalid date when the text does not parse.
QDate wandleInDatum(const QString &text);
QString datumZuText(const QDate &datum);
QString zeitstempelZuText(const QDateTime &zeitstempel);
// Accepts a date alone or with a time to the minute or second, "." or ":" between the time's
// parts; an invalid time stamp when none of these forms fits.
QDateTime wandleInZeitstempel(const QString &text);
// The hint the search forms show beside a time-stamp field (translated).
QString zeitstempelFormatHinweis();
// A duration as "%1 Stunden, %2 Minuten, %3 Sekunden", "%1 Minuten, %2 Sekunden" or "%1 Sekunden"
// (translated): how long an export took.
QString zeitspanneZuText(int sekunden);
