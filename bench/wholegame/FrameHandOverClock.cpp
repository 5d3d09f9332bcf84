// A library preloaded into the program (LD_PRELOAD) by the paired path benchmark: it notes the time
// of every frame's hand-over, so that a build that prints no frame times of its own can be timed
// from outside. The headless program hands a frame over with one glFlush on its main thread
// (GLContextEGL.cpp's Present); each such call's CLOCK_MONOTONIC time, in nanoseconds, goes as a
// line to the file VEYGAME_FRAME_CLOCK_FILE names. Flushes of other threads are not hand-overs and
// are left out. A process that never flushes (the run script's shell, the fake server) writes no
// file.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

using FlushCall = void (*)();

FILE* gOut = nullptr;
bool gOpened = false;

void Note() {
    if (!gOpened) {
        gOpened = true;
        const char* path = std::getenv("VEYGAME_FRAME_CLOCK_FILE");
        if (path != nullptr && *path != '\0') gOut = std::fopen(path, "w");
        // A frame's line must not wait on the disk: a large buffer, written out at the end.
        if (gOut != nullptr) std::setvbuf(gOut, nullptr, _IOFBF, 1 << 20);
    }
    if (gOut == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(gOut, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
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
    if (syscall(SYS_gettid) == getpid()) Note();
}
