// The password of an account statement stays out of the server's error message.
#include "AccountPassword.h"
#include "SQLText.h"

#include <gtest/gtest.h>

TEST(AccountPassword, ServerMessagesLoseThePassword)
{
    const struct
    {
        const char *password;
        const char *message;
        const char *masked;
    } cases[] = {
        {"Geheim1", "You have an error in your SQL syntax; near 'IDENTIFIED BY 'Geheim1'' at line 1",
         "You have an error in your SQL syntax; near 'IDENTIFIED BY 'password replaced'' at line 1"},
        {"a'b", "near 'PASSWORD('a\\'b');' at line 1", "near 'PASSWORD('password replaced');' at line 1"},
        // The server quotes at most 80 characters: the password is cut off inside, also inside an
        // escaped quote; the message goes on as the server wrote it.
        {"EinSehrLangesPasswort", "near 'mdb_hans IDENTIFIED BY 'EinSehrLan' at line 1",
         "near 'mdb_hans IDENTIFIED BY 'password replaced' at line 1"},
        {"ab'cd", "near 'PASSWORD('ab\\' at line 1", "near 'PASSWORD('password replaced' at line 1"},
        {"EinSehrLangesPasswort", "near 'mdb_hans IDENTIFIED BY 'EinSehr",
         "near 'mdb_hans IDENTIFIED BY 'password replaced"},
        {"Geheim1", "syntax error near ''Geheim1'' at line 1", "syntax error near ''password replaced'' at line 1"},
        {"", "near 'IDENTIFIED BY ''' at line 1", "near 'IDENTIFIED BY 'password replaced'' at line 1"},
        // Outside the quoted statement the message stays as the server wrote it, whatever the password.
        {"Geheim1", "Operation CREATE USER failed for 'mdb_hans'@'%'",
         "Operation CREATE USER failed for 'mdb_hans'@'%'"},
        {"ab", "Can't find any matching row in the user table", "Can't find any matching row in the user table"},
        {"ab", "Access denied for user 'mdb_ab'@'%' to database 'mdb'",
         "Access denied for user 'mdb_ab'@'%' to database 'mdb'"},
        {"user", "Table 'mysql.user' near 'PASSWORD('user');' at line 1",
         "Table 'mysql.user' near 'PASSWORD('password replaced');' at line 1"},
        {"", "You have an error in your SQL syntax near '' at line 1",
         "You have an error in your SQL syntax near '' at line 1"},
    };
    for (const auto &c : cases) {
        const QString masked = maskPassword(QString::fromUtf8(c.message), escapeSqlText(QString::fromUtf8(c.password)));
        EXPECT_EQ(masked.toStdString(), c.masked) << c.message;
    }
}

TEST(AccountPassword, RandomPasswordsDiffer)
{
    const QString first = randomPassword();
    EXPECT_EQ(first.size(), 32);
    EXPECT_NE(first, randomPassword());
    for (QChar c : first)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 0x80) << first.toStdString();
}
