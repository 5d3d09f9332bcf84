#include "MonterAnimUtil.h"

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "GameNetHandlerSession.h"
#include "MonsterMapImpl.h"
#include "NewGUIActorRef.h"
#include "SignedInPlayer.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The design width the pivot's fraction is taken of.
constexpr float kPivotDesignWidth = 640.0f;

}  // namespace

std::int32_t MonterAnimUtil::BossActorFile() {
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    if (actors == nullptr) return -1;
    const std::uint32_t file = actors->GetFileID(kActionFolder, kActionFile, true);
    if (file == Zo2DSAssetFileMgr::kInvalidIndex || actors->GetFile(file) == nullptr) return -1;
    return static_cast<std::int32_t>(file);
}

int MonterAnimUtil::BossIdOf(int n, MonsterMapShowType type) {
    int id = -1;
    std::string name;
    MonsterMapImpl::BossRecord(n, type, id, name);
    return id;
}

void MonterAnimUtil::PlaceOnPicture(NewGUIActorRef* actor, const ZoGUIPicture* picture) {
    if (actor == nullptr || picture == nullptr) return;
    const float x = picture->mPivot.x * kPivotDesignWidth * 0.5f * kBossScale;
    const float y = picture->mPivot.y * kPivotDesignWidth * kBossScale;
    actor->LocalTrans = ZoVector3(x, y, 0.0f);
    actor->LocalScale = ZoVector3(kBossScale, kBossScale, kBossScale);
    actor->mLocalChanged = true;
}

NewGUIActorRef* MonterAnimUtil::AddAnimToPictureCtrl(ZoGUIPicture* picture, const std::string& name, int n,
                                                     MonsterMapShowType type) {
    if (picture == nullptr || SignedInPlayer() == nullptr) return nullptr;
    return AttachBossAnim(picture, name, BossIdOf(n, type), kBossLayer);
}

NewGUIActorRef* MonterAnimUtil::AttachBossAnim(ZoGUIPicture* picture, const std::string& name, int bossId,
                                               std::int32_t layer) {
    const std::int32_t file = BossActorFile();
    if (picture == nullptr || file < 0) return nullptr;
    Zo2DSActorFile* actors = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(file));
    const std::int32_t anim = actors->GetAssetID(name);
    // A missing animation is treated like a missing file: the boss keeps its picture.
    if (anim < 0) return nullptr;
    auto* actor = new NewGUIActorRef(static_cast<std::uint32_t>(file), static_cast<std::uint32_t>(anim));
    actor->mPlay = true;
    PlaceOnPicture(actor, picture);
    const int frame = MonsterMapImpl::GetNormalFrameId(bossId);
    if (frame >= 0) {
        actor->mLayer = layer;
        actor->mFrame = frame;
        actor->mFixed = true;
    }
    picture->AddFireAnim(actor);
    // Only the actor shows: the picture's own frame would be drawn under it.
    picture->mDrawFrame = false;
    picture->Redraw();
    return actor;
}

}  // namespace VeyGame
