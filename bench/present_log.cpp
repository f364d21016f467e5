// A log of every frame the game puts on the screen, timed from outside the game: preloaded
// into it (LD_PRELOAD), it wraps the two ways a frame reaches an X11 window, the swap and the
// partial copy, and writes one line per present to the file ZARN_PRESENT_LOG names:
//   swap MONOTONIC_NS THREAD_CPU_NS
//   copy MONOTONIC_NS THREAD_CPU_NS WIDTH HEIGHT
//   frame MONOTONIC_NS THREAD_CPU_NS
// A "frame" line is the game asking the window's width, which it does once a frame as it
// presents, whether or not the frame changed anything: a frame that changed nothing copies
// nothing, and only these lines show it came on time.
// The first line, "clock REALTIME_NS MONOTONIC_NS", ties the monotonic clock to file times.
// The times are taken when the present returns; the processor time is the presenting thread's.
//
// SDL finds the GL's functions by dlsym on the library it opens and through
// glXGetProcAddress(ARB), neither of which a preloaded symbol of the same name would catch,
// so dlsym itself is wrapped and hands out the timed versions of the two.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using Dlsym = void* (*)(void*, const char*);
using SwapBuffers = void (*)(void* display, unsigned long drawable);
using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
using GetProcAddress = void* (*)(const unsigned char* name);
using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned int* value);

Dlsym realDlsym = nullptr;
SwapBuffers realSwap = nullptr;
CopySubBuffer realCopy = nullptr;
QueryDrawable realQuery = nullptr;
GetProcAddress realGetProc = nullptr;
GetProcAddress realGetProcArb = nullptr;
int logFd = -2;  // -2: not opened yet, -1: no log asked for

long long Nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

void WriteLine(const char* text, int length) {
    if (length <= 0) return;
    // One write per line: the log stays whole however the game ends.
    if (write(logFd, text, static_cast<std::size_t>(length)) < 0) logFd = -1;
}

bool LogOpen() {
    if (logFd == -2) {
        const char* path = std::getenv("ZARN_PRESENT_LOG");
        logFd = path && *path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644) : -1;
        if (logFd >= 0) {
            char line[96];
            WriteLine(line, std::snprintf(line, sizeof line, "clock %lld %lld\n", Nanoseconds(CLOCK_REALTIME),
                                          Nanoseconds(CLOCK_MONOTONIC)));
        }
    }
    return logFd >= 0;
}

void Record(const char* kind, int width, int height) {
    if (!LogOpen()) return;
    char line[128];
    const long long at = Nanoseconds(CLOCK_MONOTONIC);
    const long long cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    const int length =
        width < 0 ? std::snprintf(line, sizeof line, "%s %lld %lld\n", kind, at, cpu)
                  : std::snprintf(line, sizeof line, "%s %lld %lld %d %d\n", kind, at, cpu, width, height);
    WriteLine(line, length);
}

void TimedSwap(void* display, unsigned long drawable) {
    realSwap(display, drawable);
    Record("swap", -1, -1);
}

void TimedCopy(void* display, unsigned long drawable, int x, int y, int width, int height) {
    realCopy(display, drawable, x, y, width, height);
    Record("copy", width, height);
}

constexpr int kGlxWidth = 0x801D;

void TimedQuery(void* display, unsigned long drawable, int attribute, unsigned int* value) {
    if (attribute == kGlxWidth) Record("frame", -1, -1);
    realQuery(display, drawable, attribute, value);
}

// The timed version of `name` when it is one of ours, `found` otherwise.
void* Wrap(const char* name, void* found) {
    if (!found || !name) return found;
    if (std::strcmp(name, "glXSwapBuffers") == 0) {
        realSwap = reinterpret_cast<SwapBuffers>(found);
        return reinterpret_cast<void*>(&TimedSwap);
    }
    if (std::strcmp(name, "glXCopySubBufferMESA") == 0) {
        realCopy = reinterpret_cast<CopySubBuffer>(found);
        return reinterpret_cast<void*>(&TimedCopy);
    }
    if (std::strcmp(name, "glXQueryDrawable") == 0) {
        realQuery = reinterpret_cast<QueryDrawable>(found);
        return reinterpret_cast<void*>(&TimedQuery);
    }
    return found;
}

void* TimedGetProc(const unsigned char* name) {
    return Wrap(reinterpret_cast<const char*>(name), realGetProc(name));
}

void* TimedGetProcArb(const unsigned char* name) {
    return Wrap(reinterpret_cast<const char*>(name), realGetProcArb(name));
}

Dlsym RealDlsym() {
    if (!realDlsym) {
        realDlsym = reinterpret_cast<Dlsym>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34"));
        if (!realDlsym) realDlsym = reinterpret_cast<Dlsym>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5"));
    }
    return realDlsym;
}

}  // namespace

extern "C" void* dlsym(void* handle, const char* name) noexcept {
    const Dlsym next = RealDlsym();
    if (!next) return nullptr;
    void* found = next(handle, name);
    if (!found) return found;
    if (std::strcmp(name, "glXGetProcAddress") == 0) {
        realGetProc = reinterpret_cast<GetProcAddress>(found);
        return reinterpret_cast<void*>(&TimedGetProc);
    }
    if (std::strcmp(name, "glXGetProcAddressARB") == 0) {
        realGetProcArb = reinterpret_cast<GetProcAddress>(found);
        return reinterpret_cast<void*>(&TimedGetProcArb);
    }
    return Wrap(name, found);
}
