// The command-line mode, by running the real executable against the test server.
#include "CoreDbTest.h"
#include "RootOnlyOnData.h"
#include "SpreadsheetFiles.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProcessResult
{
    int exitCode;
    QString out;
    QString err;
};

class CommandLineTest : public CoreDbTest
{
protected:
    ProcessResult mirol(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MIROL_ROOT_PASSWORD"), TestDatabase::rootPassword());
        environment.insert(QStringLiteral("MIROL_ROOT_URL"), server());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MIROL_EXECUTABLE), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    static QString server() { return QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()); }
    QStringList complete(const QString &user, const QString &password, const QString &file)
    {
        return {QStringLiteral("import"), QStringLiteral("-u"), user, QStringLiteral("-p"), password,
                QStringLiteral("-h"), server(), QStringLiteral("-f"), file};
    }

    QTemporaryDir settings;
};

} // namespace

TEST_F(CommandLineTest, ArgumentFaultsGiveOneLineAndMinusOne)
{
    struct Case { QStringList arguments; const char *line; const char *logText; };
    const Case cases[] = {
        {{"Import"}, "Illegales Kommando: Import - Erlaubt: import\n", "Illegales Kommando: Import"},
        {{"import"}, "Parameter -u (gibt den Namen des Datenbank-Benutzers an) fehlt\n", "Parameter -u fehlt"},
        {{"import", "x"}, "Illegaler Parameter: x\n", "Illegaler Parameter - muss mit einem Minuszeichen anfangen"},
        {{"import", "-u", "a", "b"}, "Illegaler Parameter: b\n",
         "Illegaler Parameter - muss mit einem Minuszeichen anfangen"},
        {{"import", "-u", "-p", "x", "-h", "y", "-f", "z"},
         "Parameter -u (gibt den Namen des Datenbank-Benutzers an) ist zwar vorhanden, hat aber keinen Wert\n",
         "Parameter -u ist vorhanden, hat aber keinen Wert"},
        {{"import", "-u", "a", "-h", "y", "-f", "z", "-x", "1"},
         "Parameter -p (gibt das Passwort des Datenbank-Benutzers an) fehlt\n", "Parameter -p fehlt"},
        {{"import", "-u", "a", "-p", "", "-h", "y", "-f", "z", "-x", "1", "-a"},
         "Illegaler Parameter für Kommando import: -a\n", "Illegaler Parameter für Import: -a"},
        {{"import", "-u", "a", "-p", "b", "-h", "y", "-f", "z", "-f"},
         "Parameter -f (gibt die zu importierende Datei an) ist zwar vorhanden, hat aber keinen Wert\n",
         "Parameter -f ist vorhanden, hat aber keinen Wert"},
    };
    for (const Case &c : cases) {
        const qlonglong before = count("SELECT COUNT(*) FROM Session");
        const ProcessResult run = mirol(c.arguments);
        EXPECT_EQ(run.exitCode, 255) << c.line;
        EXPECT_EQ(run.err, QString::fromUtf8(c.line));
        EXPECT_EQ(run.out, QStringLiteral("Starte Version für Window.\n"));
        // The log context opened first (a session row as "root") and logged the fault at level 9.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Session"), before + 1);
        const std::vector<QString> last = column(
            "SELECT CONCAT(c.name, '|', e.location, '|', e.level, '|', e.text) FROM EventLog e "
            "JOIN EventLogCategory c ON c.id = e.category ORDER BY e.id DESC LIMIT 1");
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0], QStringLiteral("CommandLine|CommandLine.cpp|9|") + QString::fromUtf8(c.logText));
    }
}

TEST_F(CommandLineTest, ImportFailuresGiveTwoLines)
{
    createAccount(QStringLiteral("cl_ohne"), QStringLiteral("pw1"));
    createAccount(QStringLiteral("cl_web"), QStringLiteral("pw2"));
    sql("DELETE FROM Benutzer WHERE benutzername LIKE 'cl\\_%'");
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('cl_web', FALSE, TRUE)");

    const QString missing = QStringLiteral("/nicht/vorhanden/Bär.csv");
    struct Case { QStringList arguments; QString title; QString detailStart; };
    const Case cases[] = {
        {complete(QStringLiteral("root"), TestDatabase::rootPassword(), missing), QStringLiteral("Datei nicht lesbar"),
         QStringLiteral("Kann die Datei ") + missing + QStringLiteral(" nicht oeffnen.")},
        {complete(QStringLiteral("cl_ohne"), QStringLiteral("pw1"), missing),
         QStringLiteral("Benutzer nicht registriert"), QStringLiteral("Ein solcher Benutzer ist nicht registriert.")},
        {complete(QStringLiteral("cl_web"), QStringLiteral("pw2"), missing), QStringLiteral("Anmeldung nicht erlaubt"),
         QStringLiteral("Dieser Benutzer darf sich nicht an der GUI anmelden.")},
        {complete(QStringLiteral("root"), QStringLiteral("falsch"), missing), QStringLiteral("Fehler beim Anmelden."),
         QStringLiteral("Access denied")},
    };
    for (const Case &c : cases) {
        const ProcessResult run = mirol(c.arguments);
        EXPECT_EQ(run.exitCode, 255) << c.title.toStdString();
        const QStringList lines = run.err.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << run.err.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Fehler beim Import: ") + c.title);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("==> Im Detail: ") + c.detailStart)) << lines[1].toStdString();
    }
    sql("DELETE FROM Benutzer WHERE benutzername = 'cl_web'");
    // The import context logged the failure of the first case.
    const std::vector<QString> logged =
        column("SELECT text FROM EventLog WHERE text LIKE 'Long error message: Kann die Datei %' ORDER BY id");
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), QStringLiteral("Long error message: Kann die Datei ") + missing +
                                 QStringLiteral(" nicht oeffnen."));
}

TEST_F(CommandLineTest, UnreachableLogServerEndsWithTheTwoLines)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIROL_ROOT_PASSWORD"), QStringLiteral("falsch"));
    environment.insert(QStringLiteral("MIROL_ROOT_URL"), server());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIROL_EXECUTABLE), {QStringLiteral("import")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 255);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).startsWith(QStringLiteral("Fehler beim Import: ")));
}

TEST_F(CommandLineTest, AnImportRunsAndAFaultyValueEndsTheRunWithTheTwoLines)
{
    keep("Verein");
    keep("Durchgang");
    QTemporaryDir files;
    const QString gut = files.filePath(QStringLiteral("gut.csv"));
    const QString falsch = files.filePath(QStringLiteral("falsch.csv"));
    for (const auto &[path, text] :
         {std::pair{gut, QByteArray("\xef\xbb\xbfSchema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                    "Daten;Verein;91;91;Einundneunzig;false\n")},
          std::pair{falsch, QByteArray("Schema;Durchgang;minBewertung;maxBewertung\nDaten;Durchgang;1;3.0\n")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const ProcessResult ok = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), gut));
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.err, QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '91'"), 1);

    const qlonglong durchgaenge = count("SELECT COUNT(*) FROM Durchgang");
    const ProcessResult refused = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), falsch));
    EXPECT_EQ(refused.exitCode, 255);
    EXPECT_EQ(refused.err, QStringLiteral("Fehler beim Import: Zahl falsch angegeben\n"
                                          "==> Im Detail: Fuer den Pfad maxBewertung der Tabelle Durchgang wird eine "
                                          "Ganzzahl ohne Nachkommastellen erwartet. \n\nDer angegebene Text \"3.0\" kann "
                                          "nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.\n"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang"), durchgaenge);
}

// The data are committed; the account the server refuses still fails the run with its two lines,
// and the file's password shows nowhere.
TEST_F(CommandLineTest, AnAccountTheServerRefusesEndsTheRunWithTheTwoLines)
{
    keep("Benutzer");
    sql("DROP USER IF EXISTS mdb_cl_konto");
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("benutzer.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Schema;Benutzer;benutzername;password;guiBenutzer;webBenutzer\nDaten;Benutzer;cl_konto;Geheim-Vier;true;false\n");
    f.close();
    ProcessResult run;
    {
        RootOnlyOnData limitedRoot(root());
        run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
    }
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_EQ(run.err, QStringLiteral("Fehler beim Import: Benutzerkonten nicht aktualisiert\n==> Im Detail: Die Daten "
                                      "wurden importiert. Fuer folgende Benutzer konnte das Datenbankkonto nicht "
                                      "angelegt oder aktualisiert werden: cl_konto\n"));
    EXPECT_FALSE(run.out.contains(QStringLiteral("Geheim-Vier")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername = 'cl_konto' AND password IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user = 'mdb_cl_konto'"), 0);
}

// The files of the window's test, through the executable: the same answers.
TEST_F(CommandLineTest, FilesSavedByASpreadsheetAnswerAsInTheWindow)
{
    keep("Verein");
    QTemporaryDir files;
    for (const SpreadsheetFile &f : spreadsheetFiles()) {
        SCOPED_TRACE(f.name);
        const QString path = files.filePath(QString::fromLatin1(f.name) + QStringLiteral(".csv"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
        out.close();
        const ProcessResult run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
        const qlonglong clubs = count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '" + f.club + "'");
        if (f.title.isEmpty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.err, QString());
            EXPECT_EQ(clubs, 1);
        } else {
            EXPECT_EQ(run.exitCode, 255);
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("Fehler beim Import: ") + f.title +
                                           QStringLiteral("\n==> Im Detail: ")))
                << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(f.textPart)) << run.err.toStdString();
            EXPECT_EQ(clubs, 0);
        }
    }
}
