// Saving a round situation and resuming from a saved or predetermined board.
#include <algorithm>

#include "BoardController.h"
#include "GameGenerator.h"
#include "Player.h"
#include "PlayerData.h"
#include "SignedInPlayer.h"
#include "SuperModeController.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"

namespace VeyGame {

// PVP rounds count all configured props, other rounds only those without the flag. Saving and
// resuming both use this count, so that a bit in the saved mask stands for the same slot.
int VeyGameAI::RemainPropSlots() const {
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return 0;
    const Player* player = SignedInPlayer();
    if (player != nullptr && player->IsPVP()) return static_cast<int>(config->props.size());
    return static_cast<int>(std::count_if(config->props.begin(), config->props.end(),
                                          [](const VeyGameConfig::PropData& prop) { return !prop.flag; }));
}

// Maps a slot to the prop id to buy. Outside PVP slot 2 gives id 3; in PVP slots 0 and 1 give 6
// and 7, and slots 2 and 3 give 1 and 2. Slots past the shop items share one id, 8 in PVP and 6
// elsewhere, so that test must come first.
int VeyGameAI::RemainPropId(int slot) const {
    const Player* player = SignedInPlayer();
    const VeyGameConfig* config = VeyRound::Config();
    if (player == nullptr || config == nullptr) return 0;
    const bool pvp = player->IsPVP();
    if (slot >= static_cast<int>(config->shopItems.size())) return pvp ? 8 : 6;
    if (!pvp) return slot + 1;
    return slot == 0 ? 6 : slot == 1 ? 7 : slot - 1;
}

// Needs a board, which SaveGame checks beforehand. Creates the recorder on first use.
void VeyGameAI::SaveRemain() {
    if (Recorder::self == nullptr) Recorder::Create();
    Recorder& recorder = *Recorder::self;
    std::int32_t* v = recorder.remainValues;
    std::fill(v, v + Recorder::kRemainValueCount, 0);
    v[Recorder::kGridCol] = board->cols;
    v[Recorder::kGridRow] = board->rows;
    // The fraction of a second is dropped: 12.9 is saved as 12.
    v[Recorder::kRemainTime] = static_cast<std::int32_t>(roundValues->remainTime);
    v[Recorder::kCombCount] = roundValues->currNormalCombo;
    v[Recorder::kScore] = roundValues->score;
    v[Recorder::kIsSuper] = roundValues->superMode ? 1 : 0;
    v[Recorder::kPower] = roundValues->power;
    std::int32_t mask = 0;
    // At most 31 slots keep the shift below the sign bit of the 32-bit mask.
    const int slots = std::min(RemainPropSlots(), 31);
    for (int i = 0; i < slots; ++i) {
        if (PlayerData::self != nullptr && SignedInPlayer() != nullptr && PlayerData::self->FindUnusedProp(i)) {
            // Unused props in slots 0 and 2 give a mask of 5.
            mask |= 1 << i;
        }
    }
    v[Recorder::kProp] = mask;
    const Board::GPosition icon = boardController->GetPropItemPos(BoardItem::TimeIcon);
    const bool hasIcon = board->GetItem(icon) != nullptr;
    // X holds the row and Y the column. Both are -1 when the board has no time icon.
    v[Recorder::kTimePropPosX] = hasIcon ? icon.row : -1;
    v[Recorder::kTimePropPosY] = hasIcon ? icon.col : -1;
    v[Recorder::kTimePropCount] = Counters().timeIconsTaken;
    v[Recorder::kErasedCount] = Counters().playerPatches;
    v[Recorder::kGoldEraseCount] = roundValues->currErasedCoinCount;
    v[Recorder::kGoldGenCount] = Counters().attachmentsDropped;
    // The recorder outlives a single save, so old cells are removed first. The new ones go in row
    // by row: cell (r, c) lands at index r * cols + c.
    recorder.grid.clear();
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            const BoardItem* item = board->GetItem(r, c);
            recorder.grid.push_back(
                {item->kind, item->joined, static_cast<int>(item->special), static_cast<int>(item->attach)});
        }
    }
}

void VeyGameAI::SaveGame() {
    if (board == nullptr) return;
    SaveRemain();
    Recorder::self->SaveRemainDataToFile();
}

void VeyGameAI::LoadSaveGame(const char* file) {
    // A name the recorder refuses or a file it cannot read leaves the round as it is.
    if (file == nullptr || Recorder::self == nullptr || !Recorder::self->LoadRemainDataFromFile(file)) return;
    StartSaveGame();
}

// Differs from LoadSaveGame only in the reader that fills the recorder; both resume through
// StartSaveGame.
void VeyGameAI::LoadPredetermineGame(const char* file) {
    if (file == nullptr || Recorder::self == nullptr || !Recorder::self->LoadPredetemineFromFile(file)) return;
    StartSaveGame();
}

void VeyGameAI::StartSaveGame() {
    const Recorder* recorder = Recorder::self;
    if (recorder == nullptr || generator == nullptr) return;
    const std::int32_t* v = recorder->remainValues;
    // The mode is global to the generator class and is set first, so that Reset and Restart both
    // run under it.
    GameGenerator::sGameMode = 2;
    Reset();
    const int slots = std::min(RemainPropSlots(), 31);
    for (int i = 0; i < slots && PlayerData::self != nullptr; ++i) {
        // A saved mask of 5 buys the props of slots 0 and 2 again, taken from stock.
        if ((v[Recorder::kProp] & (1 << i)) != 0) PlayerData::self->BuyProp(RemainPropId(i), PropBuy::kFromStock);
    }
    roundValues->SetcurrNormalCombo(v[Recorder::kCombCount]);
    roundValues->Setscore(v[Recorder::kScore]);
    const float seconds = static_cast<float>(std::max(0, v[Recorder::kRemainTime]));
    // A negative time counts as 0. The maximum is raised before the time is set, so the time never
    // exceeds it: 70 saved seconds against a maximum of 60 make the maximum 70.
    roundValues->maxRemainTime = std::max(roundValues->maxRemainTime, seconds);
    roundValues->SetremainTime(seconds);
    roundValues->superMode = v[Recorder::kIsSuper] != 0;
    // Set to the same value as superMode, so the restored state does not look like a change of
    // mode.
    roundValues->SetwasSuperMode(roundValues->superMode);
    roundValues->Setpower(v[Recorder::kPower]);
    Counters().timeIconsTaken = v[Recorder::kTimePropCount];
    Counters().playerPatches = v[Recorder::kErasedCount];
    roundValues->SetcurrErasedCoinCount(v[Recorder::kGoldEraseCount]);
    Counters().attachmentsDropped = v[Recorder::kGoldGenCount];
    VeyRound::PostToGUI(kHudReset);
    Restart();
}

}  // namespace VeyGame
