#pragma once

#include <cstdint>

namespace VeyGame {

// The number by which the page registry creates and finds a page (1 to 180). The numbered level
// maps have no names of their own: LevelMapPanelType gives the type of map n.
enum PanelType : std::int32_t {
    // No page: the registry builds nothing for it.
    PanelType_None = 0,
    PanelType_Logo = 1,
    // The timed round's page.
    PanelType_VeyGameUI = 2,
    PanelType_InGameEffect = 5,
    PanelType_NetworkLoad = 8,
    PanelType_AppUpdate = 9,
    PanelType_Login = 22,
    PanelType_About = 28,
    PanelType_Share = 37,
    // The normal small map's level map page; pages 1 to 100 take the types from the next one on.
    PanelType_LevelMap = 57,
    PanelType_FirstLevelMap = 58,
    PanelType_LastLevelMap = 157,
    PanelType_Last = 180,
    // The shop page, the pet pages and the level mode's common head.
    PanelType_BuyShop = 19,
    PanelType_MonsterMap = 46,
    PanelType_PetHome = 47,
    PanelType_PetSynthesis = 48,
    PanelType_PetSpeciesHandbook = 49,
    PanelType_PetSummon = 50,
    PanelType_PetOverview = 51,
    PanelType_PetDetailInfo = 52,
    PanelType_PetSkillWindow = 53,
    PanelType_ShieldDetailInfo = 54,
    PanelType_PuzzleCommonHead = 160,
    PanelType_PuzzleGameUI = 167,
    // The lobby's pages, the server chooser and the world introduction.
    PanelType_MainWindow = 6,
    PanelType_ServerList = 7,
    PanelType_Setting = 10,
    PanelType_Achievement = 12,
    PanelType_AchievementLBS = 13,
    PanelType_GetMedal = 15,
    PanelType_MailBox = 18,
    PanelType_EveryDayAward = 20,
    // The gold and diamond bar.
    PanelType_CommonHeart = 21,
    PanelType_MainWindowBG = 23,
    PanelType_QAGuide = 24,
    PanelType_StyleSelection = 25,
    PanelType_Statistic = 26,
    PanelType_WeekRank = 27,
    PanelType_Tutorial = 30,
    PanelType_LBSRank = 31,
    PanelType_LBSCallYou = 32,
    PanelType_BoardCast = 34,
    PanelType_Bulletin = 35,
    PanelType_MasterWindow = 36,
    PanelType_KoVip = 38,
    PanelType_SpecialShow = 40,
    PanelType_PVPScoreAccounts = 41,
    PanelType_ChallengeRank = 42,
    PanelType_CpCardGift = 43,
    PanelType_PvpNewMatch = 44,
    PanelType_PVPPlayerInfo = 45,
    PanelType_WorldIntruduction = 55,
    PanelType_CallBackWindow = 56,
    PanelType_ShoppingMall = 173,
    PanelType_MarketingCenter = 174,
    PanelType_BackFlow = 175,
    PanelType_NewPlayerReward = 180,
    // Level mode's pages.
    PanelType_PuzzleFeedBack = 29,
    PanelType_PuzzleMonsterMap = 158,
    PanelType_PuzzleScrollMap = 159,
    PanelType_CommonGiftBox = 161,
    PanelType_PuzzleCommonDown = 162,
    PanelType_PuzzleDetail = 163,
    PanelType_PuzzleProp = 164,
    PanelType_PuzzleSendHeart = 168,
    PanelType_PuzzleBigMap = 169,
    PanelType_PuzzleMapUnlock = 170,
    // The tool offer after a lost stage, which the level result scene shows.
    PanelType_PuzzleToolTips = 172,
    PanelType_MaxStarWindow = 176,
    // The level result, which the result scene builds in advance.
    PanelType_PuzzleAccount = 165,
    // The passed-a-friend page after a stage or a weekly contest run, in no scene's list.
    PanelType_PuzzlePosUp = 171,
    // The timed round's result page, which the result scene builds in advance, and the pages that
    // follow it: the level-up and medals-unlocked pop-ups and the rank-up page.
    PanelType_ScoreAccounts = 16,
    PanelType_LevelUp = 11,
    PanelType_AchievementUnlock = 14,
    PanelType_PosUp = 17,
    // The weekly contest's screen and its rank tips, which the contest's world binds.
    PanelType_WeekGameMainWindow = 177,
    PanelType_WeekGameReward = 178,
    PanelType_WeekGameRankTips = 179,
    // The timed round's developer pages: the replay control page and the archive of stored boards.
    PanelType_DebugRecord = 3,
    PanelType_DebugArchives = 4,
};

// How many numbered small maps the normal world has, each a level map page of its own.
constexpr int kLevelMapCount = PanelType_LastLevelMap - PanelType_FirstLevelMap + 1;

// The page type of small map n of the normal world, 1 to kLevelMapCount.
constexpr PanelType LevelMapPanelType(int map) { return PanelType(PanelType_FirstLevelMap + map - 1); }

// Whether type is one of the numbered small maps' pages.
constexpr bool IsLevelMapPanelType(PanelType type) {
    return type >= PanelType_FirstLevelMap && type <= PanelType_LastLevelMap;
}

}  // namespace VeyGame
