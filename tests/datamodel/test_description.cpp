/*
 * Checks the data-model description that DataModelBuilder produces: its version strings, the order
 * of its entities and the lookups by code and database name. It also checks how attributes are
 * shared down the inheritance chain, the counts of key, index and reference flags over declared
 * attributes, the reference links and the import keys. A hand-built description covers shadowing,
 * hidden attributes, references that take their types only once linked, and duplicate entity
 * names. Each test builds its own description, owned through a unique_ptr, so a test that changes
 * one does not affect the others.
 */
#include "DataModelBuilder.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<DataModelDescription> built()
{
    // Takes ownership of the raw pointer build() returns, so each call yields a fresh description
    // that is deleted with the pointer.
    return std::unique_ptr<DataModelDescription>(DataModelBuilder().build());
}

QStringList names(const std::vector<AttributeDescription *> &attributes)
{
    // Code names in the order the attributes are given, so both order and duplicates show in a
    // comparison.
    QStringList result;
    for (auto *a : attributes)
        result << a->getCodeName();
    return result;
}

// The order getEntities is expected to report; bases come before the entities derived from them
// here.
const QStringList buildOrder = {
    "Persistent", "DataModelInfo", "Session", "GlobaleEinstellung", "CodeType", "CodeValue", "Verein",
    "Person", "Mitglied", "FotographischerTitel", "Funktionstraeger", "Wettbewerb", "WettbewerbsTeilnahme",
    "ExternerJuror", "JuriertBei", "SpartenJurierung", "Sparte", "Bild", "BildDaten", "Jurierung", "Durchgang",
    "Wertung", "EinzelWertung", "StatistikData", "TeilnehmerWertung", "TeilnehmerKombinationsWertung",
    "VereinsWertung", "VereinsKombinationsWertung", "Benutzer", "DatenbankVerbindung",
    "VereinsDatenBerechtigung", "QueryLog", "QueryLogSettings", "EventLogCategory", "EventLog",
    "EventLogSettings"};

} // namespace

TEST(DataModelDescription, VersionsAndEntitiesInBuildOrder)
{
    auto d = built();
    EXPECT_EQ(d->getVersion(), "1.37");
    EXPECT_EQ(d->getGeneratorVersion(), "0.8");
    QStringList order;
    for (auto *e : d->getEntities()) {
        order << e->getCodeName();
        // Both lookups must give back the very same object that getEntities lists.
        EXPECT_EQ(d->getEntityByName(e->getCodeName()), e);
        EXPECT_EQ(d->getEntityByDbName(e->getDbName()), e);
        EXPECT_EQ(e->getCodeName(), e->getDbName());
    }
    EXPECT_EQ(order, buildOrder);
    // Lookup by code name is case-sensitive: only "Verein" is found.
    EXPECT_EQ(d->getEntityByName("verein"), nullptr);
    EXPECT_NE(d->getEntityByName("Verein"), nullptr);

    QStringList abstract, checked;
    for (auto *e : d->getEntities()) {
        if (e->isAbstract())
            abstract << e->getCodeName();
        if (e->getPrivilegesChecked())
            checked << e->getCodeName();
    }
    // Both lists keep build order.
    EXPECT_EQ(abstract, QStringList({"Persistent", "Person", "DatenbankVerbindung"}));
    EXPECT_EQ(checked, QStringList({"Verein", "Mitglied", "Wettbewerb"}));
}

TEST(DataModelDescription, InheritanceSharesTheBaseAttributes)
{
    auto d = built();
    auto *persistent = d->getEntityByName("Persistent");
    auto *person = d->getEntityByName("Person");
    auto *mitglied = d->getEntityByName("Mitglied");
    auto *juror = d->getEntityByName("ExternerJuror");

    const QStringList personOwn = {"datumGeburt", "anrede", "titel", "vorname", "nachname", "email",
                                   "homepage", "skype", "telefon", "mobil", "strasse", "plz", "ort", "staat"};
    QStringList expected = QStringList({"id", "create_tist", "mut_tist"}) + personOwn;
    // 3 attributes from Persistent, 14 from Person and its own nummer make 18.
    EXPECT_EQ(names(juror->getAttributes()), expected + QStringList({"nummer"}));
    auto mitgliedNames = names(mitglied->getAttributes());
    // 17 inherited plus 10 declared by Mitglied; verein is the first of its own and hoechsterTitel
    // the last.
    ASSERT_EQ(mitgliedNames.size(), 27);
    EXPECT_EQ(mitgliedNames.mid(0, 17), expected);
    EXPECT_EQ(mitgliedNames[17], "verein");
    EXPECT_EQ(mitgliedNames.last(), "hoechsterTitel");

    EXPECT_EQ(mitglied->getBaseEntity(), person);
    EXPECT_EQ(person->getBaseEntity(), persistent);
    EXPECT_EQ(persistent->getBaseEntity(), nullptr);
    // Inherited attributes are the same objects as in the base, not copies, and getEntity names
    // the declaring entity.
    EXPECT_EQ(mitglied->getAttribute("staat"), person->getAttribute("staat"));
    EXPECT_EQ(juror->getAttribute("staat"), person->getAttribute("staat"));
    EXPECT_EQ(mitglied->getAttribute("staat")->getEntity(), person);
    EXPECT_EQ(mitglied->getAttribute("staat")->getReferencedEntity(), d->getEntityByName("CodeValue"));

    auto *id = persistent->getAttribute("id");
    for (auto *e : d->getEntities()) {
        // Every entity, Persistent included, answers Persistent's own id as its primary key.
        EXPECT_EQ(e->getPrimaryKeyAttribute(), id) << e->getCodeName().toStdString();
        EXPECT_EQ(e->getAttribute("id")->getEntity(), persistent);
        auto first = names(e->getAttributes()).mid(0, 3);
        EXPECT_EQ(first, QStringList({"id", "create_tist", "mut_tist"}));
    }
    // Attribute lookup is case-sensitive too, while the db-name lookup finds the same object as
    // the code name.
    EXPECT_EQ(mitglied->getAttribute("Verein"), nullptr);
    EXPECT_EQ(mitglied->getAttributeByDbName("verein"), mitglied->getAttribute("verein"));
}

TEST(DataModelDescription, CountsOverAllOwnAttributes)
{
    auto d = built();
    int all = 0, foreign = 0, indexed = 0, modified = 0, linked = 0, primary = 0;
    for (auto *e : d->getEntities()) {
        for (auto *a : e->getAttributes()) {
            // Inherited attributes are skipped, so each attribute counts once, at the entity that
            // declares it.
            if (a->getEntity() != e)
                continue;
            ++all;
            // Each flag adds 0 or 1.
            foreign += a->isForeignKey();
            primary += a->isPrimaryKey();
            indexed += a->getIndex();
            modified += !a->getDbModifiers().isEmpty();
            linked += a->getReferencedEntity() != nullptr;
            EXPECT_FALSE(a->isHidden());
            EXPECT_EQ(a->getIndexPrefixLength(), -1);
            EXPECT_EQ(a->getCodeName(), a->getDbName());
            // In this model every indexed attribute is a foreign key.
            if (a->getIndex()) {
                EXPECT_TRUE(a->isForeignKey());
            }
            if (a->isForeignKey()) {
                // Linked references answer the referenced primary key's types.
                EXPECT_EQ(a->getCodeType(), "qlonglong");
                EXPECT_EQ(a->getDbType(), "bigint");
                EXPECT_EQ(a->getReferencedEntity()->getCodeName(), a->getReferencedEntityName());
            } else {
                EXPECT_EQ(a->getReferencedEntity(), nullptr);
            }
        }
    }
    // Of 216 declared attributes, 78 are foreign keys and all 78 are linked; 36 are indexed, 5
    // carry db modifiers, and one is a primary key.
    EXPECT_EQ(all, 216);
    EXPECT_EQ(foreign, 78);
    EXPECT_EQ(linked, 78);
    EXPECT_EQ(indexed, 36);
    EXPECT_EQ(modified, 5);
    EXPECT_EQ(primary, 1);
}

TEST(DataModelDescription, References)
{
    auto d = built();
    struct Case { const char *entity, *attribute, *target; };
    // The cases include references to the entity's own type, such as Verein.dachverband and
    // StatistikData.parent.
    const Case cases[] = {
        {"Mitglied", "verein", "Verein"},       {"Verein", "dachverband", "Verein"},
        {"Durchgang", "referenzDurchgang", "Durchgang"}, {"StatistikData", "parent", "StatistikData"},
        {"Mitglied", "hoechsterTitel", "FotographischerTitel"}, {"Durchgang", "aktuelleWertung", "Wertung"},
        {"EinzelWertung", "juror", "JuriertBei"}, {"EventLog", "category", "EventLogCategory"},
    };
    for (const Case &c : cases) {
        auto *a = d->getEntityByName(c.entity)->getAttribute(c.attribute);
        ASSERT_NE(a, nullptr) << c.entity << "." << c.attribute;
        EXPECT_EQ(a->getReferencedEntity(), d->getEntityByName(c.target)) << c.entity << "." << c.attribute;
    }
    EXPECT_EQ(d->getEntityByName("Persistent")->getAttribute("id")->getReferencedEntity(), nullptr);
}

TEST(DataModelDescription, ImportKeys)
{
    auto d = built();
    struct Case { const char *entity; QStringList key; };
    const Case cases[] = {
        {"CodeValue", {"type", "name"}},
        {"Session", {"benutzername", "hostname", "connectionURL", "start_tist"}},
        {"Mitglied", {"mitgliedsNummerSchluessel"}},
        {"ExternerJuror", {"nummer"}},
        {"EventLogSettings", {"category", "location", "level", "levelOperand"}},
        {"QueryLog", {}}, {"Person", {}}, {"Persistent", {}}, {"DataModelInfo", {}},
        {"DatenbankVerbindung", {}}, {"EventLog", {}},
    };
    for (const Case &c : cases) {
        auto *e = d->getEntityByName(c.entity);
        EXPECT_EQ(names(e->getImpExpKey()), c.key) << c.entity;
        // An entity listed with an empty key must report no key at all.
        EXPECT_EQ(e->hasImpExpKey(), !c.key.isEmpty()) << c.entity;
        for (auto *a : e->getImpExpKey())
            EXPECT_EQ(a->getEntity(), e) << c.entity; // keys are own attributes only
    }
    // Setting a key again replaces it.
    auto *e = d->getEntityByName("CodeType");
    // Changes only this test's own build, so no other test sees the new key.
    e->setImpExpKey({e->getAttribute("id")});
    EXPECT_EQ(names(e->getImpExpKey()), QStringList({"id"}));
}

TEST(DataModelDescription, UnlinkedAndHiddenAttributes)
{
    DataModelDescription d;
    auto *root = new EntityDescription("Root", "root_table", true, false);
    // The secret attribute is built so that the plain lookups below treat it as hidden.
    root->addAttribute(new AttributeDescription("id", "id", "qlonglong", "bigint", true, false, false, "", "", false, -1));
    root->addAttribute(new AttributeDescription("secret", "secret_col", "QString", "varchar(10)", false, false, true,
                                                "", "", false, -1));
    auto *child = new EntityDescription("Child", "child_table", false, false);
    child->addAttribute(new AttributeDescription("id", "own_id", "int", "int", false, false, false, "", "", false, -1));
    // ref names "Root" as its target but is not linked yet.
    child->addAttribute(new AttributeDescription("ref", "ref", "int", "int", false, true, false, "", "Root", false, -1));
    d.addEntity(root);
    d.addEntity(child);
    // A second entity with the code name Root but another table name.
    d.addEntity(new EntityDescription("Root", "second_root", false, false));

    auto *ref = child->getAttribute("ref");
    // Until linked, a reference's types read as a placeholder text.
    EXPECT_EQ(ref->getCodeType(), "<no type specified>");
    EXPECT_EQ(ref->getDbType(), "<no type specified>");
    child->setBaseEntity(root);
    ref->setReferencedEntity(root);
    // Once linked, ref answers the types of the id declared on Root: qlonglong and bigint.
    EXPECT_EQ(ref->getCodeType(), "qlonglong");
    EXPECT_EQ(ref->getDbType(), "bigint");

    // Inherited attributes come first, so a same-named own attribute is shadowed.
    EXPECT_EQ(child->getAttribute("id")->getEntity(), root);
    // Root's id comes first, then the child's own id and ref. The hidden secret is left out of the
    // list.
    EXPECT_EQ(names(child->getAttributes()), QStringList({"id", "id", "ref"}));

    // Passing true also finds hidden attributes, in the declaring entity and through the base.
    auto *secret = root->getAttribute("secret", true);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->getEntity(), root);
    EXPECT_EQ(child->getAttribute("secret", true), secret);
    EXPECT_EQ(child->getAttribute("secret"), nullptr);
    // Lookup by db name does not find the hidden attribute.
    EXPECT_EQ(child->getAttributeByDbName("secret_col"), nullptr);

    EXPECT_EQ(d.getEntityByName("Root"), root); // first added wins
    // The db-name lookup reaches the second entity even though it shares its code name with the
    // first.
    EXPECT_EQ(d.getEntityByDbName("second_root")->getCodeName(), "Root");
}

TEST(DataModelDescription, TwoBuildsShareNothing)
{
    auto first = built();
    auto second = built();
    auto *kept = second->getEntityByName("Mitglied");
    // Each build makes its own objects, so the same name gives different pointers.
    EXPECT_NE(first->getEntityByName("Mitglied"), kept);
    first.reset();
    // The second build's entity and its 27 attributes survive the first build's deletion.
    EXPECT_EQ(names(kept->getAttributes()).size(), 27);
}
