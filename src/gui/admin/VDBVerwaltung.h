#pragma once

// The club data permissions of one application user: listed with their clubs, and for the
// administrator created, shown, changed and deleted in the permission dialog. After each change
// the context rebuilds its permission checker, then the list is read anew.

#include "EditDialog.h"
#include "ListWidget.h"
#include "VDBVereinJoinModel.h"
#include "VereinsDatenBerechtigung.h"

#include <QDialog>
#include <vector>

class Benutzer;
class QItemSelection;
class QKeyEvent;
class QPushButton;

class VDBListe : public TypedListWidget<VDBVereinJoinModel>
{
    Q_OBJECT
public:
    explicit VDBListe(DatabaseContext *ctx);
    VDBVereinJoinModel *getVDBVereinJoinModel(int row);
    VDBVereinJoinModel *getSelectedVDBVereinJoinModel();

public slots:
    // Takes the rows over; ordered by club name, object type, access right; nothing selected.
    void setzeVDBListe(std::vector<VDBVereinJoinModel *> rows);
    // A row of a copy of the permission, at the end, selected; the permission stays the caller's.
    void fuegeBerechtigungHinzu(VereinsDatenBerechtigung *berechtigung);
    void berechtigungWurdeBearbeitet(VereinsDatenBerechtigung *berechtigung, int zeile);

signals:
    void doubleClicked(VDBVereinJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};

class VDBVerwaltung : public QDialog
{
    Q_OBJECT
public:
    // benutzer stays the caller's and must outlive the window. ANSEHEN: read-only.
    VDBVerwaltung(QWidget *parent, DialogModus modus, DatabaseContext *ctx, Benutzer *benutzer);
    VDBListe *getListe() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void erneuereBerechtigungsListe();
    void oeffneNeueBerechtigungDialog();
    void oeffneBerechtigungAnsehenDialog();
    void oeffneBerechtigungBearbeitenDialog();
    void loescheBerechtigung();
    void schliesse();
    void doubleClick(VDBVereinJoinModel *row, int attributeIndex);
    void berechtigungsSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void aktualisiereButtons();

private:
    void oeffneDialog(DialogModus dialogModus, const char *logName);
    // The context's checker anew, then the list; a database error is shown.
    void nachAenderung();
    void log(const QString &text);

    DialogModus modus;
    DatabaseContext *ctx;
    Benutzer *benutzer;
    VDBListe *liste;
    QPushButton *neuButton;
    QPushButton *ansehenButton;
    QPushButton *bearbeitenButton;
    QPushButton *loeschenButton;
    QPushButton *schliessenButton;
};
