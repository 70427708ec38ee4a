#pragma once

// The categories tab of the competition window: the competition's categories, added, viewed and
// changed through the category dialog and deleted here, with their rounds and results, while
// nothing else hangs on them. Changes only while the competition is "ANGELEGT".

#include <QItemSelection>
#include <QPointer>
#include <QWidget>

class DatabaseContext;
class Jurierung;
class QPushButton;
class Sparte;
class SparteBearbeitenDialog;
class SpartenListe;
class Wettbewerb;

class WettbewerbSpartenWidget : public QWidget
{
    Q_OBJECT
public:
    WettbewerbSpartenWidget(DatabaseContext *context, Wettbewerb *wettbewerb, Jurierung *jurierung, bool editierbar);

    SpartenListe *getListe() const;

public slots:
    void aktualisiereButtons();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void oeffneNeueSparteDialog();
    void oeffneSparteAnsehenDialog();
    void oeffneSparteBearbeitenDialog();
    void loescheSparte();
    void spartenSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void doubleClick(Sparte *sparte, int attributeIndex);

private:
    void ladeSparten();
    // The marked category, with the log line of a marked row.
    Sparte *markierteSparte();
    int oeffneDialog(int modus, Sparte *sparte);
    void log(const QString &text);

    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    Jurierung *jurierung;
    // The dialog opened last; it deletes itself when it closes.
    QPointer<SparteBearbeitenDialog> letzterDialog;
    bool editierbar;
    SpartenListe *liste;
    QPushButton *hinzufuegenButton;
    QPushButton *ansehenButton;
    QPushButton *bearbeitenButton;
    QPushButton *loeschenButton;
};
