#pragma once

// How much memory the process may still take, and a block held back for the message that it ran
// out.

#include <QtGlobal>

namespace platform {

// What the process may still take before an allocation fails: the least of what its address-space
// limit leaves beside what it has mapped, what its control group's memory limit leaves beside what
// the group uses, and the memory the system has available. -1 when none of them can be read.
qint64 memoryLeft();

// Hands what the process has freed back to the system, on the calling thread. A thread that let go
// of a large working set calls it before it reports, so that sorting the freed blocks takes its own
// time, not that of another thread which would wait for the same heap meanwhile.
void returnFreedMemory();

// A block of a few megabytes held back process-wide: let go where an allocation failed, so that
// the message about it has room, and taken again once the message is shown.
//
//     catch (const std::bad_alloc &) { MemoryReserve::release(); /* show the box */ MemoryReserve::hold(); }
class MemoryReserve
{
public:
    MemoryReserve() = delete;
    // Takes the block when it is not held; false when there is no room for it now.
    static bool hold();
    // Lets the block go; allocates nothing, on any thread.
    static void release() noexcept;
};

} // namespace platform
