/*
 * Fills the about card with the signed-in player's name and best score, and takes the player back
 * when the card is closed. The close button and a tap on the page itself both end in Close, which
 * plays the closing sound and hands over to whichever window component is set, the main window
 * before the puzzle window. The link button opens the web address held in the base configuration.
 */
#include "AboutUIImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameBaseConfig.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "MainWindowComp.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "SystemUtil.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"

namespace VeyGame {

namespace {
constexpr std::int32_t kTextAccountPrefix = 530309;
constexpr std::int32_t kTextBestScore = 100085;
// The platform log-in kind that names the player by account id.
constexpr std::int32_t kAccountPlatform = 5;
constexpr int kAchBestScore = 3;
constexpr int kAchHasScore = 4;
// The card's own close button: it closes the page as a tap on the background does.
constexpr const char* kCloseButton = "btn_close";
}  // namespace

const ZoRTTI AboutUIImpl::sRTTI("AboutUIImpl", &AboutUIDesign::sRTTI);

AboutUIImpl::AboutUIImpl() : mMainWindowComp(nullptr), mPuzzleWindowComp(nullptr) {}

AboutUIImpl::~AboutUIImpl() {}

void AboutUIImpl::LoadBaseInfo() {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    if (m_lab_playername != nullptr) {
        if (CvPlatformUtil::GetIns()->GetLoginPlatform() == kAccountPlatform) {
            m_lab_playername->SetTextA(UIText(kTextAccountPrefix) + player->GetAccountId());
        } else {
            m_lab_playername->SetTextA(player->GetMyRankInfo().name);
        }
    }
    // Stays empty when the has-score value is 0, and is still written below, so the label is
    // blanked instead of keeping an older score.
    std::string best;
    if (player->GetAchValue(kAchHasScore) != 0) {
        best = UIText(kTextBestScore) + addSplit(player->GetAchValue(kAchBestScore), 3);
    }
    if (m_lab_highscore != nullptr) {
        m_lab_highscore->SetTextA(best);
    }
}

void AboutUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // FindControl may find no button, so the sender is tested for null first; two nulls would
    // otherwise compare equal and close the page.
    if (args.mSender != nullptr && args.mSender == FindControl<ZoGUIButton>(this, kCloseButton)) {
        Close();
        return;
    }
    if (args.mSender != m_btn_link || m_btn_link == nullptr) {
        return;
    }
    GameBaseConfig* base = ConfigCenter::self ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    if (base != nullptr) {
        SystemUtil::OpenWebView(base->GetText(1));
    }
}

void AboutUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    // Clicks on child controls arrive here with the child as sender and must not close the card.
    if (args.mSender != this) {
        return;
    }
    Close();
}

void AboutUIImpl::Close() {
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event close(Talum::kEventTypeEntity, GameEvent_UiCloseSound);
        Talum::EntityManager::self->OnEvent(&close);
    }
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->BackSetting(5);
    } else if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    }
}

}  // namespace VeyGame
