#pragma once

#include <cstdint>

namespace VeyGame {

// The number by which the page registry creates and finds a page (1 to 180).
using PanelType = std::int32_t;

// The timed round's page.
constexpr PanelType PanelType_VeyGameUI = 2;
constexpr PanelType PanelType_NetworkLoad = 8;
// Level map pages 1 to 100 take the types from here on.
constexpr PanelType PanelType_FirstLevelMap = 58;
constexpr PanelType PanelType_LastLevelMap = 157;
constexpr PanelType PanelType_Last = 180;

}  // namespace VeyGame
