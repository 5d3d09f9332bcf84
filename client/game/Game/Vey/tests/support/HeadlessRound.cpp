/*
 * Plays match-three rounds through the game's own board, generator, resolver and score computer,
 * with item visuals stepped by hand instead of a scene. Deal has to come first, since it hands the
 * board to the generator, resolver and computer. PlayMove then picks a possible move for Resolve,
 * which slides, scores and passes the patch to Settle for the cascades. The resolver leaves its
 * result in controller.patch, and the steps that follow tell their pieces apart by the patch
 * number.
 */
#include "HeadlessRound.h"

#include "Entity/EntityManager.h"
#include "ItemVisualDouble.h"
#include "PlayerData.h"
#include "Random.h"
#include "UserGameVO.h"

namespace VeyGame {

namespace {
// A frame of the 30 frames-per-second loop.
constexpr float kFrame = 1.0f / 30.0f;
// Enough frames for the longest death (delays of up to about 2 s) and drop.
constexpr int kSettleFrames = 90;
// Bounds the cascade loop, so a board whose drops keep lining up pieces still lets Settle return.
constexpr int kMaxCascade = 20;
}  // namespace

HeadlessRound::HeadlessRound() : board(std::make_unique<Board>(7, 7)) {
    creator = std::make_unique<BoardItemEntityCreator>(board.get());
    controller.Initialize(board.get(), creator.get());
}

HeadlessRound::~HeadlessRound() {
    if (creator) creator->ReclaimAllEntities();
}

void HeadlessRound::Deal(int seed) {
    // Seeded before RandBoard draws, so the deal starts from a known point of the generator's
    // sequence.
    Srand(seed);
    creator->ReclaimAllEntities();
    board->CreateBoard(7, 7);
    generator.Initialize(nullptr, board.get(), &controller, creator.get());
    resolver.Initialize(nullptr, board.get(), &controller);
    computer.Initialize(nullptr, board.get());
    // The score PlayMove writes is read from userGameVO, so it is reset with the board and not
    // carried over from an earlier deal.
    if (PlayerData::self != nullptr) PlayerData::self->userGameVO.reset();
    patch = 0;
    transcript.clear();
    generator.RandBoard();
    RunFrames(2);
}

void HeadlessRound::RunFrames(int count) {
    for (int i = 0; i < count; ++i) ItemVisualDouble::UpdateAll(kFrame);
}

void HeadlessRound::Note(const PatchDetails& taken, int score) {
    if (!record) return;
    transcript += "patch " + std::to_string(taken.index) + " kind " + std::to_string(taken.kind) + " score " +
                  std::to_string(score) + ":";
    for (const auto& item : taken.items) {
        transcript += " " + std::to_string(item.kind) + "@" + std::to_string(item.row) + "," +
                      std::to_string(item.col) + "/" + std::to_string(static_cast<int>(item.special)) + "/" +
                      std::to_string(static_cast<int>(item.eraseDelay * 100.0f));
    }
    for (const auto& type : taken.types) transcript += " t" + std::to_string(type.type);
    transcript += "\n";
}

void HeadlessRound::Settle(const PatchDetails& first) {
    // A copy, because ResolveCurrent leaves the next patch in controller.patch while this one's
    // items are still needed.
    PatchDetails taken = first;
    for (int cascade = 0; cascade < kMaxCascade; ++cascade) {
        resolver.DiscardDummy(taken);
        RunFrames(kSettleFrames);
        for (const auto& item : taken.items) {
            BoardItem* piece = board->GetItem(item.row, item.col);
            // Only a piece still joined to this patch is reclaimed. Zeroing entityId keeps the
            // cell from naming an entity that has been given back.
            if (piece != nullptr && piece->joined == taken.index) {
                creator->ReclaimEntity(piece->kind, piece->entityId);
                piece->entityId = 0;
            }
        }
        generator.FillBoard(taken.index);
        generator.DropItems(taken.index);
        RunFrames(kSettleFrames);
        resolver.ResetLocked();
        const int next = NextPatch();
        // False means the drops lined up nothing and the cascade is over; the patch number drawn
        // for the check is used up all the same.
        if (!resolver.ResolveCurrent(next, 1)) break;
        taken = controller.patch;
        Note(taken, computer.Compute(taken, false));
    }
    generator.CheckAliveCell();
}

bool HeadlessRound::Resolve(const Board::AliveCell& move) {
    const Board::GPosition to = controller.GetNeighbor(move.cell, move.direction);
    const int slot = NextPatch();
    if (resolver.DoSlide(move.cell, to, slot, true) != GameResolver::kSwapped) return false;
    PatchDetails taken = controller.patch;
    Note(taken, computer.Compute(taken, false));
    // Six frames are 0.2 s, twice the visual's kSwapTime, which leaves the swap time to run before
    // Settle hands out the deaths.
    RunFrames(6);
    Settle(taken);
    return true;
}

// Goes through the check after drops just once and does not follow what it finds, so the result is
// true even if that check made another patch.
bool HeadlessRound::ResolveSteps(const Board::AliveCell& move) {
    const Board::GPosition to = controller.GetNeighbor(move.cell, move.direction);
    const int slot = NextPatch();
    if (resolver.DoSlide(move.cell, to, slot, true) != GameResolver::kSwapped) return false;
    computer.Compute(controller.patch, false);
    resolver.DiscardDummy(controller.patch);
    generator.FillBoard(slot);
    generator.DropItems(slot);
    resolver.ResetLocked();
    resolver.ResolveCurrent(NextPatch(), 1);
    return true;
}

bool HeadlessRound::PlayMove(int index) {
    generator.CheckAliveCell();
    if (generator.moveCells.empty()) return false;
    // The index wraps: 7 with 5 possible moves takes move 2. The move is copied because Settle
    // runs CheckAliveCell again, which renews the list.
    const Board::AliveCell move = generator.moveCells[static_cast<size_t>(index) % generator.moveCells.size()];
    const bool made = Resolve(move);
    if (record) {
        // Two characters a cell: "c " is a plain piece of kind 2, "a3" is kind 0 with special 3,
        // and a negative kind shows as a dot.
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                const BoardItem* piece = board->GetItem(r, c);
                transcript += piece->kind < 0 ? '.' : static_cast<char>('a' + piece->kind);
                transcript += piece->special == BoardItem::Plain ? ' ' : static_cast<char>('0' + piece->special);
            }
            transcript += '\n';
        }
        transcript +=
            "score " + std::to_string(PlayerData::self != nullptr ? PlayerData::self->userGameVO.score : 0) + "\n";
    }
    return made;
}

}  // namespace VeyGame
