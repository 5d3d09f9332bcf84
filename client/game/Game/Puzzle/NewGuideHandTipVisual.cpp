/*
 * Shows a guide hand at a given point. The five public tip methods differ only in the animation
 * name and meet in PlayTip, which moves the entity, sets the sprite's scale and then starts the
 * animation. OnCreate supplies the sprite and OnFinalize the transform, so both have to run before
 * a tip can be placed and played.
 */
#include "NewGuideHandTipVisual.h"

#include "ConfigCenter.h"
#include "Core/Vec2D.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {

const Talum::RTTI NewGuideHandTipVisual::sRTTI("NewGuideHandTipVisual", &JqVisualComponent::sRTTI);
const char* const NewGuideHandTipVisual::kActionFolder = "Game/Action/";
const char* const NewGuideHandTipVisual::kActionFile = "pveEff_1.zoAction";

void NewGuideHandTipVisual::OnCreate(TiXmlNode* settings) {
    (void)settings;
    // Without a file manager the id is all ones, the same "no file" value that the boss fight
    // visual passes for its empty root sprite.
    const std::uint32_t file = Zo2DSActorFileMgr::sInstance != nullptr
                                   ? Zo2DSActorFileMgr::sInstance->GetFileID(kActionFolder, kActionFile, true)
                                   : 0xFFFFFFFFu;
    SetSprite(new Zo2DSActorRef(nullptr), file);
    SetVisible(true);
}

void NewGuideHandTipVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    mTransform = Talum::TransformComponent::FromEntity(mEntity);
}

// A depth set before OnFinalize has found the transform is dropped, not remembered.
void NewGuideHandTipVisual::SetDepth(float depth) {
    if (mTransform) mTransform->SetDepth(depth);
}

void NewGuideHandTipVisual::PlayLeft2RightTip(const ZoVector2& point) { PlayTip(point, "help_right"); }
void NewGuideHandTipVisual::PlayRight2LeftTip(const ZoVector2& point) { PlayTip(point, "help_left"); }
void NewGuideHandTipVisual::PlayUp2DownTip(const ZoVector2& point) { PlayTip(point, "help_down"); }
void NewGuideHandTipVisual::PlayLDown2UpTip(const ZoVector2& point) { PlayTip(point, "help_up"); }
void NewGuideHandTipVisual::PlayPointTip(const ZoVector2& point) { PlayTip(point, "help_click"); }

void NewGuideHandTipVisual::PlayTip(const ZoVector2& point, const char* name) {
    if (mTransform) mTransform->SetPosition(Talum::Vec2D<float>(point.x, point.y));
    // The cast relies on OnCreate having installed a Zo2DSActorRef.
    auto* actor = static_cast<Zo2DSActorRef*>(GetSprite());
    if (!actor) return;
    // After the move: the entity's placement announces its own scale to the sprite.
    const DeviceAdaptor* adaptor = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    const float scale = adaptor ? adaptor->GetScale() : 1.0f;
    actor->WorldScale = ZoVector3(scale, scale, 1.0f);
    // The scale is written straight into the field, so the change has to be flagged by hand.
    actor->mWorldChanged = true;
    PlayAnim(actor, name, true);
}

}  // namespace VeyGame
