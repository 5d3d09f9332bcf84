// Saving a round situation and resuming from a saved or predetermined board.
#include <algorithm>

#include "BoardController.h"
#include "GameGenerator.h"
#include "Player.h"
#include "PlayerData.h"
#include "SuperModeController.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"

namespace VeyGame {

int VeyGameAI::RemainPropSlots() const {
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return 0;
    const Player* player = VeyRound::GetPlayer();
    if (player != nullptr && player->IsPVP()) return static_cast<int>(config->props.size());
    return static_cast<int>(std::count_if(config->props.begin(), config->props.end(),
                                          [](const VeyGameConfig::PropData& prop) { return !prop.flag; }));
}

int VeyGameAI::RemainPropId(int slot) const {
    const Player* player = VeyRound::GetPlayer();
    const VeyGameConfig* config = VeyRound::Config();
    if (player == nullptr || config == nullptr) return 0;
    const bool pvp = player->IsPVP();
    if (slot >= static_cast<int>(config->shopItems.size())) return pvp ? 8 : 6;
    if (!pvp) return slot + 1;
    return slot == 0 ? 6 : slot == 1 ? 7 : slot - 1;
}

void VeyGameAI::SaveRemain() {
    if (Recorder::self == nullptr) Recorder::Create();
    Recorder& recorder = *Recorder::self;
    std::int32_t* v = recorder.remainValues;
    std::fill(v, v + Recorder::kRemainValues, 0);
    v[Recorder::gridCol] = board->cols;
    v[Recorder::gridRow] = board->rows;
    v[Recorder::remainTime] = static_cast<std::int32_t>(roundValues->remainTime);
    v[Recorder::combCount] = roundValues->currNormalCombo;
    v[Recorder::score] = roundValues->score;
    v[Recorder::IsSuper] = roundValues->superMode ? 1 : 0;
    v[Recorder::Power] = roundValues->power;
    std::int32_t mask = 0;
    const int slots = std::min(RemainPropSlots(), 31);
    for (int i = 0; i < slots; ++i) {
        if (PlayerData::self != nullptr && VeyRound::GetPlayer() != nullptr && PlayerData::self->FindUnusedProp(i)) {
            mask |= 1 << i;
        }
    }
    v[Recorder::Prop] = mask;
    const Board::GPosition icon = boardController->GetPropItemPos(BoardItem::TimeIcon);
    const bool hasIcon = board->GetItem(icon) != nullptr;
    v[Recorder::timePropPosX] = hasIcon ? icon.row : -1;
    v[Recorder::timePropPosY] = hasIcon ? icon.col : -1;
    v[Recorder::timePropCount] = Counters().timeIconsTaken;
    v[Recorder::erasedCount] = Counters().playerPatches;
    v[Recorder::goldEraseCount] = roundValues->currErasedCoinCount;
    v[Recorder::goldGenCount] = Counters().attachmentsDropped;
    recorder.remainCols = board->cols;
    recorder.remainCells.clear();
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            const BoardItem* item = board->GetItem(r, c);
            recorder.remainCells.push_back({item->kind, item->joined, static_cast<int>(item->special),
                                            static_cast<int>(item->attach)});
        }
    }
}

void VeyGameAI::SaveGame() {
    if (board == nullptr) return;
    SaveRemain();
}

void VeyGameAI::LoadSaveGame(const char* file) {
    // The recorder reads the file into its remain values and grid.
    (void)file;
}

void VeyGameAI::LoadPredetermineGame(const char* file) { (void)file; }

void VeyGameAI::StartSaveGame() {
    const Recorder* recorder = Recorder::self;
    if (recorder == nullptr || generator == nullptr) return;
    const std::int32_t* v = recorder->remainValues;
    GameGenerator::sGameMode = 2;
    Reset();
    const int slots = std::min(RemainPropSlots(), 31);
    for (int i = 0; i < slots && PlayerData::self != nullptr; ++i) {
        if ((v[Recorder::Prop] & (1 << i)) != 0) PlayerData::self->BuyProp(RemainPropId(i), PropBuy::kFromStock);
    }
    roundValues->SetcurrNormalCombo(v[Recorder::combCount]);
    roundValues->Setscore(v[Recorder::score]);
    const float seconds = static_cast<float>(std::max(0, v[Recorder::remainTime]));
    roundValues->maxRemainTime = std::max(roundValues->maxRemainTime, seconds);
    roundValues->SetremainTime(seconds);
    roundValues->superMode = v[Recorder::IsSuper] != 0;
    roundValues->SetwasSuperMode(roundValues->superMode);
    roundValues->Setpower(v[Recorder::Power]);
    Counters().timeIconsTaken = v[Recorder::timePropCount];
    Counters().playerPatches = v[Recorder::erasedCount];
    roundValues->SetcurrErasedCoinCount(v[Recorder::goldEraseCount]);
    Counters().attachmentsDropped = v[Recorder::goldGenCount];
    VeyRound::PostToGUI(kHudReset);
    Restart();
}

}  // namespace VeyGame
