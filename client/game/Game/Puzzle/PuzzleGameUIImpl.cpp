// The level HUD page: construction, frame, drawing, show hook, touches and the plain displays.

#include "PuzzleGameUIImpl.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "DeviceAdaptor.h"
#include "IconPicture.h"
#include "PuzzleGamePost.h"
#include "StringHelpers.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

const ZoRTTI PuzzleGameUIImpl::sRTTI("PuzzleGameUIImpl", &VeyWindow::sRTTI);

namespace {

// Game events of the page's own concern.
constexpr std::int32_t kLevelItemUseConfirmed = 621;
// These four go out through PuzzlePost::AI from the mouse handlers below, and only for the
// tutorial's touch cover; the confirmed item use goes through PuzzlePost::Entities.
constexpr std::int32_t kLevelGuideTouchDown = 738;
constexpr std::int32_t kLevelGuideTouchUp = 739;
constexpr std::int32_t kLevelGuideClick = 740;
constexpr std::int32_t kLevelGuideDrag = 741;

// Frames over which the step count rolls (about a second) and the share of the gap the shown
// score closes per frame.
constexpr std::int32_t kStepScrollFrames = 30;
constexpr std::int32_t kScoreScrollFrames = 5;

// The order is the index order of mHandActors and of the hand numbers that ShowHandTips works
// with; changing it here alone would show the wrong hand.
const char* const kHandNames[4] = {"help_left", "help_right", "help_up", "help_down"};

// A control without an n-th fire animation is passed over.
void PlayFireAnim(ZoGUIControl* control, std::size_t n) {
    if (ZoGUIActorRef* anim = FireAnim(control, n)) anim->mPlay = true;
}

void SetBar(ZoGUIProgressBar* bar, float value) {
    if (bar != nullptr) bar->SetProgress(value);
}

// A control already at full scale is left alone, which saves the recursive recalculation that a
// changed scale needs.
void SetFullScale(ZoGUIControl* control) {
    if (control == nullptr || (control->mScale.x == 1.0f && control->mScale.y == 1.0f)) return;
    control->mScale = ZoVector2(1.0f, 1.0f);
    control->RecalcRecur();
}

// Minutes, ":" and two-digit seconds; a negative rest shows as 00.
std::string ClockText(int seconds) {
    // 125 seconds give 2 minutes and a rest of 5, shown as "2:05". For -5 the division gives 0
    // minutes and a rest of -5, shown as "0:00".
    const int minutes = seconds / 60;
    int rest = seconds - 60 * minutes;
    if (rest < 0) rest = 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%d:%02d", minutes, rest);
    return text;
}

// Destroys flight records; their labels, clones made for the flight, leave their panels and go
// with them, while a label of the layout itself is only hidden.
void DropFlights(std::vector<FlyingUpBallon*>& flights, const ZoGUIControl* layoutLabel) {
    for (FlyingUpBallon* flight : flights) {
        // The label is read before the record is deleted, because the record holds the only
        // pointer to it used here.
        ZoGUIControl* label = flight->mLabel;
        delete flight;
        if (label == nullptr) continue;
        // The layout's label stays in its panel for later use; only its visibility and its user
        // value are put back.
        if (label == layoutLabel) {
            label->Hide(false);
            label->mUserValue = 0;
            continue;
        }
        // The clone leaves its parent before it is deleted, so the panel keeps no pointer to a
        // destroyed child.
        if (label->mParent != nullptr) label->mParent->DelChild(label, false);
        delete label;
    }
    flights.clear();
}

}  // namespace

// A record owns its controller but not its label, so whoever drops a record has to deal with the
// label separately, as DropFlights and Update do.
FlyingUpBallon::~FlyingUpBallon() { delete mFlyController; }

// The hands exist from construction on, before any control is bound. They start hidden, and
// ShowHandTips makes them visible.
PuzzleGameUIImpl::PuzzleGameUIImpl() {
    for (int i = 0; i < 4; ++i) {
        mHandActors[i] = CreateActor("Game/Action/", "pveEff_1.zoAction", kHandNames[i]);
    }
}

// The page owns the flight records and the hand actors. The labels of the flights are not deleted
// here, only the records that point to them.
PuzzleGameUIImpl::~PuzzleGameUIImpl() {
    for (FlyingUpBallon* flight : mFlights) {
        delete flight;
    }
    mFlights.clear();
    for (FlyingUpBallon* flight : mRayFlights) {
        delete flight;
    }
    mRayFlights.clear();
    for (Zo2DSActorRef*& hand : mHandActors) {
        delete hand;
        hand = nullptr;
    }
}

// Always returns a new reference that the caller owns, even when the manager, the file or the
// actor isn't found. It starts hidden, at the centre of the screen and at the device's scale.
Zo2DSActorRef* PuzzleGameUIImpl::CreateActor(std::string folder, std::string file, std::string actor) {
    auto* ref = new Zo2DSActorRef(nullptr);
    Zo2DSActorFileMgr* files = Zo2DSActorFileMgr::sInstance;
    if (files != nullptr) {
        const std::uint32_t fileId = files->GetFileID(folder, file, true);
        // An invalid file id must not reach GetFile; it ends as actor id -1, the same as a name
        // that isn't in the file.
        Zo2DSActorFile* actors = fileId != Zo2DSAssetFileMgr::kInvalidIndex ? files->GetFile(fileId) : nullptr;
        // An action file without that actor leaves the reference empty: it draws nothing.
        const std::int32_t actorId = actors != nullptr ? actors->GetAssetID(actor) : -1;
        if (actorId >= 0) ref->SetActor(fileId, static_cast<std::uint32_t>(actorId));
    }
    ref->SetVisible(false);
    const DeviceAdaptor* adaptor = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (adaptor != nullptr) {
        // Only x and y follow the device scale. The centre uses whole-number halves, so a screen
        // 1281 wide gives x = 640.
        ref->LocalScale = ZoVector3(adaptor->GetScale(), adaptor->GetScale(), 1.0f);
        ref->LocalTrans = ZoVector3(static_cast<float>(adaptor->GetScreenWidth() / 2),
                                    static_cast<float>(adaptor->GetScreenHeight() / 2), 0.0f);
    }
    // Set even when there was no adaptor, so the first update takes up the transform in any case.
    ref->mLocalChanged = true;
    return ref;
}

// Gathers the bound controls into arrays and lists so that the other methods can reach them by
// number, then hides what must not be visible at the start. The controls have to be bound already:
// many are used below without a null test. ResetForNewStage and OnEventShow work on the lists
// built here.
void PuzzleGameUIImpl::OnBound() {
    VeyUI_PuzzleBinder& ui = mUi;
    CloudTipsPanUIModel& cloud = ui.cloudTipsPanUIModel;
    FullScreenAnimationContainerUIModel& shows = ui.fullScreenAnimationContainerUIModel;
    m_pic_Star = {ui.pan_Up.pic_Star1, ui.pan_Up.pic_Star2, ui.pan_Up.pic_Star3};
    // Row r holds r ticks, icons and numbers, so the row is chosen by how many conditions a stage
    // has and the entries then match one to one.
    m_PassConditions = {
        {ui.pan_Up.pan_PassCondition1,
         {ui.pan_Up.pan_PassCondition1_lab_tick1},
         {ui.pan_Up.pan_PassCondition1_picc_PassCondition1},
         {ui.pan_Up.pan_PassCondition1_lab_ConditionNum1}},
        {ui.pan_Up.pan_PassCondition2,
         {ui.pan_Up.pan_PassCondition2_lab_tick1, ui.pan_Up.pan_PassCondition2_lab_tick2},
         {ui.pan_Up.pan_PassCondition2_picc_PassCondition1, ui.pan_Up.pan_PassCondition2_picc_PassCondition2},
         {ui.pan_Up.pan_PassCondition2_lab_ConditionNum1, ui.pan_Up.pan_PassCondition2_lab_ConditionNum2}},
        {ui.pan_Up.pan_PassCondition3,
         {ui.pan_Up.pan_PassCondition3_lab_tick1, ui.pan_Up.pan_PassCondition3_lab_tick2, ui.pan_Up.lab_tick3},
         {ui.pan_Up.pan_PassCondition3_picc_PassCondition1, ui.pan_Up.pan_PassCondition3_picc_PassCondition2,
          ui.pan_Up.picc_PassCondition3},
         {ui.pan_Up.pan_PassCondition3_lab_ConditionNum1, ui.pan_Up.pan_PassCondition3_lab_ConditionNum2,
          ui.pan_Up.lab_ConditionNum3}},
    };
    m_pic_WeeklyStar = {ui.pan_WeeklyRankUp.pic_Star1, ui.pan_WeeklyRankUp.pic_Star2, ui.pan_WeeklyRankUp.pic_Star3};
    m_WeeklyPassConditions = {
        {ui.pan_WeeklyRankUp.pan_PassCondition1, {ui.pan_WeeklyRankUp.pan_PassCondition1_picc_PassCondition1}},
        {ui.pan_WeeklyRankUp.pan_PassCondition2,
         {ui.pan_WeeklyRankUp.pan_PassCondition2_picc_PassCondition1,
          ui.pan_WeeklyRankUp.pan_PassCondition2_picc_PassCondition2}},
        {ui.pan_WeeklyRankUp.pan_PassCondition3,
         {ui.pan_WeeklyRankUp.pan_PassCondition3_picc_PassCondition1,
          ui.pan_WeeklyRankUp.pan_PassCondition3_picc_PassCondition2, ui.pan_WeeklyRankUp.picc_PassCondition3}},
    };
    // The order of the rows is the number a buy button carries: OnEventShow tags row 0 with "1"
    // and row 2 with "3".
    m_ToolPrices = {
        {ui.pan_Buytool.btn_Buytool1, ui.pan_Buytool.lab_Toolnumber1, ui.pan_Buytool.lab_Toolprice1,
         ui.pan_Buytool.lab_Toolthrough1, ui.pan_Buytool.lab_Toololdprice1, ui.pan_Buytool.lab_Toolnowprice1,
         ui.pan_Buytool.lab_Activityitem1, ui.pan_Buytool.pan_discount1, ui.pan_Buytool.picc_Toolpack1,
         ui.pan_Buytool.picc_Toolcoin1},
        {ui.pan_Buytool.btn_Buytool2, ui.pan_Buytool.lab_Toolnumber2, ui.pan_Buytool.lab_Toolprice2,
         ui.pan_Buytool.lab_Toolthrough2, ui.pan_Buytool.lab_Toololdprice2, ui.pan_Buytool.lab_Toolnowprice2,
         ui.pan_Buytool.lab_Activityitem2, ui.pan_Buytool.pan_discount2, ui.pan_Buytool.picc_Toolpack2,
         ui.pan_Buytool.picc_Toolcoin2},
        {ui.pan_Buytool.btn_Buytool3, ui.pan_Buytool.lab_Toolnumber3, ui.pan_Buytool.lab_Toolprice3,
         ui.pan_Buytool.lab_Toolthrough3, ui.pan_Buytool.lab_Toololdprice3, ui.pan_Buytool.lab_Toolnowprice3,
         ui.pan_Buytool.lab_Activityitem3, ui.pan_Buytool.pan_discount3, ui.pan_Buytool.picc_Toolpack3,
         ui.pan_Buytool.picc_Toolcoin3},
    };
    m_lab_ToolTime = {ui.pan_Buytool.lab_ToolTime1, ui.pan_Buytool.lab_ToolTime2, ui.pan_Buytool.lab_ToolTime3};
    m_rt_ToolTime = {ui.pan_Buytool.rt_ToolTime1, ui.pan_Buytool.rt_ToolTime2, ui.pan_Buytool.rt_ToolTime3};
    // The cards differ in what they hold: the first has one target, the second and third none, the
    // fourth two and the fifth three. The third has no boss picture either. mTargetCard counts
    // them from 1.
    m_CloudConditions = {
        {cloud.pan_Passcondition1,
         {cloud.pan_Passcondition1_picc_Target_1},
         {cloud.pan_Passcondition1_lab_Targetnumber_1},
         cloud.pan_Passcondition1_pic_Boss_1,
         cloud.pan_Passcondition1_lab_Scorenumber_1},
        {cloud.pan_Passcondition2,
         {},
         {},
         cloud.pan_Passcondition2_pic_Boss_1,
         cloud.pan_Passcondition2_lab_Scorenumber_1},
        {cloud.pan_Passcondition3, {}, {}, nullptr, cloud.pan_Passcondition3_lab_Scorenumber_1},
        {cloud.pan_Passcondition4,
         {cloud.pan_Passcondition4_picc_Target_1, cloud.pan_Passcondition4_picc_Target_2},
         {cloud.pan_Passcondition4_lab_Targetnumber_1, cloud.pan_Passcondition4_lab_Targetnumber_2},
         cloud.pan_Passcondition4_pic_Boss_1,
         cloud.pan_Passcondition4_lab_Scorenumber_1},
        {cloud.pan_Passcondition5,
         {cloud.pan_Passcondition5_picc_Target_1, cloud.pan_Passcondition5_picc_Target_2, cloud.picc_Target_3},
         {cloud.pan_Passcondition5_lab_Targetnumber_1, cloud.pan_Passcondition5_lab_Targetnumber_2,
          cloud.lab_Targetnumber_3},
         cloud.pan_Passcondition5_pic_Boss_1,
         cloud.pan_Passcondition5_lab_Scorenumber_1},
    };
    m_WeeklyCloudConditions = {
        {cloud.pan_WeeklyPasscondition1, {cloud.pan_WeeklyPasscondition1_picc_WeeklyTarget1}},
        {cloud.pan_WeeklyPasscondition2,
         {cloud.pan_WeeklyPasscondition2_picc_WeeklyTarget1, cloud.pan_WeeklyPasscondition2_picc_WeeklyTarget2}},
        {cloud.pan_WeeklyPasscondition3,
         {cloud.pan_WeeklyPasscondition3_picc_WeeklyTarget1, cloud.pan_WeeklyPasscondition3_picc_WeeklyTarget2,
          cloud.picc_WeeklyTarget3}},
    };
    m_lab_AniGuide = {ui.pan_NewGuide.lab_AniGuide0, ui.pan_NewGuide.lab_AniGuide1, ui.pan_NewGuide.lab_AniGuide2,
                      ui.pan_NewGuide.lab_AniGuide3, ui.pan_NewGuide.lab_AniGuide4};

    // The target tip and its cards wait for the stage's targets.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(cloud.pan_Cloud), static_cast<ZoGUIControl*>(cloud.lab_Cloud_anim),
          static_cast<ZoGUIControl*>(cloud.pan_TargetTip)}) {
        control->Hide(false);
    }
    // The boss goes through HideControl because the third card has none; panel and score label
    // exist on all five and are called directly. The parts are hidden one by one, so showing a
    // card's panel alone doesn't bring up stale contents.
    for (const NormalGameCloudConditionSingleUIModel& card : m_CloudConditions) {
        card.panel->Hide(false);
        HideControl(card.boss);
        card.scoreNumber->Hide(false);
        for (ZoGUIControl* target : card.targets) target->Hide(false);
        for (ZoGUIControl* number : card.targetNumbers) number->Hide(false);
    }
    for (const WeekGameCloudConditionSingleUIModel& card : m_WeeklyCloudConditions) card.panel->Hide(false);
    // The banners' parts that their panels show when they play.
    for (ZoGUIControl* part :
         {static_cast<ZoGUIControl*>(shows.pic_TimeLOGO), static_cast<ZoGUIControl*>(shows.lab_TimeWordAct),
          static_cast<ZoGUIControl*>(shows.lab_Win_anim), static_cast<ZoGUIControl*>(shows.lab_Lost_anim),
          static_cast<ZoGUIControl*>(shows.panel_ReadyAni), static_cast<ZoGUIControl*>(shows.panel_WeeklyReadyAni),
          static_cast<ZoGUIControl*>(ui.pan_Morestep.lab_Baofa),
          static_cast<ZoGUIControl*>(ui.pan_Morestep.pan_PopTime), static_cast<ZoGUIControl*>(ui.pan_Up.pan_Time)}) {
        part->Hide(true);
    }
    // The time warning must not start by itself.
    if (!shows.lab_TimeWarn->mFireAnimList.empty()) shows.lab_TimeWarn->mFireAnimList.front()->mPlay = false;
    // The tutorial's shadow, dialog and touch marks wait for the tutorial.
    ui.pan_NewGuide.pic_BlackBG->Hide(false);
    ui.pan_NewGuide.pan_NewGuideText->Hide(false);
    // Hidden individually, since ShowNewGuideTouchAnim brings up only the first of these marks.
    for (ZoGUIControl* touch : m_lab_AniGuide) touch->Hide(false);
    // The boss fight's bars say what they measure.
    ShowIcon(ui.pan_Top.pic_Blood, kIconBossLife);
    ShowIcon(ui.pan_Top.pic_Anger, kIconPetAnger);
    BindToolBar();
}

// One frame of the page: a waiting gift tool is reported first, then the window, the rolling
// numbers, the flights, the boss display and the hands move on, and last come the target tip's two
// countdowns and a pending ready-go.
void PuzzleGameUIImpl::Update(float seconds) {
    // -1 means no gift tool is waiting. The event receives the member's address, so the value must
    // stay until the post returns; clearing it afterwards makes each gift go out once.
    if (mPendingGiftTool != -1) {
        PuzzlePost::Entities(kLevelItemUseConfirmed, &mPendingGiftTool);
        mPendingGiftTool = -1;
    }
    VeyWindow::Update(seconds);
    RefreshLimitTime();
    // The step label is written every frame, so a text set by other means lasts only until the
    // next update. Changes have to go through mStepScroll.
    mStepScroll.Update();
    SetStepLabelNum(mStepScroll.GetCurrent());
    mScoreScroll.Update();
    // This both shows the score and restarts the scroll from the shown value towards mScoreTarget,
    // so a target changed in mid-roll is picked up on the next frame.
    SetScrollScore(mScoreScroll.GetCurrent());
    // Unlike the rays below, these flights are only moved on here; their records stay in the list
    // when the label is hidden, until something else drops them.
    for (FlyingUpBallon* flight : mFlights) {
        if (flight->mFlyController != nullptr) flight->mFlyController->Update(seconds);
    }
    for (auto it = mRayFlights.begin(); it != mRayFlights.end();) {
        FlyingUpBallon* ray = *it;
        if (ray->mFlyController != nullptr) ray->mFlyController->Update(seconds);
        // A visible label means the ray is still flying. A hidden one, or a record without a
        // label, ends it.
        ZoGUIControl* label = ray->mLabel;
        if (label != nullptr && label->mVisible) {
            ++it;
            continue;
        }
        // A spent ray's label is a clone of the template: out of the panel and gone.
        delete ray;
        // erase returns the next element, so the iterator is not advanced again here. The label
        // was read from the record before that was deleted.
        it = mRayFlights.erase(it);
        if (label != nullptr) {
            if (label->mParent != nullptr) label->mParent->DelChild(label, false);
            delete label;
        }
    }
    UpdateFightBossUIStatus();
    // Hidden hands are updated too; visibility matters only in Render.
    for (Zo2DSActorRef* hand : mHandActors) {
        if (hand != nullptr) hand->Update(seconds);
    }
    // The test against 0 comes first, so the counter rests at 0 and the block runs once, in the
    // frame that takes it from 1 to 0. The card and the three target labels then go back to full
    // scale.
    if (mTargetScaleFrames > 0 && --mTargetScaleFrames == 0) {
        if (mGameMode == 2) {
            // Cards count from 1, so card 3 is element 2. The reset value -1 fails this test and
            // no card is touched; the size test covers a list that isn't filled yet.
            if (mTargetCard >= 1 && mTargetCard <= 3 &&
                static_cast<std::size_t>(mTargetCard) <= m_WeeklyCloudConditions.size()) {
                SetFullScale(m_WeeklyCloudConditions[static_cast<std::size_t>(mTargetCard - 1)].panel);
            }
        } else if (mTargetCard >= 1 && mTargetCard <= 5 &&
                   static_cast<std::size_t>(mTargetCard) <= m_CloudConditions.size()) {
            SetFullScale(m_CloudConditions[static_cast<std::size_t>(mTargetCard - 1)].panel);
        }
        SetFullScale(mUi.cloudTipsPanUIModel.lab_TimeTarget);
        SetFullScale(mUi.cloudTipsPanUIModel.lab_Target);
        SetFullScale(mUi.cloudTipsPanUIModel.lab_WeeklyTarget);
    }
    // The flag is cleared as the hide animation starts, so that animation is begun once and not on
    // every later frame.
    if (mTargetTipRunning) {
        mTargetTipTimer -= seconds;
        if (mTargetTipTimer <= 0.0f) {
            mUi.cloudTipsPanUIModel.pan_TargetTip->SetHideAnimPlay();
            mTargetTipRunning = false;
        }
    }
    PostPendingReadyGo();
}

// The hands are drawn after the window, so they lie over its controls.
void PuzzleGameUIImpl::Render() {
    VeyWindow::Render();
    for (Zo2DSActorRef* hand : mHandActors) {
        if (hand != nullptr && hand->IsVisible()) hand->Render();
    }
}

// Prepares the page each time the window itself is shown: conditions and stars at rest, score bar
// empty, tools tagged and refreshed, buy page closed.
void PuzzleGameUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventShow(args);
    // The show of another control can arrive here as well; without this test it would wipe the
    // pass conditions and the score bar in mid-level.
    if (args.mSender != this) return;
    // Mode 2 uses the weekly bars; any other value, including the timed mode 1, uses the normal
    // ones. The same test decides between the two halves throughout the page.
    if (mGameMode == 2) {
        for (WeekGamePassConSingleUIModel& row : m_WeeklyPassConditions) ShowControlIf(row.panel, false, true);
        for (ZoGUIPicture* star : m_pic_WeeklyStar) StopFireAnim(star, 0);
        SetBar(mUi.pan_WeeklyRankUp.proBar_WeeklyScore, 0.0f);
    } else {
        for (NormalGamePassConSingleUIModel& row : m_PassConditions) ShowControlIf(row.panel, false, true);
        for (ZoGUIPicture* star : m_pic_Star) StopFireAnim(star, 0);
        ShowControlIf(mUi.pan_Up.lab_Word, false, true);
        SetBar(mUi.pan_Up.proBar_Score, 0.0f);
    }
    for (std::size_t k = 0; k < m_Tools.size(); ++k) {
        SingleCommonToolUIModel& slot = m_Tools[k];
        ShowControlIf(slot.noUse, false, true);
        ShowControlIf(slot.weeklyNoUse, false, true);
        // Slot 0 is tagged "4", slot 1 "5" and so on. The normal and the weekly button of a slot
        // carry the same text, so a click means the same tool in either mode.
        const std::string kind = std::to_string(k + 4);
        if (slot.tool != nullptr) slot.tool->mUserText = kind;
        if (slot.weeklyTool != nullptr) slot.weeklyTool->mUserText = kind;
    }
    // Rows count from 1 here, not from 4 as the tools above.
    for (std::size_t i = 0; i < m_ToolPrices.size(); ++i) {
        if (m_ToolPrices[i].buy != nullptr) m_ToolPrices[i].buy->mUserText = std::to_string(i + 1);
    }
    InitItemUseState();
    RefreshItem();
    CloseBuyPage();
    OnDisableTool(8);
    OnDisableTool(9);
}

void PuzzleGameUIImpl::OnEventHide(ZoGUIEventArgs& args) { VeyWindow::OnEventHide(args); }

void PuzzleGameUIImpl::OnEventRenderBack(ZoGUIEventArgs& args) { VeyWindow::OnEventRenderBack(args); }

void PuzzleGameUIImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseDown(args);
    // Only the touch cover's events go to the tutorial; presses on other controls end with the
    // base class's handling.
    if (args.mSender != mUi.pan_NewGuide.pic_Passuntouch) return;
    PuzzlePost::AI(kLevelGuideTouchDown, &args);
    // Marks the start of a press. OnEventMouseDrag forwards nothing until this is set, and
    // OnEventMouseRise clears it.
    mCoverPressed = true;
}

void PuzzleGameUIImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseRise(args);
    if (args.mSender != mUi.pan_NewGuide.pic_Passuntouch) return;
    PuzzlePost::AI(kLevelGuideTouchUp, &args);
    // A rise on another control returns above, so it leaves the press marked as held.
    mCoverPressed = false;
}

void PuzzleGameUIImpl::OnEventMouseDrag(ZoGUIEventArgs& args) {
    // Every drag of a press goes to the tutorial: a swipe that starts slowly only passes the
    // runner's distance test on a later drag. The runner itself takes one swipe per press.
    if (args.mSender != mUi.pan_NewGuide.pic_Passuntouch || !mCoverPressed) return;
    PuzzlePost::AI(kLevelGuideDrag, &args);
}

void PuzzleGameUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventMouseClick(args);
    if (args.mSender != mUi.pan_NewGuide.pic_Passuntouch) return;
    // A click is posted as an event of its own, besides the touch-down and touch-up ones.
    PuzzlePost::AI(kLevelGuideClick, &args);
}

// Puts the page's state and controls back for another stage without rebuilding the window. State
// kept from stage to stage and not cleared here would show up in the next one, so a new member of
// that kind needs a line in this method.
void PuzzleGameUIImpl::ResetForNewStage() {
    mGameMode = 0;
    mHandTipIndex = -1;
    mTimeLimit = 0;
    mScoreBarMax = 0;
    mPassConditionCount = 0;
    mStepCount = 0;
    // A fresh scroll is needed along with the count: Update writes the scroll's current value into
    // the label every frame, so an old roll would overwrite the "0" set below.
    mStepScroll = NumberScroll();
    mScoreTarget = 0;
    mScoreScroll = NumberScroll();
    mBalloonTargetPic = nullptr;
    mSugarTargetPic = nullptr;
    mSodaTargetPic = nullptr;
    mIceBearTargetPic = nullptr;
    // The first list may hold the layout's own label, which has to survive; the rays' labels are
    // all clones, so null is passed and none is spared.
    DropFlights(mFlights, mUi.fullScreenAnimationContainerUIModel.lab_add3_anim_5);
    DropFlights(mRayFlights, nullptr);
    // The entries are set back to enabled but the list keeps its length.
    std::fill(mToolEnabled.begin(), mToolEnabled.end(), true);
    mCoverPressed = false;
    mToolUsesLeft.clear();
    mTargetCard = -1;
    mTargetScaleFrames = 0;
    // The timer is filled in advance but doesn't run until mTargetTipRunning is set.
    mTargetTipTimer = mTargetTipSeconds;
    mTargetTipRunning = false;
    mRollbackBlocked = false;
    mCounterGoal = 0;
    // A gift tool still waiting for the next update is dropped here without being reported.
    mPendingGiftTool = -1;
    mTimeLabelHeld = false;
    // -1 stands for no label chosen yet, so the first permitted swap takes effect even when it
    // asks for label 0.
    mTimeLabelIndex = -1;
    mTimeLabelSwap = false;
    mPassBatchId = -1;
    mChangeBatchId = -1;
    mRollbackBatchId = -1;
    mStepPrizeBatchId = -1;
    mAddThreeBatchId = -1;
    // SetScoreNum leaves the weekly bar alone until SetPassScore has filled this list again.
    mWeeklyScoreSegments.clear();
    mReadyGoPending = false;

    // The controls back as the binder left them: the normal half with steps, the clock at its
    // first label, no page, banner or tip open.
    ShowControlIf(mUi.pan_Up.self, true, false);
    ShowControlIf(mUi.pan_Up.pan_Step, true, false);
    ShowControlIf(mUi.pan_Up.pan_Time, false, false);
    ShowControlIf(mUi.pan_Top.self, true, false);
    ShowControlIf(mUi.pan_WeeklyRankUp.self, false, false);
    ShowControlIf(mUi.pan_WeeklyRankTop.self, false, false);
    // The three clock labels share one place in turn: just the first is visible, yet all get the
    // text so that a later swap shows no old time.
    SetVisibleAtOnce(mUi.pan_Up.lab_TimeNum, true);
    SetVisibleAtOnce(mUi.pan_Up.lab_TimeNum_1, false);
    SetVisibleAtOnce(mUi.pan_Up.lab_TimeNum_2, false);
    for (ZoGUILabel* clock : {mUi.pan_Up.lab_TimeNum, mUi.pan_Up.lab_TimeNum_1, mUi.pan_Up.lab_TimeNum_2})
        SetLabelText(clock, "0:00");
    ShowControlIf(mUi.pan_Up.lab_Box_anim, false, false);
    SetLabelText(mUi.pan_Up.lab_StepNum, "0");
    SetLabelText(mUi.pan_WeeklyRankUp.lab_StepNum, "0");
    SetLabelText(mUi.pan_Up.lab_Score, "0");
    SetLabelText(mUi.pan_WeeklyRankUp.lab_WeeklyScore, "0");
    SetBar(mUi.pan_Up.proBar_Score, 0.0f);
    SetBar(mUi.pan_WeeklyRankUp.proBar_WeeklyScore, 0.0f);
    // Anything that a broken-off stage may have left open: tips, pause, buy pages, banners and
    // warnings. They are hidden without animation, so none of them is still fading as the new
    // stage begins.
    for (ZoGUIControl* open :
         {static_cast<ZoGUIControl*>(mUi.cloudTipsPanUIModel.pan_Cloud),
          static_cast<ZoGUIControl*>(mUi.cloudTipsPanUIModel.lab_Cloud_anim),
          static_cast<ZoGUIControl*>(mUi.cloudTipsPanUIModel.pan_TargetTip),
          static_cast<ZoGUIControl*>(mUi.pic_PauseBG),
          static_cast<ZoGUIControl*>(mUi.fullScreenAnimationContainerUIModel.pan_PassOrNot),
          static_cast<ZoGUIControl*>(mUi.pan_Buytool.self), static_cast<ZoGUIControl*>(mUi.pan_Morestep.self),
          static_cast<ZoGUIControl*>(mUi.panel_Pause.self), static_cast<ZoGUIControl*>(mUi.panel_WeeklyPause.self),
          static_cast<ZoGUIControl*>(mUi.fullScreenAnimationContainerUIModel.pan_TimeStageBegin),
          static_cast<ZoGUIControl*>(mUi.fullScreenAnimationContainerUIModel.pan_Stepreward),
          static_cast<ZoGUIControl*>(mUi.fullScreenAnimationContainerUIModel.panel_Tenstep),
          static_cast<ZoGUIControl*>(mUi.fullScreenAnimationContainerUIModel.panel_Fivestep),
          static_cast<ZoGUIControl*>(mUi.fullScreenAnimationContainerUIModel.lab_TimeWarn)}) {
        ShowControlIf(open, false, false);
    }
    for (std::size_t k = 0; k < m_Tools.size(); ++k) {
        SingleCommonToolUIModel& slot = m_Tools[k];
        // Back to the normal half of each slot; the weekly button and number stay hidden until the
        // mode calls for them.
        ShowControlIf(slot.tool, true, false);
        ShowControlIf(slot.weeklyTool, false, false);
        ShowControlIf(slot.toolNumber, true, false);
        ShowControlIf(slot.weeklyToolNumber, false, false);
        ShowControlIf(slot.noUse, false, false);
        ShowControlIf(slot.weeklyNoUse, false, false);
        ShowControlIf(slot.selectAnim, false, false);
        // Each tool takes two icon indices and the even one is chosen: slot 0 shows 0, slot 1
        // shows 2, slot 2 shows 4.
        if (slot.toolIcon != nullptr) slot.toolIcon->SetIndex(static_cast<unsigned long>(2 * k));
    }
    for (Zo2DSActorRef* hand : mHandActors) {
        if (hand != nullptr) hand->SetVisible(false);
    }
}

// Start and goal are equal, so nothing rolls, and the label is written at once rather than on the
// next update.
void PuzzleGameUIImpl::SetStepNumNoAction(int steps) {
    mStepCount = steps;
    mStepScroll.Init(steps, steps, kStepScrollFrames);
    SetStepLabelNum(steps);
}

void PuzzleGameUIImpl::SetStepActionNum(int steps) {
    // Init needs the old count as its start, so it must come before mStepCount is overwritten.
    // Going from 10 to 15 rolls over 30 frames; a call during that roll starts at 15, the previous
    // goal, not at the number on screen.
    mStepScroll.Init(mStepCount, steps, kStepScrollFrames);
    mStepCount = steps;
}

void PuzzleGameUIImpl::SetStepLabelNum(int steps) {
    SetLabelText(mGameMode == 2 ? mUi.pan_WeeklyRankUp.lab_StepNum : mUi.pan_Up.lab_StepNum, std::to_string(steps));
}

// Writes the clock and turns the warning on at 10 seconds or less. The warning's animations are
// triggered again on every such call and stopped by a call with 11 or more.
void PuzzleGameUIImpl::SetTimeNum(int seconds) {
    const std::string text = ClockText(seconds);
    for (ZoGUILabel* clock : {mUi.pan_Up.lab_TimeNum, mUi.pan_Up.lab_TimeNum_1, mUi.pan_Up.lab_TimeNum_2})
        SetLabelText(clock, text);
    if (seconds < 11) {
        ShowControlIf(mUi.pan_Up.lab_Box_anim, true, false);
        PlayFireAnim(mUi.pan_Up.lab_Box_anim, 0);
        PlayFireAnim(mUi.pan_Up.lab_Time, 0);
        // The index is stored only if the swap took place. With mTimeLabelHeld set, the shown
        // label stays as it is whatever the time.
        if (!mTimeLabelHeld && SwipTimeNumLab(1) == 1) mTimeLabelIndex = 1;
    } else {
        ShowControlIf(mUi.pan_Up.lab_Box_anim, false, true);
        StopFireAnim(mUi.pan_Up.lab_Time, 0);
        if (!mTimeLabelHeld && SwipTimeNumLab(0) == 1) mTimeLabelIndex = 0;
    }
}

// Shows one of the three clock labels and hides the others. Returns 1 if it switched and 0 if
// swapping is off or the label is already current; it doesn't store the index, which is left to
// the caller.
int PuzzleGameUIImpl::SwipTimeNumLab(int index) {
    if (!mTimeLabelSwap || mTimeLabelIndex == index) return 0;
    ZoGUILabel* clocks[3] = {mUi.pan_Up.lab_TimeNum, mUi.pan_Up.lab_TimeNum_1, mUi.pan_Up.lab_TimeNum_2};
    for (int i = 0; i < 3; ++i) {
        if (clocks[i] == nullptr) continue;
        if (i == index) {
            // The label must be visible before its show animation is started.
            SetVisibleAtOnce(clocks[i], true);
            clocks[i]->SetShowAnimPlay();
        } else {
            SetVisibleAtOnce(clocks[i], false);
        }
    }
    return 1;
}

void PuzzleGameUIImpl::SetScoreNum(int score) {
    // Stored before the early returns, so the score label rolls to the new value even while the
    // bar has no maximum yet.
    mScoreTarget = score;
    if (mScoreBarMax <= 0) return;
    if (mGameMode == 2) {
        // All four segments are read by index below, so a shorter list leaves the bar unchanged.
        if (mWeeklyScoreSegments.size() < 4) return;
        // Each segment fills a quarter of the bar whatever its length. With segments 1000, 2000,
        // 3000 and 600, a score of 2000 uses up the first, leaves a rest of 1000 in the second and
        // fills 0.25 + 0.25 * 1000 / 2000 = 0.375.
        int rest = score;
        std::size_t i = 0;
        while (i < 3 && rest > mWeeklyScoreSegments[i]) {
            rest -= mWeeklyScoreSegments[i];
            ++i;
        }
        const int segment = mWeeklyScoreSegments[i];
        // A segment of no length (a three-star score under 10 makes the last one 0) is full.
        float fill =
            segment > 0 ? 0.25f * static_cast<float>(i) + 0.25f * static_cast<float>(rest) / static_cast<float>(segment)
                        : 0.25f * static_cast<float>(i + 1);
        // The last segment has no upper bound of its own: with the same segments a score of 7000
        // leaves 1000 of 600 and would give about 1.17, which is cut to 1.
        fill = std::min(1.0f, std::max(0.0f, fill));
        SetBar(mUi.pan_WeeklyRankUp.proBar_WeeklyScore, fill);
    } else {
        // The normal bar is linear over its whole length: 3300 of a maximum of 6600 gives 0.5.
        SetBar(mUi.pan_Up.proBar_Score, static_cast<float>(score) / static_cast<float>(mScoreBarMax));
    }
}

void PuzzleGameUIImpl::SetScrollScore(int shown) {
    // Starting again from the shown value on every frame makes each step a share of what is left,
    // so the number runs fast at first and slows near the target. mScoreTarget has to be set
    // first, as SetScoreNum does.
    mScoreScroll.Init(shown, mScoreTarget, kScoreScrollFrames);
    SetLabelText(mGameMode == 2 ? mUi.pan_WeeklyRankUp.lab_WeeklyScore : mUi.pan_Up.lab_Score,
                 addSplit(mScoreScroll.GetCurrent(), 3));
}

// Takes the scores for one, two and three stars in rising order and derives the bar's scale from
// them. It has to run before SetScoreNum can move the bar; fewer than three scores change nothing.
void PuzzleGameUIImpl::SetPassScore(const std::vector<int>& scores) {
    if (scores.size() < 3) return;
    // A tenth is added so that the third star doesn't sit at the very end: 6000 gives a maximum of
    // 6600.
    mScoreBarMax = static_cast<std::int32_t>(static_cast<float>(scores[2]) * 1.1f);
    if (mGameMode == 2) {
        // The differences between the star scores, plus the extra tenth: 1000, 3000 and 6000
        // become 1000, 2000, 3000 and 600. The weekly stars aren't moved, since every segment
        // takes a fixed quarter of the bar.
        mWeeklyScoreSegments = {scores[0], scores[1] - scores[0], scores[2] - scores[1], scores[2] / 10};
        return;
    }
    // The maximum is the divisor for the star places below, so zero has to stop here.
    if (mScoreBarMax <= 0) return;
    const float barX = mUi.pan_Up.proBar_Score->mRenderPT.ToReal(mUi.pan_Up.proBar_Score->mAcceptPTLS).x;
    const float barWidth = mUi.pan_Up.proBar_Score->mRenderSZ.ToReal(mUi.pan_Up.proBar_Score->mAcceptSZLS).x;
    for (int k = 0; k < 3; ++k) {
        ZoGUIPicture* star = m_pic_Star[k];
        if (star == nullptr) continue;
        const float starWidth = star->mRenderSZ.ToReal(star->mAcceptSZLS).x;
        // Centres the star on its score's point of the bar. With the bar at 100 and 660 wide, a
        // star 40 wide and a score of 3000 of 6600 give 100 + 300 - 20 = 380. The scale is the one
        // SetScoreNum uses, so the fill reaches the star just as the score is reached.
        const float x =
            barX +
            barWidth * static_cast<float>(scores[static_cast<std::size_t>(k)]) / static_cast<float>(mScoreBarMax) -
            starWidth / 2.0f;
        // The star keeps its height; only x follows the score.
        const float y = star->mRenderPT.ToReal(star->mAcceptPTLS).y;
        ControlAdaptor::SetRenderPosition(star, ZoVector2(x, y));
    }
}

void PuzzleGameUIImpl::PlayStarAnim(int star) {
    // Stars count from 1 and the arrays from 0; other numbers are ignored.
    if (star < 1 || star > 3) return;
    ZoGUIPicture* picture = mGameMode == 2 ? m_pic_WeeklyStar[star - 1] : m_pic_Star[star - 1];
    SetVisibleAtOnce(picture, true);
    RestartFireAnim(picture, 0);
}

void PuzzleGameUIImpl::SetStageNo(int stage) {
    SetLabelText(mGameMode == 2 ? mUi.pan_WeeklyRankUp.lab_Num : mUi.pan_Up.lab_Num, std::to_string(stage));
}

void PuzzleGameUIImpl::ShowPassMessage(bool win, int batchId) {
    mPassBatchId = batchId;
    ShowControlIf(mUi.fullScreenAnimationContainerUIModel.pan_PassOrNot, true, true);
    // Both banners are hidden first, so a result left from an earlier message can't stand beside
    // the new one.
    ShowControlIf(mUi.fullScreenAnimationContainerUIModel.lab_Lost_anim, false, true);
    ShowControlIf(mUi.fullScreenAnimationContainerUIModel.lab_Win_anim, false, true);
    ZoGUILabel* banner = win ? mUi.fullScreenAnimationContainerUIModel.lab_Win_anim
                             : mUi.fullScreenAnimationContainerUIModel.lab_Lost_anim;
    ShowControlIf(banner, true, true);
    PlayFireAnim(banner, 0);
    // The pause backgrounds serve as the backdrop of the result as well.
    ShowControlIf(mUi.pan_PauseBG, true, true);
    ShowControlIf(mUi.pic_PauseBG, true, true);
}

// A timed level runs on the normal half with the clock in place of the step count. Mode 1 isn't 2,
// so every later choice between the halves picks the normal controls.
void PuzzleGameUIImpl::ChangeUIToTimeLimit(int seconds) {
    mGameMode = 1;
    mTimeLimit = seconds;
    OnDisableTool(8);
    OnDisableTool(9);
    ShowControlIf(mUi.pan_Up.self, true, true);
    ShowControlIf(mUi.pan_Up.pan_Time, true, true);
    ShowControlIf(mUi.pan_Up.pan_Step, false, true);
    ShowControlIf(mUi.pan_WeeklyRankUp.self, false, true);
    ShowControlIf(mUi.pan_Top.self, true, true);
    ShowControlIf(mUi.pan_WeeklyRankTop.self, false, true);
}

void PuzzleGameUIImpl::SetDebugInfo(int a, int b, int c) {
    ShowControlIf(mUi.fullScreenAnimationContainerUIModel.pan_Debug, true, true);
    SetLabelText(mUi.fullScreenAnimationContainerUIModel.lab_Debug1, std::to_string(a));
    SetLabelText(mUi.fullScreenAnimationContainerUIModel.lab_Debug2, std::to_string(b));
    // The third number is shown one higher than it was passed: 0 appears as "1".
    SetLabelText(mUi.fullScreenAnimationContainerUIModel.lab_Debugssss, std::to_string(c + 1));
}

}  // namespace VeyGame
