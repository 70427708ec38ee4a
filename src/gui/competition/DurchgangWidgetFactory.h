/*
 * The class is a QObject only so the label makers can use tr. All its members are static, so no
 * instance is needed.
 */
#pragma once

// Labels and editors of a round's attributes (and of its category's name), alike in every form
// that shows a round. Each maker returns a new widget without parent.

#include <QObject>

class CodeValueComboBox;
class DatabaseContext;
class DoubleLineEdit;
class IntLineEdit;
class QLabel;
class QLineEdit;

class DurchgangWidgetFactory : public QObject
{
    Q_OBJECT
public:
    static QLabel *createArtLabel();
    // Makers that take a DatabaseContext build code boxes, which receive the context together with
    // their code type. With editierbar false they come back disabled.
    static CodeValueComboBox *createArtEditor(DatabaseContext *context, bool editierbar);
    static QLabel *createStatusLabel();
    static CodeValueComboBox *createStatusEditor(DatabaseContext *context, bool editierbar);
    static QLabel *createMinRangLabel();
    // The minimum and maximum rank makers return identical editors. Only the attribute the caller
    // binds decides which bound a field edits.
    static DoubleLineEdit *createMinRangEditor(bool editierbar);
    static QLabel *createMaxRangLabel();
    static DoubleLineEdit *createMaxRangEditor(bool editierbar);
    static QLabel *createMinBewertungLabel();
    static IntLineEdit *createMinBewertungEditor(bool editierbar);
    static QLabel *createMaxBewertungLabel();
    static IntLineEdit *createMaxBewertungEditor(bool editierbar);
    static QLabel *createSparteLabel();
    static QLineEdit *createSparteEditor(bool editierbar);
    static QLabel *createJugendLabel();
    static CodeValueComboBox *createJugendEditor(DatabaseContext *context, bool editierbar);
    static QLabel *createSortierModusLabel();
    static CodeValueComboBox *createSortierModusEditor(DatabaseContext *context, bool editierbar);

private:
    // Shared by the public makers, so that equal kinds of field stay alike.
    static CodeValueComboBox *codeBox(DatabaseContext *context, const QString &codeType, bool editierbar);
    static DoubleLineEdit *rangEditor(bool editierbar);
    static IntLineEdit *bewertungEditor(bool editierbar);
};
