#pragma once

// What every window test uses: an answering stand-in for message boxes and file dialogs, a script
// for real modal dialogs, buttons found by their text, and the screenshot of every window a test
// shows.

#include "DialogSeam.h"
#include "TestDatabase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>
#include <ostream>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

// Records every message box and file choice while it lives and answers them: the next queued
// answer, else the box's default button (Ok when it has none), and the next queued file name
// (else "", a cancelled choice).
class RecordingDialogs : public DialogHandler
{
public:
    RecordingDialogs();
    ~RecordingDialogs() override;

    QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request) override;
    QString chooseFile(QWidget *parent, const FileRequest &request) override;

    std::vector<MessageRequest> messages;
    std::vector<FileRequest> fileRequests;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> files;
};

// Acts on the modal dialogs that open while it lives, one step per dialog in order (each step
// gets the dialog; it must close it). After its last step it leaves dialogs alone.
class ModalScript
{
public:
    using Step = std::function<void(QDialog *)>;
    explicit ModalScript(std::vector<Step> steps);
    ~ModalScript();
    int stepsRun() const;

private:
    struct Impl;
    Impl *impl;
};

// The login dialog filled for "root" on the test server and confirmed.
inline ModalScript::Step rootAnmeldung()
{
    return [](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("benutzername"))->setText(QStringLiteral("root"));
        dialog->findChild<QComboBox *>(QStringLiteral("connectionURL"))
            ->setEditText(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
        dialog->findChild<QLineEdit *>(QStringLiteral("password"))->setText(TestDatabase::rootPassword());
        dialog->findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
    };
}

// The button of that type below root with exactly that text (mnemonic included); null with a
// test failure when there is none.
template <class Button = QAbstractButton>
Button *knopf(QWidget *root, const QString &text)
{
    for (Button *button : root->findChildren<Button *>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

inline void klicke(QWidget *root, const QString &text)
{
    if (QAbstractButton *button = knopf(root, text))
        button->click();
}

// Writes screenshots/<name>.png in the build tree.
void saveScreenshot(QWidget *widget, const QString &name);
// The recorded box as the real one would show it, in screenshots/<name>.png.
void boxScreenshot(const MessageRequest &request, const QString &name);

// Readable QString and QSize values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QSize &size, std::ostream *os)
{
    *os << size.width() << 'x' << size.height();
}
