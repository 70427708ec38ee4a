// A camera original shown full screen: the picture widget decodes it straight to the screen's
// 1920 x 1080 pixels. Beside it the plain way: Qt's reader decodes the whole picture (its 128 MB
// allocation limit lifted, else a 36 MP picture is refused) and the image is scaled to the screen.
//   bench_picture_display   pictures of 36 and 100 megapixels with photo-like content (gradients
//                           and grain, JPEG quality 90): time per picture (p50, p99) and the peak
//                           memory of showing one
#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildDaten.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

const char *const kProgram = "bench_picture_display";
const QSize kSchirm(1920, 1080);

// The resident memory showing the picture in the file adds at its peak, in MB: measured in a
// fresh process of this program, whose heap holds nothing freed that the call could reuse.
double spitzeMegabytes(const QString &variante, const QString &datei)
{
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spitze"), variante, datei});
    if (!kind.waitForFinished(-1) || kind.exitCode() != 0)
        throw std::runtime_error("the measuring process failed: " + kind.readAllStandardError().toStdString());
    return kind.readAllStandardOutput().trimmed().toDouble();
}

void zeige(BildAnzeigeWidget &widget, const QByteArray &bytes)
{
    auto *daten = new BildDaten();
    daten->setDaten(bytes);
    widget.setzeBild(new Bild(), daten);
    if (widget.gibBildImage().isNull())
        throw std::runtime_error("the picture was not shown");
}

void ganzDekodiert(const QByteArray &bytes)
{
    // Without the limit lifted a 36 MP picture is refused.
    const int grenze = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    const QImage ganz = QImage::fromData(bytes);
    QImageReader::setAllocationLimit(grenze);
    if (ganz.isNull())
        throw std::runtime_error("the whole picture did not decode");
    const QImage gezeigt = ganz.scaled(kSchirm, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (gezeigt.isNull())
        throw std::runtime_error("the picture was not scaled");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BildAnzeigeWidget widget(true);
    widget.resize(kSchirm);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() == 4 && argumente[1] == QStringLiteral("--spitze")) {
        QFile datei(argumente[3]);
        if (!datei.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = datei.readAll();
        const long vorher = bench::statusKilobytes("VmRSS");
        if (argumente[2] == QStringLiteral("ours"))
            zeige(widget, bytes);
        else
            ganzDekodiert(bytes);
        std::printf("%.1f\n", double(bench::statusKilobytes("VmHWM") - vorher) / 1024.0);
        return 0;
    }
    return bench::run(kProgram, [&] {
        QTemporaryDir ordner;
        for (const QSize groesse : {QSize(7360, 4912), QSize(11648, 8736)}) {
            const QByteArray bytes = bench::photoLikeJpeg(groesse);
            const QString datei = ordner.filePath(QStringLiteral("bild.jpg"));
            QFile ausgabe(datei);
            if (!ausgabe.open(QIODevice::WriteOnly) || ausgabe.write(bytes) != bytes.size())
                throw std::runtime_error("cannot write the picture file");
            ausgabe.close();
            const std::string name = std::to_string(groesse.width() * qint64(groesse.height()) / 1000000)
                                     + " MP full screen";
            const bench::PairTiming zeit =
                bench::interleave(6, 2, 1, [&](int) { zeige(widget, bytes); }, [&](int) { ganzDekodiert(bytes); });
            bench::report(kProgram, name + ", time", "whole decode, then scaled", zeit);
            bench::reportValue(kProgram, name + ", peak memory", "whole decode, then scaled", "MB",
                               spitzeMegabytes(QStringLiteral("ours"), datei),
                               spitzeMegabytes(QStringLiteral("plain"), datei));
        }
    });
}
