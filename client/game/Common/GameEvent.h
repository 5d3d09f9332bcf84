#pragma once

#include <cstdint>

namespace VeyGame {

// The game's own events: the ids of the events of kind Talum::kEventTypeEntity that the game posts
// to the GUI manager, to the entity manager or to an entity. The framework's and the components'
// entity events share the kind and keep the low ids (Talum::EntityEventID); the boards' rules and
// presentation name their ids in their own lists. Each row names what raises the event; "data"
// is what the event's data points to, "values" the values of a common event.
enum GameEventID : std::int32_t {
    // A world finished loading; from PuzzleGameManager, Vey, WorldLoader
    GameEvent_WorldLoaded = 20,
    // Developer archives: load the saved board; from DebugArchivesUI, Vey
    GameEvent_LoadSavedBoard = 44,
    // Developer archives: load a predetermined board; from DebugArchivesUI, Vey
    GameEvent_LoadPredeterminedBoard = 45,
    // Developer archives: replay a recorded round; from DebugArchivesUI
    GameEvent_LoadReplay = 46,
    // Item-unlock tutorial ended; data: int slot; from MainWindowCompPrompts
    GameEvent_PropUnlocked = 108,
    // Random-item unlock tutorial ended; from MainWindowCompPrompts
    GameEvent_RandomPropUnlocked = 109,
    // Play the scene's music (the holiday music on a holiday); from LoginUIComp
    GameEvent_PlayMusic = 122,
    // Play the sound effect whose number is the int data; from LogoUI, VeyView
    GameEvent_PlaySoundEffect = 123,
    // Music or effect volume changed in the settings; from VeyGameSettingUI, VeyView
    GameEvent_SoundSettingsChanged = 130,
    // Log-in step reached; data: int step; from hub
    GameEvent_LoginProgress = 132,
    // The log-in's data requests failed; from hub
    GameEvent_LoginDataFailed = 133,
    // Hide the log-in web view; from LoginUIComp
    GameEvent_HideWebView = 134,
    // Values: two ints, the rank rows to add
    GameEvent_RankRowsAdded = 136,
    // Friend rank replies, notifications, the name icon set; from MainWindowComp, PuzzleWindowComp, hub
    GameEvent_FriendRanksReady = 137,
    // Friends' stage ranks arrived; from hub
    GameEvent_StageRanks = 138,
    // A page of the friend ranks arrived; from hub
    GameEvent_RankPage = 139,
    // The weekly contest's start was accepted; from PuzzleGameManager
    GameEvent_WeekGameStartSuccess = 142,
    // The weekly contest's start was refused
    GameEvent_WeekStartRefused = 143,
    // The weekly contest's commit failed; data: int error
    GameEvent_WeekCommitFailed = 147,
    // The weekly contest's start was refused with error -113
    GameEvent_WeekStartRefusedFull = 148,
    // A rank request failed or finished; from hub
    GameEvent_RankListEnd = 150,
    // Every rank page requested; from hub
    GameEvent_AllRanksEnd = 151,
    // Rank notifications cleared the list; from hub
    GameEvent_RanksCleared = 152,
    // The mailbox opened with no mail counted; from MainWindowComp, PuzzleWindowComp, hub
    GameEvent_MailBoxEmpty = 153,
    // Friend-mail list reply or failure; from hub
    GameEvent_FriendMailDone = 154,
    // Mail count failed, a mail deleted or opened; from hub
    GameEvent_MailChanged = 155,
    // The player's items changed; from hub
    GameEvent_ItemsChanged = 156,
    // A friend's heart or invite state changed; values: open id, status; from hub
    GameEvent_HeartStateChanged = 157,
    // Sending a heart failed; values: open id; from hub
    GameEvent_HeartFailed = 158,
    // Rank notification; the lobby's first entry marks it; from MainWindowComp, hub
    GameEvent_RanksMerged = 159,
    // Mail status set, friend mail list; from hub
    GameEvent_MailCounted = 160,
    // A rank request failed or finished: the list is ready; from hub
    GameEvent_RankPageEnd = 161,
    // Every rank page arrived; from hub
    GameEvent_AllRanksDone = 162,
    // System mail opened; values: four ints; from hub
    GameEvent_SystemMailOpened = 163,
    // Opening a system mail failed; from hub
    GameEvent_SystemMailFailed = 164,
    // Mail status set; from hub
    GameEvent_MailRead = 165,
    // All mail received; values: int; from hub
    GameEvent_MailsOpened = 167,
    // Opening a mail failed; from hub
    GameEvent_MailsOpenFailed = 168,
    // Rating replies; from hub
    GameEvent_Rated = 169,
    // The rating reward was refused; from hub
    GameEvent_RateRewardRefused = 170,
    // Close the profile page
    GameEvent_ProfileClose = 171,
    // The level map's friends were requested; from hub
    GameEvent_MapFriendsAsked = 173,
    // The level map's friends request failed; from hub
    GameEvent_MapFriendsFailed = 174,
    // The server accepted a challenge's start; from hub
    GameEvent_ChallengeStarted = 175,
    // A challenge's start was refused or failed; from hub
    GameEvent_ChallengeStartFailed = 176,
    // The check before a challenge's start passed; from hub
    GameEvent_ChallengePreStarted = 177,
    // A challenge request failed; values: int result; from ChallengeRank, hub
    GameEvent_ChallengeError = 178,
    // The server accepted a challenge's acceptance; from hub
    GameEvent_ChallengeAccepted = 179,
    // Accepting a challenge was refused or failed; from hub
    GameEvent_ChallengeAcceptFailed = 180,
    // The check before accepting a challenge passed; from hub
    GameEvent_ChallengePreAccepted = 181,
    // The check before accepting a challenge answered with an error or failed; from hub
    GameEvent_ChallengePreAcceptFailed = 182,
    // Values: a rival's open id whose challenge status changed
    GameEvent_ChallengeRivalStatus = 183,
    // A challenge's information changed
    GameEvent_ChallengeInfoChanged = 185,
    // A challenge was rejected
    GameEvent_ChallengeRejected = 186,
    // A challenge's reward arrived; values: rival, kind; from hub
    GameEvent_ChallengeRewarded = 187,
    // A challenge's reward answered with an error or failed; from hub
    GameEvent_ChallengeRewardFailed = 188,
    // The sent challenges list arrived; from hub
    GameEvent_SentChallengesArrived = 189,
    // The sent challenges list failed; from hub
    GameEvent_SentChallengesFailed = 190,
    // The received challenges list arrived; from hub
    GameEvent_ReceivedChallengesArrived = 191,
    // The received challenges list failed; from hub
    GameEvent_ReceivedChallengesFailed = 192,
    // The PvP ranks arrived; from hub
    GameEvent_PvpRanksArrived = 193,
    // The PvP rank request failed; from hub
    GameEvent_PvpRanksFailed = 194,
    // Rank notification: reload the ranks; from hub
    GameEvent_RanksReloaded = 195,
    // The sent challenges were cleared
    GameEvent_SentChallengesCleared = 196,
    // The received challenges were cleared
    GameEvent_ReceivedChallengesCleared = 197,
    // The lobby was entered; from MainWindowComp, hub
    GameEvent_LobbyEntered = 198,
    // Values: int, 1 when the received list loaded; from hub
    GameEvent_ReceivedChallengesLoaded = 199,
    // Values: int, 1 when the sent list loaded; from hub
    GameEvent_SentChallengesLoaded = 200,
    // Match reply: a rival was found; values: int; from hub
    GameEvent_MatchFound = 201,
    // Match reply with an error, or failure; values: int code; from hub
    GameEvent_MatchRefused = 202,
    // Real-time match notification: the rival changed; from hub
    GameEvent_MatchRivalChanged = 203,
    // The match failed while waiting; from MatchSystem, hub
    GameEvent_MatchFailed = 204,
    // Match heartbeat: the round starts; from hub
    GameEvent_MatchRoundStart = 205,
    // The match score report was accepted; from hub
    GameEvent_MatchScoreReported = 206,
    // Match heartbeat answered with an error; from hub
    GameEvent_MatchHeartBeatFailed = 207,
    // A match heartbeat failed for a network reason; from hub
    GameEvent_MatchHeartBeatLost = 208,
    // The match was rewarded; from hub
    GameEvent_MatchRewarded = 209,
    // Match heartbeat: the rival left; from hub
    GameEvent_MatchRivalLeft = 210,
    // Match heartbeat: the rival asks for a rematch; from hub
    GameEvent_MatchRivalWantsRematch = 211,
    // Match heartbeat: the player left the match; from hub
    GameEvent_MatchLeft = 212,
    // Match heartbeat: the player's rematch request was recorded; from hub
    GameEvent_MatchRematchAsked = 213,
    // A rival's chat arrived; from hub
    GameEvent_MatchChat = 214,
    // The result page asked for another match; from MainWindow
    GameEvent_RematchStart = 215,
    // The rival left the match page
    GameEvent_MatchRivalGone = 216,
    // Match heartbeat: too many rematches; from hub
    GameEvent_MatchAgainTooOften = 217,
    // Match heartbeat: the match was closed; from hub
    GameEvent_MatchClosed = 218,
    // Lobby page: the random item roll started; from MainWindowRandomItem, PuzzlePropRandomItem
    GameEvent_RandomItemRollStarted = 230,
    // The random item panel was closed; from MainWindowComp, MainWindowRandomItem
    GameEvent_RandomItemPanelClosed = 231,
    // Random item rolled; data: int item id; from hub
    GameEvent_RandomItemRolled = 232,
    // The random item roll ended (success, refusal or failure); from hub
    GameEvent_RandomItemRollEnded = 233,
    // Nearby rank reply; values: two ints; from hub
    GameEvent_NearbyListed = 234,
    // The stored position was cleared; from hub
    GameEvent_PositionCleared = 236,
    // Clearing the position answered with an error; from hub
    GameEvent_PositionNotCleared = 237,
    // Clearing the position failed; from hub
    GameEvent_PositionClearFailed = 238,
    // Nearby message mails arrived; from hub
    GameEvent_MessagesListed = 239,
    // The message mail list failed; from hub
    GameEvent_MessagesFailed = 240,
    // A stranger's profile arrived; from hub
    GameEvent_StrangersArrived = 241,
    // Position set or failed, nearby rank reply or failure; from hub
    GameEvent_NearbyFailed = 242,
    // A nearby-player message was sent; from hub
    GameEvent_MessageSent = 243,
    // A nearby-player message was refused; data: int code; from hub
    GameEvent_MessageRefused = 244,
    // Sending a nearby-player message failed; from hub
    GameEvent_MessageFailed = 245,
    // An achievement grade was reached; from hub
    GameEvent_AchievementReached = 246,
    // Hide the PvE reward; data: int flag
    GameEvent_PveRewardHidden = 247,
    // The notices request was answered; from hub
    GameEvent_NoticesAnswered = 248,
    // A developer command succeeded; from hub
    GameEvent_GMDone = 253,
    // A developer command failed; from hub
    GameEvent_GMFailed = 254,
    // The device position was found; data: int*; from System
    GameEvent_LocationFound = 255,
    // Locating failed; data: int*, the platform's error code; from System
    GameEvent_LocationFailed = 256,
    // The name icon was set; from hub
    GameEvent_NameIconSet = 258,
    // The start-of-round reply with result 0; data: int; from hub
    GameEvent_BattleStarted = 262,
    // The start-of-round reply with a non-zero result; from hub
    GameEvent_BattleStartFailed = 263,
    // The start button takes input again
    GameEvent_StartButtonOn = 264,
    // The round's commit was accepted; data: int result or none; from hub
    GameEvent_CommitAccepted = 272,
    // The round's commit was refused; from hub
    GameEvent_CommitRefused = 273,
    // The round's commit failed; data: int code; from hub
    GameEvent_CommitFailed = 274,
    // The bonus stage's result was accepted; from hub
    GameEvent_BonusStageReported = 275,
    // The bonus stage's result was refused; from hub
    GameEvent_BonusStageRefused = 276,
    // The new-player flags arrived; from hub
    GameEvent_NewPlayerFlags = 277,
    // A tutorial action finished or was skipped; data: int action; from Vey, VeyTutorial
    GameEvent_TutorialActionOver = 279,
    // The application became active again; from FrameWork, VeyView
    GameEvent_AppBecameActive = 282,
    // Activities were added; from ActivityData
    GameEvent_ActivitiesAdded = 285,
    // Activities changed
    GameEvent_ActivitiesChanged = 286,
    // A purchase or a random item was refused for lack of diamonds; from PvpNewMatch, hub
    GameEvent_NotEnoughDiamonds = 287,
    // Not enough gold for an activity task; from MarketingCenter, PvpNewMatch, hub
    GameEvent_NotEnoughGold = 288,
    // The shop purchase reply; from hub
    GameEvent_PackChanged = 289,
    // An activity task changed; from hub
    GameEvent_QuestChanged = 290,
    // An activity task was completed; from hub
    GameEvent_QuestCompleted = 291,
    // An activity task change was answered; from hub
    GameEvent_QuestDone = 292,
    // Sound cue: start; from PuzzleDetail, PuzzleProp
    GameEvent_StartSound = 293,
    // Sound cue: give a heart; from MailBoxWnd, PuzzleSendHeart, SystemMailVisual
    GameEvent_GiveHeartSound = 294,
    // Sound cue: give a heart to oneself; from PuzzleSendHeart, VeyGameSettingUI
    GameEvent_OwnHeartSound = 295,
    // Sound cue: send or confirm; from AchievementImplLBS, BackFlow, BuyShop and others
    GameEvent_UiConfirmSound = 296,
    // Sound cue: back or close; from AboutUI, AchievementImplLBS, AchievementSpecialShow and others
    GameEvent_UiCloseSound = 297,
    // Sound cue: a button; from CallBackWindow, CommonGiftBox, CommonHeart and others
    GameEvent_UiClickSound = 298,
    // Sound cue: the settings' effect sample; from VeyGameSettingUI
    GameEvent_EffectSampleSound = 299,
    // Sound cue: the heart burst; from MainWindowComp, PuzzleWindowComp
    GameEvent_HeartBurstSound = 300,
    // Sound cue: an item chosen; from MainWindowComp, PuzzleProp
    GameEvent_PropChosenSound = 301,
    // Sound cue: an item taken back; from MainWindowComp, PuzzleProp
    GameEvent_PropTakenBackSound = 302,
    // The score count-up started; from AccountsComp, PuzzleAccount
    GameEvent_ScoreRollStart = 303,
    // The score count-up ended; from AccountsComp, PuzzleAccount
    GameEvent_ScoreRollEnd = 304,
    // The score page or the PvP result page was shown; from PVPScoreAccounts, ScoreAccounts
    GameEvent_ResultPageShown = 305,
    // The level-up pop-up was shown; from LevelUp
    GameEvent_LevelUpShown = 306,
    // The surpass pop-up was shown; from PosUpUIController
    GameEvent_SurpassShown = 307,
    // The weekly medal pop-up was shown; from GetMedal
    GameEvent_MedalShown = 308,
    // Sound cue: sound 11 (the client has no sender)
    GameEvent_ShopSound = 309,
    // Gold bought; from hub
    GameEvent_GoldBought = 310,
    // Hearts bought; from hub
    GameEvent_HeartsBought = 311,
    // Sound cue: the share panel and the camera shutter; from AchievementSpecialShowPhoto, GetMedal,
    // PVPScoreAccountsTips and others
    GameEvent_ShareShutterSound = 312,
    // Sound cue: the stage result's success panel; from PuzzleAccount
    GameEvent_SuccessPanelSound = 313,
    // Sound cue: the stage result's failure panel; from PuzzleAccount
    GameEvent_FailurePanelSound = 314,
    // Sound cue: a star on the stage result; from PuzzleAccount
    GameEvent_OneStarSound = 315,
    // Sound cue: the second star on the stage result
    GameEvent_TwoStarsSound = 316,
    // Sound cue: the third star on the stage result
    GameEvent_ThreeStarsSound = 317,
    // A gift box was pressed; from MessageBoxGiftBox
    GameEvent_GiftBoxPressed = 358,
    // Share the result; from ShareUI
    GameEvent_SendResultShare = 359,
    // Sharing the passed-a-friend picture succeeded; from hub
    GameEvent_FriendShareSucceeded = 360,
    // Sharing the passed-a-friend picture failed; from hub
    GameEvent_FriendShareFailed = 361,
    // Sharing to the social space succeeded; from hub
    GameEvent_SpaceShareSucceeded = 362,
    // Sharing to the social space failed; from hub
    GameEvent_SpaceShareFailed = 363,
    // The social space share status arrived; from hub
    GameEvent_SpaceShareStatus = 364,
    // The invite permission was granted; from hub
    GameEvent_InvitePermitted = 365,
    // The invite permission was refused; from hub
    GameEvent_InviteRefused = 366,
    // The invite permission request failed; from hub
    GameEvent_InviteFailed = 367,
    // The invite permission reply; values: int; from hub
    GameEvent_InviteRewarded = 368,
    // Platform log-in succeeded; data: the LoginRet; from CvPlatform, CvPlatformObserver
    GameEvent_PlatformLoginSucceeded = 369,
    // Platform log-in failed; data: the LoginRet; from CvPlatform, CvPlatformObserver
    GameEvent_PlatformLoginFailed = 370,
    // The app was woken by another app; data: the WakeupRet; from CvPlatformObserver
    GameEvent_AppWokenUp = 371,
    // The platform's share succeeded; from CvPlatformObserver
    GameEvent_ShareSucceeded = 372,
    // The platform's share failed; data: the ShareRet; from CvPlatformObserver
    GameEvent_ShareFailed = 373,
    // Payment: goods delivered; data: int code; from CvPay, Vey
    GameEvent_PayDelivered = 374,
    // Payment failed; from CvPay, Vey
    GameEvent_PayFailed = 375,
    // Membership opened; data: text membership kind
    GameEvent_VipOpened = 376,
    // Opening a membership failed; data: text membership kind
    GameEvent_VipOpenFailed = 377,
    // The payment log-in became invalid; from CvPay
    GameEvent_PayLoginInvalid = 378,
    // The payment promotion arrived; from CvPay
    GameEvent_PromotionGot = 379,
    // The payment promotion request failed; from CvPay
    GameEvent_PromotionFailed = 380,
    // The try-recharge reply: the keep-life offer may be made; from hub
    GameEvent_KeepLifeOfferAllowed = 383,
    // The try-recharge reply: no keep-life offer; from hub
    GameEvent_KeepLifeOfferRefused = 384,
    // Buying time for the timed round succeeded; from Vey, hub
    GameEvent_BuyTimeSuccess = 385,
    // Buying time for the timed round failed; data: int result; from Vey, hub
    GameEvent_BuyTimeFailure = 386,
    // Buying a smile for the timed round succeeded; from Vey, hub
    GameEvent_BuySmileSuccess = 387,
    // Buying a smile for the timed round failed; data: int result; from Vey, hub
    GameEvent_BuySmileFailure = 388,
    // The buy shop was hidden; from BuyShop, Vey
    GameEvent_BuyShopHidden = 390,
    // The PvP result page began; from PVPScoreAccounts
    GameEvent_PvpResultBegin = 391,
    // The PvP result page: won; from PVPScoreAccounts
    GameEvent_PvpResultWin = 392,
    // The PvP result page: a draw
    GameEvent_PvpResultDraw = 393,
    // The PvP result page: lost; from PVPScoreAccounts
    GameEvent_PvpResultLose = 394,
    // The PvP result page searches a match; from MainWindowComp, PVPScoreAccounts
    GameEvent_MatchSearching = 395,
    // A match was found, the search failed or was given up; from MainWindowComp, MatchSystem, hub
    GameEvent_MatchSearchEnded = 396,
    // A rival was found; from PVPScoreAccounts, hub
    GameEvent_MatchRivalFound = 397,
    // A pet was summoned; from PetSystem
    GameEvent_PetSummoned = 398,
    // Summoning a pet failed; from PetSystem
    GameEvent_PetSummonFailed = 399,
    // A batch of pets was summoned; from PetSystem
    GameEvent_PetBatchSummoned = 400,
    // Summoning a batch of pets failed; from PetSystem
    GameEvent_PetBatchSummonFailed = 401,
    // The pet species list is complete; from PetSystem
    GameEvent_PetSpeciesComplete = 402,
    // The pet list is complete; from PetSystem
    GameEvent_PetsComplete = 403,
    // A pet changed; from PetSystem
    GameEvent_PetChanged = 404,
    // The battle pet queue changed; from PetSystem
    GameEvent_PetQueueChanged = 405,
    // The pet levels are complete; from PetSystem
    GameEvent_PetLevelsComplete = 406,
    // The battle pet queue was set; from PetSystem
    GameEvent_PetEquipped = 407,
    // Setting the battle pet queue failed; from PetSystem
    GameEvent_PetEquipFailed = 408,
    // A new pet was shown; from PetSystem
    GameEvent_NewPetShown = 409,
    // The fruit information arrived; from FruitBulletSystem
    GameEvent_FruitInfo = 410,
    // A fruit levelled up; from FruitBulletSystem
    GameEvent_FruitLevelUp = 411,
    // A fruit's level-up failed; from FruitBulletSystem
    GameEvent_FruitLevelUpFailed = 412,
    // A pet skill was learnt; from PetSkillSystem
    GameEvent_PetSkillLearnt = 413,
    // Learning a pet skill failed; from PetSkillSystem
    GameEvent_PetSkillLearnFailed = 414,
    // The pet skill result was shown; from PetSkillWindowDetail
    GameEvent_PetSkillResultShown = 415,
    // The pet skill grids changed; from PetSkillSystem
    GameEvent_PetSkillGridsChanged = 416,
    // Changing the pet skill grids failed; from PetSkillSystem
    GameEvent_PetSkillGridChangeFailed = 417,
    // A pet skill was upgraded; from PetSkillSystem
    GameEvent_PetSkillUpgraded = 418,
    // Upgrading a pet skill failed; from PetSkillSystem
    GameEvent_PetSkillUpgradeFailed = 419,
    // Open the pet pages from the lobby; from MainWindowComp
    GameEvent_PetHomeFromLobby = 420,
    // Open the pet pages from the timed-round result; from AccountsComp, AccountsCompPetHome
    GameEvent_PetHomeFromResult = 421,
    // The match lobby moved to its item page; from AccountsComp, AccountsCompPetHome, PvpNewMatch
    GameEvent_PetSkillMatchMarkSet = 422,
    // A battle was requested or the match lobby left; from AccountsComp, MainWindowComp, PvpNewMatch
    GameEvent_PetSkillMatchMarkCleared = 423,
    // Open the pet pages from the level mode; from PuzzleAccountsComp, PuzzleWindowComp
    GameEvent_PetHomeFromLevelMode = 424,
    // Change the pet from the level-mode result; from PuzzleAccountsComp
    GameEvent_PetChangeFromLevelMode = 425,
    // Evolve a pet from the level-mode result; from PuzzleAccountsComp
    GameEvent_PetEvolutionFromLevelMode = 426,
    // A pet page or the recall window closed; from CallBackWindow, PetHomeWindowComp
    GameEvent_PetPagesClosed = 427,
    // A synthesis tutorial step; from TutorialUIPetSteps
    GameEvent_SynthesisStep = 429,
    // The lobby or the result shows its shop over the pet pages; from AccountsCompPetHome, MainWindowComp
    GameEvent_PetPagesShopOpening = 430,
    // Back from the shop to the pet pages; from AccountsComp, BuyShop
    GameEvent_BackToPets = 431,
    // A pet synthesis succeeded; from PetSystem
    GameEvent_PetSynthesized = 432,
    // The synthesis absorb animation ended; from PetSynthesis
    GameEvent_SynthesisAnimEnded = 433,
    // A pet synthesis failed; from PetSystem
    GameEvent_PetSynthesisFailed = 434,
    // A pet was renamed; from PetSystem
    GameEvent_PetRenamed = 435,
    // Renaming a pet failed; from PetSystem
    GameEvent_PetRenameFailed = 436,
    // A pet slot was unlocked; from PetSystem
    GameEvent_PetSlotUnlocked = 437,
    // Unlocking a pet slot failed; from PetSystem
    GameEvent_PetSlotUnlockFailed = 438,
    // Sound cue: a pet voice; data: int sound; from PetSynthesis
    GameEvent_AbsorbSound = 439,
    // Sound cue: a level-up then a pet voice; data: int sound; from PetSynthesis
    GameEvent_AbsorbLevelUpSound = 440,
    // Recalling a friend succeeded; data: the open id; from CallBackSystem
    GameEvent_Recalled = 442,
    // Recalling a friend failed; from CallBackSystem
    GameEvent_RecallFailed = 443,
    // The recall bonus; data: the reward record; from CallBackSystem
    GameEvent_RecallBonus = 444,
    // Go back one step on the pet window stack; from MonsterMap, PetHomeWindow, PetHomeWindowComp and others
    GameEvent_PetBack = 450,
    // Hide the pet detail pop-up; from PetDetailInfo
    GameEvent_HideDetail = 451,
    // Re-link the mailbox and go back
    GameEvent_MailBoxRelinked = 455,
    // The level map's lock; from LevelMapStages
    GameEvent_MapLock = 456,
    // The holiday window changed; from hub
    GameEvent_HolidayChanged = 457,
    // A page's control position is asked; data: Control_Data*; from VeyView, WeekGameBossAnimationController
    GameEvent_ControlPositionQuery = 462,
    // A boss falls on the monster map; data: int boss number; from MonsterMap
    GameEvent_BossFall = 481,
    // The activity gift box was received; from hub
    GameEvent_BoxReceived = 482,
    // The current activity box changed; from MainWindowComp, PuzzleWindowComp, hub
    GameEvent_GiftBoxesChanged = 493,
    // Sound cue: a gift; from GiftController
    GameEvent_GiftSound = 496,
    // A stage's friends' ranking arrived; values: stage id; from hub
    GameEvent_StageRanksArrived = 610,
    // The stages' best ranks arrived; from hub
    GameEvent_StageBestRanksArrived = 611,
    // The stages' best ranks request ended; from hub
    GameEvent_StageBestRanksEnded = 612,
    // The map's pass animation, step 2; from PuzzleMonsterMap, PuzzleScrollMap
    GameEvent_PassStep2 = 613,
    // The map's pass animation, step 5; from PuzzleMonsterMap, PuzzleScrollMap
    GameEvent_PassStep5 = 614,
    // The map's clouds are gone; from PuzzleMonsterMap
    GameEvent_CloudsGone = 615,
    // Sound cue: a map unlock; from PuzzleMapUnlock
    GameEvent_UnlockSound = 616,
    // Requested friends' details arrived; from hub
    GameEvent_FriendInfo = 617,
    // A stage's start was accepted; data: int battle id; from hub
    GameEvent_StageStarted = 618,
    // A stage's start was answered or failed; from hub
    GameEvent_StageStartEnded = 619,
    // A stage's start was refused; from hub
    GameEvent_StageStartRefused = 620,
    // Using a level item was accepted; data: int item id; from hub
    GameEvent_LevelItemUseConfirmed = 621,
    // Using a level item failed; from hub
    GameEvent_LevelItemUseFailed = 623,
    // The level's guide items were granted; from PuzzleNewBieSys, hub
    GameEvent_LevelItemsGranted = 644,
    // Buying a level item answered; data: int result; from hub
    GameEvent_LevelItemBuyFailed = 645,
    // Buying moves for the level succeeded; from PuzzleGameManager, hub
    GameEvent_LevelStepsBought = 646,
    // Buying moves answered or failed; from hub
    GameEvent_LevelStepBuyFailed = 647,
    // Buying the activity coin succeeded; from hub
    GameEvent_ActivityCoinBought = 649,
    // Buying the activity coin failed; from hub
    GameEvent_ActivityCoinBuyFailed = 650,
    // The level activity is over; from hub
    GameEvent_ActivityEnded = 651,
    // A small map was unlocked; from PuzzleSystem
    GameEvent_SmallMapUnlocked = 652,
    // Unlocking a small map failed; data: int error; from PuzzleSystem
    GameEvent_SmallMapUnlockFailed = 653,
    // Ask for the activity information; from hub
    GameEvent_ActivityInfoAsked = 654,
    // The activity information arrived; from hub
    GameEvent_ActivityInfoArrived = 656,
    // The activity information request failed; from hub
    GameEvent_ActivityInfoFailed = 657,
    // The stage summary reply; from hub
    GameEvent_StageSummaryArrived = 658,
    // The stage summary request failed; from hub
    GameEvent_StageSummaryFailed = 659,
    // The stage report was accepted; from hub
    GameEvent_StageReportAccepted = 660,
    // The stage report failed; values: failure kind, code; from hub
    GameEvent_StageReportFailed = 661,
    // A star reward was opened; from PuzzleSystem
    GameEvent_StarRewardOpened = 664,
    // Opening a star reward failed; data: int error; from PuzzleSystem
    GameEvent_StarRewardFailed = 665,
    // The diamond count was checked; from hub
    GameEvent_DiamondBalanceChecked = 707,
    // The stage list reply; from hub
    GameEvent_StageListArrived = 733,
    // The score-shop list reply; from hub
    GameEvent_StoreListed = 743,
    // The score-shop list failed; from hub
    GameEvent_StoreListFailed = 744,
    // The score shop's lottery succeeded; from hub
    GameEvent_LotteryDrawn = 745,
    // The score shop's lottery failed; from hub
    GameEvent_LotteryFailed = 746,
    // Buying with score succeeded; from hub
    GameEvent_ScoreBought = 747,
    // Buying with score failed; from hub
    GameEvent_ScoreBuyFailed = 748,
    // Buying score with diamonds succeeded; from hub
    GameEvent_DiamondBought = 749,
    // Buying score with diamonds failed; from hub
    GameEvent_DiamondBuyFailed = 750,
    // Sound cue: the reward box button; from PuzzleCommonDown
    GameEvent_BoxButtonSound = 751,
    // Sound cue: a reward box opened; from StarRewardController, WeekGameWeeklyRewardUIController
    GameEvent_BoxOpenedSound = 752,
    // The reward box result was closed; from StarRewardController
    GameEvent_BoxResultClosed = 753,
    // The shop's single draw revealed; from ShoppingMallLottery
    GameEvent_OneDrawReveal = 758,
    // The shop's ten draws revealed; from ShoppingMallLottery
    GameEvent_TenDrawReveal = 759,
    // Sound cue: a daily reward; from EveryDayAward
    GameEvent_RewardSound = 760,
    // A stage's random item rolled; data: int item id; from hub
    GameEvent_StageRandomItemRolled = 765,
    // A stage's random item roll ended; from hub
    GameEvent_StageRandomItemEnded = 766,
    // The pet shield level-up reply arrived; from PetShieldSystem
    GameEvent_PetShieldUpgradeAnswered = 767,
    // The server announced the upgraded pet shield; from PetShieldSystem
    GameEvent_PetShieldUpgraded = 768,
    // Upgrading a pet shield failed; from PetShieldSystem
    GameEvent_PetShieldUpgradeFailed = 769,
    // The tutorial was skipped; from hub
    GameEvent_TutorialSkipped = 771,
    // Open the pet skill page; from FreeSkillController
    GameEvent_GotoPetSkill = 786,
    // The pet skill page opened from the lobby; from MainWindowComp
    GameEvent_PetSkillOpen = 787,
    // The friends' VIP information arrived; from hub
    GameEvent_FriendVip = 788,
    // The weekly free pet skill; from PetSkillSystem
    GameEvent_WeekFreeSkill = 789,
    // A stage was picked; data: int stage; from MaxStarHelperController
    GameEvent_PickStage = 790,
    // A weekly star box was opened; from hub
    GameEvent_WeekBoxOpened = 832,
    // Opening a weekly star box failed; from hub
    GameEvent_WeekBoxFailed = 833,
    // The weekly rank tips were shown; from WeekGameMainWindow
    GameEvent_WeekRankTips = 835,
    // The weekly rank tips were closed; from WeekGameRankTipsWindow
    GameEvent_WeekCloseTips = 836,
    // The weekly invite was shared; from CvPlatform
    GameEvent_WeeklyInviteShared = 837,
    // An invitation share was sent
    GameEvent_WeeklyInviteSent = 838,
    // The red dot of the external icon; from hub
    GameEvent_RedPoint = 839,
    // The activity centre jumps; data: int target; from MarketingCenter
    GameEvent_ActivityJump = 840,
    // The pet summon page opened from the lobby; from MainWindowComp
    GameEvent_PetSummonOpen = 841,
    // The seven-day reward was collected; data: int day; from hub
    GameEvent_RewardTaken = 842,
    // Collecting the seven-day reward failed; data: int code; from hub
    GameEvent_RewardUsedUp = 843,
    // Sound cue: a weekly box; from WeekGameMainWindow
    GameEvent_BoxSound = 858,
};

}  // namespace VeyGame
