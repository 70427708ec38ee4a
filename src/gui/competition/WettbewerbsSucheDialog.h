#pragma once

// Finds competitions and lets the user choose one. The choice leaves as wettbewerbAusgewaehlt;
// whether it is opened or deleted is the receiver's business. Modal; deletes itself when closed.

#include <QDialog>
#include <QItemSelection>
#include <vector>

class DatabaseContext;
class QPushButton;
class Wettbewerb;
class WettbewerbsListe;
class WettbewerbsSucheWidget;

class WettbewerbsSucheDialog : public QDialog
{
    Q_OBJECT
public:
    WettbewerbsSucheDialog(QWidget *parent, DatabaseContext *context);

    WettbewerbsSucheWidget *getSuchformular() const;
    WettbewerbsListe *getListe() const;

signals:
    // The chosen competition, emitted after the dialog was closed. It stays the list's until the
    // dialog is deleted (once control is back in the event loop): a receiver that keeps it clones it.
    void wettbewerbAusgewaehlt(Wettbewerb *wettbewerb);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void schliesseUndOeffneWettbewerb();
    void schliesse();
    void searchFieldsEdited();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void wettbewerbDoubleClick(Wettbewerb *wettbewerb, int attributeIndex);
    void sucheErfolgreich(std::vector<Wettbewerb *> wettbewerbe);

private:
    QWidget *erzeugeButtonLeiste();
    void aktualisiereButtons();
    void log(const QString &text);

    DatabaseContext *context;
    // The list shows the result of the fields as they stand: Return chooses rather than searches.
    bool sucheAktuell = false;
    QPushButton *auswaehlen = nullptr;
    WettbewerbsListe *liste;
    WettbewerbsSucheWidget *suchformular;
};
