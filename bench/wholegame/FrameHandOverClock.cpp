// A library preloaded into the program (LD_PRELOAD) by the paired path benchmark: it notes the time
// of every frame's hand-over, so that a build that prints no frame times of its own can be timed
// from outside. The headless program hands a frame over with one glFlush on its main thread
// (GLContextEGL.cpp's Present); each such call goes as a line to the file VEYGAME_FRAME_CLOCK_FILE
// names: its CLOCK_MONOTONIC time and the time the main thread slept since the hand-over before
// (nanosleep, clock_nanosleep: an unpaced run's waits for its peers, which a paced frame does not
// make), both in nanoseconds. Flushes and sleeps of other threads are left out. A process that never
// flushes (the run script's shell, the fake server) writes no file.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

using FlushCall = void (*)();
using SleepCall = int (*)(const timespec*, timespec*);
using ClockSleepCall = int (*)(clockid_t, int, const timespec*, timespec*);

FILE* gOut = nullptr;
bool gOpened = false;
long long gSlept = 0;

bool OnMainThread() { return syscall(SYS_gettid) == getpid(); }

long long Nanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Note() {
    if (!gOpened) {
        gOpened = true;
        const char* path = std::getenv("VEYGAME_FRAME_CLOCK_FILE");
        if (path != nullptr && *path != '\0') gOut = std::fopen(path, "w");
        // A frame's line must not wait on the disk: a large buffer, written out at the end.
        if (gOut != nullptr) std::setvbuf(gOut, nullptr, _IOFBF, 1 << 20);
    }
    if (gOut == nullptr) return;
    std::fprintf(gOut, "%lld %lld\n", Nanos(), gSlept);
    gSlept = 0;
}

struct Closer {
    ~Closer() {
        if (gOut != nullptr) std::fclose(gOut);
        gOut = nullptr;
    }
} gCloser;

}  // namespace

extern "C" __attribute__((visibility("default"))) void glFlush() {
    static const FlushCall real = reinterpret_cast<FlushCall>(dlsym(RTLD_NEXT, "glFlush"));
    if (real != nullptr) real();
    if (OnMainThread()) Note();
}

extern "C" __attribute__((visibility("default"))) int nanosleep(const timespec* length, timespec* left) {
    static const SleepCall real = reinterpret_cast<SleepCall>(dlsym(RTLD_NEXT, "nanosleep"));
    const bool main = OnMainThread();
    const long long from = main ? Nanos() : 0;
    const int result = real(length, left);
    if (main) gSlept += Nanos() - from;
    return result;
}

extern "C" __attribute__((visibility("default"))) int clock_nanosleep(clockid_t clock, int flags,
                                                                      const timespec* length, timespec* left) {
    static const ClockSleepCall real = reinterpret_cast<ClockSleepCall>(dlsym(RTLD_NEXT, "clock_nanosleep"));
    const bool main = OnMainThread();
    const long long from = main ? Nanos() : 0;
    const int result = real(clock, flags, length, left);
    if (main) gSlept += Nanos() - from;
    return result;
}
