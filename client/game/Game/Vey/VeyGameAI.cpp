/*
 * Drives one timed round of a tile-matching board, from dealing the pieces to the end of play.
 * Events enter through OnEvent and frames through OnUpdate, while ProcessSlide and ProcessFocus
 * take the player's moves. An accepted move becomes a patch in one of a few slots, and the slot's
 * counters carry it through exchange, erase, death and refill; a drop may start a further patch,
 * and once no patch is active the board takes input again or the ending goes on. status holds the
 * phase of the round and playStatus whether the board is at rest. OnInitStage has to run before
 * moves, hints or patch events, since it sets up the board, generator, resolver and score computer
 * they use.
 */
#include "VeyGameAI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BoardController.h"
#include "BoardItemEntityCreator.h"
#include "ConfigTableRecords.h"
#include "Core/Vec2D.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameCenter.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameResolver.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerData.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RoundSceneContract.h"
#include "ScoreComputer.h"
#include "SignedInPlayer.h"
#include "SimpleGenerator.h"
#include "SuperModeController.h"
#include "TimerManager.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameAngle.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"
#include "VeyTutorial.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSImageFile.h"
#include "Zo2DSImageFileMgr.h"

namespace VeyGame {

const Talum::RTTI VeyGameAI::sRTTI{"VeyGameAI", &GameAIComponent::sRTTI};

// Each of these names is used twice by CreateEffect: as the template to look up and as the name of
// the entity made from it.
const char* const VeyGameAI::CRASH_EFFECT_ENTITY = "CrashEffectPlayer";
const char* const VeyGameAI::BOMB_EFFECT_ENTITY = "BombEffectPlayer";
const char* const VeyGameAI::TIPS_EFFECT_ENTITY = "TipsEffectPlayer";
const char* const VeyGameAI::BOSS_EFFECT_ENTITY = "BossEffectPlayer";
const char* const VeyGameAI::PVP_MYATTACK_ENTITY = "PvpMyAttackPlayer";
const char* const VeyGameAI::PVP_ENEATTACK_ENTITY = "PvpEneAttackPlayer";
const char* const VeyGameAI::SMILE_RAY_EFFECT_ENTITY = "SmileRayEffectPlayer";
const char* const VeyGameAI::CHESSSKILL_EFFECT_ENTITY = "ChessSkillEffect";
const char* const VeyGameAI::SNAKE_EFFECT_ENTITY = "SnakeSkillEffect";

namespace {

// Over lasts this long before the round goes back to Ready.
constexpr float kOverSeconds = 3.0f;
// While tutorialAction holds this id, RefuseBattleTutorialOp limits the player to one move and
// StepBattleTutorial advances the page.
constexpr int kBattleTutorial = 25;

// Can be null, so the helpers and methods here test it before using a timer.
TimerManager* Timers() { return TimerManager::self; }

// A game event (kind 10) to the GUI manager, where the pages hear it.
void PostGameEventToGUI(std::int32_t id) {
    // Without a GUI manager the event is dropped. The event is a local object without data, so it
    // must not be kept after OnEvent returns.
    if (Talum::GUIManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::GUIManager::self->OnEvent(&event);
}

void ResetAndStart(int type) {
    if (TimerManager* timers = Timers()) {
        timers->ResetTimer(type);
        timers->StartTimer(type);
    }
}

// Without a timer manager no timer counts as over, so whatever waits on one does not fire.
bool TimerOver(int type) { return Timers() != nullptr && Timers()->IsTimerOver(type); }

// Sets the length only; callers start the timer themselves when it has to run.
void SetTimer(int type, float seconds) {
    if (TimerManager* timers = Timers()) timers->InitTimerMax(type, seconds);
}

// Null when there is no config. Callers bring their own fallback, such as a board of 7 by 7 or a
// round of 60 seconds.
const BoardInfo* Info() {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? &config->boardInfo : nullptr;
}

bool IsPvp() {
    const Player* player = SignedInPlayer();
    return player != nullptr && player->IsPVP();
}

bool IsMatch() {
    const Player* player = SignedInPlayer();
    return player != nullptr && player->IsMatch();
}

// Only the pair -1, -1 means that there is no move. A cell with a single -1 passes, which is why
// ShowHintPatch still checks the bounds.
bool ValidCell(const Board::AliveCell& cell) { return cell.cell.row != -1 || cell.cell.col != -1; }

// The battle tutorial's page follows the round: each move, discard and return to input is a step.
void StepBattleTutorial(int tutorialAction) {
    if (tutorialAction == kBattleTutorial && VeyTutorial::self != nullptr)
        VeyTutorial::self->StepAction(kBattleTutorial);
}

}  // namespace

// Only the board is left for the destructor. The entity creator, which was built on the board, is
// deleted earlier, in OnRemove.
VeyGameAI::~VeyGameAI() { delete board; }

// ---------------------------------------------------------------------------------------------
// Life of the component.

void VeyGameAI::OnFinalize() {
    GameAIComponent::OnFinalize();
    InitBattlePet();
    roundValues = &VeyRound::Values();
    CreateEffectEntities();
    hintForced = false;
    tutorialAction = 0;
    const Player* player = SignedInPlayer();
    // A nonzero tutorialAction makes OnUpdate skip PlayGame, and OnTutorialOver starts play
    // instead. It is therefore set only when a tutorial object exists to run the action. The tests
    // are in order: a player who meets both conditions gets 11 and not 20.
    if (player != nullptr && VeyTutorial::self != nullptr) {
        if (player->GetAchValue(4) == 1 && !player->GetNewPlayerFlag(11)) {
            tutorialAction = 11;
        } else if (player->GetLevel() == 5 && !player->GetNewPlayerFlag(20)) {
            tutorialAction = 20;
        }
        if (tutorialAction != 0) VeyTutorial::self->StartAction(tutorialAction);
    }
    chessValue = 0;
}

unsigned VeyGameAI::CreateEffect(const char* name) {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    // An id of 0 means no entity: no manager, no template of that name, or a failed creation.
    if (entities == nullptr || entities->GetEntityTemplate(name) == nullptr) return 0;
    Talum::Entity* entity = entities->CreateEntity(name, name, true);
    return entity != nullptr ? entity->GetID() : 0;
}

void VeyGameAI::CreateEffectEntities() {
    // The first three indices must keep the order crash, bomb, tips, because OnEvent finds them by
    // subtracting kEvtQueryCrashEffectEntity from the query's id.
    effectIds[0] = CreateEffect(CRASH_EFFECT_ENTITY);
    effectIds[1] = CreateEffect(BOMB_EFFECT_ENTITY);
    effectIds[2] = CreateEffect(TIPS_EFFECT_ENTITY);
    // A match gets the two attack layers and other rounds the boss layer; without a player neither
    // is made.
    if (SignedInPlayer() != nullptr) {
        if (IsMatch()) {
            // The attack layers set their sides up when they are made (their own components).
            effectIds[4] = CreateEffect(PVP_MYATTACK_ENTITY);
            effectIds[5] = CreateEffect(PVP_ENEATTACK_ENTITY);
        } else {
            effectIds[3] = CreateEffect(BOSS_EFFECT_ENTITY);
        }
    }
    effectIds[7] = CreateEffect(CHESSSKILL_EFFECT_ENTITY);
    effectIds[6] = CreateEffect(SMILE_RAY_EFFECT_ENTITY);
    effectIds[8] = CreateEffect(SNAKE_EFFECT_ENTITY);
}

void VeyGameAI::OnRemove(bool destroy) {
    GameAIComponent::OnRemove(destroy);
    // The generator comes from the shared factory, so it may by now be working with another
    // component's creator. Its entities are reclaimed only if it still uses ours, and before that
    // creator is deleted.
    if (generator != nullptr && generator->creator == entityCreator) generator->ReclaimAllItemEntity();
    if (entityCreator != nullptr) entityCreator->ReclaimAllEntities();
    delete entityCreator;
    entityCreator = nullptr;
    delete superMode;
    superMode = nullptr;
    // The score computer is shared as well. Its pointer is cleared before the skills are deleted,
    // as it would otherwise dangle, but a controller set by someone else is left in place.
    if (scoreComputer != nullptr && scoreComputer->skillController == skills) scoreComputer->skillController = nullptr;
    delete skills;
    skills = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Stage start.

void VeyGameAI::StartStage(int stage) {
    (void)stage;
    // The order matters: OnInitStage creates and deals the board, and OnGamePrepared then reads
    // the dealt pieces and stageValue, so both must be ready by then.
    OnInitStage();
    OnLoadGameResource();
    const Player* player = SignedInPlayer();
    // One more than the stored value: 4 gives stage value 5. Without a player it is 0.
    stageValue = player != nullptr ? static_cast<int>(player->GetAchValue(4)) + 1 : 0;
    std::int32_t started[2] = {stageValue, PropBought(1, 3) ? 1 : 0};
    VeyRound::PostToEntityManager(kEvtStageStarted, started);
    OnGamePrepared();
}

void VeyGameAI::OnInitStage() {
    // Runs first so that the counters and round values are fresh before props and skills change
    // them further down.
    Reset();
    const BoardInfo* info = Info();
    const int rows = info != nullptr ? info->rows : 7;
    const int cols = info != nullptr ? info->columns : 7;
    // A board of the same size is kept from stage to stage. When the size differs, the entities go
    // back before the board that their creator was built on is deleted.
    if (board == nullptr || board->rows != rows || board->cols != cols) {
        if (entityCreator != nullptr) entityCreator->ReclaimAllEntities();
        delete board;
        board = new Board(rows, cols);
    }
    // The creator is replaced at each stage start, even when the board stays, so its entities are
    // returned here too.
    if (entityCreator != nullptr) entityCreator->ReclaimAllEntities();
    delete entityCreator;
    entityCreator = new BoardItemEntityCreator(board);
    VeyGameAngle* factory = VeyGameAngle::self;
    // The factory is made on first use; the controller, generator, resolver and score computer
    // fetched from it are not owned here and are not deleted here.
    if (factory == nullptr) {
        VeyGameAngle::Create();
        factory = VeyGameAngle::self;
    }
    boardController = factory->GetBoardController();
    boardController->Initialize(board, entityCreator);
    generator = factory->GetGenerator();
    generator->Initialize(mEntity, board, boardController, entityCreator);
    const Player* player = SignedInPlayer();
    const int level = player != nullptr ? static_cast<int>(player->GetLevel()) : 0;
    const int perLevel = VeyRound::Kernel(24);
    // A table without a positive step per level counts one coin more every 7 levels.
    const int levelTerm = player == nullptr ? 0 : level / (perLevel > 0 ? perLevel : 7);
    // Kernel(23) is the base and Kernel(19) the upper limit. With a base of 3, a limit of 6, level
    // 20 and a step of 5, the sum is 3 + 4 = 7 and the cap becomes 6.
    generator->coinCap = std::min(VeyRound::Kernel(19), VeyRound::Kernel(23) + levelTerm);
    resolver = factory->GetResolver();
    resolver->Initialize(mEntity, board, boardController);
    scoreComputer = factory->GetScoreComputer();
    scoreComputer->Initialize(mEntity, board);
    // Kept between stages and only cleared by Reset, so it is created once and deleted in
    // OnRemove.
    if (superMode == nullptr) superMode = new SuperModeController(mEntity);
    if (GameCenter::self != nullptr) GameCenter::self->mSpeedFactor = 1.0f;
    if (SkillGlabolData::self != nullptr) SkillGlabolData::self->Reset();
    InitSkillController();
    scoreComputer->skillController = skills;
    if (skills != nullptr) skills->PreTrigger();
    UseProps();
    // Dealing comes last: by now the generator has its board, creator and coin cap, and the skills
    // and props have been applied.
    generator->RandBoard();
}

void VeyGameAI::OnLoadGameResource() {
    // The board scene is the presentation's: the driver only tells it when to set itself up.
    if (RoundSceneContract* scene = RoundSceneContract::Of(mEntity)) scene->InitScene();
    // The items' action files are registered here so that their entities find them.
    const VeyGameConfig* config = VeyRound::Config();
    Zo2DSAssetFileMgr* actions = Zo2DSActorFileMgr::sInstance;
    if (config != nullptr && actions != nullptr) {
        for (const auto& entry : config->items) {
            if (entry.second != nullptr)
                actions->GetFileID(entry.second->actionFolder, entry.second->actionFile, false);
        }
    }
    // Applies the stored index again, so that a skin chosen earlier also reaches the image files
    // of this stage.
    ChangeSkin(roundValues->skinIndex);
}

void VeyGameAI::OnGamePrepared() {
    scoreComputer->StartPatchRecords(stageValue);
    // Refreshes the list of possible moves; the two header values below are read from the
    // generator after it.
    generator->CheckAliveCell();
    scoreComputer->header.generatorValue = generator->moveCount;
    scoreComputer->header.generatorListEntries = static_cast<std::int32_t>(generator->moveCells.size());
    std::string text;
    text.reserve(100);
    // Rows are joined with ',' and cells with '_', so the rows 1 2 and 3 4 become 1_2,3_4. A 7 by
    // 7 board takes 49 + 42 + 6 = 97 characters, within the reserve of 100. Each kind is written
    // as one character, which is a digit only for 0 to 9, and each cell must hold an item because
    // the pointer is used without a test.
    for (int r = 0; r < board->rows; ++r) {
        if (r > 0) text += ',';
        for (int c = 0; c < board->cols; ++c) {
            if (c > 0) text += '_';
            text += static_cast<char>('0' + board->GetItem(r, c)->kind);
        }
    }
    scoreComputer->header.openingBoard = text;
}

void VeyGameAI::ChangeSkin(int index) {
    // Stored before the checks, so the choice is remembered even when the images cannot be changed
    // yet. A negative index leaves the textures as they are.
    roundValues->skinIndex = index;
    const VeyGameConfig* config = VeyRound::Config();
    Zo2DSImageFileMgr* images = Zo2DSImageFileMgr::sInstance;
    if (config == nullptr || images == nullptr || index < 0) return;
    for (const VeyGameConfig::FileLocation& module : config->skinModules) {
        const std::uint32_t id = images->GetFileID(module.folder, module.fileName, false);
        // A module that is not registered is skipped, and the others still change.
        if (id == Zo2DSAssetFileMgr::kInvalidIndex) continue;
        if (Zo2DSImageFile* file = images->GetFile(id)) file->SetSCTexIndex(static_cast<std::uint32_t>(index));
    }
}

bool VeyGameAI::PropBought(int normalSlot, int pvpSlot) const {
    // The same prop sits in different slots for normal and PvP play, so callers pass both and the
    // player's mode picks one. Without a player or player data nothing counts as bought.
    if (SignedInPlayer() == nullptr || PlayerData::self == nullptr) return false;
    return PlayerData::self->FindUnusedProp(IsPvp() ? pvpSlot : normalSlot);
}

void VeyGameAI::UseProps() {
    if (SignedInPlayer() == nullptr) return;
    if (PropBought(4, 6)) {
        scoreComputer->UseUpUP();
        ++Counters().scorePropUses;
        SecurityFlowUtil::Instance()->AddCountItem5(1);
    }
    // Only ids 13 to 18, 21 and 22 are used here. Setting the id to -1 spends the prop, so a later
    // call does not apply it again. Other ids stay for GetAddTimePropEffect and InitAllTimer.
    const int prop = roundValues->randomPropID;
    if ((prop >= 13 && prop <= 18) || prop == 21 || prop == 22) {
        scoreComputer->UseUpUP(prop);
        roundValues->randomPropID = -1;
    }
    timeIconEnabled = PropBought(2, 4);
}

float VeyGameAI::GetAddTimePropEffect() {
    const int prop = roundValues->randomPropID;
    // Ids 0 to 6 give 3 to 9 extra seconds: id 2 gives 5. The prop is spent by the call, so a
    // second call returns 0.
    if (prop < 0 || prop > 6) return 0.0f;
    roundValues->randomPropID = -1;
    return static_cast<float>(prop + 3);
}

void VeyGameAI::Reset() {
    status = GameStatus::Ready;
    playStatus = PlayNone;
    lastBlikState = Smiles;
    clockRunning = false;
    timeIconPending = false;
    roundValues = &VeyRound::Values();
    roundValues->reset();
    // With the counters at zero, item events that arrive late from the previous round are ignored,
    // because the handlers return when nothing is pending.
    for (PatchSlot& slot : slots) {
        slot.deadPending = slot.exchangePending = slot.moveBackPending = slot.dropPending = 0;
        slot.busy = false;
        slot.details.Clear();
    }
    activePatches = 0;
    currentPatch = 0;
    timeFrozen = false;
    if (superMode != nullptr) {
        superMode->Clear();
        // The extra second from prop 19 belongs to one round only; InitAllTimer sets it again if a
        // new prop is there.
        superMode->propSeconds = 0.0f;
    }
    hintCount = 0;
    hintShown = false;
    bombRunning = ghostRunning = false;
    // Zero means no patch yet, so the first patch of a round yields no interval in
    // CountPlayerPatch.
    lastPlayerPatchTime = 0;
    finishDelay = 0.0f;
    VeyRound::PostToGUI(kHudReset);
    int power = roundValues->power;
    VeyRound::PostToGUI(kHudPowerReset, &power);
    const BoardInfo* info = Info();
    float seconds = info != nullptr ? info->roundSeconds : 60.0f;
    // A bonus stage takes its length from its own config and leaves a time prop unspent. Otherwise
    // the prop is added: 60 seconds with prop id 2 make 65.
    if (VeyRound::IsBonusStage()) {
        seconds = static_cast<float>(SignedInPlayer()->GetBonusStageConfig().roundTime);
    } else {
        seconds += GetAddTimePropEffect();
    }
    // Without a player the clock never runs.
    if (SignedInPlayer() != nullptr) {
        clock.InitGameTime(seconds);
    } else {
        roundValues->maxRemainTime = roundValues->remainTime = seconds;
        clock.stopped = true;
    }
    // On the first stage OnInitStage calls this before a board exists.
    if (board != nullptr) board->Reset();
    purchasePending = false;
    lastPurchaseError = 0;
    bonusAfterFaceChange = false;
    faceChangeItemIndex = 0;
}

void VeyGameAI::Restart() {
    // Nothing to deal before the stage has started.
    if (generator == nullptr) return;
    // The old pieces' entities go back before the new deal asks for its own.
    generator->ReclaimAllItemEntity();
    UseProps();
    generator->RandBoard();
    bool visible = true;
    // Clears what the previous board may still be showing as a hint; the stored hint is dropped
    // below for the same reason, since its cell belongs to the old deal.
    VeyRound::PostToEntity(TipsEffectId(), kEvtTipsVisible, &visible);
    VeyRound::PostToEntity(mEntity, kEvtHintHide);
    const Player* player = SignedInPlayer();
    stageValue = player != nullptr ? static_cast<int>(player->GetAchValue(4)) + 1 : 0;
    std::int32_t started[2] = {stageValue, PropBought(1, 3) ? 1 : 0};
    VeyRound::PostToEntityManager(kEvtStageStarted, started);
    hint = GameGenerator::NoCell();
    // An icon or wind the board kept (a resumed board) is shown again.
    for (BoardItem::ItemAttachProperty kind : {BoardItem::TimeIcon, BoardItem::Wind}) {
        const Board::GPosition at = boardController->GetPropItemPos(kind);
        BoardItem* item = board->GetItem(at);
        if (item == nullptr) continue;
        item->SetItemAttachProperty(kind);
        VeyRound::PostToEntity(item->entityId, kEvtItemAttachChanged);
    }
    // Hands the start to OnUpdate, which calls PlayGame on its second pass if no tutorial is
    // pending.
    startStep = 1;
    OnGamePrepared();
}

// ---------------------------------------------------------------------------------------------
// Play start, timers and go.

void VeyGameAI::PlayGame() {
    // A tutorial can end before the stage has its board; the stage start plays then.
    if (status != GameStatus::Ready || board == nullptr) return;
    // Must come before the timers are started below: it sets their lengths and decides
    // windEnabled.
    InitAllTimer();
    status = GameStatus::Playing;
    SetPlayStatus(Input);
    VeyRound::PostToEntity(mEntity, kEvtTimedRoundReadyGo);
    // The round is open, but the clock stands still until kEvtTimedRoundGo reaches OnGo. The
    // change to Input above therefore arms no hint.
    clockRunning = false;
    if (SignedInPlayer() == nullptr) return;
    if (timeIconEnabled) {
        ResetAndStart(7);
        // Timer 8 runs only while a time icon is on the board, so it starts here just when the
        // deal already holds one.
        if (board->GetItem(boardController->GetPropItemPos(BoardItem::TimeIcon)) != nullptr) ResetAndStart(8);
    }
    if (windEnabled) ResetAndStart(11);
    if (roundValues->tutorial != 0 && VeyTutorial::self != nullptr) {
        // Set after the change to Input above, so that this change is not taken as a step of the
        // tutorial.
        tutorialAction = kBattleTutorial;
        VeyTutorial::self->StartAction(kBattleTutorial);
    }
}

void VeyGameAI::SetComboTimer(int combo) {
    if (SignedInPlayer() == nullptr) return;
    const VeyGameConfig* config = VeyRound::Config();
    // The prop swaps both table columns, the combo window and the perfect window. Its counters go
    // up at each call, which means at each erased patch as well as at the start.
    const bool longer = PropBought(3, 5);
    if (longer) {
        ++Counters().comboPropUses;
        SecurityFlowUtil::Instance()->AddCountItem4(1);
    }
    const ComboTimeType window = longer ? eComboTime_1 : eComboTime_0;
    const ComboTimeType perfect = longer ? eComboTime_3 : eComboTime_2;
    const float comboTime = config != nullptr ? config->GetComboTime(combo, window) : 2.0f;
    const float perfectTime = config != nullptr ? config->GetComboTime(combo, perfect) : 2.0f;
    SetTimer(kTimerCombo, comboTime);
    SetTimer(kTimerGoodErase, 3.6f);
    // The table value is doubled: 1.5 becomes 3 seconds. Without a config both table values are 2,
    // so this timer gets 4.
    SetTimer(kTimerPerfectErase, 2.0f * perfectTime);
}

void VeyGameAI::InitAllTimer() {
    if (SignedInPlayer() == nullptr) return;
    SetComboTimer(0);
    // The hint delays in the kernel table are in milliseconds, so 5000 becomes 5 seconds. The prop
    // picks a different entry for the normal delay; the other two delays do not depend on it.
    if (PropBought(0, 2)) {
        hintDelayNormal = static_cast<float>(VeyRound::Kernel(9)) / 1000.0f;
        ++Counters().hintPropUses;
    } else {
        hintDelayNormal = static_cast<float>(VeyRound::Kernel(8)) / 1000.0f;
    }
    SetTimer(2, hintDelayNormal);
    hintDelayOneMove = static_cast<float>(VeyRound::Kernel(10)) / 1000.0f;
    hintDelayEarly = static_cast<float>(VeyRound::Kernel(11)) / 1000.0f;
    float superSeconds = static_cast<float>(VeyRound::Kernel(13)) / 1000.0f;
    if (roundValues->randomPropID == 19) {
        // The prop lengthens this round's super mode, which the controller times.
        roundValues->randomPropID = -1;
        // The second is added in two places, to the timer and to the controller, and they must
        // stay equal.
        superSeconds += 1.0f;
        if (superMode != nullptr) superMode->propSeconds = 1.0f;
    }
    SetTimer(kTimerSuper, superSeconds);
    const BoardInfo* info = Info();
    SetTimer(7, info != nullptr ? info->timeIconInterval : 0.0f);
    SetTimer(8, info != nullptr ? info->timeIconLife : 0.0f);
    SetTimer(3, static_cast<float>(VeyRound::Kernel(12)) / 1000.0f);
    windEnabled = false;
    const int chance = VeyRound::Kernel(21);
    // This prop brings the wind for certain and with no wait; it is tested before the tutorial, so
    // it wins over that exception too.
    if (roundValues->randomPropID == 10) {
        windEnabled = true;
        SetTimer(11, 0.0f);
    } else if (roundValues->tutorial != 0) {
        // No wind in the battle tutorial.
    } else if (chance > 0) {
        // Above 100 percent a wind comes every round; 0 or less never.
        const int divisor = chance >= 100 ? 1 : 100 / chance;
        // The integer division makes the odds coarse: 25 gives one in 4, 30 gives 100 / 30 = 3 and
        // so one in 3, and any value from 51 upwards gives a divisor of 1, which means every
        // round.
        if (VeyRound::RandMod(divisor) == 0) {
            windEnabled = true;
            SetTimer(11, static_cast<float>(VeyRound::RandMod(45) + 1));
        }
    }
    // Kernel(22) is taken as whole seconds, unlike the entries above that are divided by 1000.
    if (windEnabled) SetTimer(12, static_cast<float>(VeyRound::Kernel(22)));
    // OnUpdate waits for this timer before it calls LastBlik when bonusAfterFaceChange is set.
    SetTimer(13, info != nullptr ? info->faceChangeDelay : 0.0f);
}

void VeyGameAI::OnGo() {
    // From here OnUpdate advances the game clock, and each return to Input arms a hint.
    clockRunning = true;
    // A real-time match keeps its pause button hidden.
    if (!IsMatch()) VeyRound::PostToGUI(kHudRoundGo);
    // The three move lists have to be refreshed before they are counted and before a hint is taken
    // from them.
    generator->CheckAliveCell();
    const size_t moves = generator->moveCells.size() + generator->bombCells.size() + generator->specialDropCells.size();
    SetTimer(2, moves == 1 ? hintDelayOneMove : hintDelayNormal);
    if (TimerManager* timers = Timers()) timers->StartTimer(2);
    ResetAndStart(3);
    hintPending = true;
    hint = generator->GetUnlockAliveCell();
    const Player* player = SignedInPlayer();
    // A player whose value 4 is still 0, or a tutorial round, sees the hint at once. UpdateHints
    // then also shows the cells of the move without waiting and clears the flag.
    hintForced = (player != nullptr && player->GetAchValue(4) == 0) || roundValues->tutorial != 0;
    if (hintForced) {
        Board::AliveCell shown = hint;
        VeyRound::PostToEntity(mEntity, kEvtHintShow, &shown);
        SecurityFlowUtil::Instance()->AddCountItem1(1);
    }
    // A board can lack a move right at the start. The notice is handled in OnEvent, where
    // OnNoAliveCell launches the missile.
    if (!ValidCell(generator->GetAliveCell())) VeyRound::PostToAIManager(kEvtNoAliveCell);
}

void VeyGameAI::OnTutorialOver(int action) {
    // Actions 11 and 20 held the start back, so play begins when they end. The battle tutorial
    // runs during play, so its end only lifts the limit on moves.
    if (action == kBattleTutorial) {
        tutorialAction = 0;
    } else if (action == 20 || action == 11) {
        tutorialAction = 0;
        PlayGame();
    }
}

// ---------------------------------------------------------------------------------------------
// Frame update.

void VeyGameAI::OnUpdate(float dt) {
    // Halting stops the whole update: clock, skills, score and the wait after the end.
    if (GameCenter::self != nullptr && GameCenter::self->mState == GameCenter::kHalted) return;
    if (!timeFrozen && clockRunning && (status == GameStatus::Playing || status == GameStatus::PreTimeOver))
        clock.UpdateGameTime(dt);
    // The start takes two updates: the first only moves the step on, the second starts play unless
    // a tutorial holds it back. The skills are triggered after PlayGame, and also when a tutorial
    // delays it.
    if (startStep == 1) {
        startStep = 2;
    } else if (startStep == 2) {
        startStep = 4;
        if (tutorialAction == 0) PlayGame();
        if (skills != nullptr) skills->Trigger();
    }
    // Nothing below runs until a loaded scene or a restart has set the first step.
    if (startStep != 1 && startStep != 2 && startStep != 4) return;
    // This compares the enum's number, so the order of the GameStatus values matters here.
    if (static_cast<int>(status) <= 1) return;
    if (status == GameStatus::Over) {
        finishDelay += dt;
        if (finishDelay > kOverSeconds) {
            finishDelay = 0.0f;
            // Leaving Over makes sure that the GUI gets the round's end once and not on each later
            // frame.
            status = GameStatus::Ready;
            PostGameEventToGUI(kEvtTimedRoundOut);
        }
    }
    if (!timeFrozen && superMode != nullptr && status == GameStatus::Playing) superMode->Update(dt);
    if (skills != nullptr) skills->Update(dt);
    attackReportDelay += dt;
    // The delay has to exceed Kernel(36) seconds, and it is set back only when this branch is
    // entered; outside PvP it just grows.
    if (SignedInPlayer() != nullptr && IsPvp() && attackReportDelay > static_cast<float>(VeyRound::Kernel(36))) {
        attackReportDelay = 0.0f;
        if (GameNetHandler::GetInstance() != nullptr) GameNetHandler::GetInstance()->ReqSendAttackInfo();
    }
    if (status == GameStatus::Playing || status == GameStatus::PreTimeOver || status == GameStatus::TimeOver ||
        status == GameStatus::LastBlik)
        scoreComputer->OnUpdate(dt);
    // The expiry is noted even while patches resolve, whereas UpdateTimeIconAndWind runs only when
    // the board takes input.
    if (timeIconEnabled && TimerOver(7) && !timeIconPending) timeIconPending = true;
    if (bonusAfterFaceChange && TimerOver(13)) {
        bonusAfterFaceChange = false;
        LastBlik();
    }
    // Hints, icons and wind need a board at rest, because the stored hint and the cells change
    // while a patch resolves.
    if (status == GameStatus::Playing && playStatus == Input) {
        UpdateHints();
        UpdateTimeIconAndWind();
    }
}

// ---------------------------------------------------------------------------------------------
// Hints.

void VeyGameAI::ArmHint() {
    generator->CheckAliveCell();
    const size_t moves = generator->moveCells.size() + generator->bombCells.size() + generator->specialDropCells.size();
    float delay = hintDelayNormal;
    // A single remaining move has its own delay and wins over the rest. Otherwise the early delay
    // applies while hintCount is 0, 1 or 2, and the normal one once it has reached 3.
    if (moves == 1) {
        delay = hintDelayOneMove;
    } else if (hintCount < 3) {
        delay = hintDelayEarly;
    }
    SetTimer(2, delay);
    if (TimerManager* timers = Timers()) timers->StartTimer(2);
    ResetAndStart(3);
    hintPending = true;
    // Taken from the lists just refreshed, so it fits the board as it is now at rest.
    hint = generator->GetUnlockAliveCell();
}

void VeyGameAI::ShowHintPatch() {
    const Board::GPosition to = boardController->GetNeighbor(hint.cell, hint.direction);
    // A hint that points over the edge of the board has no neighbour and shows nothing.
    if (!board->Contains(to.row, to.col) || !board->Contains(hint.cell.row, hint.cell.col)) return;
    std::vector<Board::GPosition> cells;
    std::vector<Board::GPosition> vertical;
    // Tries the move on the real board: the pieces are swapped, the equal ones around the target
    // are collected along row and column, and the second Swap puts them back. Nothing may return
    // in between, or the board would keep a move that was never made.
    boardController->Swap(hint.cell.row, hint.cell.col, to.row, to.col);
    boardController->GetHSamePatchCount(to.row, to.col, cells, -1, false);
    boardController->GetVSamePatchCount(to.row, to.col, vertical, -1, false);
    boardController->Swap(hint.cell.row, hint.cell.col, to.row, to.col);
    cells.insert(cells.end(), vertical.begin(), vertical.end());
    // The piece that has to be moved still lies here and not at the target, so its present cell is
    // shown too.
    cells.push_back(hint.cell);
    std::vector<Talum::Vec2D<float>> points;
    const VeyGameConfig* config = VeyRound::Config();
    for (const Board::GPosition& cell : cells) {
        const auto point =
            config != nullptr ? config->GridToWorld(cell.row, cell.col) : std::pair<float, float>{0.0f, 0.0f};
        points.push_back({point.first, point.second});
    }
    VeyRound::PostToEntity(TipsEffectId(), kEvtHintPatchShow, &points);
    VeyRound::PostToEntity(mEntity, kEvtHintPatchShow, &points);
}

void VeyGameAI::UpdateHints() {
    // First stage: the cells of the move are shown when timer 2 ends. Timer 3 also opens this
    // stage, so if it ends first both stages happen in the same frame, with the cells shown before
    // the hint itself.
    if (hintPending && (hintForced || TimerOver(2) || TimerOver(3))) {
        if (TimerManager* timers = Timers()) timers->ResetTimer(2);
        // Stays at 3 from then on, the value that ArmHint and OnMoveSwapped test for.
        hintCount = std::min(hintCount + 1, 3);
        hintPending = false;
        if (ValidCell(hint)) ShowHintPatch();
    }
    // Second stage: the hint itself goes out, at once when forced. A copy is sent, so a receiver
    // that writes to it cannot change the stored hint.
    if (hintForced || TimerOver(3)) {
        if (TimerManager* timers = Timers()) timers->ResetTimer(3);
        Board::AliveCell shown = hint;
        VeyRound::PostToEntity(mEntity, kEvtHintShow, &shown);
        SecurityFlowUtil::Instance()->AddCountItem1(1);
        hintShown = true;
        hintForced = false;
    }
}

void VeyGameAI::DealWithTipsAfterClick(bool result) {
    // A click starts the wait for the first hint stage again. Timer 3 is left running, and before
    // the clock runs there is no wait to renew.
    if (clockRunning) {
        const size_t moves =
            generator->moveCells.size() + generator->bombCells.size() + generator->specialDropCells.size();
        SetTimer(2, moves == 1 ? hintDelayOneMove : hintDelayNormal);
        if (TimerManager* timers = Timers()) timers->StartTimer(2);
        hintPending = true;
    }
    bool visible = result;
    VeyRound::PostToEntity(TipsEffectId(), kEvtTipsVisible, &visible);
    VeyRound::PostToEntity(mEntity, kEvtHintHide);
}

// ---------------------------------------------------------------------------------------------
// Moves.

int VeyGameAI::NextPatchSlot() const {
    // Begins with the slot after currentPatch, wraps around at kPatchSlots and tries currentPatch
    // itself last. The result -1 means all slots are still resolving.
    for (int step = 1; step <= kPatchSlots; ++step) {
        const int slot = (currentPatch + step) % kPatchSlots;
        if (!slots[slot].busy) return slot;
    }
    return -1;
}

bool VeyGameAI::RefuseBattleTutorialOp(const Board::GPosition& from, const Board::GPosition& to) const {
    if (tutorialAction != kBattleTutorial) return false;
    if (playStatus != Input) return true;
    // True means refuse. Only the two cells of the generator's current move are allowed, in either
    // order. ProcessFocus passes its one cell twice, so a click on either of them is let through.
    const Board::AliveCell alive = generator->GetAliveCell();
    const Board::GPosition other = boardController->GetNeighbor(alive.cell, alive.direction);
    auto allowed = [&](const Board::GPosition& cell) { return cell == alive.cell || cell == other; };
    return !(allowed(from) && allowed(to));
}

void VeyGameAI::OnMoveRefused(int slot) {
    currentPatch = slot;
    // Both pieces of the refused move travel back, and each kEvtItemMoveBackOver takes one off.
    // The slot is not marked busy, so it stays available.
    slots[slot].moveBackPending = 2;
    ++Counters().failedMoves;
}

void VeyGameAI::OnMoveSwapped() {
    // The resolver has reported the patch: currentPatch is its slot.
    slots[currentPatch].exchangePending = 2;
    // Once the third hint has been shown, an accepted move starts the count over, and ArmHint goes
    // back to the early delay.
    if (hintShown && hintCount == 3) {
        hintShown = false;
        hintCount = 0;
    }
    // Further moves made while earlier patches still resolve do not step the tutorial again.
    if (playStatus != Resolving) {
        playStatus = Resolving;
        StepBattleTutorial(tutorialAction);
    }
}

void VeyGameAI::ProcessSlide(const Board::GPosition& from, const Board::GPosition& to) {
    if (status != GameStatus::Playing || RefuseBattleTutorialOp(from, to)) return;
    const int next = NextPatchSlot();
    // Every slot still resolves: the move is not taken, and not counted as a failure.
    if (next < 0) return;
    // Results other than refused and swapped leave the slots as they are. The done event below
    // goes out for each result, but not when one of the guards above returned.
    const int r = resolver->DoSlide(from, to, next, hintShown);
    if (r == GameResolver::kRefused) {
        OnMoveRefused(next);
        SecurityFlowUtil::Instance()->AddErrorCount(1);
    } else if (r == GameResolver::kSwapped) {
        OnMoveSwapped();
    }
    VeyRound::PostToEntity(mEntity, kEvtTimedRoundSlideDone);
}

void VeyGameAI::ProcessFocus(const Board::GPosition& cell, bool pressOnly) {
    if (status != GameStatus::Playing || RefuseBattleTutorialOp(cell, cell)) return;
    const int next = NextPatchSlot();
    if (next < 0) return;
    const int r = resolver->DoFocus(cell, pressOnly, next, hintShown);
    if (r == GameResolver::kRefused) {
        OnMoveRefused(next);
        ++Counters().failedClicks;
        const BoardInfo* info = Info();
        // With a limit of 3 the third refused click ends the combo timer, and so does each later
        // one until an accepted click sets the count to 0. A limit of 0 or less turns this off.
        if (info != nullptr && info->refusedClickLimit > 0 && Counters().failedClicks >= info->refusedClickLimit) {
            if (TimerManager* timers = Timers()) timers->SetTimerOver(kTimerCombo);
        }
    } else if (r == GameResolver::kSwapped) {
        OnMoveSwapped();
        Counters().failedClicks = 0;
    }
}

bool VeyGameAI::CanAcceptSpecialFocus(int row, int col) const {
    if (board == nullptr) return false;
    const BoardItem* item = board->GetItem(row, col);
    // The piece must be free: not joined to anything and not busy. Only bombs, gold bombs and
    // ghosts are then accepted.
    if (item == nullptr || item->joined != -1 || item->busy) return false;
    return item->special == BoardItem::Bomb || item->special == BoardItem::GoldBomb ||
           item->special == BoardItem::Ghost;
}

bool VeyGameAI::WasAlivePos(const Board::GPosition& cell, Board::NeighborType direction) const {
    if (generator == nullptr) return false;
    // Looks only at moveCells as the generator last filled it. The direction must match too, so a
    // swap is found only from the side on which it is listed.
    for (const Board::AliveCell& move : generator->moveCells) {
        if (move.cell == cell && move.direction == direction) return true;
    }
    return false;
}

void VeyGameAI::FreezeTime(bool frozen) {
    // The flag stops the game clock and the super mode in OnUpdate, while the timer manager stops
    // the timers. Skills and score keep updating during a freeze.
    timeFrozen = frozen;
    if (TimerManager* timers = Timers()) {
        if (frozen) {
            timers->PauseAllTimer();
        } else {
            timers->ResumeAllTimer();
        }
    }
}

int VeyGameAI::GetSuperModeCombo() const { return superMode != nullptr ? superMode->comboThreshold : 0; }

void VeyGameAI::SetPlayStatus(PlayStatus value) {
    // Setting the same value again does nothing, so a hint is not armed twice.
    if (value == playStatus) return;
    // Time ran out while patches were resolving, and this return to input is the moment to end the
    // round. TryTimeOver changes status first, so OnPlayStatusChanged no longer arms a hint.
    if (status == GameStatus::PreTimeOver && value == Input) TryTimeOver();
    const PlayStatus old = playStatus;
    playStatus = value;
    OnPlayStatusChanged(old, value);
}

void VeyGameAI::OnPlayStatusChanged(PlayStatus oldValue, PlayStatus newValue) {
    (void)oldValue;
    if (status == GameStatus::Playing && newValue == Input && clockRunning) {
        ArmHint();
        if (!ValidCell(generator->GetAliveCell())) VeyRound::PostToAIManager(kEvtNoAliveCell);
    }
    if (newValue == Input || newValue == Resolving) StepBattleTutorial(tutorialAction);
}

// ---------------------------------------------------------------------------------------------
// Patch life cycle.

void VeyGameAI::CountPlayerPatch() {
    const std::int64_t now = VeyRound::NowMilliseconds();
    if (lastPlayerPatchTime != 0) {
        const std::int64_t interval = now - lastPlayerPatchTime;
        // Gaps between the player's patches are sorted into bins: 450 ms goes to fastIntervals[4],
        // and 1900 ms to slowIntervals[(1900 - 1000) / 300] = slowIntervals[3]. Gaps of 2800 ms or
        // more, and negative ones after a clock change, are not counted.
        if (interval >= 0 && interval < 1000) {
            ++Counters().fastIntervals[interval / 100];
        } else if (interval >= 1000 && interval < 2800) {
            ++Counters().slowIntervals[(interval - 1000) / 300];
        }
    }
    lastPlayerPatchTime = now;
    ++Counters().playerPatches;
    ++generator->patchesSinceCoin;
}

void VeyGameAI::OnPatchGot(const PatchDetails& details) {
    if (details.index < 0 || details.index >= kPatchSlots) return;
    ++activePatches;
    PatchSlot& slot = slots[details.index];
    slot.busy = true;
    // Keeps its own copy, because the patch is erased and discarded later, after the event's data
    // is gone.
    slot.details = details;
    // Kind 1 is a patch found after a drop; OnDropChecks passes that number to the resolver. Only
    // the other kinds count as the player's and towards the next coin.
    if (details.kind == 1) {
        ++Counters().cascadePatches;
    } else {
        CountPlayerPatch();
    }
    // The slot handed out may have skipped busy ones.
    currentPatch = details.index;
}

void VeyGameAI::OnExchangedOver(const VeyExchanged_Data& data) {
    ++Counters().itemMoves;
    if (data.patch < 0 || data.patch >= kPatchSlots) return;
    PatchSlot& slot = slots[data.patch];
    // OnMoveSwapped set the counter to 2, one for each piece, so the patch is erased when the
    // second piece arrives. Surplus events stop here.
    if (slot.exchangePending <= 0) return;
    if (--slot.exchangePending == 0) OnPatchErased(data.patch);
}

void VeyGameAI::OnPatchErased(int index) {
    if (index < 0 || index >= kPatchSlots) return;
    PatchSlot& slot = slots[index];
    if (status != GameStatus::LastBlik) {
        // The combo goes up before the score is computed. During LastBlik no combo is added, and
        // Compute is told so by its second argument.
        if (superMode != nullptr) superMode->AddCombo(slot.details.kind);
        scoreComputer->Compute(slot.details, false);
    } else {
        scoreComputer->Compute(slot.details, true);
    }
    DoDiscard(index);
    // The window's length depends on the combo just reached, so it is set after AddCombo. The
    // timer is then restarted, except for patches of kind 2 and while a bomb or ghost is running.
    SetComboTimer(roundValues->currNormalCombo);
    if (slot.details.kind != 2 && !bombRunning && !ghostRunning) ResetAndStart(kTimerCombo);
    PatchDetails erased = slot.details;
    VeyRound::PostToEntity(mEntity, kEvtPatchErased, &erased);
}

void VeyGameAI::DoDiscard(int index) {
    playStatus = Resolving;
    StepBattleTutorial(tutorialAction);
    PatchSlot& slot = slots[index];
    // The number of pieces whose death is still to be reported; each kEvtItemCrashOver takes one
    // off in OnDeadOccur.
    slot.deadPending = resolver->DiscardDummy(slot.details);
    // The cells are about to change, so the stored hint no longer fits the board.
    hint = GameGenerator::NoCell();
    bool visible = true;
    VeyRound::PostToEntity(TipsEffectId(), kEvtTipsVisible, &visible);
    VeyRound::PostToEntity(mEntity, kEvtHintHide);
    // A patch whose pieces all died at once refills now.
    if (slot.deadPending == 0) {
        // OnDeadOccur ignores a counter at zero, so one is put there for the call to take off.
        slot.deadPending = 1;
        OnDeadOccur(index);
    }
}

void VeyGameAI::OnDeadOccur(int index) {
    if (index < 0 || index >= kPatchSlots) return;
    PatchSlot& slot = slots[index];
    if (slot.deadPending <= 0) return;
    // The refill waits for the last piece of the patch. With three pending deaths the first two
    // calls end here.
    if (--slot.deadPending != 0) return;
    if (slot.details.effectFlag) {
        VeyRound::PostToEntity(mEntity, kEvtRoundUnfreeze);
        if (TimerManager* timers = Timers()) timers->StartTimer(kTimerCombo);
    } else if (slot.details.kind == 4 || slot.details.kind == 3) {
        // While one of these flags is set, OnPatchErased does not restart the combo timer; so the
        // flag is cleared and the timer resumed together.
        if (slot.details.kind == 4) ghostRunning = false;
        if (slot.details.kind == 3) bombRunning = false;
        if (TimerManager* timers = Timers()) timers->ResumeTimer(kTimerCombo);
    }
    // The board is filled first, since DropItems then counts the pieces that have to fall for this
    // slot.
    generator->FillBoard(index);
    slot.dropPending = generator->DropItems(index);
    // Nothing to drop: the patch is through its refill now.
    if (slot.dropPending == 0) {
        slot.dropPending = 1;
        VeyDrop_Data none{-1, -1, index, 0, false};
        OnDropOver(none);
    }
}

void VeyGameAI::OnDropOver(const VeyDrop_Data& data) {
    if (data.patch < 0 || data.patch >= kPatchSlots) return;
    PatchSlot& slot = slots[data.patch];
    if (slot.dropPending <= 0) return;
    --slot.dropPending;
    if (data.last && board->Contains(data.row, data.col)) resolver->Unlock(data.row, data.col);
    if (slot.dropPending != 0) return;
    int index = data.patch;
    VeyRound::PostToEntity(mEntity, kEvtPatchDropsOver, &index);
    --activePatches;
    // The slot is freed before the check for new patches, which may use it again straight away.
    slot.busy = false;
    OnDropChecks();
    // Tested after OnDropChecks on purpose: a patch found there raises activePatches again, and
    // the board then is not at rest yet.
    if (activePatches != 0) return;
    for (const PatchSlot& other : slots) {
        if (other.deadPending != 0 || other.exchangePending != 0) return;
    }
    // In PreTimeOver the change to Input also ends the round, through SetPlayStatus. In the other
    // phases the last sequence takes its next step.
    if (status == GameStatus::Playing || status == GameStatus::PreTimeOver) {
        SetPlayStatus(Input);
    } else {
        DoLastBlik();
    }
}

void VeyGameAI::OnDropChecks() {
    const int next = NextPatchSlot();
    // Every slot busy: the next drop end checks again.
    if (next < 0) return;
    // A found patch is reported through OnPatchGot, which sets currentPatch. No pieces were
    // exchanged, so it is erased directly instead of waiting for exchange events.
    if (resolver->ResolveCurrent(next, 1)) {
        OnPatchErased(currentPatch);
    } else {
        resolver->ResetLocked();
    }
}

// ---------------------------------------------------------------------------------------------
// Time over.

void VeyGameAI::OnPreTimeOver() {
    VeyRound::PostToGUI(kHudPreTimeOver);
    // A board at rest ends the round now. Otherwise the round is frozen and marked PreTimeOver,
    // and the last drop leads through SetPlayStatus to TryTimeOver.
    if (status == GameStatus::Playing && playStatus == Input) {
        TryTimeOver();
        return;
    }
    VeyRound::PostToEntity(mEntity, kEvtRoundFreeze);
    status = GameStatus::PreTimeOver;
}

void VeyGameAI::TryTimeOver() {
    SetAllItemFocus(true);
    status = GameStatus::TimeOver;
    if (TimerManager* timers = Timers()) {
        // Timers 8 and 12 belong to the icon and the wind, which are both taken off the board just
        // below.
        timers->ResetTimer(8);
        timers->ResetTimer(12);
    }
    EraseAttach(boardController->GetPropItemPos(BoardItem::TimeIcon), true);
    EraseAttach(boardController->GetPropItemPos(BoardItem::Wind), true);
    VeyRound::PostToEntityManager(kEvtTimedRoundTimeOverNotice);
    scoreComputer->SetLastBlikHaveCombo();
    if (TimerManager* timers = Timers()) timers->PauseTimer(kTimerCombo);
    VeyRound::PostToEntity(mEntity, kEvtTimedRoundTimeOver);
    if (superMode != nullptr) superMode->Clear();
    VeyRound::PostToEntity(mEntity, kEvtHideSlowTime);
}

void VeyGameAI::SetAllItemFocus(bool focus) {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            const BoardItem* item = board->GetItem(r, c);
            // Empty cells and pieces without an entity have nothing to focus.
            if (item == nullptr || item->entityId == 0) continue;
            resolver->SetFocus(item->entityId, focus);
        }
    }
    if (focus) {
        bool visible = true;
        VeyRound::PostToEntity(resolver->GetClickLayerEntity(), kEvtTipsVisible, &visible);
        VeyRound::PostToEntity(mEntity, kEvtHintHide);
    }
}

void VeyGameAI::OnNoAliveCell() {
    VeyRound::PostToGUI(kHudNoAliveCell);
    const int next = NextPatchSlot();
    // The middle entry is the middle column: 7 columns give 3. The freeze below is lifted by
    // kEvtRoundUnfreeze, which OnDeadOccur posts once a patch with effectFlag has died.
    std::int32_t launch[3] = {0, board->cols / 2, next};
    VeyRound::PostToEntityManager(kEvtMissileLaunch, launch);
    VeyRound::PostToEntity(mEntity, kEvtRoundFreeze);
    ++Counters().missiles;
    SecurityFlowUtil::Instance()->AddCountItem2(1);
}

// ---------------------------------------------------------------------------------------------
// Events.

void VeyGameAI::OnEvent(Talum::Event* event) {
    GameAIComponent::OnEvent(event);
    if (event == nullptr || event->mType != static_cast<std::uint32_t>(Talum::kEventTypeEntity)) return;
    void* data = event->mData;
    // Reads the payload as an array of 32-bit integers. No payload reads as 0, so such an event
    // means slot 0 or result code 0, depending on the case.
    auto intAt = [data](int index) { return data != nullptr ? static_cast<const std::int32_t*>(data)[index] : 0; };
    switch (event->mID) {
        case kEvtTimedRoundSceneLoaded:
            startStep = 1;
            break;
        case kEvtTimedRoundTimeUp:
            OnPreTimeOver();
            break;
        case kEvtTimedRoundGo:
            OnGo();
            break;
        case kEvtTimedRoundTryLastBlik:
            TryLastBlik();
            break;
        case kEvtKeepLifeAccepted:
            OnTryKeepLife();
            break;
        case kEvtKeepLifeDeclined:
            OnKeepLifeDeclined();
            break;
        case kEvtItemExchangeOver:
            // The event id alone decides how the payload is cast, here and in the cases below, so
            // a sender must pass exactly that type.
            if (data != nullptr) OnExchangedOver(*static_cast<const VeyExchanged_Data*>(data));
            break;
        case kEvtItemMoveBackOver:
            ++Counters().itemMoves;
            if (data != nullptr) {
                const int index = static_cast<const VeyExchanged_Data*>(data)->patch;
                if (index >= 0 && index < kPatchSlots && slots[index].moveBackPending > 0)
                    --slots[index].moveBackPending;
            }
            break;
        case kEvtItemDropOver:
            if (data != nullptr) OnDropOver(*static_cast<const VeyDrop_Data*>(data));
            break;
        case kEvtItemCrashOver:
            OnDeadOccur(intAt(0));
            break;
        case kEvtLoadSaveGame:
            LoadSaveGame(static_cast<const char*>(data));
            break;
        case kEvtLoadPredetermineGame:
            LoadPredetermineGame(static_cast<const char*>(data));
            break;
        case kEvtRestartRound:
            // Reset comes first, because Restart applies props and deals on top of cleared round
            // values.
            Reset();
            Restart();
            break;
        case kEvtSaveRound:
            SaveGame();
            break;
        case kEvtCrashEffectOver:
            OnCrashEffectOver(data);
            break;
        case kEvtCrossBombMade:
            roundValues->SetcurrCrossBombCount(roundValues->currCrossBombCount + 1);
            SecurityFlowUtil::Instance()->AddAddTimeItem3Count(1);
            break;
        case kEvtToolItemLanded: {
            const int next = NextPatchSlot();
            if (next >= 0) resolver->ProcessToolSpecialEffect(next);
            break;
        }
        case kEvtFocusResult:
            DealWithTipsAfterClick(data != nullptr && *static_cast<const bool*>(data));
            break;
        case kEvtDropSpecialItem:
            generator->DropSpecialItem();
            break;
        case kEvtBoardVisible:
            if (data != nullptr) boardController->SetBoardVisible(*static_cast<const bool*>(data));
            VeyRound::PostToEntity(TipsEffectId(), kEvtBoardVisible, data);
            break;
        case kEvtReclaimItemEntity:
            // The payload holds the entity id first and the other value second, the reverse of the
            // argument order.
            if (data != nullptr) generator->ReclaimItemEntity(intAt(1), static_cast<unsigned>(intAt(0)));
            break;
        case kEvtSmileMade:
            roundValues->SetcurrSmileCount(roundValues->currSmileCount + 1);
            break;
        case kEvtNoAliveCell:
            OnNoAliveCell();
            break;
        case kEvtPatchGot:
            if (data != nullptr) OnPatchGot(*static_cast<const PatchDetails*>(data));
            break;
        case kEvtPatchErasedNotice:
            OnPatchErased(intAt(0));
            break;
        case kEvtQueryCrashEffectEntity:
        case kEvtQueryBombEffectEntity:
        case kEvtQueryTipsEffectEntity:
            // The answer is written into the sender's own payload, which must have room for a
            // 32-bit integer. The three query ids must be consecutive to match the indices of
            // effectIds.
            if (data != nullptr)
                *static_cast<std::int32_t*>(data) =
                    static_cast<std::int32_t>(effectIds[event->mID - kEvtQueryCrashEffectEntity]);
            break;
        case kEvtDropChecks:
            OnDropChecks();
            break;
        case kEvtTutorialActionOver:
            OnTutorialOver(intAt(0));
            break;
        case kEvtDiamondDelivered:
        case kEvtPayResult:
            // Only result code 0 asks the server whether the diamonds changed.
            if (intAt(0) == 0 && GameNetHandler::GetInstance() != nullptr)
                GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
            break;
        case kEvtBuyTimeSuccess:
            OnBuyTimeSuccess();
            break;
        case kEvtBuyTimeFailure:
            // The flag tells a failed time purchase from a failed smile purchase; both share one
            // handler.
            OnPurchaseFailed(intAt(0), true);
            break;
        case kEvtBuySmileSuccess:
            OnBuySmileSuccess();
            break;
        case kEvtBuySmileFailure:
            OnPurchaseFailed(intAt(0), false);
            break;
        case kEvtDiamondShopBack:
            OnDiamondShopBack();
            break;
        default:
            // Ids without a case here are passed on to OnAttachEvent.
            OnAttachEvent(event);
            break;
    }
}

}  // namespace VeyGame
