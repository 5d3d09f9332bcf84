#pragma once

#include <cstdint>
#include <vector>

#include "BulletVolley.h"
#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// Turns each smile-ray request of the pet skill into a series of shots, one per shot interval,
// sent to the visual beside it (entity "SmileRayEffectPlayer"). Main thread only.
class SmileRayEffectAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    SmileRayEffectAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new SmileRayEffectAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    std::vector<BulletVolley> mRays;  // the rays still shooting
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
