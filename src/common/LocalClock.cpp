/*
 * Per-thread cache of the local time, rebuilt only when std::time moves to another second.
 */
#include "LocalClock.h"

#include <ctime>
#include <limits>

QDateTime currentLocalSecond()
{
    struct Reading
    {
        // No real reading equals min(), so each thread's first call converts.
        std::time_t second = std::numeric_limits<std::time_t>::min();
        QDateTime local;
    };
    thread_local Reading last;
    const std::time_t now = std::time(nullptr);
    if (now != last.second) {
        last.local = QDateTime::fromSecsSinceEpoch(qint64(now));
        last.second = now;
    }
    return last.local;
}
