// The program's entry on Linux: the command line, the launch handler, then the frame loop until the
// frame count is reached, the window is closed or SIGINT or SIGTERM arrives.
#include <cstdio>

#include <malloc.h>

#include "AppDelegate.h"
#include "CurlLibrary.h"
#include "ShellCommandLine.h"
#include "ShellSettings.h"
#include "ShellSoundOutput.h"
#include "ShellStopSignal.h"

int main(int argc, char** argv) {
    // The threads share two heaps. The C library would give each thread that allocates (the
    // renderer's, the decoders', the transfers', the sound's) a heap of its own, and each would keep
    // the pages it once used and freed: over a whole game about a megabyte of the program's resident
    // memory. The threads allocate little; two heaps leave them no wait that shows at start-up.
    mallopt(M_ARENA_MAX, 2);
    CurlPrepareEnvironment();
    ShellSettings settings;
    const int exitCode = ShellReadCommandLine(argc, argv, &settings, stdout, stderr);
    if (exitCode != kShellRunProgram) return exitCode;
    ShellCatchStopSignals();
    ShellChooseSoundOutput(ShellSoundPlaces::OfThisMachine());
    AppDelegate delegate(settings);
    delegate.didFinishLaunching();
    return delegate.Run();
}
