// The program's entry on Linux: the launch handler, then the frame loop until the frame count is
// reached or the window is closed.
#include <cstdio>
#include <string>

#include "AppDelegate.h"
#include "ShellSettings.h"

int main(int argc, char** argv) {
    ShellSettings settings;
    std::string error;
    if (!settings.Parse(argc, argv, &error)) {
        std::fprintf(stderr, "veygame: %s\n%s", error.c_str(), ShellSettings::Usage());
        return 2;
    }
    AppDelegate delegate(settings);
    delegate.didFinishLaunching();
    return delegate.Run();
}
