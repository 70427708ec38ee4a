/*
 * Shows and edits one jury assignment through a modal dialog whose body is a
 * JuriertBeiSpartenWidget and whose single button rejects. The dialog keeps its own clone of the
 * assignment it is given, while the categories widget works on the caller's object itself. The two
 * static helpers build a dialog on the stack and run it with exec. schliessenMitSpeichern stores
 * the dialog's copy; if the store fails, the copy's id is put back. JuriertBeiBearbeitenWidget
 * binds an "all categories" checkbox to an assignment and writes every change into the object at
 * once.
 */
#include "JuriertBeiBearbeitenDialog.h"

#include "AttributeSnapshot.h"
#include "DatabaseContext.h"
#include "EntityForm.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "JuriertBei.h"
#include "JuriertBeiController.h"
#include "JuriertBeiSpartenWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

JuriertBeiBearbeitenDialog::JuriertBeiBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                                       Wettbewerb *wettbewerb, Jurierung *jurierung,
                                                       JuriertBei *vorlage, int zeile)
    : QDialog(parent)
    , context(context)
    , wettbewerb(wettbewerb)
    , jurierung(jurierung)
    , juriertBei(vorlage->clone())
    , zeile(zeile)
    , modus(modus)
{
    setModal(true);
    auto *layout = new QVBoxLayout();
    // Editable in every mode except ANSEHEN. The widget receives vorlage, so its checks of the id
    // and of alleSparten follow the caller's object, not this dialog's copy.
    spartenWidget = new JuriertBeiSpartenWidget(context, wettbewerb, jurierung, vorlage, modus != ANSEHEN);
    layout->addWidget(spartenWidget);
    auto *buttons = new QHBoxLayout();
    auto *schliessen = new QPushButton(tr("S&chliessen"));
    connect(schliessen, &QPushButton::clicked, this, &JuriertBeiBearbeitenDialog::schliessenOhneSpeichern);
    buttons->addWidget(schliessen);
    layout->addLayout(buttons);
    setWindowTitle(modus == NEU        ? tr("Anlegen")
                   : modus == ANSEHEN ? tr("Juroren-Zuordnung Ansehen")
                                      : tr("Juroren-Zuordnung Bearbeiten"));
    log(QStringLiteral("Oeffne JuriertBeiBearbeitenDialog im Modus ") + dialogModusText(modus));
    setLayout(layout);
    resize(800, 400);
}

JuriertBeiBearbeitenDialog::~JuriertBeiBearbeitenDialog() = default;

JuriertBeiSpartenWidget *JuriertBeiBearbeitenDialog::getSpartenWidget() const
{
    return spartenWidget;
}

JuriertBei *JuriertBeiBearbeitenDialog::getJuriertBei() const
{
    return juriertBei.get();
}

void JuriertBeiBearbeitenDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("JuriertBeiBearbeitenDialog"), 7, text);
}

void JuriertBeiBearbeitenDialog::schliessenOhneSpeichern()
{
    reject();
}

void JuriertBeiBearbeitenDialog::schliessenMitSpeichern()
{
    log(QStringLiteral("Aufruf von Schliessen und Speichern"));
    // Read before the save, because the save can change the id. The snapshot below exists to undo
    // exactly that change.
    const bool schonInDB = juriertBei->hasId();
    log(QStringLiteral("==> Pruefung erfolgreich, schonInDB = ") + (schonInDB ? QLatin1Char('1') : QLatin1Char('0')));
    runGuarded(this, [&] {
        AttributeSnapshot vorher;
        // Only the id is kept. If the save throws, restore resets it, so a new copy does not look
        // stored after a failed save.
        vorher.keep(juriertBei.get(), {JuriertBei::Row::id});
        try {
            JuriertBeiController().save(context, juriertBei.get());
        } catch (...) {
            vorher.restore();
            // Rethrown into runGuarded, so accept below is skipped and the dialog stays open.
            throw;
        }
        // A new assignment emits nothing. The row sent is the one given at construction, which is
        // 0 when the dialog comes from the static helpers.
        if (schonInDB)
            emit juriertBeiWurdeBearbeitet(juriertBei.get(), zeile);
        accept();
    });
}

JuriertBei *JuriertBeiBearbeitenDialog::bearbeiteJuriertBei(QWidget *parent, DatabaseContext *context,
                                                            Wettbewerb *wettbewerb, Jurierung *jurierung,
                                                            JuriertBei *juriertBei)
{
    JuriertBeiBearbeitenDialog dialog(parent, BEARBEITEN, context, wettbewerb, jurierung, juriertBei, 0);
    // Accepted is reached only through schliessenMitSpeichern, since the close button rejects. The
    // returned clone belongs to the caller, while the dialog's own copy dies with the dialog at
    // return.
    return dialog.exec() == QDialog::Accepted ? dialog.getJuriertBei()->clone() : nullptr;
}

void JuriertBeiBearbeitenDialog::seheJuriertBeiAn(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb,
                                                  Jurierung *jurierung, JuriertBei *juriertBei)
{
    JuriertBeiBearbeitenDialog dialog(parent, ANSEHEN, context, wettbewerb, jurierung, juriertBei, 0);
    dialog.exec();
}

JuriertBeiBearbeitenWidget::JuriertBeiBearbeitenWidget(JuriertBei *juriertBei, bool editierbar)
    : form(new EntityForm(juriertBei, editierbar, this))
{
    auto *grid = new QGridLayout(this);
    QCheckBox *alle = form->flag(JuriertBei::Row::alleSparten);
    grid->addWidget(erzeugeLabel(tr("Wertet in allen Sparten")), 0, 0);
    grid->addWidget(alle, 0, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // Loaded before the connect below, so setting the checkbox from the assignment does not
    // trigger a submit.
    form->load();
    // Each toggle is submitted into the assignment at once. This fires alleSpartenChanged, which
    // the categories widget listens to.
    connect(alle, &QCheckBox::stateChanged, this, &JuriertBeiBearbeitenWidget::submitMapping);
}

void JuriertBeiBearbeitenWidget::submitMapping()
{
    form->submit();
}
