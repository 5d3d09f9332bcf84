#pragma once

#include <cstdint>

namespace VeyGame {

class DataContainer;

// Encodes width x height RGBA pixels (rows top first, or bottom first with bottomUp) as a
// baseline JPEG with 2x2 chroma subsampling and appends the bytes to out. The output grows as
// it is written. False, nothing appended, for an empty picture or when the encoder fails.
bool WriteJpeg(const std::uint8_t* rgba, int width, int height, int quality, bool bottomUp, DataContainer& out);

}  // namespace VeyGame
