// What the process may still take, as the import's estimate and the archive's CSV bound ask it.
#include "Memory.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// MemAvailable of /proc/meminfo in bytes, -1 when there is none.
qint64 memAvailable()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line(QStringLiteral("^MemAvailable:\\s+(\\d+) kB$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(meminfo.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

} // namespace

// On a desktop without a cap on the address space and without a group limit, the memory the system
// has available is all that bounds the estimate. A cap or a group limit only makes it less.
TEST(Memory, WhatIsLeftIsAtMostWhatTheSystemHasAvailable)
{
    const qint64 before = memAvailable();
    const qint64 left = platform::memoryLeft();
    const qint64 after = memAvailable();
    ASSERT_GT(before, 0) << "no MemAvailable in /proc/meminfo";
    EXPECT_GE(left, 0);
    // Other programs may free memory between the reads.
    EXPECT_LE(left, std::max(before, after) + (qint64(64) << 20)) << "MemAvailable " << before << " and " << after;
}
