/*
 * Picks the keypad manager once: one probe of the folder decides between reading the pads and the
 * fallback, and choosing the fallback is logged at level 9.
 */
#include "KeyboardManagerFactory.h"

#include "EvdevKeyboardManager.h"
#include "FallbackKeyboardManager.h"

std::unique_ptr<KeyboardManager> createKeyboardManager(KeyboardManager::LogSink sink, const QString &inputDirectory)
{
    if (EvdevKeyboardManager::canReadAnyKeyboard(inputDirectory))
        return std::make_unique<EvdevKeyboardManager>(std::move(sink), inputDirectory);
    KeyboardLog(sink, QStringLiteral("FallbackKeyboardManager"))(
        9, QStringLiteral("No keyboard under %1 can be read; the program's own key presses count as one keyboard.")
               .arg(inputDirectory));
    return std::make_unique<FallbackKeyboardManager>(std::move(sink));
}
