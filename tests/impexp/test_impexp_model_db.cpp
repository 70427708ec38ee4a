// The in-memory model of an import/export file: cells, rows, data sets, foreign-key graphs and
// schemas, built from the real data-model description of a context on the test server.
#include "CoreDbTest.h"
#include "DataModelDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "Exception.h"
#include "ForeignKeyGraph.h"
#include "ImpExpSchema.h"

#include <optional>

namespace {

// Each test in this fixture gets a fresh root context from openRoot after the base setup. The
// helpers resolve entity descriptions and whole schemas through that context, and the context
// lives until the fixture is destroyed after the test.
class ImpExpModelTest : public CoreDbTest
{
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        ctx = openRoot();
    }
    // Looks up the entity description by its database name in the context's data model. The test
    // does not own the pointer it gets back.
    EntityDescription *entity(const char *name)
    {
        return ctx->getDataModelDescription()->getEntityByDbName(QString::fromLatin1(name));
    }
    // createSchemaForEntity hands back a raw pointer. Wrapping it here makes each test own the
    // schema and free it when the test ends.
    std::unique_ptr<ImpExpSchema> schemaOf(const char *name)
    {
        return std::unique_ptr<ImpExpSchema>(ImpExpSchema::createSchemaForEntity(ctx.get(), entity(name)));
    }
    std::unique_ptr<DatabaseContext> ctx;
};

// Turns each path's links into one dotted string, keeping the order of the paths. For example
// {"art","type","name"} becomes "art.type.name", so tests can compare whole ordered lists with one
// EXPECT_EQ.
QStringList joined(const std::vector<QStringList> &paths)
{
    QStringList result;
    for (const QStringList &path : paths)
        result.append(path.join(QLatin1Char('.')));
    return result;
}

// KeepEmptyParts matters here: "verein..x" splits into {"verein", "", "x"}. The schema-line error
// case below relies on that empty link and expects it to be reported as an attribute with an empty
// name.
QStringList split(const char *path)
{
    return QString::fromLatin1(path).split(QLatin1Char('.'), Qt::KeepEmptyParts);
}

} // namespace

// Covers the kinds a single cell can have, and how a row keeps its cells per key.
TEST(AttributeDataTest, KindsAndRows)
{
    // A default-constructed cell is null, has an invalid value and points at no row.
    AttributeData cell;
    EXPECT_TRUE(cell.isNull());
    EXPECT_FALSE(cell.getValue().isValid());
    EXPECT_EQ(cell.getForeignKeyTuple(), nullptr);

    DataTuple other(QStringLiteral("Verein"), 1, 1);
    // Setting a value after a row reference replaces the cell's kind, so the reference is no
    // longer reported afterwards.
    cell.setForeignKeyToTuple(&other);
    cell.setValue(QStringLiteral("x"));
    EXPECT_TRUE(cell.isValue());
    EXPECT_FALSE(cell.isForeignKeyToTuple());
    EXPECT_EQ(cell.getForeignKeyTuple(), nullptr);
    cell.setNull();
    EXPECT_FALSE(cell.getValue().isValid());

    // An invalid value is still a value; a second cell under a key replaces the first.
    DataTuple row(QStringLiteral("Mitglied"), 7, 7);
    // Storing an invalid QVariant through setValue still yields a value cell, not a null one.
    row.setValue(QStringLiteral("vorname"), QVariant());
    EXPECT_TRUE(row.getAttributeData(QStringLiteral("vorname"))->isValue());
    EXPECT_FALSE(row.getAttributeData(QStringLiteral("vorname"))->isNull());
    row.setValue(QStringLiteral("vorname"), QStringLiteral("Eva"));
    row.setNull(QStringLiteral("email"));
    // The row now holds four distinct keys: vorname, email, verein and hoechsterTitel. The checks
    // after this show that neither a lookup nor a removal of an unknown key adds or drops a key.
    row.setForeignKeyToDatabaseId(QStringLiteral("verein"), 42LL);
    row.setForeignKeyToTuple(QStringLiteral("hoechsterTitel"), &other);
    EXPECT_EQ(row.getPathKeys().size(), 4u);
    EXPECT_EQ(row.getAttributeData(QStringLiteral("gibtsnicht")), nullptr);
    EXPECT_EQ(row.getPathKeys().size(), 4u);
    row.removeAttributeData(QStringLiteral("gibtsnicht"));
    EXPECT_EQ(row.getPathKeys().size(), 4u);

    // The value map holds value cells and foreign keys given as database ids (verein maps to 42).
    // It leaves out the null email and the reference to another row.
    const std::map<QString, QVariant> values = row.getValueMap();
    EXPECT_EQ(values, (std::map<QString, QVariant>{{QStringLiteral("verein"), 42LL},
                                                   {QStringLiteral("vorname"), QStringLiteral("Eva")}}));

    // The contents as read stay as they were saved; only value cells appear.
    EXPECT_TRUE(row.getOriginalValues().empty());
    // saveOriginalContents takes a snapshot. The later change to vorname and the removal of email
    // do not alter it, and the null email never appears in it.
    row.saveOriginalContents();
    row.setValue(QStringLiteral("vorname"), QStringLiteral("Ida"));
    row.removeAttributeData(QStringLiteral("email"));
    EXPECT_EQ(row.getOriginalValues(),
              (std::map<QString, QString>{{QStringLiteral("vorname"), QStringLiteral("Eva")}}));

    // This constructor takes key/value pairs plus a database id. Every pair, including the invalid
    // b, becomes a value cell, and the line number stays 0.
    DataTuple exported(QStringLiteral("Verein"),
                       {{QStringLiteral("a"), 1}, {QStringLiteral("b"), QVariant()}, {QStringLiteral("c"), 3}}, 9LL);
    EXPECT_EQ(exported.getPathKeys().size(), 3u);
    EXPECT_TRUE(exported.getAttributeData(QStringLiteral("b"))->isValue());
    EXPECT_EQ(exported.getLineNumber(), 0);
    EXPECT_EQ(exported.getDatabaseId(), QVariant(9LL));
}

// Rows of one table share their keys: a row asked for a key that only another row holds has no
// cell there, even where its next cell sits in that key's place.
TEST(DataTupleTest, ARowAnswersOnlyForItsOwnCells)
{
    // Both rows are built on the same TupleColumns, so the shared key set holds full's three keys
    // while gaps sets only vorname and plz.
    auto *columns = new TupleColumns(QStringLiteral("Mitglied"));
    DataTuple full(columns, 1, 1);
    DataTuple gaps(columns, 2, 2);
    for (const char *key : {"vorname", "nachname", "plz"})
        full.setValue(QString::fromLatin1(key), QString::fromLatin1(key));
    gaps.setValue(QStringLiteral("vorname"), QStringLiteral("Eva"));
    gaps.setValue(QStringLiteral("plz"), QStringLiteral("01067"));
    // gaps has no cell for nachname, even though the shared columns know that key and plz follows
    // it there.
    EXPECT_EQ(gaps.getAttributeData(QStringLiteral("nachname")), nullptr);
    EXPECT_FALSE(gaps.hasAttributeData(QStringLiteral("nachname")));
    ASSERT_NE(gaps.getAttributeData(QStringLiteral("plz")), nullptr);
    EXPECT_EQ(gaps.getAttributeData(QStringLiteral("plz"))->getValue(), QVariant(QStringLiteral("01067")));
    EXPECT_EQ(full.getAttributeData(QStringLiteral("nachname"))->getValue(), QVariant(QStringLiteral("nachname")));
}

// Covers how a DataSet groups rows by table, tracks tables written whole, and keeps one schema per
// table.
TEST_F(ImpExpModelTest, DataSetRowsTablesAndSchemas)
{
    DataSet set;
    EXPECT_TRUE(set.getTuples(QStringLiteral("Verein")).empty());
    EXPECT_EQ(set.getSchema(QStringLiteral("Verein")), nullptr);
    auto *t1 = new DataTuple(QStringLiteral("Verein"), 1, 1);
    auto *t2 = new DataTuple(QStringLiteral("Verein"), 2, 2);
    auto *t3 = new DataTuple(QStringLiteral("Bild"), 3, 3);
    set.addTuple(QStringLiteral("Verein"), t1);
    set.addTuple(QStringLiteral("Verein"), t2);
    set.addTuple(QStringLiteral("Bild"), t3);
    // addTuple does not drop duplicates, so t3 is listed twice. The expected order puts Bild
    // before Verein, and rows within a table stay in insertion order.
    set.addTuple(QStringLiteral("Bild"), t3);
    EXPECT_EQ(set.getAllTuples(), (std::vector<DataTuple *>{t3, t3, t1, t2}));
    // A table marked as complete counts for isCompleteEntity, but getEntityDBNames lists only
    // tables that have rows.
    set.addCompleteEntity(QStringLiteral("CodeType"));
    EXPECT_TRUE(set.isCompleteEntity(QStringLiteral("CodeType")));
    EXPECT_EQ(set.getEntityDBNames(), (std::set<QString>{QStringLiteral("Bild"), QStringLiteral("Verein")}));

    // One schema per table with rows or written whole, in ascending name.
    set.setSchemas(ImpExpSchema::createSchemas(ctx.get(), &set));
    // createSchemas also builds a schema for the complete table CodeType, which has no rows.
    // Setting the schemas a second time replaces the first set without losing any table.
    ASSERT_NE(set.getSchema(QStringLiteral("CodeType")), nullptr);
    ASSERT_NE(set.getSchema(QStringLiteral("Bild")), nullptr);
    set.setSchemas(ImpExpSchema::createSchemas(ctx.get(), &set));
    EXPECT_EQ(set.getSchema(QStringLiteral("Verein"))->getEntityDBName(), QStringLiteral("Verein"));

    // Removing every occurrence of the last row of a table forgets the table and its schema.
    set.removeTuple(t3);
    // Removing t3 drops both of its entries. That empties Bild, so the table and its schema are
    // forgotten, yet the row itself stays usable until the test deletes it.
    EXPECT_EQ(set.getEntityDBNames(), (std::set<QString>{QStringLiteral("Verein")}));
    EXPECT_EQ(set.getSchema(QStringLiteral("Bild")), nullptr);
    EXPECT_EQ(t3->getEntityDBName(), QStringLiteral("Bild"));
    delete t3;
    // Verein still holds t2 after this removal, so its schema remains.
    set.removeTuple(t1);
    EXPECT_NE(set.getSchema(QStringLiteral("Verein")), nullptr);
    delete t1;
    EXPECT_EQ(set.getTuples(QStringLiteral("Verein")), std::vector<DataTuple *>{t2});
}

// Matches rows of one table against value, database-id and row-reference criteria.
TEST_F(ImpExpModelTest, TuplesByContent)
{
    DataSet set;
    auto *a = new DataTuple(QStringLiteral("Sparte"), 1, 1);
    auto *b = new DataTuple(QStringLiteral("Sparte"), 2, 2);
    auto *target = new DataTuple(QStringLiteral("Wettbewerb"), 3, 3);
    auto *twin = new DataTuple(QStringLiteral("Wettbewerb"), 4, 4);
    // Both rows share the same name and jugend. They differ only in which Wettbewerb row they
    // reference and in b's null kurz.
    for (DataTuple *t : {a, b}) {
        t->setValue(QStringLiteral("name"), QStringLiteral("Natur"));
        t->setForeignKeyToDatabaseId(QStringLiteral("jugend"), 5LL);
        set.addTuple(QStringLiteral("Sparte"), t);
    }
    a->setForeignKeyToTuple(QStringLiteral("wettbewerb"), target);
    b->setForeignKeyToTuple(QStringLiteral("wettbewerb"), twin);
    b->setNull(QStringLiteral("kurz"));
    set.addTuple(QStringLiteral("Wettbewerb"), target);
    set.addTuple(QStringLiteral("Wettbewerb"), twin);
    const QString sparte = QStringLiteral("Sparte");

    // With no criteria at all, every row of the table matches, in the order the rows were added.
    EXPECT_EQ(set.getTuplesByContent(ctx.get(), sparte, {}, {}, {}), (std::vector<DataTuple *>{a, b}));
    // Qt's variant equality: an int matches the stored qlonglong.
    EXPECT_EQ(set.getTuplesByContent(ctx.get(), sparte, {{QStringLiteral("name"), QStringLiteral("Natur")}},
                                     {{QStringLiteral("jugend"), 5}}, {{QStringLiteral("wettbewerb"), target}}),
              std::vector<DataTuple *>{a});
    // An invalid QVariant as a value criterion matches no row here. b's null kurz is not a value,
    // and a has no kurz cell at all.
    EXPECT_TRUE(set.getTuplesByContent(ctx.get(), sparte, {{QStringLiteral("kurz"), QVariant()}}, {}, {}).empty());
    // A table without rows yields an empty result rather than an error.
    EXPECT_TRUE(set.getTuplesByContent(ctx.get(), QStringLiteral("Verein"), {}, {}, {}).empty());
}

// Checks the foreign-key graphs and attribute paths that createSchemaForEntity builds from the
// data model.
TEST_F(ImpExpModelTest, ExportGraphsFollowTheImportKeys)
{
    auto mitglied = schemaOf("Mitglied");
    // Mitglied gets one graph per reference, five in all, and the loop below names each of them.
    EXPECT_EQ(mitglied->getForeignKeyGraphs().size(), 5u);
    for (const char *name : {"verein", "mitgliedsArt", "jugend", "hoechsterTitel", "staat"})
        EXPECT_TRUE(mitglied->hasForeignKeyGraph(QString::fromLatin1(name))) << name;
    // An inherited reference's graph stands for the entity that declares it.
    EXPECT_EQ(mitglied->getForeignKeyGraph(QStringLiteral("staat"))->getRootNode()->getEntityDBName(),
              QStringLiteral("Person"));
    // The paths of one reference come back in the graph's order. This one runs through
    // hoechsterTitel's own references mitglied and art down to plain attributes.
    EXPECT_EQ(joined(mitglied->getPathsOfAttribute(QStringLiteral("hoechsterTitel"))),
              (QStringList{QStringLiteral("hoechsterTitel.mitglied.mitgliedsNummerSchluessel"),
                           QStringLiteral("hoechsterTitel.titel"), QStringLiteral("hoechsterTitel.art.type.name"),
                           QStringLiteral("hoechsterTitel.art.name")}));
    // CodeType has no references, so its schema has no graphs at all.
    EXPECT_TRUE(schemaOf("CodeType")->getForeignKeyGraphs().empty());

    QStringList verein;
    // getAllPaths yields pairs whose second member is the path. The expected list runs in
    // ascending order of the first link, while within staat the graph's own order puts type.name
    // before name.
    for (const auto &entry : schemaOf("Verein")->getAllPaths())
        verein.append(entry.second.join(QLatin1Char('.')));
    EXPECT_EQ(verein, QString::fromLatin1("create_tist dachverband.vereinsNummerKomplett email homepage id inaktiv "
                                          "mut_tist name ort plz staat.type.name staat.name strasse "
                                          "vereinsNummerKomplett vereinsNummerLokal")
                          .split(QLatin1Char(' ')));

    // Chains of four references; two nodes of one entity both stay in the tree.
    auto durchgang = schemaOf("Durchgang");
    // referenzDurchgang expands into seven paths through its chain of references.
    EXPECT_EQ(joined(durchgang->getPathsOfAttribute(QStringLiteral("referenzDurchgang"))).size(), 7);
    // jurierung and sparte each reach a Wettbewerb node. Both nodes remain in the tree instead of
    // being merged.
    const QStringList current = joined(durchgang->getPathsOfAttribute(QStringLiteral("aktuelleWertung")));
    EXPECT_TRUE(current.contains(QStringLiteral("aktuelleWertung.durchgang.jurierung.wettbewerb.nummer")));
    EXPECT_TRUE(current.contains(QStringLiteral("aktuelleWertung.durchgang.sparte.wettbewerb.nummer")));
    EXPECT_TRUE(current.contains(QStringLiteral("aktuelleWertung.durchgang.art.type.name")));
    EXPECT_TRUE(current.contains(QStringLiteral("aktuelleWertung.durchgang.jugend.type.name")));
    EXPECT_EQ(joined(durchgang->getPathsOfAttribute(QStringLiteral("art"))),
              (QStringList{QStringLiteral("art.type.name"), QStringLiteral("art.name")}));
}

// Builds schemas from explicit path lists and checks the exceptions raised for malformed lines.
TEST_F(ImpExpModelTest, SchemaLines)
{
    std::unique_ptr<ImpExpSchema> line(ImpExpSchema::constructFromAttributePaths(
        ctx.get(), QStringLiteral("Mitglied"),
        {split("verein.vereinsNummerKomplett"), split("mitgliedsArt.type.name"), split("mitgliedsArt.name"),
         split("nachname")}));
    // The three graphs are verein, mitgliedsArt and nachname. A plain attribute also gets a graph,
    // and that graph holds only its own one-link path.
    EXPECT_EQ(line->getForeignKeyGraphs().size(), 3u);
    EXPECT_EQ(joined(line->getPathsOfAttribute(QStringLiteral("mitgliedsArt"))),
              (QStringList{QStringLiteral("mitgliedsArt.type.name"), QStringLiteral("mitgliedsArt.name")}));
    EXPECT_EQ(joined(line->getForeignKeyGraph(QStringLiteral("nachname"))->getAllPaths()),
              QStringList{QStringLiteral("nachname")});
    // With no paths at all, the schema for Person is reported as abstract.
    EXPECT_TRUE(std::unique_ptr<ImpExpSchema>(ImpExpSchema::constructFromAttributePaths(
                                                  ctx.get(), QStringLiteral("Person"), {}))
                    ->isAbstract());

    const QString lastLink = QStringLiteral("Das letzte Glied");
    const QString onlyLast = QStringLiteral("Nur das letzte Glied");
    // Each case gives the entity, its path list, the expected exception title and a fragment that
    // the exception text must contain.
    const struct {
        const char *entity;
        std::vector<const char *> paths;
        const char *title;
        QString text;
    } cases[] = {
        {"Gibtsnicht", {"x.y"}, "Die Entitaet ist nicht bekannt.",
         QStringLiteral("Eine Entitaet (Tabelle) namens Gibtsnicht gibt es im Datenmodell nicht.")},
        {"Mitglied", {"verein"}, "Fehlerhafte Verweiskette", lastLink},
        {"Mitglied", {"nachname.x"}, "Fehlerhafte Verweiskette", onlyLast},
        {"Mitglied", {"verein.vereinsnummerkomplett"}, "Attribut nicht vorhanden",
         QStringLiteral("In der Tabelle Verein gibt es kein Attribut namens vereinsnummerkomplett.Bitte")},
        {"Mitglied", {"verein..x"}, "Attribut nicht vorhanden",
         QStringLiteral("In der Tabelle Verein gibt es kein Attribut namens .Bitte")},
        {"Mitglied", {"nachname", "nachname"}, "Attribut doppelt angegeben",
         QStringLiteral("In der Schemazeile zur Tabelle Mitglied gibt")},
        {"Mitglied", {"verein.vereinsNummerKomplett", "verein.vereinsNummerKomplett"}, "Attribut doppelt angegeben",
         QStringLiteral("In der Schemazeile zur Tabelle Verein gibt")},
    };
    for (const auto &c : cases) {
        std::vector<QStringList> paths;
        for (const char *p : c.paths)
            paths.push_back(split(p));
        // The optional keeps a copy of the caught exception, so the checks run outside the catch
        // block.
        std::optional<Exception> thrown;
        try {
            // If construction unexpectedly succeeds, the schema is freed here and the ASSERT that
            // follows stops the test.
            delete ImpExpSchema::constructFromAttributePaths(ctx.get(), QString::fromLatin1(c.entity), paths);
        } catch (const Exception &e) {
            thrown = e;
        }
        ASSERT_TRUE(thrown) << c.paths.front();
        EXPECT_EQ(thrown->getTitle(), QString::fromLatin1(c.title)) << c.paths.front();
        EXPECT_TRUE(thrown->getText().contains(c.text)) << thrown->getText().toStdString();
        EXPECT_EQ(thrown->getLocation(), QStringLiteral("ImpExpSchema"));
    }
    // The chain messages name the link and the table.
    try {
        // If nothing is thrown here, no check fails. The loop above already requires this input to
        // throw.
        delete ImpExpSchema::constructFromAttributePaths(ctx.get(), QStringLiteral("Mitglied"), {split("verein")});
    } catch (const Exception &e) {
        EXPECT_TRUE(e.getText().endsWith(QStringLiteral("Glied verein in der Schemazeile zur Tabelle Mitglied.")));
    }
}

// getDBTypeOfPath gives the column type of the attribute a path ends on. It gives an empty string
// for a path ending on a reference, an unknown attribute, a link past a plain attribute, an empty
// path or an unknown entity.
TEST_F(ImpExpModelTest, TypeOfPath)
{
    const struct {
        const char *entity, *path, *type;
    } cases[] = {
        {"Mitglied", "verein.vereinsNummerKomplett", "varchar(20)"},
        {"Mitglied", "datumEintritt", "date"},
        {"Mitglied", "id", "bigint"},
        {"Mitglied", "verein", ""},
        {"Mitglied", "verein.xyz", ""},
        {"Mitglied", "nachname.x", ""},
        {"Mitglied", "", ""},
        {"Gibtsnicht", "id", ""},
        {"BildDaten", "daten", "longblob"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImpExpSchema::getDBTypeOfPath(ctx.get(), QString::fromLatin1(c.entity), QString::fromLatin1(c.path)),
                  QString::fromLatin1(c.type))
            << c.entity << "." << c.path;
}
