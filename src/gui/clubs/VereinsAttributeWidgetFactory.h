#pragma once

// The labels and editors of a club's and an office holder's attributes: every form that shows
// them takes its widgets from here, so a club attribute has one label, one length limit and one
// colouring wherever it appears. Widgets are made without a parent.

#include <QObject>

class CodeValueComboBox;
class DatabaseContext;
class QCheckBox;
class QLabel;
class QLineEdit;

class VereinsAttributeWidgetFactory : public QObject
{
    Q_OBJECT
public:
    static QLabel *createVereinsNummerLokalLabel();
    static QLabel *createVereinsNummerKomplettLabel();
    static QLabel *createNameLabel();
    static QLabel *createInaktivLabel();
    static QLabel *createDachverbandLabel();
    static QLabel *createStrasseLabel();
    static QLabel *createPlzLabel();
    static QLabel *createOrtLabel();
    static QLabel *createStaatLabel();
    static QLabel *createEmailLabel();
    static QLabel *createHomepageLabel();
    static QLabel *createFunktionsCodeLabel();
    static QLabel *createFunktionLabel();
    static QLabel *createFunktionstraegerLabel();

    static QLineEdit *createVereinsNummerLokalEditor(bool editierbar);
    // The full number is computed, never typed: read-only and grey whatever the flag.
    static QLineEdit *createVereinsNummerKomplettEditor(bool editierbar);
    static QLineEdit *createVereinsNummerKomplettSuchEditor(bool editierbar);
    static QLineEdit *createNameEditor(bool editierbar, bool pflicht);
    static QCheckBox *createInaktivEditor(bool editierbar);
    // Shows the superior club's name; never edited.
    static QLineEdit *createDachverbandEditor();
    static QLineEdit *createStrasseEditor(bool editierbar);
    static QLineEdit *createPlzEditor(bool editierbar);
    static QLineEdit *createOrtEditor(bool editierbar);
    static CodeValueComboBox *createStaatEditor(DatabaseContext *context, bool editierbar);
    static QLineEdit *createStaatLineEdit(bool editierbar);
    static QLineEdit *createEmailEditor(bool editierbar);
    static QLineEdit *createHomepageEditor(bool editierbar);
    static CodeValueComboBox *createFunktionsCodeEditor(DatabaseContext *context, bool editierbar);
    static QLineEdit *createFunktionEditor(bool editierbar);
    // Shows the office holder's name; never edited.
    static QLineEdit *createFunktionstraegerEditor();
};
