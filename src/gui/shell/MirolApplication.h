#pragma once

#include <QApplication>

// Nothing thrown passes through the event loop: what escapes a handler is reported on standard
// output and the process ends with -1.
class MirolApplication : public QApplication
{
    Q_OBJECT
public:
    MirolApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
