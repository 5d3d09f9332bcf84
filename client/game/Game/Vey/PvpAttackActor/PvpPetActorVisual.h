#pragma once

#include <cstdint>
#include <string>

#include "GameAssets.h"
#include "PvpActorVisualBase.h"
#include "ZoVector3.h"

namespace VeyGame {

class EnhanceActorRef;
class PvpPetActorAI;

// The look of a pet in a live match: it walks in, stands, attacks the other side with its skill
// (only while the other side's pet is not attacking) and shows its hurts. Five actors below the
// root: stand background, skill background, body, blow and skill. Main thread only.
class PvpPetActorVisual : public PvpActorVisualBase {
public:
    static const Talum::RTTI sRTTI;

    PvpPetActorVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PvpPetActorVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    // Shows a pet species' picture (its shadow form when shadow is set) on the body and the skill
    // background.
    void ChangeAvatar(int petType, bool shadow);
    // Makes (x, y) the pet's home and places the actors there.
    void ChangePos(int x, int y);
    // Orders an attack: it starts at once while the pet stands, else as soon as it can.
    void PerformAttacks();
    // Starts the ordered attack when the other side's pet is not attacking.
    void OnAttackStart();
    void OnAttackOver();
    void OnStandScene();
    void OnEventAnimOver(Talum::Event* event);
    // Plays an animation of a file on one of the pet's actors; its pivot offset is dropped first.
    void PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop, bool shift,
                  float fraction);

    PvpAssets assets;
    EnhanceActorRef* standBg = nullptr;
    EnhanceActorRef* body = nullptr;
    EnhanceActorRef* blow = nullptr;
    EnhanceActorRef* skillBg = nullptr;
    EnhanceActorRef* skill = nullptr;
    bool attackPending = false;
    bool attacking = false;
    bool attackFinished = false;
    // The running attack started against a standing shield.
    bool shieldHit = false;
    ZoVector3 home;
    bool side = true;

private:
    PvpPetActorAI* AI() const;
    // The body, skill background and skill of an attack; the shield form of the skill when shielded.
    void PlayAttackAnims(bool shielded);
};

}  // namespace VeyGame
