/*
 * Turns the state announcements of the boss logic into animations on two actors, the boss and its
 * hit effect, and reports back when they are over. The loop runs both ways: the logic posts an
 * event, the visual plays the matching animation, and the arrival or the end of a hurt animation
 * sets the logic to idle, which is announced here again. The end of the down animation goes to the
 * AI manager with the entity's id. Damage numbers appear as floating text at the boss's current
 * position.
 */
#include "BossActorVisual.h"

#include <string>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BossActorAI.h"
#include "BossConfig.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "Random.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI BossActorVisual::sRTTI("BossActorVisual", &JqVisualComponent::sRTTI);

namespace {

constexpr unsigned kNoFile = 0xFFFFFFFFu;
constexpr float kDamageTextLife = 2.0f;
// Frame slots of the boss actor.
constexpr int kBossPicturePart = 1;
constexpr int kDropPicturePart = 2;

// The kind is checked before the cast because an entity may hold another type of AI component;
// then, as for a null entity, the result is null and callers skip the state change.
BossActorAI* BossAI(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(Talum::kFamilyAI) : nullptr;
    return component != nullptr && component->GetRTTI()->IsKindOf(&BossActorAI::sRTTI)
               ? static_cast<BossActorAI*>(component)
               : nullptr;
}

}  // namespace

BossActorVisual* BossActorVisual::Of(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(kFamilyJqVisual) : nullptr;
    return component != nullptr && component->GetRTTI()->IsKindOf(&sRTTI) ? static_cast<BossActorVisual*>(component)
                                                                          : nullptr;
}

void BossActorVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    mAssets.Initialize();
    mFitScale = DeviceScale();
    // The root holds no animation of its own; it carries the two actors as their common parent.
    auto* root = new Zo2DSActorRef(nullptr);
    SetSprite(root, kNoFile);
    mTarget = ControlPosition("pan_Boss");
    mTarget.z = 0.0f;
    mBoss = new EnhanceActorRef();
    // The boss starts at the configured x but already at the target's y, so the run-in is
    // horizontal. The configured x is in unscaled units: 800 at a fit scale of 0.5 becomes 400.
    mBoss->LocalTrans = ZoVector3(BattleValue(BattleDataConfig::kBossStartX) * mFitScale, mTarget.y, 0.0f);
    const float scale = BattleValue(BattleDataConfig::kBossScale) * mFitScale;
    mBoss->LocalScale = ZoVector3(scale, scale, 1.0f);
    mBoss->mLocalChanged = true;
    mBoss->SetVisible(false);
    mHitEffect = new EnhanceActorRef();
    // The hit effect sits at the target, where the boss stands after its run-in, and does not
    // follow the boss.
    mHitEffect->LocalTrans = mTarget;
    mHitEffect->LocalScale = ZoVector3(mFitScale, mFitScale, 1.0f);
    mHitEffect->mLocalChanged = true;
    mHitEffect->SetVisible(false);
    root->AddChild(mBoss);
    root->AddChild(mHitEffect);
}

void BossActorVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
}

void BossActorVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    if (mBoss != nullptr && mBoss->IsArrived()) {
        // Leaves the entering state; the idle announcement that follows starts the standing
        // animation.
        if (BossActorAI* ai = BossAI(mEntity)) ai->ChangeState(BossActorAI::kIdle);
        // Reset so that one arrival leads to one state change. Left set, it would force the boss
        // back to idle on every frame, even while hurt or down.
        mBoss->mArrived = false;
    }
}

void BossActorVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    // The test of mBoss covers mHitEffect too, since OnCreate makes both.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || mBoss == nullptr) return;
    const std::uint32_t pet = static_cast<std::uint32_t>(mAssets.bossActorFile);
    const std::uint32_t effect = static_cast<std::uint32_t>(mAssets.effectActorFile);
    switch (event->mID) {
        case kBossEnter:
            PlayInPlace(*this, mBoss, pet, mAssets.bossAnims[0], false);
            // The run starts from wherever the actor now is, and OnUpdate watches for its arrival
            // at mTarget.
            mBoss->SetTarget(mBoss->LocalTrans, mTarget);
            mBoss->SetSpeedParam(BattleValue(BattleDataConfig::kEnterSpeed) * mFitScale, 0.0f);
            mBoss->SetVisible(true);
            break;
        // Idle is the one animation played with a true last argument; the others end and are
        // followed up under kEvtVisualAnimOver.
        case kBossIdle:
            PlayInPlace(*this, mBoss, pet, mAssets.bossAnims[1], true);
            mHitEffect->SetVisible(false);
            break;
        case kBossDown:
            PlayInPlace(*this, mBoss, pet, mAssets.bossAnims[3], false);
            mHitEffect->SetVisible(false);
            break;
        case kBossHurt: {
            // Picks one of three hurt variants by adding 01, 02 or 03 to the base name.
            const std::string hurt = mAssets.bossAnims[2] + "0" + std::to_string(Rand() % 3 + 1);
            PlayInPlace(*this, mBoss, pet, hurt, false);
            mHitEffect->SetVisible(true);
            PlayInPlace(*this, mHitEffect, effect, mAssets.blowAnim, false);
            break;
        }
        case kBossDamageShown: {
            if (event->mData == nullptr) break;
            VeyTextHUDData text;
            text.text = std::to_string(*static_cast<const int*>(event->mData));
            text.position = ZoVector2(mBoss->LocalTrans.x, mBoss->LocalTrans.y);
            // Seconds the number stays on screen.
            text.lifeTime = kDamageTextLife;
            VeyTextHUD::CreateInstance(ATTACK_HITS_TEXT, text);
            break;
        }
        case kEvtVisualAnimOver: {
            const std::string name = AnimName(static_cast<Zo2DSActorRef*>(event->mData));
            // The ended animation is identified by name alone. The down name must match exactly,
            // while a hurt name needs a substring search because of its variant suffix.
            if (name == mAssets.bossAnims[3]) {
                // The id tells the receiver which boss has finished, as the event goes to the
                // manager and not to this entity.
                int id = static_cast<int>(mEntity->GetID());
                VeyRound::PostToAIManager(kBossDownAnimOver, &id);
            } else if (name.find(mAssets.bossAnims[2]) != std::string::npos) {
                if (BossActorAI* ai = BossAI(mEntity)) ai->ChangeState(BossActorAI::kIdle);
            } else if (name == mAssets.blowAnim) {
                mHitEffect->SetVisible(false);
            }
            break;
        }
        default:
            break;
    }
}

void BossActorVisual::SetSkin(std::int32_t skin, std::int32_t dropKind, std::int32_t propId) {
    if (mBoss == nullptr) return;
    mBoss->ReplaceFrame(kBossPicturePart, mAssets.GetBossNormalFrameId(skin));
    // Stays -1, meaning no drop picture, for a kind outside 0 to 4. The frame is replaced even
    // then, so a drop set by an earlier call does not linger.
    int drop = -1;
    switch (dropKind) {
        case 0:
            drop = mAssets.coinDropFrame;
            break;
        case 1:
            drop = mAssets.diamondDropFrame;
            break;
        case 2:
        case 3:
            drop = mAssets.petDropFrame;
            break;
        case 4:
            drop = mAssets.GetPropDropFrameId(propId);
            break;
        default:
            break;
    }
    mBoss->ReplaceFrame(kDropPicturePart, drop);
}

}  // namespace VeyGame
