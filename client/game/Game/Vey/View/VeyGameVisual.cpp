/*
 * Puts the round's background on screen and plays the super mode effect over it. OnCreate builds
 * the effect actor hidden and paused under the component's sprite, and OnEvent shows or hides it
 * on the super mode events. InitScene picks the background frame, centres and scales the entity to
 * the screen, then registers a coloured backdrop rectangle with the renderer. That registration is
 * keyed by this object, so both OnRelease and the destructor withdraw it.
 */
#include "VeyGameVisual.h"

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "VeyBackdrop.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSTransRef.h"
#include "ZoColor.h"
#include "ZoRender.h"

namespace VeyGame {

const Talum::RTTI VeyGameVisual::sRTTI("VeyGameVisual", &JqVisualComponent::sRTTI);

void VeyGameVisual::OnCreate(TiXmlNode* settings) {
    JqVisualComponent::OnCreate(settings);
    ZoNode* sprite = GetSprite();
    if (sprite == nullptr) {
        // Leaving here keeps mSuperModeActor null, which OnEvent tests before touching it.
        return;
    }
    mSuperModeActor = new Zo2DSActorRef(nullptr);
    mSuperModeActor->SetVisible(false);
    sprite->AddChild(mSuperModeActor);
    const std::uint32_t file =
        Zo2DSActorFileMgr::sInstance != nullptr
            ? Zo2DSActorFileMgr::sInstance->GetFileID("Game/Action/", "effect_supermode.zoAction", true)
            : Zo2DSActorRef::kNone;
    PlayAnim(mSuperModeActor, file, "superEffect", true);
    // PlayAnim has already selected the looping animation; clearing mPlay holds it until the start
    // event sets it again.
    mSuperModeActor->mPlay = false;
}

VeyGameVisual::~VeyGameVisual() { RemoveBackdrop(); }

void VeyGameVisual::OnRelease() {
    RemoveBackdrop();
    JqVisualComponent::OnRelease();
}

void VeyGameVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    // The cast is unchecked, so the component's sprite has to be a Zo2DSTransRef.
    if (auto* sprite = static_cast<Zo2DSTransRef*>(GetSprite())) {
        // Smooth sampling, through the drawing settings, for the effect above the board, which is shown
        // scaled; the board's tiles stand 1:1 on whole pixels, where the batch takes the nearest texel.
        sprite->Filter = 1;
    }
}

void VeyGameVisual::InitScene() {
    const VeyGameConfig* config = VeyRound::Config();
    Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
    bool background = false;
    if (config != nullptr && frames != nullptr) {
        const std::uint32_t file = frames->GetFileID(config->backgroundFolder, config->backgroundFile, true);
        SetSprite(GetSprite(), file);
        // Stays false when the frame file did not load, and then no backdrop is laid below.
        background = frames->GetLoadedFile(file) != nullptr;
        if (const Player* player = SignedInPlayer()) {
            // Challenge and match are tested first, so they keep board_bg even in a bonus stage.
            if (player->IsChallenge() || player->IsMatch()) {
                ShowFrame("board_bg");
            } else if (VeyRound::IsBonusStage()) {
                ShowFrame("board_bg1");
            } else {
                ShowFrame("");
            }
        }
    }
    Talum::TransformComponent* transform = Talum::TransformComponent::FromEntity(GetEntity());
    const DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (transform != nullptr && adaptor != nullptr) {
        transform->SetPosition(Talum::Vec2D<float>(static_cast<float>(adaptor->GetScreenWidth()) / 2.0f,
                                                   static_cast<float>(adaptor->GetScreenHeight()) / 2.0f));
        transform->SetScale(Talum::Vec2D<float>(adaptor->GetScale(), adaptor->GetScale()));
    }
    // Dropped on every call, so a repeated InitScene without a loaded background leaves no old
    // rectangle behind.
    RemoveBackdrop();
    if (background && transform != nullptr) LayBackdrop(transform->GetTransform());
}

void VeyGameVisual::LayBackdrop(const Talum::Transform& placed) {
    ZoRender* render = ZoRender::sInstance;
    if (render == nullptr) return;
    // The design screen centred on the scene and scaled with it, in screen pixels.
    const float halfW = VeyBackdrop::kDesignWidth / 2.0f * placed.mScale.x;
    // With a design height of 800, a scale of 0.5 and a centre at y 300, the half height is 200
    // and the rectangle runs from y 100 to 500.
    const float halfH = VeyBackdrop::kDesignHeight / 2.0f * placed.mScale.y;
    // Channels are divided by 255.0f to reach the 0 to 1 range; a float divisor avoids integer
    // truncation.
    const ZoColor colour(VeyBackdrop::kRed / 255.0f, VeyBackdrop::kGreen / 255.0f, VeyBackdrop::kBlue / 255.0f, 1.0f);
    render->SetFrameBackdrop(this, colour, placed.mPosition.x - halfW, placed.mPosition.y - halfH,
                             placed.mPosition.x + halfW, placed.mPosition.y + halfH);
}

void VeyGameVisual::RemoveBackdrop() {
    if (ZoRender::sInstance != nullptr) ZoRender::sInstance->RemoveFrameBackdrop(this);
}

void VeyGameVisual::OnEvent(Talum::Event* event) {
    JqVisualComponent::OnEvent(event);
    // IDs are compared only for entity events, since another event type could carry the same
    // number.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || mSuperModeActor == nullptr) {
        return;
    }
    if (event->mID == kEvtSuperModeStart) {
        mSuperModeActor->SetVisible(true);
        mSuperModeActor->mPlay = true;
    } else if (event->mID == kEvtSuperModeEnd) {
        mSuperModeActor->SetVisible(false);
    }
}

}  // namespace VeyGame
