/*
 * Carries the generator steps that do not depend on how kinds are chosen: binding a round,
 * restoring a saved grid and giving pieces their entities. Restored pieces pass through the
 * virtual SetItemIndexAndType, so the derived rules still settle their final kind and look.
 * Initialize has to run first, since the other steps work on the board and creator pointers it
 * stores. The generation counter stamps the pieces of one pass and goes up when the pass ends.
 */
#include "GameGenerator.h"

#include "BoardItemEntityCreator.h"
#include "Recorder.h"
#include "VeyEvents.h"
#include "VeyRound.h"

namespace VeyGame {

int GameGenerator::sGameMode = 0;

void GameGenerator::Initialize(Talum::Entity* round, Board* roundBoard, BoardController* boardController,
                               BoardItemEntityCreator* entityCreator) {
    roundEntity = round;
    board = roundBoard;
    controller = boardController;
    creator = entityCreator;
    patchesSinceCoin = 0;
    dyePending = 0;
    dyeHandedOut = 0;
    lockPending = 0;
    lockHandedOut = 0;
    chickenTime = false;
    fastPower = false;
}

void GameGenerator::RemainBoard() {
    const Recorder* recorder = Recorder::self;
    // A missing recorder counts as zero columns, and the return below then also keeps the row and
    // column division from dividing by zero.
    const int columns = recorder != nullptr ? recorder->remainValues[Recorder::kGridCol] : 0;
    if (columns <= 0 || board == nullptr) return;
    const auto& cells = recorder->grid;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The saved grid is row by row: with 7 saved columns, entry 16 is row 2, column 2.
        const int row = static_cast<int>(i) / columns;
        const int col = static_cast<int>(i) % columns;
        // A saved board larger than this one keeps only the cells that fit.
        BoardItem* piece = board->GetItem(row, col);
        if (piece == nullptr) continue;
        piece->Reset();
        const int special = cells[i].special;
        SetItemIndexAndType(
            piece, cells[i].kind,
            special >= 0 && special <= 8 ? static_cast<BoardItem::ItemSpecialType>(special) : BoardItem::Plain, false);
        const int attach = cells[i].attach;
        piece->SetItemAttachProperty(attach >= 0 && attach <= 6 ? static_cast<BoardItem::ItemAttachProperty>(attach)
                                                                : BoardItem::None);
    }
}

void GameGenerator::GenerateAllItemEntity() {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            BoardItem* piece = board->GetItem(r, c);
            piece->generation = generation;
            // Only a piece with entity id 0 gets a new entity, so a repeated pass resends data
            // without creating a second one.
            if (piece->entityId == 0 && creator != nullptr) piece->entityId = creator->GenerateEntity(piece->kind);
            Board::GPosition cell(r, c);
            VeyRound::PostToEntity(piece->entityId, kEvtItemDataSet, &cell);
            piece->fastPowerFlag = fastPower;
        }
    }
    ++generation;
}

void GameGenerator::ReclaimAllItemEntity() {
    if (creator != nullptr) creator->ReclaimAllEntities();
}

void GameGenerator::ReclaimItemEntity(int typeIndex, unsigned entityId) {
    if (creator != nullptr) creator->ReclaimEntity(typeIndex - 1, entityId);
}

}  // namespace VeyGame
