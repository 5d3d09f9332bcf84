// The program's entry on Linux: the command line, the launch handler, then the frame loop until the
// frame count is reached, the window is closed or SIGINT or SIGTERM arrives.
#include <cstdio>

#include "AppDelegate.h"
#include "ShellCommandLine.h"
#include "ShellSettings.h"
#include "ShellSoundOutput.h"
#include "ShellStopSignal.h"

int main(int argc, char** argv) {
    ShellSettings settings;
    const int exitCode = ShellReadCommandLine(argc, argv, &settings, stdout, stderr);
    if (exitCode != kShellRunProgram) return exitCode;
    ShellCatchStopSignals();
    ShellChooseSoundOutput(ShellSoundPlaces::OfThisMachine());
    AppDelegate delegate(settings);
    delegate.didFinishLaunching();
    return delegate.Run();
}
