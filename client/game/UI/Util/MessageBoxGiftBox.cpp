// The gift boxes of the message box's type-16 panel: reading their controls, resetting them for
// a request and the animation sequence of a press.

#include <array>
#include <cstdlib>
#include <string>

#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "MessageBoxGUIImpl.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

constexpr int kVariants = 3;

// Reads the variant from the tag ReadGiftBoxes wrote. It is meant for buttons and animation
// labels, since the gift pictures and number labels carry the box index in the same field. A null
// control gives -1, which PlayShow ignores, while text that does not start with a number reads as
// 0.
int VariantOf(const ZoGUIControl* control) { return control ? std::atoi(control->mUserText.c_str()) : -1; }

// One set of the three variants' labels, each tagged with its variant.
std::vector<ZoGUILabel*> Variants(const std::array<ZoGUILabel*, kVariants>& labels) {
    // Writes through each pointer, so none of the three labels may be null.
    for (int k = 0; k < kVariants; ++k) {
        labels[size_t(k)]->mUserText = std::to_string(k);
    }
    return {labels.begin(), labels.end()};
}

}  // namespace

// Builds the three records left to right as 0, 1 and 2. Each index equals the record's position in
// mGiftBoxes, and OnGiftBoxPress relies on that when it uses the index found for a button as a
// subscript.
void MessageBoxGUIImpl::ReadGiftBoxes() {
    const Vey_PopUpBoxBinder& u = mUi;
    // The controls of one box, its index in every control that tells the box.
    auto box = [](int index, const Vey_PopUpBoxBinder::pan_box_leftShape& holder) {
        const std::string tag = std::to_string(index);
        holder.pan_box->mUserText = tag;
        GiftBoxControlInfo info;
        info.index = index;
        info.opened = 0;
        info.buttons = {holder.btn_box1_normal, holder.btn_box2_normal, holder.btn_box3_normal};
        for (int k = 0; k < kVariants; ++k) {
            // A button's tag tells its variant, not its box; IsPressGiftBtn finds the box by
            // comparing pointers.
            info.buttons[size_t(k)]->mUserText = std::to_string(k);
        }
        info.idleAnims = Variants(holder.lab_box_anim_normal);
        info.startAnims = Variants(holder.lab_box_anim_start);
        info.bombAnims = Variants(holder.lab_box_anim_bomb);
        info.bombEffectAnims = Variants(holder.lab_box_anim_bombeffect);
        info.disappearAnims = Variants(holder.lab_box_anim_disappear);
        info.gift = holder.picc_gift;
        info.otherGift = holder.picc_gift_other;
        info.number = holder.lab_Number_normal;
        info.otherNumber = holder.lab_Number_normal_other;
        info.disappearNumber = holder.lab_Number_normal_disappear;
        info.otherDisappearNumber = holder.lab_Number_normal_other_disappear;
        // The casts give the list one element type; pointers to different control classes would
        // not let the compiler deduce it.
        for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(info.gift), static_cast<ZoGUIControl*>(info.otherGift),
                                static_cast<ZoGUIControl*>(info.number), static_cast<ZoGUIControl*>(info.otherNumber),
                                static_cast<ZoGUIControl*>(info.disappearNumber),
                                static_cast<ZoGUIControl*>(info.otherDisappearNumber)}) {
            c->mUserText = tag;
        }
        info.background = holder.lab_background;
        return info;
    };
    mGiftBoxes = {box(0, u.pan_box_left), box(1, u.pan_box_middle), box(2, u.pan_box_right)};
}

// Clears the boxes for a new request by hiding their animations, buttons, gifts and numbers.
// Without a signed-in player it returns first and leaves the controls and flags as they were.
void MessageBoxGUIImpl::InitGiftBoxReward(const MessageInfo&) {
    if (SignedInPlayer() == nullptr) {
        return;
    }
    for (GiftBoxControlInfo& box : mGiftBoxes) {
        for (auto* set : {&box.idleAnims, &box.startAnims, &box.bombAnims, &box.bombEffectAnims, &box.disappearAnims}) {
            for (ZoGUILabel* label : *set) {
                HideControl(label);
            }
        }
        for (ZoGUIButton* button : box.buttons) {
            HideControl(button);
        }
        for (ZoGUIControl* c :
             {static_cast<ZoGUIControl*>(box.gift), static_cast<ZoGUIControl*>(box.otherGift),
              static_cast<ZoGUIControl*>(box.number), static_cast<ZoGUIControl*>(box.otherNumber),
              static_cast<ZoGUIControl*>(box.disappearNumber), static_cast<ZoGUIControl*>(box.otherDisappearNumber)}) {
            HideControl(c);
        }
        // Each request starts with no box opened, so that the opened flag names this request's box.
        box.opened = 0;
    }
    mPressedGiftBox = -1;
    // SetButton has run before this and may just have shown this button, which is the single
    // button of type 16, so it has to be hidden here.
    HideControl(mUi.pan_ActiveGiftTips_new_btn_ConfirmCon);
}

// Gives the index of the box that owns the button, whichever variant it is, or -1 for a control
// that is no gift button.
int MessageBoxGUIImpl::IsPressGiftBtn(ZoGUIControl* control) const {
    if (control == nullptr) {
        return -1;
    }
    for (const GiftBoxControlInfo& box : mGiftBoxes) {
        for (const ZoGUIButton* button : box.buttons) {
            if (button == control) {
                return box.index;
            }
        }
    }
    return -1;
}

int MessageBoxGUIImpl::IsGiftAnimStop(int, ZoGUIControl* control) const {
    if (control == nullptr) {
        return -1;
    }
    for (const GiftBoxControlInfo& box : mGiftBoxes) {
        // Only the start animations are searched. The end of a bomb, effect or disappear animation
        // gives -1 and so sets off no further step.
        for (const ZoGUILabel* label : box.startAnims) {
            if (label == control) {
                return box.index;
            }
        }
    }
    return -1;
}

void MessageBoxGUIImpl::PlayShow(const std::vector<ZoGUILabel*>& set, int variant) {
    // A variant outside the set or a missing label plays nothing, so callers can pass the -1 of
    // VariantOf.
    if (variant < 0 || variant >= int(set.size()) || set[size_t(variant)] == nullptr) {
        return;
    }
    set[size_t(variant)]->SetShowAnimPlay();
}

// Opens the sequence for one box. The buttons of all boxes are hidden, not just this one's, so
// that no second box can be pressed.
void MessageBoxGUIImpl::PlayGiftAnimStep1(int box, int variant) {
    if (box < 0 || box >= int(mGiftBoxes.size())) {
        return;
    }
    for (size_t i = 0; i < mGiftBoxes.size() && i < 3; ++i) {
        for (ZoGUIButton* button : mGiftBoxes[i].buttons) {
            HideControl(button);
        }
    }
    const std::vector<ZoGUILabel*>& idle = mGiftBoxes[size_t(box)].idleAnims;
    if (variant >= 0 && variant < int(idle.size())) {
        // The idle picture goes away before the start animation of the same variant takes its
        // place.
        HideControl(idle[size_t(variant)]);
    }
    PlayGiftAnimStep2(box, variant);
}

void MessageBoxGUIImpl::PlayGiftAnimStep2(int box, int variant) {
    // The range test also lets OnGiftAnimStop pass -1 for a control that belongs to no box; the
    // later steps do the same.
    if (box >= 0 && box < int(mGiftBoxes.size())) {
        PlayShow(mGiftBoxes[size_t(box)].startAnims, variant);
    }
}

void MessageBoxGUIImpl::PlayGiftAnimStep3(int box, int variant) {
    if (box >= 0 && box < int(mGiftBoxes.size())) {
        PlayShow(mGiftBoxes[size_t(box)].bombAnims, variant);
    }
}

void MessageBoxGUIImpl::PlayGiftAnimStep4(int box, int variant) {
    if (box >= 0 && box < int(mGiftBoxes.size())) {
        PlayShow(mGiftBoxes[size_t(box)].bombEffectAnims, variant);
    }
}

void MessageBoxGUIImpl::PlayGiftAnimStep5(int box, int variant) {
    if (box >= 0 && box < int(mGiftBoxes.size())) {
        PlayShow(mGiftBoxes[size_t(box)].disappearAnims, variant);
    }
}

void MessageBoxGUIImpl::OnGiftBoxPress(ZoGUIControl* control) {
    const int box = IsPressGiftBtn(control);
    // Remembered so that OnGiftAnimStop can tell the pressed box from the two others.
    mPressedGiftBox = box;
    if (box == -1) {
        return;
    }
    const int variant = VariantOf(control);
    // Set before the event goes out, so that a receiver looking through the boxes already finds
    // the opened one.
    mGiftBoxes[size_t(box)].opened = 1;
    PlayGiftAnimStep1(box, variant);
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_GiftBoxPressed);
        event.mPropagate = true;
        event.mFlag = true;
        Talum::EntityManager::self->OnEvent(&event);
    }
}

// Runs the sequence on from the end of a start animation. Say box 1 is pressed with variant 2:
// when its start animation ends, box 1 plays bomb and bomb effect, while boxes 0 and 2 begin their
// own start animations with variant 2. When those end, each of the two plays its disappear
// animation.
void MessageBoxGUIImpl::OnGiftAnimStop(ZoGUIControl* sender) {
    int box = IsGiftAnimStop(0, sender);
    const int variant = VariantOf(sender);
    if (box != -1 && box == mPressedGiftBox) {
        PlayGiftAnimStep3(box, variant);
        for (int other = 0; other < 3; ++other) {
            if (other != box) {
                // The other boxes take the variant of the pressed one, and step 1 also hides their
                // idle pictures.
                PlayGiftAnimStep1(other, variant);
            }
        }
    }
    box = IsGiftAnimStop(0, sender);
    if (box != mPressedGiftBox) {
        PlayGiftAnimStep5(box, variant);
    } else {
        PlayGiftAnimStep4(box, variant);
        // From here GetPressedGiftBox() gives -1; the opened flag still marks the box that was
        // chosen.
        mPressedGiftBox = -1;
    }
}

}  // namespace VeyGame
