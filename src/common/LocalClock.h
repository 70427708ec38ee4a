#pragma once

#include <QDateTime>

// The local time now, to the second: what a saved row's timestamps and a log row's execution time
// hold (the server keeps seconds). Every save reads it, so the conversion to local time, Qt's
// dearest step, runs once per second and thread; the zone is fixed for the process's life (see
// platform::initialiseProcess).
QDateTime currentLocalSecond();
