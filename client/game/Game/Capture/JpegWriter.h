#pragma once

#include <cstdint>
#include <functional>

namespace VeyGame {

class DataContainer;

// Encodes width x height RGBA pixels (rows top first, or bottom first with bottomUp) as a
// baseline JPEG with 2x2 chroma subsampling and appends the bytes to out. The output grows as
// it is written. False, nothing appended, for an empty picture or when the encoder fails.
bool WriteJpeg(const std::uint8_t* rgba, int width, int height, int quality, bool bottomUp, DataContainer& out);

// The same for a picture whose rows come one at a time, top first: rowAt(y) gives row y's width
// RGBA pixels (or null to fail), and is asked for the rows in order, each once.
bool WriteJpegRows(int width, int height, int quality, const std::function<const std::uint8_t*(int)>& rowAt,
                   DataContainer& out);

}  // namespace VeyGame
