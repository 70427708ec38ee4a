#pragma once

// The full-screen viewer of one picture: V hides the buttons, any other key or a click brings
// them back, C and Escape close it.

#include "AbstractVollbildDialog.h"

class DatabaseContext;

class VollbildAnsehenDialog : public AbstractVollbildDialog
{
    Q_OBJECT
public:
    // bild stays the caller's, who deletes it after exec() returns.
    VollbildAnsehenDialog(DatabaseContext *ctx, QWidget *parent, Bild *bild, BilderCache *cache);

protected:
    QWidget *erzeugeKontrollWidget() override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void schliessen();

private:
    DatabaseContext *ctx;
};
