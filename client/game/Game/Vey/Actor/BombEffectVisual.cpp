/*
 * Plays the missile, explosion and windmill animations in answer to entity events, on four fly
 * actors created once and shown or hidden as needed. An event first stores its target cell where
 * it carries one, then a start method places an actor on the board and plays an animation on it.
 * The end of the falling missile's animation starts the sideways run along the bottom row, and
 * OnUpdate closes that run once both side missiles have stopped flying. OnCreate has to come
 * first, because the event and update code uses the actors without testing them for null.
 */
#include "BombEffectVisual.h"

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Event/Event.h"
#include "FlyActorRef.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFileMgr.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI BombEffectVisual::sRTTI("BombEffectVisual", &JqVisualComponent::sRTTI);

namespace {

// Indexes into mActors. The explosion has no slot of its own and plays on kVertical, so the end of
// an animation there has to be told apart by name.
enum Slot { kVertical = 0, kLeft = 1, kRight = 2, kWindmill = 3 };
const char kMissileDown[] = "missile_fire_down";
const char kMissileLeft[] = "missile_fire_left";
const char kMissileRight[] = "missile_fire_right";
const char kExplode[] = "bomb_explode";
const char kWindmillAnim[] = "windmill_fly";
constexpr float kMissileSeconds = 1.0f;
// The left missile runs on past the first column.
constexpr float kLeftOvershoot = 100.0f;

// Without a config the board counts as 0 rows and 0 columns, which also keeps the right missile
// from starting, since no column from 0 up is below -1.
int BoardRows() {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? config->boardInfo.rows : 0;
}

int BoardColumns() {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? config->boardInfo.columns : 0;
}

void Show(FlyActorRef* actor, bool shown) { actor->SetVisible(shown); }

}  // namespace

void BombEffectVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    if (Zo2DSActorFileMgr::sInstance != nullptr) {
        mFile = Zo2DSActorFileMgr::sInstance->GetFileID("Game/Action/", "effect_bomb.zoAction", true);
    }
    // An actor holding no animation of its own, so that the ends of the fly actors are watched.
    auto* node = new Zo2DSActorRef(nullptr);
    SetSprite(node, 0xFFFFFFFFu);
    const float scale = DeviceScale();
    // The reference to the pointer makes the loop fill mActors itself. The actors start hidden and
    // hang below the node, so the ends of their animations reach OnEvent.
    for (FlyActorRef*& actor : mActors) {
        actor = new FlyActorRef();
        actor->LocalScale = ZoVector3(scale, scale, 1.0f);
        actor->mLocalChanged = true;
        actor->SetVisible(false);
        node->AddChild(actor);
    }
}

void BombEffectVisual::StoreTarget(const void* data) {
    // The event data is read as three consecutive 32-bit integers: row, column, patch. An event
    // routed here must carry that layout.
    const auto* cell = static_cast<const std::int32_t*>(data);
    mTargetRow = cell[0];
    mTargetCol = cell[1];
    mPatch = cell[2];
}

void BombEffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mData == nullptr) return;
    switch (event->mID) {
        case kEvtToolMissileLaunch:
            StoreTarget(event->mData);
            OnVAnimStart();
            break;
        // Stores the target without starting an animation, unlike the tool missile above.
        case kEvtMissileLaunch:
            StoreTarget(event->mData);
            break;
        case kEvtTimeBombBurst:
            StoreTarget(event->mData);
            OnBombExplodeAnimStart();
            break;
        case kEvtWindErased:
            OnWindAnimStart(*static_cast<const int*>(event->mData));
            break;
        case kEvtVisualAnimOver: {
            auto* actor = static_cast<Zo2DSActorRef*>(event->mData);
            const Zo2DSActor* played = actor->GetActor();
            // An actor without a playing animation yields an empty name, which matches none of the
            // names below, so its event is ignored.
            const std::string name = played != nullptr ? played->mName : std::string();
            // Both the actor and the name are compared: kVertical also plays the explosion, and
            // the end of that must not send out the side missiles.
            if (actor == mActors[kVertical] && name == kMissileDown) {
                Show(mActors[kVertical], false);
                OnHAnimStart();
            } else if (actor == mActors[kVertical] && name == kExplode) {
                Show(mActors[kVertical], false);
            } else if (actor == mActors[kWindmill] && name == kWindmillAnim) {
                Show(mActors[kWindmill], false);
            }
            break;
        }
        default:
            break;
    }
}

void BombEffectVisual::OnVAnimStart() {
    FlyActorRef* missile = mActors[kVertical];
    Show(missile, true);
    missile->Clear();
    // The fall is drawn in place from the top cell of the target column; the animation supplies
    // the movement, and its end triggers OnHAnimStart.
    missile->LocalTrans = CellPoint(0, mTargetCol);
    missile->mLocalChanged = true;
    PlayInPlace(*this, missile, mFile, kMissileDown, false);
    mActors[kLeft]->Clear();
    mActors[kRight]->Clear();
}

void BombEffectVisual::OnHAnimStart() {
    const int columns = BoardColumns();
    const ZoVector3 from = CellPoint(BoardRows() - 1, mTargetCol);
    // A side missile starts only if there are cells on its side. On a board of 7 columns, target
    // column 0 sends just the right one, column 6 just the left one, and column 3 both.
    if (mTargetCol >= 1) {
        FlyActorRef* left = mActors[kLeft];
        Show(left, true);
        left->Clear();
        PlayInPlace(*this, left, mFile, kMissileLeft, false);
        // The height is taken from the start point, so the missile stays level on the bottom row
        // while x runs to the first column and 100 further.
        const ZoVector3 to(CellPoint(0, 0).x - kLeftOvershoot, from.y, 0.0f);
        left->SetTarget(from, to, kMissileSeconds, 0.0f);
    }
    if (mTargetCol < columns - 1) {
        FlyActorRef* right = mActors[kRight];
        Show(right, true);
        right->Clear();
        PlayInPlace(*this, right, mFile, kMissileRight, false);
        const ZoVector3 to(CellPoint(0, columns - 1).x, from.y, 0.0f);
        right->SetTarget(from, to, kMissileSeconds, 0.0f);
    }
    // Set even if neither missile started, as on a board one column wide; the next update then
    // finds nothing flying and ends the run.
    mHorizontalRunning = true;
}

void BombEffectVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    // The side missiles are finished by polling their flight, since OnEvent does not handle the
    // end of their animations. Both must have stopped, so one that lands early stays shown until
    // the other is done.
    if (!mHorizontalRunning || mActors[kLeft]->IsFlying() || mActors[kRight]->IsFlying()) return;
    // Cleared first so that the hiding below happens once per run and not on every later frame.
    mHorizontalRunning = false;
    for (int slot : {kLeft, kRight}) {
        Show(mActors[slot], false);
        mActors[slot]->Clear();
    }
}

void BombEffectVisual::OnBombExplodeAnimStart() {
    FlyActorRef* actor = mActors[kVertical];
    // The actor is shared with the falling missile, so the explosion sets flips, angle, scale and
    // position itself instead of relying on what was left there.
    actor->LocalFlips = 0;
    actor->LocalAngle = 0.0f;
    actor->LocalScale = ZoVector3(1.0f, 1.0f, 1.0f);
    actor->LocalTrans = CellPoint(mTargetRow, mTargetCol);
    actor->mLocalChanged = true;
    Show(actor, true);
    PlayInPlace(*this, actor, mFile, kExplode, false);
}

void BombEffectVisual::OnWindAnimStart(int rows) {
    FlyActorRef* windmill = mActors[kWindmill];
    Show(windmill, true);
    windmill->Clear();
    // The wind blows the bottom rows, whatever the board's height.
    const int bottom = BoardRows() - 1;
    ZoVector3 at;
    float scale = 1.0f;
    // Position and size follow the number of rows blown. With 9 rows, bottom is 8: one row puts
    // the windmill on row 8 at scale 0.8, two rows put it half a cell height from row 7 at scale
    // 1.0, and three put it on row 7, the middle of rows 6 to 8, at scale 1.5.
    if (rows == 1) {
        at = CellPoint(bottom, 0);
        scale = 0.8f;
    } else if (rows == 2) {
        at = CellPoint(bottom - 1, 0);
        const VeyGameConfig* config = VeyRound::Config();
        at.y += config != nullptr ? config->GetAdapterCellH() / 2.0f : 0.0f;
    } else {
        at = CellPoint(bottom - 1, 0);
        scale = 1.5f;
    }
    windmill->LocalTrans = at;
    windmill->LocalScale = ZoVector3(scale, scale, 1.0f);
    windmill->mLocalChanged = true;
    PlayInPlace(*this, windmill, mFile, kWindmillAnim, false);
    mActors[kLeft]->Clear();
    mActors[kRight]->Clear();
}

}  // namespace VeyGame
