/*
 * Lists last week's rewards and sends the request that collects them. Show sizes the list to one
 * rank row plus one row per box, and the list then reports each row through
 * OnEventListBoxItemShow, which leads to FillRow. FillRow decodes the rank record or a box's
 * configuration into at most two WeekGift values, and ShowGifts writes these into the single or
 * the double gift panel. The confirm button hides the window, sends the request and clears value1
 * in the player's stored record.
 */
#include "WeekGameRewardWindowImpl.h"

#include <algorithm>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "Player.h"
#include "Services/WeekService.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// An empty first slot is recognised by kind 0, so both gifts must start out default-constructed.
// Once the first is filled, each further call overwrites the second: entries of kinds 1, 2 and 3
// in that order end as first = 1 and second = 3.
void Take(WeekGift& first, WeekGift& second, std::int32_t kind, std::int32_t count) {
    WeekGift& slot = first.kind == 0 ? first : second;
    slot.kind = kind;
    slot.count = count;
}

// Server amounts are unsigned while WeekGift is signed; values above 2147483647 would not survive
// the conversion.
std::int32_t I(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// A single gift in slot 1, or two in slots 2 and 3.
void ShowGifts(const WeekRewardGiftsUIModel& gifts, const WeekGift& first, const WeekGift& second) {
    // Testing the second gift is enough, because Take fills it only after the first. With no gift
    // at all the single panel is shown, and SetWeekGameSingleBoxReward writes "None" into it.
    const bool both = second.kind != 0;
    ShowControlIf(gifts.m_pan_giftalone, !both);
    ShowControlIf(gifts.m_pan_gifttwo, both);
    if (both) {
        WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(gifts.m_picc_gifttype2, gifts.m_lab_giftnumber2, first);
        WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(gifts.m_picc_gifttype3, gifts.m_lab_giftnumber3, second);
    } else {
        WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(gifts.m_picc_gifttype1, gifts.m_lab_giftnumber1, first);
    }
}

// A row panel's gifts, as the row's binder found them.
WeekRewardGiftsUIModel GiftsOf(ZoGUIPanel* alone, ZoGUIPictureCondition* type1, ZoGUILabel* number1, ZoGUIPanel* two,
                               ZoGUIPictureCondition* type2, ZoGUILabel* number2, ZoGUIPictureCondition* type3,
                               ZoGUILabel* number3) {
    return {alone, type1, number1, two, type2, number2, type3, number3};
}

}  // namespace

// The picture's frames do not follow the order of the kinds, so a table maps them. Kind 1 gives
// frame 0, kind 4 gives 19, kind 6 gives 3 and kind 13 gives 8. The range test comes before the
// table access, so kind 0 or 23 yields -1 and does not read outside the array.
std::int32_t WeekGiftFrame(std::int32_t kind) {
    static constexpr std::int32_t kFrames[22] = {0,  1, 2, 19, 20, 3,  4,  5,  6,  7,  17,
                                                 18, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21};
    return kind >= 1 && kind <= 22 ? kFrames[kind - 1] : -1;
}

void WeekGameRewardWindowImpl::OnBound() { GetWeekReardMainUIModel(mWeekRewardMainUIModel); }

void WeekGameRewardWindowImpl::GetWeekReardMainUIModel(WeekRewardMainUIModel& model) {
    model.m_btn_Gotit = mUi.btn_Gotit;
}

// One row template carries both the rank and the box panel, so this and GetWeekRewardBoxUIModel
// bind the same row and pick different halves. If the bind fails, the model keeps the null
// pointers it was constructed with.
void WeekGameRewardWindowImpl::GetWeekRewardRankUIModel(ZoGUIControl* row, TotalWeekRewardRankUIModel& model) {
    tpl_WeeklyBonusRowBinder shown;
    if (!shown.Bind(row)) return;
    model.m_pan_Rank = shown.pan_Rank;
    model.m_lab_tips = shown.lab_tips;
    model.m_pic_tips = shown.pan_Rank_pic_tips;
    model.m_lab_numrank = shown.pan_Rank_lab_numrank;
    model.m_lab_tips1 = shown.pan_Rank_lab_tips1;
    model.m_lab_tips2 = shown.pan_Rank_lab_tips2;
    model.mGifts = GiftsOf(shown.pan_Rank_pan_giftalone, shown.pan_Rank_pan_giftalone_picc_gifttype1,
                           shown.pan_Rank_pan_giftalone_lab_giftnumber1, shown.pan_Rank_pan_gifttwo,
                           shown.pan_Rank_pan_gifttwo_picc_gifttype2, shown.pan_Rank_pan_gifttwo_lab_giftnumber2,
                           shown.pan_Rank_pan_gifttwo_picc_gifttype3, shown.pan_Rank_pan_gifttwo_lab_giftnumber3);
}

void WeekGameRewardWindowImpl::GetWeekRewardBoxUIModel(ZoGUIControl* row, TotalWeekRewardBoxUIModel& model) {
    tpl_WeeklyBonusRowBinder shown;
    if (!shown.Bind(row)) return;
    model.m_pan_Box = shown.pan_Box;
    model.m_lab_keynum = shown.lab_keynum;
    model.m_pic_tips = shown.pan_Box_pic_tips;
    model.m_lab_numrank = shown.pan_Box_lab_numrank;
    model.m_lab_tips1 = shown.pan_Box_lab_tips1;
    model.m_lab_tips2 = shown.pan_Box_lab_tips2;
    model.mGifts = GiftsOf(shown.pan_Box_pan_giftalone, shown.pan_Box_pan_giftalone_picc_gifttype1,
                           shown.pan_Box_pan_giftalone_lab_giftnumber1, shown.pan_Box_pan_gifttwo,
                           shown.pan_Box_pan_gifttwo_picc_gifttype2, shown.pan_Box_pan_gifttwo_lab_giftnumber2,
                           shown.pan_Box_pan_gifttwo_picc_gifttype3, shown.pan_Box_pan_gifttwo_lab_giftnumber3);
    model.m_lab_boxfinish = shown.lab_boxfinish;
}

// The order of the tests decides which gifts remain, since later entries replace the second one.
// Plain amounts map to kinds 1 to 5. Values 1 to 7 in list1 become kinds 6 to 12, and values 1 to
// 9 in list2 become kinds 13 to 21, each with count 1. For example, list1 holding a 2 gives kind
// 7, which WeekGiftFrame draws with frame 4.
void WeekGameRewardWindowImpl::GetWeekRankRewardInfomation(const PkgCS::weeklymatchweekreward& r, WeekGift& first,
                                                           WeekGift& second) {
    if (r.value6 > 0) Take(first, second, 1, I(r.value6));
    if (r.value4 > 0) Take(first, second, 2, I(r.value4));
    if (r.value3 > 0) Take(first, second, 3, I(r.value3));
    if (r.value8 > 0) Take(first, second, 4, I(r.value8));
    if (r.value9 > 0) Take(first, second, 5, I(r.value9));
    // At most three entries are read, whatever count the record states; the second loop has the
    // same limit.
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(r.list1Count, 3); ++i) {
        if (r.list1[i] >= 1 && r.list1[i] <= 7) Take(first, second, 5 + I(r.list1[i]), 1);
    }
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(r.list2Count, 3); ++i) {
        if (r.list2[i] >= 1 && r.list2[i] <= 9) Take(first, second, 12 + I(r.list2[i]), 1);
    }
}

// Uses the same kind numbers as the rank reward, but the items bring their own amounts: itemType2
// = 3 with itemAmount2 = 2 gives kind 15, count 2, drawn with frame 10.
void WeekGameRewardWindowImpl::GetGiftInfomation(const PkgCS::CollectStarBoxConfig& c, WeekGift& first,
                                                 WeekGift& second) {
    if (c.amountKind1 > 0) Take(first, second, 1, I(c.amountKind1));
    if (c.amountKind2 > 0) Take(first, second, 2, I(c.amountKind2));
    if (c.amountKind3 > 0) Take(first, second, 3, I(c.amountKind3));
    if (c.amountKind4 > 0) Take(first, second, 4, I(c.amountKind4));
    if (c.amountKind5 > 0) Take(first, second, 5, I(c.amountKind5));
    if (c.itemType1 >= 1 && c.itemType1 <= 7) Take(first, second, 5 + I(c.itemType1), I(c.itemAmount1));
    if (c.itemType2 >= 1 && c.itemType2 <= 9) Take(first, second, 12 + I(c.itemType2), I(c.itemAmount2));
    // Has to stay last, because it asks whether another gift was found before it. Alone it yields
    // nothing; beside one gift it becomes the second, and beside two it replaces the second.
    if (c.value4 > 0 && first.kind != 0) Take(first, second, 22, I(c.value4));
}

// Kind 22 and "no gift" both use frame 21, so only the label, "x<count>" or "None", tells them
// apart.
void WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(ZoGUIPictureCondition* picture, ZoGUILabel* label,
                                                          const WeekGift& gift) {
    const std::int32_t frame = WeekGiftFrame(gift.kind);
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(frame >= 0 ? frame : kFrameNone));
    if (label != nullptr) label->SetTextA(frame >= 0 ? "x" + std::to_string(gift.count) : std::string("None"));
}

void WeekGameRewardWindowImpl::Show() {
    ZoGUIControl::Show(true);
    PlayShowKeys(mUi.pan_LastWeeklyAward);
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    ZoGUIListBoxCol* list = mUi.listB_Weeklybonus;
    // Without a row template the list can neither be fitted nor filled; the window is then open
    // with its list untouched.
    if (week == nullptr || list->mItemTemplateCtrl == nullptr) return;
    ControlAdaptor::FitListClientToRow(list);
    // Old rows are removed first, otherwise opening the window again would append a second set.
    list->DelItemAll();
    // The extra row is the rank reward at index 0, so 3 boxes make 4 rows. A negative count is
    // raised to 0 before the conversion to unsigned, where it would turn into a huge number of
    // rows.
    list->AddItem(0, static_cast<unsigned long>(std::max(0, week->GetLastWeekBoxCount()) + 1));
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->Clear();
    list->SetVScrollValue(0);
}

void WeekGameRewardWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.listB_Weeklybonus) return;
    // The event carries the row control as a pointer in mParam2 and its index in mParam1.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (row != nullptr) FillRow(row, static_cast<long>(args.mParam1));
}

// Index 0 is the rank reward and index n is box n - 1. Both panels exist in each row, so either
// path shows its own and hides the other.
void WeekGameRewardWindowImpl::FillRow(ZoGUIControl* row, long index) {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr || index < 0) return;
    TotalWeekRewardRankUIModel rank;
    TotalWeekRewardBoxUIModel box;
    GetWeekRewardRankUIModel(row, rank);
    GetWeekRewardBoxUIModel(row, box);
    WeekGift first;
    WeekGift second;
    if (index == 0) {
        ShowControlIf(rank.m_pan_Rank, true);
        HideControl(box.m_pan_Box);
        const PkgCS::weeklymatchweekreward& record = *week->GetWeeklyRankRewardInfo();
        if (rank.m_lab_numrank != nullptr) rank.m_lab_numrank->SetTextA(std::to_string(record.value2));
        GetWeekRankRewardInfomation(record, first, second);
        ShowGifts(rank.mGifts, first, second);
        return;
    }
    // Six boxes are held at most, whatever count the server sent.
    const std::vector<PkgCS::CollectStarBoxConfig>& boxes = week->GetLastWeekRewardStarBoxes();
    // Checked against both the fixed box limit and the server's count before the vector is
    // indexed; rows beyond either are left as they are.
    if (index > static_cast<long>(WeekGameSystem::kStarBoxes) || index > week->GetLastWeekBoxCount()) return;
    HideControl(rank.m_pan_Rank);
    ShowControlIf(box.m_pan_Box, true);
    // Row 1 reads boxes[0]. The gifts are then looked up by box id, so if two entries share an id,
    // both rows show the gifts of the first.
    const std::uint32_t boxId = boxes[static_cast<std::size_t>(index - 1)].boxId;
    const auto config = std::find_if(boxes.begin(), boxes.end(),
                                     [boxId](const PkgCS::CollectStarBoxConfig& c) { return c.boxId == boxId; });
    if (config == boxes.end()) return;
    GetGiftInfomation(*config, first, second);
    HideControl(box.m_lab_boxfinish);
    ShowGifts(box.mGifts, first, second);
}

void WeekGameRewardWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    // The null test matters: the cached button is null until OnBound has run, and a null sender
    // would otherwise compare equal to it.
    if (args.mSender == nullptr || args.mSender != mWeekRewardMainUIModel.m_btn_Gotit) return;
    PostPetEntityEvent(GameEvent_UiClickSound);
    Hide(true);
    HubWeek().ReqGetWeekRankReward();
    // Taken once: the window does not open again for this reward.
    if (WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer()) {
        // A copy is edited and handed back through the setter. This happens right after the
        // request is sent, without waiting for the server's answer.
        PkgCS::weeklymatchweekreward record = *week->GetWeeklyRankRewardInfo();
        record.value1 = 0;
        week->SetWeeklyRankRewardInfo(record);
    }
}

}  // namespace VeyGame
