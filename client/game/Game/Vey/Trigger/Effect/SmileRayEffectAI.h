#pragma once

#include <cstdint>
#include <vector>

#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// Turns each smile-ray request of the pet skill into a series of shots, one per shot interval,
// sent to the visual beside it (entity "SmileRayEffectPlayer"). Main thread only.
class SmileRayEffectAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    struct PendingRay {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t third = 0;
        std::int32_t shotsLeft = 0;
        float sinceShot = 0.0f;  // seconds
    };

    SmileRayEffectAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new SmileRayEffectAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    std::vector<PendingRay> mRays;
};

// Takes part in the AI update of the chess-board skill's entity ("ChessSkillEffect").
class ChessSkillEffectAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    ChessSkillEffectAI() = default;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ChessSkillEffectAI(); }
};

}  // namespace VeyGame
