#pragma once

#include <cstdint>
#include <string>

// The toolkit's one way to its sounds: controls register their sound files when their properties
// load and play them by id from their reactions.

// The id (1 to 255) the sound-effect manager gives path, or 0xFFFF when it cannot be registered
// (no audio, a file that cannot be read, no free id).
uint16_t ZoGUIRegisterSound(const std::string& path);
// Plays a registered id once, when sound effects are on; 0 and 0xFFFF play nothing.
void ZoGUIPlaySound(uint16_t id);
