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
// The shop page, the pet pages and the level mode's common head.
constexpr PanelType PanelType_BuyShop = 19;
constexpr PanelType PanelType_MonsterMap = 46;
constexpr PanelType PanelType_PetHome = 47;
constexpr PanelType PanelType_PetSynthesis = 48;
constexpr PanelType PanelType_PetSpeciesHandbook = 49;
constexpr PanelType PanelType_PetSummon = 50;
constexpr PanelType PanelType_PetOverview = 51;
constexpr PanelType PanelType_PetDetailInfo = 52;
constexpr PanelType PanelType_PetSkillWindow = 53;
constexpr PanelType PanelType_ShieldDetailInfo = 54;
constexpr PanelType PanelType_PuzzleCommonHead = 160;
constexpr PanelType PanelType_PuzzleGameUI = 167;

}  // namespace VeyGame
