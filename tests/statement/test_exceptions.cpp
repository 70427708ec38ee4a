/*
 * Tests for the three exception classes and the databaseError helper. They check how each
 * constructor fills category, location, level, title and text. Nested try blocks show that a
 * handler for Exception or std::exception does not catch the other classes. databaseError is
 * checked to wrap the server's message in fixed German text.
 */
#include "Exception.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"

#include <gtest/gtest.h>

TEST(Exception, ConstructorsFillCategoryLocationAndLevel)
{
    // The two-argument form leaves category and location as null QStrings, not merely empty ones,
    // and sets level 0.
    Exception plain(QStringLiteral("T"), QStringLiteral("x"));
    EXPECT_TRUE(plain.getCategory().isNull());
    EXPECT_TRUE(plain.getLocation().isNull());
    EXPECT_EQ(plain.getLevel(), 0);
    EXPECT_EQ(plain.getTitle(), QStringLiteral("T"));
    EXPECT_EQ(plain.getText(), QStringLiteral("x"));

    // With category and location given but no level, the level comes out as 9; the newline in the
    // text is kept as given.
    Exception located(QStringLiteral("Archive"), QStringLiteral("ArchiveHelper"), QStringLiteral("T"),
                      QStringLiteral("a\nb"));
    EXPECT_EQ(located.getCategory(), QStringLiteral("Archive"));
    EXPECT_EQ(located.getLocation(), QStringLiteral("ArchiveHelper"));
    EXPECT_EQ(located.getLevel(), 9);
    EXPECT_EQ(located.getText(), QStringLiteral("a\nb"));

    // The five-argument form takes the level explicitly, between location and title.
    Exception levelled(QStringLiteral("C"), QStringLiteral("L"), 4, QStringLiteral("T"), QStringLiteral("x"));
    EXPECT_EQ(levelled.getLevel(), 4);
}

// The three classes are unrelated: a handler catches only its own class.
TEST(Exception, HandlersCatchOnlyTheirOwnClass)
{
    // Returns 1 if the inner handler for Exception caught the throw, 0 if only the outer catch-all
    // did, and -1 if nothing was thrown.
    auto caughtAsException = [](auto thrower) {
        try {
            try {
                thrower();
            } catch (const Exception &) {
                return 1;
            }
        } catch (...) {
            return 0;
        }
        return -1;
    };
    EXPECT_EQ(caughtAsException([] { throw Exception(QString(), QString()); }), 1);
    EXPECT_EQ(caughtAsException([] { throw PersistenceException(QString(), QString()); }), 0);
    EXPECT_EQ(caughtAsException([] { throw NoSuchPrivilegeException(QString(), QString()); }), 0);

    // PersistenceException must bypass a std::exception handler: if the inner handler catches it,
    // stdCaught turns true and the outer block never runs.
    bool stdCaught = false;
    try {
        try {
            throw PersistenceException(QString(), QString());
        } catch (const std::exception &) {
            stdCaught = true;
        }
    } catch (const PersistenceException &e) {
        EXPECT_TRUE(e.getTitle().isEmpty());
    }
    EXPECT_FALSE(stdCaught);
}

TEST(Exception, DatabaseErrorText)
{
    // The server's text sits between a fixed lead-in and closing line, with a blank line on each
    // side.
    PersistenceException e = databaseError(QStringLiteral("Table 'mdb.X' doesn't exist"));
    EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Datenbankfehler"));
    EXPECT_EQ(e.getText(), QStringLiteral("Es ist ein interner Datenbankfehler aufgetreten: \n\nTable 'mdb.X' doesn't "
                                          "exist\n\nBitte kontaktieren Sie den Administrator."));
    // With empty server text the four newlines end up adjacent.
    EXPECT_EQ(databaseError("").getText(),
              QStringLiteral("Es ist ein interner Datenbankfehler aufgetreten: \n\n\n\nBitte kontaktieren Sie den "
                             "Administrator."));
}
