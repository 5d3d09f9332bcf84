// The lobby controller's invites and shares: the invite asked of the server and sent through the
// platform, the invite rewards and share failures told to the player, the shares of special
// achievements, and the achievement and PvE values the profile, achievement and master pages show.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "JqPlatformRecords.h"
#include "KestrelWindow.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SafeFormat.h"
#include "ScoreRecords.h"
#include "ShareConfig.h"
#include "ShareToHelper.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "TimedTables.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kInviteMessage = 1;
constexpr TextId kInviteRewardTexts[] = {kTextInviteHearts, kTextInviteGold, kTextInviteDiamonds, kTextInviteItems};
// Share failures by the platform's result code.
constexpr struct {
    std::int32_t code;
    TextId text;
} kShareFailures[] = {{eFlag_Ko_NotInstalled, kTextShareCancelled},
                      {eFlag_Ko_ApiUnsupported, kTextShareRefused},
                      {eFlag_Cp_NotInstalled, kTextAppNotInstalled},
                      {eFlag_Cp_ApiUnsupported, kTextAppTooOld}};
// The chat service's platform kind.
constexpr std::int32_t kPlatformChat = 1;
// Achievement values of this type count thousandths.
constexpr int kTypeThousandths = 15;
// A message's text is at most this long.
constexpr std::size_t kMaxMessage = 511;

// The special achievement behind a share kind; 0 for the kinds that share the rank score.
int SpecialAchievementOf(int kind) {
    static constexpr int kIds[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 1, 2, 3};  // kinds 7 to 19
    if (kind >= 7 && kind <= 19) return kIds[kind - 7];
    if (kind >= 22 && kind <= 25) return kind - 9;
    return 0;
}

void Message(const std::string& text) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {text}, kMessageButtonOk);
}

}  // namespace

// ---- Invites ----

void MainWindowComp::TryInviteFriend() {
    mInviteWaiting = true;
    GameNetHandler::GetInstance()->ReqInviteFriend();
    if (mMainWindow != nullptr) mMainWindow->ShowInviteWaittingStyle(true);
}

void MainWindowComp::StartInviteFriend() {
    ShareConfig* shares = ConfigCenter::self != nullptr ? ConfigCenter::self->GetShareConfig() : nullptr;
    const ShareMsg* invite = shares != nullptr ? shares->GetMsg(kInviteMessage) : nullptr;
    if (invite == nullptr) {
        ubxDebug("MainWindowComp: the share table has no invite message\n");
        return;
    }
    ShareImgSrcData picture;
    ShareConfig::LoadImgSrcData(invite->pictureFile.c_str(), picture);
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    const std::string& link = bridge->mAuthData.platform == kPlatformChat ? invite->chatLink : invite->imLink;
    const bool handed = bridge->InviteFriendWith(invite->Title(), invite->Content(), link, invite->tag,
                                                 picture.data.get(), picture.size);
    // Only an invitation the platform took counts as shared.
    if (handed) GameNetHandler::GetInstance()->ReportShareEvent(1, true);
}

void MainWindowComp::OnRefuseInviteFriend() {
    mInviteWaiting = false;
    if (mMainWindow != nullptr) mMainWindow->ShowInviteWaittingStyle(false);
    Message(UIText(kTextInviteRefused));
}

void MainWindowComp::ShowInviteRewardBox(int key) {
    const VeyGameConfig* tables = TimedTables();
    if (tables == nullptr) return;
    const std::vector<PkgCS::InviteRewardData>& rewards = tables->inviteRewards;
    const PkgCS::InviteRewardData* found = nullptr;
    for (const PkgCS::InviteRewardData& reward : rewards) {
        if (static_cast<std::int32_t>(reward.value1) == key) {
            found = &reward;
            break;
        }
    }
    if (found == nullptr) return;
    // Amounts B, B, A and C for the first four records' reward types.
    const std::int32_t amounts[] = {static_cast<std::int32_t>(found->value4), static_cast<std::int32_t>(found->value4),
                                    static_cast<std::int32_t>(found->value3), static_cast<std::int32_t>(found->value5)};
    for (std::size_t i = 0; i < 4 && i < rewards.size(); ++i) {
        if (rewards[i].value2 != found->value2) continue;
        if (amounts[i] < 1) return;
        std::string text = SafeFormat(UIText(kInviteRewardTexts[i]), {FormatArg::Text(std::to_string(amounts[i]))});
        if (text.size() > kMaxMessage) text.resize(kMaxMessage);
        Message(text);
        return;
    }
}

void MainWindowComp::OnShareFailed(void* result) {
    const std::int32_t code = result != nullptr ? static_cast<const std::int32_t*>(result)[1] : 0;
    for (const auto& failure : kShareFailures) {
        if (failure.code == code) Message(UIText(failure.text));
    }
    if (mMainWindow != nullptr) mMainWindow->EnableSharePerformance(true);
    if (PanelCenter::self != nullptr) PanelCenter::self->Notify(KestrelCtrlMsg_ShareFailed, nullptr);
}

// ---- Shares of special achievements ----

void MainWindowComp::Share2Chirpy(int kind, bool flag) { ShareToHelper::Share2Chirpy(kind, flag); }

void MainWindowComp::Share2Ko(int kind, bool flag) {
    ShareConfig* shares = ConfigCenter::self != nullptr ? ConfigCenter::self->GetShareConfig() : nullptr;
    const ShareMsg* message = shares != nullptr ? shares->GetMsg(kind) : nullptr;
    std::string text = message != nullptr ? message->Content() : std::string();
    if ((kind >= 6 && kind <= 19) || (kind >= 23 && kind <= 25)) {
        replace_string(text, "$score$", std::to_string(GetNumberBySpecialAchType(kind)));
    }
    ShareToHelper::Share2Ko(kind, flag, text);
}

std::int64_t MainWindowComp::GetNumberBySpecialAchType(int kind) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    const int achievement = SpecialAchievementOf(kind);
    if (achievement == 0) return Player::GetScoreByType(player->GetMyRankInfo(), 0);
    AchievementSpConfig* special =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetAchievementSpConfig() : nullptr;
    if (special == nullptr) return 0;
    return player->GetAchData(special->GetAchServerkey(static_cast<std::uint32_t>(achievement))).value1;
}

// ---- Achievement and PvE values ----

std::string MainWindowComp::GetAchievementValueStr(int type, int value, int flag) {
    char text[64];
    if (type == kTypeThousandths) {
        if (value <= 99) return "0.1";
        if (flag != 0) return std::to_string(value / 1000);
        std::snprintf(text, sizeof text, "%.1f", static_cast<float>(value) / 1000.0f);
        return text;
    }
    if (flag != 0 || value <= 10000) return addSplit(value, 3);
    std::snprintf(text, sizeof text, "%.1f", static_cast<float>(value) / 10000.0f);
    return text + UIText(kTextTenThousand);
}

int MainWindowComp::GetAchievementUnlockLevel(const PkgCS::achievementdata& data) {
    // The grade count is the server's word: no state past the record's own list is read.
    const std::int64_t count = std::min<std::int64_t>(static_cast<std::int32_t>(data.valuesCount),
                                                      static_cast<std::int64_t>(std::size(data.values)));
    for (std::int64_t i = count - 1; i >= 0; --i) {
        if (data.values[i] == 1) return static_cast<int>(i);
    }
    return -1;
}

bool MainWindowComp::CheckAchievementHideFlag(int mask, int bit) {
    // A bit outside the word is clear: the achievement shows.
    if (bit < 0 || bit > 31) return true;
    return ((static_cast<std::uint32_t>(mask) >> bit) & 1u) == 0;
}

int MainWindowComp::GetPveResult(int index) {
    Player* player = SignedInPlayer();
    return player != nullptr && index >= 0 && index <= 6 ? player->GetPveMark(index) : 0;
}

int MainWindowComp::GetPveHighestLevel() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return -1;
    for (int index = 6; index >= 0; --index) {
        if (player->GetPveMark(index) != 0) return index;
    }
    return -1;
}

}  // namespace VeyGame
