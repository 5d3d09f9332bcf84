// The level UI component: the level's game events become calls on the HUD page, the tool use
// goes to the server with its retry dialog, and a stage ends with its report.

#include "PuzzleGameUIComp.h"

#include <cstdint>
#include <vector>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "GameCenter.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerStageReport.h"
#include "GameNetHandlerWeek.h"
#include "MessageInfo.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PopupGUI.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "SafeFormat.h"
#include "State/StateManage.h"
#include "TextId.h"
#include "TranslationConfig.h"
#include "WorldHooks.h"
#include "ZoGUIControl.h"
#include "ZoGUILabel.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

// Names GameUIComponent as the parent type, so a runtime kind check for the base also accepts this
// component.
const Talum::RTTI PuzzleGameUIComp::sRTTI("PuzzleGameUIComp", &GameUIComponent::sRTTI);

namespace {

// The events only this component speaks; the level scene's own ids are in PuzzleGameManager.h.
enum : std::int32_t {
    // The ids from here on are mixed: some arrive in OnEvent, others are only sent from this
    // component. A number has to match the one used at the other end, so renumbering an entry here
    // alone breaks the link without a compile error.
    ControlPositionQuery = 462,
    LevelItemUseConfirmed = 621,
    LevelItemUseFailed = 623,
    LevelToolsOn = 632,
    LevelToolsOff = 633,
    LevelCandyPosQuery = 639,
    LevelTimePosQuery = 640,
    LevelLastBlikStartPosQuery = 641,
    LevelIceBearPosQuery = 642,
    LevelItemsGranted = 644,
    LevelItemBuyFailed = 645,
    LevelStepBuyFailed = 647,
    LevelGiftItemAdded = 703,
    LevelAddThreeStepsShine = 702,
    DiamondDelivered = 374,
    PayResult = 375,
    DiamondBalanceChecked = 707,
    HintRecordQuery = 720,
    LevelReadyGoRequest = 725,
    WeeklyBossHealth = 829,
    WeeklyBossSkillCount = 830,
    WeeklyTimeOut = 831,
    LevelBuyStepPageShow = 810,
    // The sound ids are posted by this component and have no case in OnEvent. Banner, star and
    // step-warning handlers send them whether or not a page is bound, so the sound still plays its
    // part when nothing can be drawn.
    LevelChangeSound = 323,
    LevelWinSound = 329,
    LevelLoseSound = 330,
    LevelStarGainSound = 331,
    LevelTenStepsSound = 332,
    LevelFiveStepsSound = 333,
    LevelStepPrizeSound = 356,
    // Both tool ids carry a pointer to mToolUse: the apply event goes out once the use is
    // confirmed, the abandoned one when the player declines the retry.
    LevelToolApply = 624,
    LevelToolUseAbandoned = 626,
    WeeklyLevelReport = 145,
};

// The page's control keys of the position queries.
constexpr std::intptr_t kKeyBalloon = 48;
// These are keys, not addresses. They are cast to void* only because GetPassConditionControl takes
// its key in that form, and must never be dereferenced.
constexpr std::intptr_t kKeyCandy = 53;
constexpr std::intptr_t kKeyTime = 56;
constexpr std::intptr_t kKeyIceBear = 69;

// Board types whose board scrolls in before play.
bool IsDiggerBoard(std::int32_t type) { return type == 1 || type == 4; }

// Gives an empty string while the configuration or its translation table is absent, so callers
// need no check of their own.
std::string Text(std::int32_t id) {
    const ConfigCenter* config = ConfigCenter::self;
    const TranslationConfig* texts = config ? config->GetTranslationConfig() : nullptr;
    return texts ? texts->GetTranslation(id) : std::string();
}

// The data word must point to a 32-bit int. Without data the fallback stands in, and callers
// choose it to suit: -1 for step counts, 0 for scores and times.
std::int32_t IntAt(const Talum::Event* event, std::int32_t fallback) {
    return event->mData ? *static_cast<const std::int32_t*>(event->mData) : fallback;
}

// Value i of a common event as an int, fallback when it is missing or not an int.
std::int32_t ValueAt(const Talum::Event* event, std::size_t i, std::int32_t fallback) {
    const CommonEvent* common = CommonEvent::From(event);
    // Type and count are checked before Get, so a short or differently typed argument list yields
    // the fallback instead of a bad read.
    if (!common || i >= common->Count() || !common->mArgs[i].is<std::int32_t>()) return fallback;
    return common->Get<std::int32_t>(i);
}

// The tool events carry the tool type in the data word itself.
std::int32_t ToolOf(const Talum::Event* event) {
    // The pointer value itself is the number, so nothing is dereferenced here. Passing such an
    // event to IntAt would read from a tiny address; an event without data simply gives 0.
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(event->mData));
}

bool BoolAt(const Talum::Event* event, std::size_t i, bool fallback) {
    const CommonEvent* common = CommonEvent::From(event);
    if (!common || i >= common->Count() || !common->mArgs[i].is<bool>()) return fallback;
    return common->Get<bool>(i);
}

// The rendered size of a control, its cache brought up to date when stale.
ZoVector2 RenderedSize(const ZoGUIControl* control) {
    // The size is worked out only while the cache flag is set; the result is stored and the flag
    // cleared, so repeated position queries in the same layout cost just a read. The flag must be
    // cleared after the store, since it vouches for mRealSize.
    if (control->mDirty[ZoGUIControl::kCacheSize]) {
        control->mRealSize = control->mRenderSZ.ToReal(control->mAcceptSZLS) * control->GetRenderRealScale();
        control->mDirty[ZoGUIControl::kCacheSize] = false;
    }
    return control->mRealSize;
}

// Leaves x and y untouched when there is no control, so a caller's preset values survive. A
// control at (100, 40) with a rendered size of 60 by 20 gives (130, 50).
void CentreOf(const ZoGUIControl* control, float& x, float& y) {
    if (!control) return;
    const ZoVector2& at = control->GetRenderRealPTAbs();
    const ZoVector2 size = RenderedSize(control);
    x = at.x + size.x * 0.5f;
    y = at.y + size.y * 0.5f;
}

// One pass-progress event: the pass type it names, the page's sub-kind and the report's key. The
// report keeps balloons and candies under the key of their sub-kind, as the board enters them.
struct PassRow {
    std::int32_t event;
    std::int32_t type;
    std::int32_t sub;
    std::int32_t key;
};

// A sub-kind of -1 marks a row without one. Type 8 is split in two: event 679 is sub-kind 0 under
// key 0, and event 764 is sub-kind 1 under key 1. Events 772 and 773 both report type 12.
constexpr PassRow kPassRows[] = {
    {666, 6, -1, 0},  {667, 30, -1, 0}, {668, 31, -1, 0}, {669, 32, -1, 0}, {670, 33, -1, 0}, {671, 34, -1, 0},
    {672, 35, -1, 0}, {673, 36, -1, 0}, {674, 37, -1, 0}, {675, 38, -1, 0}, {676, 14, -1, 0}, {677, 7, -1, 0},
    {678, 13, -1, 0}, {679, 8, 0, 0},   {764, 8, 1, 1},   {680, 17, -1, 0}, {681, 16, -1, 0}, {682, 15, -1, 0},
    {683, 39, -1, 0}, {772, 12, -1, 0}, {773, 12, -1, 0},
};

// Returns null for an event that is no pass progress, which OnEvent takes as the signal to go on
// to its second switch. The pointer refers to the static table, so nobody frees it.
const PassRow* FindPassRow(std::int32_t event) {
    for (const PassRow& row : kPassRows) {
        if (row.event == event) return &row;
    }
    return nullptr;
}

WorldHooks* Loader() { return WorldHooks::Get(); }

using BoxSlot = ZoMemberSlot2<PuzzleGameUIComp, int, void*>;

// A message box of type 0 with one text; the queue owns the callback from here on.
void ShowBox(std::int32_t text, std::int32_t kind1, std::int32_t kind2, BoxSlot* callback) {
    // With no popup queue nobody else would take the callback, so it is deleted here. Boxes
    // without a callback pass null, for which delete does nothing.
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {Text(text)}, kind1, kind2, callback, nullptr);
}

}  // namespace

// The slots are the tool kind, the row and column of the first cell, the row and column of the
// second cell, and the attribute. -1 means not set; the attribute starts at 0. ToolChosen fills
// them, and WeeklyReset must restore these same values.
PuzzleGameUIComp::PuzzleGameUIComp() : mToolUse(new std::int32_t[6]{-1, -1, -1, -1, -1, 0}) {}

PuzzleGameUIComp::~PuzzleGameUIComp() {
    DetachPage();
    // A retry or time-out box still queued must not call back into a destroyed component.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
    // Must stay the array form, since the constructor allocates six ints with new[].
    delete[] mToolUse;
}

// Copies no state. The new component allocates its own tool record, so two destructors never free
// the same array, and it has to go through OnFinalize before it has a page.
Talum::Component* PuzzleGameUIComp::Clone() const { return new PuzzleGameUIComp(); }

// With create false this is a plain lookup; OnFinalize is the one caller that lets the registry
// build the page. The result is null when there is no registry, no panel, or a panel of another
// type.
PuzzleGameUIImpl* PuzzleGameUIComp::RegistryPage(bool create) {
    PanelCenter* pages = PanelCenter::self;
    ZoGUIControl* panel = pages ? pages->GetPanel(PanelType_PuzzleGameUI, create) : nullptr;
    return panel ? ZoDynamicCast<PuzzleGameUIImpl>(panel) : nullptr;
}

PuzzleGameUIImpl* PuzzleGameUIComp::Page() {
    // The registry may have deleted the page bound at the start (a new level world builds its own),
    // so the stored pointer is only trusted while the registry still holds it.
    PuzzleGameUIImpl* page = RegistryPage(false);
    // A different page found in the registry is not adopted. Once the binding is lost it stays
    // null, and calls through Page() are skipped until OnFinalize binds again.
    if (page != mPage) mPage = nullptr;
    return mPage;
}

void PuzzleGameUIComp::DetachPage() {
    PuzzleGameUIImpl* page = Page();
    // Another component may have bound itself to the page in the meantime, so the back pointer is
    // cleared only if it still names this one.
    if (page != nullptr && page->mGameUIComp == this) page->mGameUIComp = nullptr;
    mPage = nullptr;
}

void PuzzleGameUIComp::OnFinalize() {
    GameUIComponent::OnFinalize();
    // This is the point where the page may be created. It has to run before StartGame, which gives
    // up without a bound page.
    PuzzleGameUIImpl* page = RegistryPage(true);
    if (page != nullptr) {
        // A page kept from an earlier stage starts like a freshly built one.
        page->ResetForNewStage();
        page->mGameUIComp = this;
        page->Show(true);
        page->BringToFront();
    }
    mPage = page;
    // The two warnings are shown once per stage, so both are armed again here; WeeklyReset does
    // the same for a weekly game.
    mFiveStepsWarned = false;
    mTenStepsWarned = false;
}

void PuzzleGameUIComp::OnDestroy() { GameUIComponent::OnDestroy(); }

void PuzzleGameUIComp::OnUpdate(float seconds) { GameUIComponent::OnUpdate(seconds); }

// ---- Events ----

void PuzzleGameUIComp::OnEvent(Talum::Event* event) {
    GameUIComponent::OnEvent(event);
    // The base class has already seen the event by now. Here only entity events count, since the
    // ids below are meaningful just within that type.
    if (!event || event->mType != Talum::kEventTypeEntity) return;
    const std::int32_t id = event->mID;

    // Events whose page is looked up in the registry for the call.
    switch (id) {
        // The data is three ints: the two cell coordinates and the kind. Without data the page
        // gets cell (-1, -1) and kind 0.
        case EVENT_PUZZLE_HAND_TIPS_SHOW: {
            GridPosition cell(-1, -1);
            std::int32_t kind = 0;
            if (event->mData) {
                const std::int32_t* hint = static_cast<const std::int32_t*>(event->mData);
                cell = GridPosition(hint[0], hint[1]);
                kind = hint[2];
            }
            if (PuzzleGameUIImpl* page = RegistryPage(false)) page->ShowHandTips(cell, kind);
            return;
        }
        case EVENT_PUZZLE_HAND_TIPS_HIDE: {
            // An event without data counts as true, so a plain hide also forgets the tip.
            const bool forget = event->mData ? *static_cast<const bool*>(event->mData) : true;
            if (PuzzleGameUIImpl* page = RegistryPage(false)) page->HideHandTips(forget);
            return;
        }
        case ControlPositionQuery: {
            Control_Data* query = static_cast<Control_Data*>(event->mData);
            // The query goes to every listener, so one meant for another panel is ignored. The
            // answer is written into the sender's own record.
            if (query && query->pageType == PanelType_PuzzleGameUI) OnGetControlPos(query);
            return;
        }
        case DiamondDelivered:
        case PayResult:
            GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
            return;
        // -1 stands for no second button, and no callback is needed because nothing depends on the
        // answer.
        case LevelStepBuyFailed:
            ShowBox(kTextSomethingWentWrong, kMessageButtonOk, -1, nullptr);
            return;
        // The order of the two buttons matters: the handler receives an index and takes 0 as
        // resend. The same holds for the item retry box below.
        case WeeklyTimeOut:
            ShowBox(kTextWeeklyResultUnsent, kMessageButtonResend, kMessageButtonLater,
                    new BoxSlot(this, &PuzzleGameUIComp::DealWithWeekGameTimeOut));
            return;
        case LevelItemUseFailed:
            ShowBox(kTextUseRetry, kMessageButtonResend, kMessageButtonLater,
                    new BoxSlot(this, &PuzzleGameUIComp::ReUseItem));
            return;
        case LevelReadyGoRequest:
            ReadyGoStart();
            return;
        default:
            break;
    }

    // Pass progress is handled ahead of the second switch. The value is recorded in the stage data
    // even when no page is bound, so the report does not depend on the HUD.
    if (const PassRow* row = FindPassRow(id)) {
        const std::int32_t value = IntAt(event, -1);
        if (PuzzleGameUIImpl* page = Page())
            page->UpdatePassUI(static_cast<PuzzlePassType>(row->type), value, row->sub);
        PuzzleGameData::GetInstance()->AddPassConditionInfo(row->type, row->key, value, false);
        return;
    }

    // Looked up once for the cases below. Some cases that post another event first call Page()
    // again afterwards, because handlers run by that post may have removed the page.
    PuzzleGameUIImpl* page = Page();
    switch (id) {
        case EVENT_WEEK_GAME_DEBUG_INFO:
            if (page) page->SetDebugInfo(ValueAt(event, 0, 0), ValueAt(event, 1, 0), ValueAt(event, 2, 0));
            break;
        case EVENT_PUZZLE_STEPS_CHANGED:
        case EVENT_PUZZLE_PASS_STEPS:
            StepsLeft(IntAt(event, -1));
            break;
        // Sets the number directly instead of going through StepsLeft, so a count of 5 or 10 set
        // this way triggers no warning and uses up neither flag.
        case EVENT_PUZZLE_STEPS_SET:
            if (page) page->SetStepNumNoAction(IntAt(event, -1));
            break;
        case EVENT_PUZZLE_PASS_SCORE:
            if (page) page->SetScoreNum(IntAt(event, 0));
            break;
        case LevelItemUseConfirmed:
            // When the event names no kind, the one recorded by the last ToolChosen is used.
            ItemSpent(IntAt(event, mToolUse[0]));
            break;
        case EVENT_PUZZLE_TOOL_CANCELLED:
        case EVENT_PUZZLE_TOOL_USE_END:
            if (page) page->UseToolFaile();
            break;
        case EVENT_PUZZLE_TOOL_DISABLE_A:
        case EVENT_PUZZLE_TOOL_DISABLE_B:
            if (page) page->OnDisableTool(ToolOf(event));
            break;
        case EVENT_PUZZLE_TOOL_ENABLE_A:
            if (page) {
                page->OnEnableTool(ToolOf(event));
                // Lifts the block that a collect reach puts on the rollback tool. The second
                // enable event leaves the block as it is, so the two cases can't be merged.
                page->mRollbackBlocked = false;
            }
            break;
        case EVENT_PUZZLE_TOOL_ENABLE_B:
            if (page) page->OnEnableTool(ToolOf(event));
            break;
        case LevelToolsOn:
            if (page) page->OnEnableAllTool();
            break;
        case LevelToolsOff:
            if (page) page->OnDisableAllTool();
            break;
        case EVENT_PUZZLE_TIME_LIMIT_INIT:
            if (page) page->ChangeUIToTimeLimit(IntAt(event, 0));
            break;
        case EVENT_PUZZLE_WEEK_GAME_INIT:
            if (page) page->ChangeUIToWeekGame();
            break;
        // These queries are answered in place: the data points to two floats that the sender reads
        // after posting. If the control is missing they keep the sender's values.
        case EVENT_PUZZLE_QUERY_COLLECT_1_POS:
        case LevelCandyPosQuery:
        case LevelTimePosQuery:
        case LevelLastBlikStartPosQuery:
        case LevelIceBearPosQuery:
        case EVENT_PUZZLE_QUERY_ICE_COLLECT_OFFSET: {
            if (!event->mData) break;
            float* point = static_cast<float*>(event->mData);
            if (id == EVENT_PUZZLE_QUERY_COLLECT_1_POS) GetBallonControlPos(point[0], point[1]);
            if (id == LevelCandyPosQuery) GetCandyControlPos(point[0], point[1]);
            if (id == LevelTimePosQuery) GetTimeControlPos(point[0], point[1]);
            if (id == LevelLastBlikStartPosQuery) GetLastBlikStartControlPos(point[0], point[1]);
            if (id == LevelIceBearPosQuery) GetIceBearControlPos(point[0], point[1]);
            if (id == EVENT_PUZZLE_QUERY_ICE_COLLECT_OFFSET) GetIceBearContolOffestPos(point[0], point[1]);
            break;
        }
        case LevelItemsGranted: {
            PuzzlePost::Entities(EVENT_PUZZLE_BUY_PAGE_CLOSE);
            if (PuzzleGameUIImpl* current = Page()) {
                current->RefreshItem();
                // The second call passes the two values from the event, with -1 for any that is
                // missing.
                current->RefreshItem(ValueAt(event, 0, -1), ValueAt(event, 1, -1));
                current->CloseBuyPage();
            }
            break;
        }
        case LevelItemBuyFailed: {
            const std::int32_t code = IntAt(event, 0);
            PuzzlePost::Entities(EVENT_PUZZLE_BUY_PAGE_CLOSE);
            if (PuzzleGameUIImpl* current = Page()) {
                current->RefreshItem();
                current->CloseBuyPage();
            }
            // The page is closed for any failure, but only these three codes also bring up a
            // message.
            if (code == 10001 || code == 10002 || code == 10003)
                ShowBox(kTextBuyNetError, kMessageButtonOk, -1, nullptr);
            break;
        }
        case EVENT_PUZZLE_BUY_STEP_SUCCESS:
            if (page) page->CloseBuyStepPage(0);
            break;
        case EVENT_PUZZLE_STAR_REACHED:
            if (page) page->PlayStarAnim(ValueAt(event, 0, 0));
            PuzzlePost::Entities(LevelStarGainSound);
            break;
        case EVENT_PUZZLE_PASS_BANNER:
            if (page) page->ShowPassMessage(true, IntAt(event, -1));
            PuzzlePost::Entities(LevelWinSound);
            break;
        case EVENT_PUZZLE_FAIL_BANNER:
            if (page) page->ShowPassMessage(false, IntAt(event, -1));
            PuzzlePost::Entities(LevelLoseSound);
            break;
        case EVENT_PUZZLE_LAST_BLIK_BANNER:
            if (page) page->ShowStepPrize(IntAt(event, -1));
            PuzzlePost::Entities(LevelStepPrizeSound);
            break;
        case EVENT_PUZZLE_TOOL_CHOSEN_4:
        case EVENT_PUZZLE_TOOL_CHOSEN_5:
        case EVENT_PUZZLE_TOOL_CHOSEN_6:
        case EVENT_PUZZLE_TOOL_CHOSEN_7:
        case EVENT_PUZZLE_TOOL_CHOSEN_8:
        case EVENT_PUZZLE_TOOL_CHOSEN_9:
            // The kind is found by offset, so the six event ids and the tool kinds must both run
            // without gaps in the same order. The third event, for example, gives TOOL_HAMMER + 2.
            // An id inserted between them would shift the later tools.
            ToolChosen(id - EVENT_PUZZLE_TOOL_CHOSEN_4 + TOOL_HAMMER, event->mData);
            break;
        case EVENT_PUZZLE_ROLLBACK_SHOW:
            if (page) page->PlayRollBackAnim(true, IntAt(event, -1));
            break;
        case EVENT_PUZZLE_REARRANGE_SHOW:
            PuzzlePost::Entities(LevelChangeSound);
            if (PuzzleGameUIImpl* current = Page()) current->PlayChangeAnim(true, IntAt(event, -1));
            break;
        case EVENT_PUZZLE_THREE_STEP_SHOW:
            if (page) page->PlayAddThreeStepAnim(true, IntAt(event, -1));
            break;
        case LevelAddThreeStepsShine:
            if (page) page->ShowAddThreeStepShine();
            break;
        case LevelGiftItemAdded:
            if (page) page->ShowAddGiftItem(ValueAt(event, 0, -1), ValueAt(event, 1, -1));
            break;
        case DiamondBalanceChecked:
            if (page) page->RefreshBuyPageForBack();
            break;
        case EVENT_PUZZLE_COLLECT_REACH_1:
        case EVENT_PUZZLE_COLLECT_REACH_2:
            if (page) {
                page->OnCollectReach(static_cast<GridPosition*>(event->mData),
                                     id == EVENT_PUZZLE_COLLECT_REACH_1 ? 0 : 1);
                // Blocks the rollback tool from here until the first enable event, a new StartGame
                // or SetBackupOperateUnableFlag(false).
                page->mRollbackBlocked = true;
            }
            break;
        case HintRecordQuery:
            // The answer goes straight into the sender's bool. Without a page it is left alone, so
            // the sender's initial value is the answer.
            if (event->mData && page) *static_cast<bool*>(event->mData) = page->isHandTipRecord();
            break;
        case EVENT_PUZZLE_TARGET_TIPS:
            if (page) page->PlayTargetTipsAni();
            // In a weekly game this event also clears the state left from the round before: tool
            // record, open request and step warnings.
            if (mWeekly) WeeklyReset();
            break;
        case EVENT_PUZZLE_READY_GO:
            if (page) page->PlayReadyGo();
            break;
        case EVENT_PUZZLE_BUY_TIME_PAGE:
            if (page)
                page->RefreshBuyTimePage(ValueAt(event, 0, 0), ValueAt(event, 1, -1), ValueAt(event, 2, -1),
                                         ValueAt(event, 3, 0));
            break;
        case EVENT_PUZZLE_BUY_STEP_PAGE:
            if (page)
                page->RefreshBuyStepPage(ValueAt(event, 0, -1), ValueAt(event, 1, -1), 0, BoolAt(event, 2, false));
            break;
        case EVENT_PUZZLE_ITEMS_CHANGED:
            if (page) page->RefreshItem();
            break;
        case EVENT_PUZZLE_TIME_BONUS_CRUSH:
            if (page) page->OnTimeBonusChessCrush(static_cast<GridPosition*>(event->mData));
            break;
        case EVENT_PUZZLE_STEP_BONUS_CRUSH:
            if (page) page->OnStepBonusChessCrush(static_cast<GridPosition*>(event->mData));
            break;
        case EVENT_PUZZLE_SODA_BOTTLE_CRUSH:
            if (page) page->OnSodaBottleChessCrush(static_cast<GridPosition*>(event->mData));
            break;
        case EVENT_PUZZLE_GIFT_SHOOT:
            if (page) page->PlayGiftShexianAnim(ValueAt(event, 0, -1), ValueAt(event, 1, -1), ValueAt(event, 2, -1));
            break;
        case LevelBuyStepPageShow:
            if (page) page->ShowBuyStepPage();
            break;
        case EVENT_PUZZLE_BOMB_WARNING:
            if (page) page->ShowBombWarning();
            break;
        case EVENT_PUZZLE_TIME_CHANGED:
            if (page) page->SetTimeNum(IntAt(event, 0));
            break;
        case WeeklyBossHealth:
            // Both health values come from one two-int record, so there is no useful fallback and
            // an event without data is dropped.
            if (page && event->mData) {
                const std::int32_t* health = static_cast<const std::int32_t*>(event->mData);
                page->UpdateWeekGameBossHealth(health[0], health[1]);
            }
            break;
        case WeeklyBossSkillCount:
            if (page) page->UpdateWeekGameBossSkillCount(IntAt(event, 0));
            break;
        default:
            break;
    }
}

// The number on the page follows each call, but the warnings fire only the first time the count is
// exactly 5 or 10. If a player drops to 5, gains steps and comes down to 5 again, the second time
// is silent. The flag is set and the sound sent even without a page.
void PuzzleGameUIComp::StepsLeft(std::int32_t steps) {
    PuzzleGameUIImpl* page = Page();
    if (page) page->SetStepActionNum(steps);
    if (steps == 5 && !mFiveStepsWarned) {
        if (page) page->PlayRemain5StepsAnim();
        mFiveStepsWarned = true;
        PuzzlePost::Entities(LevelFiveStepsSound);
    } else if (steps == 10 && !mTenStepsWarned) {
        if (page) page->PlayRemain10StepsAnim();
        mTenStepsWarned = true;
        PuzzlePost::Entities(LevelTenStepsSound);
    }
}

void PuzzleGameUIComp::ToolChosen(std::int32_t kind, const void* aim) {
    // The tool states' aim record has the tool-use record's layout.
    const ToolAimRecord* target = static_cast<const ToolAimRecord*>(aim);
    // Recorded before the aim is looked at, so a tool without an aim still names its kind. Slots a
    // kind does not use keep their earlier values; readers must let slot 0 decide which others
    // count.
    mToolUse[0] = kind;
    if (target) {
        if (kind == TOOL_HAMMER || kind == TOOL_SWAP || kind == TOOL_SPECIAL) {
            mToolUse[1] = target->mRow;
            mToolUse[2] = target->mCol;
        }
        // Only a swap has a second cell. A swap from (2, 3) to (2, 4) leaves slots 1 to 4 as 2, 3,
        // 2, 4.
        if (kind == TOOL_SWAP) {
            mToolUse[3] = target->mSecondRow;
            mToolUse[4] = target->mSecondCol;
        }
        if (kind == TOOL_SPECIAL) mToolUse[5] = target->mAttr;
    }
    if (PuzzleGameUIImpl* page = Page()) page->UseToolSuccess(kind);
}

void PuzzleGameUIComp::ItemSpent(std::int32_t kind) {
    // The server has confirmed the use, so the request is closed. A stamp of 0 means none is open,
    // and the next use must not go out under the old one.
    mRequestStamp = 0;
    mRequestKind = 0;
    mRequestActivityId = 0;
    mToolUse[0] = kind;
    PuzzleGameData* stage = PuzzleGameData::GetInstance();
    PuzzleGameUIImpl* page = Page();
    // Gifted items are used up before owned ones. With two gifts of this kind, one moves from the
    // stage's gifts to the used gifts and UpdateItemUseState is not called; with none, the page is
    // told about the use instead.
    if (stage->GetPuzzleGiftItemCountById(kind) >= 1) {
        stage->AddStageGiftItem(kind, -1);
        stage->AddUsedGiftItem(kind, 1);
    } else if (page) {
        page->UpdateItemUseState(kind);
    }
    // Comes after the gift count has changed, so the refresh can show the new number.
    if (page) page->RefreshItem();
    // Sends the record itself, not a copy. Its cells come from the earlier ToolChosen, so that
    // must have run for this tool; receivers must not keep the pointer beyond this component's
    // life.
    PuzzlePost::Entities(LevelToolApply, mToolUse);
}

void PuzzleGameUIComp::ReadyGoStart() {
    std::int32_t type = 0;
    // The query is answered in place, through the pointer to the local. If nobody answers, type
    // stays 0, which is no digger board, and the ready-go animation plays at once.
    PuzzlePost::Entities(EVENT_PUZZLE_QUERY_BOARD_TYPE, &type);
    if (IsDiggerBoard(type)) {
        // A board of type 1 or 4 first gets its view reset, sent to this component's own entity,
        // and the ready-go animation is not started from here.
        Talum::Event intro(Talum::kEventTypeEntity, EVENT_PUZZLE_DIGGER_VIEW_RESET, nullptr);
        PuzzlePost::ToEntity(mEntity, intro);
    } else if (PuzzleGameUIImpl* page = Page()) {
        page->PlayReadyGo();
    }
}

void PuzzleGameUIComp::WeeklyReset() {
    const std::int32_t initial[6] = {-1, -1, -1, -1, -1, 0};
    // Overwrites the array in place rather than allocating a new one, so a pointer handed out with
    // a tool event stays valid.
    for (int i = 0; i < 6; ++i) mToolUse[i] = initial[i];
    mFiveStepsWarned = false;
    mTenStepsWarned = false;
    mRequestStamp = 0;
    mRequestKind = 0;
    mRequestActivityId = 0;
    if (PuzzleGameUIImpl* page = Page()) page->Reset4WeekGame();
}

// ---- Start and end of a stage ----

PuzzleGameUIComp::StageTargets PuzzleGameUIComp::SortStageTargets(const std::vector<PuzzlePass>& passes) {
    // Splits the pass list without changing the order of the targets. A list with just a score of
    // 5000 and steps left gives no targets, scoreOnly true and a text with 5000. Add one collect
    // target and scoreOnly is false, with the score left out of the result. An empty list gives
    // neither targets nor text.
    StageTargets sorted;
    std::vector<PuzzlePass> scores;
    for (const PuzzlePass& pass : passes) {
        // The boss and the steps left are shown elsewhere.
        if (pass.mType == PASS_BOSS || pass.mType == PASS_STEPS_LEFT) continue;
        if (pass.mType == PASS_SCORE) {
            scores.push_back(pass);
        } else {
            sorted.targets.push_back(pass);
        }
    }
    sorted.scoreOnly = sorted.targets.empty() && !scores.empty();
    // scoreOnly implies at least one score pass, which is what makes front() valid. If there are
    // several, the text shows the first.
    if (sorted.scoreOnly)
        sorted.scoreText = SafeFormat(Text(kTextScoreTarget), {FormatArg::Integer(scores.front().mValue)});
    return sorted;
}

void PuzzleGameUIComp::StartGame(const PuzzleBoard* board, bool weekly) {
    if (board == nullptr) return;
    // Set before the page is checked, because LeaveStage and RequestUseItem depend on the mode
    // even when there is no HUD. A null board leaves the previous mode in place.
    mWeekly = weekly;
    const PuzzleBoardData* data = board->GetBoardData();
    PuzzleGameUIImpl* page = Page();
    if (data == nullptr || page == nullptr) return;
    const std::vector<PuzzlePass>& passes = data->mPasses;
    const std::vector<PuzzlePass> weeklyPasses = data->mWeekGameBullets;

    const StageTargets sorted = SortStageTargets(passes);
    if (!sorted.targets.empty()) {
        page->SetPassCondition(sorted.targets);
    } else if (sorted.scoreOnly) {
        page->SetPassWord(sorted.scoreText);
    }
    // A weekly game has its own target list, handed over after the ordinary one; keep this order,
    // as both go through SetPassCondition.
    if (weekly) {
        page->InitTargetTips(weeklyPasses);
        page->SetPassCondition(weeklyPasses);
    } else {
        page->InitTargetTips(passes);
    }
    page->SetPassScore(data->mStarThresholds);
    // The opening count is set without StepsLeft, so a stage that starts with 5 or 10 steps does
    // not open with a warning.
    page->SetStepNumNoAction(data->GetSetpNum());
    page->SetStageNo(PuzzleGameData::GetInstance()->GetStageId());
    page->RefreshItem();
    page->mRollbackBlocked = false;
}

void PuzzleGameUIComp::EndGame() { LeaveStage(1); }

void PuzzleGameUIComp::ReStartGame() { LeaveStage(5); }

// Asks for the next scene and then sends the report. Without a player it goes to the login, a
// weekly game to the weekly scene, and any other stage to the puzzle window. entryKind matters
// only for that last case. A missing loader skips the scene change but the report still goes out.
void PuzzleGameUIComp::LeaveStage(std::int32_t entryKind) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    Player* player = hub->GetPlayer();
    WorldHooks* loader = Loader();
    if (player == nullptr) {
        if (loader) loader->Load(LOAD_LOGIN, true);
        hub->SendStageReportWithoutResHandle();
        return;
    }
    if (mWeekly) {
        if (loader) loader->Load(LOAD_WEEKGAME, true);
        // The weekly report is tied to the player's current weekly game id, so this line relies on
        // the null check of player above.
        hub->ReqWeekGameReportWithoutHandle(static_cast<int>(player->GetWeekGameSystem().GetWeekGameId()));
        return;
    }
    if (loader) {
        // Set ahead of Load so that the reason is already in place when the window is loaded.
        loader->SetEntryReason(entryKind);
        loader->Load(LOAD_PUZZLEWINDOW, true);
    }
    hub->SendStageReportWithoutResHandle();
}

// ---- The use-item request ----

void PuzzleGameUIComp::RequestUseItem(int activityId, int weeklyGameId, int kind) {
    // The request is kept in members, not just sent, because a retry after a failure has to repeat
    // the same values.
    mRequestKind = kind;
    // An activity does not apply in a weekly game, so its id is replaced with 0 whatever the
    // caller passes.
    mRequestActivityId = mWeekly ? 0 : activityId;
    mRequestWeeklyGameId = weeklyGameId;
    // Each new use takes a fresh stamp, even when it is for the same tool as the last one.
    mRequestStamp = NewStamp();
    SendUseItem();
}

void PuzzleGameUIComp::ReRequestUseItem() {
    // A retry keeps the stamp of the first attempt, so the server can tell it from a new use.
    if (mRequestStamp == 0) mRequestStamp = NewStamp();
    SendUseItem();
}

// The game's running time in milliseconds serves as the stamp. Without a game center it is 0,
// which ReRequestUseItem reads as no stamp yet.
std::int32_t PuzzleGameUIComp::NewStamp() const { return GameCenter::self ? GameCenter::self->mTotalGameMs : 0; }

void PuzzleGameUIComp::SendUseItem() {
    GameNetHandler::GetInstance()->ReqUsePuzzleItem(mRequestActivityId, mRequestWeeklyGameId, mRequestKind,
                                                    mRequestStamp);
}

void PuzzleGameUIComp::ReUseItem(int button, void* data) {
    (void)data;
    // Button 0 is resend, the first of the two given to ShowBox. If the resend fails as well, the
    // failure event brings the box up again.
    if (button == 0) {
        ReRequestUseItem();
        return;
    }
    // Any other answer gives the use up. Listeners get the tool record so they can tell which use
    // was dropped; then the request is closed so that no later retry picks up its stamp.
    PuzzlePost::Entities(LevelToolUseAbandoned, mToolUse);
    mRequestStamp = 0;
    mRequestKind = 0;
    mRequestActivityId = 0;
    if (PuzzleGameUIImpl* page = Page()) page->RefreshItem();
}

void PuzzleGameUIComp::DealWithWeekGameTimeOut(int button, void* data) {
    (void)data;
    // Resending keeps the player in the stage and only asks for the weekly report again. Any other
    // button leaves through EndGame.
    if (button == 0) {
        CommonEvent report(Talum::kEventTypeEntity, WeeklyLevelReport, nullptr, false);
        PuzzlePost::ToAI(report);
        return;
    }
    EndGame();
}

// percent is filled in by the lookup; the return value, 1 or 0, tells whether an activity was
// found, so check it before using percent.
int PuzzleGameUIComp::GetPropDiscount(int activityType, int key1, int key2, int& percent) {
    return GameNetHandler::GetInstance()->GetPuzzleItemActivity(activityType, key1, key2, percent) ? 1 : 0;
}

void PuzzleGameUIComp::RefreshItem() {
    if (PuzzleGameUIImpl* page = Page()) page->RefreshItem();
}

// The flag lives on the page, so without a bound page the call has no effect and is not
// remembered.
void PuzzleGameUIComp::SetBackupOperateUnableFlag(bool blocked) {
    if (PuzzleGameUIImpl* page = Page()) page->mRollbackBlocked = blocked;
}

// ---- Positions of HUD controls ----

int PuzzleGameUIComp::GetBallonControlPos(float& x, float& y) {
    // The return value is 0 in all of these position methods, found or not. A missing page or
    // control shows only in x and y staying as they were.
    if (PuzzleGameUIImpl* page = Page())
        CentreOf(page->GetPassConditionControl(reinterpret_cast<void*>(kKeyBalloon)), x, y);
    return 0;
}

int PuzzleGameUIComp::GetCandyControlPos(float& x, float& y) {
    if (PuzzleGameUIImpl* page = Page())
        CentreOf(page->GetPassConditionControl(reinterpret_cast<void*>(kKeyCandy)), x, y);
    return 0;
}

int PuzzleGameUIComp::GetTimeControlPos(float& x, float& y) {
    if (PuzzleGameUIImpl* page = Page())
        CentreOf(page->GetPassConditionControl(reinterpret_cast<void*>(kKeyTime)), x, y);
    return 0;
}

int PuzzleGameUIComp::GetLastBlikStartControlPos(float& x, float& y) {
    if (PuzzleGameUIImpl* page = Page()) CentreOf(page->RayShine(), x, y);
    return 0;
}

// Unlike the queries above, this gives the control's own position, not its centre. The half size
// comes from GetIceBearContolOffestPos: at (200, 80) with a size of 64 by 48 the offset is (32,
// 24), and the sum (232, 104) is the centre.
int PuzzleGameUIComp::GetIceBearControlPos(float& x, float& y) {
    PuzzleGameUIImpl* page = Page();
    const ZoGUIControl* control = page ? page->GetPassConditionControl(reinterpret_cast<void*>(kKeyIceBear)) : nullptr;
    if (control) {
        const ZoVector2& at = control->GetRenderRealPTAbs();
        x = at.x;
        y = at.y;
    }
    return 0;
}

int PuzzleGameUIComp::GetIceBearContolOffestPos(float& x, float& y) {
    PuzzleGameUIImpl* page = Page();
    const ZoGUIControl* control = page ? page->GetPassConditionControl(reinterpret_cast<void*>(kKeyIceBear)) : nullptr;
    if (control) {
        const ZoVector2 size = RenderedSize(control);
        x = size.x * 0.5f;
        y = size.y * 0.5f;
    }
    return 0;
}

bool PuzzleGameUIComp::OnGetControlPos(Control_Data* query) {
    if (query == nullptr) return false;
    // Uses the registry rather than Page(), so the query also works while the page is not bound to
    // this component.
    PuzzleGameUIImpl* page = RegistryPage(false);
    ZoGUIControl* control = page ? page->RecChildByName(query->name) : nullptr;
    // The type is checked before any position is read. On failure the query keeps its coordinates,
    // and since OnEvent drops the result, its sender sees no other sign.
    if (control == nullptr || !control->GetRTTI()->IsKindOf(&ZoGUIControl::sRTTI)) return false;
    // This is the control's position as rendered, not its centre.
    const ZoVector2& at = control->GetRenderRealPTAbs();
    query->x = at.x;
    query->y = at.y;
    return true;
}

}  // namespace VeyGame
