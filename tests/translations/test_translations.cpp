/*
 * Checks the translation catalogues in two ways. The first test loads each compiled catalogue with
 * QTranslator from the directory given at build time. It looks up known German source texts in the
 * "QObject" context and expects the listed English text, or the German text unchanged for the
 * German catalogue. The second test runs lupdate over the source tree into a writable copy of the
 * English .ts file. It then walks that file's XML and fails on any translation element that is
 * marked unfinished or left empty.
 */
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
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
        {"mirol_en", "Datei nicht schreibbar", "File not writable"},
        {"mirol_en", "Fehler beim Exportieren in die Datei %1: \n\n", "Error while exporting into the file %1: \n\n"},
    };
    for (const Case &c : cases) {
        // A fresh translator per case, so each lookup sees only the catalogue named in that case.
        QTranslator translator;
        // load fails when the compiled file is missing, and the assert stops the test there
        // instead of comparing against untranslated text.
        ASSERT_TRUE(translator.load(QString::fromLatin1(c.catalogue), QStringLiteral(MIROL_TRANSLATIONS_DIR)))
            << c.catalogue;
        // translate returns an empty string when the catalogue has no entry, so a missing text
        // shows up as a mismatch with the expected text.
        EXPECT_EQ(translator.translate("QObject", c.source), QString::fromUtf8(c.expected)) << c.catalogue;
    }
}

// Every text the code marks for translation has a finished English translation: lupdate over the
// sources merges them into a copy of the English catalogue, which must then hold nothing unfinished.
TEST(Translations, EverySourceTextHasAFinishedEnglishTranslation)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("mirol_en.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MIROL_SOURCE_DIR "/translations/mirol_en.ts"), copy));
    // The copy may carry the source file's permissions, so owner write is set because lupdate must
    // rewrite the file.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // -no-obsolete drops entries the sources no longer use, so only texts the code still marks are
    // checked.
    lupdate.start(QStringLiteral(MIROL_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral(MIROL_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy,
                   QStringLiteral("-source-language"), QStringLiteral("de"), QStringLiteral("-target-language"),
                   QStringLiteral("en"), QStringLiteral("-no-obsolete")});
    // Waits at most 120000 ms (two minutes); a timeout returns false and fails the test.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context, source;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // In the TS format the context's name element comes before its messages and source before
        // translation, so context and source hold the current message's values when its
        // translation is read.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            // The attribute is read before readElementText, because that call moves the reader
            // past the element.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            EXPECT_FALSE(unfinished || text.isEmpty())
                << "no finished English translation in " << context.toStdString() << ": " << source.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError());
    // Guards against a catalogue with no messages, which would otherwise pass the loop trivially.
    EXPECT_GT(messages, 0);
}
