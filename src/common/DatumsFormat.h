#pragma once

#include <QString>

// The program-wide format of a date written as text: "d.M.yyyy" (1.3.2015).
QString datumsFormat();
