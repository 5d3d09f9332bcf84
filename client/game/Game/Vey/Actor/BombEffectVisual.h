#pragma once

#include <cstdint>

#include "JqVisualComponent.h"

namespace VeyGame {

class FlyActorRef;

// The bomb effect of the timed round (entity "BombEffectPlayer"): the tool missile that falls down
// a column and splits into two missiles running along the bottom row, the bomb explosion and the
// windmill. Four fly actors below an empty visual node serve every effect. Main thread only.
class BombEffectVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    BombEffectVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new BombEffectVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnUpdate(float seconds) override;

    void OnVAnimStart();
    void OnHAnimStart();
    void OnBombExplodeAnimStart();
    // rows: the bottom rows the wind blew (1 to 3).
    void OnWindAnimStart(int rows);

    int mTargetRow = 0;
    int mTargetCol = 0;
    int mPatch = -1;
    bool mHorizontalRunning = false;
    // Vertical missile and explosion, left missile, right missile, windmill; owned by the node.
    FlyActorRef* mActors[4] = {};

private:
    void StoreTarget(const void* data);
    std::uint32_t mFile = 0xFFFFFFFFu;
};

}  // namespace VeyGame
