/*
 * Shows last week's contest result as a list whose first row is the rank reward and whose other
 * rows are star boxes. Show sets the number of rows, and the item-show event then has FillRow
 * decode the matching record into two WeekGift slots and draw them. The decoders write those slots
 * in a fixed order and the gift panels read nothing else, so a new kind of gift needs a decoder
 * step and a frame in WeekGiftFrame. The button hides the window, requests the reward and clears
 * the local record.
 */
#include "WeekGameRewardWindowImpl.h"

#include <algorithm>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameNetHandler.h"
#include "PetEvents.h"
#include "Player.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Both slots must start empty, as a free first slot is known by kind 0. A third entry overwrites
// the second, so the order of calls decides what is kept: kinds 1, 3 and 5 in turn leave 1 in the
// first slot and 5 in the second.
void Take(WeekGift& first, WeekGift& second, std::int32_t kind, std::int32_t count) {
    WeekGift& slot = first.kind == 0 ? first : second;
    slot.kind = kind;
    slot.count = count;
}

std::int32_t I(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// One gift in a row's panel of that name: a single gift in slot 1, two in slots 2 and 3.
void ShowGifts(ZoGUIControl* panel, const WeekGift& first, const WeekGift& second) {
    ZoGUIControl* alone = FindControl<ZoGUIPanel>(panel, "pan_giftalone");
    ZoGUIControl* two = FindControl<ZoGUIPanel>(panel, "pan_gifttwo");
    // The second slot is filled only after the first, so it alone picks the layout; with both
    // empty the single panel is shown and its label reads None.
    const bool both = second.kind != 0;
    ShowControlIf(alone, !both);
    ShowControlIf(two, both);
    if (both) {
        WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(FindControl<ZoGUIPictureCondition>(two, "picc_gifttype2"),
                                                             FindControl<ZoGUILabel>(two, "lab_giftnumber2"), first);
        WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(FindControl<ZoGUIPictureCondition>(two, "picc_gifttype3"),
                                                             FindControl<ZoGUILabel>(two, "lab_giftnumber3"), second);
    } else {
        WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(FindControl<ZoGUIPictureCondition>(alone, "picc_gifttype1"),
                                                             FindControl<ZoGUILabel>(alone, "lab_giftnumber1"), first);
    }
}

}  // namespace

// Kinds run from 1 and the table from 0, so kind 4 reads kFrames[3] and gives frame 19. Kind 22
// shares frame 21 with kFrameNone, and only the label text tells the two apart. The range test
// also keeps an empty slot, kind 0, from indexing before the table.
std::int32_t WeekGiftFrame(std::int32_t kind) {
    static constexpr std::int32_t kFrames[22] = {0, 1, 2, 19, 20, 3, 4, 5, 6, 7, 17, 18, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21};
    return kind >= 1 && kind <= 22 ? kFrames[kind - 1] : -1;
}

void WeekGameRewardWindowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    WeekGameRewardWindowDesign::OnLoadChildren(args);
    m_btn_Gotit = FindControl<ZoGUIButton>(this, "btn_Gotit");
    m_listB_Weeklybonus = FindControl<ZoGUIListBoxCol>(this, "listB_Weeklybonus");
}

void WeekGameRewardWindowImpl::GetWeekRankRewardInfomation(const PkgCS::weeklymatchweekreward& r, WeekGift& first,
                                                           WeekGift& second) {
    if (r.value6 > 0) Take(first, second, 1, I(r.value6));
    if (r.value4 > 0) Take(first, second, 2, I(r.value4));
    if (r.value3 > 0) Take(first, second, 3, I(r.value3));
    if (r.value8 > 0) Take(first, second, 4, I(r.value8));
    if (r.value9 > 0) Take(first, second, 5, I(r.value9));
    // At most three entries are read, whatever count the record gives. Values 1 to 7 become kinds
    // 6 to 12, so 3 gives kind 8, and other values are passed over.
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(r.list1Count, 3); ++i) {
        if (r.list1[i] >= 1 && r.list1[i] <= 7) Take(first, second, 5 + I(r.list1[i]), 1);
    }
    // Values 1 to 9 follow on as kinds 13 to 21, clear of the first list's range.
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(r.list2Count, 3); ++i) {
        if (r.list2[i] >= 1 && r.list2[i] <= 9) Take(first, second, 12 + I(r.list2[i]), 1);
    }
}

void WeekGameRewardWindowImpl::GetGiftInfomation(const PkgCS::CollectStarBoxConfig& c, WeekGift& first, WeekGift& second) {
    if (c.amountKind1 > 0) Take(first, second, 1, I(c.amountKind1));
    if (c.amountKind2 > 0) Take(first, second, 2, I(c.amountKind2));
    if (c.amountKind3 > 0) Take(first, second, 3, I(c.amountKind3));
    if (c.amountKind4 > 0) Take(first, second, 4, I(c.amountKind4));
    if (c.amountKind5 > 0) Take(first, second, 5, I(c.amountKind5));
    if (c.itemType1 >= 1 && c.itemType1 <= 7) Take(first, second, 5 + I(c.itemType1), I(c.itemAmount1));
    if (c.itemType2 >= 1 && c.itemType2 <= 9) Take(first, second, 12 + I(c.itemType2), I(c.itemAmount2));
    // Needs an earlier gift, so it cannot stand alone; being taken last, it lands in the second
    // slot and replaces whatever an earlier entry left there.
    if (c.value4 > 0 && first.kind != 0) Take(first, second, 22, I(c.value4));
}

void WeekGameRewardWindowImpl::SetWeekGameSingleBoxReward(ZoGUIPictureCondition* picture, ZoGUILabel* label,
                                                          const WeekGift& gift) {
    const std::int32_t frame = WeekGiftFrame(gift.kind);
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(frame >= 0 ? frame : kFrameNone));
    if (label != nullptr) label->SetTextA(frame >= 0 ? "x" + std::to_string(gift.count) : std::string("None"));
}

void WeekGameRewardWindowImpl::Show() {
    RecordCall("Show");
    ZoGUIControl::Show(true);
    PlayShowKeys(m_pan_LastWeeklyAward);
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    ZoGUIListBoxCol* list = m_listB_Weeklybonus;
    if (week == nullptr || list == nullptr || list->mItemTemplateCtrl == nullptr) return;
    ControlAdaptor::FitListClientToRow(list);
    list->DelItemAll();
    // The extra row is the rank reward in row 0, so three boxes give four rows. A negative count
    // is taken as zero, which leaves the rank row alone.
    list->AddItem(0, static_cast<unsigned long>(std::max(0, week->GetLastWeekBoxCount()) + 1));
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->Clear();
    list->SetVScrollValue(0);
}

void WeekGameRewardWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    WeekGameRewardWindowDesign::OnEventListBoxItemShow(args);
    if (m_listB_Weeklybonus == nullptr || args.mSender != m_listB_Weeklybonus) return;
    // The event carries the row's control in mParam2 and its index in mParam1.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (row != nullptr) FillRow(row, static_cast<long>(args.mParam1));
}

void WeekGameRewardWindowImpl::FillRow(ZoGUIControl* row, long index) {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr || index < 0) return;
    ZoGUIControl* rank = FindControl<ZoGUIPanel>(row, "pan_Rank");
    ZoGUIControl* box = FindControl<ZoGUIPanel>(row, "pan_Box");
    WeekGift first;
    WeekGift second;
    if (index == 0) {
        // A row holds both panels, so the one that does not apply is hidden.
        ShowControlIf(rank, true);
        HideControl(box);
        const PkgCS::weeklymatchweekreward& record = *week->GetWeeklyRankRewardInfo();
        if (auto* place = FindControl<ZoGUILabel>(rank, "lab_numrank")) place->SetTextA(std::to_string(record.value2));
        GetWeekRankRewardInfomation(record, first, second);
        ShowGifts(rank, first, second);
        return;
    }
    // Six boxes are held at most, whatever count the server sent.
    const std::vector<PkgCS::CollectStarBoxConfig>& boxes = week->GetLastWeekRewardStarBoxes();
    if (index > static_cast<long>(WeekGameSystem::kStarBoxes) || index > week->GetLastWeekBoxCount()) return;
    HideControl(rank);
    ShowControlIf(box, true);
    // Row 0 is the rank, so box row 1 reads entry 0.
    const std::uint32_t boxId = boxes[static_cast<std::size_t>(index - 1)].boxId;
    const auto config = std::find_if(boxes.begin(), boxes.end(),
                                     [boxId](const PkgCS::CollectStarBoxConfig& c) { return c.boxId == boxId; });
    if (config == boxes.end()) return;
    GetGiftInfomation(*config, first, second);
    HideControl(FindControl<ZoGUILabel>(box, "lab_boxfinish"));
    ShowGifts(box, first, second);
}

void WeekGameRewardWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    WeekGameRewardWindowDesign::OnEventButtonClick(args);
    if (args.mSender == nullptr || args.mSender != m_btn_Gotit) return;
    PostPetEntityEvent(kEventButtonSound);
    Hide(true);
    GameNetHandler::GetInstance()->ReqGetWeekRankReward();
    // Taken once: the window does not open again for this reward.
    if (WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer()) {
        // The change is made on a copy and stored through the setter, straight after the request
        // and without waiting for a reply.
        PkgCS::weeklymatchweekreward record = *week->GetWeeklyRankRewardInfo();
        record.value1 = 0;
        week->SetWeeklyRankRewardInfo(record);
    }
}

}  // namespace VeyGame
