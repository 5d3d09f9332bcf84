/*
 * Queues smile rays when their start event arrives and plays them out over later updates. OnEvent
 * only adds to mRays; the shots leave from OnUpdate, which posts each one to the component's own
 * entity.
 */
#include "SmileRayEffectAI.h"

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Bullet_Data.h"
#include "Event/Event.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI SmileRayEffectAI::sRTTI("SmileRayEffectAI", &Talum::AIComponent::sRTTI);
const Talum::RTTI ChessSkillEffectAI::sRTTI("ChessSkillEffectAI", &Talum::AIComponent::sRTTI);

namespace {
// Battle settings: seconds between two shots of a ray.
constexpr int kShotIntervalValue = 3;
}  // namespace

// The flag is set after the base call, so the component ends up enabled whatever the base left in
// it.
void SmileRayEffectAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mEnabled = true;
}

void SmileRayEffectAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    // The payload is cast unchecked below, so the type, id and null tests must all come first.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mID != kEvtSmileRayStart ||
        event->mData == nullptr) {
        return;
    }
    const auto* request = static_cast<const Bullet_Data*>(event->mData);
    mRays.push_back(BulletVolley::From(*request, BattleValue(kShotIntervalValue)));
}

void SmileRayEffectAI::OnUpdate(float dt) {
    UpdateBulletVolleys(mRays, dt, BattleValue(kShotIntervalValue),
                        [this](Bullet_Data& shot) { VeyRound::PostToEntity(mEntity, kSmileRayBullet, &shot); });
}

}  // namespace VeyGame
