#pragma once

// What every form shares: the boxes that show a caught exception, the field colours (mandatory
// yellow, optional white, read-only grey), the makers of form labels and line edits, and a
// tracing delegate for QDataWidgetMapper.

#include <QItemDelegate>
#include <QString>

class Exception;
class NoSuchPrivilegeException;
class PersistenceException;
class QAbstractSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

// A critical box with the exception's title and text and the single button Ok.
void zeigePersistenceException(QWidget *parent, const PersistenceException &exception);
void zeigeNoSuchPrivilegeException(QWidget *parent, const NoSuchPrivilegeException &exception);
void zeigeException(QWidget *parent, const Exception &exception);

// The colour follows the widget's state at the time of the call: set read-only first.
void setzeFarbeOptional(QLineEdit *widget);
void setzeFarbeOptional(QAbstractSpinBox *widget);
void setzeFarbePflicht(QLineEdit *widget);
void setzeFarbePflicht(QAbstractSpinBox *widget);
void setzeFarbePflicht(QTextEdit *widget);
void setzeFarbePflicht(QComboBox *widget);
// Grey whatever the form's own flag: for fields that are never edited.
void setzeFarbeNurLesend(QWidget *widget, bool editierbar);

QLabel *erzeugeLabel(const QString &text, Qt::Alignment alignment);
// Right-aligned and vertically centred: the label column of every form.
QLabel *erzeugeLabel(const QString &text);
// Read-only exactly when not editierbar, then grey and focused only by a click; else white.
QLineEdit *erzeugeLineEdit(bool editierbar, int maxLaenge);
QLineEdit *erzeugeLineEdit(bool editierbar);
QLineEdit *erzeugeLineEdit(int maxLaenge);

// Writes what a mapper moves between model and editors to standard output; changes nothing.
class MapperDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit MapperDelegate(QObject *parent);
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
