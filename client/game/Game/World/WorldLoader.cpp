#include "WorldLoader.h"

#include <algorithm>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "Game.h"
#include "GameAIComponent.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "LoadingScene.h"
#include "PuzzleGameManager.h"
#include "Random.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "ResManager.h"
#include "ServerConfig.h"
#include "TextureManager.h"
#include "World.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoGUIDesktop.h"
#include "ZoRender.h"

namespace VeyGame {

const char* const WorldLoader::SPLASH_ENTITY = "Splash";
const char* const WorldLoader::VEY_GAME_ENTITY = "VeyGamePlayer";
const char* const WorldLoader::LOGIN_ENTITY = "DFLogin";
const char* const WorldLoader::MAINWINDOW_ENTITY = "MainWindow";
const char* const WorldLoader::PETHOMEWINDOW_ENTITY = "PetHomeWindow";
const char* const WorldLoader::PUZZLEWINDOW_ENTITY = "PuzzleWindow";
const char* const WorldLoader::SERVERLIST_ENTITY = "ServerList";
const char* const WorldLoader::ITEM_ENTITY = "Item";
const char* const WorldLoader::ACCOUNTS_ENTITY = "Accounts";
const char* const WorldLoader::WORLDINTRUD_ENTITY = "WorldIntrud";
const char* const WorldLoader::CHESS_ENTITY = "Chess";
const char* const WorldLoader::PUZZLEGAME_ENTITY = "PuzzleGame";
const char* const WorldLoader::PUZZLE_ACCOUNT_ENTITY = "PuzzleAccounts";
const char* const WorldLoader::WEEKGAME_ENTITY = "WeekGame";
const char* const WorldLoader::DETECTOR_ENTITY = "GameDetector";

namespace {

// What each load type loads: the resource key (null: none), the removal key used when it is
// entered (null: nothing unloaded) and its entities in creation order; and its name.
struct WorldRow {
    std::int32_t type;
    const char* name;
    const char* container;
    const char* removal;
    const char* entities[2];
};

const WorldRow kWorlds[] = {
    {LOAD_SERVERLIST, "serverlist", nullptr, nullptr, {WorldLoader::SERVERLIST_ENTITY, nullptr}},
    {LOAD_LOGIN, "login", ResContainerKey::LOGIN, ResContainerKey::LOGIN, {WorldLoader::LOGIN_ENTITY, nullptr}},
    {LOAD_WORLDINTRUD,
     "intro",
     ResContainerKey::WORLDINTRUD,
     ResContainerKey::WORLDINTRUD,
     {WorldLoader::WORLDINTRUD_ENTITY, nullptr}},
    {LOAD_GAME, "game", ResContainerKey::GAME, ResContainerKey::GAME, {WorldLoader::VEY_GAME_ENTITY, nullptr}},
    {LOAD_GAME_RES, "gameres", ResContainerKey::GAME, ResContainerKey::GAME, {nullptr, nullptr}},
    {LOAD_MAINWINDOW,
     "main",
     ResContainerKey::MAINWINDOW,
     ResContainerKey::MAINWINDOW,
     {WorldLoader::MAINWINDOW_ENTITY, WorldLoader::PETHOMEWINDOW_ENTITY}},
    {LOAD_PUZZLEWINDOW,
     "puzzle",
     ResContainerKey::PUZZLEWINDOW,
     ResContainerKey::PUZZLEWINDOW,
     {WorldLoader::PUZZLEWINDOW_ENTITY, WorldLoader::PETHOMEWINDOW_ENTITY}},
    {LOAD_ACCOUNTS,
     "result",
     ResContainerKey::ACCOUNT,
     ResContainerKey::ACCOUNT,
     {WorldLoader::ACCOUNTS_ENTITY, nullptr}},
    {LOAD_PUZZLEACCOUNTS,
     "levelresult",
     ResContainerKey::PUZZLEACCOUNT,
     ResContainerKey::PUZZLEACCOUNT,
     {WorldLoader::PUZZLE_ACCOUNT_ENTITY, nullptr}},
    {LOAD_PUZZLEGAME,
     "level",
     ResContainerKey::PUZZLEGAME,
     ResContainerKey::PUZZLEGAME,
     {WorldLoader::PUZZLEGAME_ENTITY, nullptr}},
    {LOAD_WEEKGAME,
     "week",
     ResContainerKey::WEEKGAME,
     ResContainerKey::WEEKGAME,
     {WorldLoader::WEEKGAME_ENTITY, nullptr}},
};

const WorldRow* RowOf(std::int32_t type) {
    for (const WorldRow& row : kWorlds) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

Talum::Entity* CreateWorldEntity(const char* name) {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    return entities ? entities->CreateEntity(name, name, true) : nullptr;
}

void StartTimedRound(Talum::Entity* entity) {
    if (!entity) return;
    Talum::Component* ai = entity->GetComponent(Talum::kFamilyAI);
    if (ai && ai->GetRTTI()->IsKindOf(&GameAIComponent::sRTTI)) static_cast<GameAIComponent*>(ai)->StartStage(1);
}

void StartLevel(Talum::Entity* entity) {
    if (!entity) return;
    Talum::Component* ai = entity->GetComponent(Talum::kFamilyAI);
    if (!ai || !ai->GetRTTI()->IsKindOf(&PuzzleGameManager::sRTTI)) return;
    std::int32_t stage[2] = {0, 0};
    std::uint64_t battleId = 0;
    if (GameNetHandler* hub = GameNetHandler::GetInstance()) {
        battleId = hub->GetStageBattleId();
        stage[0] = hub->GetCurrentAct();
        stage[1] = hub->GetCurrentStage();
        if (Player* player = hub->GetPlayer()) {
            stage[0] = player->GetPuzzleSystem().mCurStageID.activityId;
            stage[1] = player->GetPuzzleSystem().mCurStageID.stageId;
        }
    }
    // The battle id is the rules' seed: its low 32 bits.
    static_cast<PuzzleGameManager*>(ai)->InitPuzzleData(
        stage[0], stage[1], static_cast<std::int32_t>(static_cast<std::uint32_t>(battleId)));
}

}  // namespace

std::int32_t WorldLoader::TypeNamed(const std::string& name) {
    for (const WorldRow& row : kWorlds) {
        if (name == row.name) return row.type;
    }
    return LOAD_NONE;
}

const char* WorldLoader::NameOf(std::int32_t type) {
    const WorldRow* row = RowOf(type);
    return row ? row->name : nullptr;
}

const char* WorldLoader::EntityOf(std::int32_t type) {
    const WorldRow* row = RowOf(type);
    return row ? row->entities[0] : nullptr;
}

bool WorldLoader::IsEntered(std::int32_t type, std::string* why) const {
    auto nameOf = [](std::int32_t t) {
        const char* name = NameOf(t);
        return name != nullptr ? std::string(name) : (t == LOAD_NONE ? std::string("none") : std::to_string(t));
    };
    auto missing = [&](const std::string& what) {
        if (why != nullptr) *why = "no live world " + nameOf(type) + what;
        return false;
    };
    if (mCurrentType != type) return missing(" (the current world is " + nameOf(mCurrentType) + ")");
    if (mPendingType != LOAD_NONE || mScreened) return missing(" (its switch is not over)");
    if (type == LOAD_LOGIN && !ServerConfig::HasGameServerSetting()) return true;
    Talum::EntityManager* entities = Talum::EntityManager::self;
    const char* entity = EntityOf(type);
    if (entities == nullptr || entity == nullptr || entities->GetEntityTemplate(entity) == nullptr) return true;
    const Talum::Entity* live = entities->GetLiveEntity(entity);
    if (live == nullptr || live->GetState() != Talum::Entity::kStateLive) return missing(" (its entity is not live)");
    return true;
}

void WorldLoader::Initialize() { CreateWorldEntity(DETECTOR_ENTITY); }

void WorldLoader::Load(std::int32_t type, bool screened) {
    if (mScreened) {
        if (type == mPendingType || type == mCurrentType) return;
        AddNewLoadWorldTask({type, screened});
        return;
    }
    mPendingType = type;
    mScreened = screened;
}

void WorldLoader::EnterPuzzle() {
    RecordOperate* record = RecordOperate::GetInstance();
    if (record && record->IsFastReplay()) record->SetFastReplay(false);
    Load(LOAD_PUZZLEWINDOW, true);
}

void WorldLoader::Update(float) {
    HandleLoadWorldTask();
    if (mPendingType != LOAD_NONE) {
        mCurrentType = mPendingType;
        mPendingType = LOAD_NONE;
        if (mScreened) {
            LoadingScene::FadeInLoading();
            return;
        }
        OnEventWorldRemove();
        OnEventWorldLoad();
        mScreened = false;
        OnLoadOver();
        return;
    }
    CheckLoading();
}

void WorldLoader::AddNewLoadWorldTask(const WorldLoaderInfo& info) {
    if (std::find(mTasks.begin(), mTasks.end(), info) == mTasks.end()) mTasks.push_back(info);
}

void WorldLoader::HandleLoadWorldTask() {
    if (mScreened || mTasks.empty()) return;
    const WorldLoaderInfo info = mTasks.front();
    mTasks.erase(mTasks.begin());
    Load(info.mLoadType, info.mWithLoading);
}

void WorldLoader::CheckLoading() {
    if (!mScreened) return;
    const std::int32_t status = LoadingScene::CurrentStatus();
    if (status == 4) {
        // A cover gone before the load's last step: the rest of the world is built now.
        DeferDrawLoads(false);
        if (IsBuildingWorld()) {
            while (LoadNextStep()) {
            }
        }
        mLoadStep = kLoadStepCount;
        mScreened = false;
        mOldWorldRemoved = false;
        LoadingScene::HideLoading();
        OnLoadOver();
    } else if (status == 2) {
        if (!mOldWorldRemoved) {
            mOldWorldRemoved = true;
            mLoadStep = 0;
            OnEventWorldRemove();
            // Nobody sees the frames behind the whole cover: their textures wait for the last step.
            DeferDrawLoads(true);
        } else if (mLoadStep < kLoadStepCount && !LoadNextStep()) {
            // The new world is built one step a covered frame, so that no frame holds the
            // whole of it; the cover fades out in the frame of its last step.
            DeferDrawLoads(false);
            LoadingScene::FadeOutLoading();
        }
    }
}

void WorldLoader::OnEventWorldRemove() {
    if (World* world = World::self) world->Reset();
    if (Game* game = Game::self) game->GetSampleScene().Close();
    if (TextureManager::sInstance) TextureManager::sInstance->Reset();
    const WorldRow* row = RowOf(mCurrentType);
    ResManager* resources = ResManager::self;
    if (row && row->removal && resources) resources->RemoveContainerFor(row->removal);
}

namespace {

// Without a game server to log in to, the log-in world shows the GUI toolkit's sample page in
// place of the log-in scene.
bool ShowsSamplePage(std::int32_t type) { return type == LOAD_LOGIN && !ServerConfig::HasGameServerSetting(); }

}  // namespace

bool WorldLoader::StepApplies(int step) const {
    const WorldRow* row = RowOf(mCurrentType);
    if (!row) return false;
    switch (step) {
        case kStepContainer:
            return true;
        case kStepGlobalLoad:
            return mCurrentType == LOAD_MAINWINDOW;
        case kStepFirstEntity:
            return ShowsSamplePage(mCurrentType) || row->entities[0] != nullptr;
        case kStepSecondEntity:
            return !ShowsSamplePage(mCurrentType) && row->entities[1] != nullptr;
        case kStepTextures:
            // Always a frame of its own: what the last building step made is first drawn (and its
            // textures noted) in the covered frame before it.
            return Zo2DSTextureCache::sInstance != nullptr;
        default:
            return false;
    }
}

bool WorldLoader::RunLoadStep(int step) {
    const WorldRow* row = RowOf(mCurrentType);
    ResManager* resources = ResManager::self;
    switch (step) {
        case kStepContainer:
            // A reproducible run starts every world's draws from its fixed seed.
            ReseedFromFixedSeed();
            if (row->container && resources) resources->LoadContainer(row->container);
            break;
        case kStepGlobalLoad:
            if (resources) resources->ProcessLobbyLoad();
            break;
        case kStepFirstEntity: {
            if (ShowsSamplePage(mCurrentType)) {
                if (Game* game = Game::self) game->GetSampleScene().Open();
                break;
            }
            // A round or a level starts in the frame of its entity, which has nothing to play
            // before its start.
            Talum::Entity* first = CreateWorldEntity(row->entities[0]);
            if (mCurrentType == LOAD_GAME) StartTimedRound(first);
            if (mCurrentType == LOAD_PUZZLEGAME) StartLevel(first);
            break;
        }
        case kStepSecondEntity:
            CreateWorldEntity(row->entities[1]);
            break;
        case kStepTextures:
            return !Zo2DSTextureCache::sInstance->LoadDeferred(kTexturePixelsPerFrame);
        default:
            break;
    }
    return true;
}

void WorldLoader::DeferDrawLoads(bool deferred) {
    if (Zo2DSTextureCache::sInstance != nullptr) Zo2DSTextureCache::sInstance->SetDrawLoadsDeferred(deferred);
    // Meanwhile the pages under an opaque one draw too, and a hidden page marked to show next (the
    // lobby page under a start-up prompt), so that their textures are noted as well and the page
    // on top can close without a frame that decodes what lay under it.
    if (ZoGUIDesktop::sInstance != nullptr) ZoGUIDesktop::sInstance->mSkipCovered = !deferred;
    ZoGUIControl::sDrawShownNext = deferred;
}

void WorldLoader::OnEventWorldLoad() {
    for (int step = 0; step < kLoadStepCount; ++step) {
        if (StepApplies(step)) {
            while (!RunLoadStep(step)) {
            }
        }
    }
}

bool WorldLoader::LoadNextStep() {
    // The first step's frame follows the removal's, which drew the cover alone, so the renderer
    // has let go of the old world's textures as well: the heap they held goes back to the system
    // before the new world decodes its own, and the two do not count together.
    if (mLoadStep == 0) ZoRender::ReturnFreeHeap();
    while (mLoadStep < kLoadStepCount && !StepApplies(mLoadStep)) ++mLoadStep;
    if (mLoadStep < kLoadStepCount && RunLoadStep(mLoadStep)) ++mLoadStep;
    while (mLoadStep < kLoadStepCount && !StepApplies(mLoadStep)) ++mLoadStep;
    return mLoadStep < kLoadStepCount;
}

void WorldLoader::OnLoadOver() {
    // What building the world needed only while it was built goes back to the system.
    ZoRender::ReturnFreeHeap();
    // Its first frame draws with as few of the rasteriser's variants as give its pixels: a start
    // with a cold driver cache builds each before the frame shows.
    if (Zo2DSRenderStep::sInstance) Zo2DSRenderStep::sInstance->DrawNextFrameWithFewerStates();
    if (Talum::EntityManager* entities = Talum::EntityManager::self) {
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_WorldLoaded, nullptr);
        entities->OnEvent(&event);
    }
    if (mCurrentType != LOAD_WORLDINTRUD) mEntryReason = 0;
}

}  // namespace VeyGame
