#pragma once

#include <cstdint>

namespace VeyGame {

// The number by which the page registry creates and finds a page (1 to 180).
using PanelType = std::int32_t;

constexpr PanelType PanelType_Logo = 1;
// The timed round's page.
constexpr PanelType PanelType_VeyGameUI = 2;
constexpr PanelType PanelType_InGameEffect = 5;
constexpr PanelType PanelType_NetworkLoad = 8;
constexpr PanelType PanelType_AppUpdate = 9;
constexpr PanelType PanelType_Login = 22;
constexpr PanelType PanelType_About = 28;
constexpr PanelType PanelType_Share = 37;
// Level map pages 1 to 100 take the types from here on.
constexpr PanelType PanelType_FirstLevelMap = 58;
constexpr PanelType PanelType_LastLevelMap = 157;
constexpr PanelType PanelType_Last = 180;

}  // namespace VeyGame
