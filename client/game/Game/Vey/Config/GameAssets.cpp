/*
 * Resolves the sprite files of the battle scenes to manager indices and turns ids into frame ids.
 * The Initialize methods store file indices, animation names and name patterns; the getters later
 * build a frame name from a pattern and look it up in the stored file. Both sprite managers must
 * therefore exist before LoadCfg runs, and the getters give -1 until then. The two boss sets share
 * InitializeSet and differ in their animations and in the prop drops.
 */
#include "GameAssets.h"

#include "StringHelpers.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSAssetFile.h"
#include "Zo2DSFrameFileMgr.h"

namespace VeyGame {

namespace {

std::int32_t ActorFile(const char* folder, const char* name) {
    if (Zo2DSActorFileMgr::sInstance == nullptr) {
        // Nothing retries this later: an index taken while the manager is absent stays -1 until
        // the owning set is initialized again.
        return -1;
    }
    return static_cast<std::int32_t>(Zo2DSActorFileMgr::sInstance->GetFileID(folder, name, false));
}

std::int32_t FrameFile(const char* folder, const char* name) {
    if (Zo2DSFrameFileMgr::sInstance == nullptr) {
        return -1;
    }
    return static_cast<std::int32_t>(Zo2DSFrameFileMgr::sInstance->GetFileID(folder, name, false));
}

// The frame's id in the frame file (loaded on first use), or -1.
int FrameId(std::int32_t file, const std::string& name) {
    // The sign is tested before the cast below, which would turn -1 into 4294967295 and ask the
    // manager for that file.
    if (file < 0 || Zo2DSFrameFileMgr::sInstance == nullptr) {
        return -1;
    }
    Zo2DSAssetFile* frames = Zo2DSFrameFileMgr::sInstance->ResFile(static_cast<std::uint32_t>(file));
    return frames != nullptr ? frames->GetAssetID(name) : -1;
}

}  // namespace

// With "Pet_ID_Normal_Frame" and id 12 the result is "Pet_12_Normal_Frame". The match is on the
// bare letters, so a pattern must not contain a capital "ID" anywhere else.
std::string AssetFrameName(const std::string& pattern, int id) {
    std::string name = pattern;
    replace_string(name, "ID", std::to_string(id));
    return name;
}

void PetAssets::Initialize() {
    blockActorFile = ActorFile("Game/Action/", "peticon.zoAction");
    blockAnims[0] = "Pet_Block_Normal_Anim";
    blockAnims[1] = "Pet_Block_Crush_Anim";
    petActorFile = ActorFile("UI/Action/Menu/", "pet.zoAction");
    petAnims[0] = "Pet_Enter_Anim";
    petAnims[1] = "Pet_Stand_Anim";
    petAnims[2] = "Pet_Attack_Anim";
    petAnims[3] = "Pet_Exit_Anim";
    effectActorFile = ActorFile("Game/Action/", "Pet_effect.zoAction");
    effectAnims[0] = "Pet_Skill_3_Anim";
    effectAnims[1] = "Pet_Skill_3_BG_Anim";
    effectAnims[2] = "Pet_Stand_BG_1_Anim";
    effectAnims[3] = "Pet_Stand_BG_2_Anim";
    // Only the file index and the patterns are kept for pets; the getters search by name on each
    // call, so a new pet id needs no change here as long as its frames follow the pattern.
    petFrameFile = FrameFile("UI/Sprite/Menu/", "PET01.zoSprite");
    petFramePattern = "Pet_ID_Normal_Frame";
    petShadowPattern = "Pet_ID_Shadow_Frame";
    blockFrameFile = FrameFile("UI/Sprite/Menu/", "pet07.zoSprite");
    blockFramePattern = "Pet_ID_Block_Frame";
}

int PetAssets::GetPetNormalFrameId(int petId) const {
    return FrameId(petFrameFile, AssetFrameName(petFramePattern, petId));
}

int PetAssets::GetPetShadowFrameId(int petId) const {
    return FrameId(petFrameFile, AssetFrameName(petShadowPattern, petId));
}

int PetAssets::GetBlkNormalFrameId(int petId) const {
    return FrameId(blockFrameFile, AssetFrameName(blockFramePattern, petId));
}

// The parameter is a reference to an array of exactly four names, so a table of another length
// does not compile and the loop cannot run past it.
void BossAssetSet::InitializeSet(const char* const (&anims)[4]) {
    bossActorFile = ActorFile("UI/Action/Menu/", "pet.zoAction");
    for (int i = 0; i < 4; ++i) {
        bossAnims[i] = anims[i];
    }
    effectActorFile = ActorFile("Game/Action/", "Pet_effect.zoAction");
    blowAnim = "petBlow";
    dropFrameFile = FrameFile("UI/Sprite/Game/", "UI_icon_Ingame.zoSprite");
    // Unlike the boss frames, these three ids do not depend on a boss or prop id, so they are
    // looked up once and stored. dropFrameFile has to be set first, since FrameId returns -1 for a
    // negative file.
    coinDropFrame = FrameId(dropFrameFile, "BossDrop_Item_Coin");
    diamondDropFrame = FrameId(dropFrameFile, "BossDrop_Item_Diamond");
    petDropFrame = FrameId(dropFrameFile, "BossDrop_Item_Pet");
    // Bosses use the same frame file and pattern as the pets, so boss id 7 shows
    // "Pet_7_Normal_Frame", the frame of pet 7.
    bossFrameFile = FrameFile("UI/Sprite/Menu/", "PET01.zoSprite");
    bossFramePattern = "Pet_ID_Normal_Frame";
}

int BossAssetSet::GetBossNormalFrameId(int id) const {
    return FrameId(bossFrameFile, AssetFrameName(bossFramePattern, id));
}

void BossAssets::Initialize() {
    static const char* const kAnims[4] = {"Boss_Run_Anim", "Boss_Stand_Anim", "Boss_Hurt_Anim", "Boss_Exit_Anim"};
    InitializeSet(kAnims);
    propDropFrameBase = "BossDrop_Item_Prop";
}

int BossAssets::GetPropDropFrameId(int propId) const {
    return FrameId(dropFrameFile, propDropFrameBase + "_" + std::to_string(propId));
}

void PuzzleBossAssets::Initialize() {
    static const char* const kAnims[4] = {"puzzleBoss_Run_Anim", "puzzleBoss_Stand_Anim", "puzzleBoss_Hurt_Anim",
                                          "puzzleBoos_DieMubei"};
    InitializeSet(kAnims);
}

void PvpAssets::Initialize() {
    shieldActorFile = ActorFile("UI/Action/Menu/", "pet.zoAction");
    const char* const shields[5] = {"Dun_Enter_Anim", "Dun_Stand_Anim1", "Dun_Stand_Anim2", "Dun_Stand_Anim3",
                                    "Dun_Pohuai_Anim"};
    for (int i = 0; i < 5; ++i) {
        shieldAnims[i] = shields[i];
    }
    petActorFile = ActorFile("UI/Action/Menu/", "pet.zoAction");
    // The first three slots match PetAssets::petAnims, but slot 3 is the hurt animation here and
    // the exit animation there, so an index cannot be carried over between the two sets.
    const char* const pets[4] = {"Pet_Enter_Anim", "Pet_Stand_Anim", "Pet_Attack_Anim", "Boss_Hurt_Anim"};
    for (int i = 0; i < 4; ++i) {
        petAnims[i] = pets[i];
    }
    // The additional entry at index 1 shifts the rest: "Pet_Skill_3_BG_Anim" is index 2 here and
    // index 1 in PetAssets::effectAnims.
    const char* const skills[5] = {"Pet_Skill_3_Anim", "Pet_Skill_3Dun_Anim", "Pet_Skill_3_BG_Anim",
                                   "Pet_Stand_BG_1_Anim", "Pet_Stand_BG_2_Anim"};
    for (int i = 0; i < 5; ++i) {
        skillAnims[i] = skills[i];
    }
    shieldFrameFile = FrameFile("UI/Sprite/Menu/", "shield.zoSprite");
    shieldFramePattern = "Dun_ID_BD";
    effectActorFile = ActorFile("Game/Action/", "Pet_effect.zoAction");
    blowAnim = "petBlow";
    petFrameFile = FrameFile("UI/Sprite/Menu/", "PET01.zoSprite");
    petFramePattern = "Pet_ID_Normal_Frame";
    petShadowPattern = "Pet_ID_Shadow_Frame";
}

int PvpAssets::GetPetNormalFrameId(int petId) const {
    return FrameId(petFrameFile, AssetFrameName(petFramePattern, petId));
}

int PvpAssets::GetPetShadowFrameId(int petId) const {
    return FrameId(petFrameFile, AssetFrameName(petShadowPattern, petId));
}

// Six levels share one shield picture: levels 1 to 6 give 1 and level 7 gives 2. Level 13 with
// state 2 becomes "Dun_3_BD" and then "Dun_3_2". The division truncates toward zero, so level 0
// also gives 1.
std::string PvpAssets::ShieldFrameName(int level, int state) {
    std::string name = AssetFrameName("Dun_ID_BD", (level - 1) / 6 + 1);
    replace_string(name, "BD", std::to_string(state));
    return name;
}

int PvpAssets::GetShieldFrameId(int level, int state) const {
    return FrameId(shieldFrameFile, ShieldFrameName(level, state));
}

void GameAssets::LoadCfg() {
    pet.Initialize();
    boss.Initialize();
    puzzleBoss.Initialize();
    pvp.Initialize();
}

}  // namespace VeyGame
