/*
 * Draws the level boss, its hit effect and its damage numbers, following the state events that the
 * boss's AI posts to the same entity. Control also runs back: when the boss reaches its place or a
 * hurt animation ends, this component sets the AI to idle, which comes round again as an event and
 * starts the standing animation. OnCreate must have built the two actors first; until then events
 * and updates do nothing beyond the base class.
 */
#include "PuzzleBossActorVisual.h"

#include <string>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BossConfig.h"
#include "EnhanceActorRef.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "PuzzleBossActorAI.h"
#include "PuzzleFightBossEvents.h"
#include "Random.h"
#include "VeyRound.h"
#include "VeyTextHUD.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI PuzzleBossActorVisual::sRTTI("PuzzleBossActorVisual", &JqVisualComponent::sRTTI);

namespace {

constexpr unsigned kNoFile = 0xFFFFFFFFu;
constexpr float kDamageTextLife = 2.0f;  // seconds
constexpr int kBossPicturePart = 1;
// The asset set's animations: run, stand, hurt (a digit 1 to 3 follows "0"), down.
constexpr int kRun = 0;
constexpr int kStand = 1;
constexpr int kHurt = 2;
// An index into the animation names, not the AI's state of the same name, which is 4; the AI's
// states are therefore always written with their class.
constexpr int kDown = 3;

}  // namespace

PuzzleBossActorVisual* PuzzleBossActorVisual::Of(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(kFamilyJqVisual) : nullptr;
    // The visual family's slot may hold another component type, so the kind is checked before the
    // cast.
    return component != nullptr && component->GetRTTI()->IsKindOf(&sRTTI)
               ? static_cast<PuzzleBossActorVisual*>(component)
               : nullptr;
}

void PuzzleBossActorVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    mAssets.Initialize();
    mFitScale = DeviceScale();
    auto* root = new Zo2DSActorRef(nullptr);
    SetSprite(root, kNoFile);
    // The boss's final place comes from a control of the level page, so moving that control in the
    // layout moves the boss too.
    mTarget = ControlPosition("lab_Boss_Pos", FightBoss::kLevelHudPageType);
    mTarget.z = 0.0f;
    const ZoVector3 scale(mFitScale, mFitScale, 1.0f);
    mBoss = new EnhanceActorRef();
    // Starts at the configured x but already at the target's height, so the run in is level.
    mBoss->LocalTrans = ZoVector3(BattleValue(BattleDataConfig::kBossStartX) * mFitScale, mTarget.y, 0.0f);
    mBoss->LocalScale = scale;
    mBoss->mLocalChanged = true;
    // Hidden until kBossEnter, so the boss isn't seen standing at its start during the enter
    // delay.
    mBoss->SetVisible(false);
    mHitEffect = new EnhanceActorRef();
    mHitEffect->LocalTrans = mTarget;
    mHitEffect->LocalScale = scale;
    mHitEffect->mLocalChanged = true;
    mHitEffect->SetVisible(false);
    root->AddChild(mBoss);
    root->AddChild(mHitEffect);
}

void PuzzleBossActorVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
}

void PuzzleBossActorVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    if (mBoss == nullptr || !mBoss->IsArrived()) return;
    if (PuzzleBossActorAI* ai = PuzzleBossActorAI::Of(mEntity)) ai->ChangeState(PuzzleBossActorAI::kIdle);
    // Uses up the arrival. Left set, it would put the AI back to idle on every update and cut
    // short each later hurt or down state.
    mBoss->mArrived = false;
}

void PuzzleBossActorVisual::Play(EnhanceActorRef* actor, std::int32_t file, const std::string& name, bool loop) {
    PlayInPlace(*this, actor, static_cast<std::uint32_t>(file), name, loop);
}

void PuzzleBossActorVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || mBoss == nullptr) return;
    const PuzzleBossActorAI* ai = PuzzleBossActorAI::Of(mEntity);
    switch (event->mID) {
        case kBossEnter:
            Play(mBoss, mAssets.bossActorFile, mAssets.bossAnims[kRun], false);
            // Runs from wherever the boss is now to its place; OnUpdate notices the arrival and
            // ends the run.
            mBoss->SetTarget(mBoss->LocalTrans, mTarget);
            mBoss->SetSpeedParam(BattleValue(BattleDataConfig::kEnterSpeed) * mFitScale, 0.0f);
            mBoss->SetVisible(true);
            break;
        case kBossIdle:
            Play(mBoss, mAssets.bossActorFile, mAssets.bossAnims[kStand], true);
            mHitEffect->SetVisible(false);
            break;
        case kBossDown:
            Play(mBoss, mAssets.bossActorFile, mAssets.bossAnims[kDown], true);
            mHitEffect->SetVisible(false);
            break;
        case kBossHurt: {
            // A hurt event can still come in after the boss has gone down; playing it would
            // replace the down animation.
            if (ai != nullptr && ai->mState == PuzzleBossActorAI::kDown) break;
            // Picks one of three hurt animations: a remainder of 2 gives the ending "03".
            const std::string hurt = mAssets.bossAnims[kHurt] + "0" + std::to_string(Rand() % 3 + 1);
            Play(mBoss, mAssets.bossActorFile, hurt, false);
            mHitEffect->SetVisible(true);
            // Played once; OnAnimOver hides the effect when it finishes.
            Play(mHitEffect, mAssets.effectActorFile, mAssets.blowAnim, false);
            break;
        }
        case kBossDamageShown: {
            if (event->mData == nullptr) break;
            VeyTextHUDData text;
            // The data is the 32-bit damage figure that the AI's update passes along with this
            // event.
            text.text = std::to_string(*static_cast<const std::int32_t*>(event->mData));
            text.position = ZoVector2(mBoss->LocalTrans.x, mBoss->LocalTrans.y);
            text.lifeTime = kDamageTextLife;
            VeyTextHUD::CreateInstance(ATTACK_HITS_TEXT, text);
            break;
        }
        case kEvtVisualAnimOver:
            OnAnimOver(event->mData);
            break;
        default:
            break;
    }
}

// Tells the animations apart by name, since the boss and the hit effect both report their end
// here. The down name must match whole, while a hurt name only has to contain its stem, because it
// ends in 01, 02 or 03.
void PuzzleBossActorVisual::OnAnimOver(void* data) {
    const std::string name = AnimName(static_cast<Zo2DSActorRef*>(data));
    if (name == mAssets.bossAnims[kDown]) {
        std::int32_t id = static_cast<std::int32_t>(mEntity->GetID());
        VeyRound::PostToAIManager(kBossDownAnimOver, &id);
    } else if (name.find(mAssets.bossAnims[kHurt]) != std::string::npos) {
        PuzzleBossActorAI* ai = PuzzleBossActorAI::Of(mEntity);
        // Skipped while down, so a hurt animation that ends late can't stand a beaten boss up
        // again.
        if (ai != nullptr && ai->mState != PuzzleBossActorAI::kDown) ai->ChangeState(PuzzleBossActorAI::kIdle);
    } else if (name == mAssets.blowAnim) {
        mHitEffect->SetVisible(false);
    }
}

void PuzzleBossActorVisual::SetSkin(std::int32_t skin) {
    // Swaps one picture of the boss actor and leaves its animation alone; without a boss actor the
    // call does nothing.
    if (mBoss != nullptr) mBoss->ReplaceFrame(kBossPicturePart, mAssets.GetBossNormalFrameId(skin));
}

}  // namespace VeyGame
