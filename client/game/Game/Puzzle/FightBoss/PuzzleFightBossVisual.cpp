/*
 * Flies fruit bullets at the level boss and reports their hits. A shot event makes OnBulletShot
 * take actors from mPool and store a copy of the shot for each in mBullets. From there animation
 * events drive the bullet: the end of the spawn animation starts the flight, and UpdateBullets
 * notices the arrival, posts the damage and starts the hit animation. The end of that animation
 * moves the actor from mBullets to mRecycle, and UpdateRecycle returns it to mPool. The three
 * containers never share an actor between calls, which keeps an actor from being reused while it
 * is still shown.
 */
#include "PuzzleFightBossVisual.h"

#include <string>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BossConfig.h"
#include "BossEffectVisual.h"
#include "DamagePayload.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "ParticleConfig.h"
#include "PuzzleFightBossData.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI PuzzleFightBossVisual::sRTTI("PuzzleFightBossVisual", &JqVisualComponent::sRTTI);

namespace {

constexpr unsigned kNoFile = 0xFFFFFFFFu;
constexpr int kBulletTrail = 4;       // particle template
constexpr float kHitTextLife = 2.0f;  // seconds
constexpr float kDepth = 300.0f;

const char kBulletSpawn[] = "Bullet_Spawn_Anim";
const char kBulletFly[] = "Bullet_Fly_Anim";
const char kBulletHit[] = "Bullet_Hit_Anim";

ZoVector3 LevelControl(const char* name) { return ControlPosition(name, FightBoss::kLevelHudPageType); }

PuzzleFightBossData* Fight() { return PuzzleFightBossData::self; }

}  // namespace

// The family lookup can return a different kind of visual, so the RTTI check has to come before
// the downcast.
PuzzleFightBossVisual* PuzzleFightBossVisual::Of(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(kFamilyJqVisual) : nullptr;
    return component != nullptr && component->GetRTTI()->IsKindOf(&sRTTI)
               ? static_cast<PuzzleFightBossVisual*>(component)
               : nullptr;
}

// Frees the idle actors alone; bullets in flight or waiting in mRecycle were attached below the
// root sprite and are left to it.
PuzzleFightBossVisual::~PuzzleFightBossVisual() {
    for (EnhanceActorRef* actor : mPool) {
        actor->Clear();
        actor->DeleteThis();
    }
    mPool.clear();
}

void PuzzleFightBossVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    // The timed round's bullet layer reads the same files.
    mActionFiles = BossEffectVisual::LoadActionFiles();
    mFitScale = DeviceScale();
    // The root sprite gets no action file of its own: it serves as the parent node of the bullets.
    SetSprite(new Zo2DSActorRef(nullptr), kNoFile);
    Expand(kPoolStart);
}

// The HUD positions are read once here and kept, so the HUD has to be able to answer by this time,
// and a later layout change is not followed.
void PuzzleFightBossVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
    if (mTransform != nullptr) mTransform->SetDepth(kDepth);
    mFruitLT = LevelControl("pan_FruitLT");
    mFruitRB = LevelControl("pan_FruitRB");
    mBlockPos = LevelControl("pan_Block");
    mLifePos = LevelControl("pan_Life");
    mPetPos = LevelControl("lab_Pet_Pos");
}

void PuzzleFightBossVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    UpdateRecycle();
    UpdateBullets();
}

void PuzzleFightBossVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    // Both handlers below dereference the payload, so an event without data has to stop here.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mData == nullptr) return;
    if (event->mID == kEvtVisualAnimOver) {
        OnAnimOver(event->mData);
    } else if (event->mID == kEvtPetBulletShot) {
        OnBulletShot(*static_cast<const PuzzleBulletData*>(event->mData));
    }
}

EnhanceActorRef* PuzzleFightBossVisual::TakeActor() {
    if (mPool.empty()) Expand(1);
    EnhanceActorRef* actor = mPool.front();
    mPool.pop_front();
    actor->Clear();
    return actor;
}

void PuzzleFightBossVisual::Expand(int n) {
    for (int i = 0; i < n; ++i) mPool.push_back(new EnhanceActorRef());
    mPoolSize += n;
}

// The file argument is an index into mActionFiles, not a file id. An index past the list or a slot
// holding kNoFile leaves the actor's animation as it was.
void PuzzleFightBossVisual::Play(EnhanceActorRef* actor, unsigned file, const char* name) {
    if (file >= mActionFiles.size() || mActionFiles[file] == kNoFile) return;
    PlayInPlace(*this, actor, mActionFiles[file], name, false);
}

void PuzzleFightBossVisual::OnBulletShot(const PuzzleBulletData& shot) {
    // An area under one unit gives no offset.
    const ZoVector3 spawn(mPetPos.x - static_cast<float>(RandBelow(mFruitRB.x - mFruitLT.x)),
                          mPetPos.y - static_cast<float>(RandBelow(mFruitRB.y - mFruitLT.y)), 0.0f);
    const float scale = BattleValue(BattleDataConfig::kBulletScale) * mFitScale;
    for (std::int32_t i = 0; i < shot.count; ++i) {
        EnhanceActorRef* actor = TakeActor();
        BossEffectVisual::SetBulletSkin(actor, shot.avatar);
        actor->LocalTrans = spawn;
        actor->LocalScale = ZoVector3(scale, scale, 1.0f);
        actor->mLocalChanged = true;
        actor->SetVisible(true);
        Play(actor, BossEffectVisual::kPetEffectFile, kBulletSpawn);
        if (ZoNode* root = GetSprite()) root->AddChild(actor);
        // The record is copied because the event's payload belongs to the sender, while power and
        // damageSequence are needed again when the bullet arrives.
        mBullets[actor] = shot;
    }
}

void PuzzleFightBossVisual::UpdateBullets() {
    for (auto& [actor, bullet] : mBullets) {
        if (!actor->IsArrived()) continue;
        // The damage carries the sequence stored at launch, not the current one, so that a bullet
        // fired before a rollback can be told from a later one.
        DamagePayload hit = DamagePayload::Sequenced(bullet.power, bullet.damageSequence);
        VeyRound::PostToAIManager(kEvtBossDamage, &hit);
        VeyRound::PostToEntityManager(kBossHurt);
        PostSound(kSoundBulletHit);
        Play(actor, BossEffectVisual::kPetEffectFile, kBulletHit);
        // The bullet stays in mBullets until its hit animation ends, so without this reset the
        // next update would post the same damage again.
        actor->mArrived = false;
    }
}

void PuzzleFightBossVisual::UpdateRecycle() {
    for (EnhanceActorRef* actor : mRecycle) {
        // OnAnimOver merely queues the actor, so it is not detached while its own animation event
        // is being handled. Skin frames and state are cleared before the actor can be taken for
        // another shot.
        if (ZoNode* parent = actor->GetParent()) parent->RemoveChildEntry(actor);
        actor->SetParent(nullptr);
        actor->ClearReplaceFrames();
        actor->Clear();
        mPool.push_back(actor);
    }
    mRecycle.clear();
}

void PuzzleFightBossVisual::OnAnimOver(void* data) {
    // The void pointer is first turned back into the base type it was sent as, then downcast. The
    // lookup that follows compares the pointer without dereferencing it, so actors that are not
    // bullets of this visual drop out. The end of a fly animation matches neither branch below;
    // arrival is what ends a flight.
    auto* actor = static_cast<EnhanceActorRef*>(static_cast<Zo2DSActorRef*>(data));
    auto bullet = mBullets.find(actor);
    if (bullet == mBullets.end()) return;
    const std::string name = AnimName(actor);
    if (name == kBulletSpawn) {
        Play(actor, BossEffectVisual::kPetEffectFile, kBulletFly);
        const ZoVector3 target(mFruitLT.x + static_cast<float>(RandBelow(mFruitRB.x - mFruitLT.x)),
                               mFruitLT.y + static_cast<float>(RandBelow(mFruitRB.y - mFruitLT.y)), 0.0f);
        actor->SetTarget(actor->LocalTrans, target);
        actor->SetSpeedParam(BattleValue(BattleDataConfig::kBulletSpeed) * mFitScale, 0.0f);
        actor->AddParticle(ParticleConfig::GetTemplate(kBulletTrail));
        actor->ParticleActive();
    } else if (name == kBulletHit) {
        mBullets.erase(bullet);
        PuzzleFightBossData* fight = Fight();
        // A bullet that lands on a boss already down still hits, but shows no number.
        if (fight != nullptr && !fight->IsBossDown()) {
            VeyTextHUDData text;
            text.text = std::to_string(fight->GetCurrentBulletPower());
            text.position = ZoVector2(actor->LocalTrans.x, actor->LocalTrans.y);
            text.lifeTime = kHitTextLife;
            VeyTextHUD::CreateInstance(ATTACK_HITS_TEXT, text);
        }
        mRecycle.push_back(actor);
    }
}

}  // namespace VeyGame
