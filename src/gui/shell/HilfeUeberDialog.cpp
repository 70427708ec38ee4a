/*
 * Builds a modal about dialog whose fields are filled once, at construction, and never refreshed.
 * erzeugeFelder reads the single DataModelInfo row through the context; the close button only logs
 * and closes. Opening and closing are both written to the context's event log at level 7.
 */
#include "HilfeUeberDialog.h"

#include "DataModelInfo.h"
#include "DataModelInfoController.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Owned.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

using controllers::Owned;
using controllers::own;

HilfeUeberDialog::HilfeUeberDialog(QWidget *parent, DatabaseContext *context)
    : QDialog(parent)
    , context(context)
{
    resize(600, 300);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeFelder());
    layout->addWidget(erzeugeButtons());
    setWindowTitle(tr("Informationen zu Mirol"));
    context->log(QStringLiteral("Dialog"), QStringLiteral("HilfeUeberDialog"), 7, QStringLiteral("Oeffne HilfeUeberDialog"));
}

// There is no bounds check: zeile must be 0 to 4, and 2 yields null because that grid row holds
// only stretch.
QLineEdit *HilfeUeberDialog::getFeld(int zeile) const
{
    return felder[zeile];
}

QWidget *HilfeUeberDialog::erzeugeFelder()
{
    QString version = tr("Nicht bekannt");
    QString generatorVersion = tr("Nicht bekannt");
    // A failing query is caught by runGuarded and leaves both versions at "Nicht bekannt", and so
    // does a table with no row or with more than one.
    runGuarded(this, [&] {
        Owned<DataModelInfo> rows = own(DataModelInfoController().find(context, {}));
        if (rows.size() != 1)
            return;
        if (rows.front()->hasVersion())
            version = rows.front()->getVersion();
        if (rows.front()->hasGeneratorVersion())
            generatorVersion = rows.front()->getGeneratorVersion();
    });

    auto *widget = new QWidget();
    auto *grid = new QGridLayout(widget);
    // Puts label and read-only field into grid row "row" and stores the field at the same index of
    // felder, which is the index getFeld reads.
    const auto zeile = [&](int row, const QString &label, const QString &value) {
        grid->addWidget(erzeugeLabel(label), row, 0);
        felder[row] = erzeugeLineEdit(false);
        felder[row]->setText(value);
        grid->addWidget(felder[row], row, 1);
    };
    zeile(0, tr("Programmversion:"), context->getProgramVersion());
    zeile(1, tr("SVN-Version:"), QStringLiteral("54 (2015-04-13 22:15)"));
    // Row 2 gets no field but all spare height, separating the program versions from the
    // data-model versions.
    grid->setRowStretch(2, 1);
    zeile(3, tr("Datenmodell-Version:"), version);
    zeile(4, tr("Datenmodellgenerator-Version:"), generatorVersion);
    return widget;
}

QWidget *HilfeUeberDialog::erzeugeButtons()
{
    auto *buttons = new QWidget();
    buttons->setMaximumHeight(70);
    auto *grid = new QGridLayout(buttons);
    auto *schliessenButton = new QPushButton(tr("S&chliessen"));
    connect(schliessenButton, &QPushButton::clicked, this, &HilfeUeberDialog::schliessen);
    grid->addWidget(schliessenButton, 0, 3);
    return buttons;
}

void HilfeUeberDialog::schliessen()
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("HilfeUeberDialog"), 7, QStringLiteral("Aufruf von Schliessen"));
    close();
}
