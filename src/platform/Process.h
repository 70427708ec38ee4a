#pragma once

namespace platform {

// Process-wide set-up before anything else runs. Without TZ the C library looks the local zone
// file up again on every local-time conversion, which dominates turning result rows into
// QDateTime values; naming the system's zone file once keeps the same zone and skips that.
void initialiseProcess();

} // namespace platform
