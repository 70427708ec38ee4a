// What a successful import writes, and the rollback of one that fails while writing.
#include "../competition/FehlerTrigger.h"
#include "ArchiveHelper.h"
#include "Benutzer.h"
#include "BildDatenControllerSave.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "ImportTestSupport.h"
#include "RootOnlyOnData.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringEncoder>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The member schema is shared by two tests. A column like verein.vereinsNummerKomplett names the
// referenced row by its key, and the trailing line feed lets data lines follow directly.
const QString kMitgliedSchema =
    QStringLiteral("Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;"
                   "jugend.type.name;jugend.name;vorname;nachname;telefon;mitgliedsNummerKomplett\n");

// Standard output of the process while it lives, read back at the end.
class CapturedOutput
{
public:
    // stdout is flushed before descriptor 1 is pointed at the temporary file. Without the flush,
    // text buffered earlier would end up in the capture. The original descriptor is kept in saved.
    CapturedOutput() : file(std::tmpfile())
    {
        std::fflush(stdout);
        saved = dup(1);
        dup2(fileno(file), 1);
    }
    // Must be called to end the capture, since nothing else points descriptor 1 back. It flushes
    // once more, restores and closes the copy, rewinds, and reads the whole file.
    QString finish()
    {
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
        std::rewind(file);
        QByteArray bytes;
        char buffer[4096];
        // Reads in 4096-byte chunks until fread returns 0.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, qsizetype(n));
        std::fclose(file);
        return QString::fromUtf8(bytes);
    }

private:
    // Comes from std::tmpfile, so the file is removed when fclose in finish closes it.
    std::FILE *file;
    int saved;
};

} // namespace

using ImportWritingTest = ImportDbTest;

TEST_F(ImportWritingTest, TextsKeysAndStatusTextsOfASuccessfulImport)
{
    // A club without numbers already exists. The file's line for the same name must not overwrite
    // it.
    const qlonglong ohneNummer = insert("INSERT INTO Verein (name, inaktiv) VALUES ('Ohne Nummer', 0)");
    // In the file, x\"y imports as x"y. In C:\temp the backslash is no escape and stays.
    // "Sub;Klub" keeps its separator because it is quoted. "  Ort  " is trimmed to Ort. The second
    // club gets no vereinsNummerKomplett from the file, yet is found as 742, from dachverband 7
    // and local number 42.
    const Outcome outcome = run(file(
        QStringLiteral("t.csv"),
        metaLines() +
            QStringLiteral("Schema;DataModelInfo;version\nDaten;DataModelInfo;9.99\n"
                           "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;ort;inaktiv;"
                           "dachverband.vereinsNummerKomplett\n"
                           "Daten;Verein;7;7;x\\\"y;C:\\temp;false;\n"
                           "Daten;Verein;42;;\"Sub;Klub\";  Ort  ;false;7\n"
                           "Daten;Verein;1;;Ohne Nummer;;false;\n"
                           "Schema;StatistikData;label;intData\nDaten;StatistikData;Bilder;12\n")));
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    EXPECT_EQ(value("SELECT name FROM Verein WHERE vereinsNummerKomplett = '7'"), QStringLiteral("x\"y"));
    EXPECT_EQ(value("SELECT ort FROM Verein WHERE vereinsNummerKomplett = '7'"), QStringLiteral("C:\\temp"));
    EXPECT_EQ(value("SELECT CONCAT(name, '|', ort, '|', dachverband = (SELECT id FROM Verein WHERE "
                    "vereinsNummerKomplett = '7')) FROM Verein WHERE vereinsNummerKomplett = '742'"),
              QStringLiteral("Sub;Klub|Ort|1"));
    // A line without key is a new row beside the one without key already there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE name = 'Ohne Nummer'"), 2);
    // The existing keyless row is untouched: its ort is still NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE id = " + std::to_string(ohneNummer) + " AND ort IS NULL"), 1);
    EXPECT_EQ(value("SELECT CONCAT(label, '|', intData) FROM StatistikData"), QStringLiteral("Bilder|12"));
    // The DataModelInfo line is read but not written: the version stays 1.37, although the file
    // says 9.99.
    EXPECT_EQ(value("SELECT version FROM DataModelInfo"), QStringLiteral("1.37"));

    // Four rows are counted: three Verein and one StatistikData. DataModelInfo appears in neither
    // the total nor the counts per entity.
    EXPECT_EQ(outcome.result->getImportedCount(), 4);
    EXPECT_EQ(outcome.result->getCountsPerEntity(),
              (std::map<QString, int>{{QStringLiteral("StatistikData"), 1}, {QStringLiteral("Verein"), 3}}));
    // Statuses matching the pattern are dropped, leaving the fixed sequence of phase messages.
    QStringList driver;
    for (const QString &status : outcome.statuses)
        if (!status.contains(QRegularExpression(QStringLiteral("Beginne mit|Loese|Datensaetze|Fremdschluesselaufl"))))
            driver << status;
    EXPECT_EQ(driver, (QStringList{QStringLiteral("Import begonnen"), QStringLiteral("Daten aus Datei geladen"),
                                   QStringLiteral("Pruefung auf korrekte Syntax der Basistypen erfolgreich abgeschlossen."),
                                   QStringLiteral("Alle aus der Eingabedatei referenzierten Dateien sind vorhanden."),
                                   QStringLiteral("Pruefungen und Konvertierungen erfolgreich abgeschlossen"),
                                   QStringLiteral("Fremdschluesselbeziehungen erfolgreich aufgeloest"),
                                   QStringLiteral("Zuordnung zu Tupeln auf der Datenbank erfolgreich hergestellt"),
                                   QStringLiteral("Duplikaterkennung erfolgreich abgeschlossen"),
                                   QStringLiteral("Daten geschrieben, beginne mit Nachbearbeitungen"),
                                   QStringLiteral("Import erfolgreich beendet")}));
}

TEST_F(ImportWritingTest, MemberAndClubNumbersAndAnOverwriteOfTheFilesColumnsOnly)
{
    // Unterklub's vereinsNummerKomplett is 0 in the file but is stored as 742 (checked at 441),
    // derived from club 7 and local number 42.
    const QString clubs =
        QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv;"
                       "dachverband.vereinsNummerKomplett\n"
                       "Daten;Verein;7;7;Sieben;false;\nDaten;Verein;42;0;Unterklub;false;7\n");
    // The file's mitgliedsNummerKomplett ("egal") is not stored. The member gets 7420C and key
    // 7420 from club 7 and number 420 (checked at 442).
    Outcome first = run(file(QStringLiteral("a.csv"),
                             clubs + kMitgliedSchema +
                                 QStringLiteral("Daten;Mitglied;7;Club;420;Jugend;Nein;Anna;Alt;+1-2-3-4;egal\n")));
    ASSERT_TRUE(first.ok) << first.text.toStdString();
    EXPECT_EQ(value("SELECT vereinsNummerKomplett FROM Verein WHERE name = 'Unterklub'"), QStringLiteral("742"));
    EXPECT_EQ(value("SELECT CONCAT(mitgliedsNummerKomplett, '|', mitgliedsNummerSchluessel, '|', telefon) FROM Mitglied"),
              QStringLiteral("7420C|7420|+1-2-3-4"));

    // The same member as a non-member, without phone and first name in the file: the row is
    // overwritten in the file's columns, keeps its id, its phone and its creation time.
    sql("UPDATE Mitglied SET create_tist = '2001-02-03 04:05:06', strasse = 'Gasse 1'");
    // The id is kept to show that the second import overwrites this row rather than adding one.
    const QString id = value("SELECT id FROM Mitglied");
    // The same club and number give the same key, 7420, so the row is matched. mitgliedsArt
    // changes, the stored number becomes 7N420, and the key stays. The file has no vorname,
    // telefon or strasse columns, so those keep their values, as does create_tist.
    Outcome second = run(file(QStringLiteral("b.csv"),
                              clubs + QStringLiteral("Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;"
                                                     "mitgliedsNummerImVerein;jugend.name;nachname\n"
                                                     "Daten;Mitglied;7;Nichtmitglied;420;Nein;Neu\n")));
    ASSERT_TRUE(second.ok) << second.text.toStdString();
    EXPECT_EQ(value("SELECT CONCAT(id, '|', mitgliedsNummerKomplett, '|', mitgliedsNummerSchluessel, '|', nachname, "
                    "'|', vorname, '|', telefon, '|', strasse, '|', create_tist) FROM Mitglied"),
              id + QStringLiteral("|7N420|7420|Neu|Anna|+1-2-3-4|Gasse 1|2001-02-03 04:05:06"));
    // Importing the clubs a second time matches both by key, so there are still two.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein"), 2);
}

// An empty key cell asks for a row without a value there: the line is no overwrite of the row of
// the same label that belongs to a competition.
TEST_F(ImportWritingTest, AnEmptyKeyCellMatchesOnlyARowWithoutAValueThere)
{
    const qlonglong wettbewerb = insert("INSERT INTO Wettbewerb (nummer, name) VALUES ('W1', 'Eins')");
    // The existing row has the same label, Bilder, but belongs to the competition.
    sql("INSERT INTO StatistikData (wettbewerb, label, intData) VALUES (" + std::to_string(wettbewerb) + ", 'Bilder', 1)");
    const Outcome outcome = run(file(QStringLiteral("s.csv"), QStringLiteral("Schema;StatistikData;wettbewerb.nummer;label;"
                                                                            "intData\nDaten;StatistikData;;Bilder;12\n")));
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    // The existing row keeps intData 1 (its comparison gives 1). The new row's NULL competition
    // turns the comparison NULL, shown as 'NULL' by IFNULL, with intData 12.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(CONCAT(IFNULL(wettbewerb = " + std::to_string(wettbewerb) +
                    ", 'NULL'), ':', intData) ORDER BY id) FROM StatistikData"),
              QStringLiteral("1:1,NULL:12"));
}

// The code cache of the import's context follows the committed data: a rolled-back import leaves
// it as it was, a committed one shows the new code.
TEST_F(ImportWritingTest, CodesAreReloadedOnlyWithTheDataCommitted)
{
    // A new CodeValue of type Jugend, imported by both runs below.
    const QString code = QStringLiteral("Schema;CodeValue;type.name;name;kurzText;globalText;reihenfolge\n"
                                        "Daten;CodeValue;Jugend;Vielleicht;V;Vielleicht;9\n");
    {
        // Member and title refer to each other: the title's second write, after every first one, fails.
        FehlerTrigger fails("FotographischerTitel", "UPDATE");
        // The trigger object lives only in this block, so the second import runs without it.
        const Outcome failed = run(file(
            QStringLiteral("a.csv"),
            code + QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                  "Daten;Verein;3;3;Drei;false\n"
                                  "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;"
                                  "jugend.name;hoechsterTitel.mitglied.mitgliedsNummerSchluessel;hoechsterTitel.titel\n"
                                  "Daten;Mitglied;3;Club;001;Nein;3001;AFIAP\n"
                                  "Schema;FotographischerTitel;mitglied.mitgliedsNummerSchluessel;titel\n"
                                  "Daten;FotographischerTitel;3001;AFIAP\n")));
        ASSERT_FALSE(failed.ok);
        EXPECT_TRUE(failed.text.contains(QStringLiteral("erzwungener Fehler"))) << failed.text.toStdString();
        // Neither the table nor the context's code cache holds the rolled-back code.
        EXPECT_EQ(count("SELECT COUNT(*) FROM CodeValue WHERE name = 'Vielleicht'"), 0);
        EXPECT_EQ(ctx->getCodeManager()->getCodeValue(QStringLiteral("Jugend"), QStringLiteral("Vielleicht")), nullptr);
    }
    // The same code alone is imported, this time committed.
    const Outcome written = run(file(QStringLiteral("b.csv"), code));
    ASSERT_TRUE(written.ok) << written.title.toStdString() << ": " << written.text.toStdString();
    // A copy for the caller.
    std::unique_ptr<CodeValue> neu(ctx->getCodeManager()->getCodeValue(QStringLiteral("Jugend"), QStringLiteral("Vielleicht")));
    EXPECT_NE(neu, nullptr);
}

// Members and titles refer to each other. hoechsterTitel names a title by its member's key and its
// titel, so AFIAP of member 3001 is chosen rather than EFIAP.
TEST_F(ImportWritingTest, RowsThatReferToEachOtherAreWrittenWithEachOthersIds)
{
    const Outcome outcome = run(file(
        QStringLiteral("c.csv"),
        QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\nDaten;Verein;3;3;Drei;false\n"
                       "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;jugend.name;"
                       "hoechsterTitel.mitglied.mitgliedsNummerSchluessel;hoechsterTitel.titel\n"
                       "Daten;Mitglied;3;Club;001;Nein;3001;AFIAP\nDaten;Mitglied;3;Club;002;Nein;;\n"
                       "Schema;FotographischerTitel;mitglied.mitgliedsNummerSchluessel;titel\n"
                       "Daten;FotographischerTitel;3001;AFIAP\nDaten;FotographischerTitel;3001;EFIAP\n")));
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM Mitglied m JOIN FotographischerTitel t ON t.id = m.hoechsterTitel "
                    "AND t.mitglied = m.id WHERE m.mitgliedsNummerSchluessel = '3001' AND t.titel = 'AFIAP'"),
              QStringLiteral("1"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM FotographischerTitel t JOIN Mitglied m ON m.id = t.mitglied"), 2);
    // The second member's empty reference cells leave hoechsterTitel NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied WHERE mitgliedsNummerSchluessel = '3002' AND hoechsterTitel IS NULL"),
              1);
    // Five rows: one club, two members, two titles.
    EXPECT_EQ(outcome.result->getImportedCount(), 5);
}

TEST_F(ImportWritingTest, APictureFileFoundEmptyWhileWritingRollsEverythingBack)
{
    // gut.jpg holds 11 bytes. leer.jpg is empty, and only it fails.
    bytes(QStringLiteral("gut.jpg"), QByteArray("\xff\xd8\xff picture", 11));
    bytes(QStringLiteral("leer.jpg"), QByteArray());
    const auto before = checksums();
    const Outcome outcome = run(file(
        QStringLiteral("p.csv"),
        QStringLiteral("Schema;BildDaten;nummer;nummerProWettbewerb;daten\n"
                       "Daten;BildDaten;B1;1;gut.jpg\nDaten;BildDaten;B2;2;leer.jpg\n"
                       "Schema;Bild;bildDaten.nummer;titel;anzahlRotierSchritte\nDaten;Bild;B1;Eins;0\nDaten;Bild;B2;Zwei;0\n")));
    EXPECT_EQ(outcome.title, QStringLiteral("Fehler beim Lesen der Datei"));
    EXPECT_TRUE(outcome.text.endsWith(dir.filePath(QStringLiteral("leer.jpg")) +
                                      QStringLiteral(" ist entweder leer, oder konnte aus einem anderen Grund nicht "
                                                     "gelesen werden.")))
        << outcome.text.toStdString();
    // The first picture and all Bild rows are rolled back together with the failing one.
    EXPECT_EQ(checksums(), before);
}

namespace {

// Builds the text expected for a picture over the bound. %2 and %3 come from
// ArchiveHelper::readableSize, each given the other number as its second argument, so the expected
// text formats them exactly as the import does.
QString pictureTooLarge(const QString &path, qint64 size, qint64 bound)
{
    return QStringLiteral("Binaerdaten werden nicht aus der Importdatei selbst, sondern aus separaten Dateien "
                          "importiert.  In der Importdatei befinden sich nur Verweise auf die zu importierenden "
                          "separaten Binaerdateien. \n\nDie Binaerdatei %1 ist mit %2 groesser als %3. Mehr nimmt "
                          "die Datenbank nicht an (Einstellung max_allowed_packet des Servers). Gezaehlt wird das "
                          "Bild so, wie es zur Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt "
                          "doppelt.\n\nBitte verkleinern Sie das Bild, oder bitten Sie den Administrator, "
                          "max_allowed_packet zu erhoehen. Es wurde nichts importiert.")
        .arg(path, ArchiveHelper::readableSize(size, bound), ArchiveHelper::readableSize(bound, size));
}

} // namespace

// A picture file is read only up to the largest picture the save stores under the server's
// max_allowed_packet: a larger one is refused by its size before it is read, naming the file and
// the bound. The files are sparse: they take no room on the disk.
TEST_F(ImportWritingTest, APictureLargerThanTheServerStoresIsRefusedUnread)
{
    // The bound is derived from the server's current max_allowed_packet, not from a fixed number.
    const qlonglong packet = count("SELECT @@max_allowed_packet");
    const qint64 bound = largestStoredPicture(packet);
    const struct {
        const char *what;
        qint64 size;
    } cases[] = {{"one byte past the packet", packet + 1}, {"4 GiB", qint64(4) << 30}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The file is written anew for each case, so each resize starts again from three bytes.
        const QString picture = bytes(QStringLiteral("gross.jpg"), QByteArray("\xff\xd8\xff", 3));
        ASSERT_TRUE(QFile::resize(picture, c.size));
        const auto before = checksums();
        const Outcome outcome =
            run(file(QStringLiteral("p.csv"), QStringLiteral("Schema;BildDaten;nummer;nummerProWettbewerb;daten\n"
                                                             "Daten;BildDaten;B9;9;gross.jpg\n")));
        EXPECT_EQ(outcome.title, QStringLiteral("Bilddatei zu gross"));
        EXPECT_EQ(outcome.text, pictureTooLarge(picture, c.size, bound));
        // The refusal writes nothing, so the checksums are unchanged.
        EXPECT_EQ(checksums(), before);
    }
}

// A picture is stored in one statement, which carries its bytes escaped (a JPEG's about 3 % more)
// beside the row's other columns: the import reads a picture file only as large as the save then
// stores. The test server starts with the largest packet there is; the band just below a packet
// is checked under 1 MiB. A real JPEG a few KB below the packet whose escaped bytes pass the bound
// is refused naming its file, with nothing written; one of exactly the bound is stored.
TEST_F(ImportWritingTest, APictureJustBelowThePacketIsRefusedNamingItsFileOrStored)
{
    // The test server's global packet is 1 GiB (1 << 30).
    EXPECT_EQ(count("SELECT @@GLOBAL.max_allowed_packet"), qint64(1) << 30);
    const qint64 packet = qint64(1) << 20;
    // The packet is lowered to 1 MiB (1,048,576 bytes). The context used below is opened after the
    // change.
    setPacketLimit(packet);
    const std::unique_ptr<DatabaseContext> lowered = openRoot();
    const qint64 bound = largestStoredPicture(packet);
    // The number passed here is the size the refusal names (605), packet + 16000 = 1,064,576. The
    // assertion below shows the file itself is more than 8000 bytes under the packet, since
    // escaped bytes count double.
    const QByteArray band = paddedJpeg(packet + 16000);
    ASSERT_LT(band.size(), packet - 8000);
    // A picture of exactly the bound, which must be stored.
    const QByteArray largest = paddedJpeg(bound);
    // dateiname and daten both name bild.jpg. The same CSV serves both runs, and only the picture
    // file is replaced between them.
    const QString csv = QStringLiteral("Schema;BildDaten;nummer;nummerProWettbewerb;dateiname;daten\n"
                                       "Daten;BildDaten;B7;7;bild.jpg;bild.jpg\n");

    const QString path = bytes(QStringLiteral("bild.jpg"), band);
    auto before = checksums();
    Outcome outcome = run(lowered.get(), file(QStringLiteral("p.csv"), csv));
    EXPECT_EQ(outcome.title, QStringLiteral("Bilddatei zu gross"));
    EXPECT_EQ(outcome.text, pictureTooLarge(path, packet + 16000, bound));
    EXPECT_EQ(checksums(), before);

    bytes(QStringLiteral("bild.jpg"), largest);
    outcome = run(lowered.get(), file(QStringLiteral("p.csv"), csv));
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    // Equal length and MD5 show the stored bytes are exactly the file's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BildDaten WHERE nummer = 'B7' AND LENGTH(daten) = " +
                    std::to_string(largest.size()) + " AND MD5(daten) = '" +
                    QCryptographicHash::hash(largest, QCryptographicHash::Md5).toHex().toStdString() + "'"),
              1);
}

// The bounds of a real unpacking: the largest picture the save stores under the server's packet,
// the space free beside the archive less a reserve of a twentieth of its file system (at most
// 1 GiB), that file system's blocks. Other tests write meanwhile: the free space is read before and
// after, and the bound may stray from them by half the reserve.
TEST_F(ImportWritingTest, UnpackingBoundsLeaveAReserveOnTheDisk)
{
    QStorageInfo storage(dir.path());
    // The reserve is a twentieth of the file system, capped at 1 GiB. For example, 10 GiB gives
    // 512 MiB, while 100 GiB gives 5 GiB, capped to 1 GiB.
    const qint64 reserve = std::min<qint64>(storage.bytesTotal() / 20, qint64(1) << 30);
    const qint64 freeBefore = storage.bytesAvailable();
    const ArchiveHelper::UnpackBounds bounds = ArchiveHelper::unpackBounds(ctx.get(), QDir(dir.path()));
    // refresh rereads the free space after the bounds were computed.
    storage.refresh();
    const qint64 freeAfter = storage.bytesAvailable();
    EXPECT_EQ(bounds.picture, largestStoredPicture(count("SELECT @@max_allowed_packet")));
    EXPECT_EQ(bounds.block, storage.blockSize());
    // The bound must lie within half a reserve of the lower and higher of the two readings, less
    // the reserve.
    EXPECT_GE(bounds.disk, std::min(freeBefore, freeAfter) - reserve - reserve / 2);
    EXPECT_LE(bounds.disk, std::max(freeBefore, freeAfter) - reserve + reserve / 2);
}

TEST_F(ImportWritingTest, AMemberOfAClubTheUserMayNotWriteRollsEverythingBack)
{
    // With this setting the non-root user's context is required to report that permission checks
    // apply (asserted at 648).
    sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
    const qlonglong klub =
        insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) VALUES ('5', '5', 'Fuenf', 0)");
    const qlonglong benutzer =
        insert("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('imp_pruefer', TRUE, FALSE)");
    createAccount(QStringLiteral("imp_pruefer"), QStringLiteral("pw"));
    // The club may be read (to resolve the member's reference), its members not written.
    sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art, objektTyp, ausdehnung) VALUES (" +
        std::to_string(benutzer) + ", " + std::to_string(klub) + ", 1501, 1603, 1701), (" + std::to_string(benutzer) +
        ", " + std::to_string(klub) + ", 1501, 1602, 1701)");
    std::unique_ptr<DatabaseContext> user = openContext(QStringLiteral("imp_pruefer"), QStringLiteral("pw"));
    ASSERT_TRUE(user->permissionChecksApply());
    const auto before = checksums();
    // The juror line comes before the member. Its row counts as written before the refusal, and
    // its absence afterwards (658) shows the rollback covers it.
    const Outcome outcome =
        run(user.get(), file(QStringLiteral("m.csv"),
                             QStringLiteral("Schema;ExternerJuror;nummer;nachname\nDaten;ExternerJuror;J9;Vorher\n") +
                                 kMitgliedSchema + QStringLiteral("Daten;Mitglied;5;Club;001;Jugend;Nein;A;B;;\n")));
    EXPECT_EQ(outcome.title, QStringLiteral("Keine Berechtigung."));
    EXPECT_EQ(outcome.text, QStringLiteral("Sie haben keine Berechtigung, dieses Objekt vom Typ Mitglied auf die "
                                           "Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen."));
    EXPECT_EQ(checksums(), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ExternerJuror WHERE nummer = 'J9'"), 0);
    // The user's context is destroyed before the fixture's teardown runs.
    user.reset();
}

TEST_F(ImportWritingTest, UsersAsRootKeepAccountsAndNeverStoreAPassword)
{
    createAccount(QStringLiteral("imp_alt"), QStringLiteral("altes-pw"));
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('imp_alt', TRUE, FALSE)");
    // A leftover account from an earlier run is dropped, so the import must create mdb_imp_neu
    // itself.
    sql("DROP USER IF EXISTS mdb_imp_neu");
    CapturedOutput output;
    const Outcome outcome = run(file(QStringLiteral("u.csv"),
                                     QStringLiteral("Schema;Benutzer;benutzername;password;guiBenutzer;webBenutzer\n"
                                                    "Daten;Benutzer;imp_alt;Geheim-Eins;false;true\n"
                                                    "Daten;Benutzer;imp_neu;Geheim-Zwei;true;false\n")));
    // The capture ends before any assertion. A failing ASSERT returns at once and would otherwise
    // leave stdout redirected.
    const QString printed = output.finish();
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    EXPECT_FALSE(outcome.result->hasWarnings());
    // guiBenutzer and webBenutzer take the file's values (0 and 1), while the password column
    // stays NULL.
    EXPECT_EQ(value("SELECT CONCAT(guiBenutzer, webBenutzer, IFNULL(password, 'NULL')) FROM Benutzer WHERE "
                    "benutzername = 'imp_alt'"),
              QStringLiteral("01NULL"));
    EXPECT_EQ(value("SELECT IFNULL(password, 'NULL') FROM Benutzer WHERE benutzername = 'imp_neu'"), QStringLiteral("NULL"));
    // The existing account kept its password; the new one has the file's.
    EXPECT_NE(openContext(QStringLiteral("imp_alt"), QStringLiteral("altes-pw"))->getConnection(), nullptr);
    EXPECT_NE(openContext(QStringLiteral("imp_neu"), QStringLiteral("Geheim-Zwei"))->getConnection(), nullptr);
    // Neither password appears on stdout, in an EventLog text or in a logged query.
    for (const char *secret : {"Geheim-Eins", "Geheim-Zwei"}) {
        EXPECT_FALSE(printed.contains(QLatin1String(secret)));
        for (const char *query : {"SELECT COUNT(*) FROM EventLog WHERE text LIKE '%", "SELECT COUNT(*) FROM QueryLog "
                                                                                        "WHERE query LIKE '%"})
            EXPECT_EQ(count(std::string(query) + secret + "%'"), 0) << query << secret;
    }
    // The account created by the import is removed again.
    sql("DROP USER IF EXISTS mdb_imp_neu");
}

TEST_F(ImportWritingTest, FilesInUtf16AndUtf32WithByteOrderMarkAreRead)
{
    // The name carries umlauts, so a wrong decoding shows in the stored text. arg fills every %1
    // with the case's number.
    const QString text = QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                        "Daten;Verein;%1;%1;Fotoklub Größing %1;false\n");
    const struct
    {
        const char *name;
        QStringConverter::Encoding encoding;
        int number;
    } cases[] = {{"utf16le.csv", QStringConverter::Utf16LE, 9101}, {"utf16be.csv", QStringConverter::Utf16BE, 9102},
                 {"utf32le.csv", QStringConverter::Utf32LE, 9103}, {"utf32be.csv", QStringConverter::Utf32BE, 9104}};
    for (const auto &c : cases) {
        // WriteBom puts the byte order mark first. The import must take the encoding from it.
        QStringEncoder encode(c.encoding, QStringConverter::Flag::WriteBom);
        const QByteArray data = encode(text.arg(c.number));
        // Each case uses its own number, so a row of one encoding is never matched by another's
        // line.
        const Outcome outcome = run(bytes(QString::fromLatin1(c.name), data));
        ASSERT_TRUE(outcome.ok) << c.name << ": " << outcome.text.toStdString();
        EXPECT_EQ(value("SELECT name FROM Verein WHERE vereinsNummerKomplett = '" + std::to_string(c.number) + "'"),
                  QStringLiteral("Fotoklub Größing %1").arg(c.number))
            << c.name;
    }
}

// The accounts are worked on after the commit: when the server refuses them, the data stay
// written and the result carries the warning naming the user.
TEST_F(ImportWritingTest, AccountsTheServerRefusesLeaveTheDataAndAWarning)
{
    // A leftover account is dropped, so the check at 728 means the server refused to create it.
    sql("DROP USER IF EXISTS mdb_imp_ohne");
    // The import's own connection (opened below) holds only the rights on mdb.
    RootOnlyOnData limitedRoot(root());
    // This context is opened while limitedRoot is alive, so its connection has the reduced rights.
    std::unique_ptr<DatabaseContext> limited = openRoot();
    ASSERT_NE(limited->getConnection(), nullptr);
    const Outcome outcome = run(limited.get(), file(QStringLiteral("u.csv"),
                                                    QStringLiteral("Schema;Benutzer;benutzername;password;guiBenutzer;"
                                                                   "webBenutzer\nDaten;Benutzer;imp_ohne;Geheim-Drei;"
                                                                   "true;false\n")));
    // The import still succeeds: the refusal comes after the commit.
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    // The row is written without storing the file's password.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername = 'imp_ohne' AND password IS NULL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user = 'mdb_imp_ohne'"), 0);
    ASSERT_TRUE(outcome.result->hasWarnings());
    // The first warning carries the title and the names of the users affected.
    const Exception warning = outcome.result->getWarnings().front();
    EXPECT_EQ(warning.getTitle(), QStringLiteral("Benutzerkonten nicht aktualisiert"));
    EXPECT_TRUE(warning.getText().startsWith(QStringLiteral(
        "Die Daten wurden importiert. Fuer folgende Benutzer konnte das Datenbankkonto nicht angelegt oder "
        "aktualisiert werden: ")));
    EXPECT_TRUE(warning.getText().contains(QStringLiteral("imp_ohne")));
    // The warning names the user but not the password.
    EXPECT_FALSE(warning.getText().contains(QStringLiteral("Geheim-Drei")));
}
