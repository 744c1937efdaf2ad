#include "engine/core/WorkerThreads.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine
{

#if defined(__linux__)
namespace
{
/// How much nicer than the drawing thread a worker is (Linux weighs nice 10 at about a tenth).
constexpr int WorkerNiceness = 10;
} // namespace
#endif

int usableCoreCount()
{
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void lowerCurrentThreadPriority()
{
#if defined(__linux__)
    // On Linux a thread has a niceness of its own, addressed by its thread id.
    auto thread = static_cast<id_t>(syscall(SYS_gettid));
    int current = getpriority(PRIO_PROCESS, thread);
    setpriority(PRIO_PROCESS, thread, std::min(19, current + WorkerNiceness));
#endif
}

} // namespace engine
