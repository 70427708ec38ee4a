/*
 * Routes every message box and file choice either to an installed handler or to the real Qt
 * dialogs, and counts the live busy cursors so that a box shown during work swaps the wait cursor
 * for the arrow. All message boxes pass through show(), which the three short forms fill with a
 * request. File choices go through choose(), which tries the handler first, then a save dialog
 * that keeps a suffix, then the plain open dialog. BusyCursor raises the shared counter that
 * ArrowWhileAsked reads when it is made.
 */
#include "DialogSeam.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// Null until setHandler installs one; while null, the real Qt dialogs run.
DialogHandler *handler = nullptr;
// BusyCursors alive, on the GUI thread.
int busyCursors = 0;

// The arrow over a box while a busy cursor is up: the box waits for the user, not the user for it.
struct ArrowWhileAsked
{
    // Read once, before the constructor body runs, so the destructor pops only the cursor the
    // constructor pushed, even if busyCursors changes while the box is open.
    const bool lifted = busyCursors > 0;
    ArrowWhileAsked()
    {
        // The override cursors form a stack: the arrow goes on top of the wait cursor and the
        // destructor pops just the arrow.
        if (lifted)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsked()
    {
        if (lifted)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would pop the cursor stack a second time.
    ArrowWhileAsked(const ArrowWhileAsked &) = delete;
    ArrowWhileAsked &operator=(const ArrowWhileAsked &) = delete;
};

// "ZIP-Archive *.zip" gives "zip"; a filter without a suffix pattern gives none.
QString suffixOfFilter(const QString &filter)
{
    // Only the first match counts, so "Bilder (*.jpg *.png)" gives "jpg"; the expression is built
    // once per process.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

// A name typed without suffix takes the one of the filter chosen; the dialog asks before an
// existing file is replaced.
QString chooseSaveFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent, request.caption, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix of the filter shown at first, for a name typed before any other filter is picked.
    dialog.setDefaultSuffix(suffixOfFilter(dialog.selectedNameFilter()));
    // The lambda holds the dialog by reference; the dialog is destroyed when the function returns,
    // and its connections go with it.
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty text if the list is empty.
    return dialog.selectedFiles().value(0);
}

QString choose(QWidget *parent, const FileRequest &request)
{
    // An installed handler takes both open and save requests.
    if (handler)
        return handler->chooseFile(parent, request);
    if (request.kind == FileRequest::Save)
        return chooseSaveFile(parent, request);
    return QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
}

} // namespace

void DialogSeam::setHandler(DialogHandler *newHandler)
{
    handler = newHandler;
}

QMessageBox::StandardButton DialogSeam::show(QWidget *parent, const MessageRequest &request)
{
    // Made before the handler check, so a handler's box also sees the arrow; it is undone on each
    // return.
    const ArrowWhileAsked arrow;
    if (handler)
        return handler->showMessage(parent, request);
    switch (request.kind) {
    case MessageRequest::Critical:
        return QMessageBox::critical(parent, request.title, request.text, request.buttons, request.defaultButton);
    case MessageRequest::Information:
        return QMessageBox::information(parent, request.title, request.text, request.buttons,
                                        request.defaultButton);
    case MessageRequest::Question:
        return QMessageBox::question(parent, request.title, request.text, request.buttons, request.defaultButton);
    // Warning leaves the switch and reaches the final return, as does a kind outside the four.
    case MessageRequest::Warning:
        break;
    }
    return QMessageBox::warning(parent, request.title, request.text, request.buttons, request.defaultButton);
}

void DialogSeam::critical(QWidget *parent, const QString &title, const QString &text)
{
    // The clicked button is dropped; with one Ok button there is nothing to decide.
    show(parent, {MessageRequest::Critical, title, text, QMessageBox::Ok, QMessageBox::NoButton});
}

void DialogSeam::information(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, {MessageRequest::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton});
}

QMessageBox::StandardButton DialogSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return show(parent, {MessageRequest::Question, title, text, buttons, defaultButton});
}

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter)
{
    return choose(parent, {FileRequest::Open, caption, directory, filter});
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter)
{
    return choose(parent, {FileRequest::Save, caption, directory, filter});
}

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Counted after the push, and BusyCursors may nest: each one pushes once and pops once.
    ++busyCursors;
    // The window system gets the cursor before the work blocks the event loop; a click meanwhile
    // waits for the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyCursor::~BusyCursor()
{
    // Lowered before the pop, mirroring the constructor.
    --busyCursors;
    QGuiApplication::restoreOverrideCursor();
}
