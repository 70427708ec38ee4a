#pragma once

#include <QApplication>

// Nothing thrown passes through the event loop. An allocation that failed in a handler costs that
// handler's work, not the program: a reserve of memory is let go so that one box can say so, and
// is taken again after it. Anything else that escapes a handler is reported on standard output
// and the process ends with -1.
class MirolApplication : public QApplication
{
    Q_OBJECT
public:
    MirolApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    // The box comes once the failed handler is left; failures until then share it.
    void reportOutOfMemory() noexcept;
    bool outOfMemoryReported = false;
};
