#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

// The compiled catalogues carry the texts that were added in both languages.
TEST(Translations, BothCataloguesLoadAndTranslate)
{
    struct Case { const char *catalogue, *source, *expected; };
    const Case cases[] = {
        {"mirol_en", "Datensatz nicht mehr vorhanden", "Record no longer exists"},
        {"mirol_en", "Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.",
         "The record of type %1 with the ID %2 no longer exists in the database."},
        {"mirol_de", "Datensatz nicht mehr vorhanden", "Datensatz nicht mehr vorhanden"},
        {"mirol_en", "Ungueltiger Benutzername", "Invalid user name"},
    };
    for (const Case &c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(c.catalogue), QStringLiteral(MIROL_TRANSLATIONS_DIR)))
            << c.catalogue;
        EXPECT_EQ(translator.translate("QObject", c.source), QString::fromUtf8(c.expected)) << c.catalogue;
    }
}
