#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "ActorPool.h"
#include "EnhanceActorRef.h"
#include "PvpActorVisualBase.h"
#include "ZoVector3.h"

namespace VeyGame {

struct Bullet_Data;

// The sprites of one side's PvP attack layer: fruit bullets from spawn to hit, pet icons flying to
// the block panel, and the direct attacks of the pets' skills (slippers, dye, locks). Effect actors
// come from a pool of 50 that grows one at a time and never shrinks; finished ones return at the
// start of the next update. Main thread only.
class PvpAttackVisual : public PvpActorVisualBase {
public:
    static const Talum::RTTI sRTTI;
    static constexpr int kInitialPool = 50;

    // What a bullet actor carries to its hit.
    struct BulletRecord {
        std::int32_t damage = 0;
        std::int32_t hitsPet = 1;
        float targetX = 0.0f;
        float targetY = 0.0f;
    };

    PvpAttackVisual() = default;
    ~PvpAttackVisual() override = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PvpAttackVisual(); }
    // Reads "Layer", loads the six action files and fills the pool.
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    // Takes the side and reads the page positions of its effects.
    void InitUI(bool side);
    void OnBulletsShoot(const Bullet_Data* bullets);
    void OnBlockExplode(float x, float y);
    // The player's direct attacks from (x, y): 4 slipper, 5 dye, 6 lock; other kinds show nothing.
    void OnAttackBossDirect(unsigned x, unsigned y, int kind);
    // The rival's direct attacks on the player: 4 lock, 3 dye, 1 slipper.
    void OnAttackEneBossDirect(int kind);
    void OnEventAnimOver(Talum::Event* event);
    // Plays a named animation of action file index file (0 to 5) and notes the name.
    void PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop = false, bool shift = false,
                  float fraction = 0.5f);

    EnhanceActorRef* GetActor();
    void ReturnActor(EnhanceActorRef* actor);
    void Expand(int n);
    void SetBulletSkin(EnhanceActorRef* actor, int avatar);

    void UpdateRecycle();
    void UpdateBullets();
    void UpdateBlocks();
    void UpdateAttackAnim();

    // Actors in use hang below the root, which the base deletes; idle ones belong to the pool.
    ActorPool<EnhanceActorRef> pool;
    std::vector<std::uint32_t> actionFiles;
    std::list<EnhanceActorRef*> bullets;
    std::list<EnhanceActorRef*> blocks;
    std::list<EnhanceActorRef*> recycle;
    std::list<EnhanceActorRef*> attackAnims;
    std::map<const EnhanceActorRef*, BulletRecord> records;
    bool side = true;
    ZoVector3 fruitLT;
    ZoVector3 blockPanel;
    ZoVector3 gun;
    ZoVector3 otherPet;
    ZoVector3 lock;
    ZoVector3 rivalLock;

private:
    // Takes an actor, places and scales it, plays an animation and hangs it below the root.
    EnhanceActorRef* Spawn(const ZoVector3& at, float scale, unsigned file, const std::string& name);
    void Recycle(std::list<EnhanceActorRef*>& from, EnhanceActorRef* actor);
    // Lands a slipper on the attacked side and books its damage.
    void LandSlipper(bool rival);
};

}  // namespace VeyGame
