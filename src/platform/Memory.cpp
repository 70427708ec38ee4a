/*
 * Estimates how much memory the process can still use and keeps an emergency block. memoryLeft
 * takes the smallest of three bounds (address-space limit, control group, system available), each
 * -1 when unknown; MemoryReserve maps and touches an 8 MiB block held in one atomic pointer, so
 * hold and release may race between threads.
 */
#include "Memory.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t kReserve = std::size_t(8) << 20;
std::atomic<void *> reserve{nullptr};

// A number from the first line of a file ("max" and limits near the largest number: none).
qint64 readNumber(const std::string &path)
{
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    long long value = -1;
    if (std::fscanf(file, "%lld", &value) != 1)
        value = -1;
    std::fclose(file);
    // fscanf fails on "max", giving -1; values of 2^62 and up are treated as no limit too.
    return value >= (1LL << 62) ? -1 : value;
}

// The address space the process may still map.
qint64 addressSpaceLeft()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    const qint64 pages = readNumber("/proc/self/statm");
    if (pages < 0)
        return -1;
    // statm's first field is the size in pages. Example: a limit of 4 GiB and 786432 pages of 4096
    // bytes (3 GiB) leave 1 GiB.
    return std::max<qint64>(qint64(limit.rlim_cur) - pages * ::sysconf(_SC_PAGESIZE), 0);
}

// The process's control group: version 2 ("0::/path", memory.max) or the memory controller of
// version 1 ("N:memory:/path", memory.limit_in_bytes); inside a container the group's folder is
// the mount itself.
qint64 controlGroupLeft()
{
    FILE *file = std::fopen("/proc/self/cgroup", "r");
    if (!file)
        return -1;
    std::string unified, memory;
    char line[4096];
    while (std::fgets(line, sizeof line, file)) {
        std::string entry(line);
        if (!entry.empty() && entry.back() == '\n')
            entry.pop_back();
        if (entry.rfind("0::", 0) == 0)
            unified = entry.substr(3);
        const auto at = entry.find(":memory:");
        if (at != std::string::npos)
            memory = entry.substr(at + 8);
    }
    std::fclose(file);
    auto left = [](const std::string &root, const std::string &path, const char *max, const char *current) {
        // The group's own folder is tried first, then the root; a readable usage without a limit
        // means no bound.
        for (const std::string &folder : {root + path, root}) {
            const qint64 limit = readNumber(folder + "/" + max);
            const qint64 used = readNumber(folder + "/" + current);
            if (used >= 0)
                return limit < 0 ? qint64(-1) : std::max<qint64>(limit - used, 0);
        }
        return qint64(-1);
    };
    // The version 1 memory controller wins when both lines are present.
    if (!memory.empty())
        return left("/sys/fs/cgroup/memory", memory, "memory.limit_in_bytes", "memory.usage_in_bytes");
    if (!unified.empty())
        return left("/sys/fs/cgroup", unified, "memory.max", "memory.current");
    return -1;
}

qint64 systemAvailable()
{
    FILE *file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return -1;
    char line[256];
    long long kb = -1;
    while (std::fgets(line, sizeof line, file))
        if (std::sscanf(line, "MemAvailable: %lld kB", &kb) == 1)
            break;
    std::fclose(file);
    return kb < 0 ? -1 : qint64(kb) * 1024;
}

} // namespace

void returnFreedMemory()
{
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

qint64 memoryLeft()
{
    qint64 least = -1;
    // Example: unknown address space, 2 GiB left in the group and 6 GiB available give 2 GiB; -1
    // only when all three are unknown.
    for (const qint64 left : {addressSpaceLeft(), controlGroupLeft(), systemAvailable()})
        if (left >= 0 && (least < 0 || left < least))
            least = left;
    return least;
}

bool MemoryReserve::hold()
{
    if (reserve.load())
        return true;
    void *block = ::mmap(nullptr, kReserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    // Touched, so that it is memory the system has given, not only addresses.
    std::memset(block, 1, kReserve);
    void *expected = nullptr;
    // If another thread stored a block meanwhile, this one is given back and the stored one
    // counts.
    if (!reserve.compare_exchange_strong(expected, block))
        ::munmap(block, kReserve);
    return true;
}

void MemoryReserve::release() noexcept
{
    // exchange hands the block to exactly one caller, so it is unmapped once.
    if (void *block = reserve.exchange(nullptr))
        ::munmap(block, kReserve);
}

} // namespace platform
