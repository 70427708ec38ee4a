// The exports against the test server: what a competition, a club hierarchy and the whole
// database export hold, the list exports (address list, office holders, picture order,
// statistics, single scores with their ranking), the composite export and its file names, the
// converters, the entity export rules.
#include "ArchiveHelper.h"
#include "CSVDataExporter.h"
#include "CoreDbTest.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "Durchgang.h"
#include "EinzelWertungenExportCallStrategy.h"
#include "EinzelWertungsListeJoinModel.h"
#include "Exception.h"
#include "ExportBlock.h"
#include "ExportCallStrategies.h"
#include "ExportColumn.h"
#include "ExportConverter.h"
#include "ExportHelper.h"
#include "ExportStrategy.h"
#include "ExportTestSupport.h"
#include "ListExportCallStrategies.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Verein.h"
#include "VereinController.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "ZipTestSupport.h"

#include <QTemporaryDir>
#include <optional>

using namespace exporttest;

namespace {

// SetUp passes each listed table to keep and then deletes all its rows, so every test starts with
// these tables empty. Tables not named here, such as Benutzer or CodeType, are left as they are.
const char *const kTables[] = {
    "Verein", "Mitglied", "FotographischerTitel", "Funktionstraeger", "Wettbewerb", "WettbewerbsTeilnahme",
    "Sparte", "Bild", "BildDaten", "Jurierung", "Durchgang", "Wertung", "EinzelWertung", "JuriertBei",
    "ExternerJuror", "TeilnehmerWertung", "TeilnehmerKombinationsWertung", "VereinsWertung",
    "VereinsKombinationsWertung", "StatistikData", "SpartenJurierung", "VereinsDatenBerechtigung"};

class ExportsTest : public CoreDbTest
{
protected:
    // The base SetUp runs first. The temporary directory is checked before any table is touched.
    // The context is opened only after the deletes, so it starts on the emptied tables.
    void SetUp() override
    {
        CoreDbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        for (const char *table : kTables) {
            keep(table);
            sql(std::string("DELETE FROM ") + table);
        }
        ctx = openRoot();
    }
    // Formats an id or number as decimal text for pasting into the SQL strings below.
    static std::string n(qlonglong value) { return std::to_string(value); }
    QString path(const QString &name) const { return dir.filePath(name); }
    // Reads a file from the temporary directory and splits it with the lines helper. Every CSV
    // check in this file goes through it.
    QStringList fileLines(const QString &name) const { return lines(readAll(path(name))); }
    // The log lines of the category at level 4 and above that the work writes.
    template <class Work>
    std::string logOf(Work &&work)
    {
        // The event-log settings are written before a separate context is opened, and the work
        // runs on that context instead of ctx. If the work throws, the stdout capture is ended
        // before rethrowing, because gtest allows only one capture at a time and the next one
        // would otherwise fail.
        eventLogSettings("(NULL, NULL, 4, '>=', TRUE, FALSE)");
        auto logged = openRoot();
        testing::internal::CaptureStdout();
        try {
            work(logged.get());
        } catch (...) {
            testing::internal::GetCapturedStdout();
            throw;
        }
        return testing::internal::GetCapturedStdout();
    }
    template <class T>
    std::unique_ptr<T> load(qlonglong id);

    QTemporaryDir dir;
    std::unique_ptr<DatabaseContext> ctx;
};

// Each specialization wraps the controller's findById result in a unique_ptr, so the test owns and
// frees the loaded object.
template <>
std::unique_ptr<Verein> ExportsTest::load(qlonglong id)
{
    return std::unique_ptr<Verein>(VereinController().findById(ctx.get(), id));
}
template <>
std::unique_ptr<Wettbewerb> ExportsTest::load(qlonglong id)
{
    return std::unique_ptr<Wettbewerb>(WettbewerbController().findById(ctx.get(), id));
}
template <>
std::unique_ptr<Mitglied> ExportsTest::load(qlonglong id)
{
    return std::unique_ptr<Mitglied>(MitgliedController().findById(ctx.get(), id));
}
template <>
std::unique_ptr<Sparte> ExportsTest::load(qlonglong id)
{
    return std::unique_ptr<Sparte>(SparteController().findById(ctx.get(), id));
}

// The token of each data line of the table under the column header.
QStringList columnOf(const QStringList &csv, const QString &table, const QString &column)
{
    // Needs exactly one schema line for the table. With none or several it returns a single marker
    // value, so the comparison fails and shows the cause. The column's position in the schema line
    // picks the same token from each data line. Example: schema "Schema;Bild;x;titel" gives index
    // 3, and the data line "Daten;Bild;a;Eins" yields "Eins". An unknown column gives index -1,
    // which value() turns into an empty string per line.
    const QStringList schema = linesOf(csv, QStringLiteral("Schema;") + table + QLatin1Char(';'));
    if (schema.size() != 1)
        return {QStringLiteral("<no schema line>")};
    const qsizetype index = schema.front().split(QLatin1Char(';')).indexOf(column);
    QStringList values;
    for (const QString &line : linesOf(csv, QStringLiteral("Daten;") + table + QLatin1Char(';')))
        values.append(line.split(QLatin1Char(';')).value(index));
    return values;
}

} // namespace

TEST_F(ExportsTest, CompetitionWithSharedPictureDataAndItsMembers)
{
    // Three clubs: v1 and v2 hold the members, and v3 only owns the competition.
    const qlonglong v1 = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-1', 'Eins')");
    const qlonglong v2 = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-2', 'Zwei')");
    const qlonglong v3 = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-3', 'Drei')");
    // m1 enters and judges, m2 enters, m3 judges; the competition belongs to a club of none of them.
    auto member = [&](const char *nummer, qlonglong verein) {
        return insert("INSERT INTO Mitglied (mitgliedsNummerKomplett, vorname, nachname, email, datumGeburt, verein) "
                      "VALUES ('" + std::string(nummer) + "', 'Vor', 'Nach', 'geheim@x.at', '1961-03-05', " +
                      n(verein) + ")");
    };
    // m3 is inserted before m1, so ids ascend M-3, M-1, M-2. The member export below expects that
    // id order, not the member-number order.
    const qlonglong m3 = member("M-3", v1);
    const qlonglong m1 = member("M-1", v1);
    const qlonglong m2 = member("M-2", v2);
    const qlonglong extern1 = insert("INSERT INTO ExternerJuror (nummer, nachname) VALUES ('E-1', 'Extern')");
    // The competition's club v3 has no member in it. The clubs expected in the member export
    // (Eins, Zwei) must therefore come from the members, not from the competition.
    const qlonglong w = insert("INSERT INTO Wettbewerb (nummer, name, verein) VALUES ('W-1', 'Herbst', " + n(v3) + ")");
    const qlonglong t1 = insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(m1) + ", " + n(w) + ")");
    const qlonglong t2 = insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(m2) + ", " + n(w) + ")");
    auto jury = [&](const char *column, qlonglong id) {
        insert("INSERT INTO JuriertBei (wettbewerb, " + std::string(column) + ") VALUES (" + n(w) + ", " + n(id) + ")");
    };
    // Four JuriertBei rows, the external juror twice. The export keeps all four rows, while the
    // external juror itself must appear only once in the member export.
    jury("mitglied", m1);
    jury("mitglied", m3);
    jury("externerJuror", extern1);
    jury("externerJuror", extern1);
    const qlonglong sparte = insert("INSERT INTO Sparte (wettbewerb, name) VALUES (" + n(w) + ", 'Natur')");
    // One BildDaten row that three of the pictures below point to. It must be written once, as one
    // data line and one file.
    const qlonglong daten =
        insert("INSERT INTO BildDaten (nummer, nummerProWettbewerb, dateiname, daten) VALUES ('7', '7', 'a.jpg', 'xyz')");
    auto picture = [&](qlonglong teilnahme, const char *titel, const std::string &gueltig, const std::string &bildDaten) {
        return insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, gueltig, bildDaten) VALUES (" +
                      n(teilnahme) + ", " + n(sparte) + ", '" + titel + "', " + gueltig + ", " + bildDaten + ")");
    };
    // Four pictures: two valid ones sharing the data row, one valid one without data, and one
    // invalid one with data.
    const qlonglong b1 = picture(t1, "Eins", "TRUE", n(daten));
    picture(t2, "Zwei", "TRUE", n(daten));
    const qlonglong ohneDaten = picture(t1, "Ohne", "TRUE", "NULL");
    const qlonglong ungueltig = picture(t2, "Falsch", "FALSE", n(daten));
    const qlonglong jurierung = insert("INSERT INTO Jurierung (wettbewerb) VALUES (" + n(w) + ")");
    const qlonglong runde = insert("INSERT INTO Durchgang (jurierung, sparte, art) VALUES (" + n(jurierung) + ", " +
                                   n(sparte) + ", 301)");
    std::vector<qlonglong> wertungen;
    // One Wertung with one EinzelWertung for each of b1, the picture without data and the invalid
    // picture. Only b1's pair is expected in the file, although the log counts all three.
    for (qlonglong bild : {b1, ohneDaten, ungueltig})
        wertungen.push_back(insert("INSERT INTO Wertung (durchgang, bild, bewertung) VALUES (" + n(runde) + ", " +
                                   n(bild) + ", 9)"));
    for (qlonglong wertung : wertungen)
        insert("INSERT INTO EinzelWertung (wertung, bewertung) VALUES (" + n(wertung) + ", 3)");

    std::unique_ptr<Wettbewerb> wettbewerb = load<Wettbewerb>(w);
    ASSERT_TRUE(wettbewerb);
    const std::string log = logOf([&](DatabaseContext *c) {
        ExportHelper::exportiereWettbewerb(c, wettbewerb.get(), path(QStringLiteral("w.csv")));
    });
    QStringList csv = fileLines(QStringLiteral("w.csv"));
    // The picture data row both pictures share: one line, one file.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;BildDaten;")).size(), 1);
    // Only the valid pictures with data are written. The log check below still counts four
    // pictures, so the count is taken before the filtering.
    EXPECT_EQ(columnOf(csv, QStringLiteral("Bild"), QStringLiteral("titel")),
              (QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei")}));
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;Wertung;")).size(), 1);
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;EinzelWertung;")).size(), 1);
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;JuriertBei;")).size(), 4);
    // The plain competition export writes neither member nor club rows. Those only come with the
    // member variant further down.
    EXPECT_TRUE(linesOf(csv, QStringLiteral("Schema;Mitglied;")).isEmpty());
    EXPECT_TRUE(linesOf(csv, QStringLiteral("Schema;Verein;")).isEmpty());
    // The shared blob is written beside the CSV as nummer, underscore and file name: '7' and
    // 'a.jpg' give 7_a.jpg.
    EXPECT_EQ(readAll(path(QStringLiteral("7_a.jpg"))), QByteArray("xyz"));
    // The picture without data produces a level-9 line naming its id. The full log is printed when
    // the line is missing.
    EXPECT_NE(log.find("[ImportExport][9] ExportHelper says: Bild mit der ID " + n(ohneDaten) +
                       " hat keine lesbaren Bilddaten"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("ExportHelper says: Exportiere 4 Bilder des Wettbewerbs Herbst mit der ID " + n(w)),
              std::string::npos);
    EXPECT_NE(log.find("ExportHelper says: Exportiere 3 Wertungen des Wettbewerbs Herbst"), std::string::npos);

    // With members: the reduced members by id, their clubs, the external juror once.
    WettbewerbMitMitgliedernExportCallStrategy mitMitgliedern(wettbewerb.get());
    // Runs the strategy directly on ctx, without log capture, writing to a second file.
    mitMitgliedern.execute(ctx.get(), path(QStringLiteral("m.csv")));
    csv = fileLines(QStringLiteral("m.csv"));
    EXPECT_EQ(columnOf(csv, QStringLiteral("Mitglied"), QStringLiteral("mitgliedsNummerKomplett")),
              (QStringList{QStringLiteral("M-3"), QStringLiteral("M-1"), QStringLiteral("M-2")}));
    // Splits the member schema line. mid(2) skips "Schema" and the table name. The text before a
    // dot gives the attribute, and repeated attributes are dropped. The result must equal the
    // attributes MitgliedsauszugExportStrategy keeps, without id, since id is never exported as an
    // attribute.
    const QStringList schema = linesOf(csv, QStringLiteral("Schema;Mitglied;")).front().split(QLatin1Char(';'));
    QStringList attributes;
    for (const QString &column : schema.mid(2))
        if (!attributes.contains(column.section(QLatin1Char('.'), 0, 0)))
            attributes.append(column.section(QLatin1Char('.'), 0, 0));
    attributes.sort();
    QStringList kept = MitgliedsauszugExportStrategy::behalteneAttribute();
    kept.removeAll(QStringLiteral("id"));
    kept.sort();
    EXPECT_EQ(attributes, kept);
    // The e-mail address set on every member appears nowhere in the reduced export.
    EXPECT_FALSE(csv.join(QLatin1Char('\n')).contains(QStringLiteral("geheim@x.at")));
    EXPECT_EQ(columnOf(csv, QStringLiteral("Verein"), QStringLiteral("name")),
              (QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei")}));
    // The external juror referenced by two JuriertBei rows appears once.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;ExternerJuror;")).size(), 1);
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;BildDaten;")).size(), 1);
    EXPECT_EQ(wettbewerb->getName(), QStringLiteral("Herbst"));

    // A member gone meanwhile is left out, with a line in the log.
    sql("DELETE FROM Mitglied WHERE id = " + n(m2));
    const std::string gone = logOf([&](DatabaseContext *c) {
        ExportHelper::exportiereWettbewerbMitMitgliedsDaten(c, wettbewerb.get(), path(QStringLiteral("m.csv")));
    });
    // Only the two members still present are written, in the same id order.
    EXPECT_EQ(columnOf(fileLines(QStringLiteral("m.csv")), QStringLiteral("Mitglied"),
                       QStringLiteral("mitgliedsNummerKomplett")),
              (QStringList{QStringLiteral("M-3"), QStringLiteral("M-1")}));
    EXPECT_NE(gone.find("[ImportExport][9] ExportHelper says: Mitglied mit der ID " + n(m2)), std::string::npos);
    // The participant count in the log still says 2 even though one member is missing.
    EXPECT_NE(gone.find("Exportiere 2 Teilnehmer des Wettbewerbs Herbst mit der ID " + n(w)), std::string::npos);
    EXPECT_NE(gone.find("Filtere persönliche Mitgliedsdaten vor Export aus"), std::string::npos);

    // The reduced member keeps identity, club, membership data and name only.
    std::unique_ptr<Mitglied> voll = load<Mitglied>(m1);
    // filtereMitgliedsdaten returns a new object, owned here through unique_ptr. The check on voll
    // afterwards shows the original keeps its e-mail.
    std::unique_ptr<Mitglied> reduziert(ExportHelper::filtereMitgliedsdaten(ctx.get(), voll.get()));
    EXPECT_EQ(reduziert->getId(), m1);
    EXPECT_EQ(reduziert->getVerein(), v1);
    EXPECT_EQ(reduziert->getVorname(), QStringLiteral("Vor"));
    EXPECT_FALSE(reduziert->hasEmail());
    EXPECT_FALSE(reduziert->hasDatumGeburt());
    EXPECT_TRUE(voll->hasEmail());
}

TEST_F(ExportsTest, AddressListAndAnEmptyList)
{
    const qlonglong verein = insert("INSERT INTO Verein (vereinsNummerKomplett) VALUES ('V-1')");
    // The surname contains the field separator, so the expected line quotes it.
    const qlonglong m1 = insert(
        "INSERT INTO Mitglied (datumGeburt, anrede, titel, vorname, nachname, mitgliedsNummerKomplett, email, strasse, "
        "plz, ort, staat, beitragBezahltBis, verein) VALUES ('1961-03-05', 'Frau', 'Dr.', 'Ida', 'Nach;name', "
        "'V-1-1', 'ida@x.at', 'Gasse 1', '8010', 'Graz', 1201, '2024-12-31', " + n(verein) + ")");
    const qlonglong titel = insert("INSERT INTO FotographischerTitel (mitglied, titel) VALUES (" + n(m1) + ", 'EFIAP')");
    // The highest title is set by a separate update, because the title row needs the member's id
    // first.
    sql("UPDATE Mitglied SET hoechsterTitel = " + n(titel) + " WHERE id = " + n(m1));
    const qlonglong m2 = insert("INSERT INTO Mitglied (vorname, verein) VALUES ('Bert', " + n(verein) + ")");
    std::unique_ptr<Mitglied> ida = load<Mitglied>(m1), bert = load<Mitglied>(m2);
    // A change not saved does not reach the file.
    ida->setVorname(QStringLiteral("Ungespeichert"));

    // The members are passed in the order Bert, Ida, and the expected rows keep that order.
    AdressdatenExportCallStrategy list({bert.get(), ida.get()});
    list.execute(ctx.get(), path(QStringLiteral("a.csv")));
    const QByteArray bytes = readAll(path(QStringLiteral("a.csv")));
    // The raw bytes are checked because lines() drops the three leading bytes. The header must
    // follow them directly and end with a bare newline.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" "Geburtsdatum;Anrede;Titel;Vorname;Nachname;Mitgliedsnummer;Mail;Strasse;PLZ;"
                                 "Ort;Staat;Beitrag Bezahlt Bis;Hoechster Titel\n"))
        << bytes.toStdString();
    // Dates print as day.month.year without leading zeros: 1961-03-05 becomes 5.3.1961 and
    // 2024-12-31 becomes 31.12.2024. The staat value 1201 is expected as "Oesterreich", and
    // hoechsterTitel as the title text. Bert's row has 12 separators for 13 columns.
    EXPECT_EQ(lines(bytes), (QStringList{QStringLiteral("Geburtsdatum;Anrede;Titel;Vorname;Nachname;Mitgliedsnummer;"
                                                        "Mail;Strasse;PLZ;Ort;Staat;Beitrag Bezahlt Bis;Hoechster Titel"),
                                         QStringLiteral(";;;Bert;;;;;;;;;"),
                                         QStringLiteral("5.3.1961;Frau;Dr.;Ida;\"Nach;name\";V-1-1;ida@x.at;Gasse 1;"
                                                        "8010;Graz;Oesterreich;31.12.2024;EFIAP")}));

    // No members: an empty file and the count in the log.
    ASSERT_TRUE(writeAll(path(QStringLiteral("a.csv")), "frueher"));
    // The file was prefilled with text, so the size of 0 below shows the empty export truncated it
    // rather than leaving it alone.
    const std::string log = logOf([&](DatabaseContext *c) {
        AdressdatenExportCallStrategy({}).execute(c, path(QStringLiteral("a.csv")));
    });
    EXPECT_EQ(QFileInfo(path(QStringLiteral("a.csv"))).size(), 0);
    EXPECT_NE(log.find("[ImportExport][6] AdressdatenExportCallStrategy says: Exportiere die Adressdaten von 0 "
                       "Mitgliedern.\n"),
              std::string::npos)
        << log;
}

TEST_F(ExportsTest, StatisticsTreeOneColumnPerDepth)
{
    const qlonglong w = insert("INSERT INTO Wettbewerb (name) VALUES ('W')");
    const qlonglong andere = insert("INSERT INTO Wettbewerb (name) VALUES ('Andere')");
    // A node without parent is stored as topLevel TRUE. A null text is stored as NULL.
    auto node = [&](qlonglong wettbewerb, const char *text, std::optional<qlonglong> parent) {
        return insert("INSERT INTO StatistikData (wettbewerb, topLevel, text, parent) VALUES (" + n(wettbewerb) + ", " +
                      (parent ? "FALSE, " : "TRUE, ") + (text ? "'" + std::string(text) + "'" : "NULL") + ", " +
                      (parent ? n(*parent) : "NULL") + ")");
    };
    // Tree of W: A over B and C, B over D. The "fremd" node belongs to the other competition and
    // must not appear.
    const qlonglong a = node(w, "A", std::nullopt);
    const qlonglong b = node(w, "B", a);
    node(w, "D", b);
    node(w, "C", a);
    node(andere, "fremd", std::nullopt);
    std::unique_ptr<Wettbewerb> wettbewerb = load<Wettbewerb>(w);
    StatistikDataExportCallStrategy(wettbewerb.get()).execute(ctx.get(), path(QStringLiteral("s.csv")));
    // After the title comes a row of separators, two for the three levels. Then the nodes follow
    // depth first, each preceded by one separator per level below the top: A, ;B, ;;D, ;C.
    EXPECT_EQ(fileLines(QStringLiteral("s.csv")),
              (QStringList{QStringLiteral("Statistik"), QStringLiteral(";;"), QStringLiteral("A"), QStringLiteral(";B"),
                           QStringLiteral(";;D"), QStringLiteral(";C")}));

    // A row without text, and a parent chain that loops back: each row once.
    const qlonglong e = node(w, nullptr, std::nullopt);
    const qlonglong f = node(w, "F", e);
    sql("UPDATE StatistikData SET parent = " + n(f) + " WHERE id = " + n(e));
    StatistikDataExportCallStrategy(wettbewerb.get()).execute(ctx.get(), path(QStringLiteral("s.csv")));
    const QStringList csv = fileLines(QStringLiteral("s.csv"));
    // The first six lines are as before. The row without text gets the placeholder, and F appears
    // once, so the loop is not followed again.
    EXPECT_EQ(csv.mid(6), (QStringList{QStringLiteral("(keine Daten"), QStringLiteral(";F")}));

    // A competition without statistics: no line at all.
    std::unique_ptr<Wettbewerb> leer(new Wettbewerb());
    StatistikDataExportCallStrategy(leer.get()).execute(ctx.get(), path(QStringLiteral("s.csv")));
    EXPECT_EQ(readAll(path(QStringLiteral("s.csv"))), QByteArray());
}

TEST_F(ExportsTest, CompositeEntriesTheirFilesAndArchive)
{
    const qlonglong verein = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-1', 'Eins')");
    const qlonglong m = insert("INSERT INTO Mitglied (vorname, verein) VALUES ('Ida', " + n(verein) + ")");
    std::unique_ptr<Mitglied> ida = load<Mitglied>(m);
    // Builds a fresh composite each time, because the test runs two independent exports. The part
    // names carry a slash, an umlaut and mixed case for the file-name rules.
    auto composite = [&] {
        auto *c = new CompositeExportCallStrategy();
        c->addStrategy(QStringLiteral("b_Adressen"), new AdressdatenExportCallStrategy({ida.get()}));
        c->addStrategy(QStringLiteral("E_20240101_Farbe/Natur"), new VereinsWertungExportCallStrategy({}));
        c->addStrategy(QStringLiteral("Prüfung"), new AdressdatenExportCallStrategy({}));
        return std::unique_ptr<CompositeExportCallStrategy>(c);
    };

    // Into a ZIP archive: one flat entry per part, none for the composite's own name.
    ArchiveHelper::exportToChosenFile(ctx.get(), composite().get(), path(QStringLiteral("Ergebnis.2015.zip")));
    // Only Ergebnis.zip remains. The given name is cut at its first dot before .zip is added, and
    // no per-part CSV is left beside the archive.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("Ergebnis.zip")});
    const auto packed = ziptest::readZip(path(QStringLiteral("Ergebnis.zip")));
    QStringList names;
    for (const auto &entry : packed)
        names.append(entry.first);
    names.sort();
    // The slash became an underscore and the umlaut "ue", and .csv was added. The names are sorted
    // because entry order is not checked.
    EXPECT_EQ(names, (QStringList{QStringLiteral("E_20240101_Farbe_Natur.csv"), QStringLiteral("Pruefung.csv"),
                                  QStringLiteral("b_Adressen.csv")}));
    for (const auto &entry : packed)
        if (entry.first == QStringLiteral("b_Adressen.csv"))
            EXPECT_EQ(lines(entry.second).value(1), QStringLiteral(";;;Ida;;;;;;;;;"));

    // Two parts that would write one file: refused before any is written.
    QTemporaryDir other;
    auto doubled = composite();
    // "pruefung" meets "Prüfung", which is written as Pruefung.csv. The two names differ only in
    // case, and this is refused.
    doubled->addStrategy(QStringLiteral("pruefung"), new AdressdatenExportCallStrategy({}));
    std::optional<Exception> refused;
    try {
        doubled->execute(ctx.get(), other.filePath(QStringLiteral("x.csv")));
    } catch (const Exception &e) {
        refused = e;
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getTitle(), QStringLiteral("Doppelter Dateiname"));
    EXPECT_EQ(refused->getText(), QStringLiteral("Zwei Teile des Exports wuerden in dieselbe Datei %1 geschrieben.")
                                      .arg(other.filePath(QStringLiteral("pruefung.csv"))));
    // Nothing reaches the directory, so the clash is found before any part is written.
    EXPECT_TRUE(entries(other.path()).isEmpty());
    // The slash, backslash, colon and control character each become an underscore, and the dots
    // stay: "../a\\b:c\x01" gives ".._a_b_c_.csv".
    EXPECT_EQ(CompositeExportCallStrategy::getFileName(QStringLiteral("../a\\b:c\x01")), QStringLiteral(".._a_b_c_.csv"));
}

TEST_F(ExportsTest, ClubsTheirHierarchyAndALoop)
{
    // A over B and C, B over D, C over E and F.
    std::map<char, qlonglong> ids;
    // Each club points to its parent through dachverband and gets one member whose number is the
    // club's letter. The parent must already be in ids.
    auto club = [&](char name, std::optional<char> oben) {
        ids[name] = insert("INSERT INTO Verein (vereinsNummerKomplett, name, dachverband) VALUES ('V-" +
                           std::string(1, name) + "', '" + std::string(1, name) + "', " +
                           (oben ? n(ids[*oben]) : "NULL") + ")");
        insert("INSERT INTO Mitglied (mitgliedsNummerKomplett, verein) VALUES ('" + std::string(1, name) + "', " +
               n(ids[name]) + ")");
    };
    club('A', std::nullopt);
    club('B', 'A');
    club('C', 'A');
    club('D', 'B');
    club('E', 'C');
    club('F', 'C');
    const qlonglong titel = insert("INSERT INTO FotographischerTitel (mitglied, titel) SELECT id, 'AFIAP' FROM Mitglied "
                                   "WHERE mitgliedsNummerKomplett = 'A'");
    insert("INSERT INTO Funktionstraeger (verein, funktion) VALUES (" + n(ids['A']) + ", 'Obfrau')");
    std::unique_ptr<Verein> a = load<Verein>(ids['A']);
    const QString file = path(QStringLiteral("v.csv"));

    // The members come level by level: A, then its sub-clubs B and C, then D, E and F. There is
    // exactly one schema line, so only the member table is written.
    ExportHelper::exportiereVereinsHierarchieMitglieder(ctx.get(), a.get(), file);
    QStringList csv = fileLines(QStringLiteral("v.csv"));
    const QStringList order = {"A", "B", "C", "D", "E", "F"};
    EXPECT_EQ(columnOf(csv, QStringLiteral("Mitglied"), QStringLiteral("mitgliedsNummerKomplett")), order);
    EXPECT_EQ(linesOf(csv, QStringLiteral("Schema;")).size(), 1);

    // exportiereVerein writes only the club itself, with its title and office-holder rows, not its
    // sub-clubs.
    ExportHelper::exportiereVerein(ctx.get(), a.get(), file);
    csv = fileLines(QStringLiteral("v.csv"));
    EXPECT_EQ(columnOf(csv, QStringLiteral("Verein"), QStringLiteral("name")), QStringList{QStringLiteral("A")});
    EXPECT_EQ(columnOf(csv, QStringLiteral("FotographischerTitel"), QStringLiteral("titel")),
              QStringList{QStringLiteral("AFIAP")});
    EXPECT_EQ(columnOf(csv, QStringLiteral("Funktionstraeger"), QStringLiteral("funktion")),
              QStringList{QStringLiteral("Obfrau")});
    EXPECT_GT(titel, 0);

    // A dachverband chain back to the top: every club once, and the walk ends.
    sql("UPDATE Verein SET dachverband = " + n(ids['D']) + " WHERE id = " + n(ids['A']));
    const std::string log = logOf([&](DatabaseContext *c) { ExportHelper::exportiereVereinsHierarchie(c, a.get(), file); });
    csv = fileLines(QStringLiteral("v.csv"));
    // The loop does not repeat clubs: each club and each member appears once, in the same order.
    EXPECT_EQ(columnOf(csv, QStringLiteral("Verein"), QStringLiteral("name")), order);
    EXPECT_EQ(columnOf(csv, QStringLiteral("Mitglied"), QStringLiteral("mitgliedsNummerKomplett")), order);
    EXPECT_NE(log.find("Exportiere 1 Mitglieder von Verein F mit der ID " + n(ids['F'])), std::string::npos);
    // A level-9 line names club A when the walk meets it again through the loop.
    EXPECT_NE(log.find("[ImportExport][9] ExportHelper says: Verein A mit der ID " + n(ids['A'])), std::string::npos);
}

TEST_F(ExportsTest, DatabaseWideExports)
{
    // The data row's number '3' and file name 'b.jpg' give the blob cell and file name 3_b.jpg.
    const qlonglong daten = insert("INSERT INTO BildDaten (nummer, dateiname, daten) VALUES ('3', 'b.jpg', 'bytes')");
    insert("INSERT INTO Bild (titel, bildDaten) VALUES ('See', " + n(daten) + ")");
    // StatistikData, SpartenJurierung and VereinsDatenBerechtigung get rows, yet none of them
    // appears in the full export's expected table list.
    insert("INSERT INTO StatistikData (text) VALUES ('s')");
    insert("INSERT INTO SpartenJurierung (sparte) VALUES (1)");
    insert("INSERT INTO VereinsDatenBerechtigung (benutzer) VALUES (1)");
    // The second token of each schema line is the table name.
    auto tables = [](const QStringList &csv) {
        QStringList names;
        for (const QString &line : linesOf(csv, QStringLiteral("Schema;")))
            names.append(line.section(QLatin1Char(';'), 1, 1));
        return names;
    };

    AlleDatenExportCallStrategy().execute(ctx.get(), path(QStringLiteral("alle.csv")));
    const QStringList alle = fileLines(QStringLiteral("alle.csv"));
    const QStringList expected = {"Benutzer", "Bild", "BildDaten", "CodeType", "CodeValue", "DataModelInfo", "Durchgang",
                                  "EinzelWertung", "EventLog", "EventLogCategory", "EventLogSettings", "ExternerJuror",
                                  "FotographischerTitel", "Funktionstraeger", "GlobaleEinstellung", "JuriertBei",
                                  "Jurierung", "Mitglied", "QueryLog", "QueryLogSettings", "Session", "Sparte",
                                  "TeilnehmerKombinationsWertung", "TeilnehmerWertung", "Verein",
                                  "VereinsKombinationsWertung", "VereinsWertung", "Wertung", "Wettbewerb",
                                  "WettbewerbsTeilnahme"};
    // The expected names are in alphabetical order, and each appears once.
    EXPECT_EQ(tables(alle), expected);
    EXPECT_EQ(columnOf(alle, QStringLiteral("BildDaten"), QStringLiteral("daten")), QStringList{QStringLiteral("3_b.jpg")});
    EXPECT_EQ(readAll(path(QStringLiteral("3_b.jpg"))), QByteArray("bytes"));
    // No schema line ends in a password column.
    EXPECT_FALSE(alle.join(QLatin1Char('\n')).contains(QStringLiteral(";password")));

    TechnischeDatenExportCallStrategy().execute(ctx.get(), path(QStringLiteral("t.csv")));
    EXPECT_EQ(tables(fileLines(QStringLiteral("t.csv"))),
              (QStringList{"Benutzer", "CodeType", "CodeValue", "DataModelInfo", "EventLog", "EventLogCategory",
                           "EventLogSettings", "GlobaleEinstellung", "QueryLog", "QueryLogSettings", "Session"}));
    FachlicheDatenExportCallStrategy().execute(ctx.get(), path(QStringLiteral("f.csv")));
    // The 30 tables of the full export minus the 11 technical ones leave 19.
    EXPECT_EQ(tables(fileLines(QStringLiteral("f.csv"))).size(), 19);
    DatenberechtigungenExportCallStrategy().execute(ctx.get(), path(QStringLiteral("d.csv")));
    const QStringList berechtigungen = fileLines(QStringLiteral("d.csv"));
    EXPECT_EQ(tables(berechtigungen), QStringList{QStringLiteral("VereinsDatenBerechtigung")});
    // The entitlement export holds exactly the one row inserted above.
    EXPECT_EQ(linesOf(berechtigungen, QStringLiteral("Daten;")).size(), 1);

    // The collected objects: every row, the pictures' bytes left in the database.
    std::vector<Persistent *> list;
    ExportHelper::sammleFachlicheObjekte(ctx.get(), list);
    // sammleFachlicheObjekte appends raw pointers. Moving them into unique_ptrs frees them at the
    // end of the test.
    std::vector<std::unique_ptr<Persistent>> owned(list.begin(), list.end());
    // Only the Bild and its BildDaten are collected. The statistics row does not count.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->className(), QStringLiteral("BildDaten"));
    // The collected BildDaten carries no bytes in its daten attribute.
    EXPECT_FALSE(list[1]->toMap().at(QStringLiteral("daten")).isValid());
}

TEST_F(ExportsTest, OfficeHoldersOfOneClubOrAll)
{
    const qlonglong v1 = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-1', 'Eins')");
    const qlonglong v2 = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-2', 'Zwei')");
    const qlonglong m = insert("INSERT INTO Mitglied (mitgliedsNummerKomplett, vorname, staat) VALUES ('M-1', 'Ida', "
                               "1201)");
    // Each office row belongs to the same member m. Club and code are passed as SQL text so that
    // NULL can be used.
    auto amt = [&](const std::string &verein, const std::string &code, const char *text) {
        insert("INSERT INTO Funktionstraeger (verein, mitglied, funktionsCode, funktion) VALUES (" + verein + ", " +
               n(m) + ", " + code + ", '" + text + "')");
    };
    // Of these six rows, only the three with a club and code 1301, 1302 or 1303 are expected. The
    // row with code 1101, the one without a club and the one without a code are left out.
    amt(n(v2), "1302", "kassiert");
    amt(n(v1), "1301", "leitet");
    amt(n(v1), "1101", "anderer Code");
    amt("NULL", "1301", "ohne Verein");
    amt(n(v1), "NULL", "ohne Code");
    amt(n(v2), "1303", "geehrt");
    const QString header = QStringLiteral("Verein;Mitgliedsnummer;Vorname;Nachname;Funktion;Funktion (Freitext);Anrede;"
                                          "Titel;Mail;Strasse;PLZ;Ort;Staat");

    FunktionstraegerExportCallStrategy(nullptr).execute(ctx.get(), path(QStringLiteral("f.csv")));
    // The rows keep insertion order, not club order. The codes print as Kassier, Obmann and
    // Ehrenmitglied, and the free text follows them. The surname is empty because it was never
    // set, and staat 1201 prints as "Oesterreich".
    EXPECT_EQ(fileLines(QStringLiteral("f.csv")),
              (QStringList{header, QStringLiteral("Zwei;M-1;Ida;;Kassier;kassiert;;;;;;;Oesterreich"),
                           QStringLiteral("Eins;M-1;Ida;;Obmann;leitet;;;;;;;Oesterreich"),
                           QStringLiteral("Zwei;M-1;Ida;;Ehrenmitglied;geehrt;;;;;;;Oesterreich")}));
    std::unique_ptr<Verein> eins = load<Verein>(v1);
    // Restricted to club Eins: the header and the single "leitet" row.
    FunktionstraegerExportCallStrategy(eins.get()).execute(ctx.get(), path(QStringLiteral("f.csv")));
    EXPECT_EQ(fileLines(QStringLiteral("f.csv")).size(), 2);
}

TEST_F(ExportsTest, PictureOrderOfARound)
{
    const qlonglong daten = insert("INSERT INTO BildDaten (nummerProWettbewerb) VALUES ('17')");
    const qlonglong m = insert("INSERT INTO Mitglied (vorname, nachname, mitgliedsNummerKomplett) VALUES ('Ida', 'Berg', "
                               "'M-1')");
    const qlonglong t = insert("INSERT INTO WettbewerbsTeilnahme (mitglied) VALUES (" + n(m) + ")");
    const qlonglong bild = insert("INSERT INTO Bild (titel, bildDaten, wettbewerbsTeilnahme) VALUES ('Moos;\"grün\"', " +
                                  n(daten) + ", " + n(t) + ")");
    const qlonglong runde = insert("INSERT INTO Durchgang (art) VALUES (301)");
    // Three Wertungen at positions 2, NULL and 1. Only the one at position 1 has a picture.
    for (const char *position : {"2", "NULL", "1"})
        insert("INSERT INTO Wertung (durchgang, bild, positionImDurchgang) VALUES (" + n(runde) + ", " +
               (std::string(position) == "1" ? n(bild) : "NULL") + ", " + position + ")");
    std::unique_ptr<Durchgang> durchgang(new Durchgang());
    // Only the id is set. The expected rows come from the Wertungen stored under that id.
    durchgang->setId(runde);
    BildNummernExportCallStrategy(durchgang.get()).execute(ctx.get(), path(QStringLiteral("r.csv")));
    // The row with a NULL position comes first, then positions 1 and 2. The title with a separator
    // and quotes is enclosed in quotes, with each inner quote escaped by a backslash.
    EXPECT_EQ(fileLines(QStringLiteral("r.csv")),
              (QStringList{QStringLiteral("Reihenfolge;Bildnummer im Wettbewerb;Titel;Vorname;Nachname;Mitgliedsnummer"),
                           QStringLiteral(";;;;;"), QStringLiteral("1;17;\"Moos;\\\"grün\\\"\";Ida;Berg;M-1"),
                           QStringLiteral("2;;;;;")}));
}

TEST_F(ExportsTest, SingleScoresRankedWithTheTieBreakOverEveryPicture)
{
    const qlonglong verein = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-1', 'Club')");
    const qlonglong w = insert("INSERT INTO Wettbewerb (name) VALUES ('W')");
    const qlonglong sparte = insert("INSERT INTO Sparte (wettbewerb, name) VALUES (" + n(w) + ", 'Natur')");
    const qlonglong jurierung = insert("INSERT INTO Jurierung (wettbewerb) VALUES (" + n(w) + ")");
    const qlonglong erste = insert("INSERT INTO Durchgang (jurierung, sparte, art) VALUES (" + n(jurierung) + ", " +
                                   n(sparte) + ", 301)");
    const qlonglong zweite = insert("INSERT INTO Durchgang (jurierung, sparte, art) VALUES (" + n(jurierung) + ", " +
                                    n(sparte) + ", 302)");
    const qlonglong anna = insert("INSERT INTO Mitglied (vorname, nachname, verein) VALUES ('Anna', 'Juror', " +
                                  n(verein) + ")");
    const qlonglong extern1 = insert("INSERT INTO ExternerJuror (nachname) VALUES ('Extern')");
    const qlonglong jb1 = insert("INSERT INTO JuriertBei (wettbewerb, mitglied) VALUES (" + n(w) + ", " + n(anna) + ")");
    const qlonglong jb2 = insert("INSERT INTO JuriertBei (wettbewerb, externerJuror) VALUES (" + n(w) + ", " +
                                 n(extern1) + ")");
    // Two participants with equal points whose picture scores differ only in the third picture;
    // the one with the lower member number would come first were only two pictures compared.
    struct Teilnehmer
    {
        const char *nummer;
        int punkte;
        std::vector<int> bilder;
        qlonglong teilnahme = 0;
    } teilnehmer[] = {{"M-2", 20, {9, 8, 7}}, {"M-1", 20, {9, 8, 6}}, {"M-3", 30, {5}}};
    std::map<QString, qlonglong> wertungen;
    for (Teilnehmer &t : teilnehmer) {
        const qlonglong m = insert("INSERT INTO Mitglied (mitgliedsNummerKomplett, vorname, verein) VALUES ('" +
                                   std::string(t.nummer) + "', 'P', " + n(verein) + ")");
        t.teilnahme = insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(m) + ", " + n(w) + ")");
        // Every participant's TeilnehmerWertung uses jugend 802 and the Natur sparte, matching the
        // arguments the strategy gets below.
        insert("INSERT INTO TeilnehmerWertung (wettbewerb, wettbewerbsTeilnahme, jugend, sparte, verein, punkte) VALUES (" +
               n(w) + ", " + n(t.teilnahme) + ", 802, " + n(sparte) + ", " + n(verein) + ", " + n(t.punkte) + ")");
        for (std::size_t i = 0; i < t.bilder.size(); ++i) {
            // The picture number is the member number's third character plus the picture's
            // position: M-2's first picture is "21".
            const std::string nummer = std::string(1, t.nummer[2]) + std::to_string(i + 1);
            const qlonglong daten = insert("INSERT INTO BildDaten (nummerProWettbewerb) VALUES ('" + nummer + "')");
            const qlonglong bild = insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, bildDaten, bewertung, gueltig) "
                                          "VALUES (" + n(t.teilnahme) + ", " + n(sparte) + ", " + n(daten) + ", " +
                                          n(t.bilder[i]) + ", TRUE)");
            const qlonglong wertung = insert("INSERT INTO Wertung (durchgang, bild, bewertung) VALUES (" + n(erste) +
                                             ", " + n(bild) + ", " + n(t.bilder[i]) + ")");
            wertungen[QString::fromStdString(nummer)] = wertung;
            // In each first-round Wertung, jb1 gives 1 and jb2 gives 2. For picture 13 only, jb2's
            // score is NULL.
            insert("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(wertung) + ", " + n(jb1) + ", 1)");
            insert("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(wertung) + ", " + n(jb2) + ", " +
                   (nummer == "13" ? "NULL" : "2") + ")");
            // Only picture 31 gets a second-round Wertung, with jb1's score 4 and no score of its
            // own.
            if (nummer == "31") {
                const qlonglong zweiteWertung = insert("INSERT INTO Wertung (durchgang, bild) VALUES (" + n(zweite) +
                                                       ", " + n(bild) + ")");
                insert("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(zweiteWertung) + ", " +
                       n(jb1) + ", 4)");
            }
        }
    }
    std::unique_ptr<Sparte> natur = load<Sparte>(sparte);
    const std::string log = logOf([&](DatabaseContext *c) {
        EinzelWertungenExportCallStrategy(natur.get(), 802).execute(c, path(QStringLiteral("e.csv")));
    });
    const QStringList csv = fileLines(QStringLiteral("e.csv"));
    ASSERT_GE(csv.size(), 3);
    // Three header lines: the column names, the round names over their columns, and one juror or
    // Summe label per score column.
    EXPECT_EQ(csv.mid(0, 3),
              (QStringList{QStringLiteral("Bildnummer;Einzelwertungen der Juroren in den Durchgaengen;;;;;Titel;"
                                          "Themenbereich;Sparte;Vorname;Nachname;Mitgliedsnummer;Verein;Bewertung;"
                                          "Summenwertung;Rang"),
                           QStringLiteral(";Erster Durchgang;;;Zweiter Durchgang"),
                           QStringLiteral(";Anna Juror;(kein Vorname) Extern;Summe;Anna Juror;Summe")}));
    QStringList nummern, summen, raenge;
    // In each row, the second-to-last token is the sum and the last is the rank.
    for (const QString &line : csv.mid(3)) {
        const QStringList tokens = line.split(QLatin1Char(';'));
        nummern.append(tokens.first());
        summen.append(tokens.value(tokens.size() - 2));
        raenge.append(tokens.last());
    }
    // M-3 with 30 points leads. M-2 comes before M-1 although their points are equal, which the
    // third picture decides. The sum and rank are only in each participant's first row.
    EXPECT_EQ(nummern, (QStringList{"31", "21", "22", "23", "11", "12", "13"}));
    EXPECT_EQ(summen, (QStringList{"30", "20", "", "", "20", "", ""}));
    EXPECT_EQ(raenge, (QStringList{"1", "2", "", "", "3", "", ""}));
    // Scores of both rounds, "-" for a score not given; no cell where a juror gave none.
    EXPECT_EQ(csv.value(3).section(QLatin1Char(';'), 0, 6), QStringLiteral("31;1;2;5;4;-;"));
    // Row 13: jb2's missing score shows as "-", and the round score is 6. The second-round cells
    // stay empty because there is no Wertung there.
    EXPECT_EQ(csv.value(9).section(QLatin1Char(';'), 0, 5), QStringLiteral("13;1;-;6;;"));
    // Tokens 8 to 12 hold Sparte, first name, empty surname, member number and club.
    EXPECT_EQ(csv.value(3).section(QLatin1Char(';'), 8, 12), QStringLiteral("Natur;P;;M-3;Club"));
    EXPECT_NE(log.find("EinzelWertungenExportCallStrategy says: Exportiere 7 Bilder."), std::string::npos) << log;
    // Twelve matches the six pictures of the two 20-point participants times two juror scores
    // each.
    EXPECT_NE(log.find("[ImportExport][7] EinzelWertungenExportCallStrategy says: Preparing block of 12 join models "
                       "for 20 points for export."),
              std::string::npos);
    EXPECT_EQ(wertungen.size(), 7u);
}

TEST_F(ExportsTest, ConvertersOfRankAndPoints)
{
    // Builds a block with one DataExportColumn "x" that holds the texts in rows 0, 1, 2 and so on.
    auto column = [](std::vector<const char *> texts) {
        auto block = std::make_unique<ExportBlock>();
        auto *c = new DataExportColumn(QStringLiteral("x"), nullptr);
        for (std::size_t i = 0; i < texts.size(); ++i)
            c->setValue(int(i), QString::fromLatin1(texts[i]));
        block->addColumn(QStringLiteral("x"), c);
        return block;
    };
    auto values = [](ExportBlock *block) {
        QStringList result;
        for (const QString &v : static_cast<DataExportColumn *>(block->getColumn(QStringLiteral("x")))->getValues())
            result.append(v);
        return result;
    };
    // The first row holding a value gets the next rank, and any later row with an equal value
    // stays empty. Example: 7, 7, 3, 7, 5 gives 1, "", 2, "", 3. "x" counts the same as the empty
    // first row, and "012" the same as "12".
    const struct {
        std::vector<const char *> in;
        QStringList out;
    } ranks[] = {
        {{"7", "7", "3", "7", "5"}, {"1", "", "2", "", "3"}},
        {{"", "x", ""}, {"1", "", ""}},
        {{"012", "12", "13"}, {"1", "", "2"}},
    };
    for (const auto &r : ranks) {
        auto block = column(r.in);
        RangConverter({}).convert(ctx.get(), static_cast<DataExportColumn *>(block->getColumn(QStringLiteral("x"))));
        EXPECT_EQ(values(block.get()), r.out);
    }

    EinzelWertungsListeJoinModel a, b, c;
    a.setMitgliedId(4);
    a.setTeilnehmerWertungPunkte(30);
    b.setMitgliedId(9);
    b.setTeilnehmerWertungPunkte(25);
    c.setMitgliedId(5);
    auto block = column({"4", "4", "9", "5"});
    // The column holds member ids. The first row of each member gets its points, and repeats stay
    // empty. c has no points set and gets "0".
    SummenWertungConverter({&a, &b, &c}).convert(ctx.get(),
                                                  static_cast<DataExportColumn *>(block->getColumn(QStringLiteral("x"))));
    EXPECT_EQ(values(block.get()), (QStringList{"30", "", "25", "0"}));

    // The fill of the writer's fixed columns reaches every row of the block.
    auto filled = column({"a", "b"});
    auto *fixed = new DataExportColumn(QStringLiteral("Schema"), nullptr);
    fixed->setValue(0, QStringLiteral("alt"));
    filled->addColumn(QStringLiteral("Schema"), fixed);
    // The fixed column had only row 0 set. After the fill it holds "Daten" in both rows of the
    // block, and the old value is replaced.
    ConstantValueFillConverter(QStringLiteral("Daten")).convert(ctx.get(), fixed);
    EXPECT_EQ(fixed->getValues(), (std::vector<QString>{QStringLiteral("Daten"), QStringLiteral("Daten")}));
}

TEST_F(ExportsTest, ColumnsBlocksAndEntityRules)
{
    DataExportColumn column(QStringLiteral("h"), nullptr);
    column.setValue(0, QStringLiteral("a"));
    column.setValue(1, QStringLiteral("b"));
    // Row 2 is never set, and getValues returns only the three values that were set.
    column.setValue(3, QStringLiteral("a"));
    EXPECT_EQ(column.getValues(), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(column.findRowOfValue(QStringLiteral("a")), 0);
    // The lookup is case-sensitive and returns -1 when the value is not found.
    EXPECT_EQ(column.findRowOfValue(QStringLiteral("A")), -1);

    // A replacing column takes the place, not the name or parent; columns nested in it find the
    // block inside it as their root.
    ExportBlock block;
    block.addColumn(QStringLiteral("eins"), new DataExportColumn(QStringLiteral("1"), nullptr));
    block.addColumn(QStringLiteral("zwei"), new DataExportColumn(QStringLiteral("2"), nullptr));
    auto *ersatz = new BlockExportColumn(QStringLiteral("neu"));
    ersatz->setBlock(new ExportBlock());
    auto *innen = new DataExportColumn(QStringLiteral("i"), nullptr);
    ersatz->getBlock()->addColumn(QStringLiteral("i"), innen);
    block.replaceColumn(QStringLiteral("eins"), ersatz);
    EXPECT_EQ(block.getColumns().front(), ersatz);
    EXPECT_EQ(block.getColumn(QStringLiteral("eins")), ersatz);
    EXPECT_TRUE(ersatz->getName().isEmpty());
    EXPECT_EQ(ersatz->getParentBlock(), nullptr);
    // The nested column's root is the replacement's own block, not the outer block.
    EXPECT_EQ(innen->getRootBlock(), ersatz->getBlock());
    // Refused, the new column stays the caller's.
    auto fremd = std::make_unique<DataExportColumn>(QStringLiteral("3"), nullptr);
    // An unknown column name throws. fremd stays owned by its unique_ptr, so it is freed exactly
    // once.
    try {
        block.replaceColumn(QStringLiteral("drei"), fremd.get());
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.getText(), QStringLiteral("Spalte drei beim internen Spaltentausch nicht gefunden."));
    }

    PersistentExportStrategy rules;
    // The id and both timestamps are hidden for Verein, and password for Benutzer. "ID" in upper
    // case is exported, so the names are compared case-sensitively.
    for (const char *hidden : {"id", "create_tist", "mut_tist"})
        EXPECT_FALSE(rules.exportAttribute(QStringLiteral("Verein"), QString::fromLatin1(hidden)));
    EXPECT_FALSE(rules.exportAttribute(QStringLiteral("Benutzer"), QStringLiteral("password")));
    EXPECT_TRUE(rules.exportAttribute(QStringLiteral("Benutzer"), QStringLiteral("ID")));
    // The base strategy gives a null blob name, even without a tuple.
    EXPECT_TRUE(rules.getBlobFileName(nullptr, QStringLiteral("daten")).isNull());
    BildDatenExportStrategy pictures;
    const struct {
        const char *entity, *attribute;
        std::map<QString, QVariant> cells;
        const char *name;
    } names[] = {
        {"BildDaten", "daten", {{"nummer", "0815"}, {"dateiname", "Sonnenuntergang.jpg"}}, "0815_Sonnenuntergang.jpg"},
        {"BildDaten", "daten", {{"nummer", "12"}, {"dateiname", "Brücke.jpg"}}, "12_Brücke.jpg"},
        {"BildDaten", "daten", {{"nummer", QVariant()}, {"dateiname", "a.jpg"}}, "_a.jpg"},
        {"BildDaten", "dateiname", {{"nummer", "1"}, {"dateiname", "a.jpg"}}, "InternalError"},
        {"Bild", "daten", {{"nummer", "1"}, {"dateiname", "a.jpg"}}, "InternalError"},
        {"BildDaten", "daten", {{"dateiname", "a.jpg"}}, "InternalError"},
    };
    // A name is built only for BildDaten.daten, as number, underscore and file name, with a null
    // number giving "_a.jpg". Another attribute or entity, or a tuple without nummer, gives
    // "InternalError".
    for (const auto &c : names) {
        DataTuple tuple(QString::fromLatin1(c.entity), c.cells, 1);
        EXPECT_EQ(pictures.getBlobFileName(&tuple, QString::fromLatin1(c.attribute)), QString::fromUtf8(c.name))
            << c.name;
    }

    // A tuple of an object: its values less the technical columns, its id apart.
    CSVDataExporter exporter;
    // The two entities get different strategy objects.
    EXPECT_NE(exporter.getExportStrategy(QStringLiteral("BildDaten")), exporter.getExportStrategy(QStringLiteral("Bild")));
    std::unique_ptr<DataSet> set(exporter.createDataSet());
    Verein verein;
    verein.setId(42);
    verein.setName(QStringLiteral("Eins"));
    // The Verein is never saved: its id 42 is kept only as the tuple's database id. Neither id nor
    // mut_tist become attributes, while the unset ort still does.
    exporter.addInstances(ctx.get(), set.get(), {&verein});
    ASSERT_EQ(set->getTuples(QStringLiteral("Verein")).size(), 1u);
    DataTuple *tuple = set->getTuples(QStringLiteral("Verein")).front();
    EXPECT_EQ(tuple->getDatabaseId().toLongLong(), 42);
    EXPECT_FALSE(tuple->hasAttributeData(QStringLiteral("id")));
    EXPECT_FALSE(tuple->hasAttributeData(QStringLiteral("mut_tist")));
    EXPECT_EQ(tuple->getAttributeData(QStringLiteral("name"))->getValue().toString(), QStringLiteral("Eins"));
    EXPECT_TRUE(tuple->hasAttributeData(QStringLiteral("ort")));
}
