/*
 * Runs the level boss fight by turning stage and score events into entities and bullets. A stage
 * start goes through SetUp, which replaces the pet and boss and resets the shared model. A score
 * event updates the model first, then HandleBulletAttack announces the bullets now earned as one
 * batch. Batches that arrive through OnEvent wait in mBatches until UpdateBullets has fired them
 * one bullet at a time.
 */
#include "PuzzleFightBossAI.h"

#include <iterator>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "FruitBulletSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleBossActorAI.h"
#include "PuzzleBossActorVisual.h"
#include "PuzzleFightBossData.h"
#include "PuzzleGameManager.h"
#include "PuzzlePetActorVisual.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI PuzzleFightBossAI::sRTTI("PuzzleFightBossAI", &Talum::AIComponent::sRTTI);

namespace {

constexpr float kBossEnterDelay = 1.0f;  // seconds

PuzzleFightBossData& Fight() {
    PuzzleFightBossData::Create();
    return *PuzzleFightBossData::self;
}

}  // namespace

void PuzzleFightBossAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mEnabled = true;
}

void PuzzleFightBossAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || SignedInPlayer() == nullptr) return;
    switch (event->mID) {
        case kEvtStageStarted:
            SetUp();
            break;
        case kPetAttackRequest:
            VeyRound::PostToEntity(mPetEntity, kPetAttackCommand);
            break;
        case kEvtMyPetBulletsFire:
            // Stores a copy, because UpdateBullets changes the timer and count of its batch over
            // many frames.
            if (event->mData != nullptr) mBatches.push_back(*static_cast<const PuzzleBulletData*>(event->mData));
            break;
        case EVENT_PUZZLE_PASS_SCORE:
            if (event->mData == nullptr) break;
            // The model has to take the new score first, as HandleBulletAttack reads the earned
            // bullets from it.
            Fight().OnScoreChanged(*static_cast<const std::int32_t*>(event->mData));
            HandleBulletAttack();
            break;
        default:
            break;
    }
}

void PuzzleFightBossAI::SetUp() {
    // A later stage of the same scene brings its own pet and boss.
    RemoveEntity(mPetEntity);
    RemoveEntity(mBossEntity);
    // InitPet and InitBoss can return without creating anything, so the ids are cleared here;
    // otherwise they would still name the removed entities.
    mPetEntity = 0;
    mBossEntity = 0;
    // Bullets left from the previous stage must not be fired at the new boss.
    mBatches.clear();
    // A weekly-contest stage has no fight.
    if (PuzzleGameData::GetInstance()->mIsWeekGame) return;
    InitPet();
    InitBoss();
    mInitialised = true;
    Fight().Init();
    // Posted last, so that the entities and the model are in place when the level hears of the
    // fight.
    VeyRound::PostToEntityManager(FightBoss::kLevelBossFightReady);
}

void PuzzleFightBossAI::InitPet() {
    Player* player = SignedInPlayer();
    const std::int32_t petId = PuzzleFightBossData::FindFightPetId(player);
    // FindFightPetId gives -1 for a null player or a null pet system, so this return also guards
    // the dereferences further down.
    if (petId <= 0) return;
    Talum::Entity* pet = CreateFromTemplate("PuzzlePetActor");
    if (pet == nullptr) return;
    mPetEntity = pet->GetID();
    if (PuzzlePetActorVisual* visual = PuzzlePetActorVisual::Of(pet)) {
        visual->ChangeAvatar(player->GetPetSystem()->GetPetAvatarIndex(petId), false);
    }
}

void PuzzleFightBossAI::InitBoss() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const CSStageSimpleInfo* stage = puzzle.GetStageSimpleInfo(puzzle.mCurStageID);
    // A boss id of 0 means the stage has no boss, and mBossEntity stays 0.
    if (stage == nullptr || stage->bossId == 0) return;
    Talum::Entity* boss = CreateFromTemplate("PuzzleBossActor");
    if (boss == nullptr) return;
    mBossEntity = boss->GetID();
    if (PuzzleBossActorAI* ai = PuzzleBossActorAI::Of(boss)) ai->mEnterDelay = kBossEnterDelay;
    const PkgCS::StageBossCfg* config = puzzle.GetPuzzleBossCfgByBossID(stage->bossId);
    PuzzleBossActorVisual* visual = PuzzleBossActorVisual::Of(boss);
    // Without a configuration record the boss entity still exists, only without a skin set here.
    if (config != nullptr && visual != nullptr) visual->SetSkin(static_cast<std::int32_t>(config->value2));
}

void PuzzleFightBossAI::HandleBulletAttack() {
    PuzzleFightBossData& fight = Fight();
    if (fight.IsBossDown()) return;
    // Counts only bullets not yet announced: at 50 points per bullet, a score of 180 earns 3, and
    // with 2 already counted n is 1.
    const std::int32_t n = fight.GetFruitValidAttackNum();
    if (n < 1) return;
    Player* player = SignedInPlayer();
    PuzzleBulletData batch;
    batch.avatar = player != nullptr ? player->GetFruitBulletSystem().GetCurLevelAvatarNameIndex() : 0;
    batch.count = n;
    // Ties the batch to the present score; a later rollback raises the model's number, and damage
    // with the old one is ignored.
    batch.damageSequence = fight.mDamageSequence;
    VeyRound::PostToAIManager(kEvtMyPetBulletsFire, &batch);
    // Counted when announced and not when fired, so the next score event does not hand out the
    // same bullets again.
    fight.AddFruitAttacks(n);
}

void PuzzleFightBossAI::OnUpdate(float dt) {
    Talum::AIComponent::OnUpdate(dt);
    UpdateBullets(dt);
}

void PuzzleFightBossAI::UpdateBullets(float dt) {
    PuzzleFightBossData& fight = Fight();
    for (auto it = mBatches.begin(); it != mBatches.end();) {
        PuzzleBulletData& batch = *it;
        if (fight.IsBossDown()) {
            // An emptied batch is erased at the end of this pass, so no bullets are left over once
            // the boss is down.
            batch.count = 0;
        } else {
            batch.fireTimer += dt;
            // At most one bullet per batch and update, and the time beyond the interval is
            // dropped. With an interval of 0.1 and steps of 0.04, the shot falls on the third step
            // at 0.12 and the timer restarts from 0.
            if (batch.fireTimer >= fight.GetBulletFireInterval()) {
                PuzzleBulletData shot = batch;
                shot.count = 1;
                // Read at the moment of firing, so a bullet level gained while the batch waits
                // already applies to its remaining bullets.
                shot.power = fight.GetCurrentBulletPower();
                VeyRound::PostToEntity(mEntity, kEvtPetBulletShot, &shot);
                batch.fireTimer = 0.0f;
                --batch.count;
            }
        }
        it = batch.count <= 0 ? mBatches.erase(it) : std::next(it);
    }
}

}  // namespace VeyGame
