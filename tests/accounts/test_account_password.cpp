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
        // The server quotes at most 80 characters: the password is cut off inside.
        {"EinSehrLangesPasswort", "near 'mdb_hans IDENTIFIED BY 'EinSehrLan' at line 1",
         "near 'mdb_hans IDENTIFIED BY 'password replaced"},
        {"Geheim1", "syntax error near ''Geheim1'' at line 1", "syntax error near ''password replaced'' at line 1"},
        {"Geheim1", "Operation CREATE USER failed for 'mdb_hans'@'%'",
         "Operation CREATE USER failed for 'mdb_hans'@'%'"},
        {"", "near 'IDENTIFIED BY ''' at line 1", "near 'IDENTIFIED BY 'password replaced"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(maskPassword(QString::fromUtf8(c.message), escapeSqlText(QString::fromUtf8(c.password))),
                  QString::fromUtf8(c.masked))
            << c.message;
}

TEST(AccountPassword, RandomPasswordsDiffer)
{
    const QString first = randomPassword();
    EXPECT_EQ(first.size(), 32);
    EXPECT_NE(first, randomPassword());
    for (QChar c : first)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 0x80) << first.toStdString();
}
