/*
 * Runs the tutorial as a chain of scenes. Each scene's shots put up masks, dialogs and hints, and
 * its op shot becomes mAwaitedOp, the one touch the mouse handlers accept. A matching touch is
 * passed to the board or the HUD, then Go2NextScene takes the scene down, raises mSceneIndex and
 * uses the op's nextMode to go on, wait or end. Init must come before OnStartNewBieWizard, which
 * stops the clock and lends the props; OnEndNewBieWizard reverses both.
 */
#include "PuzzleNewBieSys.h"

#include <algorithm>
#include <cstdlib>

#include "AnalysisAnimationBatch.h"
#include "ConfigCenter.h"
#include "LevelPassConfig.h"
#include "NewGuideHandTipVisual.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "PuzzleGameSources.h"
#include "PuzzleGameUIComp.h"
#include "PuzzleNewGuidScriptParser.h"
#include "SignedInPlayer.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEvent.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

const char* const kHandTemplate = "NewGuideHandTip";

LevelPassConfig* BoardGeometry() { return ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr; }

// The touch point of the cover's event, false for arguments without one.
bool TouchPoint(ZoGUIEventArgs& args, ZoVector2& point) {
    // Checked cast: other event arguments yield false and leave point untouched.
    const auto* mouse = dynamic_cast<const ZoGUIMouseEventArgs*>(&args);
    if (!mouse) return false;
    point = mouse->mPoint;
    return true;
}

GridPosition CellAt(int x, int y) {
    const LevelPassConfig* geometry = BoardGeometry();
    // Without the level geometry no cell can be worked out, so the answer is (-1, -1).
    if (!geometry) return GridPosition(-1, -1);
    const std::pair<std::int32_t, std::int32_t> cell = geometry->Trans2Grid(x, y);
    return GridPosition(cell.first, cell.second);
}

void PostClockSwitch(bool run) {
    // The event carries the address of this local, so the flag can be read only until this
    // function returns.
    bool payload = run;
    PuzzlePost::AI(EVENT_PUZZLE_CLOCK_SWITCH, &payload);
}

}  // namespace

PuzzleNewBieSys::PuzzleNewBieSys() : mParser(new PuzzleNewGuidScriptParser()) {}

PuzzleNewBieSys::~PuzzleNewBieSys() {
    if (Talum::EntityManager* entities = Talum::EntityManager::self) {
        if (mEntityId != 0) entities->RemoveEntity(mEntityId, true);
    }
    RemoveHand();
    delete mParser;
}

void PuzzleNewBieSys::Init(const std::string& name, PuzzleGameUIComp* hud, PuzzleGameManager* manager) {
    mHud = hud;
    mManager = manager;
    mEntityId = 0;
    // An empty name loads nothing and leaves the parser as it was constructed.
    if (!name.empty()) mParser->LoadFile(name);
}

// The smaller count wins: a script that states 5 steps but holds 3 scenes plays 3, which keeps
// StarNewGuideScene from asking for a scene past the end.
int PuzzleNewBieSys::PlayableSteps() const { return std::min(mParser->GetTotalSteps(), mParser->GetSceneCount()); }

bool PuzzleNewBieSys::CanNewGuideContinue() const { return mSceneIndex < PlayableSteps(); }

// The cover goes up and the props are lent before the first scene is shown, so that scene already
// finds both in place.
void PuzzleNewBieSys::OnStartNewBieWizard() {
    PostClockSwitch(false);
    mActive = true;
    if (ZoGUIDesktop::sInstance) ZoGUIDesktop::sInstance->SetCatchCtrl(nullptr);
    if (mHud) {
        mHud->ShowNewGuidePanel();
        mHud->CoverNewBieTouchPanel(true);
    }
    ApplyAddPseudoProps();
    StarNewGuideScene();
}

// The props go back while the guide panel is still up, and the clock starts again only as the last
// step.
void PuzzleNewBieSys::OnEndNewBieWizard() {
    ApplyMinusPseudoProps();
    if (mHud) {
        mHud->CoverNewBieTouchPanel(false);
        mHud->HideNewGuidePanel();
    }
    mActive = false;
    PostClockSwitch(true);
}

void PuzzleNewBieSys::StarNewGuideScene() {
    if (!CanNewGuideContinue()) return;
    ImplementScene(mParser->GetScene(mSceneIndex));
}

// Mode 0 starts the following scene at once or ends the tutorial; mode 1 only ends it when no
// scene is left, and otherwise a later StarNewGuideScene call has to show the scene. With 3
// playable scenes, leaving scene 2 raises the index to 3, and since 3 < 3 is false the tutorial
// ends.
void PuzzleNewBieSys::Go2NextScene() {
    // Read before UnImplementScene, which clears mAwaitedOp; read afterwards, the mode would be
    // lost.
    const int next = mAwaitedOp ? mAwaitedOp->nextMode : -1;
    UnImplementScene(mParser->GetScene(mSceneIndex));
    ++mSceneIndex;
    if (next == 0) {
        if (CanNewGuideContinue()) {
            StarNewGuideScene();
        } else {
            OnEndNewBieWizard();
        }
    } else if (next == 1) {
        // The next scene waits for the board to settle (the manager's DoAllItemPlayerFinish).
        if (!CanNewGuideContinue()) OnEndNewBieWizard();
    }
}

// ---- Scenes ----

void PuzzleNewBieSys::ImplementScene(NewGuideScene* scene) {
    if (!scene) return;
    for (NewGuideShot* shot : scene->shots) {
        // shotKind alone decides the downcasts below, so it must agree with the shot's real class.
        switch (shot->shotKind) {
            case NewGuideShot::kMask:
                ImplementMaskShot(static_cast<NewGuideMaskShot*>(shot));
                break;
            case NewGuideShot::kDialog: {
                const auto* dialog = static_cast<const NewGuideDialogShot*>(shot);
                if (mHud) {
                    mHud->ShowNewGuideDialog(dialog->iconIndex, static_cast<float>(dialog->x),
                                             static_cast<float>(dialog->y), dialog->textId);
                }
                break;
            }
            case NewGuideShot::kAnim:
                ImplementAnimShot(static_cast<NewGuideAnimShot*>(shot));
                break;
            case NewGuideShot::kOpNext:
                // Only the pointer is kept, so the parser's scene must outlive it. If a scene has
                // several such shots, the last one counts.
                mAwaitedOp = static_cast<NewGuideOpNextShot*>(shot);
                break;
            default:
                break;
        }
    }
}

// Must get the same scene that was implemented, because what to undo is read from its shots again
// rather than remembered.
void PuzzleNewBieSys::UnImplementScene(NewGuideScene* scene) {
    if (!scene) return;
    for (NewGuideShot* shot : scene->shots) {
        switch (shot->shotKind) {
            case NewGuideShot::kMask:
                UnImplementMaskShot(static_cast<NewGuideMaskShot*>(shot));
                break;
            case NewGuideShot::kDialog:
                if (mHud) mHud->HideNewGuideDialog();
                break;
            case NewGuideShot::kAnim:
                UnImplementAnimShot(static_cast<NewGuideAnimShot*>(shot));
                break;
            case NewGuideShot::kOpNext:
                // From here until another scene sets an op, the mouse handlers ignore the cover's
                // touches, also while the board is settling.
                mAwaitedOp = nullptr;
                break;
            default:
                break;
        }
    }
}

// Type 1 is the shadow alone, type 2 adds a depth change for the listed cells, and type 3 is a
// single hollow. A type added here needs its counterpart in UnImplementMaskShot.
void PuzzleNewBieSys::ImplementMaskShot(NewGuideMaskShot* shot) {
    switch (shot->maskType) {
        case 1:
            if (mHud) mHud->ShowAllUIShadow(true);
            break;
        case 2:
            if (mHud) mHud->ShowAllUIShadow(true);
            // Without a manager the shadow still appears, but no cell changes its depth.
            if (!mManager) break;
            for (const GridPosition& cell : shot->cells) {
                if (AnalysisAnimationBatch* player = mManager->GetAnaslysisAnimationBatch()) {
                    if (AnimationItem* item = player->FindCurMovingItemAnimationItem(cell.mRow, cell.mCol))
                        player->StopSubPointAnimation(item);
                }
                // The animation item and the static item of a cell are both handled, and
                // UnImplementMaskShot resets both.
                mManager->SetAnimationItemDepth(cell.mRow, cell.mCol);
                mManager->SetStaticItemDepth(cell.mRow, cell.mCol);
            }
            break;
        case 3:
            if (mHud) mHud->ShowHollowShadow(shot->hollowIndex);
            break;
        default:
            break;
    }
}

void PuzzleNewBieSys::UnImplementMaskShot(NewGuideMaskShot* shot) {
    switch (shot->maskType) {
        case 1:
            if (mHud) mHud->ShowAllUIShadow(false);
            break;
        case 2:
            if (mHud) mHud->ShowAllUIShadow(false);
            if (!mManager) break;
            // Only the depths are put back; sub-point animations stopped by ImplementMaskShot are
            // not restarted here.
            for (const GridPosition& cell : shot->cells) {
                mManager->ResetAnimationItemDepth(cell.mRow, cell.mCol);
                mManager->ResetStaticItemDepth(cell.mRow, cell.mCol);
            }
            break;
        case 3:
            if (mHud) mHud->HideHollowShadow(shot->hollowIndex);
            break;
        default:
            break;
    }
}

// The shot's numbers change meaning with animType: value1 and value2 are a HUD point for type 1
// and a board cell for type 2. The parameter is the hand's direction for type 2 and the mask
// panel's index for type 3.
void PuzzleNewBieSys::ImplementAnimShot(NewGuideAnimShot* shot) {
    switch (shot->animType) {
        case 1:
            if (mHud) mHud->ShowNewGuideTouchAnim(static_cast<float>(shot->value1), static_cast<float>(shot->value2));
            break;
        case 2: {
            const LevelPassConfig* geometry = BoardGeometry();
            if (!geometry) break;
            const Talum::Vec2D<float> point = geometry->Grid2Trans(shot->value1, shot->value2);
            ShowHandTip(shot->parameter, static_cast<int>(point.x), static_cast<int>(point.y));
            break;
        }
        case 3: {
            if (!mHud) break;
            const ZoVector2 centre = mHud->GetMaskPanelHLCenter(shot->parameter);
            // A centre with 0 on either axis gets no hand.
            if (centre.x != 0.0f && centre.y != 0.0f)
                ShowHandPointTip(static_cast<int>(centre.x), static_cast<int>(centre.y));
            break;
        }
        default:
            break;
    }
}

void PuzzleNewBieSys::UnImplementAnimShot(NewGuideAnimShot* shot) {
    if (shot->animType == 2 || shot->animType == 3) {
        RemoveHand();
    } else if (shot->animType == 1) {
        // The event goes out when the touch hint is taken down, whether or not there is a HUD.
        PuzzlePost::Entities(EVENT_PUZZLE_GUIDE_TAP_SOUND);
        if (mHud) mHud->HideNewGuideTouchAnim();
    }
}

// ---- The hand ----

void PuzzleNewBieSys::RemoveHand() {
    if (mHandEntityId != 0 && Talum::EntityManager::self) Talum::EntityManager::self->RemoveEntity(mHandEntityId, true);
    // The visual belongs to the removed entity, so its pointer is dropped together with the id.
    mHandEntityId = 0;
    mHandVisual = nullptr;
}

NewGuideHandTipVisual* PuzzleNewBieSys::NewHand() {
    // The former hand goes first, so this object never keeps more than one.
    RemoveHand();
    Talum::EntityManager* entities = Talum::EntityManager::self;
    Talum::Entity* hand = entities ? entities->CreateEntity(kHandTemplate, kHandTemplate, true) : nullptr;
    if (!hand) return nullptr;
    // The id is stored before the visual is checked, so RemoveHand can still clear away an entity
    // whose visual turns out to be unsuitable.
    mHandEntityId = hand->GetID();
    Talum::Component* visual = hand->GetComponent(kFamilyJqVisual);
    if (!visual || !visual->GetRTTI()->IsKindOf(&NewGuideHandTipVisual::sRTTI)) return nullptr;
    mHandVisual = static_cast<NewGuideHandTipVisual*>(visual);
    mHandVisual->SetDepth(kHandDepth);
    return mHandVisual;
}

void PuzzleNewBieSys::ShowHandTip(int direction, int x, int y) {
    NewGuideHandTipVisual* hand = NewHand();
    if (!hand) return;
    const ZoVector2 point(static_cast<float>(x), static_cast<float>(y));
    switch (direction) {
        case 1:
            hand->PlayLeft2RightTip(point);
            break;
        case 2:
            hand->PlayRight2LeftTip(point);
            break;
        case 3:
            hand->PlayUp2DownTip(point);
            break;
        case 4:
            hand->PlayLDown2UpTip(point);
            break;
        default:
            break;
    }
}

void PuzzleNewBieSys::ShowHandPointTip(int x, int y) {
    if (NewGuideHandTipVisual* hand = NewHand())
        hand->PlayPointTip(ZoVector2(static_cast<float>(x), static_cast<float>(y)));
}

// ---- Lent props ----

void PuzzleNewBieSys::ApplyAddPseudoProps() {
    int item = 0;
    int count = 0;
    // The rows have no count here: reading starts at 0 and stops at the first index for which the
    // parser does not return 1.
    for (int i = 0; mParser->GetAddPropsConfig(i, item, count) == 1; ++i) Pseudo_AddProps(item, count);
}

void PuzzleNewBieSys::ApplyMinusPseudoProps() {
    // As many lent pairs go back as the script has take-back rows; the counts are the lent ones.
    Player* player = SignedInPlayer();
    const int k = mParser->GetMinusPropsCount();
    int item = 0;
    int count = 0;
    for (int i = 0; i < k; ++i) {
        // With lent rows (3, 2) and (5, 1) and one take-back row, only the first is undone, as
        // AddPsedoProps(2, -2). An index past the lent rows fails the lookup and takes nothing.
        if (player && mParser->GetAddPropsConfig(i, item, count) == 1) player->AddPsedoProps(item - 1, -count);
    }
    if (mHud) mHud->RefreshItem();
}

void PuzzleNewBieSys::Pseudo_AddProps(int item, int count) {
    // The player call uses item - 1, while the event keeps the script's own number: lending 2 of
    // item 3 calls AddPsedoProps(2, 2) and posts (3, 2). The event is posted even with no
    // signed-in player.
    if (Player* player = SignedInPlayer()) player->AddPsedoProps(item - 1, count);
    CommonEvent granted(Talum::kEventTypeEntity, EVENT_PUZZLE_ITEMS_GRANTED, nullptr, true);
    granted.Add(item).Add(count);
    PuzzlePost::ToEntities(granted);
}

// ---- Touches on the cover ----

void PuzzleNewBieSys::OnMouseDown(ZoGUIEventArgs& args) {
    ZoVector2 point;
    if (!mAwaitedOp || !TouchPoint(args, point)) return;
    // Type 1 accepts a press anywhere, type 2 only notes where the swipe starts, and type 4 needs
    // one of the op's cells. Type 3 is left to OnMouseClick.
    switch (mAwaitedOp->opType) {
        case 1:
            Go2NextScene();
            break;
        case 2:
            mSwipeStart = point;
            mSwipeTaken = false;
            break;
        case 4: {
            GridPosition cell = CellAt(static_cast<int>(point.x), static_cast<int>(point.y));
            if (CheckChessTouch(cell.mRow, cell.mCol) == 1) {
                PuzzlePost::AI(EVENT_PUZZLE_CELL_TOUCHED, &cell);
                Go2NextScene();
            }
            break;
        }
        default:
            break;
    }
}

void PuzzleNewBieSys::OnMouseUp(ZoGUIEventArgs& args) { (void)args; }

void PuzzleNewBieSys::OnMouseClick(ZoGUIEventArgs& args) {
    ZoVector2 point;
    if (!mAwaitedOp || mAwaitedOp->opType != 3 || !mHud || !TouchPoint(args, point)) return;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // A click outside the op's hollow is dropped and the scene stays.
    if (mHud->CheckTouchinHLRect(x, y, mAwaitedOp->hollowIndex) != 1) return;
    // The cover lies over the control the hole shows: look under it.
    mHud->CoverNewBieTouchPanel(false);
    ZoGUIControl* control =
        ZoGUIDesktop::sInstance
            ? ZoGUIDesktop::sInstance->GetControlAtPosition(ZoVector2(static_cast<float>(x), static_cast<float>(y)))
            : nullptr;
    // Put back before the null check, so a click that finds no control still leaves the cover up.
    mHud->CoverNewBieTouchPanel(true);
    if (!control) return;
    // The event came from the cover; naming the control found beneath it lets the HUD handle the
    // click as that control's own.
    args.mSender = control;
    mHud->PassButtonClickToUI(args);
    Go2NextScene();
}

void PuzzleNewBieSys::OnMouseDrag(ZoGUIEventArgs& args) {
    ZoVector2 point;
    if (!mAwaitedOp || mAwaitedOp->opType != 2 || mSwipeTaken || !TouchPoint(args, point)) return;
    // Every drag of a press arrives; the first one past the slack is the press's one swipe.
    const int dx = static_cast<int>(point.x - mSwipeStart.x);
    const int dy = static_cast<int>(point.y - mSwipeStart.y);
    if (std::abs(dx) <= kSwipeSlack && std::abs(dy) <= kSwipeSlack) return;
    // Set before the swipe is judged, so a wrong swipe uses up the press too and the player has to
    // press again.
    mSwipeTaken = true;
    ubxDebug("PuzzleNewBieSys::OnMouseDrag Get Mouse Drag\n");
    if (ProcessSlide(point) == 1) {
        ubxDebug("PuzzleNewBieSys::OnMouseDrag Go2NextScene\n");
        Go2NextScene();
    }
}

int PuzzleNewBieSys::CheckChessTouch(int row, int col) const {
    if (!mAwaitedOp) return 0;
    for (const GridPosition& cell : mAwaitedOp->cells) {
        if (cell.mRow == row && cell.mCol == col) return 1;
    }
    return 0;
}

int PuzzleNewBieSys::ProcessSlide(const ZoVector2& point) {
    const int dx = static_cast<int>(point.x - mSwipeStart.x);
    const int dy = static_cast<int>(point.y - mSwipeStart.y);
    ubxDebug("PuzzleNewBieSys::ProcessSlide pt:(%f, %f), dx:%d, dy:%d\n", point.x, point.y, dx, dy);
    // With a slack of 8, a movement of (8, -8) is refused and (9, 0) goes on.
    if (dx >= -kSwipeSlack && dx <= kSwipeSlack && dy >= -kSwipeSlack && dy <= kSwipeSlack) return 0;
    if (!mManager || !mAwaitedOp) return 0;
    const GridPosition start = CellAt(static_cast<int>(mSwipeStart.x), static_cast<int>(mSwipeStart.y));
    const int horz = dx > 0 ? 1 : -1;
    const int vert = dy > 0 ? 1 : -1;
    ubxDebug("PuzzleNewBieSys::ProcessSlide pos:(%d, %d), horz:%d, vert:%d\n", start.mRow, start.mCol, horz, vert);
    // The longer axis decides and a tie is vertical: from cell (3, 4), a movement of (12, -5) aims
    // at (3, 5) and one of (9, 9) at (4, 4).
    const GridPosition target = std::abs(dx) > std::abs(dy) ? GridPosition(start.mRow, start.mCol + horz)
                                                            : GridPosition(start.mRow + vert, start.mCol);
    // Only the swipe the script awaits reaches the board; after any other, the 0 makes OnMouseDrag
    // stay in the scene.
    if (mAwaitedOp->CheckOp(start, target) != 1) return 0;
    mManager->ProcessSlide(start, target);
    return 1;
}

}  // namespace VeyGame
