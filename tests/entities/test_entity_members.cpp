// What particular entity classes show beyond the shared members: their rows, the attributes
// without a column, dates and texts in attribute maps, Person's share in its subclasses, the
// getter on a null attribute, and the file-size limit of a competition.
#include "DataModelBuilder.h"
#include "EntityClasses.h"
#include "EntityRegistry.h"
#include "EntityTestSupport.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

using namespace entitytest;

namespace {

TEST(EntityRows, EachClassHasTheRowsItsTableAndFormsNeed)
{
    // The counts include inherited rows: Persistent has 3, and every subclass count contains those
    // 3 plus any Person rows.
    const std::map<QString, int> rows = {
        {"Persistent", 3}, {"Benutzer", 8}, {"BildDaten", 7}, {"Bild", 13}, {"CodeType", 4}, {"CodeValue", 8},
        {"DataModelInfo", 6}, {"DatenbankVerbindung", 7}, {"Durchgang", 17}, {"EinzelWertung", 6},
        {"Person", 18}, {"EventLog", 15}, {"EventLogCategory", 4}, {"EventLogSettings", 10},
        {"ExternerJuror", 19}, {"FotographischerTitel", 9}, {"Funktionstraeger", 7},
        {"GlobaleEinstellung", 6}, {"JuriertBei", 9}, {"Jurierung", 6}, {"Mitglied", 31}, {"QueryLog", 17},
        {"QueryLogSettings", 7}, {"Wettbewerb", 26}, {"WettbewerbsTeilnahme", 5}, {"Sparte", 11},
        {"SpartenJurierung", 5}, {"Wertung", 7}, {"Verein", 14}, {"VereinsDatenBerechtigung", 8},
        {"Session", 21}, {"StatistikData", 9}, {"TeilnehmerWertung", 10},
        {"TeilnehmerKombinationsWertung", 9}, {"VereinsWertung", 9}, {"VereinsKombinationsWertung", 8}};
    // The table must cover as many classes as the registry knows, so a newly registered class
    // fails here until its count is added.
    EXPECT_EQ(rows.size(), size_t(EntityRegistry::classNames().size()));
    for (const auto &[name, count] : rows) {
        std::unique_ptr<Persistent> o(EntityRegistry::create(name));
        ASSERT_NE(o, nullptr) << name.toStdString();
        EXPECT_EQ(o->rowCount(), count) << name.toStdString();
    }
}

TEST(EntityRows, AttributesWithoutAColumnStandAtTheirRows)
{
    struct Case
    {
        QString className;
        int firstRow;
        QStringList attributes;
    };
    // firstRow is the row of the first listed attribute. Person's datumGeburtInput is at row 17,
    // its last of 18 rows. Mitglied's three input texts at 28–30 are its last of 31 rows.
    const Case cases[] = {
        {"Person", 17, {"datumGeburtInput"}},
        {"Mitglied", 17, {"datumGeburtInput", "verein"}},
        {"Mitglied", 28, {"datumEintrittInput", "datumAustrittInput", "beitragBezahltBisInput"}},
        {"FotographischerTitel", 6, {"datum", "datumInput", "hoechsterTitel"}},
        {"Wettbewerb", 23, {"jugendAb", "datumInput", "jugendAbInput"}},
        {"Session", 15, {"retMessage", "idInput", "startTistInput", "endTistInput", "importTistInput", "retCodeInput"}},
        {"EventLog", 9, {"text", "idInput", "mutTistInput", "importTistInput", "executionTistInput", "levelInput"}},
        {"EventLogSettings", 8, {"toDB", "levelInput"}},
        {"QueryLog", 11,
         {"location", "idInput", "mutTistInput", "importTistInput", "executionTistInput", "numberOfRowsInput"}},
        {"TeilnehmerWertung", 8, {"punkte", "rang"}},
        {"TeilnehmerKombinationsWertung", 7, {"punkte", "rang"}},
        {"VereinsWertung", 7, {"punkte", "rang"}},
        {"VereinsKombinationsWertung", 6, {"punkte", "rang"}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<Persistent> o(EntityRegistry::create(c.className));
        // mid compares a slice of the row names, so both the position and the order of the listed
        // attributes are checked.
        EXPECT_EQ(attributeNames(o.get()).mid(c.firstRow, c.attributes.size()), c.attributes)
            << c.className.toStdString();
    }
}

TEST(EntityRows, AttributesWithoutAColumnAreExactlyTheFormTextsRanksAndFlag)
{
    const QMetaType text = QMetaType::fromType<QString>();
    // Keys are "Class.attribute", and the values are the types that rowType learns from the
    // objects.
    const std::map<QString, QMetaType> expected = {
        {"Person.datumGeburtInput", text},
        {"Mitglied.datumEintrittInput", text},
        {"Mitglied.datumAustrittInput", text},
        {"Mitglied.beitragBezahltBisInput", text},
        {"FotographischerTitel.datumInput", text},
        {"FotographischerTitel.hoechsterTitel", QMetaType::fromType<bool>()},
        {"Wettbewerb.datumInput", text},
        {"Wettbewerb.jugendAbInput", text},
        {"Session.idInput", text},
        {"Session.startTistInput", text},
        {"Session.endTistInput", text},
        {"Session.importTistInput", text},
        {"Session.retCodeInput", text},
        {"EventLog.idInput", text},
        {"EventLog.mutTistInput", text},
        {"EventLog.importTistInput", text},
        {"EventLog.executionTistInput", text},
        {"EventLog.levelInput", text},
        {"EventLogSettings.levelInput", text},
        {"QueryLog.idInput", text},
        {"QueryLog.mutTistInput", text},
        {"QueryLog.importTistInput", text},
        {"QueryLog.executionTistInput", text},
        {"QueryLog.numberOfRowsInput", text},
        {"TeilnehmerWertung.rang", QMetaType::fromType<int>()},
        {"TeilnehmerKombinationsWertung.rang", QMetaType::fromType<int>()},
        {"VereinsWertung.rang", QMetaType::fromType<int>()},
        {"VereinsKombinationsWertung.rang", QMetaType::fromType<int>()},
    };
    // Whatever the description leaves out, class by class.
    std::unique_ptr<DataModelDescription> model(DataModelBuilder().build());
    std::map<QString, QMetaType> found;
    for (const QString &className : EntityRegistry::classNames()) {
        std::unique_ptr<Persistent> o(EntityRegistry::create(className));
        const QStringList names = attributeNames(o.get());
        QStringList described;
        // Every class the registry names is looked up in the description, so the two lists have to
        // agree.
        for (auto *a : model->getEntityByName(className)->getAttributes())
            described << a->getCodeName();
        // Starting after the inherited rows lists each attribute only under the class that
        // declares it; Person.datumGeburtInput is not repeated under Mitglied.
        for (int row = inheritedRows(o.get()); row < int(names.size()); ++row)
            if (!described.contains(names[row]))
                found[className + '.' + names[row]] = rowType(o.get(), row);
    }
    // Exact equality means a new attribute without a column fails until it is added above; only
    // hoechsterTitel (bool) and the rang rows (int) are not texts.
    EXPECT_EQ(found, expected);
}

TEST(EntityRows, DialogsFindTheChangeSignalsByTheirSignatures)
{
    // An inherited attribute's signal takes its declaring class as argument, for example
    // vornameChanged(Person*) and idChanged(Persistent*) on Mitglied.
    const std::pair<const char *, const char *> signatures[] = {
        {"BildDaten", "nummerProWettbewerbChanged(BildDaten*)"},
        {"Mitglied", "mitgliedsNummerImVereinChanged(Mitglied*)"},
        {"Mitglied", "vornameChanged(Person*)"},
        {"Mitglied", "idChanged(Persistent*)"},
        {"JuriertBei", "alleSpartenChanged(JuriertBei*)"},
        {"Verein", "vereinsNummerKomplettChanged(Verein*)"},
        {"EventLog", "mutTistInputChanged(EventLog*)"},
        {"Session", "ormicaVersionChanged(Session*)"},
    };
    for (const auto &[className, signature] : signatures) {
        std::unique_ptr<Persistent> o(EntityRegistry::create(className));
        EXPECT_GE(o->metaObject()->indexOfSignal(signature), 0) << signature;
    }
    // These checks run at compile time: clone on Mitglied returns Mitglied*, and getMitglied
    // returns qlonglong.
    static_assert(std::is_same_v<decltype(Mitglied().clone()), Mitglied *>);
    static_assert(std::is_same_v<decltype(Benutzer().getMitglied()), qlonglong>);
}

TEST(EntityRows, InputTextsLeaveTheirDatesAlone)
{
    Mitglied m;
    m.setDatumEintritt(QDate(2000, 1, 1));
    // Row 28 is datumEintrittInput, as the row cases above place it; writing its text leaves the
    // stored date untouched.
    EXPECT_TRUE(m.setData(m.index(28), QStringLiteral("1.2.2015")));
    EXPECT_EQ(m.getDatumEintrittInput(), "1.2.2015");
    EXPECT_EQ(m.getDatumEintritt(), QDate(2000, 1, 1));
    // Row 17 is datumGeburtInput; writing a valid-looking text there still sets no birth date.
    EXPECT_TRUE(m.setData(m.index(17), QStringLiteral("24.12.1960")));
    EXPECT_FALSE(m.hasDatumGeburt());

    // Through the map constructor, the input text is stored as well, and no date is derived from
    // it.
    Mitglied fromMap({{"datumEintrittInput", QStringLiteral("24.12.2014")}});
    EXPECT_EQ(fromMap.getDatumEintrittInput(), "24.12.2014");
    EXPECT_FALSE(fromMap.hasDatumEintritt());

    // The competition derives nothing itself: its form turns the texts into values.
    Wettbewerb w;
    // Every Wettbewerb setter here stores text only; nothing sets the size, width or date values.
    w.setMaxDateigroesseString(QStringLiteral("2MB"));
    w.setMaxBildGroesse(QStringLiteral("1024x768"));
    w.setDatumInput(QStringLiteral("1.2.2015"));
    EXPECT_FALSE(w.hasMaxDateigroesse());
    EXPECT_FALSE(w.hasMaxBildBreite());
    EXPECT_FALSE(w.hasDatum());
}

TEST(AttributeMap, ValuesAreConvertedByTheAttributesType)
{
    // Values are converted by each attribute's type: "12" becomes 12, "x" becomes 0 while still
    // counting as set, and an empty QString counts as a set, empty text.
    Funktionstraeger f({{"verein", QStringLiteral("12")}, {"mitglied", QStringLiteral("x")},
                        {"funktion", QVariant(QString())}});
    EXPECT_EQ(f.getVerein(), 12);
    EXPECT_EQ(f.getMitglied(), 0); // no number, but not null
    ASSERT_TRUE(f.hasFunktion());  // a null text is a value
    EXPECT_TRUE(f.getFunktion().isEmpty());
    EXPECT_FALSE(f.hasFunktionsCode());

    // A text such as "x" for a time stamp gives a value that is present but holds an invalid
    // QDateTime, while a null QVariant leaves the attribute null.
    Persistent p({{"id", QStringLiteral("42")}, {"create_tist", QVariant()}, {"mut_tist", QStringLiteral("x")}});
    EXPECT_EQ(p.getId(), 42);
    EXPECT_FALSE(p.hasCreate_tist());
    ASSERT_TRUE(p.hasMut_tist());
    EXPECT_FALSE(p.getMut_tist().isValid());

    // Time stamps are read in the ISO form only.
    Session s({{"start_tist", QStringLiteral("2015-02-01T10:20:30")},
               {"end_tist", QStringLiteral("01.02.2015 10:20:30")},
               {"import_tist", QDateTime(QDate(2014, 11, 3), QTime(8, 5, 9))}});
    // Only the ISO text parses; the dotted form leaves end_tist present but invalid, and a
    // QDateTime is taken as it is.
    EXPECT_EQ(s.getStart_tist(), QDateTime(QDate(2015, 2, 1), QTime(10, 20, 30)));
    ASSERT_TRUE(s.hasEnd_tist());
    EXPECT_FALSE(s.getEnd_tist().isValid());
    EXPECT_EQ(s.getImport_tist(), QDateTime(QDate(2014, 11, 3), QTime(8, 5, 9)));

    Bild b({{"bewertung", QStringLiteral("7")}, {"gueltig", QVariant()}});
    EXPECT_EQ(b.getBewertung(), 7);
    EXPECT_FALSE(b.hasGueltig());

    ExternerJuror j({{"nummer", QStringLiteral("0815")}});
    // A text attribute keeps its leading zero, so "0815" is not read as a number.
    EXPECT_EQ(j.getNummer(), "0815");
}

TEST(PersonShare, InheritedRowsGoThroughPerson)
{
    Mitglied m;
    QSignalSpy vorname(&m, &Person::vornameChanged);
    QSignalSpy verein(&m, &Mitglied::vereinChanged);
    testing::internal::CaptureStdout();
    // Row 6 goes to vorname, and the empty output shows that Mitglied's setData handled it without
    // reaching the else branch that prints.
    EXPECT_TRUE(m.setData(m.index(6), QStringLiteral("Anna")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(m.getVorname(), "Anna");
    EXPECT_EQ(vorname.count(), 1);
    EXPECT_EQ(verein.count(), 0);
    // The argument is the Mitglied object itself, even though the signal is Person's.
    EXPECT_EQ(vorname.at(0).at(0).value<QObject *>(), &m);
}

TEST(PersonShare, CopyFromPersonCopiesThePersonOnly)
{
    Mitglied m;
    m.setId(5000000001LL);
    m.setNachname(QStringLiteral("Huber"));
    m.setVerein(3);
    ExternerJuror j;
    j.setNummer(QStringLiteral("17"));
    j.setVorname(QStringLiteral("Alt"));
    // Only Person's rows are copied: id and nachname come over, vorname becomes null because m has
    // none, and nummer keeps "17".
    j.copyFrom(static_cast<const Person *>(&m));
    EXPECT_EQ(j.getId(), 5000000001LL);
    EXPECT_EQ(j.getNachname(), "Huber");
    EXPECT_FALSE(j.hasVorname());
    EXPECT_EQ(j.getNummer(), "17");
    // Person can itself be created, and its clone reports "Person".
    std::unique_ptr<Person> person(Person().clone());
    EXPECT_EQ(person->className(), "Person");
}

TEST(PersonShare, ReceiversMaySetAttributesOfTheSameObject)
{
    // As the member form does: pad the number and derive the full number inside the signal.
    Mitglied m;
    m.setMitgliedsArt(1);
    // Trace for "7": the handler sets komplett to "127C", then pads the number to "007". The
    // nested signal sets komplett to "12007C", and the length is now 3, so no further change
    // follows. That makes two komplett signals.
    QObject::connect(&m, &Mitglied::mitgliedsNummerImVereinChanged, [](Mitglied *o) {
        o->setMitgliedsNummerKomplett(QStringLiteral("12") + o->getMitgliedsNummerImVerein() + QStringLiteral("C"));
        if (o->getMitgliedsNummerImVerein().size() < 3)
            o->setMitgliedsNummerImVerein(o->getMitgliedsNummerImVerein().rightJustified(3, QLatin1Char('0')));
    });
    QSignalSpy komplett(&m, &Mitglied::mitgliedsNummerKomplettChanged);
    m.setMitgliedsNummerImVerein(QStringLiteral("7"));
    EXPECT_EQ(m.getMitgliedsNummerImVerein(), "007");
    EXPECT_EQ(m.getMitgliedsNummerKomplett(), "12007C");
    EXPECT_EQ(komplett.count(), 2);
}

TEST(SetData, AValidIndexBeyondTheLastRowIsRefusedSilently)
{
    // The index comes from another model with 40 rows. Row 17 is valid there, but Durchgang has 17
    // rows (0–16), so setData refuses it without printing the else-branch message.
    QStringListModel other(QStringList(40, QStringLiteral("x")));
    Durchgang d;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(d.setData(other.index(17), QVariant(1), Qt::EditRole));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(d.attributeValue(17).isValid());
    // data() still answers the alignment role for that foreign index.
    EXPECT_EQ(d.data(other.index(17), Qt::TextAlignmentRole), QVariant(0x82));
}

TEST(NullGetterDeathTest, NamesTheDeclaringClassAndEndsWithMinusOne)
{
    // The pattern is anchored at both ends, so the output must be exactly these two lines.
    const auto expected = [](const char *attribute) {
        // Anchored: these two lines and nothing else.
        return std::string("^Trying to return attribute ") + attribute +
               " although it is null\\.\nThis is an internal error, aborting now\\.\n$";
    };
    EXPECT_EXIT(Session().getHostname(), testing::ExitedWithCode(255), expected("Session::hostname"));
    // The message names the class that declares the attribute, Person::vorname, not Mitglied.
    EXPECT_EXIT(Mitglied().getVorname(), testing::ExitedWithCode(255), expected("Person::vorname"));
    EXPECT_EXIT(Mitglied().getId(), testing::ExitedWithCode(255), expected("Persistent::id"));
    EXPECT_EXIT(FotographischerTitel().getHoechsterTitel(), testing::ExitedWithCode(255),
                expected("FotographischerTitel::hoechsterTitel"));
    // A null attribute keeps its last value hidden behind the flag.
    EXPECT_EXIT(
        {
            Benutzer b;
            b.setPassword(QStringLiteral("geheim"));
            b.setPasswordNull();
            b.getPassword();
        },
        testing::ExitedWithCode(255), expected("Benutzer::password"));
}

TEST(MaxDateigroesse, SizeTextsGiveBytesWithinTheColumnsRange)
{
    struct Case
    {
        const char *text;
        MaxDateigroesse::Ergebnis ergebnis;
        int bytes;
    };
    // kb means 1024 bytes and MB means 1024000 bytes: 800KB gives 819200 and 2Mb gives 2048000.
    // The unit is case-insensitive and may follow a single space. 2097mb is 2147328000, which fits
    // an int; 2098mb would be 2148352000, which does not, and so is ZuGross.
    const Case cases[] = {
        {"800KB", MaxDateigroesse::Gueltig, 819200},
        {"800 kb", MaxDateigroesse::Gueltig, 819200},
        {"750 kb", MaxDateigroesse::Gueltig, 768000},
        {"2Mb", MaxDateigroesse::Gueltig, 2048000},
        {"1MB", MaxDateigroesse::Gueltig, 1024000},

        {"9999kb", MaxDateigroesse::Gueltig, 10238976},
        {"2097mb", MaxDateigroesse::Gueltig, 2147328000},
        {"2098mb", MaxDateigroesse::ZuGross, 0},
        {"9999MB", MaxDateigroesse::ZuGross, 0},
        {"", MaxDateigroesse::KeineGrenze, 0},
        // Only the empty text means no limit; anything else must be a size text as a whole.
        {"   ", MaxDateigroesse::Fehlerhaft, 0},
        {" 2MB", MaxDateigroesse::Fehlerhaft, 0},
        {"2MB ", MaxDateigroesse::Fehlerhaft, 0},
        {"2MB\n", MaxDateigroesse::Fehlerhaft, 0},
        {"x2MB", MaxDateigroesse::Fehlerhaft, 0},
        {"800  kb", MaxDateigroesse::Fehlerhaft, 0},
        {"12345kb", MaxDateigroesse::Fehlerhaft, 0},
        {"1,5MB", MaxDateigroesse::Fehlerhaft, 0},
        {"2 GB", MaxDateigroesse::Fehlerhaft, 0},
        {"kb", MaxDateigroesse::Fehlerhaft, 0},
        {"\u0668\u0660\u0660kb", MaxDateigroesse::Fehlerhaft, 0}, // digits of another script
    };
    for (const Case &c : cases) {
        const MaxDateigroesse result = maxDateigroesseAusText(QString::fromUtf8(c.text));
        EXPECT_EQ(result.ergebnis, c.ergebnis) << c.text;
        EXPECT_EQ(result.bytes, c.bytes) << c.text;
    }
    // A null QString is treated like the empty text: no limit.
    EXPECT_EQ(maxDateigroesseAusText(QString()).ergebnis, MaxDateigroesse::KeineGrenze);
}

} // namespace
