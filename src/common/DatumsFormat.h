#pragma once

#include <QString>

// The program-wide format of a date written as text: "d.M.yyyy" (1.3.2015).
QString datumsFormat();
// A time stamp written as text: "dd.MM.yyyy hh:mm:ss" (01.03.2015 09:05:00).
QString zeitstempelFormat();
