// Writes the sample sounds of the resource set: the sprite actor's two key-frame effects, the GUI
// buttons' click, the message box's confirm and cancel sounds, a 16-bit sine WAV and a short stereo
// music loop. Usage: soundgen <folder>
#include <cstdio>
#include <string>
#include <vector>

#include "SoundWriter.h"

namespace {

constexpr uint32_t kRate = 22050;

uint32_t Frames(double seconds) { return uint32_t(seconds * kRate); }

// Notes one after another, each a sine of its own length.
std::vector<int16_t> Melody(const std::vector<double>& notes, double noteSeconds, uint16_t channels) {
    std::vector<int16_t> out;
    for (double note : notes) {
        const std::vector<int16_t> part = SoundWriter::Sine(note, kRate, Frames(noteSeconds), channels, 0.3);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    struct Output {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Output> outputs = {
        {"GemAppear.ogg", SoundWriter::Ogg(Melody({660.0, 880.0}, 0.12, 1), 1, kRate)},
        {"GemSettle.ogg", SoundWriter::Ogg(SoundWriter::Sine(330.0, kRate, Frames(0.15), 1, 0.5), 1, kRate)},
        {"Click.ogg", SoundWriter::Ogg(SoundWriter::Sine(1500.0, kRate, Frames(0.04), 1, 0.5), 1, kRate)},
        // Confirm rises, cancel falls.
        {"UI_comfirm.ogg", SoundWriter::Ogg(Melody({784.0, 1047.0}, 0.08, 1), 1, kRate)},
        {"UI_cancel.ogg", SoundWriter::Ogg(Melody({523.0, 392.0}, 0.08, 1), 1, kRate)},
        {"Tone.wav", SoundWriter::Wav16(SoundWriter::Sine(440.0, kRate, Frames(0.5), 1, 0.5), 1, kRate)},
        {"Theme.ogg",
         SoundWriter::Ogg(Melody({392.0, 440.0, 494.0, 523.0, 494.0, 440.0, 392.0, 330.0}, 0.5, 2), 2,
                          kRate)},
    };
    for (const Output& output : outputs) {
        if (output.bytes.empty() || !SoundWriter::WriteFile(folder + output.name, output.bytes)) {
            std::fprintf(stderr, "soundgen: cannot write %s%s\n", folder.c_str(), output.name);
            return 1;
        }
    }
    return 0;
}
