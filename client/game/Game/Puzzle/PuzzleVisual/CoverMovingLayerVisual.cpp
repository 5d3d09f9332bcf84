/*
 * Sets up one looping sprite in stages: creation binds the sprite file, finalisation caches and
 * places the entity's transform, and Init starts the play. Depth changes go through that cached
 * transform.
 */
#include "CoverMovingLayerVisual.h"

#include "ConfigCenter.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "LevelPassConfig.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {

const Talum::RTTI CoverMovingLayerVisual::sRTTI("CoverMovingLayerVisual", &JqVisualComponent::sRTTI);

void CoverMovingLayerVisual::OnCreate(TiXmlNode*) {
    // Without a file manager the index falls back to 0xFFFFFFFF, and the sprite is still set with
    // it.
    const std::uint32_t file = Zo2DSActorFileMgr::sInstance ? Zo2DSActorFileMgr::sInstance->GetFileID(
                                                                  "Game/Action/", "puzzle_blik_box0.zoAction", true)
                                                            : 0xFFFFFFFFu;
    SetSprite(new Zo2DSActorRef(nullptr), file);
    SetVisible(true);
}

void CoverMovingLayerVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(GetEntity());
    if (!mTransform) {
        return;
    }
    const LevelPassConfig* geometry = ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr;
    // Without level geometry the position is left alone, but the scale below is still applied.
    if (geometry) {
        mTransform->SetPosition(geometry->Grid2Trans(0, 0));
    }
    mTransform->SetScale(Talum::Vec2D<float>(100.0f, 100.0f));
}

void CoverMovingLayerVisual::Init() { PlayAnim("black", true); }

void CoverMovingLayerVisual::SetDepth(int depth) {
    // mTransform also stays null when the entity has no transform, and the call then does nothing.
    if (mTransform) {
        mTransform->SetDepth(static_cast<float>(depth));
    }
}

}  // namespace VeyGame
