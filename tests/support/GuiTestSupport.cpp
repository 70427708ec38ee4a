#include "GuiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

RecordingDialogs::RecordingDialogs()
{
    DialogSeam::setHandler(this);
}

RecordingDialogs::~RecordingDialogs()
{
    DialogSeam::setHandler(nullptr);
}

QMessageBox::StandardButton RecordingDialogs::showMessage(QWidget *, const MessageRequest &request)
{
    messages.push_back(request);
    // Queued answers are used first, in order; once they run out, each box gets its default
    // button.
    if (!answers.empty()) {
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
}

QString RecordingDialogs::chooseFile(QWidget *, const FileRequest &request)
{
    // The request is recorded even when no file is queued, so a test can check a cancelled choice.
    fileRequests.push_back(request);
    if (files.empty())
        return QString();
    const QString file = files.front();
    files.pop_front();
    return file;
}

struct ModalScript::Impl
{
    std::vector<Step> steps;
    size_t next = 0;
    // Holds the last dialog a step got, so a dialog still open on the next tick is not handed to a
    // second step; the QPointer goes null if that dialog is deleted.
    QPointer<QWidget> handled;
    QTimer timer;
};

ModalScript::ModalScript(std::vector<Step> steps)
    : impl(new Impl)
{
    impl->steps = std::move(steps);
    impl->timer.setInterval(10);
    QObject::connect(&impl->timer, &QTimer::timeout, [this] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == impl->handled || !dialog->isVisible())
            return;
        impl->handled = dialog;
        // The timer stops before the last step runs. With two steps and next at 1, 1 + 1 >= 2
        // stops it, then step 1 runs and next becomes 2.
        if (impl->next + 1 >= impl->steps.size())
            impl->timer.stop();
        // With no steps, the timer stops on the first dialog and nothing is indexed.
        if (impl->next < impl->steps.size())
            impl->steps[impl->next++](dialog);
    });
    impl->timer.start();
}

ModalScript::~ModalScript()
{
    delete impl;
}

int ModalScript::stepsRun() const
{
    // Counts the dialogs that reached a step.
    return int(impl->next);
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    QString dir = qEnvironmentVariable("MIROL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral("screenshots");
    QDir().mkpath(dir);
    // The offscreen screen is small: a window gets the size it would get on a user's screen.
    if (widget->isWindow())
        widget->resize(widget->size().expandedTo(widget->sizeHint()));
    // Lets the resize and pending layout take effect before grab() paints the widget.
    QApplication::processEvents();
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void boxScreenshot(const MessageRequest &request, const QString &name)
{
    // Any kind other than Critical or Warning gets the Information icon.
    const QMessageBox::Icon icon = request.kind == MessageRequest::Critical ? QMessageBox::Critical
                                 : request.kind == MessageRequest::Warning  ? QMessageBox::Warning
                                                                            : QMessageBox::Information;
    QMessageBox box(icon, request.title, request.text, request.buttons);
    box.show();
    saveScreenshot(&box, name);
}
