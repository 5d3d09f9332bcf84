// The level result's reason of failure: the report's own failure, a tick bomb or a random event,
// else the unmet pass condition of the highest configured priority; on boss stages the pet-home
// button with a hint chosen by the server's fail reason.
#include <algorithm>
#include <vector>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "PetPictureFrames.h"
#include "Player.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleSystem.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"

namespace VeyGame {

namespace {

// The two kFail values are ids passed to GetPuzzlePassFailTextByID, while the two kType values are
// compared with PassInfo::mType and are not text ids.
constexpr int kFailBomb = 13;
constexpr int kFailRandom = 100;
constexpr int kTypeScore = 5;
constexpr int kTypeBoss = 9;
constexpr const char* kHintSprite = "adventure_special.zoSprite";
// A formatted reason holds at most this many bytes.
constexpr std::size_t kMostReasonBytes = 255;

// Gives null while no ConfigCenter exists, so FailText then falls back to an empty string and
// GetPriority to 0.
const VeyGameConfig* Tables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

std::string FailText(int id) {
    const VeyGameConfig* tables = Tables();
    return tables != nullptr ? tables->GetPuzzlePassFailTextByID(id) : std::string();
}

// Fills a data template's one integer; the template comes from a table, so only that is taken.
std::string FormatOne(const std::string& templ, std::int64_t value) {
    std::string text = SafeFormat(templ, {FormatArg::Integer(value)});
    if (text.size() > kMostReasonBytes) text.resize(kMostReasonBytes);
    return text;
}

// Lists the condition types whose text takes no number. The score type 5 is handled before this
// test because its text needs the target filled in. A type outside the ranges, such as 10, leaves
// the reason empty.
bool HasText(int type) { return (type >= 6 && type <= 9) || (type >= 12 && type <= 17) || (type >= 30 && type <= 39); }

}  // namespace

// The table is keyed by one id, so the type and subtype are first mapped together to that id, the
// same one that later selects the fail text.
int GetPriority(const PassInfo& info) {
    const VeyGameConfig* tables = Tables();
    return tables != nullptr
               ? tables->GetPuzzlePassPriorityByID(PuzzleSystem::GetIDByPuzzlePassType(info.mType, info.mSubType))
               : 0;
}

// The comparison must stay strict, as std::sort requires: with equal priorities both directions
// give false. Which of several equal conditions ends up first is then unspecified.
bool PriorityCompare(const PassInfo& a, const PassInfo& b) { return GetPriority(a) > GetPriority(b); }

bool PuzzleAccountImpl::LevelUpUIRefresh(ZoGUIControl* control, const std::string& name) {
    // A missing sprite file or animation keeps the control's current one.
    return PetPictureFrames::SetAnimationFrame(control, kHintSprite, name, 1, 1.0f, false);
}

// Runs twice for a level: RefreshUI calls it with the client's own knowledge, then
// OnReqStageReportRes with the server's answer, overwriting the earlier text. The cases are tried
// in order, so a failed report outranks whatever happened in the stage.
void PuzzleAccountImpl::SetFailPassReason(bool requestFailed, int value, bool repeat) {
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    std::string text;
    bool animate = true;
    // The pet-home controls and btn_PetAnim take turns: this lambda hides the former and activates
    // the latter, and the boss branch does the reverse.
    auto hidePetHome = [this] {
        HideControl(mUi.btn_Mypet);
        HideControl(mUi.lab_AnigotoUP);
        HideControl(mUi.lab_ClickIt);
        SetControlActive(mUi.btn_PetAnim, true);
    };
    if (requestFailed) {
        text = FormatOne(UIText(kTextReportFailed), value);
        hidePetHome();
    } else if (data->CheckIsRandomFail() || data->CheckIsBombFail()) {
        // If both checks hold, the bomb text wins.
        text = FailText(data->CheckIsBombFail() ? kFailBomb : kFailRandom);
        hidePetHome();
    } else {
        std::vector<PassInfo> unmet = data->GetFailedPassInfo();
        // With nothing unmet, the label, the pet controls and the animations stay as they are.
        if (unmet.empty()) return;
        std::sort(unmet.begin(), unmet.end(), PriorityCompare);
        const PassInfo& first = unmet.front();
        const int reasonId = PuzzleSystem::GetIDByPuzzlePassType(first.mType, first.mSubType);
        Player* player = SignedInPlayer();
        if (first.mType == kTypeScore) {
            text = FailText(reasonId);
            const CSStageSimpleInfo* summary =
                player != nullptr ? player->GetPuzzleSystem().GetStageSimpleInfo(player->GetPuzzleSystem().mCurStageID)
                                  : nullptr;
            if (summary != nullptr) {
                // A stage without a score condition formats its text with 0.
                std::int64_t target = 0;
                auto found = std::find_if(summary->conditions.begin(), summary->conditions.end(),
                                          [](const CSSuccessCondition& c) { return c.type == kTypeScore; });
                if (found != summary->conditions.end()) target = found->value1;
                text = FormatOne(text, target);
            }
        } else if (HasText(first.mType)) {
            text = FailText(reasonId);
        }
        if (first.mType == kTypeBoss) {
            ShowControlIf(mUi.btn_Mypet, true);
            ShowControlIf(mUi.lab_AnigotoUP, true);
            mUi.lab_ClickIt->Show(false);
            mUi.lab_ClickIt->SetShowAnimPlay();
            // Reason 2, for example, shows wenzi2 with text 19. Reasons 4 and 5 share a picture
            // but not a text. A reason without a row keeps wenzi4 and the general text already
            // chosen for type 9.
            static const struct {
                int reason;
                const char* hint;
                int text;
            } kBossHints[] = {
                {1, "wenzi1", 18}, {2, "wenzi2", 19}, {3, "wenzi3", 20}, {4, "wenzi4", 3}, {5, "wenzi4", 21}};
            // Without a player the reason is -1, which matches no row.
            const int reason = player != nullptr ? player->GetPuzzleSystem().GetCurStageFailReason() : -1;
            const char* hint = "wenzi4";
            for (const auto& row : kBossHints) {
                if (row.reason != reason) continue;
                hint = row.hint;
                text = FailText(row.text);
            }
            LevelUpUIRefresh(mUi.lab_AnigotoUP, hint);
            SetControlActive(mUi.btn_PetAnim, false);
            // At reply time the boss text and hint may change, but the animations are not started
            // again; the other branches replay them.
            animate = !repeat;
        } else {
            hidePetHome();
        }
    }
    mUi.pan_LevelAni.pan_failure.lab_whyfailure->SetTextA(text);
    if (!animate) return;
    mUi.pan_LevelAni.pan_failure.lab_whyfailure->Show(false);
    mUi.pan_LevelAni.pan_failure.lab_whyfailure->SetShowAnimPlay();
    mUi.pan_LevelAni.pan_failure.lab_AniBG->SetShowAnimPlay();
}

}  // namespace VeyGame
