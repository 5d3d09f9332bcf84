#pragma once

#include <vector>

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;
class ZoGUIRichText;

// One pass-condition row of the normal upper bar: row r holds r entries in each list, a control
// the layout lacks kept as null.
struct NormalGamePassConSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUILabel*> ticks;
    std::vector<ZoGUIPictureCondition*> icons;
    std::vector<ZoGUILabel*> numbers;
};

// One pass-condition row of the weekly upper bar; only found icons are listed.
struct WeekGamePassConSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUIPictureCondition*> icons;
};

// One card of the normal target tip: icon and count pairs (only complete pairs are listed), the
// boss picture and the score label.
struct NormalGameCloudConditionSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUIPictureCondition*> targets;
    std::vector<ZoGUILabel*> targetNumbers;
    ZoGUIPicture* boss = nullptr;
    ZoGUILabel* scoreNumber = nullptr;
};

// One card of the weekly target tip; only found icons are listed.
struct WeekGameCloudConditionSingleUIModel {
    ZoGUIPanel* panel = nullptr;
    std::vector<ZoGUIPictureCondition*> targets;
};

// One price row of the tool buy page.
struct ToolPrice {
    ZoGUIButton* buy = nullptr;
    ZoGUILabel* number = nullptr;
    ZoGUILabel* price = nullptr;
    ZoGUILabel* through = nullptr;
    ZoGUILabel* oldPrice = nullptr;
    ZoGUILabel* nowPrice = nullptr;
    ZoGUILabel* activityItem = nullptr;
    ZoGUIPanel* discount = nullptr;
};

// One slot of the tool bar ("pan_tool%d" in "pan_Down"); missing children are null. The page binds
// the slots itself.
struct SingleCommonToolUIModel {
    ZoGUIPanel* panel = nullptr;
    ZoGUILabel* sales = nullptr;
    ZoGUILabel* onlyToolTip = nullptr;
    ZoGUILabel* onlyToolNumber = nullptr;
    ZoGUILabel* weeklyToolNumber = nullptr;
    ZoGUILabel* toolNumber = nullptr;
    ZoGUIButton* weeklyTool = nullptr;
    ZoGUIButton* tool = nullptr;
    ZoGUIPicture* noUse = nullptr;
    ZoGUIPicture* weeklyNoUse = nullptr;
    ZoGUIPictureCondition* toolIcon = nullptr;
    ZoGUILabel* selectAnim = nullptr;
};

// The layout binder of the level HUD window (page type 167): loads the window and binds the
// layout's controls by name and class. A control the layout lacks, or that has another class,
// leaves its field null. Names used twice (normal and weekly halves, the two "pic_BlackBG") are
// told apart by the panel they are looked up in; their weekly or tutorial twins carry a prefix here.
class PuzzleGameUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_Puzzle.zoLayout";

    PuzzleGameUIDesign() = default;
    ~PuzzleGameUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden even when the layout marks it visible; null when
    // it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then "pic_PauseBG" and the binders in their order.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    void InitCloudTipsPanUIModel();
    void InitFullScreenAnimationContainerUIModel();
    void InitBuyStepPanUIModel();
    void InitBuyItemPanUIModel();
    void InitPauseGamePanUIModel();
    void InitWeekGameTopPanUIModel();
    void InitNormalGameTopPanUIModel();
    void InitWeekGameUpPanUIModel();
    void InitNormalGameUpPanUIModel();
    void InitNewGuidePanUIModel();

    // Pause background.
    ZoGUIPicture* m_pic_PauseBG = nullptr;

    // Normal upper bar.
    ZoGUIPanel* m_pan_Up = nullptr;
    ZoGUIProgressBar* m_proBar_Score = nullptr;
    ZoGUIPicture* m_pic_Star[3] = {};
    ZoGUIPanel* m_pan_Step = nullptr;
    ZoGUILabel* m_lab_StepNum = nullptr;
    ZoGUIPanel* m_pan_Time = nullptr;
    ZoGUILabel* m_lab_Time = nullptr;
    ZoGUILabel* m_lab_TimeNum = nullptr;
    ZoGUILabel* m_lab_TimeNum_1 = nullptr;
    ZoGUILabel* m_lab_TimeNum_2 = nullptr;
    ZoGUILabel* m_lab_Score = nullptr;
    ZoGUILabel* m_lab_Num = nullptr;
    ZoGUILabel* m_lab_Box_anim = nullptr;
    ZoGUILabel* m_lab_Word = nullptr;
    std::vector<NormalGamePassConSingleUIModel> m_PassConditions;

    // Weekly upper bar.
    ZoGUIPanel* m_pan_WeeklyRankUp = nullptr;
    ZoGUILabel* m_lab_WeeklyStepNum = nullptr;
    ZoGUILabel* m_lab_WeeklyScore = nullptr;
    ZoGUILabel* m_lab_WeeklyNum = nullptr;
    ZoGUIProgressBar* m_proBar_WeeklyScore = nullptr;
    ZoGUIPicture* m_pic_WeeklyStar[3] = {};
    std::vector<WeekGamePassConSingleUIModel> m_WeeklyPassConditions;

    // Normal top bar: the panel is the layout's control with id 32.
    static constexpr unsigned kNormalTopPanelId = 32;
    ZoGUIPanel* m_pan_Top = nullptr;
    ZoGUIButton* m_btn_Pause = nullptr;
    ZoGUIProgressBar* m_proBar_Gas = nullptr;
    ZoGUIProgressBar* m_proBar_Gas_Red = nullptr;
    ZoGUIProgressBar* m_proBar_Blood = nullptr;
    ZoGUIPicture* m_pic_Blood = nullptr;

    // Weekly top bar.
    ZoGUIPanel* m_pan_WeeklyRankTop = nullptr;
    ZoGUIButton* m_btn_WeeklyPause = nullptr;
    ZoGUILabel* m_lab_WeeklySkillCount = nullptr;
    ZoGUIProgressBar* m_proBar_WeeklyBossBlood = nullptr;

    // Bound by the page itself with the tool bar.
    ZoGUIPanel* m_pan_Down = nullptr;
    std::vector<SingleCommonToolUIModel> m_Tools;
    ZoGUIPicture* m_pic_add3shining = nullptr;

    // Pause panels, normal then weekly.
    ZoGUIPanel* m_panel_Pause = nullptr;
    ZoGUIButton* m_btn_quit = nullptr;
    ZoGUIButton* m_btn_continue = nullptr;
    ZoGUIButton* m_btn_replay = nullptr;
    ZoGUIPanel* m_panel_WeeklyPause = nullptr;
    ZoGUIButton* m_btn_WeeklyQuit = nullptr;
    ZoGUIButton* m_btn_WeeklyContinue = nullptr;
    ZoGUIButton* m_btn_WeeklyReplay = nullptr;

    // Tool buy page.
    ZoGUIPanel* m_pan_Buytool = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUILabel* m_lab_ToolDiamondnumber = nullptr;
    ZoGUIPictureCondition* m_picc_Toolicon = nullptr;
    ZoGUILabel* m_lab_Toolname = nullptr;
    ZoGUILabel* m_lab_Toolexplain = nullptr;
    ZoGUILabel* m_lab_Tooltipsmore = nullptr;
    std::vector<ToolPrice> m_ToolPrices;
    ZoGUILabel* m_lab_ToolTime[3] = {};
    ZoGUIRichText* m_rt_ToolTime[3] = {};

    // Buy-moves page.
    ZoGUIPanel* m_pan_Morestep = nullptr;
    ZoGUILabel* m_lab_Diamondexplain = nullptr;
    ZoGUILabel* m_lab_Goldexplain = nullptr;
    ZoGUILabel* m_lab_Diamondnumber = nullptr;
    ZoGUIPictureCondition* m_picc_Diamond = nullptr;
    ZoGUIPictureCondition* m_picc_dia = nullptr;
    ZoGUILabel* m_lab_Pricenumber = nullptr;
    ZoGUIButton* m_btn_cancel = nullptr;
    ZoGUIButton* m_btn_use = nullptr;
    ZoGUIPanel* m_pan_Discount = nullptr;
    ZoGUILabel* m_lab_Activityitem = nullptr;
    ZoGUILabel* m_lab_Pricenumberforgamepass = nullptr;
    ZoGUILabel* m_lab_Toolnowprice = nullptr;
    ZoGUILabel* m_lab_Toolthrough = nullptr;
    ZoGUILabel* m_lab_Baofa = nullptr;
    ZoGUIPanel* m_pan_PopStep = nullptr;
    ZoGUIPanel* m_pan_PopTime = nullptr;
    ZoGUILabel* m_lab_PopDecNum = nullptr;
    ZoGUIPicture* m_pic_Paopao = nullptr;
    ZoGUIPicture* m_pic_Helpme = nullptr;
    ZoGUIPicture* m_pic_bomb = nullptr;
    ZoGUIPicture* m_pic_Helpmebomb = nullptr;
    ZoGUIPicture* m_pic_Time = nullptr;
    ZoGUIPicture* m_pic_HelpmeTime = nullptr;
    ZoGUILabel* m_lab_TimeNumber = nullptr;

    // Full-screen animation panels.
    ZoGUIPanel* m_pan_TimeStageBegin = nullptr;
    ZoGUIPicture* m_pic_TimeLOGO = nullptr;
    ZoGUILabel* m_lab_TimeWordAct = nullptr;
    ZoGUILabel* m_lab_TimeNumAct = nullptr;
    ZoGUIPanel* m_pan_PassOrNot = nullptr;
    ZoGUILabel* m_lab_Win_anim = nullptr;
    ZoGUILabel* m_lab_Lost_anim = nullptr;
    ZoGUILabel* m_lab_Ballon_anim_5 = nullptr;
    ZoGUIPanel* m_pan_Ballon = nullptr;
    ZoGUILabel* m_lab_add3_anim_5 = nullptr;
    ZoGUIPanel* m_pan_AddThreeShine = nullptr;
    ZoGUILabel* m_lab_HelpBoxShine = nullptr;
    ZoGUIPanel* m_pan_HelpBoxShine = nullptr;
    ZoGUILabel* m_lab_TimeBonus_anim_5 = nullptr;
    ZoGUIPanel* m_pan_TimeBonus = nullptr;
    ZoGUILabel* m_lab_StepBonus_anim_5 = nullptr;
    ZoGUIPanel* m_pan_StepBonus = nullptr;
    ZoGUILabel* m_lab_Bubble_anim_5 = nullptr;
    ZoGUIPanel* m_pan_Bubble = nullptr;
    ZoGUILabel* m_lab_Sugar_anim_5 = nullptr;
    ZoGUIPanel* m_pan_Sugar = nullptr;
    ZoGUILabel* m_lab_Ray_anim = nullptr;
    ZoGUILabel* m_lab_Shine_anim = nullptr;
    ZoGUIPanel* m_pan_Ray = nullptr;
    ZoGUIPanel* m_pan_Change = nullptr;
    ZoGUILabel* m_lab_Change_anim = nullptr;
    ZoGUIPanel* m_pan_Readygo = nullptr;
    ZoGUIPanel* m_panel_ReadyAni = nullptr;
    ZoGUIPanel* m_pan_WeeklyReadygo = nullptr;
    ZoGUIPanel* m_panel_WeeklyReadyAni = nullptr;
    ZoGUIPanel* m_panel_Tenstep = nullptr;
    ZoGUIPanel* m_panel_Fivestep = nullptr;
    ZoGUIPicture* m_pic_BlackBG = nullptr;
    ZoGUIPanel* m_pan_Return = nullptr;
    ZoGUILabel* m_lab_Return_anim = nullptr;
    ZoGUIPanel* m_pan_Stepreward = nullptr;
    ZoGUILabel* m_lab_Stepreward_anim = nullptr;
    ZoGUILabel* m_lab_TimeWarn = nullptr;

    // Cloud tips (the target tip).
    ZoGUIPanel* m_pan_Cloud = nullptr;
    ZoGUILabel* m_lab_Cloud_anim = nullptr;
    ZoGUIPanel* m_pan_TargetTip = nullptr;
    ZoGUILabel* m_lab_Target = nullptr;
    ZoGUILabel* m_lab_TimeTarget = nullptr;
    ZoGUILabel* m_lab_WeeklyTarget = nullptr;
    std::vector<NormalGameCloudConditionSingleUIModel> m_CloudConditions;
    std::vector<WeekGameCloudConditionSingleUIModel> m_WeeklyCloudConditions;

    // Tutorial panel.
    ZoGUIPanel* m_pan_NewGuide = nullptr;
    ZoGUIPicture* m_pic_Passuntouch = nullptr;
    ZoGUIPicture* m_pic_GuideBlackBG = nullptr;
    ZoGUIPanel* m_pan_NewGuideText = nullptr;
    ZoGUIPictureCondition* m_picc_NewGuideicon = nullptr;
    ZoGUILabel* m_lab_NewGuide = nullptr;
    std::vector<ZoGUILabel*> m_lab_AniGuide;

    // Debug labels.
    ZoGUIPanel* m_pan_Debug = nullptr;
    ZoGUILabel* m_lab_Debug1 = nullptr;
    ZoGUILabel* m_lab_Debug2 = nullptr;
    ZoGUILabel* m_lab_Debugssss = nullptr;
};
