#pragma once

#include <QString>

// The operating system the client runs on, as the session row records it.
namespace platform {

// The kernel type, e.g. "linux" or "winnt".
QString operatingSystemType();
// The product name with its version, e.g. "Debian GNU/Linux 12 (bookworm)".
QString operatingSystemVersion();

} // namespace platform
