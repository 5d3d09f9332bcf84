/*
 * Fills the card gift page with an amount and plays its award animation before it can be closed.
 * SetGiftMoney writes the texts and resets mFrameCount, Update then counts up and starts the
 * animation, and the close button works once that has finished. Closing hands control to the main
 * window's CheckPreRank.
 */
#include "CpCardGiftImpl.h"

#include <vector>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "MainWindowComp.h"
#include "PetEvents.h"
#include "UIText.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

ZoGUIWindow* CpCardGiftDesign::Create() { return new VeyGame::CpCardGiftImpl(); }

void CpCardGiftDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_close = FindControl<ZoGUIButton>(this, "btn_close");
    m_lab_num = FindControl<ZoGUILabel>(this, "lab_num");
    m_lab_Tips = FindControl<ZoGUILabel>(this, "lab_Tips");
    m_pan_Award = FindControl<ZoGUIPanel>(this, "pan_Award");
}

namespace VeyGame {

// Splits off groups of three digits, lowest first, then joins them in reverse with zero padding:
// 1234005 gives the groups 5 and 234 and the text "+1,234,005".
std::string CpCardGiftImpl::AmountText(int amount) {
    std::vector<int> groups;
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
    if (m_lab_num != nullptr) m_lab_num->SetTextA(AmountText(amount));
    std::string sentence = UIText(kTextSentence);
    const std::string mark = "$score$";
    const std::string value = std::to_string(amount);
    // The search resumes behind the inserted number, so every mark in the sentence is replaced and
    // the loop ends.
    for (std::size_t at = sentence.find(mark); at != std::string::npos; at = sentence.find(mark, at + value.size()))
        sentence.replace(at, mark.size(), value);
    if (m_lab_Tips != nullptr) m_lab_Tips->SetTextA(sentence);
    mFrameCount = 0;
    if (m_pan_Award != nullptr) {
        // The panel is hidden and its animation cleared, so that Update can start it afresh for a
        // repeated gift.
        m_pan_Award->Hide(false);
        if (m_pan_Award->mAnimKeyCtrl != nullptr) m_pan_Award->mAnimKeyCtrl->Clear();
        m_pan_Award->RecalcRecur();
    }
}

void CpCardGiftImpl::Update(float seconds) {
    CpCardGiftDesign::Update(seconds);
    // The first update after SetGiftMoney only moves the count from 0 to 1; the second starts the
    // animation and sets 2, where it stays until the next gift.
    if (mFrameCount <= 0) {
        ++mFrameCount;
    } else if (mFrameCount == 1) {
        if (m_pan_Award != nullptr) m_pan_Award->SetShowAnimPlay();
        mFrameCount = 2;
    }
}

void CpCardGiftImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    CpCardGiftDesign::OnEventButtonClick(args);
    // A count below 2 means the animation has not started, so closing waits for it; the next test
    // also waits while it plays.
    if (args.mSender == nullptr || args.mSender != m_btn_close || mFrameCount < 2) return;
    if (m_pan_Award != nullptr && m_pan_Award->mAnimKeyCtrl != nullptr && m_pan_Award->mAnimKeyCtrl->mPlay) return;
    PostPetEntityEvent(GameEvent_UiConfirmSound);
    Hide(true);
    if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
}

}  // namespace VeyGame
