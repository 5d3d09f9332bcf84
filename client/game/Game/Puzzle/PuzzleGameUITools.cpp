// The level HUD page: the tool bar and item use.

#include <cstdlib>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerUtil.h"
#include "IconPicture.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleGameUIImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Runs the bar of item buttons: which items get a place, what count and state each shows, and what
// follows a press. BindToolBar fills m_Tools and mToolEnabled with matching indexes and has to run
// before the methods that walk them. Lookups by kind take slot = kind - 4, so the usable items
// must stand in the table in kind order, from 4 and without gaps. OnUseItem checks stock and limit
// before it posts the press, and UseToolSuccess or UseToolFaile deals with the outcome.
constexpr int kFirstToolKind = 4;
// Slots are places in m_Tools and kinds are item ids: rollback is kind 8, and 8 - 4 gives slot 4.
constexpr int kRollbackSlot = 4;
constexpr int kSwapSlot = 1;
constexpr int kAddThreeKind = 9;
constexpr int kRollbackKind = 8;
// A greyed tool's icon: the icon darkened under the slot's grey cover.
const ZoColor kGreyedTool(0.45f, 0.45f, 0.45f, 1.0f);

// Null as long as there is no configuration centre, so callers test the result.
const VeyGameConfig* Tables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

// Gift items are counted apart from owned ones. While there is one, OnUseItem tests neither the
// owned count nor the use limit.
int GiftCount(int kind) { return PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(kind); }

}  // namespace

// Reads the leading number of the text; text that does not start with one gives 0.
int PuzzleGameUIImpl::TagNumber(const std::string& tag) {
    return static_cast<int>(std::strtol(tag.c_str(), nullptr, 10));
}

void PuzzleGameUIImpl::PutText(ZoGUILabel* label, const std::string& text) {
    if (label != nullptr) label->SetTextA(text);
}

// A negative frame leaves the picture as it is; cast to unsigned it would become a huge index.
void PuzzleGameUIImpl::PutFrame(ZoGUIPictureCondition* picture, int frame) {
    if (picture != nullptr && frame >= 0) picture->SetIndex(static_cast<unsigned long>(frame));
}

// Both states use the same icon and differ in colour only, so drawing it in white undoes the
// greying.
void PuzzleGameUIImpl::ShowToolIcon(ZoGUIPictureCondition* picture, int kind, bool greyed) {
    ShowIcon(picture, ToolIcon(kind - TOOL_HAMMER, false), greyed ? kGreyedTool : ZoColor::White);
}

void PuzzleGameUIImpl::PlayShowKeys(ZoGUIControl* control) {
    if (control != nullptr) control->SetShowAnimPlay();
}

void PuzzleGameUIImpl::PlayHideKeys(ZoGUIControl* control) {
    if (control != nullptr) control->SetHideAnimPlay();
}

// Kind 5 gives slot 1; a kind below 4 or past the bound tools gives null. The pointer leads into
// m_Tools, so it must not be kept across a BindToolBar.
SingleCommonToolUIModel* PuzzleGameUIImpl::ToolSlot(int kind) {
    const int slot = kind - kFirstToolKind;
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_Tools.size()) return nullptr;
    return &m_Tools[static_cast<std::size_t>(slot)];
}

// Hands out the places in table order to the items IsGameUse accepts, each starting as enabled.
// Both lists are cleared before the tables are tested, so without tables the bar holds no tools.
void PuzzleGameUIImpl::BindToolBar() {
    ShowControlIf(mUi.pic_add3shining, false, true);
    m_Tools.clear();
    mToolEnabled.clear();
    const VeyGameConfig* tables = Tables();
    if (tables == nullptr) return;
    std::size_t i = 0;
    for (const VeyGameConfig::PuzzlePropData& prop : tables->GetPuzzlePropConfig()) {
        if (IsGameUse(prop.propId) == 0) continue;
        // The page has a fixed number of places; usable items beyond them get none.
        if (i >= mUi.pan_tool.size()) break;
        SingleCommonToolUIModel slot;
        slot.panel = mUi.pan_tool[i];
        // The lists from here on are read with the index of pan_tool, so each must be at least as
        // long.
        slot.effect = mUi.pan_Effect[i];
        slot.shineNumber = mUi.lab_Shinenumber[i];
        slot.shineBoard = mUi.lab_Shineboard[i];
        slot.shineOnce = mUi.lab_Shineonce[i];
        slot.sales = mUi.lab_sales[i];
        slot.onlyToolTip = mUi.lab_Onlytooltip[i];
        slot.onlyToolNumber = mUi.lab_Onlytoolnumber[i];
        slot.weeklyToolNumber = mUi.lab_WeeklyToolnumber[i];
        slot.toolNumber = mUi.lab_Toolnumber[i];
        slot.weeklyTool = mUi.btn_WeeklyTool[i];
        slot.tool = mUi.btn_Tool[i];
        slot.noUse = mUi.pic_Nouse[i];
        slot.weeklyNoUse = mUi.pic_WeeklyNouse[i];
        slot.toolIcon = mUi.pan_tool_picc_Toolicon[i];
        slot.selectAnim = mUi.lab_select_anim[i];
        ++i;
        m_Tools.push_back(slot);
        // Pushed together with the slot, so that index k means the same tool in both lists.
        mToolEnabled.push_back(true);
    }
    // A place the level's tools do not fill holds no tool: it is not drawn as an empty button.
    for (std::size_t j = 0; j < mUi.pan_tool.size(); ++j) ShowControlIf(mUi.pan_tool[j], j < i, true);
}

// An unknown item, or no tables at all, answers 0 and so gets no place on the bar.
int PuzzleGameUIImpl::IsGameUse(int propId) {
    const VeyGameConfig* tables = Tables();
    const VeyGameConfig::PuzzlePropData* prop = tables != nullptr ? tables->GetPuzzlePropDataByPropID(propId) : nullptr;
    return prop != nullptr && prop->extra == 1 ? 1 : 0;
}

// Sets the uses left back to the configured limit. An item without an entry in mToolUsesLeft
// counts as unlimited for OnUseItem and RefreshAddThreeShine.
void PuzzleGameUIImpl::InitItemUseState() {
    const VeyGameConfig* tables = Tables();
    if (SignedInPlayer() == nullptr || tables == nullptr) return;
    for (const VeyGameConfig::PuzzlePropData& prop : tables->GetPuzzlePropConfig()) {
        if (IsGameUse(prop.propId) != 0) mToolUsesLeft[prop.propId] = prop.useLimit;
    }
}

// Takes one use off and stops at 0, the value at which OnUseItem turns a press down.
void PuzzleGameUIImpl::UpdateItemUseState(int kind) {
    auto left = mToolUsesLeft.find(kind);
    if (left != mToolUsesLeft.end() && left->second > 0) --left->second;
}

// With none owned the label shows "+", matching OnUseItem, which then leads to the buy page; with
// three it shows "3".
void PuzzleGameUIImpl::ShowOwnedToolCount(SingleCommonToolUIModel& slot, int owned) {
    PutText(mGameMode == 2 ? slot.weeklyToolNumber : slot.toolNumber, owned < 1 ? "+" : std::to_string(owned));
}

// Walks the table in the same order and with the same filter as BindToolBar, so the k-th usable
// item meets its own slot. Changing the filter in one place only would put counts on the wrong
// buttons.
void PuzzleGameUIImpl::RefreshItem() {
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    if (player == nullptr || tables == nullptr) return;
    std::size_t k = 0;
    for (const VeyGameConfig::PuzzlePropData& prop : tables->GetPuzzlePropConfig()) {
        if (IsGameUse(prop.propId) == 0) continue;
        if (k >= m_Tools.size()) break;
        SingleCommonToolUIModel& slot = m_Tools[k];
        ShowControlIf(slot.sales, false, true);
        // One offer in any of the three rows is enough for the sales label, so the search stops at
        // the first.
        for (int row = 1; row <= 3; ++row) {
            PuzzleSystem::ActivityDiscountInfo offer;
            if (player->GetPuzzleSystem().CheckExistActProp(prop.propId, row, offer) == 1) {
                ShowControlIf(slot.sales, true, true);
                break;
            }
        }
        const int gift = GiftCount(prop.propId);
        // The gift number and its tip take the place of the owned count, so only one of the two
        // numbers shows.
        if (gift < 1) {
            ShowControlIf(slot.toolNumber, true, true);
            ShowControlIf(slot.onlyToolNumber, false, true);
            ShowControlIf(slot.onlyToolTip, false, true);
            ShowOwnedToolCount(slot, player->GetPuzzleItemCountById(prop.propId));
        } else {
            PutText(slot.onlyToolNumber, std::to_string(gift));
            ShowControlIf(slot.onlyToolNumber, true, true);
            ShowControlIf(slot.onlyToolTip, true, true);
            ShowControlIf(slot.toolNumber, false, true);
        }
        const bool greyed = k < mToolEnabled.size() && !mToolEnabled[k];
        // Each tool has two frames, normal and greyed. Kind 6 in slot 2 gives (6 - 4) + 2 = 4, or
        // 5 when greyed, the same as the 2 * slot used elsewhere.
        PutFrame(slot.toolIcon, (prop.propId - kFirstToolKind) + static_cast<int>(k) + (greyed ? 1 : 0));
        ShowToolIcon(slot.toolIcon, prop.propId, greyed);
        ++k;
    }
}

// Refreshes a single slot: the label gets the full owned count, while the shining number shows
// only what was added, such as "+3".
void PuzzleGameUIImpl::RefreshItem(int kind, int bought) {
    Player* player = SignedInPlayer();
    SingleCommonToolUIModel* slot = ToolSlot(kind);
    if (player == nullptr || slot == nullptr) return;
    ShowOwnedToolCount(*slot, player->GetPuzzleItemCountById(kind));
    // Hiding first takes the effect through a fresh show even if it was still visible.
    ShowControlIf(slot->effect, false, true);
    ShowControlIf(slot->effect, true, true);
    PutText(slot->shineNumber, "+" + std::to_string(bought));
    PlayShowKeys(slot->shineNumber);
    PlayShowKeys(slot->shineBoard);
    const std::size_t k = static_cast<std::size_t>(kind - kFirstToolKind);
    const bool greyed = k < mToolEnabled.size() && !mToolEnabled[k];
    PutFrame(slot->toolIcon, 2 * static_cast<int>(k) + (greyed ? 1 : 0));
    ShowToolIcon(slot->toolIcon, kind, greyed);
}

void PuzzleGameUIImpl::ShowAddGiftItem(int kind, int count) {
    // The bar's panel of that place ("pan_tool<kind - 3>"), given to a tool in use or not.
    const int place = kind - 4;
    // Kind 4 is place 0; a kind with no place on the bar shows nothing.
    if (place < 0 || static_cast<std::size_t>(place) >= mUi.pan_tool.size()) return;
    const auto i = static_cast<std::size_t>(place);
    PlayShowKeys(mUi.pan_Effect[i]);
    PutText(mUi.lab_Shinenumber[i], std::to_string(count));
    PlayShowKeys(mUi.lab_Shinenumber[i]);
    ShowControlIf(mUi.lab_Shineonce[i], false, true);
    PlayShowKeys(mUi.lab_Shineonce[i]);
}

// Changes the drawing only and leaves mToolEnabled to the callers; OnDisableAllTool depends on
// that.
void PuzzleGameUIImpl::ShowToolSlotState(std::size_t slot, bool enabled) {
    if (slot >= m_Tools.size()) return;
    SingleCommonToolUIModel& tool = m_Tools[slot];
    const bool weekly = mGameMode == 2;
    ShowControlIf(weekly ? tool.weeklyTool : tool.tool, enabled, true);
    // The cover is more than decoration: OnUseItem reads its visibility to decide whether the tool
    // can be chosen. The cast gives both branches one type.
    ShowControlIf(weekly ? static_cast<ZoGUIControl*>(tool.weeklyNoUse) : tool.noUse, !enabled, true);
    PutFrame(tool.toolIcon, 2 * static_cast<int>(slot) + (enabled ? 0 : 1));
    ShowToolIcon(tool.toolIcon, static_cast<int>(slot) + kFirstToolKind, !enabled);
}

// Only turns the shine on; OnDisableTool and BindToolBar turn it off. With the uses at 0 it leaves
// the picture as it is.
void PuzzleGameUIImpl::RefreshAddThreeShine() {
    if (mGameMode == 1) return;
    const auto left = mToolUsesLeft.find(kAddThreeKind);
    if (left == mToolUsesLeft.end() || left->second > 0) ShowControlIf(mUi.pic_add3shining, true, true);
}

void PuzzleGameUIImpl::OnDisableTool(int kind) {
    const int slot = kind - kFirstToolKind;
    // The hammer's slot is never greyed by the level scene.
    if (slot >= 1 && static_cast<std::size_t>(slot) < m_Tools.size() &&
        static_cast<std::size_t>(slot) < mToolEnabled.size()) {
        const std::size_t k = static_cast<std::size_t>(slot);
        ShowControlIf(m_Tools[k].selectAnim, false, true);
        ShowToolSlotState(k, false);
        mToolEnabled[k] = false;
    }
    // Outside the slot test, so the shine goes off even when the item has no place on the bar.
    if (kind == kAddThreeKind) ShowControlIf(mUi.pic_add3shining, false, true);
}

void PuzzleGameUIImpl::OnEnableTool(int kind) {
    // Rollback and +3 steps are not offered on a clock.
    if (mGameMode == 1 && (kind == kRollbackKind || kind == kAddThreeKind)) return;
    const int slot = kind - kFirstToolKind;
    if (slot >= 0 && static_cast<std::size_t>(slot) < m_Tools.size() &&
        static_cast<std::size_t>(slot) < mToolEnabled.size()) {
        const std::size_t k = static_cast<std::size_t>(slot);
        ShowToolSlotState(k, true);
        mToolEnabled[k] = true;
    }
    // Enabling does not force the shine on: RefreshAddThreeShine still looks at the uses left.
    if (kind == kAddThreeKind) RefreshAddThreeShine();
}

void PuzzleGameUIImpl::OnDisableAllTool() {
    // The flags stay, so that enabling all again restores what was enabled before.
    for (std::size_t k = 0; k < m_Tools.size(); ++k) ShowToolSlotState(k, false);
}

// Tools disabled one by one stay greyed: with the flags true, false, true, only slots 0 and 2 come
// back.
void PuzzleGameUIImpl::OnEnableAllTool() {
    for (std::size_t k = 0; k < m_Tools.size(); ++k) {
        if (k < mToolEnabled.size() && mToolEnabled[k]) ShowToolSlotState(k, true);
    }
    RefreshAddThreeShine();
}

// Returns 1 when the press was posted, turned down or answered with a page or message, and 0
// without a player or when no usable tool was pressed.
int PuzzleGameUIImpl::OnUseItem(ZoGUIEventArgs& args) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    bool allowed = false;
    // The answer is read straight after the post, so the handler has to write it before the call
    // returns. If nothing writes it, the press is refused.
    PuzzlePost::Entities(EVENT_PUZZLE_QUERY_BUTTON_CLICKABLE, &allowed);
    if (!allowed) return 1;
    ZoGUIControl* sender = args.mSender;
    bool selected = false;
    // The loop goes on after the pressed tool is found, so that the later slots lose their
    // selection mark too.
    for (std::size_t k = 0; k < m_Tools.size(); ++k) {
        SingleCommonToolUIModel& slot = m_Tools[k];
        const bool pressed = sender != nullptr && (sender == slot.tool || sender == slot.weeklyTool);
        if (!pressed) {
            ShowControlIf(slot.selectAnim, false, true);
            continue;
        }
        if (mRollbackBlocked && k == kRollbackSlot) return 1;
        const ZoGUIControl* cover = mGameMode == 2 ? slot.weeklyNoUse : slot.noUse;
        // A visible cover means the tool is greyed, so it is not selected.
        if (cover == nullptr || !cover->mVisible) {
            selected = true;
            ShowControlIf(slot.selectAnim, true, true);
            if (k == kSwapSlot) ShowControlIf(mUi.fullScreenAnimationContainerUIModel.pic_BlackBG, false, true);
        }
    }
    std::int32_t state = -1;
    PuzzlePost::Entities(EVENT_PUZZLE_QUERY_TOOL_STATE, &state);
    if (!selected) return 0;
    // The sender cannot be null here, because selected is set only after it matched a button. The
    // kind comes from the button's text, not from the slot.
    int kind = TagNumber(sender->mUserText);
    // No tool state, or one past the three that pick a target.
    const bool idle = static_cast<std::uint32_t>(state) >= 3;
    if (GiftCount(kind) < 1) {
        // While a tool is picking its target, neither an empty stock nor a used-up limit stops the
        // press: it still reaches the post at the end.
        if (player->GetPuzzleItemCountById(kind) < 1 && idle) {
            RefreshBuyPage(kind);
            return 1;
        }
        const auto left = mToolUsesLeft.find(kind);
        if (left != mToolUsesLeft.end() && left->second < 1 && idle) {
            ShowItemUseLimitedMsgBox(kind);
            // Takes back the selection mark that the loop above has just shown.
            UseToolFaile();
            return 1;
        }
    }
    // The handler gets the address of a local variable, so it must read it before the call
    // returns.
    PuzzlePost::Entities(EVENT_PUZZLE_TOOL_BUTTON, &kind);
    return 1;
}

// An owned item is requested at once, with game id 0 outside mode 2. The uses left are not lowered
// here; that is done by UpdateItemUseState.
void PuzzleGameUIImpl::UseToolSuccess(int kind) {
    Player* player = SignedInPlayer();
    const int weeklyGameId =
        mGameMode == 2 && player != nullptr ? static_cast<int>(player->GetWeekGameSystem().GetWeekGameId()) : 0;
    if (GiftCount(kind) < 1) {
        if (mGameUIComp != nullptr)
            mGameUIComp->RequestUseItem(PuzzleGameData::GetInstance()->GetActID(), weeklyGameId, kind);
    } else {
        // The next frame reports the gift item as used.
        mPendingGiftTool = kind;
    }
    ShowControlIf(mUi.fullScreenAnimationContainerUIModel.pic_BlackBG, false, true);
}

// Clears the mark on all slots, so the caller need not say which tool failed.
void PuzzleGameUIImpl::UseToolFaile() {
    for (SingleCommonToolUIModel& slot : m_Tools) ShowControlIf(slot.selectAnim, false, true);
    ShowControlIf(mUi.fullScreenAnimationContainerUIModel.pic_BlackBG, false, true);
}

// A kind missing from the tables still brings up the message, with an empty name in it.
void PuzzleGameUIImpl::ShowItemUseLimitedMsgBox(int kind) {
    const VeyGameConfig* tables = Tables();
    const VeyGameConfig::PuzzlePropData* prop = tables != nullptr ? tables->GetPuzzlePropDataByPropID(kind) : nullptr;
    const std::string name = prop != nullptr ? GameNetHandlerUtil::Text(prop->nameText) : std::string();
    const std::string text = SafeFormat(GameNetHandlerUtil::Text(kTextItemUseLimited), {FormatArg::Text(name)});
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {text});
}

}  // namespace VeyGame
