#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// The name made from a frame pattern: every "ID" replaced by the decimal id.
std::string AssetFrameName(const std::string& pattern, int id);

// Fixed actor-file, frame-file and animation names of the pets in battle. File indices are the
// sprite managers' (-1 until Initialize or when the manager lacks the file).
struct PetAssets {
    std::int32_t blockActorFile = -1;
    std::string blockAnims[2];
    std::int32_t petActorFile = -1;
    std::string petAnims[4];
    std::int32_t effectActorFile = -1;
    std::string effectAnims[4];
    std::int32_t petFrameFile = -1;
    std::string petFramePattern;
    std::string petShadowPattern;
    std::int32_t blockFrameFile = -1;
    std::string blockFramePattern;

    void Initialize();
    // Frame ids in their frame files, -1 when there is no such frame.
    int GetPetNormalFrameId(int petId) const;
    int GetPetShadowFrameId(int petId) const;
    int GetBlkNormalFrameId(int petId) const;
};

// The layout shared by the boss sets: actor files, animations, drop frames and the boss frame file.
struct BossAssetSet {
    std::int32_t bossActorFile = -1;
    std::string bossAnims[4];  // run, stand, hurt, exit
    std::int32_t effectActorFile = -1;
    std::string blowAnim;
    std::int32_t dropFrameFile = -1;
    std::int32_t coinDropFrame = -1;
    std::int32_t diamondDropFrame = -1;
    std::int32_t petDropFrame = -1;
    std::int32_t bossFrameFile = -1;
    std::string bossFramePattern;

    int GetBossNormalFrameId(int id) const;

protected:
    // Fills the shared names with the set's four animations.
    void InitializeSet(const char* const (&anims)[4]);
};

// The names of a boss of the timed mode.
struct BossAssets : BossAssetSet {
    std::string propDropFrameBase;

    void Initialize();
    // "BossDrop_Item_Prop_" + the prop id in the drop frame file.
    int GetPropDropFrameId(int propId) const;
};

// The level mode's boss: the boss layout with its own animations and no prop drops.
struct PuzzleBossAssets : BossAssetSet {
    void Initialize();
};

// The names of PvP pets and shields.
struct PvpAssets {
    std::int32_t shieldActorFile = -1;
    std::string shieldAnims[5];
    std::int32_t petActorFile = -1;
    std::string petAnims[4];
    std::string skillAnims[5];
    std::int32_t shieldFrameFile = -1;
    std::string shieldFramePattern;
    std::int32_t effectActorFile = -1;
    std::string blowAnim;
    std::int32_t petFrameFile = -1;
    std::string petFramePattern;
    std::string petShadowPattern;

    void Initialize();
    int GetPetNormalFrameId(int petId) const;
    int GetPetShadowFrameId(int petId) const;
    // "Dun_<(level - 1) / 6 + 1>_<state>" in the shield frame file.
    int GetShieldFrameId(int level, int state) const;
    // The frame name GetShieldFrameId looks up.
    static std::string ShieldFrameName(int level, int state);
    // The lobby's item panel shows the shield at 50 pixels: the shield frame file's names, drawn at that
    // size, in this file of "UI/Sprite/Menu/".
    static constexpr const char* kLobbyShieldFrameFile = "LobbyShield.zoSprite";
};

// Every asset name set of the battle scenes, filled by LoadCfg.
struct GameAssets {
    PetAssets pet;
    BossAssets boss;
    PvpAssets pvp;
    PuzzleBossAssets puzzleBoss;

    // Initializes the pet, boss, level-boss and PvP sets, in that order.
    void LoadCfg();
};

}  // namespace VeyGame
