/*
 * Draws three pet skill effects over the board: smiles with beams flying to the block panel, a
 * snake running along a path, and markers sweeping the rows. In each, OnCreate loads the action
 * file and builds the root sprite, OnEvent starts the effect, and OnUpdate moves it on or clears
 * up after it. The smile and snake visuals borrow actors from pools and return them in OnUpdate,
 * while the sweep reuses a fixed set of row markers. The sweep also reports its end to the AI
 * manager, by counting finished animations.
 */
#include "SkillEffectVisual.h"

#include <algorithm>
#include <cstdlib>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Bullet_Data.h"
#include "ConfigCenter.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Event/Event.h"
#include "PetConfigTables.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"
#include "VeyViewEvents.h"
#include "Zo2DSActorFileMgr.h"
#include "ZoRender.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI SmileRayEffectVisual::sRTTI("SmileRayEffectVisual", &JqVisualComponent::sRTTI);
const Talum::RTTI SnakeEffectVisual::sRTTI("SnakeEffectVisual", &JqVisualComponent::sRTTI);
const Talum::RTTI ChessSkillEffectVisual::sRTTI("ChessSkillEffectVisual", &JqVisualComponent::sRTTI);
const char* const ChessSkillEffectVisual::ChessEffect_Anim = "qipan_01";
// Static, so all instances of the sweep share one step timer.
float ChessSkillEffectVisual::sStepTimer = 0.0f;

namespace {

// Stands in for a file id when there is no action file manager.
constexpr std::uint32_t kNoFile = 0xFFFFFFFFu;
const char kSmileFile[] = "PetSkill_2.zoAction";
const char kSnakeFile[] = "PetSkill_1.zoAction";
const char kSkillFolder[] = "Game/Action/";
const char kSmileAnim[] = "XiaoLian01";
const char kBeamAnim[] = "XiaoLian-changtiao";
const char kBlockPanel[] = "pan_Block";
const char kSnakeAnim[] = "snake";
constexpr int kSmilePoolStart = 10;
// Battle settings: smile size factor and beam speed factor.
constexpr int kSmileSizeValue = 0;
constexpr int kBeamSpeedValue = 4;
constexpr float kSnakeSpeed = 1000.0f;
constexpr float kChessStep = 80.0f;
constexpr float kChessStepSeconds = 0.01f;

std::uint32_t ActionFile(const char* folder, const char* name) {
    return Zo2DSActorFileMgr::sInstance != nullptr ? Zo2DSActorFileMgr::sInstance->GetFileID(folder, name, true)
                                                   : kNoFile;
}

// Cuts the link on both sides, the parent's child entry and the actor's parent pointer. The actor
// itself must survive, because GiveBack hands it on to a pool.
template <class Actor>
void Unhook(Actor* actor) {
    if (ZoNode* parent = actor->GetParent()) parent->RemoveChildEntry(actor);
    actor->SetParent(nullptr);
}

// An actor out of the pool, cleared; the pool grows by one when empty.
template <class Actor>
Actor* Take(ActorPool<Actor>& pool) {
    Actor* actor = pool.Take();
    actor->Clear();
    return actor;
}

// The actor leaves the scene before it enters the pool; otherwise the root would still hold an
// actor that the next Take may add again.
template <class Actor>
void GiveBack(ActorPool<Actor>& pool, Actor* actor) {
    Unhook(actor);
    actor->ClearReplaceFrames();
    actor->Clear();
    pool.Give(actor);
}

}  // namespace

// ---- Smile ray ----

SmileRayEffectVisual::~SmileRayEffectVisual() = default;

void SmileRayEffectVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    // The file id has to be stored before the sprite is made, and Shoot reads the same entry for
    // each smile and beam.
    mFiles.assign(1, ActionFile(kSkillFolder, kSmileFile));
    mScale = DeviceScale();
    SetSprite(new Zo2DSActorRef(nullptr), mFiles[0]);
    mSmilePool.Refill(kSmilePoolStart);
    mBeamPool.Refill(1);
}

void SmileRayEffectVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
    if (mTransform != nullptr) mTransform->SetDepth(300.0f);
    // The panel's position is looked up once here and serves as the target of every later beam.
    mTarget = ControlPosition(kBlockPanel);
}

// Starts one smile and one beam at the same point. They finish separately, the smile when its
// animation ends and the beam when it arrives, so each has its own list.
void SmileRayEffectVisual::Shoot(float x, float y) {
    ZoNode* root = GetSprite();
    EnhanceActorRef* smile = Take(mSmilePool);
    smile->LocalTrans = ZoVector3(x, y, 0.0f);
    // The size setting is multiplied by the device scale: 1.5 on a scale of 2 gives 3.
    const float size = BattleValue(kSmileSizeValue) * mScale;
    smile->LocalScale = ZoVector3(size, size, 1.0f);
    smile->mLocalChanged = true;
    PlayInPlace(*this, smile, mFiles[0], kSmileAnim, false);
    if (root != nullptr) root->AddChild(smile);
    mShooting.push_back(smile);
    PullActorRef* beam = Take(mBeamPool);
    PlayInPlace(*this, beam, mFiles[0], kBeamAnim, false);
    beam->SetTarget(mTarget, ZoVector3(x, y, 0.0f));
    beam->SetSpeedParam(BattleValue(kBeamSpeedValue) * mScale, 0.0f);
    if (root != nullptr) root->AddChild(beam);
    mActiveBeams.push_back(beam);
}

void SmileRayEffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mData == nullptr) return;
    if (event->mID == kSmileRayBullet) {
        const auto* shot = static_cast<const Bullet_Data*>(event->mData);
        // All shots of one event start at the same point, and a count of 0 fires none.
        for (int i = 0; i < shot->count; ++i) Shoot(shot->startX, shot->startY);
    } else if (event->mID == kEvtVisualAnimOver) {
        // The pointer may belong to an actor other than a smile, so it is only compared by address
        // until it is found in mShooting.
        auto* actor = static_cast<EnhanceActorRef*>(static_cast<Zo2DSActorRef*>(event->mData));
        auto found = std::find(mShooting.begin(), mShooting.end(), actor);
        if (found != mShooting.end() && AnimName(actor) == kSmileAnim) {
            mShooting.erase(found);
            // Giving the actor back waits for OnUpdate, so that it is not unhooked and cleared
            // while its own event is being handled.
            mRecycle.push_back(actor);
        }
    }
}

void SmileRayEffectVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    // erase already returns the next beam, so the iterator is advanced only when nothing was
    // removed.
    for (auto it = mActiveBeams.begin(); it != mActiveBeams.end();) {
        if ((*it)->IsArrived()) {
            (*it)->mArrived = false;
            mFinishedBeams.push_back(*it);
            it = mActiveBeams.erase(it);
        } else {
            ++it;
        }
    }
    for (EnhanceActorRef* smile : mRecycle) GiveBack(mSmilePool, smile);
    mRecycle.clear();
    for (PullActorRef* beam : mFinishedBeams) GiveBack(mBeamPool, beam);
    mFinishedBeams.clear();
}

// ---- Snake ----

SnakeEffectVisual::~SnakeEffectVisual() = default;

void SnakeEffectVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    mFiles.assign(1, ActionFile(kSkillFolder, kSnakeFile));
    mScale = DeviceScale();
    SetSprite(new Zo2DSActorRef(nullptr), mFiles[0]);
    mSmilePool.Refill(kSmilePoolStart);
    mRunnerPool.Refill(1);
}

void SnakeEffectVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
    if (mTransform != nullptr) mTransform->SetDepth(300.0f);
}

// Turns waypoints counted from 1 into screen points, cut off after length cells with the first
// cell included. For (1,1), (1,5), (4,5) and length 7 the count goes 1, 5, 8; the excess of 1
// moves the last point back to (3,5), which CellPoint gets as (2,4). An empty path gives no
// points.
std::vector<ZoVector3> SnakeEffectVisual::SnakePoints(const std::vector<std::pair<int, int>>& path, int length) {
    std::vector<ZoVector3> points;
    if (path.empty()) return points;
    points.push_back(CellPoint(path[0].first - 1, path[0].second - 1));
    int count = 1;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int dr = path[i].first - path[i - 1].first;
        const int dc = path[i].second - path[i - 1].second;
        // Counts the cells of a leg as the row change plus the column change, which fits legs that
        // run straight along a row or a column.
        count += std::abs(dr) + std::abs(dc);
        if (count <= length) {
            points.push_back(CellPoint(path[i].first - 1, path[i].second - 1));
            continue;
        }
        // The length runs out on this leg: step back from the waypoint towards the previous one.
        const int excess = count - length;
        int row = path[i].first;
        int col = path[i].second;
        // Only one coordinate is shortened, so a leg must not change both row and column. The sign
        // of the leg decides which way is back.
        if (dr != 0) {
            row -= dr > 0 ? excess : -excess;
        } else {
            col -= dc > 0 ? excess : -excess;
        }
        points.push_back(CellPoint(row - 1, col - 1));
        break;
    }
    return points;
}

void SnakeEffectVisual::Run(int index) {
    const ConfigCenter* centre = ConfigCenter::self;
    const PetSkillConfig* skills = centre != nullptr ? centre->GetPetSkillConfig() : nullptr;
    mPoints.clear();
    ArrayActorRef* runner = Take(mRunnerPool);
    PlayInPlace(*this, runner, mFiles[0], kSnakeAnim, false);
    std::vector<std::pair<int, int>> path;
    // An index outside the table leaves the path empty, and the run then ends at the point count
    // test below.
    if (skills != nullptr && index >= 0 && static_cast<std::size_t>(index) < skills->GetSnakePaths().size()) {
        for (const auto& waypoint : skills->GetSnakePaths()[static_cast<std::size_t>(index)]) {
            path.emplace_back(waypoint.x, waypoint.y);
        }
    }
    const int length = SkillGlabolData::self != nullptr ? SkillGlabolData::self->snakeLength : 0;
    mPoints = SnakePoints(path, length);
    // A single point has no leg to run along. The runner is not under the root yet, which Unhook
    // allows for by testing the parent.
    if (mPoints.size() < 2) {
        // Nowhere to run.
        GiveBack(mRunnerPool, runner);
        return;
    }
    // The runner is given the address of mPoints, so the points are kept in a member rather than
    // in a local that ends with this call.
    runner->SetTarget(&mPoints);
    runner->SetSpeedParam(kSnakeSpeed * mScale, 0.0f);
    if (ZoNode* root = GetSprite()) root->AddChild(runner);
    mActive.push_back(runner);
}

void SnakeEffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mID != kEvtSnakePathChosen ||
        event->mData == nullptr) {
        return;
    }
    // The event's payload is the index of the chosen path, an int.
    Run(*static_cast<const int*>(event->mData));
}

// Runners that have arrived leave the active list first and go back to the pool after the loop,
// within the same update.
void SnakeEffectVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    for (auto it = mActive.begin(); it != mActive.end();) {
        if ((*it)->IsArrived()) {
            (*it)->mArrived = false;
            mFinished.push_back(*it);
            it = mActive.erase(it);
        } else {
            ++it;
        }
    }
    for (ArrayActorRef* runner : mFinished) GiveBack(mRunnerPool, runner);
    mFinished.clear();
}

// ---- Chess-board sweep ----

void ChessSkillEffectVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    mFile = ActionFileSetting(settings);
    SetSprite(new Zo2DSActorRef(nullptr), mFile);
    SetVisible(true);
    const float scale = DeviceScale();
    ZoNode* root = GetSprite();
    mRowActors.clear();
    // The markers are made once, hidden, and stay children of the root between sweeps; Start only
    // shows and places them.
    for (unsigned i = 0; i < kRowActors; ++i) {
        auto* actor = new Zo2DSActorRef(nullptr);
        actor->LocalScale = ZoVector3(scale, scale, 1.0f);
        actor->mLocalChanged = true;
        actor->SetVisible(false);
        root->AddChild(actor);
        mRowActors.push_back(actor);
    }
}

void ChessSkillEffectVisual::OnFinalize() { JqVisualComponent::OnFinalize(); }

// Takes the smallest of the rows asked for, the markers made and the board's rows, so that indexes
// stay inside mRowActors and row numbers do not fall below 0. Asking for 9 rows with 7 markers on
// a board of 6 gives 6. Without a config it is 0.
unsigned ChessSkillEffectVisual::MarkersInPlay() const {
    const VeyGameConfig* config = VeyRound::Config();
    const unsigned rows =
        config != nullptr && config->boardInfo.rows > 0 ? static_cast<unsigned>(config->boardInfo.rows) : 0;
    return std::min({mRowsToSweep, static_cast<unsigned>(mRowActors.size()), rows});
}

void ChessSkillEffectVisual::Start(unsigned rows) {
    mRowsFinished = 0;
    // Must be set before the loop, because MarkersInPlay reads it.
    mRowsToSweep = rows;
    const VeyGameConfig* config = VeyRound::Config();
    const int boardRows = config != nullptr ? config->boardInfo.rows : 0;
    // The right-hand start is twice the render width less 100, so a width of 640 gives 1180.
    const float right = ZoRender::sInstance != nullptr
                            ? 2.0f * static_cast<float>(ZoRender::sInstance->GetResolutionW()) - 100.0f
                            : 0.0f;
    for (unsigned i = 0; i < MarkersInPlay(); ++i) {
        // Marker 0 takes the bottom row. On 7 rows it gets row 6, which is even and starts at the
        // left, while marker 1 gets row 5 and starts at the right.
        const int r = boardRows - 1 - static_cast<int>(i);
        Zo2DSActorRef* actor = mRowActors[i];
        actor->SetVisible(true);
        actor->LocalTrans = ZoVector3(r % 2 == 0 ? -50.0f : right, CellPoint(r, 0).y, 0.0f);
        actor->mLocalChanged = true;
        PlayInPlace(*this, actor, mFile, ChessEffect_Anim, false);
    }
}

void ChessSkillEffectVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    // The test comes before the time is added, and one update makes at most one step. With frames
    // of 0.016 seconds, a timer starting at 0 makes no step in the first update and then one step
    // of 80 in each that follows.
    if (sStepTimer > kChessStepSeconds) {
        const VeyGameConfig* config = VeyRound::Config();
        const int boardRows = config != nullptr ? config->boardInfo.rows : 0;
        for (unsigned i = 0; i < MarkersInPlay(); ++i) {
            const int r = boardRows - 1 - static_cast<int>(i);
            // The parity test has to match the one in Start, or markers would move away from the
            // board instead of across it.
            mRowActors[i]->LocalTrans.x += r % 2 == 0 ? kChessStep : -kChessStep;
            mRowActors[i]->mLocalChanged = true;
        }
        sStepTimer = 0.0f;
    }
    sStepTimer += seconds;
}

void ChessSkillEffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    if (event->mID == kEvtChessSkillEffectStart && event->mData != nullptr) {
        Start(*static_cast<const unsigned*>(event->mData));
    } else if (event->mID == kEvtVisualAnimOver) {
        auto* actor = static_cast<Zo2DSActorRef*>(event->mData);
        // A finished animation of an actor that is not a row marker is ignored. This also covers a
        // null payload, since the list holds no null.
        if (std::find(mRowActors.begin(), mRowActors.end(), actor) == mRowActors.end()) return;
        actor->LocalTrans = ZoVector3(1000.0f, 10000.0f, 0.0f);
        actor->mLocalChanged = true;
        actor->SetVisible(false);
        // Each marker's finished animation counts as one row swept.
        ++mRowsFinished;
        // A full sweep ends with its last marker: the seventh, or the top row of a lower board.
        const VeyGameConfig* config = VeyRound::Config();
        const int boardRows = config != nullptr ? config->boardInfo.rows : static_cast<int>(kRowActors);
        const int full = std::min(static_cast<int>(kRowActors), boardRows);
        // With 7 markers, a board of 9 rows needs 7 finished rows and a board of 5 needs 5. The
        // end is posted once, as the count then returns to 0.
        if (mRowsFinished > full - 1) {
            VeyRound::PostToAIManager(kChessSkillEffectOver);
            mRowsFinished = 0;
            // Zero rows to sweep makes MarkersInPlay return 0, so OnUpdate moves nothing until the
            // next Start.
            mRowsToSweep = 0;
        }
    }
}

void ChessSkillEffectVisual::OnDestroy() {
    // The list only points to children of the sprite, so it is emptied before they are destroyed.
    // The base class comes last because the sprite is still needed here.
    mRowActors.clear();
    DestroyChildren(GetSprite());
    JqVisualComponent::OnDestroy();
}

}  // namespace VeyGame
