// The toolkit pieces that read code values from a context: the code-value box and converters.
#include "CodeValueComboBox.h"
#include "Converters.h"
#include "CoreDbTest.h"
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A code type of the test's own: values with reihenfolge 3, 1, 2, one without, one hidden by an
// equal reihenfolge, and one without short text.
class CodeValueTest : public CoreDbTest
{
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // Removes rows a run stopped before TearDown may have left, so the inserts below start
        // from a single fresh ShellTestTyp.
        cleanUp();
        const qlonglong type = insert("INSERT INTO CodeType (name) VALUES ('ShellTestTyp')");
        // Short text and reihenfolge go in as raw SQL literals, so callers quote text themselves
        // and pass NULL unquoted.
        const auto value = [&](const char *name, const char *kurz, const char *reihenfolge) {
            return insert(std::string("INSERT INTO CodeValue (type, name, kurzText, reihenfolge) VALUES (") +
                          std::to_string(type) + ", '" + name + "', " + kurz + ", " + reihenfolge + ")");
        };
        drei = value("DREI", "'Drei'", "3");
        eins = value("EINS", "'Eins'", "1");
        zwei = value("ZWEI", "'Zwei'", "2");
        ohne = value("OHNE", "'Ohne Platz'", "NULL");
        // VERDECKT and FUENF share reihenfolge 5; FUENF is inserted later.
        verdeckt = value("VERDECKT", "'Verdeckt'", "5");
        fuenf = value("FUENF", "NULL", "5");
        context = openRoot();
    }
    void TearDown() override
    {
        // The context is dropped before the rows it read are deleted.
        context.reset();
        cleanUp();
        CoreDbTest::TearDown();
    }
    void cleanUp()
    {
        // Values go first: they are found through their type's name, which the join could not
        // match once the type row is gone.
        sql("DELETE v FROM CodeValue v JOIN CodeType t ON t.id = v.type WHERE t.name = 'ShellTestTyp'");
        sql("DELETE FROM CodeType WHERE name = 'ShellTestTyp'");
    }

    std::unique_ptr<DatabaseContext> context;
    qlonglong drei = 0, eins = 0, zwei = 0, ohne = 0, verdeckt = 0, fuenf = 0;
};

// Collects every item text in index order, so a whole box can be compared in one expectation.
QStringList texts(QComboBox &box)
{
    QStringList result;
    for (int i = 0; i < box.count(); ++i)
        result << box.itemText(i);
    return result;
}

} // namespace

TEST_F(CodeValueTest, BoxOffersByReihenfolgeAndKeepsAnIdItDoesNotOffer)
{
    CodeValueComboBox box(context.get(), QStringLiteral("ShellTestTyp"));
    // The later of two equal places wins; its null short text shows empty.
    EXPECT_EQ(texts(box), QStringList({"Eins", "Zwei", "Drei", "", ""}));
    EXPECT_EQ(box.model()->data(box.model()->index(0, 0), Qt::TextAlignmentRole),
              QVariant(int(Qt::AlignRight | Qt::AlignVCenter)));

    // Setting the id selects the matching row, and reading it back yields a qlonglong, not another
    // integer type.
    box.setProperty("codeValueId", QVariant(zwei));
    EXPECT_EQ(box.currentText(), QStringLiteral("Zwei"));
    EXPECT_EQ(box.property("codeValueId"), QVariant(zwei));
    EXPECT_EQ(box.property("codeValueId").typeId(), QMetaType::LongLong);

    // The last row is the no-value entry, so selecting it leaves the id invalid.
    box.setCurrentIndex(box.count() - 1);
    EXPECT_FALSE(box.property("codeValueId").isValid());
    // An invalid id clears the selection to index -1 rather than picking the no-value row.
    box.setProperty("codeValueId", QVariant());
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_FALSE(box.property("codeValueId").isValid());

    // Ids the box does not offer are kept, so that an untouched form writes them back.
    struct Case { qlonglong id; const char *shown; };
    // OHNE has no place and VERDECKT loses its place to FUENF, so neither is offered; 1 << 40 is
    // 1099511627776, an id no row holds, so it shows empty.
    const Case kept[] = {{ohne, "Ohne Platz"}, {verdeckt, "Verdeckt"}, {qlonglong(1) << 40, ""}};
    for (const Case &c : kept) {
        // Stderr is captured so the warning text can be checked exactly.
        testing::internal::CaptureStderr();
        box.setProperty("codeValueId", QVariant(c.id));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Code value id " + std::to_string(c.id) + " not known by this combo box.\n");
        EXPECT_EQ(box.property("codeValueId"), QVariant(c.id));
        EXPECT_EQ(box.currentText(), QString::fromUtf8(c.shown));
        // Five offered rows plus one for the kept id; the count stays 6 across cases, so a later
        // unknown id does not add a row.
        EXPECT_EQ(box.count(), 6);
    }
    // The third argument sets the no-value row's text; a nonexistent type leaves only that row.
    CodeValueComboBox mitText(context.get(), QStringLiteral("ShellTestTyp"), QString());
    EXPECT_EQ(mitText.itemText(mitText.count() - 1), QString());
    CodeValueComboBox leer(context.get(), QStringLiteral("KeinSolcherTyp"), QStringLiteral("(keiner)"));
    EXPECT_EQ(texts(leer), QStringList({"(keiner)"}));
}

TEST_F(CodeValueTest, ConvertersShowShortTextsAndRoundNames)
{
    CodeValueKurzTextVariantConverter kurz(context.get(), QStringLiteral("ShellTestTyp"));
    struct Case { QVariant value; QVariant shown; };
    // Any id of the type converts, offered or not; a null short text, a non-numeric value or an
    // unknown id gives an invalid result.
    const Case cases[] = {
        {QVariant(eins), QStringLiteral("Eins")},   {QVariant(ohne), QStringLiteral("Ohne Platz")},
        {QVariant(fuenf), QVariant()},              {QVariant(), QVariant()},
        {QVariant(QStringLiteral("x")), QVariant()}, {QVariant(qlonglong(1) << 40), QVariant()},
    };
    for (const Case &k : cases)
        EXPECT_EQ(kurz.convert(k.value), k.shown) << k.value.toString().toStdString();

    DurchgangsNameVariantConverter runden(context.get());
    // The query result comes back as strings, hence the conversion to qlonglong below.
    const std::vector<QString> mittlere =
        column("SELECT v.id FROM CodeValue v JOIN CodeType t ON t.id = v.type "
               "WHERE t.name = 'DurchgangsArt' AND v.name = 'ZWEITER_DURCHGANG_MITTLERE'");
    // Stops before indexing when the seeded row is missing or duplicated.
    ASSERT_EQ(mittlere.size(), 1u);
    EXPECT_EQ(runden.convert(QVariant(mittlere[0].toLongLong())), QVariant(QStringLiteral("2 (mittleres Drittel)")));
    // EINS is not a DurchgangsArt value, so it has no round name.
    EXPECT_EQ(runden.convert(QVariant(eins)), QVariant());
    EXPECT_EQ(runden.convert(QVariant()), QVariant());
}
