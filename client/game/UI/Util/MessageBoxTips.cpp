// The bonus tip (type 19) and the collect-star tip (type 23) of the message box.

#include <cstdint>
#include <string>
#include <vector>

#include "ControlLookup.h"
#include "DecimalText.h"
#include "MaxStarHelperController.h"
#include "MessageBoxGUIImpl.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "Zo2DSActor.h"
#include "ZoGUIActorRef.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Bonus pictures of the bonus tip.
constexpr uint32_t kBonusPictures = 7;
// The bar's target once every star box of the map is open.
constexpr int kAllBoxesTarget = 90;

std::string TextAt(const std::vector<std::string>& texts, size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

}  // namespace

void MessageBoxGUIImpl::InitBonusTip(const std::vector<std::string>& texts) {
    const int32_t picture = DecimalToInt(TextAt(texts, 1).c_str());
    if (uint32_t(picture) < kBonusPictures) {
        mUi.picc_ReBonus->SetIndex(static_cast<unsigned long>(picture));
    }
    ShowControlIf(mUi.lab_PetDescribe, DecimalToInt(TextAt(texts, 2).c_str()) != 0);
}

void MessageBoxGUIImpl::InitStarCollectTip(const MessageInfo& info) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        return;
    }
    if (info.userData == nullptr) {
        ubxLog("message box: a collect-star tip without its map ids");
        return;
    }
    const int32_t* ids = static_cast<const int32_t*>(info.userData);
    const int activityId = ids[0];
    const int mapId = ids[1];

    const Vey_PopUpBoxBinder& u = mUi;
    ShowControlIf(u.pan_CollectstarDetail_lab_PopTitle, true);
    ShowControlIf(u.pan_CollectstarDetail_lab_PopQu, true);

    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const int total = puzzle.GetTotalStarNum(mapId, activityId);
    const bool activity = activityId >= 1;
    // Boxes of the map and boxes earned; the next threshold is that of detail entry number earned.
    std::uint32_t boxes = 0;
    std::uint32_t earned = 0;
    std::vector<std::uint32_t> thresholds;
    if (activity) {
        if (const PkgCS::SmallMapActGiftBagInfo* state = puzzle.GetActSmallMapStarRewardInfo(uint32_t(activityId))) {
            boxes = state->value1;
            earned = state->value2;
        }
        if (const PuzzleSystem::ActStarDetails* details =
                puzzle.GetActSmallMapStarRewardDetailInfo(uint32_t(activityId)))
            for (const auto& detail : *details) thresholds.push_back(detail.value2);
    } else {
        if (const PkgCS::SmallMapGiftBagInfo* state = puzzle.GetSmallMapStarRewardInfo(uint32_t(mapId))) {
            boxes = state->value1;
            earned = state->value2;
        }
        if (const PuzzleSystem::StarDetails* details = puzzle.GetSmallMapStarRewardDetailInfo(uint32_t(mapId)))
            for (const auto& detail : *details) thresholds.push_back(detail.value2);
    }
    int target = kAllBoxesTarget;
    if (boxes > earned) {
        if (earned < thresholds.size()) {
            target = int(thresholds[earned]);
        } else {
            // The next box has no detail entry: the bar shows full rather than reading past the list.
            ubxLog("message box: star box %u of map %d has no detail entry", earned, mapId);
            target = total;
        }
    }
    u.PB_Star->SetTextA(std::to_string(total) + "/" + std::to_string(target));
    // A target of 0 would divide by zero: the bar shows full.
    u.PB_Star->SetProgress(target > 0 ? float(total) / float(target) : 1.0f);
    u.lab_Leftstar->SetTextA(std::to_string(int64_t(target) - int64_t(total)));

    const int count = mMaxStarHelper != nullptr ? mMaxStarHelper->RefreshMaxStarHelper(activityId, mapId) : 0;
    ZoGUIPicture* noStarAnim = u.pic_Aninostar;
    ShowControlIf(u.lab_nostar, count < 1);
    ShowControlIf(u.lab_instruction, count >= 1);
    ShowControlIf(noStarAnim, count < 1);
    if (count < 1 && !noStarAnim->mFireAnimList.empty()) {
        if (Zo2DSActor* actor = noStarAnim->mFireAnimList.front()->GetActor()) {
            actor->mLoop = true;
        }
    }
}

}  // namespace VeyGame
