#pragma once

// The import against the test server: files written into a folder of the test, an import on a
// context of the test's choice, what it reported, and the checksums of the tables it may change.
// Every table comes back as it was when the test ends.

#include "CSVDataImporter.h"
#include "CoreDbTest.h"
#include "EinfarbigesJpeg.h"
#include "Exception.h"
#include "ImportException.h"
#include "ImportResult.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "SQLText.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>

// A real JPEG padded after its end with noise, as a camera's file carries its maker's data, to
// `sent` bytes once escaped for a statement: the noise holds as many escaped bytes as a compressed
// picture, and the last of them is made plain where it would pass `sent`.
inline QByteArray paddedJpeg(qint64 sent)
{
    QByteArray bytes = einfarbigesJpeg(64, 48, 200, 120, 40);
    qint64 length = escapedLength(bytes.constData(), std::size_t(bytes.size()));
    quint32 x = 4711;
    while (length < sent) {
        x = x * 1103515245u + 12345u;
        char c = char(x >> 24);
        if (isEscapedByte(char16_t(static_cast<unsigned char>(c))) && length + 2 > sent)
            c = 'j';
        bytes.append(c);
        length += escapedLength(&c, 1);
    }
    return bytes;
}

class ImportDbTest : public CoreDbTest
{
protected:
    struct Outcome
    {
        bool ok = false;
        QString title;
        QString text;
        std::unique_ptr<ImportResult> result;
        QStringList statuses;
    };

    static const std::vector<std::string> &tables()
    {
        static const std::vector<std::string> names{
            "Benutzer", "Bild", "BildDaten", "CodeType", "CodeValue", "DataModelInfo", "Durchgang", "EinzelWertung",
            "EventLog", "EventLogCategory", "EventLogSettings", "ExternerJuror", "FotographischerTitel",
            "Funktionstraeger", "GlobaleEinstellung", "JuriertBei", "Jurierung", "Mitglied", "QueryLog",
            "QueryLogSettings", "Session", "Sparte", "SpartenJurierung", "StatistikData",
            "TeilnehmerKombinationsWertung", "TeilnehmerWertung", "Verein", "VereinsDatenBerechtigung",
            "VereinsKombinationsWertung", "VereinsWertung", "Wertung", "Wettbewerb", "WettbewerbsTeilnahme"};
        return names;
    }

    void SetUp() override
    {
        CoreDbTest::SetUp();
        for (const std::string &table : tables())
            keep(table);
        ctx = openRoot();
    }
    void TearDown() override
    {
        ctx.reset();
        CoreDbTest::TearDown();
    }

    // A file of the test folder: the text in UTF-8 behind a byte-order mark, as the export writes it.
    QString file(const QString &name, const QString &text, bool byteOrderMark = true)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (byteOrderMark)
            f.write("\xef\xbb\xbf");
        f.write(text.toUtf8());
        return path;
    }
    QString bytes(const QString &name, const QByteArray &data)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
        return path;
    }

    Outcome run(DatabaseContext *context, const QString &path)
    {
        Outcome outcome;
        CSVDataImporter importer;
        QObject::connect(&importer, &DataImporter::statusChanged,
                         [&outcome](const QString &status) { outcome.statuses << status; });
        try {
            outcome.result.reset(importer.import(context, path));
            outcome.ok = true;
        } catch (const Exception &e) {
            outcome.title = e.getTitle();
            outcome.text = e.getText();
        } catch (const PersistenceException &e) {
            outcome.title = e.getTitle();
            outcome.text = e.getText();
        } catch (const NoSuchPrivilegeException &e) {
            outcome.title = e.getTitle();
            outcome.text = e.getText();
        }
        return outcome;
    }
    Outcome run(const QString &path) { return run(ctx.get(), path); }

    // The checksums of the tables an import writes, the logs and sessions left out.
    std::map<std::string, std::string> checksums()
    {
        std::map<std::string, std::string> sums;
        for (const std::string &table : tables())
            if (table != "EventLog" && table != "QueryLog" && table != "Session")
                sums[table] = root().query("CHECKSUM TABLE " + table).store()[0][1].c_str();
        return sums;
    }

    QString value(const std::string &query)
    {
        const std::vector<QString> values = column(query);
        return values.size() == 1 ? values.front() : QStringLiteral("<%1 rows>").arg(values.size());
    }

    QTemporaryDir dir;
    std::unique_ptr<DatabaseContext> ctx;
};

// The lines every test file starts with: the meta lines of the export.
inline QString metaLines()
{
    return QStringLiteral("DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n");
}
