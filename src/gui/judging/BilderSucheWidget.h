#pragma once

// The search form of the pictures tab: criteria of the picture-list view, bound to a search model
// that keeps its values between searches; "&Suchen" (or Return) hands the valid pictures of the
// competition found to sucheErfolgreich.

#include <QWidget>
#include <memory>
#include <vector>

class BilderListeJoinModel;
class BilderListeJoinSearchModel;
class DatabaseContext;
class QDataWidgetMapper;
class QLineEdit;
class Wettbewerb;

class BilderSucheWidget : public QWidget
{
    Q_OBJECT
public:
    BilderSucheWidget(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb);
    ~BilderSucheWidget() override;

    // The category field gets the keyboard focus.
    void setzeFokus();
    BilderListeJoinSearchModel *gibSuchModell() const;

signals:
    // New rows, which the receiver takes over.
    void sucheErfolgreich(std::vector<BilderListeJoinModel *> zeilen);

public slots:
    void suche();
    void setzeSuchfelderZurueck();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *erzeugeFormular();
    void setzeWettbewerb();

    DatabaseContext *ctx;
    std::unique_ptr<BilderListeJoinSearchModel> suchModell;
    Wettbewerb *wettbewerb;
    QDataWidgetMapper *mapper = nullptr;
    QLineEdit *sparteFeld = nullptr;
};
