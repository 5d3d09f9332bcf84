#include "TipsEffectVisual.h"

#include <cstdio>
#include <vector>

#include <tinyxml.h>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "Core/Vec2D.h"
#include "Event/Event.h"
#include "FlyActorRef.h"
#include "Zo2DSActorFileMgr.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI TipsEffectVisual::sRTTI("TipsEffectVisual", &JqVisualComponent::sRTTI);

namespace {

const char* ChildText(TiXmlNode* node, const char* name) {
    TiXmlElement* child = node != nullptr ? node->FirstChildElement(name) : nullptr;
    return child != nullptr && child->GetText() != nullptr ? child->GetText() : "";
}

}  // namespace

void TipsEffectVisual::OnCreate(TiXmlNode* settings) {
    int layer = 0;
    std::sscanf(ChildText(settings, "Layer"), "%d", &layer);
    SetLayer(layer);
    const std::uint32_t file = Zo2DSActorFileMgr::sInstance != nullptr
                                   ? Zo2DSActorFileMgr::sInstance->GetFileID(ChildText(settings, "SpritePath"),
                                                                            ChildText(settings, "SpriteName"), true)
                                   : 0xFFFFFFFFu;
    auto* stamp = new EffectActorRef();
    SetSprite(stamp, file);
    PlayAnim(stamp, "tip", true);
    const float scale = DeviceScale();
    stamp->LocalScale = ZoVector3(scale, scale, 1.0f);
    stamp->mLocalChanged = true;
}

EffectActorRef* TipsEffectVisual::GetStamp() const { return static_cast<EffectActorRef*>(GetSprite()); }

void TipsEffectVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    EffectActorRef* stamp = GetStamp();
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || stamp == nullptr) return;
    switch (event->mID) {
        case kHintPatchShow:
        case kHintPointsReplace: {
            SetVisible(true);
            if (event->mID == kHintPointsReplace) stamp->ClearEffects();
            const auto* points = static_cast<const std::vector<Talum::Vec2D<float>>*>(event->mData);
            if (points == nullptr) break;
            for (const auto& point : *points) stamp->mPositions.emplace_back(point.x, point.y, 0.0f);
            break;
        }
        case kTipsVisible:
            if (event->mData != nullptr) stamp->ClearEffects();
            SetVisible(false);
            break;
        case kBoardVisible:
            if (event->mData != nullptr) SetVisible(*static_cast<const bool*>(event->mData));
            break;
        default:
            break;
    }
}

}  // namespace VeyGame
