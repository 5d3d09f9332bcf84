/*
 * Places the pet's actors on the level HUD and switches them between standing, attacking and
 * showing power. OnAttackStart raises mAttacking, which PuzzlePetActorAI reads as busy, and
 * OnUpdate drops it again at the first update that finds the skill background visible. The next
 * attack can therefore begin without waiting for the skill animation to end.
 */
#include "PuzzlePetActorVisual.h"

#include "BattleFx.h"
#include "EnhanceActorRef.h"
#include "Entity/Entity.h"
#include "PuzzleFightBossEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI PuzzlePetActorVisual::sRTTI("PuzzlePetActorVisual", &PetActorVisual::sRTTI);

PuzzlePetActorVisual* PuzzlePetActorVisual::Of(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(kFamilyJqVisual) : nullptr;
    // The slot is looked up by component family, so the RTTI check is what makes the downcast
    // valid.
    return component != nullptr && component->GetRTTI()->IsKindOf(&sRTTI)
               ? static_cast<PuzzlePetActorVisual*>(component)
               : nullptr;
}

void PuzzlePetActorVisual::OnFinalize() {
    // Calls JqVisualComponent directly, so a PetActorVisual version of this step does not run; the
    // placement comes from EnterStage below. OnUpdate bypasses PetActorVisual in the same way.
    JqVisualComponent::OnFinalize();
    EnterStage("lab_Pet_Pos", FightBoss::kLevelHudPageType, DeviceScale());
}

void PuzzlePetActorVisual::OnUpdate(float seconds) {
    JqVisualComponent::OnUpdate(seconds);
    if (mSkillBg == nullptr || !mSkillBg->IsVisible() || !mAttacking) return;
    mAttacking = false;
    if (mAttackOver) OnAttackOver();
}

void PuzzlePetActorVisual::ShowPowerAnim(bool show) {
    if (mPower == nullptr) return;
    mPower->SetVisible(show);
    if (show)
        PlayInPlace(*this, mPower, static_cast<std::uint32_t>(mAssets.effectActorFile), mAssets.effectAnims[3], true);
}

// The actor's own visibility is the only record of the power state; PuzzlePetActorAI compares
// against it.
bool PuzzlePetActorVisual::WasPowerAnimVisible() const { return mPower != nullptr && mPower->IsVisible(); }

void PuzzlePetActorVisual::OnStandScene() {
    mStandBg->SetVisible(true);
    PlayInPlace(*this, mStandBg, static_cast<std::uint32_t>(mAssets.effectActorFile), mAssets.effectAnims[2], true);
    PlayInPlace(*this, mBody, static_cast<std::uint32_t>(mAssets.petActorFile), mAssets.petAnims[1], true);
}

void PuzzlePetActorVisual::OnAttackStart() {
    // The pet's damage reaches the boss through the fight's logic.
    PlayAttack();
    PostSound(kSoundPetAttack);
    mAttacking = true;
    mAttackOver = false;
}

void PuzzlePetActorVisual::OnAttackOver() {
    // Both skill actors are hidden before the standing pair is shown, so the two scenes do not
    // overlap.
    mSkill->SetVisible(false);
    mSkillBg->SetVisible(false);
    OnStandScene();
    mAttacking = false;
    mAttackOver = true;
}

}  // namespace VeyGame
