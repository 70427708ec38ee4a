// The command-line mode, by running the real executable against the test server.
#include "AddressSpaceLimit.h"
#include "CoreDbTest.h"
#include "LargeFiles.h"
#include "RootOnlyOnData.h"
#include "SpreadsheetFiles.h"
#include "ZipTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProcessResult
{
    // A run that ends with -1 reads back here as 255, since a process's exit status keeps only its
    // low eight bits; the argument and import faults below expect 255 for that reason.
    int exitCode;
    // Standard output, decoded as UTF-8; the same holds for the standard error below.
    QString out;
    QString err;
    // Started, and ended by returning from main (not by a signal such as an abort's).
    bool returned = false;
};

// Each test gets its own settings folder, handed to the executable as XDG_CONFIG_HOME, so the
// settings store Mirol/Mirol.conf that a run reads or writes lies inside it and goes with the
// test.
class CommandLineTest : public CoreDbTest
{
protected:
    // With a limit, the run's address space is bounded by it (and it may fail to start at all).
    ProcessResult mirol(const QStringList &arguments, qint64 limit = 0)
    {
        QProcess process;
        // The run starts from this process's environment and gets the root password, the server
        // address and the settings folder, so its log context can connect as root.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MIROL_ROOT_PASSWORD"), TestDatabase::rootPassword());
        environment.insert(QStringLiteral("MIROL_ROOT_URL"), server());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        // These names are inserted after the fixed ones, so a name set here replaces the same name
        // above.
        for (const QString &name : extraEnvironment.keys())
            environment.insert(name, extraEnvironment.value(name));
        process.setProcessEnvironment(environment);
        startBounded(process, QStringLiteral(MIROL_EXECUTABLE), arguments, limit);
        // 60000 ms: a run still going after a minute counts as not finished.
        const bool finished = process.waitForFinished(60000);
        // An unbounded run must finish. A bounded one may fail to start at all, and the search for
        // the program's bound reads such a try through its exit code rather than failing the test.
        if (!limit)
            EXPECT_TRUE(finished);
        // returned is true only for a run that finished in time and exited normally, so a run
        // killed by a signal or cut off by the timeout gives false.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()),
                finished && process.exitStatus() == QProcess::NormalExit};
    }
    static QString server() { return QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()); }
    // The smallest address space in which a small import of the same kind as the large files
    // succeeds: enough for the program, not for the rows of a large file. Found once for the run.
    qint64 programBound()
    {
        // Static, so the search runs once for the whole test process. -1 means not yet searched;
        // the tests read a result not above zero as "no bound found even with 4 GB".
        static qint64 bound = -1;
        if (bound >= 0)
            return bound;
        QTemporaryDir files;
        const QString small = files.filePath(QStringLiteral("klein.csv"));
        // One row of the same kind as the large files, so the bound covers the program and its
        // import code but not the large file's rows.
        writeFile(small, codeTypeLines(1, "speicher_klein"));
        // The arguments are built once and reused for every limit the search tries.
        const QStringList smallRun = complete(QStringLiteral("root"), TestDatabase::rootPassword(), small);
        // For each limit it tries, the predicate first deletes the one row a previous successful
        // try left, so every try inserts anew. It then reports success only for exit code 0.
        bound = smallestBound([&](qint64 limit) {
            sql("DELETE FROM CodeType WHERE name = 'speicher_klein0'");
            return mirol(smallRun, limit).exitCode == 0;
        });
        // Deleted again, so the row of the last successful try does not stay behind for the tests
        // that count CodeType rows.
        sql("DELETE FROM CodeType WHERE name = 'speicher_klein0'");
        return bound;
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // In gtest a failed ASSERT returns only from this helper. The calling test goes on, and
        // its own checks then fail on the missing or short file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The full import call. The host is always server(), and user, password and file are passed as
    // given, even when empty.
    QStringList complete(const QString &user, const QString &password, const QString &file)
    {
        return {QStringLiteral("import"), QStringLiteral("-u"), user, QStringLiteral("-p"), password,
                QStringLiteral("-h"), server(), QStringLiteral("-f"), file};
    }

    // Created afresh for each test, and removed with it.
    QTemporaryDir settings;
    // Empty unless a test adds to it. What a test adds stays for every later run of that test.
    QProcessEnvironment extraEnvironment;
};

} // namespace

TEST_F(CommandLineTest, ArgumentFaultsGiveOneLineAndMinusOne)
{
    // Each case holds the arguments, the exact line expected on standard error and the text the
    // fault's log row should carry.
    struct Case { QStringList arguments; const char *line; const char *logText; };
    // The order of the checks shows in the cases. A bare "-u" followed by "-p" counts as present
    // without a value. A missing -p is reported before the unknown "-x 1". An empty value after -p
    // passes, and the "-a" after it is what gets reported.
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
        // Counted afresh for each case, since every run opens a session of its own.
        const qlonglong before = count("SELECT COUNT(*) FROM Session");
        const ProcessResult run = mirol(c.arguments);
        EXPECT_EQ(run.exitCode, 255) << c.line;
        EXPECT_EQ(run.err, QString::fromUtf8(c.line));
        EXPECT_EQ(run.out, QStringLiteral("Starte Version für Window.\n"));
        // The log context opened first (a session row as "root") and logged the fault at level 9.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Session"), before + 1);
        // The newest log row, joined as category|location|level|text, for example
        // "CommandLine|CommandLine.cpp|9|Parameter -p fehlt".
        const std::vector<QString> last = column(
            "SELECT CONCAT(c.name, '|', e.location, '|', e.level, '|', e.text) FROM EventLog e "
            "JOIN EventLogCategory c ON c.id = e.category ORDER BY e.id DESC LIMIT 1");
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0], QStringLiteral("CommandLine|CommandLine.cpp|9|") + QString::fromUtf8(c.logText));
    }
}

TEST_F(CommandLineTest, ImportFailuresGiveTwoLines)
{
    // Both accounts exist on the server. The deletion below removes their Benutzer rows, so
    // cl_ohne is not registered at all, and cl_web comes back only as a web user who may not log
    // in to the GUI.
    createAccount(QStringLiteral("cl_ohne"), QStringLiteral("pw1"));
    createAccount(QStringLiteral("cl_web"), QStringLiteral("pw2"));
    // The underscore is escaped, so LIKE matches only names that begin with "cl_", not any "cl"
    // followed by one character.
    sql("DELETE FROM Benutzer WHERE benutzername LIKE 'cl\\_%'");
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('cl_web', FALSE, TRUE)");

    // Every case names this missing file. The first three fail before the file is read, and the
    // root case fails on the file itself; its name carries an umlaut that must reach the message
    // unchanged.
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
        // A standard error that ends with a newline splits into at least three parts, so two parts
        // are the least a two-line report can give.
        const QStringList lines = run.err.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 2) << run.err.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Fehler beim Import: ") + c.title);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("==> Im Detail: ") + c.detailStart)) << lines[1].toStdString();
    }
    // Removed here because the setup's deletion covered only rows that existed before this test.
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
    // With a wrong root password the log context cannot connect. Unlike the bare "import" of the
    // argument faults, which gives the missing -u, the run then ends with an import error on
    // standard error.
    environment.insert(QStringLiteral("MIROL_ROOT_PASSWORD"), QStringLiteral("falsch"));
    environment.insert(QStringLiteral("MIROL_ROOT_URL"), server());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MIROL_EXECUTABLE), {QStringLiteral("import")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 255);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).startsWith(QStringLiteral("Fehler beim Import: ")));
}

// Without a root password the mode connects nowhere: the two lines name the setting and the
// variable. The settings store is the test's own (empty, or holding only the password).
TEST_F(CommandLineTest, WithoutARootPasswordNothingConnects)
{
    // The store the executable reads, inside this test's settings folder.
    const QString file = settings.filePath(QStringLiteral("Mirol/Mirol.conf"));
    // A null variable means the variable is unset for the run. A null stored value means no store
    // file is written.
    struct Case { const char *name; const char *variable; QByteArray stored; int exitCode; QString err; };
    // Both refused cases expect this exact text, with the store's path built in.
    const QString refused = QStringLiteral("Fehler beim Import: Kein root-Passwort konfiguriert\n"
                                           "==> Im Detail: Setzen Sie CommandLine/rootPassword in ") +
                            file + QStringLiteral(" oder die Umgebungsvariable MIROL_ROOT_PASSWORD.\n");
    const Case cases[] = {
        {"neither", nullptr, QByteArray(), 255, refused},
        {"both empty", "", "[CommandLine]\nrootPassword=\n", 255, refused},
        {"only the store", nullptr, "[CommandLine]\nrootPassword=" + TestDatabase::rootPassword().toUtf8() + "\n", 255,
         QStringLiteral("Parameter -u (gibt den Namen des Datenbank-Benutzers an) fehlt\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a store file, whatever the case before it wrote.
        QFile::remove(file);
        // QByteArray() is null, while a string literal, even an empty one, is not. So "both empty"
        // still writes a store with an empty value.
        if (!c.stored.isNull()) {
            ASSERT_TRUE(QDir().mkpath(settings.filePath(QStringLiteral("Mirol"))));
            QFile store(file);
            ASSERT_TRUE(store.open(QIODevice::WriteOnly));
            store.write(c.stored);
        }
        const qlonglong sessions = count("SELECT COUNT(*) FROM Session");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed first, so an inherited variable cannot supply the password; only the case's own
        // variable counts.
        environment.remove(QStringLiteral("MIROL_ROOT_PASSWORD"));
        if (c.variable)
            environment.insert(QStringLiteral("MIROL_ROOT_PASSWORD"), QString::fromLatin1(c.variable));
        environment.insert(QStringLiteral("MIROL_ROOT_URL"), server());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MIROL_EXECUTABLE), {QStringLiteral("import")});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), c.exitCode);
        EXPECT_EQ(process.readAllStandardError().toStdString(), c.err.toStdString());
        // A refused run opens no session. The third case opens the log context's session as root
        // before it fails on -u, and so adds one.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Session"), sessions + (c.err == refused ? 0 : 1));
    }
}

// An import that runs out of memory ends as a refused file does. The run is bounded to a little
// more than a small import of the same kind needs: enough for the program, not for the rows of
// the large file (some 300,000).
TEST_F(CommandLineTest, AnImportThatRunsOutOfMemoryIsRefusedWithNothingWritten)
{
    keep("CodeType");
    QTemporaryDir files;
    const QString large = files.filePath(QStringLiteral("gross.csv"));
    // 300,000 rows of the kind the bound was measured with.
    writeFile(large, codeTypeLines(300000, "speicher_"));
    const qint64 bound = programBound();
    ASSERT_GT(bound, 0) << "a small import fails even with 4 GB";

    const qlonglong before = count("SELECT COUNT(*) FROM CodeType");
    const ProcessResult run =
        mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), large), bound + 2 * kBoundStep);
    EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
    EXPECT_EQ(run.exitCode, 255);
    // Refused before a line is read: the import's need from the file's size beside what is left.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Fehler beim Import: Zu wenig Arbeitsspeicher\n==> Im Detail: ") +
                                   estimateRefusalPattern(large) + QStringLiteral("\n$"))
                    .match(run.err)
                    .hasMatch())
        << run.err.toStdString();
    // Unchanged, so the refusal wrote no row of the large file.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType"), before);
}

// A file that fits is imported: the import holds at most 20 times its file, so the program's bound
// and 25 times the file (the large file of the refusal above) hold every row.
TEST_F(CommandLineTest, AnImportThatFitsItsMemoryEstimateWritesEveryRow)
{
    keep("CodeType");
    QTemporaryDir files;
    // The lines are kept, since the limit below grows with their size.
    const QByteArray lines = codeTypeLines(300000, "passend_");
    const QString large = files.filePath(QStringLiteral("passend.csv"));
    writeFile(large, lines);
    const qint64 bound = programBound();
    ASSERT_GT(bound, 0) << "a small import fails even with 4 GB";

    // For a file of 10,000,000 bytes the limit rises by 250,000,000 bytes above the program's
    // bound plus two steps.
    const ProcessResult run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), large),
                                    bound + 2 * kBoundStep + 25 * qint64(lines.size()));
    EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The escaped underscore keeps the count to the rows of this file, all 300,000 of them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType WHERE name LIKE 'passend\\_%'"), 300000);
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
    // The detail carries blank lines of its own, so "two lines" means the lead-in and the detail,
    // not two newline-ending lines.
    EXPECT_EQ(refused.err, QStringLiteral("Fehler beim Import: Zahl falsch angegeben\n"
                                          "==> Im Detail: Fuer den Pfad maxBewertung der Tabelle Durchgang wird eine "
                                          "Ganzzahl ohne Nachkommastellen erwartet. \n\nDer angegebene Text \"3.0\" kann "
                                          "nicht als solche erkannt werden.  Bitte korrigieren Sie ihn.\n"));
    // Unchanged: the refused file writes not even the part before its faulty value.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang"), durchgaenge);
}

// The data are committed: the account the server refuses is a warning of two lines, the run
// succeeds, and the file's password shows nowhere.
TEST_F(CommandLineTest, AnAccountTheServerRefusesIsAWarningOfTwoLines)
{
    keep("Benutzer");
    // Dropped first, so an account left by an earlier run cannot make the checks below pass.
    sql("DROP USER IF EXISTS mdb_cl_konto");
    // Every statement and log line of the run goes to standard output too: the password would show.
    queryLogSettings("(1901, NULL, TRUE, TRUE), (1908, NULL, TRUE, TRUE)");
    eventLogSettings("(NULL, NULL, NULL, NULL, TRUE, TRUE)");
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("benutzer.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Schema;Benutzer;benutzername;password;guiBenutzer;webBenutzer\nDaten;Benutzer;cl_konto;Geheim-Vier;true;false\n");
    f.close();
    // Declared outside the block, so limitedRoot ends right after the run and before the checks
    // query the server.
    ProcessResult run;
    {
        RootOnlyOnData limitedRoot(root());
        run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
    }
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QStringLiteral("Warnung beim Import: Benutzerkonten nicht aktualisiert\n==> Im Detail: Die Daten "
                                      "wurden importiert. Fuer folgende Benutzer konnte das Datenbankkonto nicht "
                                      "angelegt oder aktualisiert werden: cl_konto\n"));
    // This shows the statements really reach standard output, so the missing password in the next
    // check means something.
    EXPECT_TRUE(run.out.contains(QStringLiteral("INSERT INTO Benutzer"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("Geheim-Vier")));
    // The row is stored without its password.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername = 'cl_konto' AND password IS NULL"), 1);
    // The server has no account for the user.
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user = 'mdb_cl_konto'"), 0);
}

// An archive is told by its first bytes, whatever its name, and refused with the way to unpack it;
// a CSV file is read whatever its name.
TEST_F(CommandLineTest, AnArchiveIsRefusedWithHowToUnpackIt)
{
    keep("Verein");
    QTemporaryDir files;
    const QByteArray csv = "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                           "Daten;Verein;93;93;Dreiundneunzig;false\n";
    const QString zip = files.filePath(QStringLiteral("daten.zip"));
    ASSERT_TRUE(ziptest::makeZip(zip, {{"daten.csv", csv}}));
    const QString disguised = files.filePath(QStringLiteral("daten.csv"));
    // The same archive under a CSV name, so the name cannot be what gives it away.
    ASSERT_TRUE(QFile::copy(zip, disguised));
    const QString empty = files.filePath(QStringLiteral("leer.zip"));
    ASSERT_TRUE(ziptest::makeZip(empty, {}));
    // The first part of a split archive: the split mark before the first file's record.
    QFile whole(zip);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString split = files.filePath(QStringLiteral("daten.z01"));
    QFile part(split);
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    part.write(QByteArray("PK\x07\x08", 4) + whole.readAll());
    part.close();
    // Each of the three signatures an archive may begin with.
    const struct {
        QString path;
        QByteArray signature;
    } cases[] = {{zip, QByteArray("PK\x03\x04", 4)},
                 {disguised, QByteArray("PK\x03\x04", 4)},
                 {empty, QByteArray("PK\x05\x06", 4)},
                 {split, QByteArray("PK\x07\x08", 4)}};
    for (const auto &c : cases) {
        const QString &path = c.path;
        QFile start(path);
        ASSERT_TRUE(start.open(QIODevice::ReadOnly));
        // The first four bytes are checked, so each case really begins with the signature it
        // stands for.
        ASSERT_EQ(start.read(4), c.signature) << path.toStdString();
        const ProcessResult run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
        EXPECT_EQ(run.exitCode, 255) << path.toStdString();
        // QString::arg fills every %1, so the path appears in both places.
        EXPECT_EQ(run.err,
                  QStringLiteral("Fehler beim Import: Archiv statt CSV-Datei\n"
                                 "==> Im Detail: Die Datei %1 ist ein ZIP-Archiv. Der Import von der Kommandozeile "
                                 "liest nur CSV-Dateien.\n\nBitte entpacken Sie das Archiv in ein eigenes Verzeichnis "
                                 "(z.B. mit \"unzip %1 -d Verzeichnis\") und geben Sie mit -f die CSV-Datei daraus an; "
                                 "ihre Bilddateien muessen neben ihr liegen. Das Archiv selbst kann im Programm ueber "
                                 "\"Daten importieren\" im Menue \"Datei\" importiert werden.\n")
                      .arg(path));
    }
    // None of the archives wrote their club.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '93'"), 0);

    // Plain CSV content under a ".zip" name, so the name cannot be what makes a file an archive.
    const QString named = files.filePath(QStringLiteral("verein.zip"));
    QFile f(named);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csv);
    f.close();
    const ProcessResult run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), named));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '93'"), 1);
}

// While another import holds the database's import lock the command line waits its bound (none
// here), then refuses with the two lines and writes nothing; once it is free the import runs.
TEST_F(CommandLineTest, AnImportWhileAnotherRunsIsRefused)
{
    keep("Verein");
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("verein.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
            "Daten;Verein;94;94;Vierundneunzig;false\n");
    f.close();
    // A wait of 0 seconds, so the refusal comes at once and the message names 0 seconds.
    extraEnvironment.insert(QStringLiteral("MIROL_IMPORT_LOCK_WAIT"), QStringLiteral("0"));
    // GET_LOCK returns 1 when this connection takes the lock. It uses the name the import asks
    // for, so the import finds it held.
    ASSERT_EQ(count("SELECT GET_LOCK('mirol.import.mdb', 0)"), 1);
    const ProcessResult refused = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
    // Released before any check, so the second run below finds the lock free.
    count("SELECT RELEASE_LOCK('mirol.import.mdb')");
    EXPECT_EQ(refused.exitCode, 255);
    // The test's own connection holds it, as "root": the importing "root" sees who.
    EXPECT_EQ(refused.err.toStdString(), "Fehler beim Import: Anderer Import laeuft\n"
                                         "==> Im Detail: Gerade laeuft ein anderer Import in diese Datenbank, vom "
                                         "Datenbankbenutzer root auf dem Rechner localhost. Es wurde 0 Sekunden auf "
                                         "sein Ende gewartet.\n\nEs wurde nichts importiert. Bitte versuchen Sie es "
                                         "spaeter nochmals.\n");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '94'"), 0);

    // The same file, now accepted: the refusal left nothing that stops it.
    const ProcessResult ok = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '94'"), 1);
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
        // The club's number goes into the statement; the counts are taken after each run.
        const qlonglong clubs = count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '" + f.club + "'");
        // An empty title marks a file that should import.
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

// Values a spreadsheet wrote back without their leading zeros: refused with every such line and
// both values, nothing written; a really new number is imported (the same answers as the window).
TEST_F(CommandLineTest, NumbersWithoutTheirLeadingZerosAnswerAsInTheWindow)
{
    keep("Verein");
    keep("Mitglied");
    // The seeded clubs and their member, which the files refer to.
    for (const std::string &statement : clubsWithMember007())
        sql(statement);
    QTemporaryDir files;
    for (const SpreadsheetNumberFile &f : spreadsheetNumberFiles()) {
        SCOPED_TRACE(f.name);
        const QString path = files.filePath(QString::fromLatin1(f.name) + QStringLiteral(".csv"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
        out.close();
        // Counted before each file, since a file that imports adds members.
        const qlonglong clubs = count("SELECT COUNT(*) FROM Verein");
        const qlonglong members = count("SELECT COUNT(*) FROM Mitglied");
        const ProcessResult run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
        if (f.title.isEmpty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.err, QString());
        } else {
            EXPECT_EQ(run.exitCode, 255);
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("Fehler beim Import: ") + f.title +
                                           QStringLiteral("\n==> Im Detail: ") + f.textPart))
                << run.err.toStdString();
        }
        // The Verein count never changes, not even for a file that imports; such a file adds only
        // members.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Verein"), clubs);
        // addedMembers is zero for every refused file.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied"), members + f.addedMembers);
    }
}

// A bound of the settings store that the import does not take is reported once, naming the
// setting and its file, and the import runs with the default.
TEST_F(CommandLineTest, AWaitSettingThatIsNotTakenIsReportedOnce)
{
    keep("Verein");
    QDir(settings.path()).mkpath(QStringLiteral("Mirol"));
    const QString conf = settings.filePath(QStringLiteral("Mirol/Mirol.conf"));
    QFile store(conf);
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    // "1e3" is not a whole number, so the store's value is not taken.
    store.write("[Import]\nlockWaitSeconds=1e3\n");
    store.close();
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("verein.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
            "Daten;Verein;95;95;Fuenfundneunzig;false\n");
    f.close();
    const ProcessResult run = mirol(complete(QStringLiteral("root"), TestDatabase::rootPassword(), path));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The whole of standard error is this one line, and the exit code is 0: the setting is
    // reported once, and the import still runs with the 60 seconds.
    EXPECT_EQ(run.err.toStdString(), "Der Wert \"1e3\" der Einstellung Import/lockWaitSeconds in " + conf.toStdString() +
                                         " ist keine ganze Zahl von 0 bis 3600: ein Import wartet hoechstens 60 "
                                         "Sekunden auf das Ende eines anderen.\n");
    // The import ran with the default and wrote its club.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '95'"), 1);
}
