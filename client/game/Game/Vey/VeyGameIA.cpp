/*
 * Turns touches into focus and slide moves for the VeyGameAI on the same entity, and samples
 * touches for the round's report. OnEvent receives the input and the freeze events; a touch then
 * runs through press, move and release, which share touchId, slideArmed and slideStart. Points
 * become cells through the config, and when the exact cell does not suit, nearby points are
 * probed. OnFinalize must run before the first touch, since it sets the areas and thresholds. The
 * samples are gathered even while play is blocked and are handed over on removal.
 */
#include "VeyGameIA.h"

#include <cmath>
#include <vector>

#include "BoardController.h"
#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "ubxDebug.h"

namespace VeyGame {

const Talum::RTTI VeyGameIA::sRTTI{"VeyGameIA", &Talum::IAComponent::sRTTI};

// Walks up the type chain, so a class derived from VeyGameAI is accepted too. The component is
// looked up on each call instead of being stored, and callers must expect null.
VeyGameAI* VeyGameIA::Driver() const {
    if (mEntity == nullptr) return nullptr;
    Talum::Component* component = mEntity->GetComponent(Talum::kFamilyAI);
    if (component == nullptr) return nullptr;
    for (const Talum::RTTI* type = component->GetRTTI(); type != nullptr; type = type->GetBase()) {
        if (type == &VeyGameAI::sRTTI) return static_cast<VeyGameAI*>(component);
    }
    return nullptr;
}

// Without a config the answer is (-1, -1), which lies outside the board.
Board::GPosition VeyGameIA::CellAt(Point p) {
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return {-1, -1};
    const std::pair<int, int> cell = config->WorldToGrid(p.x, p.y);
    return {cell.first, cell.second};
}

void VeyGameIA::OnFinalize() {
    Talum::IAComponent::OnFinalize();
    OnHitAreaChanged();
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return;
    const DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    slideRatio = config->touchParams[3];
    // The distance grows with the device scale: 20 at a scale of 1.5 gives 30. Without an adaptor
    // it is used unscaled.
    slideDistance = config->touchParams[4] * (adaptor != nullptr ? adaptor->GetScale() : 1.0f);
}

void VeyGameIA::OnHitAreaChanged() {
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return;
    const BoardInfo& info = config->boardInfo;
    // The config's own cell size wins when positive; otherwise the size in the board info is used.
    const float w = config->cellWidth > 0.0f ? config->cellWidth : static_cast<float>(info.cellWidth);
    const float h = config->cellHeight > 0.0f ? config->cellHeight : static_cast<float>(info.cellHeight);
    const float x0 = static_cast<float>(info.originX);
    const float y0 = static_cast<float>(info.originY);
    const float cols = static_cast<float>(info.columns);
    const float rows = static_cast<float>(info.rows);
    boardArea = {x0, y0, x0 + w * cols, y0 + h * rows};
    // One cell wider than the board on each side. With 40-wide cells, 8 columns and origin 0, the
    // board spans x 0 to 320 and this area -40 to 360.
    slideArea = {x0 - w, y0 - h, x0 + w * cols + w, y0 + h * rows + h};
    // Fractions of a cell, cut to whole units: a width of 42 and a fraction of 0.25 give 10. The
    // first pair serves taps, the second slides.
    focusOffset = {static_cast<int>(w * info.hitAreaFractions[0]), static_cast<int>(h * info.hitAreaFractions[1])};
    slideOffset = {static_cast<int>(w * info.hitAreaFractions[2]), static_cast<int>(h * info.hitAreaFractions[3])};
}

void VeyGameIA::OnUpdate(float dt) {
    Talum::IAComponent::OnUpdate(dt);
    // Serves as the time stamp of the touch samples.
    ++frameCounter;
}

void VeyGameIA::OnEvent(Talum::Event* event) {
    Talum::IAComponent::OnEvent(event);
    if (event == nullptr) return;
    if (event->mType == Talum::kEventTypeEntity) {
        switch (event->mID) {
            case kEvtStageStarted:
                // Only lifts the block; unlike the unfreeze event it leaves the clock alone.
                blocked = false;
                break;
            case kEvtHitAreaChanged:
                OnHitAreaChanged();
                break;
            case kEvtRoundFreeze:
                blocked = true;
                if (VeyGameAI* ai = Driver()) ai->FreezeTime(true);
                break;
            case kEvtRoundUnfreeze:
                blocked = false;
                if (VeyGameAI* ai = Driver()) ai->FreezeTime(false);
                break;
            default:
                break;
        }
        return;
    }
    if (event->mType != Talum::kEventTypeInput || event->mData == nullptr) return;
    const auto* touch = static_cast<const Talum::InputData*>(event->mData);
    const Point p{touch->mCurrent.x, touch->mCurrent.y};
    const unsigned long id = touch->mID;
    switch (event->mID) {
        case Talum::kInputEventDown:
            // Sampling stands outside the blocked test, so touches during a freeze are recorded
            // too. It also comes before the press is acted on.
            OnOpBegin(id, p.x, p.y);
            if (!blocked) OnMouseDown(id, p);
            break;
        case Talum::kInputEventUp:
            if (recording) OnOpEnd(id, p.x, p.y);
            if (!blocked) OnMouseRise(id, p);
            break;
        case Talum::kInputEventMove:
            if (!blocked) OnMouseMove(id, p);
            break;
        default:
            break;
    }
}

// A press on the border around the board is followed but does not arm a slide; OnMouseMove arms it
// once the finger enters the board.
void VeyGameIA::OnMouseDown(unsigned long id, Point p) {
    if (!slideArea.Contains(p.x, p.y)) return;
    // The latest press takes over from an earlier one, and touches with another id are then
    // ignored. The value 0 means that no touch is followed.
    touchId = id;
    downPoint = p;
    if (boardArea.Contains(p.x, p.y)) {
        slideArmed = true;
        slideStart = p;
        Focus(p, true);
    }
}

void VeyGameIA::OnMouseMove(unsigned long id, Point p) {
    if (touchId == 0 || id != touchId || !slideArea.Contains(p.x, p.y)) return;
    if (!slideArmed) {
        // A touch that comes onto the board from its border arms the slide where it enters.
        if (boardArea.Contains(p.x, p.y)) {
            slideArmed = true;
            slideStart = p;
            Focus(p, true);
        }
        return;
    }
    // Forgetting the touch after a slide limits it to one move: its further motion and its release
    // do nothing.
    if (OnSlide(p, true)) {
        slideArmed = false;
        touchId = 0;
    }
}

void VeyGameIA::OnMouseRise(unsigned long id, Point p) {
    if (touchId == 0 || id != touchId) return;
    const float dx = static_cast<float>(p.x - downPoint.x);
    const float dy = static_cast<float>(p.y - downPoint.y);
    // Travel is measured from the press, not from where the slide was armed. With a slideDistance
    // of 30, a travel of 18 by 24 is exactly 30 and so counts as a slide, not a tap.
    if (std::sqrt(dx * dx + dy * dy) < slideDistance) {
        if (slideArea.Contains(p.x, p.y)) Focus(p, false);
    } else if (slideArmed && boardArea.Contains(p.x, p.y)) {
        OnSlide(p, false);
    }
    // The touch is over either way.
    slideArmed = false;
    touchId = 0;
}

// The longer axis gives the direction, and a tie goes to the horizontal. While the finger moves,
// the slide must also be long and straight enough; on release neither is asked. With slideDistance
// 30 and slideRatio 0.5, 40 by 10 (ratio 0.25) slides, while 40 by 30 (0.75) waits for more
// movement.
bool VeyGameIA::OnSlide(Point p, bool moving) {
    if (!slideArmed) return false;
    const float dx = std::fabs(static_cast<float>(p.x - slideStart.x));
    const float dy = std::fabs(static_cast<float>(p.y - slideStart.y));
    Board::NeighborType direction;
    if (dx >= dy) {
        direction = p.x > slideStart.x ? Board::Right : Board::Left;
    } else {
        direction = p.y > slideStart.y ? Board::Down : Board::Up;
    }
    if (moving) {
        if (dx < slideDistance && dy < slideDistance) return false;
        // The shorter side is divided by the longer, which has reached slideDistance by now and so
        // is above zero for any positive distance.
        const float ratio = dx >= dy ? dy / dx : dx / dy;
        if (ratio > slideRatio) return false;
    }
    // The move starts at the cell where the slide was armed, not at the one under the finger now.
    Slide(slideStart, direction);
    return true;
}

void VeyGameIA::Focus(Point p, bool press) {
    VeyGameAI* ai = Driver();
    if (ai == nullptr) return;
    // A press takes the exact cell; a release may be shifted to a neighbour by FuzzyFocus.
    ai->ProcessFocus(press ? CellAt(p) : FuzzyFocus(p), press);
}

// Keeps the exact cell if the driver accepts it. Otherwise it probes left, up, right and down by
// focusOffset and takes the first other cell that is accepted; if none is, the exact cell stands.
Board::GPosition VeyGameIA::FuzzyFocus(Point p) const {
    const Board::GPosition exact = CellAt(p);
    const VeyGameAI* ai = Driver();
    if (ai == nullptr || ai->CanAcceptSpecialFocus(exact.row, exact.col)) return exact;
    const Point probes[] = {
        {p.x - focusOffset.x, p.y}, {p.x, p.y - focusOffset.y}, {p.x + focusOffset.x, p.y}, {p.x, p.y + focusOffset.y}};
    for (const Point& probe : probes) {
        const Board::GPosition cell = CellAt(probe);
        if (cell != exact && ai->CanAcceptSpecialFocus(cell.row, cell.col)) return cell;
    }
    return exact;
}

void VeyGameIA::Slide(Point p, Board::NeighborType direction) {
    VeyGameAI* ai = Driver();
    if (ai == nullptr) return;
    const Board::GPosition from = FuzzySlide(p, direction);
    if (ai->boardController == nullptr) return;
    const Board::GPosition to = ai->boardController->GetNeighbor(from, direction);
    const Board* board = ai->board;
    if (board != nullptr && to.row >= 0 && to.row < board->rows && to.col >= 0 && to.col < board->cols) {
        ai->ProcessSlide(from, to);
    } else {
        // A slide that would leave the board becomes a release on the starting cell.
        ai->ProcessFocus(from, false);
    }
}

// Probes like FuzzyFocus, but with slideOffset, and a cell qualifies only if WasAlivePos holds for
// it in the slide's direction.
Board::GPosition VeyGameIA::FuzzySlide(Point p, Board::NeighborType direction) const {
    const Board::GPosition exact = CellAt(p);
    const VeyGameAI* ai = Driver();
    if (ai == nullptr || ai->WasAlivePos(exact, direction)) return exact;
    const Point probes[] = {
        {p.x - slideOffset.x, p.y}, {p.x, p.y - slideOffset.y}, {p.x + slideOffset.x, p.y}, {p.x, p.y + slideOffset.y}};
    for (const Point& probe : probes) {
        const Board::GPosition cell = CellAt(probe);
        if (cell != exact && ai->WasAlivePos(cell, direction)) return cell;
    }
    return exact;
}

void VeyGameIA::OnOpBegin(unsigned long id, int x, int y) {
    const UserGameVO& values = VeyRound::Values();
    if (!recording) {
        // Recording runs once per round, from the threshold score up to the limit.
        if (ops.opsCount > 0) return;
        if (values.score < values.opData.recordFromScore) return;
        if (values.opData.maxOps <= 0) return;
        recording = true;
    }
    // The press that switches recording on is itself the first one kept.
    openTouches[id] = {x, y, frameCounter};
}

void VeyGameIA::OnOpEnd(unsigned long id, int x, int y) {
    if (!recording) return;
    const auto open = openTouches.find(id);
    // A touch that was already down when recording began has no entry here, so its release yields
    // no sample.
    if (open == openTouches.end()) return;
    const UserGameVO& values = VeyRound::Values();
    const auto mask = static_cast<std::uint32_t>(values.opData.recordFlags);
    const PkgCS::OpElem sample =
        PkgCS::makeOpElem(mask, open->second.x, open->second.y, x, y, static_cast<std::uint32_t>(open->second.frame),
                          static_cast<std::uint32_t>(frameCounter));
    openTouches.erase(open);
    const auto limit = static_cast<std::uint32_t>(values.opData.maxOps);
    PkgCS::appendOpElem(ops, sample, limit);
    constexpr std::uint32_t kCapacity = sizeof ops.ops / sizeof ops.ops[0];
    // Stops at the configured limit or at the size of the sample array, whichever comes first.
    if (ops.opsCount >= limit || ops.opsCount >= kCapacity) recording = false;
}

// Packs the samples into a buffer of the largest packed size and appends only the bytes used. With
// no samples, or when packing fails, the round's report gets nothing.
void VeyGameIA::ReportOp() {
    if (ops.opsCount == 0) return;
    std::vector<char> buffer(PkgCS::OpDesc::kMaxPackedSize);
    unsigned long used = 0;
    if (ops.pack(buffer.data(), buffer.size(), &used, 0) != 0) {
        ubxLog("VeyGameIA: the touch samples could not be packed; none are reported");
        return;
    }
    VeyRound::Values().opData.ops.Append(buffer.data(), static_cast<int>(used));
}

void VeyGameIA::OnRemove(bool destroy) {
    Talum::IAComponent::OnRemove(destroy);
    // Samples reach the round values only here, so those values must still exist when the
    // component is removed.
    ReportOp();
}

}  // namespace VeyGame
