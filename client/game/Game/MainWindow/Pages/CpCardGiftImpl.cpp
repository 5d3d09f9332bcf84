/*
 * Shows a gift amount in the award panel and lets the player close it. SetGiftMoney writes both
 * texts and sets mFrameCount to 0, from where Update counts on and starts the show animation on
 * its second call. The close button answers only after that start and once the animation has
 * stopped; it then hides the window and hands over to the main window's controller.
 */
#include "CpCardGiftImpl.h"

#include <vector>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "MainWindowComp.h"
#include "PetEvents.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

std::string CpCardGiftImpl::AmountText(int amount) {
    std::vector<int> groups;
    // Splits off groups of three from the right: 1005007 leaves 1 with 7 and 5 stored, and padding
    // with zeros gives "+1,005,007".
    while (amount >= 1000) {
        groups.push_back(amount % 1000);
        amount /= 1000;
    }
    std::string text = "+" + std::to_string(amount);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        text += ",";
        if (*group <= 9) {
            text += "00";
        } else if (*group <= 99) {
            text += "0";
        }
        text += std::to_string(*group);
    }
    return text;
}

void CpCardGiftImpl::SetGiftMoney(int amount) {
    mUi.lab_num->SetTextA(AmountText(amount));
    std::string sentence = UIText(kTextSentence);
    const std::string mark = "$score$";
    const std::string value = std::to_string(amount);
    // The search resumes behind the inserted number, so replaced text is not scanned again.
    for (std::size_t at = sentence.find(mark); at != std::string::npos; at = sentence.find(mark, at + value.size()))
        sentence.replace(at, mark.size(), value);
    mUi.lab_Tips->SetTextA(sentence);
    mFrameCount = 0;
    mUi.pan_Award->Hide(false);
    if (mUi.pan_Award->mAnimKeyCtrl != nullptr) mUi.pan_Award->mAnimKeyCtrl->Clear();
    mUi.pan_Award->RecalcRecur();
}

void CpCardGiftImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    if (mFrameCount <= 0) {
        // The first call only counts, so the animation starts one update after the panel was laid
        // out.
        ++mFrameCount;
    } else if (mFrameCount == 1) {
        mUi.pan_Award->SetShowAnimPlay();
        mFrameCount = 2;
    }
}

void CpCardGiftImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    if (args.mSender == nullptr || args.mSender != mUi.btn_close || mFrameCount < 2) return;
    if (mUi.pan_Award->mAnimKeyCtrl != nullptr && mUi.pan_Award->mAnimKeyCtrl->mPlay) return;
    PostPetEntityEvent(GameEvent_UiConfirmSound);
    Hide(true);
    if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
}

}  // namespace VeyGame
