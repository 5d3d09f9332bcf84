# Library sources that do not compile in a batch with their neighbours (see VEYGAME_UNITY_LIBRARIES
# in VeyGame.cmake): each defines a name at file scope or in an anonymous namespace that a source
# before it in its library's list defines too, or uses one that a neighbour's using-directive makes
# ambiguous. They compile on their own.
# DeveloperSwitch.cpp defines its switch macro when the build leaves it out. It, DecimalText.cpp,
# SettingConfig.cpp and ServerConfig.cpp stay objects of their own in their libraries: a test
# program of the switched-off build links its own copies in their place.
set(VEYGAME_LIBRARY_UNITY_SKIP_Common
    DecimalText.cpp DeveloperSwitch.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_Config
    ServerConfig.cpp SettingConfig.cpp)
# Test programs that compile the game test support themselves link the page support beside it.
set(VEYGAME_LIBRARY_UNITY_SKIP_PageTestSupport
    GameTestSupport.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GameApp
    ResManager.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GameCapture
    ScreenShotUtil.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GameLogic
    GameNetHandlerFriend.cpp GameNetHandlerSettings.cpp
    GameNetHandlerStageReport.cpp PetGrids.cpp PetShieldSystem.cpp PetSkillSystem.cpp
    PetSystem.cpp PetUpgradeVirtualInfo.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GameMainWindow
    LBSRankCallYouImp.cpp MainWindowCompInvites.cpp MainWindowCompItems.cpp
    MainWindowCompPvp.cpp MainWindowDispatch.cpp MainWindowLBSRank.cpp MainWindowMarks.cpp
    MainWindowPanels.cpp BulletinImpl.cpp CallBackWindowImpl.cpp EveryDayAwardImpl.cpp
    NewPlayerRewardWindowImpl.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GamePet
    PetHomeWindowCompRequest.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GamePuzzle
    AnimationItem.cpp PuzzleBoardPoints.cpp PuzzleBossActorAI.cpp PuzzleFightBossAI.cpp
    PuzzleFightBossVisual.cpp PuzzleGameUIAnim.cpp PuzzleGameUIBuy.cpp PuzzleGameUITools.cpp
    PuzzlePetActorAI.cpp PuzzleWindowCompEvents.cpp ToolUseStates.cpp
    PuzzleAccountRewards.cpp PuzzleCommonDownImpl.cpp PuzzleDetailImpl.cpp PuzzleMapUnlockImpl.cpp
    PuzzleMonsterMapImpl.cpp PuzzlePropActivity.cpp PuzzlePropFlight.cpp PuzzlePropImpl.cpp
    PuzzlePropRandomItem.cpp PuzzleScrollMapImpl.cpp PuzzleSendHeartImpl.cpp ScrollMapHelperItems.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GameUI
    CommonGiftBoxImpl.cpp GiftController.cpp MarketingCenterImpl.cpp SystemMailVisual.cpp
    ScoreAccountsBonus.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GameVey
    SimpleGenerator.cpp VeyGameAIAttach.cpp VeyGameAILastBlik.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_GameVeyView
    BossEffectVisual.cpp PvpActorVisualBase.cpp PvpShieldActorVisual.cpp SkillEffectVisual.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_ZoGUI
    ZoGUIControlRender.cpp ZoGUIRichText.cpp ZoGUIScrollable.cpp ZoGUITab.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_ZoRender
    ZoImageReaderJPG.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_ZoSound
    ZoSFXManagerNew.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_fakeserver
    RankReplies.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_sdkimopen
    SetHeadImageViewController.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_sdkpayment
    IAPPayHelper.cpp PayTool.cpp VqGlobalInfoManager.cpp VqKeyManager.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_sdkplatform
    AnnouncementManager.cpp ImageURLView.cpp JqCommonMethods.cpp JqGameWebViewController.cpp
    JqGameWebViewControllerShare.cpp JqInterfaceImpl.cpp JqPlatform.cpp JqPlatformNotices.cpp
    JqPlatformSocial.cpp LocationManager.cpp NexoImgManger.cpp NexoJob.cpp OpenApiCommon.cpp
    OpenApiGuestCommands.cpp OpenApiHttp.cpp OpenApiLoginCommands.cpp
    OpenApiNoticeCommands.cpp OpenApiRelationCommands.cpp OpenApiShareCommands.cpp
    PushHelper.cpp PushMessageDataModel.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_sdkpushstatistics
    YbsHelper.cpp)
set(VEYGAME_LIBRARY_UNITY_SKIP_veygametestsupport
    PackageProxy.cpp)
