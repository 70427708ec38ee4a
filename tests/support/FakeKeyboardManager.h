#pragma once

#include "KeyboardManager.h"

#include <QList>
#include <QSet>

// Stands in for the keypads: a test says which pad sends which number, and sees what was grabbed.
class FakeKeyboardManager : public KeyboardManager
{
public:
    void press(qlonglong device, int number) { emit numericKeyPressed(device, number); }

    void registerKeyboards() override { ++registerCalls; }
    void printDeviceInformation() override {}
    void grabKeyboards(const QSet<qlonglong> &devices) override
    {
        grabCalls << devices;
        grabbed += devices;
    }
    void releaseKeyboards(const QSet<qlonglong> &devices) override
    {
        releaseCalls << devices;
        grabbed -= devices;
    }

    int registerCalls = 0;
    QList<QSet<qlonglong>> grabCalls;
    QList<QSet<qlonglong>> releaseCalls;
    // The devices held now.
    QSet<qlonglong> grabbed;
};
