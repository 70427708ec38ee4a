#pragma once

// Views or edits one jury assignment: its whole content is the categories the juror judges,
// which the categories widget writes at once. The dialog's only button closes it.

#include "JuriertBei.h"
#include "EditDialog.h"

#include <QDialog>
#include <memory>

class DatabaseContext;
class EntityForm;
class JuriertBeiSpartenWidget;
class Jurierung;
class Wettbewerb;

class JuriertBeiBearbeitenDialog : public QDialog
{
    Q_OBJECT
public:
    // juriertBei stays the caller's and must outlive the dialog (the categories widget works on
    // it); the dialog keeps a copy of its own.
    JuriertBeiBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context, Wettbewerb *wettbewerb,
                               Jurierung *jurierung, JuriertBei *juriertBei, int zeile);
    ~JuriertBeiBearbeitenDialog() override;

    // In BEARBEITEN: a copy of the stored assignment when the dialog was accepted, else null.
    static JuriertBei *bearbeiteJuriertBei(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb,
                                           Jurierung *jurierung, JuriertBei *juriertBei);
    static void seheJuriertBeiAn(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb,
                                 Jurierung *jurierung, JuriertBei *juriertBei);

    JuriertBeiSpartenWidget *getSpartenWidget() const;
    JuriertBei *getJuriertBei() const;

signals:
    // The stored working copy (still the dialog's) and the row given at construction.
    void juriertBeiWurdeBearbeitet(JuriertBei *juriertBei, int zeile);

public slots:
    void schliessenOhneSpeichern();
    void schliessenMitSpeichern();

private:
    void log(const QString &text);

    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    Jurierung *jurierung;
    std::unique_ptr<JuriertBei> juriertBei;
    int zeile;
    DialogModus modus;
    JuriertBeiSpartenWidget *spartenWidget;
};

// The one-field form of an assignment: whether the juror judges all categories. Every click
// goes into the assignment at once; nothing is stored.
class JuriertBeiBearbeitenWidget : public QWidget
{
    Q_OBJECT
public:
    JuriertBeiBearbeitenWidget(JuriertBei *juriertBei, bool editierbar);

public slots:
    void submitMapping();

private:
    EntityForm *form;
};
