#pragma once

#include <cstdint>
#include <string>

#include "GameAssets.h"
#include "PvpActorVisualBase.h"
#include "ZoVector3.h"

namespace VeyGame {

class EnhanceActorRef;

// The look of a shield in a live match: it enters, then shows one of three pictures by how much of
// its full value remains, and breaks below 1. Main thread only.
class PvpShieldActorVisual : public PvpActorVisualBase {
public:
    static const Talum::RTTI sRTTI;

    PvpShieldActorVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PvpShieldActorVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;

    // Shows the picture of a shield id at a stage (0 whole, 1 cracked, 2 nearly broken).
    void ChangeAvatar(int shieldId, int stage);
    void ChangePos(int x, int y);
    // Plays an animation of a file on the shield; nothing when it already shows that one.
    void PlayAnim(EnhanceActorRef* actor, unsigned file, const std::string& name, bool loop);
    void OnEventAnimOver(Talum::Event* event);

    PvpAssets assets;
    EnhanceActorRef* shield = nullptr;
    ZoVector3 home;
    bool side = true;
    // The picture stage shown last; -1 before the first.
    int stage = -1;

private:
    // Shows the stage that what remains after the pending damage calls for.
    void ShowStage(std::int32_t pendingDamage);
    std::uint32_t mShownFile = 0xFFFFFFFFu;
};

}  // namespace VeyGame
