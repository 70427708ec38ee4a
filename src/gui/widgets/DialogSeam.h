#pragma once

// Every message box and file dialog of the program goes through this seam: the real Qt dialogs by
// default, a handler of the caller's choice otherwise (tests record each box and give the answer,
// so that no test waits on a modal window).

#include <QMessageBox>
#include <QString>

class QWidget;

struct MessageRequest
{
    enum Kind { Critical, Information, Question, Warning };
    Kind kind;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

struct FileRequest
{
    enum Kind { Open, Save };
    Kind kind;
    QString caption;
    QString directory;
    QString filter;
};

class DialogHandler
{
public:
    virtual ~DialogHandler() = default;
    virtual QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request) = 0;
    // The chosen file, or an empty text when the choice was cancelled.
    virtual QString chooseFile(QWidget *parent, const FileRequest &request) = 0;
};

namespace DialogSeam {

// Replaces the handler for the whole process; null brings the real dialogs back. Not owned.
void setHandler(DialogHandler *handler);

QMessageBox::StandardButton show(QWidget *parent, const MessageRequest &request);
// One Ok button, no default button.
void critical(QWidget *parent, const QString &title, const QString &text);
void information(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::No);
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);

} // namespace DialogSeam

// The wait cursor over the program's windows while a slot does work the user waits for (a camera
// original takes seconds to save): made where the click is handled, it is on the screen before the
// work starts and goes on every way out. A box shown meanwhile has the arrow.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
