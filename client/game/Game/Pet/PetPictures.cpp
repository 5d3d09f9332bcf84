// The picture helpers of the pet systems: each puts one frame of a menu sprite file, named by a
// template with a number in it, into a control's picture or into a slot of its animation. They
// change no model state.

#include "FruitBulletSystem.h"
#include "NewGUIActorRef.h"
#include "PetPictureFrames.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "StringHelpers.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSAsset.h"
#include "ZoGUIControl.h"

namespace VeyGame {

namespace {

using PetPictureFrames::PutNumber;
using PetPictureFrames::SetAnimationFrame;
using PetPictureFrames::SetPicture;

constexpr const char* kPetFile = "PET01.zoSprite";
constexpr const char* kHeadFile = "pet07.zoSprite";
constexpr const char* kStarFile = "PET.zoSprite";
constexpr const char* kSkillFile = "PET06.zoSprite";
constexpr const char* kFruitFile = "fruit.zoSprite";
constexpr const char* kShieldFile = "shield.zoSprite";
constexpr const char* kActorFolder = "UI/Action/Menu/";

// Every template's number stands in its two-character placeholder "ID".
constexpr std::size_t kPlaceholder = 2;

std::string Filled(const char* frameTemplate, std::size_t position, std::int32_t number) {
    std::string name = frameTemplate;
    PutNumber(name, position, kPlaceholder, number);
    return name;
}

}  // namespace

// ---- Pets ----

void PetSystem::SetPicWithPetPicThroughTemplate(ZoGUIControl* control, PetTypeID type, std::string& frameTemplate) {
    const PetSpecies* species = FindPetSpecies(type);
    if (species == nullptr) return;
    PutNumber(frameTemplate, 4, kPlaceholder, species->avatarIndex);
    SetPicture(control, kPetFile, frameTemplate);
}

void PetSystem::SetPicWithPetAvatar(ZoGUIControl* control, PetTypeID type) {
    std::string name = "Pet_ID_Normal_Frame";
    SetPicWithPetPicThroughTemplate(control, type, name);
}

void PetSystem::SetPicWithPetAvatarShadow(ZoGUIControl* control, PetTypeID type) {
    std::string name = "Pet_ID_Shadow_Frame";
    SetPicWithPetPicThroughTemplate(control, type, name);
}

void PetSystem::SetPicWithPetHeadAvatar(ZoGUIControl* control, PetTypeID type) {
    const PetSpecies* species = FindPetSpecies(type);
    if (species == nullptr) return;
    SetPicture(control, kHeadFile, Filled("Pet_ID_Block_Frame", 4, species->avatarIndex));
}

void PetSystem::SetAnimationWithPetAvatar(ZoGUIControl* control, std::int32_t frameSlot, PetTypeID type, float scale) {
    const PetSpecies* species = FindPetSpecies(type);
    if (species == nullptr) return;
    SetAnimationFrame(control, kPetFile, Filled("Pet_ID_Normal_Frame", 4, species->avatarIndex), frameSlot, scale);
}

void PetSystem::SetAnimationWithPetHeadAvatar(ZoGUIControl* control, std::int32_t frameSlot, PetTypeID type) {
    const PetSpecies* species = FindPetSpecies(type);
    if (species == nullptr) return;
    SetAnimationFrame(control, kHeadFile, Filled("Pet_ID_Block_Frame", 4, species->avatarIndex), frameSlot, 1.0f);
}

void PetSystem::SetAnimationWithPetStartLevel(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n) {
    SetAnimationFrame(control, kStarFile, Filled("xingID", 4, n), frameSlot, 1.0f);
}

PetTypeID PetSystem::FindTypeByAvatarIndex(std::int32_t avatarIndex) const {
    for (const auto& entry : mSpecies) {
        if (entry.second.avatarIndex == avatarIndex) return entry.second.typeId;
    }
    return 0;
}

void PetSystem::SetAnimationByAvatarIndex(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t avatarIndex,
                                          float scale) {
    const PetTypeID type = FindTypeByAvatarIndex(avatarIndex);
    if (type != 0) SetAnimationWithPetAvatar(control, frameSlot, type, scale);
}

void PetSystem::SetBossHeadByAvatarIndex(ZoGUIControl* control, std::int32_t avatarIndex) {
    const PetTypeID type = FindTypeByAvatarIndex(avatarIndex);
    if (type != 0) SetPicWithPetHeadAvatar(control, type);
}

bool PetSystem::ChangeAnimToPictureCtrl(ZoGUIControl* control, const std::string& actorFile,
                                        const std::string& actorName) {
    if (control == nullptr) return false;
    control->DelFireAnimList();
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    const std::uint32_t file =
        actors != nullptr ? actors->GetFileID(kActorFolder, actorFile, true) : Zo2DSAssetFileMgr::kInvalidIndex;
    Zo2DSActorFile* actorsOfFile = file != Zo2DSAssetFileMgr::kInvalidIndex ? actors->GetFile(file) : nullptr;
    if (actorsOfFile == nullptr) return false;
    const std::int32_t actor = actorsOfFile->GetAssetID(actorName);
    NewGUIActorRef* anim = new NewGUIActorRef(file, Zo2DSActorRef::kNone);
    anim->SetActor(file, static_cast<std::uint32_t>(actor));
    anim->mPlay = true;
    control->AddFireAnim(anim);
    // Only the actor shows: the control's own picture would be drawn under it.
    if (control->mDrawFrame) {
        control->mDrawFrame = false;
        control->Redraw();
    }
    return true;
}

// ---- Skills ----

void PetSkillSystem::SetAnimationWithPetSkillAvatar(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n) {
    SetAnimationFrame(control, kSkillFile, Filled("skillicon2_ID", 11, n), frameSlot, 1.0f);
}

void PetSkillSystem::SetAnimationWithPetSkillText(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n) {
    SetAnimationFrame(control, kSkillFile, Filled("10chouText_ID", 11, n), frameSlot, 1.0f);
}

// ---- Fruit bullets ----

void FruitBulletSystem::SetAnimationWithFruitAvatar(ZoGUIControl* control, std::int32_t frameSlot, std::int32_t n) {
    SetAnimationFrame(control, kFruitFile, Filled("Bullet_ID_Normal_Frame", 7, n), frameSlot, 1.0f, true);
}

void FruitBulletSystem::SetPicWithFruitAvatar(ZoGUIControl* control, std::int32_t) {
    // The fruit always shows its current level, whatever the page asks for.
    SetPicture(control, kFruitFile, Filled("Bullet_ID_Normal_Frame", 7, GetCurLevelAvatarNameIndex()));
}

// ---- Shields ----

void PetShieldSystem::SetPicWithShieldAvatar(ZoGUIControl* control, std::int32_t shieldId) {
    SetPicWithShieldAvatar(control, shieldId, kShieldFile);
}

void PetShieldSystem::SetPicWithShieldAvatar(ZoGUIControl* control, std::int32_t shieldId, const char* frameFile) {
    if (shieldId <= 0) return;
    // Six shield levels share one picture.
    std::string name = "Dun_ID_BD";
    replace_string(name, "ID", std::to_string((shieldId - 1) / 6 + 1));
    replace_string(name, "BD", "0");
    SetPicture(control, frameFile, name);
}

}  // namespace VeyGame
