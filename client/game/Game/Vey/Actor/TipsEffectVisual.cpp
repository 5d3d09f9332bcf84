/*
 * Shows hint marks by stamping one looping actor at a list of positions, which events extend,
 * replace or clear. Hiding and clearing are separate, so marks can survive while the layer is out
 * of sight.
 */
#include "TipsEffectVisual.h"

#include <vector>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Core/Vec2D.h"
#include "Event/Event.h"
#include "FlyActorRef.h"
#include "VeyEvents.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI TipsEffectVisual::sRTTI("TipsEffectVisual", &JqVisualComponent::sRTTI);

void TipsEffectVisual::OnCreate(TiXmlNode* settings) {
    SetLayer(LayerSetting(settings));
    const std::uint32_t file = ActionFileSetting(settings);
    auto* stamp = new EffectActorRef();
    SetSprite(stamp, file);
    PlayAnim(stamp, "tip", true);
    const float scale = DeviceScale();
    stamp->LocalScale = ZoVector3(scale, scale, 1.0f);
    stamp->mLocalChanged = true;
}

// The cast relies on OnCreate, which installs an EffectActorRef as the sprite.
EffectActorRef* TipsEffectVisual::GetStamp() const { return static_cast<EffectActorRef*>(GetSprite()); }

void TipsEffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    EffectActorRef* stamp = GetStamp();
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || stamp == nullptr) return;
    switch (event->mID) {
        case kEvtHintPatchShow:
        case kHintPointsReplace: {
            SetVisible(true);
            // A plain show adds to the marks already there, while a replace starts afresh: 2
            // points and then 1 more give 3 marks, and replacing with 1 point leaves 1.
            if (event->mID == kHintPointsReplace) stamp->ClearEffects();
            const auto* points = static_cast<const std::vector<Talum::Vec2D<float>>*>(event->mData);
            if (points == nullptr) break;
            for (const auto& point : *points) stamp->mPositions.emplace_back(point.x, point.y, 0.0f);
            break;
        }
        case kEvtTipsVisible:
            // The data pointer serves as a flag and its target is not read: non-null also drops
            // the marks, null just hides them.
            if (event->mData != nullptr) stamp->ClearEffects();
            SetVisible(false);
            break;
        case kEvtBoardVisible:
            if (event->mData != nullptr) SetVisible(*static_cast<const bool*>(event->mData));
            break;
        default:
            break;
    }
}

}  // namespace VeyGame
