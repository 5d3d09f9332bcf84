/*
 * Fills the about page from the signed-in player and turns taps into a web link or a way back.
 * LoadBaseInfo writes the two labels, while the click handlers run on their own and need no
 * player. Both ways of closing end in Close, which picks the destination from the window pointers
 * that the opener has set.
 */
#include "AboutUIImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameBaseConfig.h"
#include "GameEvent.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "SystemUtil.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"

namespace VeyGame {

namespace {
// The platform log-in kind that names the player by account id.
constexpr std::int32_t kAccountPlatform = 5;
// Keys for the player's stored values: the score under 3 is shown when the value under 4 is not
// zero.
constexpr int kAchBestScore = 3;
constexpr int kAchHasScore = 4;
}  // namespace

const ZoRTTI AboutUIImpl::sRTTI("AboutUIImpl", &VeyWindow::sRTTI);

AboutUIImpl::AboutUIImpl() : mMainWindowComp(nullptr), mPuzzleWindowComp(nullptr) {}

AboutUIImpl::~AboutUIImpl() {}

void AboutUIImpl::LoadBaseInfo() {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    if (CvPlatformUtil::GetIns()->GetLoginPlatform() == kAccountPlatform) {
        mUi.lab_playername->SetTextA(UIText(kTextAccountPrefix) + player->GetAccountId());
    } else {
        mUi.lab_playername->SetTextA(player->GetMyRankInfo().name);
    }
    // Stays empty for a player without a score, and is still written to the label, so a score from
    // an earlier fill does not remain.
    std::string best;
    if (player->GetAchValue(kAchHasScore) != 0) {
        best = UIText(kTextBestScore) + addSplit(player->GetAchValue(kAchBestScore), 3);
    }
    mUi.lab_highscore->SetTextA(best);
}

void AboutUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // The card's own close button closes the page as a tap on the background does.
    if (args.mSender == mUi.btn_close) {
        Close();
        return;
    }
    if (args.mSender != mUi.btn_link) {
        return;
    }
    GameBaseConfig* base = ConfigCenter::self ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    if (base != nullptr) {
        SystemUtil::OpenWebView(base->GetText(1));
    }
}

void AboutUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    // Clicks that come from a child control are ignored, otherwise a tap on the card would close
    // the page.
    if (args.mSender != this) {
        return;
    }
    Close();
}

void AboutUIImpl::Close() {
    // The sound is sent before the window switch and does not depend on it: with neither pointer
    // set, the sound is all that happens.
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event close(Talum::kEventTypeEntity, GameEvent_UiCloseSound);
        Talum::EntityManager::self->OnEvent(&close);
    }
    // The lobby wins when both pointers are set, so an opener should leave the other one null.
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->BackSetting(5);
    } else if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    }
}

}  // namespace VeyGame
