/*
 * Finds boss ids, sprite frames and the shared actor file, and builds from them an animated actor
 * that replaces a picture control's own image. A position in the boss list is turned into a boss
 * id, the id into a frame, and the frame is put into one layer of the named animation. Failed
 * lookups answer null or -1, which the callers here pass on or test for.
 */
#include "MonterAnimUtil.h"

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "NewGUIActorRef.h"
#include "PetPictureFrames.h"
#include "SignedInPlayer.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The design width the pivot's fraction is taken of.
constexpr float kPivotDesignWidth = 640.0f;

}  // namespace

// The extern declaration in the header gives this constant external linkage; a const defined
// without it would be local to this file.
const char* const BOSS_SPRITE_FILE = "PET01.zoSprite";

const std::vector<BossInfo>* MonterAnimUtil::BossList(MonsterMapShowType type) {
    BossConfig* bosses = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBossConfig() : nullptr;
    if (bosses == nullptr) return nullptr;
    if (type == kMonsterMapReplay) return &bosses->GetBattleBosses();
    if (type == kMonsterMapBrowse) return &bosses->GetPrimitiveBosses();
    return nullptr;
}

int MonterAnimUtil::BossFrame(const char* frameTemplate, int bossId) {
    std::string name = frameTemplate;
    // The number goes over the two characters at offset 4, the "ID" of "Pet_ID_Normal_Frame", so a
    // template must have its placeholder at that place.
    PetPictureFrames::PutNumber(name, 4, 2, bossId);
    std::uint32_t file = 0;
    std::int32_t frame = -1;
    return PetPictureFrames::FindFrame(BOSS_SPRITE_FILE, name, file, frame) ? frame : -1;
}

std::int32_t MonterAnimUtil::BossActorFile() {
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    if (actors == nullptr) return -1;
    const std::uint32_t file = actors->GetFileID(kActionFolder, kActionFile, true);
    // The index is compared with the invalid value while still unsigned. The file itself is
    // fetched as well, so a result of 0 or more means both the manager and the file are there.
    if (file == Zo2DSAssetFileMgr::kInvalidIndex || actors->GetFile(file) == nullptr) return -1;
    return static_cast<std::int32_t>(file);
}

int MonterAnimUtil::BossIdOf(int n, MonsterMapShowType type) {
    const std::vector<BossInfo>* list = BossList(type);
    // Positions count from 1: in a list of five, n = 5 reads element 4, while 0 and 6 answer -1.
    // Testing n < 1 first keeps a negative n from turning into a huge unsigned value.
    if (list == nullptr || n < 1 || static_cast<std::size_t>(n) > list->size()) return -1;
    return (*list)[static_cast<std::size_t>(n - 1)].bossId;
}

void MonterAnimUtil::PlaceOnPicture(NewGUIActorRef* actor, const ZoGUIPicture* picture) {
    if (actor == nullptr || picture == nullptr) return;
    // With the scale of 0.8 the factors come to 256 across and 512 down, so a pivot of (0.5, 0.5)
    // places the actor at (128, 256).
    const float x = picture->mPivot.x * kPivotDesignWidth * 0.5f * kBossScale;
    const float y = picture->mPivot.y * kPivotDesignWidth * kBossScale;
    actor->LocalTrans = ZoVector3(x, y, 0.0f);
    actor->LocalScale = ZoVector3(kBossScale, kBossScale, kBossScale);
    actor->mLocalChanged = true;
}

NewGUIActorRef* MonterAnimUtil::AddAnimToPictureCtrl(ZoGUIPicture* picture, const std::string& name, int n,
                                                     MonsterMapShowType type) {
    // The player is only required to be signed in; the boss id comes from the configuration table.
    if (picture == nullptr || SignedInPlayer() == nullptr) return nullptr;
    return AttachBossAnim(picture, name, BossIdOf(n, type), kBossLayer);
}

NewGUIActorRef* MonterAnimUtil::AttachBossAnim(ZoGUIPicture* picture, const std::string& name, int bossId,
                                               std::int32_t layer) {
    const std::int32_t file = BossActorFile();
    if (picture == nullptr || file < 0) return nullptr;
    // The manager and the file need no further null test, because BossActorFile answers -1 unless
    // it found both.
    Zo2DSActorFile* actors = Zo2DSActorFileMgr::sInstance->GetFile(static_cast<std::uint32_t>(file));
    const std::int32_t anim = actors->GetAssetID(name);
    // A missing animation is treated like a missing file: the boss keeps its picture.
    if (anim < 0) return nullptr;
    auto* actor = new NewGUIActorRef(static_cast<std::uint32_t>(file), static_cast<std::uint32_t>(anim));
    actor->mPlay = true;
    PlaceOnPicture(actor, picture);
    const int frame = BossFrame("Pet_ID_Normal_Frame", bossId);
    // Without a matching frame, for instance for boss id -1, the animation is still attached, but
    // no layer is given the boss's picture.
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
