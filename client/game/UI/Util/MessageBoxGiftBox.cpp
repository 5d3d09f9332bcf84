// The gift boxes of the message box's type-16 panel: reading their controls, resetting them for
// a request and the animation sequence of a press.

#include <cstdlib>
#include <string>

#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "MessageBoxGUIImpl.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

constexpr int kVariants = 3;

template <class T>
void SetText(T* control, const std::string& text) {
    if (control != nullptr) {
        control->mUserText = text;
    }
}

int VariantOf(const ZoGUIControl* control) { return control ? std::atoi(control->mUserText.c_str()) : -1; }

// "lab_box" + k + suffix for k = 1 to 3, each tagged with its variant.
std::vector<ZoGUILabel*> ReadLabels(const ZoGUIControl* box, const char* suffix) {
    std::vector<ZoGUILabel*> set;
    for (int k = 1; k <= kVariants; ++k) {
        ZoGUILabel* label = FindControl<ZoGUILabel>(box, "lab_box" + std::to_string(k) + suffix);
        SetText(label, std::to_string(k - 1));
        set.push_back(label);
    }
    return set;
}

}  // namespace

void MessageBoxGUIImpl::GetGiftBoxInfo(ZoGUIPanel* box, int index) {
    GiftBoxControlInfo info;
    info.index = index;
    info.opened = 0;
    for (int k = 1; k <= kVariants; ++k) {
        ZoGUIButton* button = FindControl<ZoGUIButton>(box, "btn_box" + std::to_string(k) + "_normal");
        SetText(button, std::to_string(k - 1));
        info.buttons.push_back(button);
    }
    info.idleAnims = ReadLabels(box, "_anim_normal");
    info.startAnims = ReadLabels(box, "_anim_start");
    info.bombAnims = ReadLabels(box, "_anim_bomb");
    info.bombEffectAnims = ReadLabels(box, "_anim_bombeffect");
    info.disappearAnims = ReadLabels(box, "_anim_disappear");
    const std::string tag = std::to_string(index);
    info.gift = FindControl<ZoGUIPictureCondition>(box, "picc_gift");
    info.otherGift = FindControl<ZoGUIPictureCondition>(box, "picc_gift_other");
    info.number = FindControl<ZoGUILabel>(box, "lab_Number_normal");
    info.otherNumber = FindControl<ZoGUILabel>(box, "lab_Number_normal_other");
    info.disappearNumber = FindControl<ZoGUILabel>(box, "lab_Number_normal_disappear");
    info.otherDisappearNumber = FindControl<ZoGUILabel>(box, "lab_Number_normal_other_disappear");
    SetText(info.gift, tag);
    SetText(info.otherGift, tag);
    SetText(info.number, tag);
    SetText(info.otherNumber, tag);
    SetText(info.disappearNumber, tag);
    SetText(info.otherDisappearNumber, tag);
    info.background = FindControl<ZoGUILabel>(box, "lab_background");
    mGiftBoxes.push_back(info);
}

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
    HideControl(FindControl<ZoGUIButton>(GetMessagePanel(kGiftBoxType), "btn_ConfirmCon"));
}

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
        for (const ZoGUILabel* label : box.startAnims) {
            if (label == control) {
                return box.index;
            }
        }
    }
    return -1;
}

void MessageBoxGUIImpl::PlayShow(const std::vector<ZoGUILabel*>& set, int variant) {
    if (variant < 0 || variant >= int(set.size()) || set[size_t(variant)] == nullptr) {
        return;
    }
    set[size_t(variant)]->SetShowAnimPlay();
}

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
        HideControl(idle[size_t(variant)]);
    }
    PlayGiftAnimStep2(box, variant);
}

void MessageBoxGUIImpl::PlayGiftAnimStep2(int box, int variant) {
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
    mPressedGiftBox = box;
    if (box == -1) {
        return;
    }
    const int variant = VariantOf(control);
    mGiftBoxes[size_t(box)].opened = 1;
    PlayGiftAnimStep1(box, variant);
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_GiftBoxPressed);
        event.mPropagate = true;
        event.mFlag = true;
        Talum::EntityManager::self->OnEvent(&event);
    }
}

void MessageBoxGUIImpl::OnGiftAnimStop(ZoGUIControl* sender) {
    int box = IsGiftAnimStop(0, sender);
    const int variant = VariantOf(sender);
    if (box != -1 && box == mPressedGiftBox) {
        PlayGiftAnimStep3(box, variant);
        for (int other = 0; other < 3; ++other) {
            if (other != box) {
                PlayGiftAnimStep1(other, variant);
            }
        }
    }
    box = IsGiftAnimStop(0, sender);
    if (box != mPressedGiftBox) {
        PlayGiftAnimStep5(box, variant);
    } else {
        PlayGiftAnimStep4(box, variant);
        mPressedGiftBox = -1;
    }
}

}  // namespace VeyGame
