// ZIP archives written and unpacked, temporary directories and file names; no database (the
// archive code logs nothing without a session).
#include "ArchiveHelper.h"
#include "Exception.h"
#include "OpenDescriptors.h"
#include "ExportTestSupport.h"
#include "ZipTestSupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using namespace exporttest;
using namespace ziptest;

namespace {

template <class F>
std::optional<Exception> thrownBy(F f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e;
    }
    return std::nullopt;
}

mode_t modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class ArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(base.isValid()); }
    QString at(const QString &name) const { return base.filePath(name); }
    QDir fresh(const char *name)
    {
        QDir(base.path()).mkdir(QString::fromLatin1(name));
        return QDir(at(QString::fromLatin1(name)));
    }
    QTemporaryDir base;
};

} // namespace

TEST_F(ArchiveTest, HostileEntriesAreRefusedAndWriteNothingOutside)
{
    const QString outside = at(QStringLiteral("outside.csv"));
    const struct {
        std::vector<Entry> entries;
        QString refused;
    } cases[] = {
        {{{"../x.csv", "a"}}, QStringLiteral("../x.csv")},
        {{{"sub/x.csv", "a"}}, QStringLiteral("sub/x.csv")},
        // The reader turns a backslash into a slash.
        {{{"a\\b.csv", "a"}}, QStringLiteral("a/b.csv")},
        {{{"c:x.csv", "a"}}, QStringLiteral("c:x.csv")},
        {{{"..", "a"}}, QStringLiteral("..")},
        {{{"link.csv", "", AE_IFLNK, "../outside.csv"}}, QStringLiteral("link.csv")},
        {{{"ordner/", "", AE_IFDIR}}, QStringLiteral("ordner/")},
        // A repeated name would write over the earlier entry.
        {{{"x.csv", "erst"}, {"x.csv", "dann"}}, QStringLiteral("x.csv")},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString zip = at(QStringLiteral("in%1.zip").arg(n));
        ASSERT_TRUE(makeZip(zip, c.entries)) << n;
        const QDir target = fresh(QStringLiteral("t%1").arg(n).toLatin1().constData());
        std::optional<Exception> e =
            thrownBy([&] { ArchiveHelper::extractAndFindCsv(nullptr, target, zip); });
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->getTitle(), QStringLiteral("Datei nicht schreibbar")) << n;
        EXPECT_EQ(e->getText(), QStringLiteral("Kann die Datei %1 nicht zum Schreiben oeffnen.").arg(c.refused)) << n;
        EXPECT_EQ(e->getLevel(), 0);
        ++n;
    }
    // An absolute name, beside the target.
    ASSERT_TRUE(makeZip(at(QStringLiteral("abs.zip")), {{QFile::encodeName(outside).constData(), "a"}}));
    std::optional<Exception> e = thrownBy(
        [&] { ArchiveHelper::extractAndFindCsv(nullptr, fresh("tabs"), at(QStringLiteral("abs.zip"))); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Datei nicht schreibbar"));

    QStringList expected;
    for (int i = 0; i < n; ++i)
        expected << QStringLiteral("in%1.zip").arg(i) << QStringLiteral("t%1").arg(i);
    expected << QStringLiteral("abs.zip") << QStringLiteral("tabs");
    expected.sort();
    EXPECT_EQ(entries(base.path()), expected);
    EXPECT_FALSE(QFileInfo::exists(outside));
    // The first of two equal names was written before the second was refused.
    EXPECT_EQ(entries(at(QStringLiteral("t%1").arg(n - 1))), QStringList{QStringLiteral("x.csv")});
    EXPECT_EQ(readAll(at(QStringLiteral("t%1/x.csv").arg(n - 1))), QByteArray("erst"));
}

TEST_F(ArchiveTest, TheOneCsvFile)
{
    const struct {
        std::vector<Entry> entries;
        const char *title;
    } cases[] = {
        {{{"a.csv", "1"}, {"b.csv", "2"}}, "Mehrere csv-Dateien"},
        {{{"X.CSV", "1"}, {"bild.jpg", "2"}}, "Keine csv-Datei gefunden"},
        {{{"daten.csv.bak", "1"}}, "Keine csv-Datei gefunden"},
        {{}, "Keine csv-Datei gefunden"},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString zip = at(QStringLiteral("c%1.zip").arg(n));
        ASSERT_TRUE(makeZip(zip, c.entries));
        const QDir target = fresh(QStringLiteral("c%1").arg(n).toLatin1().constData());
        std::optional<Exception> e = thrownBy([&] { ArchiveHelper::extractAndFindCsv(nullptr, target, zip); });
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->getTitle(), QString::fromLatin1(c.title)) << n;
        // Unpacked completely before it was refused.
        EXPECT_EQ(int(entries(target.path()).size()), int(c.entries.size())) << n;
        ++n;
    }

    const QByteArray picture("\xFF\xD8\x00\x10 bytes", 10);
    ASSERT_TRUE(makeZip(at(QStringLiteral("gut.zip")),
                        {{"daten.csv", "Schema;X\n"}, {"12_Brücke.jpg", picture}, {"leer.txt", ""}}));
    const QDir target = fresh("gut");
    testing::internal::CaptureStdout();
    const QString csv = ArchiveHelper::extractAndFindCsv(nullptr, target, at(QStringLiteral("gut.zip")));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(csv, target.absoluteFilePath(QStringLiteral("daten.csv")));
    EXPECT_EQ(out, "Found file daten.csv\nFound file path " + csv.toStdString() + "\n");
    EXPECT_EQ(readAll(target.filePath(QStringLiteral("12_Brücke.jpg"))), picture);
    EXPECT_EQ(readAll(csv), QByteArray("Schema;X\n"));
    EXPECT_TRUE(QFileInfo::exists(target.filePath(QStringLiteral("leer.txt"))));

    std::optional<Exception> e = thrownBy(
        [&] { ArchiveHelper::extractAndFindCsv(nullptr, fresh("gross"), at(QStringLiteral("gut.ZIP"))); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Falsches Dateiformat"));
}

TEST_F(ArchiveTest, DamagedArchivesAreRefusedAndReleased)
{
    ASSERT_TRUE(makeZip(at(QStringLiteral("gut.zip")), {{"daten.csv", QByteArray(20000, 'x')}}));
    const QByteArray whole = readAll(at(QStringLiteral("gut.zip")));
    ASSERT_TRUE(writeAll(at(QStringLiteral("kurz.zip")), whole.left(whole.size() / 2)));
    ASSERT_TRUE(writeAll(at(QStringLiteral("muell.zip")), QByteArray("PK\x03\x04 kaputt", 11)));
    const int before = openDescriptors();
    for (const char *name : {"kurz.zip", "muell.zip", "fehlt.zip"}) {
        std::optional<Exception> e = thrownBy([&] {
            ArchiveHelper::extractAndFindCsv(nullptr, fresh(QByteArray(name).append(".d").constData()),
                                             at(QString::fromLatin1(name)));
        });
        ASSERT_TRUE(e) << name;
        EXPECT_EQ(e->getTitle(), QStringLiteral("Fehler")) << name;
        EXPECT_TRUE(e->getText().startsWith(QStringLiteral("Beim Umgang mit dem Archiv ist folgender Fehler "
                                                           "aufgetreten: ")));
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(ArchiveTest, WritingPacksTheRegularFilesFlat)
{
    const QDir temp = fresh("tmp");
    const QDir out = fresh("out");
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral("b.txt")), "bee"));
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral("A.csv")), "Schema;A\n"));
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral("c.jpg")), QByteArray(8193, 'c')));
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral("leer")), ""));
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral(".versteckt")), "h"));
    ASSERT_TRUE(temp.mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral("sub/innen.txt")), "i"));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("ziel.txt")), temp.filePath(QStringLiteral("link.txt"))));
    ASSERT_TRUE(writeAll(at(QStringLiteral("ziel.txt")), "draussen"));
    ASSERT_TRUE(writeAll(out.filePath(QStringLiteral("Paket.zip")), "alt"));

    ArchiveHelper::writeArchive(nullptr, temp, out, QStringLiteral("Paket"), ArchiveHelper::ZIP, false);
    const auto packed = readZip(out.filePath(QStringLiteral("Paket.zip")));
    std::vector<std::pair<QString, QByteArray>> expected{{QStringLiteral("A.csv"), "Schema;A\n"},
                                                         {QStringLiteral("b.txt"), "bee"},
                                                         {QStringLiteral("c.jpg"), QByteArray(8193, 'c')},
                                                         {QStringLiteral("leer"), ""}};
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(entries(out.path()), QStringList{QStringLiteral("Paket.zip")});
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(out.filePath(QStringLiteral("Paket.zip"))), 0666 & ~mask);
    EXPECT_EQ(entries(temp.path()).size(), 7);

    // Removing the folder afterwards: only plain files go, so a hidden file keeps it.
    std::optional<Exception> e = thrownBy(
        [&] { ArchiveHelper::writeArchive(nullptr, temp, out, QStringLiteral("Paket"), ArchiveHelper::ZIP, true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Loeschen der temporaeren Dateien fehlgeschlagen."));

    const QDir empty = fresh("leer");
    ArchiveHelper::writeArchive(nullptr, empty, out, QStringLiteral("Leer"), ArchiveHelper::ZIP, true);
    EXPECT_TRUE(readZip(out.filePath(QStringLiteral("Leer.zip"))).empty());
    EXPECT_FALSE(QFileInfo::exists(empty.path()));
}

TEST_F(ArchiveTest, WritingFailuresLeaveTheOutputDirectoryAlone)
{
    const QDir temp = fresh("tmp");
    const QDir out = fresh("out");
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral("a.csv")), "a"));
    ASSERT_TRUE(out.mkdir(QStringLiteral("Paket.zip")));
    std::optional<Exception> e = thrownBy(
        [&] { ArchiveHelper::writeArchive(nullptr, temp, out, QStringLiteral("Paket"), ArchiveHelper::ZIP, true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Fehler beim Ueberschreiben"));
    EXPECT_EQ(e->getText(),
              QStringLiteral("Das bereits existierende Archiv Paket.zip konnte nicht ueberschrieben werden."));

    e = thrownBy(
        [&] { ArchiveHelper::writeArchive(nullptr, temp, out, QStringLiteral("Neu"), 2, true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Interner Fehler"));
    EXPECT_EQ(e->getText(), QStringLiteral("Der Export in das Archivformat 2 wird nicht unterstuetzt."));

    e = thrownBy([&] {
        ArchiveHelper::writeArchive(nullptr, temp, QDir(at(QStringLiteral("fehlt"))), QStringLiteral("Neu"),
                                    ArchiveHelper::ZIP, true);
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Fehler"));
    EXPECT_EQ(entries(out.path()), QStringList{QStringLiteral("Paket.zip")});
    EXPECT_EQ(entries(temp.path()), QStringList{QStringLiteral("a.csv")});
}

TEST_F(ArchiveTest, TemporaryDirectoriesAndNames)
{
    const QDir made = ArchiveHelper::createTempDir(nullptr, QDir(base.path()), QStringLiteral("tmp"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tmp\\d{8}_\\d{6}$")).match(made.dirName()).hasMatch())
        << made.dirName().toStdString();
    EXPECT_EQ(modeOf(made.path()), mode_t(0700));
    // Beside a file: in the directory that holds it.
    const QDir beside =
        ArchiveHelper::createTempDirBeside(nullptr, made.filePath(QStringLiteral("x.zip")), QStringLiteral("imp"));
    EXPECT_EQ(QFileInfo(beside.path()).dir().absolutePath(), made.absolutePath());

    // A directory of that name (a failed export in the same second) is a failure.
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < 3; ++s)
        QDir(base.path()).mkdir(QStringLiteral("dup") + now.addSecs(s).toString(QStringLiteral("yyyyMMdd_hhmmss")));
    std::optional<Exception> e =
        thrownBy([&] { ArchiveHelper::createTempDir(nullptr, QDir(base.path()), QStringLiteral("dup")); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Konnte temporaeres Verzeichnis nicht schreiben"));

    const struct {
        const char *path;
        bool zip;
    } names[] = {{"a.zip", true}, {"/x/y.zip/a.zip", true}, {"a.ZIP", false}, {"a.Zip", false},
                 {"a", false},    {"zip", false},           {"x.zip/a", false}};
    for (const auto &n : names)
        EXPECT_EQ(ArchiveHelper::isZipFile(QString::fromLatin1(n.path)), n.zip) << n.path;
    EXPECT_EQ(ArchiveHelper::replaceUmlauts(QStringLiteral("Größe Äpfel Öl Übel müde é")),
              QStringLiteral("Groesse Aepfel Oel Uebel muede é"));

    // Deleting: the plain files go, a folder inside keeps the directory and fails it.
    const QDir doomed = fresh("doomed");
    ASSERT_TRUE(writeAll(doomed.filePath(QStringLiteral("f")), "f"));
    ASSERT_TRUE(doomed.mkdir(QStringLiteral("sub")));
    e = thrownBy([&] { ArchiveHelper::deleteTempDir(nullptr, doomed); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Loeschen der temporaeren Dateien fehlgeschlagen."));
    EXPECT_EQ(entries(doomed.path()), QStringList{QStringLiteral("sub")});
}
