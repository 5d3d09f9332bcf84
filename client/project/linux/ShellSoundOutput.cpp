/*
 * Decides from device nodes, paths and environment variables whether sound can be heard, and
 * otherwise points the audio library at its null output through the library's own variable. The
 * places to look come in as a struct, so a caller can name other folders than the machine's. No
 * device is opened: a node, a path or a named server is evidence enough.
 */
#include "ShellSoundOutput.h"

#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

#include "ubxDebug.h"

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

// A playback device's node: "pcmC" card "D" device "p".
bool IsPlaybackNode(const char* name) {
    const size_t length = std::strlen(name);
    // The length test asks for something between prefix and suffix: "pcmC0D0p" passes, "pcmCp"
    // does not, and the capture node "pcmC0D0c" fails on its last letter.
    return std::strncmp(name, "pcmC", 4) == 0 && length > 5 && name[length - 1] == 'p';
}

bool HasPlaybackNode(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        if (IsPlaybackNode(entry->d_name)) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ShellSoundPlaces ShellSoundPlaces::OfThisMachine() {
    ShellSoundPlaces places;
    places.soundServer = Setting("PULSE_SERVER");
    places.runtimeFolder = Setting("XDG_RUNTIME_DIR");
    return places;
}

bool ShellSoundOutputPresent(const ShellSoundPlaces& places) {
    if (HasPlaybackNode(places.deviceFolder) || Exists(places.olderDevice)) return true;
    if (!places.soundServer.empty()) return true;
    // With an empty folder the path below would become "/pulse/native" at the file-system root.
    if (places.runtimeFolder.empty()) return false;
    return Exists(places.runtimeFolder + "/pulse/native");
}

bool ShellChooseSoundOutput(const ShellSoundPlaces& places) {
    // A variable set to empty text still counts as the user's choice here, since only null means
    // unset.
    if (std::getenv("ALSOFT_DRIVERS") != nullptr || ShellSoundOutputPresent(places)) return false;
    setenv("ALSOFT_DRIVERS", "null", 1);
    ubxLog("no sound device found: sound plays to the audio library's null output");
    return true;
}
