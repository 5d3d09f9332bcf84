#pragma once

namespace Talum {

// Depths closer than this count as equal.
constexpr float Epselon = 1e-6f;
constexpr float PI = 3.1415927f;

}  // namespace Talum
