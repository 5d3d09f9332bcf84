#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ActorPool.h"
#include "EnhanceActorRef.h"
#include "JqVisualComponent.h"
#include "ZoVector3.h"

namespace Talum {
class Entity;
class TransformComponent;
}  // namespace Talum

namespace VeyGame {

// The sprites of the boss attack layer (entity "BossEffectPlayer"): fruit bullets bursting out
// near the pet and flying into the boss area, pet icons flying from crushed pet blocks to the
// power panel, slippers thrown at the boss and the life bar of the current boss. Actors come from
// a pool of 50 that grows one at a time and never shrinks; finished ones go back at the start of
// the next update. Main thread only; the pool and the root actor own every actor.
class BossEffectVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    // Indices of the action files.
    enum ActionFile : unsigned {
        kPetEffectFile = 0,
        kPetFile,
        kPetIconFile,
        kIngameIconFile,
        kDirectInjuryFile,
        kFileCount
    };

    BossEffectVisual() = default;
    ~BossEffectVisual() override = default;
    BossEffectVisual(const BossEffectVisual&) = delete;
    BossEffectVisual& operator=(const BossEffectVisual&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new BossEffectVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    using JqVisualComponent::PlayAnim;
    // Plays the named animation of action file index file on actor; nothing for a null actor or
    // a file that did not load.
    void PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop);

    // The ids of the action files, by ActionFile index; 0xFFFFFFFF for a file that did not load.
    static std::vector<unsigned> LoadActionFiles();

    void OnBulletsShoot(float x, float y, int avatar, int count);
    void OnBlockExplode(float x, float y, int unused);
    void OnAttackBossDirect(unsigned x, unsigned y, int unused);
    // Hides the bar for maxLife < 1, else clips the fill to life / maxLife of its width.
    void ShowLifeBar(int life, int maxLife);

    EnhanceActorRef* GetActor();
    void ReturnActor(EnhanceActorRef* actor);
    void Expand(int n);
    // The fruit avatar's bullet picture in place of the actor's first part.
    static void SetBulletSkin(EnhanceActorRef* actor, int avatar);

    // The visual of an entity, or null.
    static BossEffectVisual* Of(Talum::Entity* entity);

    ActorPool<EnhanceActorRef> mPool;
    Talum::TransformComponent* mTransform = nullptr;
    float mScreenScale = 1.0f;
    std::vector<unsigned> mActionFiles;
    std::list<EnhanceActorRef*> mBullets;
    std::list<EnhanceActorRef*> mBlocks;
    std::list<EnhanceActorRef*> mRecycle;
    std::list<EnhanceActorRef*> mSlippers;
    EnhanceActorRef* mLifeFill = nullptr;
    EnhanceActorRef* mLifeFrame = nullptr;
    ZoVector3 mFruitLT;
    ZoVector3 mFruitRB;
    ZoVector3 mBlockPanel;
    ZoVector3 mLifePanel;
    ZoVector3 mPetPosition;

private:
    void InitLifeBar();
    void UpdateRecycle();
    void UpdateBullets();
    void UpdateBlocks();
    void UpdateSlipper();
    void OnEventAnimOver(void* actor);
    // Takes an actor from the pool, places and scales it, plays the animation once and hangs it
    // below the root actor.
    EnhanceActorRef* Launch(const ZoVector3& at, float scale, unsigned file, const char* name);
    std::string AnimName(const EnhanceActorRef* actor) const;
};

}  // namespace VeyGame
