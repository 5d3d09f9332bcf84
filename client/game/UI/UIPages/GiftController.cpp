/*
 * Draws a page's gift box buttons and runs the message box that opens a box, with all its figures
 * read from the signed-in player's activity system. OpenGiftBox picks the panel and hands this
 * object's methods to the message box as callbacks. On panel 16 the state travels as text in the
 * confirm button's mUserText: UpdateGiftBoxButtonState writes it, and RealOpenGiftBoxCallBack
 * reads it back to start the reveal, go on to another box or finish. GiftBoxAnimCallBack then
 * fills in the rewards and sends the claim. The page's own buttons follow mCurBox, while the
 * opening follows mDrawBox.
 */
#include "GiftController.h"

#include <string>
#include <vector>

#include "ActivitySystem.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "MessageBoxGUIImpl.h"
#include "Player.h"
#include "PopupGUI.h"
#include "Services/ActivityService.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "Zo2DSTextureCache.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// A control's place and size in its holder, in pixels.
ZoVector2 PixelPlace(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }
ZoVector2 PixelSize(const ZoGUIControl* control) { return control->mRenderSZ.ToReal(control->mAcceptSZLS); }

// Centres the control across at x in its holder, on its own row; with a width the control takes it.
void CentreAcross(ZoGUIControl* control, float x, float width = 0.0f) {
    if (control == nullptr) return;
    ZoVector2 size = PixelSize(control);
    if (width > 0.0f && size.x != width) {
        size.x = width;
        ControlAdaptor::SetRenderSize(control, size);
    }
    // x is a centre but a position is a left edge, so half the width comes off: a control 100 wide
    // centred at 50 is placed at 0. size already holds the new width here, so a resized control is
    // centred by the width it has now.
    ControlAdaptor::SetRenderPosition(control, ZoVector2(x - size.x / 2.0f, PixelPlace(control).y));
}

// A box shows a reward of one part in its middle, and one of two parts side by side, each part (its
// picture over its count) in a half of the box, so that the two counts are not drawn over each other.
void LayOutRewardParts(GiftBoxControlInfo& box, std::size_t parts) {
    // The holder is found through the first picture, so a record without one is left as it was
    // laid out.
    ZoGUIControl* holder = box.gift != nullptr ? box.gift->mParent : nullptr;
    if (holder == nullptr) return;
    const float width = PixelSize(holder).x;
    const bool two = parts >= 2;
    // In a holder 200 wide, two parts are centred at 50 and 150 with counts 100 wide, so the
    // counts meet at 100 without overlapping. A single part is centred at 100 and its count may
    // use all 200.
    const float first = two ? width / 4.0f : width / 2.0f;
    const float second = width * 3.0f / 4.0f;
    const float countWidth = two ? width / 2.0f : width;
    CentreAcross(box.gift, first);
    CentreAcross(box.number, first, countWidth);
    CentreAcross(box.disappearNumber, first, countWidth);
    CentreAcross(box.otherGift, second);
    CentreAcross(box.otherNumber, second, width / 2.0f);
    CentreAcross(box.otherDisappearNumber, second, width / 2.0f);
}

// The button kind of each state.
constexpr int kStateKinds[] = {kMessageButtonClaim, kMessageButtonNextBox, kMessageButtonOk};
// mButtons holds a ready and a waiting button for each style, so GiftController::kButtonCount has
// to stay twice this value.
constexpr int kStyles = 3;

constexpr const char* kOrdinaryButtons[GiftController::kButtonCount] = {
    "btn_gift", "btn_gift_no", "btn_giftLV2", "btn_giftLV2_no", "btn_giftLV3", "btn_giftLV3_no"};
constexpr const char* kCompactButton = "btn_frombox";

// The gift panel's textures, let go once the boxes are done.
constexpr const char* kTextureFolder = "UI/Texture/Menu/";
constexpr const char* kPanelTextures[] = {"PET02", "out_ui_04"};

void PostGiftSound() {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, GameEvent_GiftSound);
    event.mPropagate = true;
    event.mFlag = true;
    Talum::EntityManager::self->OnEvent(&event);
}

MessageBoxGUIImpl* Box() { return PopupGUI::self != nullptr ? PopupGUI::self->GetMessageBox() : nullptr; }

// The controls of the message box; null before it is built.
const Vey_PopUpBoxBinder* BoxControls() {
    MessageBoxGUIImpl* box = Box();
    return box != nullptr ? &box->Controls() : nullptr;
}

// "P/N" and the ratio P / N, 0 when N is below 1 (a box that needs no points shows no division).
float Ratio(int points, int needed) { return needed < 1 ? 0.0f : float(points) / float(needed); }

std::string PointsText(int points, int needed) { return std::to_string(points) + "/" + std::to_string(needed); }

}  // namespace

// ---- The reward parts of a box reward ----

bool LocalActiveBoxReward::GetRewardDataList(std::vector<int>& kinds, std::vector<int>& ids,
                                             std::vector<int>& counts) const {
    // GiftBoxAnimCallBack passes the same three vectors for one record after another, so they are
    // emptied first or the parts of several rewards would add up.
    kinds.clear();
    ids.clear();
    counts.clear();
    auto add = [&](int kind, int id, int count) {
        kinds.push_back(kind);
        ids.push_back(id);
        counts.push_back(count);
    };
    // The position in this array is the part's kind, so the order matters to RewardPictureIndex.
    // With value2 at 50, extra[2] at 3, extra[3] at 2 and the rest 0, the lists come out as kinds
    // {1, 4}, ids {0, 3} and counts {50, 2}.
    const int amounts[4] = {value1, value2, extra[0], extra[1]};
    for (int kind = 0; kind < 4; ++kind) {
        if (amounts[kind] != 0) add(kind, 0, amounts[kind]);
    }
    // Kind 4 is the one part with an id of its own: extra[2] names it and extra[3] counts it.
    if (extra[3] != 0) add(4, extra[2], extra[3]);
    // Both values must be positive for this part to appear, but only value7 is given as its count.
    if (value8 > 0 && value7 > 0) add(5, 0, value7);
    return true;
}

// ---- Construction ----

GiftController::GiftController(ZoGUIPanel* panel, int mode) : mPanel(panel), mMode(mode) {
    if (panel == nullptr) return;
    if (mode == 0) {
        for (int i = 0; i < kButtonCount; ++i)
            mButtons[size_t(i)] = FindControl<ZoGUIButton>(panel, kOrdinaryButtons[i]);
        mProgress = FindControl<ZoGUIProgressBar>(panel, "proBar_Active");
        mTips = FindControl<ZoGUILabel>(panel, "lab_giftboxTips");
        mPoints = FindControl<ZoGUILabel>(panel, "lab_number");
        mFinished = FindControl<ZoGUILabel>(panel, "lab_overtips");
    } else if (mode == 1) {
        // All six entries point at the one button, so code that indexes by style works unchanged
        // in this mode. The progress bar and the other two labels stay null, which RefreshGiftBox
        // checks for.
        mButtons.fill(FindControl<ZoGUIButton>(panel, kCompactButton));
        mTips = FindControl<ZoGUILabel>(panel, "lab_ItemNum");
    }
}

GiftController::~GiftController() {
    // A queued gift request must not call back into a page that is gone.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

ActivitySystem* GiftController::Activity() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetActivitySystem() : nullptr;
}

bool GiftController::CheckGiftBoxClicked(const ZoGUIControl* control) const {
    // Entries of mButtons that were not bound are null, so without this test a null control would
    // match one of them.
    if (control == nullptr) return false;
    for (const ZoGUIButton* button : mButtons) {
        if (button == control) return true;
    }
    return false;
}

bool GiftController::CanContinue(GiftButtonState state) {
    if (state == 0) return true;
    ActivitySystem* activity = Activity();
    return activity != nullptr && activity->mReadyBoxes > 0;
}

int GiftController::UpdateGiftBoxButtonState(GiftButtonState state) {
    // The state indexes kStateKinds below, so anything outside 0 to 2 has to leave before that.
    if (state < 0 || state > 2) return 0;
    if (const Vey_PopUpBoxBinder* ui = BoxControls()) {
        // The state is kept on the control itself, as "0", "1" or "2", and is what
        // RealOpenGiftBoxCallBack goes by when the button is pressed.
        ui->pan_ActiveGiftTips_new_btn_ConfirmCon->mUserText = std::to_string(state);
    }
    const int kind = kStateKinds[state];
    if (state != 0 && Box() != nullptr) Box()->SetButton(kind, -1);
    return kind;
}

int GiftController::RewardPictureIndex(int kind, int id, bool picked, int current) {
    // Pictures come in pairs, the even index for the picked box and the next one for the others.
    // Kind 4 has a pair for each id from 0 to 4, filling 4 to 13: id 3 gives 10 when picked and 11
    // when not.
    const int offset = picked ? 0 : 1;
    switch (kind) {
        case 0:
            return 2 + offset;
        case 1:
            return 0 + offset;
        case 2:
            return 18 + offset;
        case 3:
            return 16 + offset;
        case 4:
            return id >= 0 && id <= 4 ? 4 + 2 * id + offset : current;
        case 5:
            return 14 + offset;
        default:
            return current;
    }
}

void GiftController::HideAllGiftBox() {
    for (ZoGUIButton* button : mButtons) HideControl(button);
}

// ---- The page's buttons ----

void GiftController::RefreshGiftBox() {
    ActivitySystem* activity = Activity();
    if (activity == nullptr) return;
    HideAllGiftBox();
    const int ready = activity->mReadyBoxes;
    const LocalActiveBoxConfig& box = activity->GetActiveBoxConfigById(activity->mCurBox);
    const int points = activity->mCurPoints;
    // An unknown kind falls back to style 0, which keeps the two indexes below inside mButtons.
    // Style 2 uses entries 4 and 5.
    const int style = box.kind >= 0 && box.kind < kStyles ? box.kind : 0;
    ZoGUIButton* readyButton = mButtons[size_t(style * 2)];
    ZoGUIButton* waitButton = mButtons[size_t(style * 2 + 1)];
    if (ready < 1) {
        HideControl(mTips);
        // The ready button is hidden before the waiting one is shown. In the compact form they are
        // the same control, and the reverse order would leave it hidden.
        HideControl(readyButton);
        if (waitButton != nullptr) waitButton->Show(true);
    } else {
        SetLabelText(mTips, std::to_string(ready));
        if (mTips != nullptr) mTips->Show(true);
        if (readyButton != nullptr && waitButton != nullptr) {
            PlayShowKeys(readyButton);
            // In the compact form both are one button, which stays shown.
            if (waitButton != readyButton) HideControl(waitButton);
        }
    }
    const std::string text = PointsText(points, box.needPoints);
    if (mProgress != nullptr) mProgress->SetProgress(Ratio(points, box.needPoints));
    if (mPoints != nullptr && mFinished != nullptr) {
        // The points give way to the finished label only when mBoxFlag is set and no box is left
        // to open.
        const bool showPoints = !activity->mBoxFlag || ready != 0;
        SetLabelText(mPoints, text);
        ShowControlIf(mPoints, showPoints, true);
        ShowControlIf(mFinished, !showPoints, true);
    }
}

// ---- Opening ----

void GiftController::OpenGiftBox(int state) {
    ActivitySystem* activity = Activity();
    if (activity == nullptr || PopupGUI::self == nullptr) return;
    // An open box is closed before the checks below, so a call that stops at the next return still
    // leaves the old box closed.
    if (PopupGUI::self->IsBoxOpen()) PopupGUI::self->Exit();
    const int ready = activity->mReadyBoxes;
    // With nothing ready and mBoxFlag clear, a follow-up call (state 1 or 2) ends here, while
    // state 0 goes on to the list panel.
    if (state != 0 && !activity->mBoxFlag && ready < 1) return;

    MessageInfo info;
    info.texts = {"", UIText(kTextOpenGiftBox)};
    info.listItemCallback = new ZoMemberSlot3<GiftController, std::uintptr_t, ZoGUIControl*, std::uintptr_t>(
        this, &GiftController::OpenGiftBoxShowCallBack);
    if (ready < 1) {
        info.type = kListPanel;
        info.kind1 = kMessageButtonOk;
    } else {
        info.type = kOpenPanel;
        info.buttonCallback = new ZoMemberSlot2<GiftController, int, void*>(this, &GiftController::OpenGiftBoxCallBack);
        info.stayOpenCallback =
            new ZoMemberSlot2<GiftController, int, void*>(this, &GiftController::RealOpenGiftBoxCallBack);
        info.animCallback = new ZoMemberSlot2<GiftController, int, void*>(this, &GiftController::GiftBoxAnimCallBack);
        // This also writes the state onto the confirm button before the message is shown, so a
        // press finds the tag of this opening and not one left from the last.
        info.kind1 = UpdateGiftBoxButtonState(state);
    }
    PopupGUI::self->ShowMessage(info);

    if (info.type == kListPanel) {
        // The panel's texts are filled after ShowMessage, from the controls of the message box
        // that now shows it.
        if (const Vey_PopUpBoxBinder* ui = BoxControls()) {
            RefreshGiftBoxInfo(*ui);
            RefreshGiftQuestInfo(*ui);
        }
        return;
    }
    MessageBoxGUIImpl* box = Box();
    if (box == nullptr) return;
    const int style = activity->GetActiveBoxConfigById(activity->mDrawBox).kind;
    // A negative style would turn into a huge index in the size_t casts below. The upper end is
    // checked against each record's own arrays.
    if (style < 0) return;
    for (GiftBoxControlInfo& record : box->GetGiftBoxes()) {
        if (size_t(style) < record.buttons.size() && record.buttons[size_t(style)] != nullptr) {
            record.buttons[size_t(style)]->Show(true);
        }
        if (size_t(style) < record.idleAnims.size() && record.idleAnims[size_t(style)] != nullptr) {
            PlayShowKeys(record.idleAnims[size_t(style)]);
        }
    }
}

void GiftController::RefreshGiftBoxInfo(const Vey_PopUpBoxBinder& ui) {
    ActivitySystem* activity = Activity();
    if (activity == nullptr) return;
    const LocalActiveBoxConfig& box = activity->GetActiveBoxConfigById(activity->mCurBox);
    const int points = activity->mCurPoints;
    ShowControlIf(ui.pan_ExplainOther, activity->mBoxFlag);
    ShowControlIf(ui.pan_Explain, !activity->mBoxFlag);
    SetLabelText(ui.lab_ExplainN, std::to_string(box.needPoints) + UIText(kTextPointsNeeded));
    ui.PB_NumberPro->SetTextA(PointsText(points, box.needPoints));
    ui.PB_NumberPro->SetProgress(Ratio(points, box.needPoints));
    SetLabelText(ui.lab_GiftNameKind, box.name);
    SetLabelText(ui.lab_ExplainK, box.name);
    ui.picc_GiftKind->SetIndex(unsigned(box.kind));
}

void GiftController::RefreshGiftQuestInfo(const Vey_PopUpBoxBinder& ui) {
    ActivitySystem* activity = Activity();
    if (activity == nullptr) return;
    ZoGUIListBoxCol* list = ui.ExplainListBoxCol;
    list->DelItemAll();
    // The scroll position and any bounce or fling steps still to run are cleared, so the refilled
    // list starts at its top and at rest.
    list->SetVScrollValue(0);
    list->mBounceSteps = 0;
    list->mFlingSteps = 0;
    // Only the number of quests goes in here; the text of each row is written by
    // OpenGiftBoxShowCallBack.
    if (!activity->mQuests.empty()) list->AddItem(0, activity->mQuests.size());
}

void GiftController::OpenGiftBoxShowCallBack(std::uintptr_t row, ZoGUIControl* list, std::uintptr_t item) {
    ActivitySystem* activity = Activity();
    const Vey_PopUpBoxBinder* ui = BoxControls();
    // Only rows of the quest list are handled; a call for another list is ignored.
    if (activity == nullptr || ui == nullptr || list == nullptr || list != ui->ExplainListBoxCol) return;
    auto* control = reinterpret_cast<ZoGUIControl*>(item);
    // item arrives as a plain integer, so it is used as a control only once the list confirms it
    // as one of its descendants.
    if (control == nullptr || !list->WasDescendant(control)) return;
    ActiveQuestRowBinder questRow;
    if (!questRow.Bind(control)) return;
    const LocalActiveQuestInfo& quest = activity->GetActiveQuestInfoByIndex(int(row));
    // Rows count from 0 and the shown order from 1, so row 0 reads "1.".
    SetLabelText(questRow.lab_Order, std::to_string(row + 1) + ".");
    SetLabelText(questRow.lab_ActiveList, quest.desc);
    SetLabelText(questRow.lab_ActiveNumber, "+" + std::to_string(quest.value));
}

// ---- Panel 16 ----

void GiftController::RealOpenGiftBoxCallBack(int, void*) {
    const Vey_PopUpBoxBinder* ui = BoxControls();
    ZoGUIButton* confirm = ui != nullptr ? ui->pan_ActiveGiftTips_new_btn_ConfirmCon : nullptr;
    // The tag is copied, so it does not depend on the button once the branches below close or
    // reopen the box. A missing button gives an empty tag, which takes the last branch; tag "0"
    // therefore means that ui is not null.
    const std::string tag = confirm != nullptr ? confirm->mUserText : std::string();
    if (tag == "0") {
        PostGiftSound();
        // The animations of every style are hidden first, so none from another style stays visible
        // beside the one played next.
        for (size_t s = 0; s < size_t(kStyles); ++s) {
            HideControl(ui->pic_lihe_anime_wait[s]);
            HideControl(ui->pic_lihe_anime_catch[s]);
        }
        ActivitySystem* activity = Activity();
        const int style = activity != nullptr ? activity->GetActiveBoxConfigById(activity->mDrawBox).kind : -1;
        if (style >= 0 && style < kStyles) {
            HideControl(ui->pic_lihe_anime_wait[size_t(style)]);
            PlayShowKeys(ui->pic_lihe_anime_catch[size_t(style)]);
        }
        // The confirm button is switched off for the reveal, so a second press cannot start it
        // again.
        SetControlActive(confirm, false);
    } else if (tag == "1") {
        if (PopupGUI::self != nullptr) PopupGUI::self->Exit();
        // State 0 skips the early return in OpenGiftBox, so the player gets either the next ready
        // box or the list panel.
        OpenGiftBox(0);
    } else {
        OpenGiftBox(2);
        if (Zo2DSTextureCache::sInstance != nullptr) {
            for (const char* name : kPanelTextures) {
                const std::uint32_t id = Zo2DSTextureCache::sInstance->GetTextureID(kTextureFolder, name, false, false);
                // A name for which the cache gives no valid id is passed over, so only ids it
                // knows are deleted.
                if (id != ZoTexturePalette::kInvalidIndex) Zo2DSTextureCache::sInstance->DelTexture(id, true);
            }
        }
    }
}

void GiftController::GiftBoxAnimCallBack(int, void* control) {
    ActivitySystem* activity = Activity();
    MessageBoxGUIImpl* box = Box();
    if (activity == nullptr || box == nullptr || control == nullptr) return;
    std::vector<int> kinds;
    std::vector<int> ids;
    std::vector<int> counts;
    for (GiftBoxControlInfo& record : box->GetGiftBoxes()) {
        for (ZoGUILabel* start : record.startAnims) {
            // The control passed in tells which box's reveal this is: the record whose startAnims
            // hold it is filled, and the others are left alone.
            if (start == nullptr || start != control) continue;
            const bool picked = record.opened != 0;
            // The picked box shows the reward that was granted. The other boxes only show what
            // might have been inside, drawn at random, and nothing is claimed for them.
            const int rewardId = picked ? activity->mGrantedReward : activity->GetRandomRewardId();
            activity->GetActiveBoxRewardById(rewardId).GetRewardDataList(kinds, ids, counts);
            LayOutRewardParts(record, kinds.size());
            // A box has controls for two parts, so a third or later part is not drawn.
            for (size_t j = 0; j < kinds.size() && j < 2; ++j) {
                ZoGUIPictureCondition* picture = j == 0 ? record.gift : record.otherGift;
                ZoGUILabel* pickedLabel = j == 0 ? record.number : record.otherNumber;
                ZoGUILabel* otherLabel = j == 0 ? record.disappearNumber : record.otherDisappearNumber;
                ZoGUILabel* shown = picked ? pickedLabel : otherLabel;
                // Each part has two count labels, one for a picked box and one for the rest. The
                // unused one is hidden in case an earlier reveal left it showing.
                HideControl(picked ? otherLabel : pickedLabel);
                SetLabelText(shown, "x" + std::to_string(counts[j]));
                if (shown != nullptr) shown->Show(true);
                if (picture != nullptr) {
                    picture->Show(true);
                    picture->SetIndex(unsigned(RewardPictureIndex(kinds[j], ids[j], picked, int(picture->mIndex))));
                }
            }
            // The picked box is claimed once its reveal is over, whatever it holds: a reward with no
            // parts would otherwise leave the box unclaimed and its confirm button out of reach.
            if (picked) {
                HubActivities().ReqReceiveActiveBox(activity->mDrawBox);
                // Clearing the mark keeps a later animation callback for this record from sending
                // the claim a second time.
                record.opened = 0;
            }
        }
    }
}

}  // namespace VeyGame
