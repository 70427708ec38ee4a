/*
 * Tests the search models, list models with one row per attribute. Each attribute starts null and
 * is set through a typed setter or through setData. Each change is reported by dataChanged for
 * that row and then by the attribute's own signal. The tests also cover clone, copyFrom and clear,
 * a vertical QDataWidgetMapper, the text printed when setData refuses a role, and the exit when a
 * getter reads a null attribute. One QApplication is shared by every suite because the mapper test
 * needs widgets.
 */
#include "AlleCodeTypesSearchModel.h"
#include "BenutzerSucheSearchModel.h"
#include "BilderSucheSearchModel.h"
#include "CodeValueNachTypeIdSearchModel.h"
#include "DurchgangsAuswahlSearchModel.h"
#include "EventLogSearchModel.h"
#include "MitgliedersucheSearchModel.h"
#include "QueryLogSearchModel.h"
#include "SessionSearchModel.h"
#include "StatistikDataSearchModel.h"
#include "TeilnehmerWertungSearchModel.h"
#include "VereinsSucheSearchModel.h"
#include "WTNachWettbewerbSearchModel.h"
#include "WettbewerbsSucheSearchModel.h"

#include <QApplication>
#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>
#include <memory>

namespace {

// QApplication keeps references to argc and argv, so they live at namespace scope to outlive the
// constructor.
int argc = 1;
char arg0[] = "test_searchmodels";
char *argv[] = {arg0, nullptr};

class SearchModelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Both suites run this hook. The application is built only once and is never deleted, so
        // it stays alive until the process ends.
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

TEST_F(SearchModelTest, NewModelIsAllNull)
{
    BenutzerSucheSearchModel m;
    // Rows follow attribute order: benutzername 0, guiBenutzer 1, webBenutzer 2, mitglied 3.
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_FALSE(m.hasBenutzername());
    EXPECT_FALSE(m.hasGuiBenutzer());
    EXPECT_FALSE(m.hasWebBenutzer());
    EXPECT_FALSE(m.hasMitglied());
    // Indices -1 and 4 are out of range and must give an invalid QVariant, not a crash.
    for (int i = -1; i <= 4; ++i)
        EXPECT_FALSE(m.attributeValue(i).isValid()) << i;
    for (int row = 0; row < 4; ++row) {
        QModelIndex index = m.index(row, 0);
        EXPECT_FALSE(m.data(index, Qt::DisplayRole).isValid());
        EXPECT_FALSE(m.data(index, Qt::EditRole).isValid());
        // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128), so every value is right-aligned.
        EXPECT_EQ(m.data(index, Qt::TextAlignmentRole).toInt(), 130);
        EXPECT_TRUE(m.flags(index) & Qt::ItemIsEditable);
        EXPECT_TRUE(m.flags(index) & Qt::ItemIsEnabled);
        EXPECT_FALSE(m.flags(index) & Qt::ItemNeverHasChildren);
    }
    EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_EQ(m.className(), "BenutzerSucheSearchModel");
}

// The index comes from another model and points at row 7, past the four attributes. Only its row
// is used: data stays invalid but alignment still answers 130. Only a fully invalid index gives no
// alignment.
TEST_F(SearchModelTest, RowBeyondTheAttributesOfAnotherModelsIndex)
{
    BenutzerSucheSearchModel m;
    QStringListModel other(QStringList(10, QStringLiteral("x")));
    QModelIndex foreign = other.index(7, 0);
    EXPECT_FALSE(m.data(foreign, Qt::DisplayRole).isValid());
    EXPECT_EQ(m.data(foreign, Qt::TextAlignmentRole).toInt(), 130);
    EXPECT_FALSE(m.setData(foreign, QStringLiteral("x"), Qt::EditRole));
    EXPECT_FALSE(m.data(QModelIndex(), Qt::TextAlignmentRole).isValid());
}

// Setters never compare with the old value, so setting the same value or null twice still emits
// both signals each time.
TEST_F(SearchModelTest, SettersEmitDataChangedThenTheAttributeSignalEveryTime)
{
    BenutzerSucheSearchModel m;
    QStringList events;
    QObject::connect(&m, &QAbstractItemModel::dataChanged, [&](const QModelIndex &tl, const QModelIndex &br) {
        EXPECT_EQ(tl, br);
        events << QStringLiteral("data%1").arg(tl.row());
    });
    QObject::connect(&m, &BenutzerSucheSearchModel::guiBenutzerChanged, [&](BenutzerSucheSearchModel *sender) {
        EXPECT_EQ(sender, &m);
        events << QStringLiteral("gui");
    });
    m.setGuiBenutzer(true);
    m.setGuiBenutzer(true);
    m.setGuiBenutzerNull();
    m.setGuiBenutzerNull();
    EXPECT_EQ(events, QStringList({"data1", "gui", "data1", "gui", "data1", "gui", "data1", "gui"}));
}

TEST_F(SearchModelTest, ValuesNullsAndEmptyTexts)
{
    BenutzerSucheSearchModel m;
    // A null QString still marks the attribute as set: the has-flag is kept apart from the value.
    m.setBenutzername(QString());
    EXPECT_TRUE(m.hasBenutzername());
    EXPECT_TRUE(m.attributeValue(0).isValid());
    EXPECT_EQ(m.attributeValue(0).typeId(), QMetaType::QString);

    m.setMitglied(7);
    // Mitglied is stored as a LongLong, whatever integer type the setter was given.
    EXPECT_EQ(m.attributeValue(3).typeId(), QMetaType::LongLong);
    EXPECT_EQ(m.attributeValue(3).toLongLong(), 7);
    m.setMitgliedNull();
    EXPECT_FALSE(m.hasMitglied());
    EXPECT_FALSE(m.attributeValue(3).isValid());

    m.setGuiBenutzer(false);
    EXPECT_EQ(m.attributeValue(1).typeId(), QMetaType::Bool);
    EXPECT_FALSE(m.attributeValue(1).toBool());
    // The display role returns the stored bool itself, not a text form of it.
    EXPECT_EQ(m.data(m.index(1, 0), Qt::DisplayRole), QVariant(false));
}

TEST_F(SearchModelTest, SetDataConvertsByTheAttributesType)
{
    MitgliedersucheSearchModel m;
    struct Case
    {
        int row;
        QVariant in;
        QVariant out;
    };
    // Row 0 turns "42" into 42. Row 5 turns "no number" into 0 instead of refusing. Row 2 keeps an
    // empty text as a QString. Row 7 takes either a QDate or an ISO date string.
    const Case cases[] = {
        {0, QStringLiteral("42"), QVariant(qlonglong(42))},
        {5, QStringLiteral("no number"), QVariant(qlonglong(0))},
        {2, QStringLiteral(""), QVariant(QString())},
        {7, QDate(2020, 2, 29), QVariant(QDate(2020, 2, 29))},
        {7, QStringLiteral("2021-03-04"), QVariant(QDate(2021, 3, 4))},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(m.setData(m.index(c.row, 0), c.in, Qt::EditRole)) << c.row;
        EXPECT_EQ(m.attributeValue(c.row), c.out) << c.row;
        EXPECT_EQ(m.attributeValue(c.row).typeId(), c.out.typeId()) << c.row;
    }
    // An invalid QVariant makes the attribute null rather than storing a default date.
    EXPECT_TRUE(m.setData(m.index(7, 0), QVariant(), Qt::EditRole));
    EXPECT_FALSE(m.hasDatumAustritt());

    EventLogSearchModel log;
    EXPECT_TRUE(log.setData(log.index(1, 0), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), Qt::EditRole));
    EXPECT_EQ(log.getMut_tistFrom(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    // Row 15 of EventLog holds an int, so "5" is stored as Int rather than LongLong.
    EXPECT_TRUE(log.setData(log.index(15, 0), QStringLiteral("5"), Qt::EditRole));
    EXPECT_EQ(log.attributeValue(15), QVariant(5));
    EXPECT_EQ(log.attributeValue(15).typeId(), QMetaType::Int);
}

TEST_F(SearchModelTest, SetDataWithAnotherRoleReportsAndRefuses)
{
    WTNachWettbewerbSearchModel m;
    testing::internal::CaptureStdout();
    // The display role (0) and an invalid index under the edit role (2) both reach the else
    // branch. It prints its class and role on stdout and leaves the attribute null.
    EXPECT_FALSE(m.setData(m.index(0, 0), qlonglong(3), Qt::DisplayRole));
    EXPECT_FALSE(m.setData(QModelIndex(), qlonglong(3), Qt::EditRole));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "else case of WTNachWettbewerbSearchModel::setData called, role = 0\n"
              "else case of WTNachWettbewerbSearchModel::setData called, role = 2\n");
    EXPECT_FALSE(m.hasMitglied());
}

TEST_F(SearchModelTest, CloneCopiesValuesAndNullsIndependently)
{
    TeilnehmerWertungSearchModel m;
    m.setWettbewerb(4);
    m.setJugend(9);
    // clone returns a new instance that the caller owns. The unique_ptr deletes it at the end of
    // the test.
    std::unique_ptr<TeilnehmerWertungSearchModel> copy(m.clone());
    ASSERT_NE(copy.get(), &m);
    EXPECT_EQ(copy->className(), "TeilnehmerWertungSearchModel");
    EXPECT_EQ(copy->getWettbewerb(), 4);
    EXPECT_EQ(copy->getJugend(), 9);
    EXPECT_FALSE(copy->hasWettbewerbsTeilnahme());
    EXPECT_FALSE(copy->hasSparte());
    EXPECT_FALSE(copy->hasVerein());
    // After cloning, changes on either model must not reach the other.
    copy->setWettbewerb(5);
    m.setJugendNull();
    EXPECT_EQ(m.getWettbewerb(), 4);
    EXPECT_EQ(copy->getJugend(), 9);
}

TEST_F(SearchModelTest, CopyFromTakesOverNullFlags)
{
    BilderSucheSearchModel target, source;
    target.setTitel(QStringLiteral("Abend"));
    target.setGueltig(true);
    source.setGueltig(false);
    // copyFrom copies the null flags as well: titel becomes null because it is null in source.
    target.copyFrom(&source);
    EXPECT_FALSE(target.hasTitel());
    EXPECT_TRUE(target.hasGueltig());
    EXPECT_FALSE(target.getGueltig());
}

TEST_F(SearchModelTest, ClearNullsEveryAttributeInOrder)
{
    BenutzerSucheSearchModel m;
    m.setBenutzername(QStringLiteral("anna"));
    m.setGuiBenutzer(true);
    m.setWebBenutzer(false);
    m.setMitglied(3);
    QStringList events;
    QObject::connect(&m, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &tl, const QModelIndex &) { events << QStringLiteral("d%1").arg(tl.row()); });
    QObject::connect(&m, &BenutzerSucheSearchModel::benutzernameChanged, [&] { events << "s0"; });
    QObject::connect(&m, &BenutzerSucheSearchModel::guiBenutzerChanged, [&] { events << "s1"; });
    QObject::connect(&m, &BenutzerSucheSearchModel::webBenutzerChanged, [&] { events << "s2"; });
    QObject::connect(&m, &BenutzerSucheSearchModel::mitgliedChanged, [&] { events << "s3"; });
    // clear nulls attributes in row order. Each one emits dataChanged and then its own signal
    // before the next is touched.
    m.clear();
    EXPECT_EQ(events, QStringList({"d0", "s0", "d1", "s1", "d2", "s2", "d3", "s3"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(m.attributeValue(i).isValid());
}

TEST_F(SearchModelTest, ModelWithoutAttributes)
{
    AlleCodeTypesSearchModel m;
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_FALSE(m.attributeValue(0).isValid());
    QStringListModel other(QStringList(3, QStringLiteral("x")));
    testing::internal::CaptureStdout();
    // Unlike the refusal above, a model without attributes refuses silently and prints nothing.
    EXPECT_FALSE(m.setData(other.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    std::unique_ptr<AlleCodeTypesSearchModel> copy(m.clone());
    EXPECT_EQ(copy->className(), "AlleCodeTypesSearchModel");
    m.copyFrom(copy.get());
    m.clear();
    // clone, copyFrom and clear have no rows to touch, so no dataChanged is emitted at all.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SearchModelTest, EveryFamilyMemberHasItsAttributeCount)
{
    struct Case
    {
        QAbstractListModel *model;
        const char *name;
        int rows;
    };
    EventLogSearchModel eventLog;
    QueryLogSearchModel queryLog;
    SessionSearchModel session;
    StatistikDataSearchModel statistik;
    WettbewerbsSucheSearchModel wettbewerb;
    DurchgangsAuswahlSearchModel durchgang;
    VereinsSucheSearchModel verein;
    const Case cases[] = {
        {&eventLog, "EventLogSearchModel", 24}, {&queryLog, "QueryLogSearchModel", 26},
        {&session, "SessionSearchModel", 27},   {&statistik, "StatistikDataSearchModel", 4},
        {&wettbewerb, "WettbewerbsSucheSearchModel", 9}, {&durchgang, "DurchgangsAuswahlSearchModel", 6},
        {&verein, "VereinsSucheSearchModel", 4},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.model->rowCount(), c.rows) << c.name;
        // The class name is read through metaObject. A model missing Q_OBJECT would report its
        // base class instead.
        EXPECT_STREQ(c.model->metaObject()->className(), c.name);
    }
    EXPECT_FALSE(verein.hasInaktiv());
    durchgang.setStatus(7);
    EXPECT_EQ(durchgang.attributeValue(4).toLongLong(), 7);
    // DurchgangsAuswahl has six rows, so row 6 is out of range and gives an invalid value.
    EXPECT_FALSE(durchgang.attributeValue(6).isValid());
}

TEST_F(SearchModelTest, MapperEditsTheBoundAttribute)
{
    VereinsSucheSearchModel m;
    m.setInaktiv(false);
    QLineEdit name;
    QDataWidgetMapper mapper;
    mapper.setModel(&m);
    // In vertical orientation each mapping names a row, so section 1 binds the line edit to the
    // name attribute.
    mapper.setOrientation(Qt::Vertical);
    mapper.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    mapper.addMapping(&name, 1);
    mapper.toFirst();
    // A null name reaches the widget as empty text.
    EXPECT_EQ(name.text(), "");
    name.setText(QStringLiteral("Foto"));
    // submit writes the text back through setData with the edit role.
    EXPECT_TRUE(mapper.submit());
    EXPECT_EQ(m.getName(), "Foto");
    m.setName(QStringLiteral("Blende"));
    // setName emits dataChanged for row 1, and the mapper uses it to refresh the line edit.
    EXPECT_EQ(name.text(), "Blende");
}

using SearchModelDeathTest = SearchModelTest;

TEST_F(SearchModelDeathTest, GetterOnNullAttributeEndsTheProcess)
{
    // The threadsafe style runs the statement in a new run of the test binary instead of a fork of
    // a process that already holds a QApplication.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The getter of a null attribute writes the message on stderr and ends the process with status
    // 255.
    EXPECT_EXIT(
        {
            CodeValueNachTypeIdSearchModel m;
            m.getType();
        },
        testing::ExitedWithCode(255),
        "Trying to return attribute CodeValueNachTypeIdSearchModel::type although it is null.\n"
        "This is an internal error, aborting now.");
}

} // namespace
