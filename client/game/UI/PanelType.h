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
// The normal small map's level map page; pages 1 to 100 take the types from the next one on.
constexpr PanelType PanelType_LevelMap = 57;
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
// The lobby's pages, the server chooser and the world introduction.
constexpr PanelType PanelType_MainWindow = 6;
constexpr PanelType PanelType_ServerList = 7;
constexpr PanelType PanelType_Setting = 10;
constexpr PanelType PanelType_Achievement = 12;
constexpr PanelType PanelType_AchievementLBS = 13;
constexpr PanelType PanelType_GetMedal = 15;
constexpr PanelType PanelType_MailBox = 18;
constexpr PanelType PanelType_EveryDayAward = 20;
// The gold and diamond bar.
constexpr PanelType PanelType_CommonHeart = 21;
constexpr PanelType PanelType_MainWindowBG = 23;
constexpr PanelType PanelType_QAGuide = 24;
constexpr PanelType PanelType_StyleSelection = 25;
constexpr PanelType PanelType_Statistic = 26;
constexpr PanelType PanelType_WeekRank = 27;
constexpr PanelType PanelType_Tutorial = 30;
constexpr PanelType PanelType_LBSRank = 31;
constexpr PanelType PanelType_LBSCallYou = 32;
constexpr PanelType PanelType_BoardCast = 34;
constexpr PanelType PanelType_Bulletin = 35;
constexpr PanelType PanelType_MasterWindow = 36;
constexpr PanelType PanelType_KoVip = 38;
constexpr PanelType PanelType_SpecialShow = 40;
constexpr PanelType PanelType_PVPScoreAccounts = 41;
constexpr PanelType PanelType_ChallengeRank = 42;
constexpr PanelType PanelType_CpCardGift = 43;
constexpr PanelType PanelType_PvpNewMatch = 44;
constexpr PanelType PanelType_PVPPlayerInfo = 45;
constexpr PanelType PanelType_WorldIntruduction = 55;
constexpr PanelType PanelType_CallBackWindow = 56;
constexpr PanelType PanelType_ShoppingMall = 173;
constexpr PanelType PanelType_MarketingCenter = 174;
constexpr PanelType PanelType_BackFlow = 175;
constexpr PanelType PanelType_NewPlayerReward = 180;
// Level mode's pages.
constexpr PanelType PanelType_PuzzleFeedBack = 29;
constexpr PanelType PanelType_PuzzleMonsterMap = 158;
constexpr PanelType PanelType_PuzzleScrollMap = 159;
constexpr PanelType PanelType_CommonGiftBox = 161;
constexpr PanelType PanelType_PuzzleCommonDown = 162;
constexpr PanelType PanelType_PuzzleDetail = 163;
constexpr PanelType PanelType_PuzzleProp = 164;
constexpr PanelType PanelType_PuzzleSendHeart = 168;
constexpr PanelType PanelType_PuzzleBigMap = 169;
constexpr PanelType PanelType_PuzzleMapUnlock = 170;
// The tool offer after a lost stage, which the level result scene shows.
constexpr PanelType PanelType_PuzzleToolTips = 172;
constexpr PanelType PanelType_MaxStarWindow = 176;
// The level result, which the result scene builds in advance.
constexpr PanelType PanelType_PuzzleAccount = 165;
// The passed-a-friend page after a stage or a weekly contest run, in no scene's list.
constexpr PanelType PanelType_PuzzlePosUp = 171;
// The timed round's result page, which the result scene builds in advance, and the pages that
// follow it: the level-up and medals-unlocked pop-ups and the rank-up page.
constexpr PanelType PanelType_ScoreAccounts = 16;
constexpr PanelType PanelType_LevelUp = 11;
constexpr PanelType PanelType_AchievementUnlock = 14;
constexpr PanelType PanelType_PosUp = 17;
// The weekly contest's screen and its rank tips, which the contest's world binds.
constexpr PanelType PanelType_WeekGameMainWindow = 177;
constexpr PanelType PanelType_WeekGameReward = 178;
constexpr PanelType PanelType_WeekGameRankTips = 179;
// The timed round's developer pages: the replay control page and the archive of stored boards.
constexpr PanelType PanelType_DebugRecord = 3;
constexpr PanelType PanelType_DebugArchives = 4;

}  // namespace VeyGame
