#pragma once

#include <string>

// Where a machine's sound outputs show: the sound devices' folder, the older sound device, the
// sound server named by the environment and the user's runtime folder holding a server's socket.
struct ShellSoundPlaces {
    std::string deviceFolder = "/dev/snd";
    std::string olderDevice = "/dev/dsp";
    // PULSE_SERVER; empty when unset.
    std::string soundServer;
    // XDG_RUNTIME_DIR; empty when unset.
    std::string runtimeFolder;

    // The places of this machine, from its environment.
    static ShellSoundPlaces OfThisMachine();
};

// True when a sound output can be there: a playback device (pcmC<card>D<device>p) in the device
// folder, the older sound device, a named sound server or a sound server's socket in the runtime
// folder.
bool ShellSoundOutputPresent(const ShellSoundPlaces& places);

// Before the audio library's first use: where the user chose no output of the library
// (ALSOFT_DRIVERS unset) and the machine has none, the library's null output is chosen, with one
// log line, so that a machine without sound plays silently and without the sound system's own
// error lines. True when the null output was chosen here.
bool ShellChooseSoundOutput(const ShellSoundPlaces& places);
