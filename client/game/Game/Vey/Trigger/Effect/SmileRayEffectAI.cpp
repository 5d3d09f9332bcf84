#include "SmileRayEffectAI.h"

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Bullet_Data.h"
#include "Event/Event.h"
#include "VeyRound.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI SmileRayEffectAI::sRTTI("SmileRayEffectAI", &Talum::AIComponent::sRTTI);
const Talum::RTTI ChessSkillEffectAI::sRTTI("ChessSkillEffectAI", &Talum::AIComponent::sRTTI);

namespace {
// Battle settings: seconds between two shots of a ray.
constexpr int kShotIntervalValue = 3;
}  // namespace

void SmileRayEffectAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mEnabled = true;
}

void SmileRayEffectAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mID != kSmileRayStart ||
        event->mData == nullptr) {
        return;
    }
    const auto* request = static_cast<const Bullet_Data*>(event->mData);
    PendingRay ray;
    ray.x = static_cast<std::int32_t>(request->startX);
    ray.y = static_cast<std::int32_t>(request->startY);
    ray.third = request->avatar;
    ray.shotsLeft = request->count;
    // The first shot leaves with the next update.
    ray.sinceShot = BattleValue(kShotIntervalValue);
    mRays.push_back(ray);
}

void SmileRayEffectAI::OnUpdate(float dt) {
    const float interval = BattleValue(kShotIntervalValue);
    for (std::size_t i = 0; i < mRays.size();) {
        PendingRay& ray = mRays[i];
        if (ray.shotsLeft > 0) {
            ray.sinceShot += dt;
            if (ray.sinceShot >= interval) {
                Bullet_Data shot;
                shot.startX = static_cast<float>(ray.x);
                shot.startY = static_cast<float>(ray.y);
                shot.avatar = ray.third;
                shot.count = 1;
                ray.sinceShot = 0.0f;
                --ray.shotsLeft;
                VeyRound::PostToEntity(mEntity, kSmileRayBullet, &shot);
            }
        }
        if (mRays[i].shotsLeft <= 0) {
            mRays.erase(mRays.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace VeyGame
