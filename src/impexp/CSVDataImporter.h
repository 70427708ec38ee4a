#pragma once

// The importer of the exchange file: UTF-8 text (a byte-order mark decides the encoding), lines
// of words separated by ";", each line beginning with "Schema", "Daten" or one of the three meta
// keywords; "#" lines and empty lines are skipped. Double quotes group a word that holds ";"; a
// backslash before a quote keeps it, and such a pair stands for a plain double quote in the word.

#include "DataImporter.h"
#include "ImpExpFormat.h"

#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;

// Lines of the file as their words.
using CSVFileContents = std::vector<std::vector<QString>>;

class CSVDataImporter : public DataImporter
{
    Q_OBJECT
public:
    CSVDataImporter();
    ~CSVDataImporter() override;

    // The meta lines among the whole lines of the file's first megabyte: they stand at the top, and
    // the window that asks for them on its own thread reads no further. The import checks every
    // meta line again, wherever it stands.
    ImpExpMetaInfo extractMetaInformation(DatabaseContext *context, QFile *file) override;
    DataSet *readContents(QFile *file) override;
    // The checks and values of the meta lines, the same for the window (before the version
    // question) and for every import (the command line asks nothing).
    ImpExpMetaInfo readMetaLines(DatabaseContext *context, const CSVFileContents &contents);

    std::vector<QString> splitLineIntoTokens(int lineNumber, QString line, QString separator);
    static QString removeQuotes(QString word);
    static bool allTokensEmpty(const std::vector<QString> &words);

private:
    class Reading;
    class TextPool;

    // Hands every line of the device from its position on that is not skipped to onLine, with
    // its number and words, one at a time; a line that is not UTF-8, has an odd number of quotes,
    // too few words or no keyword is refused as it comes.
    void walkLines(DatabaseContext *context, QIODevice *device, bool reportProgress,
                   const std::function<void(int, std::vector<QString> &)> &onLine);
    [[noreturn]] void throwDuplicateLine(const QString &keyword);

    std::unique_ptr<ImpExpFormat> format;
};
