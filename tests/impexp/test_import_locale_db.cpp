// The file's numbers do not depend on the user's locale: run with LANG=de_DE.UTF-8, where the
// decimal point of the locale is a comma.
#include "ImportTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

using ImportLocaleTest = ImportDbTest;

TEST_F(ImportLocaleTest, ADecimalPointIsReadInAGermanLocale)
{
    QLocale::setDefault(QLocale::system());
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    const Outcome outcome = run(file(QStringLiteral("d.csv"), QStringLiteral("Schema;Durchgang;minRang;minBewertung;"
                                                                            "maxBewertung\nDaten;Durchgang;2.125;1;10\n")));
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    EXPECT_EQ(value("SELECT CONCAT(minRang = 2.125, '|', minBewertung, '|', maxBewertung) FROM Durchgang"),
              QStringLiteral("1|1|10"));
}
