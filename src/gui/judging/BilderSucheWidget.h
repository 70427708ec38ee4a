#pragma once

// The search form of the pictures tab: criteria of the picture-list view, bound to a search model
// that keeps its values between searches; "&Suchen" (or Return) hands the valid pictures of the
// competition found to sucheErfolgreich.

#include "SearchForm.h"

#include <vector>

class BilderListeJoinModel;
class BilderListeJoinSearchModel;
class QLineEdit;
class Wettbewerb;

class BilderSucheWidget : public SearchForm
{
    Q_OBJECT
public:
    BilderSucheWidget(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb);

    // The category field gets the keyboard focus.
    void setzeFokus();
    BilderListeJoinSearchModel *gibSuchModell() const;

signals:
    // New rows, which the receiver takes over.
    void sucheErfolgreich(std::vector<BilderListeJoinModel *> zeilen);

protected:
    void sucheAus() override;
    // After a failed search the list is emptied.
    void sucheFehlgeschlagen() override;
    // Every field empty; the competition is searched again.
    void leereKriterien() override;

private:
    QWidget *erzeugeFormular();
    void setzeWettbewerb();

    Wettbewerb *wettbewerb;
    QLineEdit *sparteFeld = nullptr;
};
