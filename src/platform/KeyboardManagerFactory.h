#pragma once

#include "KeyboardManager.h"

#include <memory>

// The keypad manager of a login: the pads themselves where an input device under the folder can
// be read, otherwise the program's own key presses as one keyboard. sink gets every log line.
std::unique_ptr<KeyboardManager> createKeyboardManager(KeyboardManager::LogSink sink,
                                                       const QString &inputDirectory = QStringLiteral("/dev/input"));
