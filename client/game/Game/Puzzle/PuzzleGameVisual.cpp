/*
 * Dresses the level entity for a stage: a random backdrop frame, the entity centred and scaled for
 * the device, and a cloud actor chosen by stage number. OnCreate has to come before
 * InitPuzzleScene, because it stores the cloud file id and makes the actor that InitPuzzleScene
 * only points at another animation. If the actor is missing, the backdrop and placement still work
 * and the cloud step is skipped.
 */
#include "PuzzleGameVisual.h"

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Random.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSTransRef.h"

namespace VeyGame {

const Talum::RTTI PuzzleGameVisual::sRTTI("PuzzleGameVisual", &JqVisualComponent::sRTTI);
const char* const PuzzleGameVisual::BACKGROUNDSPRITENAME = "map_bg";
const char* const PuzzleGameVisual::CloudActorPath = "Game/Action/";
const char* const PuzzleGameVisual::CloudActorFile = "pveEff_1.zoAction";
const char* const PuzzleGameVisual::CloudActorName = "yun";

void PuzzleGameVisual::OnCreate(TiXmlNode* settings) {
    JqVisualComponent::OnCreate(settings);
    // Without the file manager the id keeps its -1, and InitPuzzleScene then hides the cloud.
    if (Zo2DSActorFileMgr::sInstance)
        mCloudFileId =
            static_cast<std::int32_t>(Zo2DSActorFileMgr::sInstance->GetFileID(CloudActorPath, CloudActorFile, true));
    ZoNode* own = GetSprite();
    // An existing actor is kept, so a repeated call adds no second child to the sprite.
    if (!own || mCloudActor) return;
    mCloudActor = new Zo2DSActorRef(nullptr);
    own->AddChild(mCloudActor);
    mCloudActor->WorldTrans = ZoVector3(0.0f, 0.0f, 1.0f);
    mCloudActor->mWorldChanged = true;
}

void PuzzleGameVisual::OnFinalize() {
    JqVisualComponent::OnFinalize();
    if (auto* own = static_cast<Zo2DSTransRef*>(GetSprite())) own->Filter = 1;
}

std::string PuzzleGameVisual::CloudNameForStage(std::int32_t stage) {
    // The smallest whole number not below stage / 30.
    const std::int32_t n = stage > 0 ? (stage + 29) / 30 : stage / 30;
    // Stage 30 gives 59 / 30 = 1, so yun1; stage 31 gives 60 / 30 = 2, so yun2. Zero or less needs
    // no rounding term, since integer division truncates towards zero.
    return std::string(CloudActorName) + std::to_string(n);
}

void PuzzleGameVisual::InitPuzzleScene(std::int32_t act, std::int32_t stage) {
    (void)act;
    // Decoration: the game's shared generator, never the level rules' own.
    ShowFrame(std::string(BACKGROUNDSPRITENAME) + std::to_string(Rand() % 3 + 1));

    const DeviceAdaptor* device = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    auto* transform =
        mEntity ? static_cast<Talum::TransformComponent*>(mEntity->GetComponent(Talum::kFamilyTransform)) : nullptr;
    // Both are needed; otherwise the entity keeps its former position and scale.
    if (device && transform) {
        const float s = device->GetScale();
        transform->SetPosition(Talum::Vec2D<float>(static_cast<float>(device->GetScreenWidth()) * 0.5f,
                                                   static_cast<float>(device->GetScreenHeight()) * 0.5f));
        transform->SetScale(Talum::Vec2D<float>(s, s));
    }

    if (!mCloudActor) return;
    bool shown = false;
    Zo2DSActorFile* file = mCloudFileId >= 0 && Zo2DSActorFileMgr::sInstance
                               ? Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(mCloudFileId))
                               : nullptr;
    const std::int32_t id = file ? file->GetAssetID(CloudNameForStage(stage)) : -1;
    if (id >= 0) {
        mCloudActor->SetActor(static_cast<std::uint32_t>(mCloudFileId), static_cast<std::uint32_t>(id));
        // A valid id is not enough: the cloud counts as shown only once the actor is really set.
        if (mCloudActor->GetActor()) {
            mCloudActor->Reset();
            mCloudActor->mPlay = true;
            shown = true;
        }
    }
    // A cloud of an earlier stage must not stay when this stage has none.
    mCloudActor->SetVisible(shown);
}

}  // namespace VeyGame
