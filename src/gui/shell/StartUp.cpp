/*
 * Starts the program: with any argument it hands over to the command-line mode, otherwise it
 * builds the Qt application, installs a Qt and a program translator chosen by the system language,
 * shows the main window and runs the event loop. The application, translators and window live in
 * an inner block, so they are gone before the wait on picture workers that follows.
 */
#include "StartUp.h"

#include "BilderCache.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "MirolApplication.h"
#include "Process.h"

#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

int starteMirol(int argc, char **argv)
{
    // Runs before either mode, so the command line gets the same process set-up as the window.
    platform::initialiseProcess();
    std::cout << "Starte Version für Window." << std::endl;
    // Even a single argument selects the command-line mode, whose result becomes the exit code.
    if (argc > 1)
        return CommandLine::run(argc, argv);

    int exitCode = 0;
    {
        MirolApplication application(argc, argv);
        // The Qt translator is installed while still empty and filled afterwards; the program's
        // own translator is installed only after loading.
        auto qtTranslator = std::make_unique<QTranslator>();
        application.installTranslator(qtTranslator.get());
        auto mirolTranslator = std::make_unique<QTranslator>();
        const QLocale locale = QLocale::system();
        std::cout << "Locale is " << locale.name().toLocal8Bit().constData() << std::endl;
        bool geladen = false;
        const QString verzeichnis = QStringLiteral("translations");
        // For German both files must load to count as success; every other language falls back to
        // English, where a missing Qt file is ignored and only the program's file counts.
        if (locale.language() == QLocale::German) {
            std::cout << "Stelle Sprache auf Deutsch ein" << std::endl;
            const bool qt = qtTranslator->load(QStringLiteral("qt_de"), verzeichnis);
            const bool mirol = mirolTranslator->load(QStringLiteral("mirol_de"), verzeichnis);
            geladen = qt && mirol;
        } else {
            std::cout << "Stelle Sprache auf Englisch ein" << std::endl;
            (void)qtTranslator->load(QStringLiteral("qt_en"), verzeichnis);
            geladen = mirolTranslator->load(QStringLiteral("mirol_en"), verzeichnis);
        }
        std::cout << "Success of loading locale: " << (geladen ? 1 : 0) << std::endl;
        application.installTranslator(mirolTranslator.get());

        auto window = std::make_unique<MainWindow>();
        if (window->ersteAnmeldungAbgebrochen())
            return 0;
        window->show();
        exitCode = application.exec();
        // The window goes before the translators, and all three before the application at the end
        // of the block.
        window.reset();
        mirolTranslator.reset();
        qtTranslator.reset();
    }
    // A picture worker whose connect still hangs would run on while the statics are destroyed:
    // the process ends without destroying them.
    if (!BilderCache::warteAufGeschlosseneVorbereiter(std::chrono::seconds(1))) {
        // Output buffers are flushed by hand because _Exit skips the flushing a normal exit does;
        // the event loop's exit code is kept.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
