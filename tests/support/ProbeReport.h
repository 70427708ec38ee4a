#pragma once

// The report of a probe (a program a test starts in a process of its own, see
// AddressSpaceLimit.h) on standard output, one line each:
//
//     return reported([&] { ...; report(QStringLiteral("stored")); });
//
// reported runs the work and reports how it ended otherwise:
//     out of memory       or   refused
//     (std::bad_alloc)         <title>
//                              <text, its line breaks as "\n">
// The exit code is 0 for each of them.

#include "PersistenceException.h"

#include <QString>
#include <cstdio>
#include <new>

inline void report(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
}

template <class Work>
int reported(Work &&work)
{
    try {
        work();
    } catch (const std::bad_alloc &) {
        report(QStringLiteral("out of memory"));
    } catch (const PersistenceException &e) {
        report(QStringLiteral("refused"));
        report(e.getTitle());
        report(e.getText().replace(QLatin1Char('\n'), QStringLiteral("\\n")));
    }
    std::fflush(stdout);
    return 0;
}
