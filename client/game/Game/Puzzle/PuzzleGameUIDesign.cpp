/*
 * Builds the level HUD window from its layout, binds the layout's controls to member pointers by
 * name, and puts them in their first state. The window is created through a factory callback and
 * left hidden; once its children are loaded, OnLoadChildren runs one binding step for each area of
 * the HUD. The steps share no pointers, but several control names occur in more than one panel, so
 * which parent a lookup starts from decides which control is bound. A lookup can come back null,
 * and the lists differ in whether they keep or skip such gaps, so code that uses the members must
 * check for null.
 */
#include "PuzzleGameUIDesign.h"

#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "PuzzleGameUIImpl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

const ZoRTTI PuzzleGameUIDesign::sRTTI("PuzzleGameUIDesign", &VeyGame::VeyWindow::sRTTI);

namespace {

using VeyGame::FindControl;

// A numbered control name: the format filled with the decimal number.
std::string Numbered(const char* format, int n) {
    // The format must contain exactly one integer placeholder: "picc_Target_%d" with 2 gives
    // "picc_Target_2". A name of 64 characters or more would be cut off by snprintf and then
    // searched for in its shortened form; the names used here are far shorter.
    char name[64];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

// First states after binding, with or without the show or hide animation; a control that was
// not found is left alone.
void Shown(ZoGUIControl* control) { VeyGame::ShowControlIf(control, true, true); }
void Hidden(ZoGUIControl* control) { VeyGame::ShowControlIf(control, false, true); }
void ShownAtOnce(ZoGUIControl* control) { VeyGame::ShowControlIf(control, true); }
// Takes a possibly null label, so the binding steps can set a first text directly after a lookup
// without a check of their own.
void SetInitialText(ZoGUILabel* label, const char* text) {
    if (label != nullptr) label->SetTextA(text);
}

}  // namespace

// The bound controls are held as plain pointers and are not deleted here; only the lists that hold
// those pointers go away with the object.
PuzzleGameUIDesign::~PuzzleGameUIDesign() = default;

// Create is handed to the loader as the factory for the window object. When loading yields null,
// that null is returned, so the caller has to check the result.
ZoGUIWindow* PuzzleGameUIDesign::CreateInstance() {
    ZoGUIWindow* window = LoadTopWindow(kLayout, &PuzzleGameUIDesign::Create);
    // The HUD starts hidden whatever the layout says; the stage shows it.
    if (window != nullptr && window->mVisible) {
        // The flag is written directly, so OnHide is called by hand to let the window react to the
        // change. The flag is cleared first, so the handler already sees the window as hidden. A
        // window the layout left hidden skips both steps.
        window->mVisible = false;
        ZoGUIEventArgs args(window, 0, 0);
        window->OnHide(args);
    }
    return window;
}

// Makes the Impl class, not this one, so the loaded window carries the HUD's behaviour on top of
// these bindings. The new object is returned as a raw pointer and nothing here keeps it.
ZoGUIWindow* PuzzleGameUIDesign::Create() { return new VeyGame::PuzzleGameUIImpl(); }

// The base handler runs before the first lookup. The steps after it do not read pointers bound by
// one another, but within a step a parent panel has to be bound before the controls searched for
// under it.
void PuzzleGameUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pic_PauseBG = FindControl<ZoGUIPicture>(this, "pic_PauseBG");
    InitCloudTipsPanUIModel();
    InitFullScreenAnimationContainerUIModel();
    InitBuyStepPanUIModel();
    InitBuyItemPanUIModel();
    InitPauseGamePanUIModel();
    InitWeekGameTopPanUIModel();
    InitNormalGameTopPanUIModel();
    InitWeekGameUpPanUIModel();
    InitNormalGameUpPanUIModel();
    InitNewGuidePanUIModel();
}

void PuzzleGameUIDesign::InitCloudTipsPanUIModel() {
    m_pan_Cloud = FindControl<ZoGUIPanel>(this, "pan_Cloud");
    VeyGame::HideControl(m_pan_Cloud);
    m_lab_Cloud_anim = FindControl<ZoGUILabel>(this, "lab_Cloud_anim");
    VeyGame::HideControl(m_lab_Cloud_anim);
    m_pan_TargetTip = FindControl<ZoGUIPanel>(this, "pan_TargetTip");
    VeyGame::HideControl(m_pan_TargetTip);
    m_lab_Target = FindControl<ZoGUILabel>(m_pan_TargetTip, "lab_Target");
    m_lab_TimeTarget = FindControl<ZoGUILabel>(m_pan_TargetTip, "lab_TimeTarget");
    m_lab_WeeklyTarget = FindControl<ZoGUILabel>(m_pan_TargetTip, "lab_WeeklyTarget");

    // Emptying the list first keeps it at five rows if the children are loaded again. Each row is
    // added even when its panel is missing, so entry r - 1 belongs to pan_Passcondition r: row 4
    // is at index 3.
    m_CloudConditions.clear();
    for (int r = 1; r <= 5; ++r) {
        NormalGameCloudConditionSingleUIModel row;
        row.panel = FindControl<ZoGUIPanel>(this, Numbered("pan_Passcondition%d", r));
        VeyGame::HideControl(row.panel);
        // The suffix _1 is the same for every row and is not the row number. What tells the rows
        // apart is the search starting at row.panel.
        row.boss = FindControl<ZoGUIPicture>(row.panel, "pic_Boss_1");
        VeyGame::HideControl(row.boss);
        row.scoreNumber = FindControl<ZoGUILabel>(row.panel, "lab_Scorenumber_1");
        VeyGame::HideControl(row.scoreNumber);
        for (int j = 1; j <= 3; ++j) {
            auto* target = FindControl<ZoGUIPictureCondition>(row.panel, Numbered("picc_Target_%d", j));
            auto* number = FindControl<ZoGUILabel>(row.panel, Numbered("lab_Targetnumber_%d", j));
            // Only complete pairs count; half a pair stays as the layout has it.
            if (target == nullptr || number == nullptr) continue;
            // Both lists grow together, so one index reads a target and its number. The index is
            // not the layout's number once a pair is dropped: if lab_Targetnumber_2 is missing,
            // pair 3 sits at index 1.
            target->Hide(false);
            number->Hide(false);
            row.targets.push_back(target);
            row.targetNumbers.push_back(number);
        }
        m_CloudConditions.push_back(row);
    }

    m_WeeklyCloudConditions.clear();
    for (int r = 1; r <= 3; ++r) {
        WeekGameCloudConditionSingleUIModel row;
        row.panel = FindControl<ZoGUIPanel>(this, Numbered("pan_WeeklyPasscondition%d", r));
        VeyGame::HideControl(row.panel);
        for (int j = 1; j <= 3; ++j) {
            // Weekly icons have no number label, and a missing one is skipped, so later icons move
            // down an index. Only the row's panel is hidden above; the icons keep the visibility
            // the layout gives them.
            if (auto* target = FindControl<ZoGUIPictureCondition>(row.panel, Numbered("picc_WeeklyTarget%d", j))) {
                row.targets.push_back(target);
            }
        }
        m_WeeklyCloudConditions.push_back(row);
    }
}

// Puts the overlay effects in their resting state, so that none shows before the stage asks for
// it. Panels and labels that are bound without a Shown, Hidden or HideControl call keep the
// layout's state.
void PuzzleGameUIDesign::InitFullScreenAnimationContainerUIModel() {
    // Time-limit stage start.
    m_pan_TimeStageBegin = FindControl<ZoGUIPanel>(this, "pan_TimeStageBegin");
    Hidden(m_pan_TimeStageBegin);
    m_pic_TimeLOGO = FindControl<ZoGUIPicture>(m_pan_TimeStageBegin, "pic_TimeLOGO");
    Hidden(m_pic_TimeLOGO);
    m_lab_TimeWordAct = FindControl<ZoGUILabel>(m_pan_TimeStageBegin, "lab_TimeWordAct");
    Hidden(m_lab_TimeWordAct);
    m_lab_TimeNumAct = FindControl<ZoGUILabel>(m_pan_TimeStageBegin, "lab_TimeNumAct");

    // Win or lose banner.
    m_pan_PassOrNot = FindControl<ZoGUIPanel>(this, "pan_PassOrNot");
    // Only the two result labels are hidden; the visibility of pan_PassOrNot around them is left
    // alone.
    m_lab_Win_anim = FindControl<ZoGUILabel>(m_pan_PassOrNot, "lab_Win_anim");
    Hidden(m_lab_Win_anim);
    m_lab_Lost_anim = FindControl<ZoGUILabel>(m_pan_PassOrNot, "lab_Lost_anim");
    Hidden(m_lab_Lost_anim);

    // Flying-target effects: the template label hidden, its container shown.
    const struct {
        // Each row holds the addresses of two members, so the loop below can bind them by name. A
        // new effect of this kind needs one more row and no change to the loop.
        const char* label;
        ZoGUILabel** labelField;
        const char* panel;
        ZoGUIPanel** panelField;
    } flights[] = {
        {"lab_Ballon_anim_5", &m_lab_Ballon_anim_5, "pan_Ballon", &m_pan_Ballon},
        {"lab_add3_anim_5", &m_lab_add3_anim_5, "pan_AddThreeShine", &m_pan_AddThreeShine},
        {"lab_HelpBoxShine", &m_lab_HelpBoxShine, "pan_HelpBoxShine", &m_pan_HelpBoxShine},
        {"lab_TimeBonus_anim_5", &m_lab_TimeBonus_anim_5, "pan_TimeBonus", &m_pan_TimeBonus},
        {"lab_StepBonus_anim_5", &m_lab_StepBonus_anim_5, "pan_StepBonus", &m_pan_StepBonus},
        {"lab_Bubble_anim_5", &m_lab_Bubble_anim_5, "pan_Bubble", &m_pan_Bubble},
        {"lab_Sugar_anim_5", &m_lab_Sugar_anim_5, "pan_Sugar", &m_pan_Sugar},
    };
    for (const auto& flight : flights) {
        *flight.labelField = FindControl<ZoGUILabel>(this, flight.label);
        // The label and the panel are each looked up from the whole window, so one being absent
        // does not stop the other from being bound and set.
        VeyGame::HideControl(*flight.labelField);
        *flight.panelField = FindControl<ZoGUIPanel>(this, flight.panel);
        Shown(*flight.panelField);
    }

    // Ray.
    m_lab_Ray_anim = FindControl<ZoGUILabel>(this, "lab_Ray_anim");
    // The same pattern as the flights, written out because two labels share one panel: both labels
    // hidden, pan_Ray shown.
    VeyGame::HideControl(m_lab_Ray_anim);
    m_lab_Shine_anim = FindControl<ZoGUILabel>(this, "lab_Shine_anim");
    VeyGame::HideControl(m_lab_Shine_anim);
    m_pan_Ray = FindControl<ZoGUIPanel>(this, "pan_Ray");
    Shown(m_pan_Ray);

    // Board change.
    m_pan_Change = FindControl<ZoGUIPanel>(this, "pan_Change");
    m_lab_Change_anim = FindControl<ZoGUILabel>(m_pan_Change, "lab_Change_anim");

    // Ready-go.
    m_pan_Readygo = FindControl<ZoGUIPanel>(this, "pan_Readygo");
    m_panel_ReadyAni = FindControl<ZoGUIPanel>(m_pan_Readygo, "panel_ReadyAni");
    // Only the inner animation panel is hidden, here and for the weekly one; the outer panels keep
    // the layout's state.
    Hidden(m_panel_ReadyAni);
    m_pan_WeeklyReadygo = FindControl<ZoGUIPanel>(this, "pan_WeeklyReadygo");
    m_panel_WeeklyReadyAni = FindControl<ZoGUIPanel>(m_pan_WeeklyReadygo, "panel_WeeklyReadyAni");
    Hidden(m_panel_WeeklyReadyAni);

    // Step warnings.
    m_panel_Tenstep = FindControl<ZoGUIPanel>(this, "panel_Tenstep");
    Hidden(m_panel_Tenstep);
    m_panel_Fivestep = FindControl<ZoGUIPanel>(this, "panel_Fivestep");
    Hidden(m_panel_Fivestep);

    // The full-screen shadow: the first of the two in a window-wide walk.
    m_pic_BlackBG = FindControl<ZoGUIPicture>(this, "pic_BlackBG");
    // This binding depends on the order of controls in the layout. The guide area has a picture of
    // the same name, which InitNewGuidePanUIModel reaches by searching inside pan_NewGuide. If
    // that one came first in the walk, both members would point to it.
    Hidden(m_pic_BlackBG);

    // Return.
    m_pan_Return = FindControl<ZoGUIPanel>(this, "pan_Return");
    m_lab_Return_anim = FindControl<ZoGUILabel>(m_pan_Return, "lab_Return_anim");

    // Step reward.
    m_pan_Stepreward = FindControl<ZoGUIPanel>(this, "pan_Stepreward");
    VeyGame::HideControl(m_pan_Stepreward);
    m_lab_Stepreward_anim = FindControl<ZoGUILabel>(m_pan_Stepreward, "lab_Stepreward_anim");
    VeyGame::HideControl(m_lab_Stepreward_anim);

    // The time warning must not start by itself.
    m_lab_TimeWarn = FindControl<ZoGUILabel>(this, "lab_TimeWarn");
    // The empty check is needed because front() on an empty list is undefined. Only the first
    // animation has its play flag cleared; further ones in the list stay as the layout sets them.
    if (m_lab_TimeWarn != nullptr && !m_lab_TimeWarn->mFireAnimList.empty()) {
        m_lab_TimeWarn->mFireAnimList.front()->mPlay = false;
    }

    // Debug.
    m_pan_Debug = FindControl<ZoGUIPanel>(this, "pan_Debug");
    m_lab_Debug1 = FindControl<ZoGUILabel>(this, "lab_Debug1");
    m_lab_Debug2 = FindControl<ZoGUILabel>(this, "lab_Debug2");
    m_lab_Debugssss = FindControl<ZoGUILabel>(this, "lab_Debugssss");
}

// Binds the page that sells more steps or time. The visibility of pan_Morestep itself is not
// changed here, only that of the parts inside it.
void PuzzleGameUIDesign::InitBuyStepPanUIModel() {
    m_pan_Morestep = FindControl<ZoGUIPanel>(this, "pan_Morestep");
    ZoGUIPanel* page = m_pan_Morestep;
    m_lab_Diamondexplain = FindControl<ZoGUILabel>(page, "lab_Diamondexplain");
    m_lab_Goldexplain = FindControl<ZoGUILabel>(page, "lab_Goldexplain");
    // Searched under this page because pan_Buytool also has a lab_Diamondnumber; a search from the
    // window could return the other page's label.
    m_lab_Diamondnumber = FindControl<ZoGUILabel>(page, "lab_Diamondnumber");
    m_picc_Diamond = FindControl<ZoGUIPictureCondition>(page, "picc_Diamond");
    m_picc_dia = FindControl<ZoGUIPictureCondition>(page, "picc_dia");
    m_lab_Pricenumber = FindControl<ZoGUILabel>(page, "lab_Pricenumber");
    m_btn_cancel = FindControl<ZoGUIButton>(page, "btn_cancel");
    m_btn_use = FindControl<ZoGUIButton>(page, "btn_use");
    m_pan_Discount = FindControl<ZoGUIPanel>(page, "pan_Discount");
    m_lab_Activityitem = FindControl<ZoGUILabel>(page, "lab_Activityitem");
    m_lab_Pricenumberforgamepass = FindControl<ZoGUILabel>(page, "lab_Pricenumberforgamepass");
    m_lab_Toolnowprice = FindControl<ZoGUILabel>(page, "lab_Toolnowprice");
    m_lab_Toolthrough = FindControl<ZoGUILabel>(page, "lab_Toolthrough");
    m_lab_Baofa = FindControl<ZoGUILabel>(page, "lab_Baofa");
    Hidden(m_lab_Baofa);
    m_pan_PopStep = FindControl<ZoGUIPanel>(page, "pan_PopStep");
    // The page starts in its steps form, with pan_PopStep shown and pan_PopTime hidden. Switching
    // to the time form means changing both panels.
    Shown(m_pan_PopStep);
    m_pan_PopTime = FindControl<ZoGUIPanel>(page, "pan_PopTime");
    Hidden(m_pan_PopTime);
    m_lab_PopDecNum = FindControl<ZoGUILabel>(page, "lab_PopDecNum");
    // This array and the names below are parallel: index 3 pairs m_pic_Helpmebomb with
    // "pic_Helpmebomb". An added picture needs an entry at the same position in both and a higher
    // loop bound.
    ZoGUIPicture** pictures[] = {&m_pic_Paopao,     &m_pic_Helpme, &m_pic_bomb,
                                 &m_pic_Helpmebomb, &m_pic_Time,   &m_pic_HelpmeTime};
    const char* names[] = {"pic_Paopao", "pic_Helpme", "pic_bomb", "pic_Helpmebomb", "pic_Time", "pic_HelpmeTime"};
    for (int i = 0; i < 6; ++i) {
        *pictures[i] = FindControl<ZoGUIPicture>(page, names[i]);
        // All six pictures start hidden, so whoever opens the page has to show the ones that fit
        // the situation.
        Hidden(*pictures[i]);
    }
    m_lab_TimeNumber = FindControl<ZoGUILabel>(page, "lab_TimeNumber");
    Hidden(m_lab_TimeNumber);
}

void PuzzleGameUIDesign::InitBuyItemPanUIModel() {
    m_pan_Buytool = FindControl<ZoGUIPanel>(this, "pan_Buytool");
    ZoGUIPanel* page = m_pan_Buytool;
    m_btn_Back = FindControl<ZoGUIButton>(page, "btn_Back");
    // The member has a different name from the control, since the steps page already binds a
    // lab_Diamondnumber of its own.
    m_lab_ToolDiamondnumber = FindControl<ZoGUILabel>(page, "lab_Diamondnumber");
    m_picc_Toolicon = FindControl<ZoGUIPictureCondition>(page, "picc_Toolicon");
    m_lab_Toolname = FindControl<ZoGUILabel>(page, "lab_Toolname");
    m_lab_Toolexplain = FindControl<ZoGUILabel>(page, "lab_Toolexplain");
    m_lab_Tooltipsmore = FindControl<ZoGUILabel>(page, "lab_Tooltipsmore");
    m_ToolPrices.clear();
    // One row for each price option, added whether or not its controls were found, so option 2 is
    // always at index 1. The pointers inside a row can be null one by one.
    for (int i = 1; i <= 3; ++i) {
        ToolPrice row;
        row.discount = FindControl<ZoGUIPanel>(page, Numbered("pan_discount%d", i));
        row.number = FindControl<ZoGUILabel>(page, Numbered("lab_Toolnumber%d", i));
        row.price = FindControl<ZoGUILabel>(page, Numbered("lab_Toolprice%d", i));
        row.buy = FindControl<ZoGUIButton>(page, Numbered("btn_Buytool%d", i));
        row.activityItem = FindControl<ZoGUILabel>(page, Numbered("lab_Activityitem%d", i));
        row.oldPrice = FindControl<ZoGUILabel>(page, Numbered("lab_Toololdprice%d", i));
        row.nowPrice = FindControl<ZoGUILabel>(page, Numbered("lab_Toolnowprice%d", i));
        row.through = FindControl<ZoGUILabel>(page, Numbered("lab_Toolthrough%d", i));
        m_ToolPrices.push_back(row);
    }
    // The arrays count from 0 and the control names from 1, so index 0 holds lab_ToolTime1 and
    // rt_ToolTime1. Both kinds of time text start hidden.
    for (int i = 0; i < 3; ++i) {
        m_lab_ToolTime[i] = FindControl<ZoGUILabel>(page, Numbered("lab_ToolTime%d", i + 1));
        Hidden(m_lab_ToolTime[i]);
        m_rt_ToolTime[i] = FindControl<ZoGUIRichText>(page, Numbered("rt_ToolTime%d", i + 1));
        Hidden(m_rt_ToolTime[i]);
    }
}

void PuzzleGameUIDesign::InitPauseGamePanUIModel() {
    m_panel_Pause = FindControl<ZoGUIPanel>(this, "panel_Pause");
    Hidden(m_panel_Pause);
    m_btn_quit = FindControl<ZoGUIButton>(m_panel_Pause, "btn_quit");
    m_btn_continue = FindControl<ZoGUIButton>(m_panel_Pause, "btn_continue");
    m_btn_replay = FindControl<ZoGUIButton>(m_panel_Pause, "btn_replay");
    m_panel_WeeklyPause = FindControl<ZoGUIPanel>(this, "panel_WeeklyPause");
    Hidden(m_panel_WeeklyPause);
    // The weekly panel repeats the button names of the ordinary one. Searching from
    // m_panel_WeeklyPause keeps the two sets apart, so a click can be matched to the right panel
    // by comparing pointers.
    m_btn_WeeklyQuit = FindControl<ZoGUIButton>(m_panel_WeeklyPause, "btn_quit");
    m_btn_WeeklyContinue = FindControl<ZoGUIButton>(m_panel_WeeklyPause, "btn_continue");
    m_btn_WeeklyReplay = FindControl<ZoGUIButton>(m_panel_WeeklyPause, "btn_replay");
}

// The weekly top bar starts hidden and the ordinary one shown, so the HUD is in its ordinary form
// until a weekly stage switches them.
void PuzzleGameUIDesign::InitWeekGameTopPanUIModel() {
    m_pan_WeeklyRankTop = FindControl<ZoGUIPanel>(this, "pan_WeeklyRankTop");
    Hidden(m_pan_WeeklyRankTop);
    m_btn_WeeklyPause = FindControl<ZoGUIButton>(m_pan_WeeklyRankTop, "btn_Pause");
    m_lab_WeeklySkillCount = FindControl<ZoGUILabel>(m_pan_WeeklyRankTop, "lab_WeeklySkillCount");
    m_proBar_WeeklyBossBlood = FindControl<ZoGUIProgressBar>(m_pan_WeeklyRankTop, "proBar_WeeklyBossBlood");
}

void PuzzleGameUIDesign::InitNormalGameTopPanUIModel() {
    // This panel is found by its numeric id, not by name. A change of that id in the layout would
    // lose the panel and, with it, the pause button searched for beneath it.
    m_pan_Top = ZoDynamicCast<ZoGUIPanel>(RecChildByID(kNormalTopPanelId));
    Shown(m_pan_Top);
    m_btn_Pause = FindControl<ZoGUIButton>(m_pan_Top, "btn_Pause");
    Shown(m_btn_Pause);
    // The bars and the blood picture are searched from the window, not from m_pan_Top, so they are
    // found wherever the layout places them.
    m_proBar_Gas = FindControl<ZoGUIProgressBar>(this, "proBar_Gas");
    m_proBar_Gas_Red = FindControl<ZoGUIProgressBar>(this, "proBar_Gas_Red");
    m_proBar_Blood = FindControl<ZoGUIProgressBar>(this, "proBar_Blood");
    m_pic_Blood = FindControl<ZoGUIPicture>(this, "pic_Blood");
}

void PuzzleGameUIDesign::InitWeekGameUpPanUIModel() {
    m_pan_WeeklyRankUp = FindControl<ZoGUIPanel>(this, "pan_WeeklyRankUp");
    Hidden(m_pan_WeeklyRankUp);
    ZoGUIPanel* bar = m_pan_WeeklyRankUp;
    // lab_StepNum, the pic_Star pictures and the pan_PassCondition panels have the same names in
    // the ordinary bar, so these lookups must start from the weekly bar.
    m_lab_WeeklyStepNum = FindControl<ZoGUILabel>(bar, "lab_StepNum");
    m_lab_WeeklyScore = FindControl<ZoGUILabel>(bar, "lab_WeeklyScore");
    m_lab_WeeklyNum = FindControl<ZoGUILabel>(bar, "lab_Num");
    m_proBar_WeeklyScore = FindControl<ZoGUIProgressBar>(bar, "proBar_WeeklyScore");
    for (int k = 0; k < 3; ++k) {
        m_pic_WeeklyStar[k] = FindControl<ZoGUIPicture>(bar, Numbered("pic_Star%d", k + 1));
        // The weekly stars are shown explicitly, while the ordinary stars bound in
        // InitNormalGameUpPanUIModel keep the layout's state.
        ShownAtOnce(m_pic_WeeklyStar[k]);
    }
    m_WeeklyPassConditions.clear();
    for (int r = 1; r <= 3; ++r) {
        WeekGamePassConSingleUIModel row;
        row.panel = FindControl<ZoGUIPanel>(bar, Numbered("pan_PassCondition%d", r));
        // All three icon names are tried for every row and missing ones are skipped, so the list's
        // size is the number of icons found. If a row lacks picc_PassCondition2, the third icon is
        // at index 1.
        for (int j = 1; j <= 3; ++j) {
            if (auto* icon = FindControl<ZoGUIPictureCondition>(row.panel, Numbered("picc_PassCondition%d", j))) {
                row.icons.push_back(icon);
            }
        }
        m_WeeklyPassConditions.push_back(row);
    }
}

void PuzzleGameUIDesign::InitNormalGameUpPanUIModel() {
    m_pan_Up = FindControl<ZoGUIPanel>(this, "pan_Up");
    Shown(m_pan_Up);
    ZoGUIPanel* bar = m_pan_Up;
    m_proBar_Score = FindControl<ZoGUIProgressBar>(bar, "proBar_Score");
    for (int k = 0; k < 3; ++k) {
        m_pic_Star[k] = FindControl<ZoGUIPicture>(bar, Numbered("pic_Star%d", k + 1));
    }
    m_pan_Step = FindControl<ZoGUIPanel>(bar, "pan_Step");
    // The bar starts in its form for step-limited stages, with the step counter shown and the
    // clock panel hidden further down.
    Shown(m_pan_Step);
    m_lab_StepNum = FindControl<ZoGUILabel>(bar, "lab_StepNum");
    SetInitialText(m_lab_StepNum, "0");
    m_pan_Time = FindControl<ZoGUIPanel>(bar, "pan_Time");
    Hidden(m_pan_Time);
    m_lab_Time = FindControl<ZoGUILabel>(bar, "lab_Time");
    m_lab_TimeNum = FindControl<ZoGUILabel>(bar, "lab_TimeNum");
    m_lab_TimeNum_1 = FindControl<ZoGUILabel>(bar, "lab_TimeNum_1");
    m_lab_TimeNum_2 = FindControl<ZoGUILabel>(bar, "lab_TimeNum_2");
    // All three clock labels get the same first text, so none shows the layout's sample text
    // before the first time update.
    for (ZoGUILabel* clock : {m_lab_TimeNum, m_lab_TimeNum_1, m_lab_TimeNum_2}) {
        SetInitialText(clock, "0:00");
    }
    m_lab_Score = FindControl<ZoGUILabel>(bar, "lab_Score");
    SetInitialText(m_lab_Score, "0");
    m_lab_Num = FindControl<ZoGUILabel>(bar, "lab_Num");
    m_lab_Box_anim = FindControl<ZoGUILabel>(this, "lab_Box_anim");
    Hidden(m_lab_Box_anim);
    m_lab_Word = FindControl<ZoGUILabel>(this, "lab_Word");

    // Row r holds r entries in each list; what the layout lacks stays as null.
    m_PassConditions.clear();
    for (int r = 1; r <= 3; ++r) {
        NormalGamePassConSingleUIModel row;
        row.panel = FindControl<ZoGUIPanel>(bar, Numbered("pan_PassCondition%d", r));
        // Row r has room for r conditions, so the row for two targets is m_PassConditions[1], with
        // two entries in each list. Null entries are kept, unlike in the weekly rows: if the
        // second icon is missing, icons[1] is null and numbers[1] still belongs to the second
        // condition.
        for (int j = 1; j <= r; ++j) {
            row.icons.push_back(FindControl<ZoGUIPictureCondition>(row.panel, Numbered("picc_PassCondition%d", j)));
            row.numbers.push_back(FindControl<ZoGUILabel>(row.panel, Numbered("lab_ConditionNum%d", j)));
            row.ticks.push_back(FindControl<ZoGUILabel>(row.panel, Numbered("lab_tick%d", j)));
        }
        m_PassConditions.push_back(row);
    }
}

void PuzzleGameUIDesign::InitNewGuidePanUIModel() {
    m_pan_NewGuide = FindControl<ZoGUIPanel>(this, "pan_NewGuide");
    // The guide panel itself is shown while its touch blocker, shadow, text panel and touch labels
    // are hidden below, so a tutorial step only has to show the parts it needs.
    ShownAtOnce(m_pan_NewGuide);
    ZoGUIPanel* guide = m_pan_NewGuide;
    m_pic_Passuntouch = FindControl<ZoGUIPicture>(guide, "pic_Passuntouch");
    VeyGame::HideControl(m_pic_Passuntouch);
    // The second picture of this name. Starting from the guide panel keeps it apart from the
    // full-screen shadow in m_pic_BlackBG.
    m_pic_GuideBlackBG = FindControl<ZoGUIPicture>(guide, "pic_BlackBG");
    VeyGame::HideControl(m_pic_GuideBlackBG);
    m_pan_NewGuideText = FindControl<ZoGUIPanel>(guide, "pan_NewGuideText");
    VeyGame::HideControl(m_pan_NewGuideText);
    m_picc_NewGuideicon = FindControl<ZoGUIPictureCondition>(guide, "picc_NewGuideicon");
    m_lab_NewGuide = FindControl<ZoGUILabel>(guide, "lab_NewGuide");
    m_lab_AniGuide.clear();
    // These names count from 0, so the list index equals the number in the name: lab_AniGuide3 is
    // at index 3. A missing label is stored as null to keep that match, and the list always has
    // five entries.
    for (int n = 0; n < 5; ++n) {
        ZoGUILabel* touch = FindControl<ZoGUILabel>(guide, Numbered("lab_AniGuide%d", n));
        VeyGame::HideControl(touch);
        m_lab_AniGuide.push_back(touch);
    }
}
