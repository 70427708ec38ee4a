/*
 * Runs the program without a window. run reads the root password, opens a log context as root and
 * hands the single command "import" to runImport. runImport parses and checks the arguments, logs
 * in as the given user and imports one CSV file. Argument errors are printed and logged at once,
 * then thrown as ArgumentFault, which run catches silently; other failures are printed from their
 * title and text. The result is 0 on success and -1 otherwise.
 */
#include "CommandLine.h"

#include "ArchiveHelper.h"
#include "CSVDataImporter.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Exception.h"
#include "GuiAnmeldung.h"
#include "ImportResult.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "Settings.h"

#include <QObject>
#include <exception>
#include <iostream>
#include <memory>
#include <mysql++.h>

namespace {

// Category and location used for every log entry written from this file.
const QString kCategory = QStringLiteral("CommandLine");
const QString kLocation = QStringLiteral("CommandLine.cpp");

// A fault in the arguments: reported where it was found; the mode then ends with -1.
struct ArgumentFault
{
};

void errorLine(const QString &text)
{
    // Each message goes to stderr as its own line in the local 8-bit encoding, and endl flushes
    // it.
    std::cerr << text.toLocal8Bit().constData() << std::endl;
}

void log(DatabaseContext *context, int level, const QString &text)
{
    context->log(kCategory, kLocation, level, text);
}

// Prints one text for the user, logs a shorter one and then always throws, so callers need no else
// branch after it.
[[noreturn]] void refuse(DatabaseContext *logContext, const QString &line, const QString &logText)
{
    errorLine(line);
    log(logContext, 9, logText);
    throw ArgumentFault();
}

// Arguments arrive in the local 8-bit encoding (UTF-8 here), so a file named "Bär.csv" works.
QString word(char **argv, int i)
{
    return QString::fromLocal8Bit(argv[i]);
}

void reportFailure(const QString &title, const QString &text)
{
    errorLine(QStringLiteral("Fehler beim Import: ") + title);
    errorLine(QStringLiteral("==> Im Detail: ") + text);
}

void reportWarning(const QString &title, const QString &text)
{
    errorLine(QStringLiteral("Warnung beim Import: ") + title);
    errorLine(QStringLiteral("==> Im Detail: ") + text);
}

// The command line reads CSV files only: an archive, told by its first bytes, gets the way to
// unpack it instead of a complaint about its first "line".
void refuseArchive(const QString &path)
{
    // Only the first bytes are checked; any other file, CSV or not, passes on to the importer.
    if (ArchiveHelper::hasZipSignature(path))
        throw Exception(QObject::tr("Archiv statt CSV-Datei"),
                        QObject::tr("Die Datei %1 ist ein ZIP-Archiv. Der Import von der Kommandozeile liest nur "
                                    "CSV-Dateien.\n\nBitte entpacken Sie das Archiv in ein eigenes Verzeichnis (z.B. "
                                    "mit \"unzip %1 -d Verzeichnis\") und geben Sie mit -f die CSV-Datei daraus an; ihre "
                                    "Bilddateien muessen neben ihr liegen. Das Archiv selbst kann im Programm ueber "
                                    "\"Daten importieren\" im Menue \"Datei\" importiert werden.")
                            .arg(path));
}

DatabaseContext *openContext(const QString &benutzername, const QString &password, const QString &url)
{
    auto *verbindung = new DatenbankVerbindung();
    verbindung->setBenutzername(benutzername);
    verbindung->setPassword(password);
    verbindung->setConnectionURL(url);
    // The unique_ptr frees the context if the connection check below throws. On success, release
    // hands it to the caller, who must delete it.
    auto context = std::make_unique<DatabaseContext>(verbindung, nullptr);
    if (!context->getConnection())
        throw Exception(QObject::tr("Fehler beim Anmelden."),
                        QObject::tr("Die Verbindung zur Datenbank auf %1 konnte nicht hergestellt werden.").arg(url));
    return context.release();
}

} // namespace

int CommandLine::run(int argc, char **argv)
{
    try {
        const QString rootPassword =
            platform::setting("MIROL_ROOT_PASSWORD", QStringLiteral("CommandLine/rootPassword"), QString());
        // Without it the log context would log in as "root" with no secret at all.
        if (rootPassword.isEmpty()) {
            // This is only printed, because no log context exists yet to record it.
            reportFailure(QObject::tr("Kein root-Passwort konfiguriert"),
                          QObject::tr("Setzen Sie CommandLine/rootPassword in %1 oder die Umgebungsvariable "
                                      "MIROL_ROOT_PASSWORD.")
                              .arg(platform::settingsFile()));
            return -1;
        }
        // This context, logged in as root, only receives log entries; the import itself runs under
        // the user given by -u.
        std::unique_ptr<DatabaseContext> logContext(
            openContext(QStringLiteral("root"), rootPassword,
                        platform::setting("MIROL_ROOT_URL", QStringLiteral("CommandLine/rootURL"),
                                          QStringLiteral("localhost"))));
        if (argc < 2) {
            // With no command given, only the log gets an entry and nothing is printed.
            log(logContext.get(), 9, QStringLiteral("Keine Parameter angegeben"));
            return -1;
        }
        const QString command = word(argv, 1);
        // The command is compared exactly and case-sensitively, so "Import" is refused.
        if (command == QLatin1String("import"))
            return runImport(logContext.get(), argc, argv);
        errorLine(QStringLiteral("Illegales Kommando: ") + command + QStringLiteral(" - Erlaubt: import"));
        log(logContext.get(), 9, QStringLiteral("Illegales Kommando: ") + command);
        return -1;
    } catch (const ArgumentFault &) {
    } catch (const mysqlpp::Exception &e) {
        reportFailure(QObject::tr("Fehler beim Anmelden."), QString::fromUtf8(e.what()));
    } catch (const PersistenceException &e) {
        reportFailure(e.getTitle(), e.getText());
    } catch (const NoSuchPrivilegeException &e) {
        reportFailure(e.getTitle(), e.getText());
    } catch (const Exception &e) {
        reportFailure(e.getTitle(), e.getText());
    } catch (const std::exception &e) {
        reportFailure(QObject::tr("Interner Fehler"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportFailure(QObject::tr("Interner Fehler"), QObject::tr("Unbekannter Fehler"));
    }
    // Reached after any caught exception, including ArgumentFault, whose message refuse has
    // already printed.
    return -1;
}

int CommandLine::runImport(DatabaseContext *logContext, int argc, char **argv)
{
    log(logContext, 8, QStringLiteral("Mirol im Modus fuer das Importieren von der Kommandozeile gestartet"));
    const Parameters parameters = parseParameters(logContext, argc, argv);
    // Parsing and checking run outside the try below, so an ArgumentFault or a failed login passes
    // up to the handlers in run.
    checkImportParameters(logContext, parameters);
    std::unique_ptr<DatabaseContext> importContext(openImportContext(parameters));
    try {
        // A user refused by the program's login check is refused here too. The returned Exception
        // is thrown and reported like any import error.
        if (std::optional<Exception> refusal = guiAnmeldungVerweigert(importContext->getBenutzer()))
            throw *refusal;
        // at() cannot miss here, because checkImportParameters has made sure -f exists and has a
        // value.
        const QString file = parameters.at(QStringLiteral("-f"));
        refuseArchive(file);
        CSVDataImporter importer;
        std::unique_ptr<ImportResult> result(importer.import(importContext.get(), file));
        log(logContext, 8, QStringLiteral("Daten erfolgreich importiert."));
        // The data are committed: what failed after the commit (server accounts, the codes reloaded)
        // is told as a warning, and the run succeeded.
        for (const Exception &warning : result->getWarnings()) {
            // Warnings are logged under the import user's context, while the success entry above
            // went to the root log context.
            log(importContext.get(), 9, QStringLiteral("Warning during import: ") + warning.getTitle());
            log(importContext.get(), 9, QStringLiteral("Long warning message: ") + warning.getText());
            reportWarning(warning.getTitle(), warning.getText());
        }
        return 0;
    } catch (const Exception &e) {
        // The handlers are tried in order; each logs the title and text to the import context and
        // prints them.
        log(importContext.get(), 9, QStringLiteral("Error during import: ") + e.getTitle());
        log(importContext.get(), 9, QStringLiteral("Long error message: ") + e.getText());
        reportFailure(e.getTitle(), e.getText());
    } catch (const PersistenceException &e) {
        log(importContext.get(), 9, QStringLiteral("Error during import: ") + e.getTitle());
        log(importContext.get(), 9, QStringLiteral("Long error message: ") + e.getText());
        reportFailure(e.getTitle(), e.getText());
    } catch (const NoSuchPrivilegeException &e) {
        log(importContext.get(), 9, QStringLiteral("Error during import: ") + e.getTitle());
        log(importContext.get(), 9, QStringLiteral("Long error message: ") + e.getText());
        reportFailure(e.getTitle(), e.getText());
    }
    return -1;
}

CommandLine::Parameters CommandLine::parseParameters(DatabaseContext *logContext, int argc, char **argv)
{
    Parameters parameters;
    // argv[0] is the program and argv[1] the command, so keys start at index 2.
    int i = 2;
    while (i < argc) {
        const QString key = word(argv, i);
        if (!key.startsWith(QLatin1Char('-')))
            refuse(logContext, QStringLiteral("Illegaler Parameter: ") + key,
                   QStringLiteral("Illegaler Parameter - muss mit einem Minuszeichen anfangen"));
        // A key followed by nothing or by another '-' word gets a null value. For example, "-u bob
        // -p -h db" gives -u=bob, -p=null and -h=db, so a value that itself begins with '-' is
        // read as the next key.
        if (i + 1 >= argc || word(argv, i + 1).startsWith(QLatin1Char('-'))) {
            // A key given twice keeps its last value.
            parameters[key] = QString();
            i += 1;
        } else {
            parameters[key] = word(argv, i + 1);
            i += 2;
        }
    }
    return parameters;
}

void CommandLine::checkImportParameters(DatabaseContext *logContext, Parameters parameters)
{
    struct Required
    {
        const char *key;
        const char *meaning;
    };
    // The keys are checked in this order, so when several are missing only the first is reported
    // before the throw.
    static const Required required[] = {
        {"-u", "gibt den Namen des Datenbank-Benutzers an"},
        {"-p", "gibt das Passwort des Datenbank-Benutzers an"},
        {"-h", "gibt die URL des Datenbankservers an"},
        {"-f", "gibt die zu importierende Datei an"},
    };
    for (const Required &r : required) {
        const QString key = QString::fromLatin1(r.key);
        const QString longName = QStringLiteral("Parameter %1 (%2)").arg(key, QString::fromLatin1(r.meaning));
        const auto it = parameters.find(key);
        if (it == parameters.end())
            refuse(logContext, longName + QStringLiteral(" fehlt"), QStringLiteral("Parameter %1 fehlt").arg(key));
        // A null value marks a key that parseParameters read without a value.
        if (it->second.isNull())
            refuse(logContext, longName + QStringLiteral(" ist zwar vorhanden, hat aber keinen Wert"),
                   QStringLiteral("Parameter %1 ist vorhanden, hat aber keinen Wert").arg(key));
    }
    // Any key other than these four is refused, even when all the required ones are present.
    for (const auto &[key, value] : parameters) {
        const bool known = key == QLatin1String("-u") || key == QLatin1String("-p") || key == QLatin1String("-h") ||
                           key == QLatin1String("-f");
        if (!known)
            refuse(logContext, QStringLiteral("Illegaler Parameter für Kommando import: ") + key,
                   QStringLiteral("Illegaler Parameter für Import: ") + key);
    }
}

DatabaseContext *CommandLine::openImportContext(Parameters parameters)
{
    // parameters is a copy; at() relies on checkImportParameters having run first.
    return openContext(parameters.at(QStringLiteral("-u")), parameters.at(QStringLiteral("-p")),
                       parameters.at(QStringLiteral("-h")));
}
