#pragma once

// The about box: program version, build text, and the data-model and generator versions the
// database records, each in a read-only field so it can be copied.

#include <QDialog>

class DatabaseContext;
class QLineEdit;

class HilfeUeberDialog : public QDialog
{
    Q_OBJECT
public:
    HilfeUeberDialog(QWidget *parent, DatabaseContext *context);

    QLineEdit *getFeld(int zeile) const;

private slots:
    void schliessen();

private:
    QWidget *erzeugeFelder();
    QWidget *erzeugeButtons();

    DatabaseContext *context;
    QLineEdit *felder[5] = {};
};
