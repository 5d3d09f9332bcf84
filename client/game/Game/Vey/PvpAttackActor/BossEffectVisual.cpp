/*
 * Runs short flights of pooled sprite actors and turns their landings into game events. OnEvent
 * launches an actor and files it in the list for its kind; from there its progress is driven by
 * two things, the end of an animation and the arrival at a target. OnEventAnimOver reads the
 * finished animation's name to choose the next stage, while the update passes watch for arrivals,
 * post the damage or attack request and start the hit animation. When that ends the actor moves to
 * mRecycle, and the next update returns it to the pool. An actor missing from its list is ignored
 * by both, so list membership must stay exact.
 */
#include "BossEffectVisual.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BossConfig.h"
#include "Bullet_Data.h"
#include "DamagePayload.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "ParticleConfig.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "VeyViewEvents.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI BossEffectVisual::sRTTI("BossEffectVisual", &JqVisualComponent::sRTTI);

namespace {

// Marks an action file without an id; PlayAnim refuses it. The root actor gets it too, as it is
// made without an animation of its own.
constexpr unsigned kNoFile = 0xFFFFFFFFu;
constexpr int kPoolStart = 50;
// Particle templates of the trails.
constexpr int kBulletTrail = 4;
constexpr int kIconTrail = 5;
constexpr float kHitTextLife = 2.0f;

// Indexed by ActionFile, so the rows must keep the order of that enum: row 2 is what kPetIconFile
// plays.
const char* const kActionFiles[BossEffectVisual::kFileCount][2] = {
    {"Game/Action/", "Pet_effect.zoAction"},     {"UI/Action/Menu/", "pet.zoAction"},
    {"Game/Action/", "peticon.zoAction"},        {"UI/Action/Menu/", "UI_icon_ingame.zoAction"},
    {"Game/Action/", "DirectInjury_1.zoAction"},
};

// These names also serve as the stage of an actor: OnEventAnimOver compares the finished animation
// with them, so a renamed animation would stop its actor from moving on.
const char kBulletSpawn[] = "Bullet_Spawn_Anim";
const char kBulletFly[] = "Bullet_Fly_Anim";
const char kBulletHit[] = "Bullet_Hit_Anim";
const char kIconPow1[] = "peticon_pow1";
const char kIconPow2[] = "peticon_pow2";
const char kIconPow3[] = "peticon_pow3";
const char kLifeBar[] = "Life_Bar_Anim";
const char kLifeFill[] = "Life_Anim";
const char kSlipperFly[] = "Zha_1";
const char kSlipperHitAnim[] = "ShouJi_1";

// LocalScale and LocalTrans are plain members, so each write has to raise mLocalChanged by hand.
void Scale(EnhanceActorRef* actor, float scale) {
    actor->LocalScale = ZoVector3(scale, scale, 1.0f);
    actor->mLocalChanged = true;
}

void Place(EnhanceActorRef* actor, const ZoVector3& at) {
    actor->LocalTrans = at;
    actor->mLocalChanged = true;
}

void Unhook(EnhanceActorRef* actor) {
    if (ZoNode* parent = actor->GetParent()) parent->RemoveChildEntry(actor);
    actor->SetParent(nullptr);
}

// Erases the first match and returns at once, since the iterator is no longer valid after the
// erase. The false result lets callers ignore actors that are not in the list they expect.
bool Drop(std::list<EnhanceActorRef*>& list, EnhanceActorRef* actor) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == actor) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<unsigned> BossEffectVisual::LoadActionFiles() {
    std::vector<unsigned> files(kFileCount, kNoFile);
    if (Zo2DSActorFileMgr::sInstance != nullptr) {
        for (unsigned i = 0; i < kFileCount; ++i) {
            files[i] = Zo2DSActorFileMgr::sInstance->GetFileID(kActionFiles[i][0], kActionFiles[i][1], true);
        }
    }
    return files;
}

BossEffectVisual* BossEffectVisual::Of(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(kFamilyJqVisual) : nullptr;
    // The family lookup may yield another kind of visual, so the type is checked before the cast.
    return component != nullptr && component->GetRTTI()->IsKindOf(&sRTTI) ? static_cast<BossEffectVisual*>(component)
                                                                          : nullptr;
}

void BossEffectVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    mActionFiles = LoadActionFiles();
    mScreenScale = DeviceScale();
    SetSprite(new Zo2DSActorRef(nullptr), kNoFile);
    mPool.Refill(kPoolStart);
}

void BossEffectVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
    if (mTransform != nullptr) mTransform->SetDepth(300.0f);
    mFruitLT = ControlPosition("pan_FruitLT");
    mFruitRB = ControlPosition("pan_FruitRB");
    mBlockPanel = ControlPosition("pan_Block");
    mLifePanel = ControlPosition("pan_Life");
    mPetPosition = ControlPosition("pan_Pet");
    // Has to come after the control lookups and OnCreate: it places the bars at mLifePanel, scales
    // them by mScreenScale and hangs them below the root sprite.
    InitLifeBar();
}

void BossEffectVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    // Queued actors have already left the three flight lists, so the passes below never touch one
    // that has just gone back to the pool.
    UpdateRecycle();
    UpdateBullets();
    UpdateBlocks();
    UpdateSlipper();
}

void BossEffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    // The payload type follows from the event id alone and is cast unchecked, so a sender must
    // match the type used in each case. Events without a payload stop here.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mData == nullptr) return;
    switch (event->mID) {
        case kEvtVisualAnimOver:
            OnEventAnimOver(event->mData);
            break;
        case kEvtPetBulletShot: {
            const auto* shot = static_cast<const Bullet_Data*>(event->mData);
            OnBulletsShoot(shot->startX, shot->startY, shot->avatar, shot->count);
            break;
        }
        case kEvtPetBlockCrashed: {
            const auto* point = static_cast<const float*>(event->mData);
            OnBlockExplode(point[0], point[1], 0);
            break;
        }
        case kEvtPetShieldItemErased: {
            const auto* cell = static_cast<const std::int32_t*>(event->mData);
            const VeyGameConfig* config = VeyRound::Config();
            if (config == nullptr) break;
            // The payload holds grid cells while slippers start at world positions. The cast to
            // whole units drops any fraction, so 120.7 becomes 120.
            const auto point = config->GridToWorld(cell[0], cell[1]);
            OnAttackBossDirect(static_cast<unsigned>(point.first), static_cast<unsigned>(point.second), 0);
            break;
        }
        default:
            break;
    }
}

void BossEffectVisual::PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop) {
    if (actor == nullptr || file >= mActionFiles.size() || mActionFiles[file] == kNoFile) return;
    PlayInPlace(*this, actor, mActionFiles[file], name, loop);
}

std::string BossEffectVisual::AnimName(const EnhanceActorRef* actor) const {
    const Zo2DSActor* played = actor != nullptr ? actor->GetActor() : nullptr;
    return played != nullptr ? played->mName : std::string();
}

EnhanceActorRef* BossEffectVisual::GetActor() {
    EnhanceActorRef* actor = mPool.Take();
    actor->Clear();
    return actor;
}

// The caller must first unhook the actor from the root and take it out of every list; otherwise an
// actor waiting in the pool could still be reached and be handed out a second time.
void BossEffectVisual::ReturnActor(EnhanceActorRef* actor) {
    if (actor == nullptr) return;
    actor->Clear();
    mPool.Give(actor);
}

void BossEffectVisual::Expand(int n) { mPool.Expand(n); }

// The caller has to store the result in the list that OnEventAnimOver checks for this animation,
// or the actor is never recycled.
EnhanceActorRef* BossEffectVisual::Launch(const ZoVector3& at, float scale, unsigned file, const char* name) {
    EnhanceActorRef* actor = GetActor();
    Place(actor, at);
    Scale(actor, scale);
    actor->SetVisible(true);
    PlayAnim(actor, file, name, false);
    if (ZoNode* root = GetSprite()) root->AddChild(actor);
    return actor;
}

void BossEffectVisual::UpdateRecycle() {
    for (EnhanceActorRef* actor : mRecycle) {
        Unhook(actor);
        // Takes off the bullet picture set by SetBulletSkin, so that the actor's next use, perhaps
        // as a pet icon, does not inherit it.
        actor->ClearReplaceFrames();
        ReturnActor(actor);
    }
    mRecycle.clear();
}

void BossEffectVisual::InitLifeBar() {
    // A repeated call keeps the existing pair. The bars are created directly, not taken from the
    // pool, and never enter the flight lists.
    if (mLifeFill != nullptr || mLifeFrame != nullptr) return;
    ZoNode* root = GetSprite();
    mLifeFrame = new EnhanceActorRef();
    mLifeFill = new EnhanceActorRef();
    for (EnhanceActorRef* bar : {mLifeFrame, mLifeFill}) {
        Place(bar, mLifePanel);
        Scale(bar, mScreenScale);
        if (root != nullptr) root->AddChild(bar);
    }
    PlayAnim(mLifeFrame, kIngameIconFile, kLifeBar, false);
    PlayAnim(mLifeFill, kIngameIconFile, kLifeFill, false);
    mLifeFrame->SetVisible(false);
    mLifeFill->SetVisible(false);
}

void BossEffectVisual::ShowLifeBar(int life, int maxLife) {
    if (mLifeFill == nullptr || mLifeFrame == nullptr) return;
    // Also keeps the division below from dividing by zero.
    if (maxLife < 1) {
        mLifeFill->SetVisible(false);
        mLifeFrame->SetVisible(false);
        return;
    }
    const ZoRect bounds = mLifeFill->GetFinalBounding();
    const int left = static_cast<int>(bounds.left);
    // Wide bounds (a fill not laid out yet) must not overflow the share; life is kept within 0..max.
    const std::int64_t width = static_cast<std::int64_t>(bounds.right) - left;
    // Multiplies before dividing to keep precision. With left 100, right 300, life 30 and maxLife
    // 120, the width is 200, shown is 200 * 30 / 120 = 50, and the clip ends at x 150.
    const std::int64_t shown = width * std::min(std::max(life, 0), maxLife) / maxLife;
    mLifeFill->mClipRect =
        ZoRect(left, static_cast<int>(bounds.top), static_cast<int>(left + shown), static_cast<int>(bounds.bottom));
    mLifeFill->mClipOn = true;
    mLifeFill->SetVisible(true);
    mLifeFrame->SetVisible(true);
}

void BossEffectVisual::OnBulletsShoot(float x, float y, int avatar, int count) {
    (void)x;
    (void)y;
    // Looks the panel up again while neither coordinate is above zero, as when the earlier lookup
    // gave the origin.
    if (mPetPosition.x < 1e-7f && mPetPosition.y < 1e-7f) mPetPosition = ControlPosition("pan_Pet");
    // Drawn once per call, so all bullets of one call start at the same point; they part only when
    // each gets its own target after the spawn animation.
    const int dx = RandBelow(mFruitRB.x - mFruitLT.x);
    const int dy = RandBelow(mFruitRB.y - mFruitLT.y);
    const float scale = BattleValue(BattleDataConfig::kBulletScale) * mScreenScale;
    for (int i = 0; i < count; ++i) {
        EnhanceActorRef* actor = GetActor();
        SetBulletSkin(actor, avatar);
        Place(actor, ZoVector3(mPetPosition.x - static_cast<float>(dx), mPetPosition.y - static_cast<float>(dy), 0.0f));
        Scale(actor, scale);
        actor->SetVisible(true);
        PlayAnim(actor, kPetEffectFile, kBulletSpawn, false);
        if (ZoNode* root = GetSprite()) root->AddChild(actor);
        mBullets.push_back(actor);
    }
}

void BossEffectVisual::SetBulletSkin(EnhanceActorRef* actor, int avatar) {
    if (actor == nullptr || Zo2DSFrameFileMgr::sInstance == nullptr) return;
    std::string name = "Bullet_ID_Normal_Frame";
    // Replaces the two letters "ID" at index 7: avatar 12 gives "Bullet_12_Normal_Frame".
    name.replace(7, 2, std::to_string(avatar));
    const std::uint32_t file = Zo2DSFrameFileMgr::sInstance->GetFileID("UI/Sprite/Menu/", "fruit.zoSprite", true);
    const Zo2DSFrameFile* frames = Zo2DSFrameFileMgr::sInstance->GetFile(file);
    const int frame = frames != nullptr ? frames->GetAssetID(name) : -1;
    // Without the sprite file or a picture of that name, frame is -1 and the actor keeps its own
    // picture.
    if (frame >= 0) actor->ReplaceFrame(0, frame);
}

void BossEffectVisual::OnBlockExplode(float x, float y, int unused) {
    (void)unused;
    // First of three stages: the icon bursts at the block, flies to mBlockPanel once this
    // animation ends, and plays its last animation on arrival.
    mBlocks.push_back(Launch(ZoVector3(x, y, 0.0f), mScreenScale, kPetIconFile, kIconPow1));
    PostSound(kSoundBlockExplode);
}

void BossEffectVisual::OnAttackBossDirect(unsigned x, unsigned y, int unused) {
    (void)unused;
    EnhanceActorRef* actor = Launch(ZoVector3(static_cast<float>(x), static_cast<float>(y), 0.0f), mScreenScale,
                                    kDirectInjuryFile, kSlipperFly);
    actor->SetTarget(ZoVector3(static_cast<float>(x), static_cast<float>(y), 0.0f), mFruitLT);
    // Slippers fly at 0.8 of the bullet speed: a speed of 500 at screen scale 2 gives 800. They
    // fly from the start, with no spawn stage before.
    actor->SetSpeedParam(
        static_cast<float>(static_cast<double>(BattleValue(BattleDataConfig::kBulletSpeed)) * mScreenScale * 0.8),
        0.0f);
    mSlippers.push_back(actor);
}

void BossEffectVisual::OnEventAnimOver(void* data) {
    auto* actor = static_cast<EnhanceActorRef*>(static_cast<Zo2DSActorRef*>(data));
    const std::string name = AnimName(actor);
    if (name == kBulletSpawn) {
        // Checks that the bullet is one of ours; it is then put back at the end of the list, still
        // in flight.
        if (!Drop(mBullets, actor)) return;
        mBullets.push_back(actor);
        PlayAnim(actor, kPetEffectFile, kBulletFly, false);
        // Each bullet aims at its own random point, offset from the left top corner of the fruit
        // area by draws from its width and height.
        const ZoVector3 target(mFruitLT.x + static_cast<float>(RandBelow(mFruitRB.x - mFruitLT.x)),
                               mFruitLT.y + static_cast<float>(RandBelow(mFruitRB.y - mFruitLT.y)), 0.0f);
        actor->SetTarget(actor->LocalTrans, target);
        actor->SetSpeedParam(BattleValue(BattleDataConfig::kBulletSpeed) * mScreenScale, 0.0f);
        actor->AddParticle(ParticleConfig::GetTemplate(kBulletTrail));
        actor->ParticleActive();
    } else if (name == kBulletHit) {
        if (!Drop(mBullets, actor)) return;
        const BattlePetVO& own = VeyRound::Values().myPets;
        VeyTextHUDData text;
        // An attack power of 20 with a bonus of 5 shows "25" in the ATTACKEX style; without a
        // bonus it shows "20" in the plain one.
        text.text = std::to_string(own.attackPower + own.attackPowerBonus);
        text.position = ZoVector2(actor->LocalTrans.x, actor->LocalTrans.y);
        text.lifeTime = kHitTextLife;
        VeyTextHUD::CreateInstance(own.attackPowerBonus > 0 ? ATTACKEX_HITS_TEXT : ATTACK_HITS_TEXT, text);
        mRecycle.push_back(actor);
    } else if (name == kIconPow1) {
        if (!Drop(mBlocks, actor)) return;
        mBlocks.push_back(actor);
        PlayAnim(actor, kPetIconFile, kIconPow2, false);
        actor->SetTarget(actor->LocalTrans, mBlockPanel);
        actor->SetSpeedParam(BattleValue(BattleDataConfig::kIconSpeed) * mScreenScale, 0.0f);
        actor->AddParticle(ParticleConfig::GetTemplate(kIconTrail));
        actor->ParticleActive();
    } else if (name == kIconPow3) {
        if (Drop(mBlocks, actor)) mRecycle.push_back(actor);
    } else if (name == kSlipperHitAnim) {
        if (Drop(mSlippers, actor)) mRecycle.push_back(actor);
    }
}

void BossEffectVisual::UpdateBullets() {
    BattlePetVO& own = VeyRound::Values().myPets;
    const int damage = own.attackPower + own.attackPowerBonus;
    // Walks a copy, so a handler run by the posts or animations below may change mBullets without
    // breaking the loop.
    for (EnhanceActorRef* actor : std::list<EnhanceActorRef*>(mBullets)) {
        if (!actor->IsArrived()) continue;
        DamagePayload hit = DamagePayload::Amount(damage);
        VeyRound::PostToEntity(mEntity, kEvtBossDamage, &hit);
        PostSound(kSoundBulletHit);
        PlayAnim(actor, kPetEffectFile, kBulletHit, false);
        // Cleared so that the same landing is not counted again next update; the bullet stays in
        // mBullets until its hit animation ends.
        actor->mArrived = false;
        --NormalAttackTotal(own);
    }
}

void BossEffectVisual::UpdateBlocks() {
    for (EnhanceActorRef* actor : std::list<EnhanceActorRef*>(mBlocks)) {
        if (!actor->IsArrived()) continue;
        // The attack request goes out when the icon reaches the panel, not when the block is
        // crushed.
        VeyRound::PostToEntity(mEntity, kPetAttackRequest);
        PlayAnim(actor, kPetIconFile, kIconPow3, false);
        actor->mArrived = false;
    }
}

void BossEffectVisual::UpdateSlipper() {
    UserGameVO& values = VeyRound::Values();
    for (EnhanceActorRef* actor : std::list<EnhanceActorRef*>(mSlippers)) {
        if (!actor->IsArrived()) continue;
        PlayAnim(actor, kDirectInjuryFile, kSlipperHitAnim, false);
        actor->mArrived = false;
        PostToAllEntities(kEvtSlipperHit);
        // With attacks off the hit is still shown and announced, but the pending damage stays
        // untouched. Other slippers that have landed keep their arrival flag and wait for the next
        // update.
        if (values.attacksOn == 0) return;
        BattlePetVO& own = values.myPets;
        // The slipper that lands first carries the whole pending sum: with 40 pending, the last
        // damage becomes 40, pending drops to 0 and 40 is posted. Unlike bullet damage, it goes to
        // the AI manager instead of this entity.
        LastSlipperDamage(own) = PendingSlipperDamage(own);
        PendingSlipperDamage(own) = 0;
        DamagePayload hit = DamagePayload::Amount(LastSlipperDamage(own));
        VeyRound::PostToAIManager(kEvtBossDamage, &hit);
    }
}

}  // namespace VeyGame
