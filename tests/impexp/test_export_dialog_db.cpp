// The export file choice through the real save dialog, offscreen: its caption, folder and filters,
// a name typed without suffix, and a cancelled choice.
#include "ArchiveHelper.h"
#include "CSVDataExporter.h"
#include "CoreDbTest.h"
#include "DataSet.h"
#include "ExportCallStrategy.h"
#include "GuiTestSupport.h"
#include "ZipTestSupport.h"

#include <QDialog>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

// Every code type, in the full format.
class CodeTypeExport : public ExportCallStrategy
{
public:
    // Builds a DataSet that holds the whole CodeType entity and writes it with CSVDataExporter to
    // the name the dialog produced. The name is recorded only after the write returns, so a failed
    // write leaves calls unchanged.
    void execute(DatabaseContext *ctx, QString fileName) override
    {
        DataSet set;
        set.addCompleteEntity(QStringLiteral("CodeType"));
        CSVDataExporter().exportToFile(ctx, fileName, &set);
        calls.append(fileName);
    }
    // One entry per completed execute. The test reads it after one accepted and one rejected
    // dialog, and it must still hold exactly one name.
    QStringList calls;
};

class ExportDialogTest : public CoreDbTest
{
};

} // namespace

TEST_F(ExportDialogTest, TheSaveDialogChoosesTheExportFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto ctx = openRoot();
    ctx->setImportExportDirectory(QDir(dir.path()));
    QWidget window;
    window.resize(400, 300);
    window.show();

    QString caption, folder;
    QStringList filters;
    // Two scripted steps for the two modal dialogs the test opens. The first checks the dialog's
    // caption, folder and filters, types a name and accepts. The second rejects. stepsRun at the
    // end must be 2, so each export call must have shown exactly one dialog.
    ModalScript script({[&](QDialog *dialog) {
                            auto *files = qobject_cast<QFileDialog *>(dialog);
                            ASSERT_NE(files, nullptr);
                            caption = files->windowTitle();
                            folder = files->directory().absolutePath();
                            filters = files->nameFilters();
                            // Typed without suffix: the selected filter's is added.
                            files->selectFile(QStringLiteral("Mitglieder"));
                            saveScreenshot(files, QStringLiteral("export_save_dialog"));
                            QMetaObject::invokeMethod(files, "accept");
                        },
                        [](QDialog *dialog) { dialog->reject(); }});
    CodeTypeExport strategy;
    // The returned QVariant is valid after an accepted choice and invalid after a cancel. The
    // second call below relies on that to tell the two apart.
    const QVariant seconds = ArchiveHelper::exportToFile(&window, ctx.get(), &strategy);
    EXPECT_TRUE(seconds.isValid());
    EXPECT_EQ(caption, QStringLiteral("Dateiname fuer Export waehlen"));
    // The dialog must open in the import/export directory set on the context above, compared as
    // absolute paths.
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(filters, (QStringList{QStringLiteral("ZIP-Archive *.zip"), QStringLiteral("CSV-Dateien *.csv")}));
    // The typed name "Mitglieder" gained the .zip suffix of the first expected filter. The archive
    // holds a single entry with the same base name and .csv, so the strategy's CSV was packed and
    // not left beside it.
    const auto packed = ziptest::readZip(dir.filePath(QStringLiteral("Mitglieder.zip")));
    ASSERT_EQ(packed.size(), 1u);
    EXPECT_EQ(packed[0].first, QStringLiteral("Mitglieder.csv"));
    // The leading newline shows the CodeType schema line is not the file's first line.
    EXPECT_TRUE(packed[0].second.contains("\nSchema;CodeType;name\n"));

    // Cancelled: nothing written, the strategy not called.
    EXPECT_FALSE(ArchiveHelper::exportToFile(&window, ctx.get(), &strategy).isValid());
    // Still one call: the cancelled choice never reached execute, so nothing was written for it.
    EXPECT_EQ(strategy.calls.size(), 1);
    EXPECT_EQ(script.stepsRun(), 2);
}
