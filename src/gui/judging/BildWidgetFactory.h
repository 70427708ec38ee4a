#pragma once

// The labels and fields of a picture's attributes, the same in every form that shows them. Each
// call makes a new widget without parent; editors are read-only unless editierbar.

#include <QObject>

class QLabel;
class QLineEdit;

class BildWidgetFactory : public QObject
{
    Q_OBJECT
public:
    static QLabel *createWettbewerbLabel();
    static QLineEdit *createWettbewerbEditor(bool editierbar);
    static QLabel *createWettbewerbsTeilnahmeLabel();
    static QLineEdit *createWettbewerbsTeilnahmeEditor(bool editierbar);
    static QLabel *createSparteLabel();
    static QLineEdit *createSparteEditor(bool editierbar);
    static QLabel *createTitelLabel();
    static QLineEdit *createTitelEditor(bool editierbar);
    static QLabel *createThemenbereichLabel();
    static QLineEdit *createThemenbereichEditor(bool editierbar);
    static QLabel *createNummerProWettbewerbLabel();
    // Coloured as a mandatory field.
    static QLineEdit *createNummerProWettbewerbEditor(bool editierbar);
    static QLabel *createNummerLabel();
    static QLineEdit *createNummerEditor(bool editierbar);
};
