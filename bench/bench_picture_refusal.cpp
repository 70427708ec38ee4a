// A picture the server cannot take, refused by BildDatenController::save: the time from the call
// to the refusal, and the memory the process takes beyond the picture meanwhile (the peak resident
// memory, reset just before the call, less what the process held then). The median of three
// refusals of 300 MB under a packet of 64 MiB, against the goals of 0.1 s and 16 MB; and, printed
// only, 40 MB under the Debian default of 16 MiB.
#include "BenchSupport.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "DatabaseContext.h"
#include "PersistenceException.h"
#include "Process.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

const char *const kProgram = "bench_picture_refusal";
constexpr int kRuns = 3;

struct Refusal
{
    double ms;
    double mb;
};

// The peak resident memory starts again from what the process holds now.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    if (bench::statusKilobytes("VmHWM") > bench::statusKilobytes("VmRSS") + 1024)
        throw std::runtime_error("the peak resident memory cannot be reset here");
}

Refusal refuse(qint64 pictureBytes, long long packet)
{
    bench::PacketLimit limit(packet);
    const auto ctx = bench::openContext();
    BildDaten picture;
    picture.setNummer(QStringLiteral("BENCH-REFUSAL"));
    // Written, so resident before the peak is reset.
    picture.setDaten(QByteArray(qsizetype(pictureBytes), 'x'));
    bench::QuietStdout quiet; // the save prints its statements
    resetPeak();
    const long held = bench::statusKilobytes("VmRSS");
    QElapsedTimer clock;
    clock.start();
    bool refused = false;
    try {
        BildDatenController().save(ctx.get(), &picture);
    } catch (const PersistenceException &e) {
        refused = e.getTitle() == QStringLiteral("Binaerdaten zu gross");
    }
    const Refusal refusal{double(clock.nsecsElapsed()) / 1e6, double(bench::statusKilobytes("VmHWM") - held) / 1024.0};
    if (!refused)
        throw std::runtime_error("the picture was not refused");
    return refusal;
}

Refusal median(qint64 pictureBytes, long long packet)
{
    std::vector<double> ms, mb;
    for (int i = 0; i < kRuns; ++i) {
        const Refusal r = refuse(pictureBytes, packet);
        ms.push_back(r.ms);
        mb.push_back(r.mb);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(mb.begin(), mb.end());
    return {ms[kRuns / 2], mb[kRuns / 2]};
}

void measured()
{
    const Refusal large = median(300000000, 64LL << 20);
    bench::reportValue(kProgram, "300 MB picture refused, 64 MiB packet", "goal", "ms", large.ms, 100.0);
    bench::reportValue(kProgram, "the same, memory beyond the picture", "goal", "MB", large.mb, 16.0);
    const Refusal camera = median(40000000, 16LL << 20);
    std::printf("40 MB picture refused, 16 MiB packet: %.1f ms, %.1f MB beyond the picture\n", camera.ms, camera.mb);
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, measured);
}
