// ZIP archives written and unpacked, temporary directories and file names; no database (the
// archive code logs nothing without a session).
#include "ArchiveHelper.h"
#include "Exception.h"
#include "OpenDescriptors.h"
#include "TemporaryFolder.h"
#include "ExportTestSupport.h"
#include "ZipTestSupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using namespace exporttest;
using namespace ziptest;

namespace {

// Runs f and hands back, by value, the Exception it threw, or nullopt when it returned normally. A
// throw of any other type passes through and fails the test. f's result is dropped, so callers
// that need it assign it inside the lambda.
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

// Far above what the archives of these tests hold; the bounds have a test of their own.
const ArchiveHelper::UnpackBounds kGenerous{qint64(1) << 30, qint64(1) << 30};

// The archive with every size its headers state (local headers, data descriptors, the central
// directory) set to the given value: a reader that trusted them would stop early or not at all.
enum class SizeField { Uncompressed, Compressed };
// Takes the archive by value and returns the patched copy. Each size field is written
// little-endian, so a claimed size of 100 becomes the bytes 64 00 00 00. Only the field chosen by
// `field` changes; the other size in each record stays as the writer left it.
QByteArray claimingSizes(QByteArray zip, quint32 size, SizeField field = SizeField::Uncompressed)
{
    // Writes byte i as bits 8i to 8i+7 of size, lowest byte first, as the ZIP format stores its
    // numbers.
    const auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((size >> (8 * i)) & 0xff);
    };
    // The offsets count from the first byte of the record's signature: 18 and 22 in a local
    // header, 8 and 12 in a data descriptor, 20 and 24 in a central directory header.
    const struct {
        QByteArray signature;
        qsizetype compressed; // offsets of the sizes in the record
        qsizetype uncompressed;
    } records[] = {{QByteArray("PK\x03\x04", 4), 18, 22},
                   {QByteArray("PK\x07\x08", 4), 8, 12},
                   {QByteArray("PK\x01\x02", 4), 20, 24}};
    // Each search resumes four bytes past the last match, just beyond its signature, so no record
    // is found twice and every occurrence of each of the three signatures gets patched.
    for (const auto &r : records)
        for (qsizetype at = zip.indexOf(r.signature); at >= 0; at = zip.indexOf(r.signature, at + 4))
            put(at + (field == SizeField::Compressed ? r.compressed : r.uncompressed));
    return zip;
}

// lstat describes a link itself rather than what it points to. The result keeps the permission,
// setuid, setgid and sticky bits, and is 0 when the path cannot be examined.
mode_t modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The text of the refusal that comes when unpacking would exceed the disk bound. bound arrives
// already formatted, for example "262144 Byte"; entry is the entry that crossed it; block is the
// block size in bytes that the text names.
QString diskText(const QString &bound, const QString &entry, qint64 block)
{
    return QStringLiteral("Das Archiv ist entpackt groesser als %1: beim Eintrag %2 wurde diese Grenze ueberschritten. "
                          "So viel Platz ist neben dem Archiv frei, abzueglich einer Reserve fuer das System und den "
                          "Import. Jede Datei belegt dort ganze Bloecke von %3 Byte, mindestens einen.\n\nBitte "
                          "schaffen Sie dort Platz, oder legen Sie das Archiv auf ein Laufwerk mit mehr freiem "
                          "Speicher. Es wurde nichts importiert.")
        .arg(bound, entry, QString::number(block));
}

// Each test gets a QTemporaryDir of its own, removed when the test ends, so archives and targets
// from one test never meet those of another.
class ArchiveTest : public ::testing::Test
{
protected:
    // A directory that could not be created stops the test here, before any path below depends on
    // it.
    void SetUp() override { ASSERT_TRUE(base.isValid()); }
    QString at(const QString &name) const { return base.filePath(name); }
    // mkdir's result is ignored, so a subfolder that already exists is returned as it is.
    QDir fresh(const char *name)
    {
        QDir(base.path()).mkdir(QString::fromLatin1(name));
        return QDir(at(QString::fromLatin1(name)));
    }
    QTemporaryDir base;
};

} // namespace

// Every case unpacks into its own target t<n>, and the listing of base afterwards shows that no
// entry landed beside those targets.
TEST_F(ArchiveTest, HostileEntriesAreRefusedWithTheirReasonAndWriteNothingOutside)
{
    // A real path in base beside the targets: the absolute-name case aims straight at it, and the
    // link case aims at it through "../outside.csv" from inside its target.
    const QString outside = at(QStringLiteral("outside.csv"));
    const QString absolute = QStringLiteral("Er hat einen absoluten Pfad und wuerde ausserhalb des temporaeren "
                                            "Verzeichnisses geschrieben.");
    const QString parent = QStringLiteral("Sein Pfad enthaelt \"..\" und fuehrt aus dem temporaeren Verzeichnis "
                                          "heraus.");
    const QString folder = QStringLiteral("Er liegt in einem Ordner des Archivs.");
    const QString badName = QStringLiteral("Sein Name ist als Dateiname nicht erlaubt.");
    const QString link = QStringLiteral("Er ist ein Verweis (Link) auf eine andere Datei.");
    // Encoded to local 8-bit, so the entry's name is an absolute path to a location that really
    // exists.
    const QByteArray absoluteName = QFile::encodeName(outside);
    // For each case: the entries of the archive, the entry name the refusal must show, and the
    // clause that gives the reason.
    const struct {
        std::vector<Entry> entries;
        QString refused;
        QString reason;
    } cases[] = {
        {{{"../x.csv", "a"}}, QStringLiteral("../x.csv"), parent},
        {{{"..", "a"}}, QStringLiteral(".."), parent},
        {{{"sub/../../x.csv", "a"}}, QStringLiteral("sub/../../x.csv"), parent},
        // Skipping the tree of macOS never hides a way out of the folder.
        {{{"__MACOSX/../x.csv", "a"}}, QStringLiteral("__MACOSX/../x.csv"), parent},
        {{{"../", "", AE_IFDIR}}, QStringLiteral("../"), parent},
        {{{absoluteName.constData(), "a"}}, QString::fromLocal8Bit(absoluteName), absolute},
        {{{"C:/x.csv", "a"}}, QStringLiteral("C:/x.csv"), absolute},
        {{{"sub/x.csv", "a"}}, QStringLiteral("sub/x.csv"), folder},
        // The reader turns a backslash into a slash.
        {{{"a\\b.csv", "a"}}, QStringLiteral("a/b.csv"), folder},
        {{{"c:x.csv", "a"}}, QStringLiteral("c:x.csv"), badName},
        {{{"link.csv", "", AE_IFLNK, "../outside.csv"}}, QStringLiteral("link.csv"), link},
        {{{"__MACOSX/._x.csv", "", AE_IFLNK, "/etc/passwd"}}, QStringLiteral("__MACOSX/._x.csv"), link},
        // A repeated name would write over the earlier entry.
        {{{"x.csv", "erst"}, {"x.csv", "dann"}}, QStringLiteral("x.csv"),
         QStringLiteral("Ein Eintrag dieses Namens kommt im Archiv schon vorher vor.")},
    };
    // n numbers the cases, so case n writes in<n>.zip and unpacks into t<n>.
    int n = 0;
    for (const auto &c : cases) {
        const QString zip = at(QStringLiteral("in%1.zip").arg(n));
        ASSERT_TRUE(makeZip(zip, c.entries)) << n;
        // fresh takes a const char *, so the name is passed through Latin-1; these names are plain
        // ASCII.
        const QDir target = fresh(QStringLiteral("t%1").arg(n).toLatin1().constData());
        std::optional<Exception> e =
            thrownBy([&] { ArchiveHelper::extractAndFindCsv(nullptr, target, zip, kGenerous); });
        // An ASSERT, because the checks that follow dereference e.
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->getTitle(), QStringLiteral("Unzulaessiger Eintrag im Archiv")) << n;
        EXPECT_EQ(e->getText(), QStringLiteral("Das Archiv enthaelt den Eintrag %1, der nicht entpackt wird: %2\n\nEin "
                                               "Archiv fuer den Import enthaelt die CSV-Datei und ihre Bilddateien "
                                               "ohne Ordner, wie der Export es schreibt. Es wurde nichts importiert.")
                                    .arg(c.refused, c.reason))
            << n;
        ++n;
    }

    // Base should hold exactly one archive and one target per case, 13 of each, and nothing else;
    // the list is sorted before it is compared.
    QStringList expected;
    for (int i = 0; i < n; ++i)
        expected << QStringLiteral("in%1.zip").arg(i) << QStringLiteral("t%1").arg(i);
    expected.sort();
    EXPECT_EQ(entries(base.path()), expected);
    EXPECT_FALSE(QFileInfo::exists(outside));
    // The first of two equal names was written before the second was refused.
    EXPECT_EQ(entries(at(QStringLiteral("t%1").arg(n - 1))), QStringList{QStringLiteral("x.csv")});
    EXPECT_EQ(readAll(at(QStringLiteral("t%1/x.csv").arg(n - 1))), QByteArray("erst"));
}

// Archives zipped elsewhere: folder entries and macOS's __MACOSX tree (AppleDouble files) carry
// nothing of ours and are skipped; hidden files are unpacked like any other.
TEST_F(ArchiveTest, ArchivesOfOtherSystemsSkipFoldersAndTheMacTree)
{
    // Given with its length of 24 because it contains NUL bytes, which a plain C string would cut
    // short.
    const QByteArray appleDouble("\0\x05\x16\x07\0\x02\0\0Mac OS X        ", 24);
    // For each case: the name used for both the archive and its target, the entries, and the
    // expected listing of the target, written in code-point order ('.' before capitals before
    // lower case).
    const struct {
        const char *name;
        std::vector<Entry> entries;
        QStringList unpacked;
    } cases[] = {
        {"finder",
         {{"daten.csv", "Schema;X\n"},
          {"__MACOSX/", "", AE_IFDIR},
          {"__MACOSX/._daten.csv", appleDouble},
          {"Baer.jpg", "jpg"},
          {"__MACOSX/._Baer.jpg", appleDouble},
          {".DS_Store", "Bud1"}},
         {QStringLiteral(".DS_Store"), QStringLiteral("Baer.jpg"), QStringLiteral("daten.csv")}},
        {"ordner",
         {{"leer/", "", AE_IFDIR}, {"daten.csv", "Schema;X\n"}, {"__MACOSX/leer/", "", AE_IFDIR}},
         {QStringLiteral("daten.csv")}},
        // An AppleDouble file beside its file, as some tools of macOS write it: hidden, no second csv.
        {"beiseite", {{"._daten.csv", appleDouble}, {"daten.csv", "Schema;X\n"}},
         {QStringLiteral("._daten.csv"), QStringLiteral("daten.csv")}},
    };
    for (const auto &c : cases) {
        const QString zip = at(QString::fromLatin1(c.name) + QStringLiteral(".zip"));
        ASSERT_TRUE(makeZip(zip, c.entries)) << c.name;
        const QDir target = fresh(c.name);
        QString csv;
        // csv is assigned inside the lambda, since thrownBy discards whatever f returns.
        std::optional<Exception> e = thrownBy([&] { csv = ArchiveHelper::extractAndFindCsv(nullptr, target, zip, kGenerous); });
        // gtest evaluates the streamed message only when the assertion fails, that is, when e
        // holds a value, so e-> is reached only then.
        ASSERT_FALSE(e) << c.name << ": " << e->getText().toStdString();
        EXPECT_EQ(csv, target.absoluteFilePath(QStringLiteral("daten.csv"))) << c.name;
        EXPECT_EQ(entries(target.path()), c.unpacked) << c.name;
    }
}

// Exactly one entry ending in lower-case ".csv" must exist: "X.CSV" and "daten.csv.bak" do not
// count, and two matching entries are refused just as none is.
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
        std::optional<Exception> e = thrownBy([&] { ArchiveHelper::extractAndFindCsv(nullptr, target, zip, kGenerous); });
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->getTitle(), QString::fromLatin1(c.title)) << n;
        // Unpacked completely before it was refused.
        EXPECT_EQ(int(entries(target.path()).size()), int(c.entries.size())) << n;
        ++n;
    }

    // Given with its length of 10 because it contains a NUL byte.
    const QByteArray picture("\xFF\xD8\x00\x10 bytes", 10);
    // The non-ASCII name checks that UTF-8 entry names come out unchanged, and "leer.txt" checks
    // that an empty entry still produces a file.
    ASSERT_TRUE(makeZip(at(QStringLiteral("gut.zip")),
                        {{"daten.csv", "Schema;X\n"}, {"12_Brücke.jpg", picture}, {"leer.txt", ""}}));
    const QDir target = fresh("gut");
    // extractAndFindCsv prints two lines to stdout; they are captured here and compared to the
    // exact text below.
    testing::internal::CaptureStdout();
    const QString csv = ArchiveHelper::extractAndFindCsv(nullptr, target, at(QStringLiteral("gut.zip")), kGenerous);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(csv, target.absoluteFilePath(QStringLiteral("daten.csv")));
    EXPECT_EQ(out, "Found file daten.csv\nFound file path " + csv.toStdString() + "\n");
    EXPECT_EQ(readAll(target.filePath(QStringLiteral("12_Brücke.jpg"))), picture);
    EXPECT_EQ(readAll(csv), QByteArray("Schema;X\n"));
    EXPECT_TRUE(QFileInfo::exists(target.filePath(QStringLiteral("leer.txt"))));
}

// An archive is told by its first bytes, whatever its name: Windows tools write "DATEN.ZIP", and a
// CSV file named ".zip" is no archive.
TEST_F(ArchiveTest, AnArchiveIsToldByItsFirstBytesWhateverItsName)
{
    // Built only so that its bytes can be written under the names below.
    ASSERT_TRUE(makeZip(at(QStringLiteral("quelle.zip")), {{"daten.csv", "Schema;X\n"}}));
    const QByteArray zip = readAll(at(QStringLiteral("quelle.zip")));
    // The archive flag follows the content alone: the ZIP bytes count as an archive under any
    // name, while CSV text, an empty file, and the two bytes "PK" on their own do not.
    const struct {
        const char *name;
        QByteArray bytes;
        bool archive;
    } cases[] = {
        {"DATEN.ZIP", zip, true},  {"Daten.Zip", zip, true},           {"daten", zip, true},
        {"daten.csv", zip, true},  {"verein.zip", "Schema;X\n", false}, {"leer.zip", "", false},
        {"kurz.zip", "PK", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = at(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeAll(path, c.bytes));
        EXPECT_EQ(ArchiveHelper::hasZipSignature(path), c.archive);
        // ".d" is appended because a file named c.name already sits in base beside the target.
        const QDir target = fresh((QByteArray(c.name) + ".d").constData());
        QString csv;
        std::optional<Exception> e =
            thrownBy([&] { csv = ArchiveHelper::extractAndFindCsv(nullptr, target, path, kGenerous); });
        // An archive must unpack and produce its CSV file; anything else is refused with the
        // format text and leaves its target empty.
        if (c.archive) {
            ASSERT_FALSE(e) << e->getText().toStdString();
            EXPECT_EQ(csv, target.absoluteFilePath(QStringLiteral("daten.csv")));
        } else {
            ASSERT_TRUE(e);
            EXPECT_EQ(e->getTitle(), QStringLiteral("Falsches Dateiformat"));
            EXPECT_EQ(e->getText(), QStringLiteral("Die Datei %1 ist kein ZIP-Archiv: sie beginnt nicht wie eines. "
                                                   "Importiert werden koennen CSV-Dateien und ZIP-Archive, die eine "
                                                   "CSV-Datei und ihre Bilddateien enthalten.")
                                        .arg(path));
            EXPECT_EQ(entries(target.path()), QStringList());
        }
    }
}

// Every byte is counted as it is written, whatever the archive's headers state. An entry is
// refused before a byte past its bound reaches the disk, naming the entry and the bound, and the
// folder goes with what was written.
TEST_F(ArchiveTest, UnpackingStopsAtItsBoundsWhateverTheHeadersSay)
{
    // The picture refusal names 65536 and the disk refusal 262144, so the first value bounds each
    // picture and the second bounds the disk; the CSV bound and the block keep their defaults
    // unless a case sets them.
    const ArchiveHelper::UnpackBounds bounds{64 * 1024, 256 * 1024};
    // 100 KiB, which the CSV refusal shows as 102400 Byte.
    const qint64 csvBound = 100 * 1024;
    const QString pictureTitle = QStringLiteral("Eintrag im Archiv zu gross");
    const QString diskTitle = QStringLiteral("Archiv zu gross zum Entpacken");
    const QString csvTitle = QStringLiteral("CSV-Datei im Archiv zu gross");
    const QByteArray csv = "Schema;X\n";
    const qint64 bomb = qint64(8) << 20; // 8 KB deflated
    // Bytes the statement carries as they are.
    const auto plain = [](qint64 size) { return QByteArray(qsizetype(size), 'j'); };
    // Worked cases: 32768 zeros count as 65536, exactly the picture bound, and 32769 count as
    // 65538, which is refused. Five full pictures after a 9-byte CSV reach 9 + 4 × 65536 = 262153
    // > 262144 at d.jpg. A CSV with 196608 zeros totals 196617 bytes, which is within the disk
    // bound and is not held to the picture bound.
    const struct {
        const char *what;
        std::vector<Entry> entries;
        QString title; // empty: unpacked
        QString entry;
        bool headersLie = false; // every size field of the archive says 100 bytes
        bool csvBounded = false;  // the CSV file at most csvBound
    } cases[] = {
        {"a picture of exactly the bound", {{"daten.csv", csv}, {"bild.jpg", plain(bounds.picture)}}, {}, {}},
        {"a picture one byte larger", {{"daten.csv", csv}, {"bild.jpg", plain(bounds.picture + 1)}}, pictureTitle,
         QStringLiteral("bild.jpg")},
        // The statement carries each zero byte as two.
        {"a picture of half the bound in zeros",
         {{"daten.csv", csv}, {"bild.jpg", {}, AE_IFREG, nullptr, bounds.picture / 2}}, {}, {}},
        {"one zero more", {{"daten.csv", csv}, {"bild.jpg", {}, AE_IFREG, nullptr, bounds.picture / 2 + 1}},
         pictureTitle, QStringLiteral("bild.jpg")},
        {"a picture of 8 MB of zeros", {{"bild.jpg", {}, AE_IFREG, nullptr, bomb}, {"daten.csv", csv}}, pictureTitle,
         QStringLiteral("bild.jpg")},
        {"the same, its headers claiming 100 bytes", {{"bild.jpg", {}, AE_IFREG, nullptr, bomb}, {"daten.csv", csv}},
         pictureTitle, QStringLiteral("bild.jpg"), true},
        {"a hidden file is no CSV file", {{"daten.csv", csv}, {"._daten.csv", {}, AE_IFREG, nullptr, bomb}},
         pictureTitle, QStringLiteral("._daten.csv")},
        {"the CSV file larger than a picture", {{"daten.csv", csv, AE_IFREG, nullptr, 3 * bounds.picture}}, {}, {}},
        {"the CSV file past the disk", {{"daten.csv", csv, AE_IFREG, nullptr, bomb}}, diskTitle,
         QStringLiteral("daten.csv")},
        {"the same, its headers claiming 100 bytes", {{"daten.csv", csv, AE_IFREG, nullptr, bomb}}, diskTitle,
         QStringLiteral("daten.csv"), true},
        // Each picture within its bound, together more than the disk takes.
        {"five pictures of the bound",
         {{"daten.csv", csv},
          {"a.jpg", plain(bounds.picture)},
          {"b.jpg", plain(bounds.picture)},
          {"c.jpg", plain(bounds.picture)},
          {"d.jpg", plain(bounds.picture)},
          {"e.jpg", plain(bounds.picture)}},
         diskTitle, QStringLiteral("d.jpg")},
        {"a CSV file of exactly its bound", {{"daten.csv", csv, AE_IFREG, nullptr, csvBound - csv.size()}}, {}, {},
         false, true},
        {"a CSV file one byte larger", {{"daten.csv", csv, AE_IFREG, nullptr, csvBound - csv.size() + 1}}, csvTitle,
         QStringLiteral("daten.csv"), false, true},
        {"the same, 8 MB with headers claiming 100 bytes", {{"daten.csv", csv, AE_IFREG, nullptr, bomb}}, csvTitle,
         QStringLiteral("daten.csv"), true, true},
    };
    // n is incremented inside arg, so the archives are named b0.zip, b1.zip and so on.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString zip = at(QStringLiteral("b%1.zip").arg(n++));
        ASSERT_TRUE(makeZip(zip, c.entries));
        // Every uncompressed size in the archive is rewritten to claim 100 bytes, so the bounds
        // have to hold by counting what is actually written.
        if (c.headersLie) {
            ASSERT_TRUE(writeAll(zip, claimingSizes(readAll(zip), 100)));
        }
        std::optional<Exception> e;
        qint64 written = 0;
        {
            // The folder lives only in this block: its files are measured while it exists, and its
            // removal after a refusal is checked at the end of the loop.
            const TemporaryFolder folder(nullptr, QDir(base.path()), QStringLiteral("tmp"));
            // A copy, so the cases marked csvBounded tighten only the CSV bound and every other
            // case keeps the defaults.
            ArchiveHelper::UnpackBounds these = bounds;
            if (c.csvBounded)
                these.csv = csvBound;
            e = thrownBy([&] { ArchiveHelper::extractAndFindCsv(nullptr, folder.dir(), zip, these); });
            // Hidden files are listed too, so "._daten.csv" is measured. Only "daten.csv" is held
            // to the CSV bound; every other file is held to the picture bound. Because zeros count
            // double toward a picture's bound, a file's size on disk stays within that bound as
            // well.
            for (const QFileInfo &info : folder.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
                written += info.size();
                EXPECT_LE(info.size(), info.fileName() == QLatin1String("daten.csv") ? these.csv : these.picture)
                    << info.fileName().toStdString();
            }
        }
        // This holds for refused cases too: writing stops before any byte past the bound reaches
        // the disk.
        EXPECT_LE(written, bounds.disk);
        // An empty title means the case should unpack; nothing further is checked for it.
        if (c.title.isEmpty()) {
            ASSERT_FALSE(e) << e->getText().toStdString();
            continue;
        }
        ASSERT_TRUE(e);
        EXPECT_EQ(e->getTitle(), c.title);
        if (c.title == pictureTitle) {
            EXPECT_EQ(e->getText(), QStringLiteral("Der Eintrag %1 des Archivs ist groesser als 65536 Byte. So gross "
                                                   "kann eine Bilddatei hoechstens sein: mehr nimmt die Datenbank nicht "
                                                   "an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das "
                                                   "Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert "
                                                   "werden muss, zaehlt doppelt.\n\nBitte verkleinern Sie das Bild, "
                                                   "oder bitten Sie den Administrator, max_allowed_packet zu erhoehen. "
                                                   "Es wurde nichts importiert.")
                                        .arg(c.entry));
        } else if (c.title == csvTitle) {
            EXPECT_EQ(e->getText(),
                      QStringLiteral("Der Eintrag %1 des Archivs ist groesser als 102400 Byte und damit zu gross fuer "
                                     "den verfuegbaren Arbeitsspeicher: eine groessere CSV-Datei kann der Import nicht "
                                     "halten.\n\nSchliessen Sie andere Programme oder importieren Sie die Datei auf "
                                     "einem Rechner mit mehr Arbeitsspeicher. Es wurde nichts importiert.")
                          .arg(c.entry));
        } else {
            // The block is given as 1 because these bounds leave it at a value the refusal text
            // shows as 1, so every byte counts on its own.
            EXPECT_EQ(e->getText(), diskText(QStringLiteral("262144 Byte"), c.entry, 1));
        }
        // Nothing of the unpacking stays.
        EXPECT_FALSE(entries(base.path()).join(QLatin1Char(' ')).contains(QStringLiteral("tmp")));
    }

    // Beside another size of the sentence that would read alike, with a tenth.
    const struct {
        // beside defaults to -1, which in these rows means there is no other size to compare
        // against.
        qint64 bytes;
        const char *shown;
        qint64 beside = -1;
    } sizes[] = {{0, "0 Byte"},
                 {1048575, "1048575 Byte"},
                 {1048576, "1 MB (1048576 Byte)"},
                 {16777216, "16 MB (16777216 Byte)"},
                 {(qint64(10) << 30) - 1, "10240 MB (10737418239 Byte)"},
                 {qint64(80) << 30, "80 GB (85899345920 Byte)"},
                 {17000000, "16,2 MB (17000000 Byte)", 16777216},
                 {16777216, "16,0 MB (16777216 Byte)", 17000000},
                 {17000000, "16 MB (17000000 Byte)", 18000000},
                 {17000000, "16 MB (17000000 Byte)", 17000000},
                 {1048575, "1048575 Byte", 1048574},
                 {qint64(85) << 30, "85,0 GB (91268055040 Byte)", (qint64(85) << 30) + 1},
                 {qint64(16) << 20, "16 MB (16777216 Byte)", qint64(16) << 30}};
    // Reading the rows: below 1048576 a size is shown in bytes; above that in whole MB, up to 10
    // GiB less a byte, which shows as 10240 MB; 80 GiB is shown in GB. A tenth is added only when
    // the whole number would read the same as beside's: 17000000 beside 16777216 both round to 16
    // MB, so it shows "16,2". Beside 18000000, or beside an equal value, no tenth is added.
    for (const auto &s : sizes)
        EXPECT_EQ(ArchiveHelper::readableSize(s.bytes, s.beside), QString::fromLatin1(s.shown)) << s.bytes;
}

// On the disk a file takes whole blocks, at least one: thousands of tiny pictures in a small
// archive fill a file system whose bytes they hardly count.
TEST_F(ArchiveTest, EachEntryTakesWholeBlocksOfTheDisk)
{
    // Each file counts at least one block of 4096 bytes, and a file's bytes are rounded up to
    // whole blocks.
    const qint64 block = 4096;
    // The CSV file plus eight one-byte pictures: nine files, one block each, nine blocks in all.
    std::vector<Entry> tiny{{"daten.csv", "Schema;X\n"}};
    static const char *const names[] = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg"};
    for (const char *name : names)
        tiny.push_back({name, "j"});
    // One block for the CSV file, two for 4097 bytes, and one for the empty file: four blocks in
    // all.
    const std::vector<Entry> large{
        {"daten.csv", "Schema;X\n"}, {"gross.jpg", QByteArray(block + 1, 'j')}, {"leer.jpg", ""}};
    const struct {
        const char *what;
        std::vector<Entry> entries;
        qint64 blocks;       // the disk bound
        const char *refused; // null: unpacked
    } cases[] = {
        {"nine files of a few bytes in nine blocks", tiny, 9, nullptr},
        {"the same in eight blocks", tiny, 8, "h.jpg"},
        {"a block and a byte take two, an empty file one", large, 4, nullptr},
        {"the same in three blocks", large, 3, "leer.jpg"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("k%1").arg(n++);
        const QString zip = at(name + QStringLiteral(".zip"));
        ASSERT_TRUE(makeZip(zip, c.entries));
        // Only the disk bound and the block size differ from kGenerous, so no other bound can
        // cause a refusal here.
        ArchiveHelper::UnpackBounds bounds = kGenerous;
        bounds.disk = c.blocks * block;
        bounds.block = block;
        const QDir target = fresh(name.toLatin1().constData());
        // extractArchive unpacks without searching for the CSV file, so only the disk bound
        // decides.
        std::optional<Exception> e = thrownBy([&] { ArchiveHelper::extractArchive(nullptr, target, zip, bounds); });
        if (!c.refused) {
            EXPECT_FALSE(e) << e->getText().toStdString();
            continue;
        }
        ASSERT_TRUE(e);
        EXPECT_EQ(e->getTitle(), QStringLiteral("Archiv zu gross zum Entpacken"));
        // The bound appears in the text in bytes, for example 8 × 4096 = 32768 Byte for the second
        // case.
        EXPECT_EQ(e->getText(),
                  diskText(QStringLiteral("%1 Byte").arg(bounds.disk), QString::fromLatin1(c.refused), block));
    }
}

TEST_F(ArchiveTest, DamagedArchivesAreRefusedAndReleased)
{
    // 20000 repeated bytes compress well; keeping the first half of the archive cuts it off inside
    // its only entry.
    ASSERT_TRUE(makeZip(at(QStringLiteral("gut.zip")), {{"daten.csv", QByteArray(20000, 'x')}}));
    const QByteArray whole = readAll(at(QStringLiteral("gut.zip")));
    ASSERT_TRUE(writeAll(at(QStringLiteral("kurz.zip")), whole.left(whole.size() / 2)));
    // The local header signature followed by junk, 11 bytes in all.
    ASSERT_TRUE(writeAll(at(QStringLiteral("muell.zip")), QByteArray("PK\x03\x04 kaputt", 11)));
    QByteArray text;
    // Distinct numbers joined by ';' until the text reaches 20000 bytes, so its deflated data is
    // far larger than the 100 bytes its headers are made to claim.
    for (int i = 0; text.size() < 20000; ++i)
        text += QByteArray::number(i * 7919) + ';';
    ASSERT_TRUE(makeZip(at(QStringLiteral("quelle.zip")), {{"daten.csv", text}}));
    ASSERT_TRUE(writeAll(at(QStringLiteral("luegt.zip")),
                         claimingSizes(readAll(at(QStringLiteral("quelle.zip"))), 100, SizeField::Compressed)));
    // The count of open descriptors before and after shows that each failed extraction released
    // the archive it had opened.
    const int before = openDescriptors();
    // An entry that cannot be unpacked is named: the archive is damaged there.
    const struct {
        const char *name;
        const char *damagedEntry; // null: the reader fails before an entry
        // An empty default makes the prefix check below test only the fixed opening sentence.
        const char *reason = "";
    } cases[] = {{"kurz.zip", "daten.csv"},
                 {"muell.zip", nullptr},
                 {"fehlt.zip", nullptr},
                 {"luegt.zip", "daten.csv", "ZIP decompression failed (-5)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Exception> e = thrownBy([&] {
            // fresh runs inside the lambda, so each case also gets its own target, named after its
            // archive plus ".d".
            ArchiveHelper::extractAndFindCsv(nullptr, fresh(QByteArray(c.name).append(".d").constData()),
                                             at(QString::fromLatin1(c.name)), kGenerous);
        });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->getTitle(), QStringLiteral("Fehler"));
        const QString text = e->getText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1")
                                        .arg(QString::fromLatin1(c.reason))))
            << text.toStdString();
        const QString damaged = QStringLiteral("\n\nDas Archiv ist beschaedigt: der Eintrag %1 laesst sich nicht "
                                               "entpacken. Es wurde nichts importiert.");
        // The damaged entry is named only when the reader got as far as an entry; when it fails on
        // opening, as with junk or a missing file, no entry is mentioned.
        if (c.damagedEntry) {
            EXPECT_TRUE(text.endsWith(damaged.arg(QString::fromLatin1(c.damagedEntry)))) << text.toStdString();
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("beschaedigt"))) << text.toStdString();
        }
    }
    EXPECT_EQ(openDescriptors(), before);
}

// The source folder holds regular files, one of them hidden, a subfolder, and a link that points
// outside; an old Paket.zip already sits in out.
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
    // The link is made before its target exists and points at a file in base, outside the folder
    // being packed.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("ziel.txt")), temp.filePath(QStringLiteral("link.txt"))));
    ASSERT_TRUE(writeAll(at(QStringLiteral("ziel.txt")), "draussen"));
    ASSERT_TRUE(writeAll(out.filePath(QStringLiteral("Paket.zip")), "alt"));

    ArchiveHelper::writeArchive(nullptr, temp, out, QStringLiteral("Paket"), ArchiveHelper::ZIP);
    const auto packed = readZip(out.filePath(QStringLiteral("Paket.zip")));
    // Only the four visible regular files are packed, with no folder in their names; the hidden
    // file, the subfolder with its file, and the link are all left out. A sorts before b by code
    // point.
    std::vector<std::pair<QString, QByteArray>> expected{{QStringLiteral("A.csv"), "Schema;A\n"},
                                                         {QStringLiteral("b.txt"), "bee"},
                                                         {QStringLiteral("c.jpg"), QByteArray(8193, 'c')},
                                                         {QStringLiteral("leer"), ""}};
    EXPECT_EQ(packed, expected);
    // The old file is replaced, and nothing else remains in out.
    EXPECT_EQ(entries(out.path()), QStringList{QStringLiteral("Paket.zip")});
    // umask can only be read by setting it, so the value is read this way and then restored.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The archive gets the usual mode of a new file: with a mask of 022, that is 0644.
    EXPECT_EQ(modeOf(out.filePath(QStringLiteral("Paket.zip"))), 0666 & ~mask);
    // The folder stays as it was: its owner removes it.
    EXPECT_EQ(entries(temp.path()).size(), 7);

    // An empty folder still produces an archive, one with no entries.
    const QDir empty = fresh("leer");
    ArchiveHelper::writeArchive(nullptr, empty, out, QStringLiteral("Leer"), ArchiveHelper::ZIP);
    EXPECT_TRUE(readZip(out.filePath(QStringLiteral("Leer.zip"))).empty());
}

TEST_F(ArchiveTest, WritingFailuresLeaveTheOutputDirectoryAlone)
{
    const QDir temp = fresh("tmp");
    const QDir out = fresh("out");
    ASSERT_TRUE(writeAll(temp.filePath(QStringLiteral("a.csv")), "a"));
    // A directory already holding the target name makes the overwrite fail.
    ASSERT_TRUE(out.mkdir(QStringLiteral("Paket.zip")));
    std::optional<Exception> e = thrownBy(
        [&] { ArchiveHelper::writeArchive(nullptr, temp, out, QStringLiteral("Paket"), ArchiveHelper::ZIP); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Fehler beim Ueberschreiben"));
    EXPECT_EQ(e->getText(),
              QStringLiteral("Das bereits existierende Archiv Paket.zip konnte nicht ueberschrieben werden."));

    e = thrownBy(
        [&] { ArchiveHelper::writeArchive(nullptr, temp, out, QStringLiteral("Neu"), 2); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Interner Fehler"));
    EXPECT_EQ(e->getText(), QStringLiteral("Der Export in das Archivformat 2 wird nicht unterstuetzt."));

    e = thrownBy([&] {
        ArchiveHelper::writeArchive(nullptr, temp, QDir(at(QStringLiteral("fehlt"))), QStringLiteral("Neu"),
                                    ArchiveHelper::ZIP);
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Fehler"));
    // None of the three failures changed either directory.
    EXPECT_EQ(entries(out.path()), QStringList{QStringLiteral("Paket.zip")});
    EXPECT_EQ(entries(temp.path()), QStringList{QStringLiteral("a.csv")});
}

TEST_F(ArchiveTest, TemporaryFoldersAndNames)
{
    {
        // The name is the prefix plus the time to the second, and the mode 0700 leaves the folder
        // to its owner alone.
        const TemporaryFolder made(nullptr, QDir(base.path()), QStringLiteral("tmp"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^tmp\\d{8}_\\d{6}$")).match(made.dir().dirName()).hasMatch())
            << made.path().toStdString();
        EXPECT_EQ(made.dir().absolutePath(), QDir(base.path()).absoluteFilePath(made.dir().dirName()));
        EXPECT_EQ(modeOf(made.path()), mode_t(0700));
        // Beside a file: in the directory that holds it.
        const auto beside =
            TemporaryFolder::beside(nullptr, made.dir().filePath(QStringLiteral("x.zip")), QStringLiteral("imp"));
        EXPECT_EQ(QFileInfo(beside->path()).dir().absolutePath(), made.dir().absolutePath());
    }
    // Both folders are gone once their owners leave the block: beside's folder lay inside made's.
    EXPECT_EQ(entries(base.path()), QStringList());

    // A folder of that name (a failed export in the same second) is not taken over, nor touched.
    const QDateTime now = QDateTime::currentDateTime();
    // Folders for the current second and the two after it, each holding a file, so the constructor
    // meets a taken name even if the clock ticks on before it runs.
    for (int s = 0; s < 3; ++s) {
        const QString name = QStringLiteral("dup") + now.addSecs(s).toString(QStringLiteral("yyyyMMdd_hhmmss"));
        QDir(base.path()).mkdir(name);
        ASSERT_TRUE(writeAll(QDir(base.path()).filePath(name + QStringLiteral("/f")), "f"));
    }
    std::optional<Exception> e =
        thrownBy([&] { TemporaryFolder(nullptr, QDir(base.path()), QStringLiteral("dup")); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getTitle(), QStringLiteral("Konnte temporaeres Verzeichnis nicht schreiben"));
    // The three folders are still there, each still holding only its file.
    EXPECT_EQ(entries(base.path()).size(), 3);
    for (const QString &name : entries(base.path()))
        EXPECT_EQ(entries(QDir(base.path()).filePath(name)), QStringList{QStringLiteral("f")});

    // Each umlaut becomes its vowel followed by e, and ß becomes ss; other accented letters such
    // as é are left alone.
    EXPECT_EQ(ArchiveHelper::replaceUmlauts(QStringLiteral("Größe Äpfel Öl Übel müde é")),
              QStringLiteral("Groesse Aepfel Oel Uebel muede é"));
}

// Whatever it holds and however its owner ends, the folder goes with everything in it; nothing
// outside it is touched, not through a link inside and not when something took its place.
TEST_F(ArchiveTest, AFolderGoesWithEverythingInItAndNothingElse)
{
    // A file outside the working folder, which must survive every case unchanged.
    const QDir outside = fresh("draussen");
    ASSERT_TRUE(writeAll(outside.filePath(QStringLiteral("bleibt.txt")), "bleibt"));
    const QDir work = fresh("arbeit");
    const struct {
        const char *what;
        std::function<void(const QDir &)> fill;
        // Lists what stays in the working folder besides the temporary folder's own name.
        QStringList left; // in the working folder afterwards
    } cases[] = {
        {"hidden files as macOS leaves them",
         [](const QDir &d) {
             writeAll(d.filePath(QStringLiteral(".DS_Store")), "Bud1");
             writeAll(d.filePath(QStringLiteral("._daten.csv")), "AppleDouble");
             writeAll(d.filePath(QStringLiteral("daten.csv")), "Schema;X\n");
         },
         {}},
        {"a subfolder with a read-only file",
         [](const QDir &d) {
             // A read-only file inside nested folders, which still has to be removed.
             d.mkpath(QStringLiteral("a/b"));
             writeAll(d.filePath(QStringLiteral("a/b/.x")), "x");
             QFile::setPermissions(d.filePath(QStringLiteral("a/b/.x")), QFile::ReadOwner);
         },
         {}},
        // More entries than one read of the listing returns: they go while the listing is read.
        {"thousands of pictures and a folder among them",
         [](const QDir &d) {
             // 3000 long names in the folder and 500 more in a subfolder.
             for (int i = 0; i < 3000; ++i)
                 writeAll(d.filePath(QStringLiteral("bild_%1_mit_einem_langen_namen.jpg").arg(i)), "j");
             d.mkpath(QStringLiteral("unter"));
             for (int i = 0; i < 500; ++i)
                 writeAll(d.filePath(QStringLiteral("unter/%1.jpg").arg(i)), "j");
         },
         {}},
        {"links to the outside",
         [&](const QDir &d) {
             // Links to a folder and a file outside; removing them must not reach their targets.
             QFile::link(outside.path(), d.filePath(QStringLiteral("zum_ordner")));
             QFile::link(outside.filePath(QStringLiteral("bleibt.txt")), d.filePath(QStringLiteral("zur_datei")));
         },
         {}},
        {"a throw while it is filled",
         [](const QDir &d) {
             writeAll(d.filePath(QStringLiteral(".versteckt")), "v");
             // The folder's destructor runs while this throw unwinds, and the throw is caught just
             // below.
             throw Exception(QStringLiteral("Fehler"), QStringLiteral("mitten drin"));
         },
         {}},
        // Renamed away and a link to the outside put in its place: the folder is emptied through
        // what it opened, the link and its target stay.
        {"a link in its place",
         [&](const QDir &d) {
             writeAll(d.filePath(QStringLiteral("daten.csv")), "d");
             // The folder is moved to "weg", and a link to the outside takes its original name.
             QDir(work).rename(d.dirName(), QStringLiteral("weg"));
             QFile::link(outside.path(), work.filePath(d.dirName()));
         },
         {QStringLiteral("weg")}},
    };
    for (const auto &c : cases) {
        // Declared outside the try, so the folder's name is still known after its owner is gone.
        QString name;
        try {
            const TemporaryFolder folder(nullptr, work, QStringLiteral("tmp"));
            name = folder.dir().dirName();
            c.fill(folder.dir());
        } catch (const Exception &) {
        }
        // The folder's name is removed from the listing, so a link left under that name is checked
        // on its own below rather than counted here.
        QStringList left = entries(work.path());
        left.removeAll(name);
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(entries(outside.path()), QStringList{QStringLiteral("bleibt.txt")}) << c.what;
        EXPECT_EQ(readAll(outside.filePath(QStringLiteral("bleibt.txt"))), QByteArray("bleibt")) << c.what;
        // "weg" remains as a folder but must now be empty.
        for (const QString &l : c.left)
            EXPECT_EQ(entries(work.filePath(l)), QStringList()) << c.what;
        // What took its place stays.
        if (!c.left.isEmpty())
            EXPECT_TRUE(QFileInfo(work.filePath(name)).isSymLink()) << c.what;
        else
            EXPECT_FALSE(QFileInfo::exists(work.filePath(name)) || QFileInfo(work.filePath(name)).isSymLink()) << c.what;
        // The working folder is removed and recreated, so every case starts from an empty folder.
        QDir(work).removeRecursively();
        QDir(base.path()).mkdir(QStringLiteral("arbeit"));
    }
}
