#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZoGUIPicture;

namespace VeyGame {

class NewGUIActorRef;
struct BossInfo;

// The boss pictures' sprite file ("PET01.zoSprite").
extern const char* const BOSS_SPRITE_FILE;

// How the pet monster map is shown: browsing the player's progress, or replaying a timed round's
// climb. Of a fixed type: a caller may pass any number, and the tables answer nothing for others.
enum MonsterMapShowType : int { kMonsterMapBrowse = 0, kMonsterMapReplay = 1 };

// Attaches the boss animations of the pet monster map ("pet.zoAction") to picture controls.
class MonterAnimUtil {
public:
    static constexpr const char* kActionFolder = "UI/Action/Menu/";
    static constexpr const char* kActionFile = "pet.zoAction";
    // The layer of the standing and entrance animations that shows the boss.
    static constexpr std::int32_t kBossLayer = 1;
    static constexpr float kBossScale = 0.8f;

    // The actor file's index, loaded when needed; -1 when it cannot be had.
    static std::int32_t BossActorFile();
    // The show type's boss list in the boss table (the battle bosses when replaying, else the
    // primitive ones); null without the table.
    static const std::vector<BossInfo>* BossList(MonsterMapShowType type);
    // The boss's frame of a PET01 template ("Pet_ID_..._Frame"); -1 when the file lacks it.
    static int BossFrame(const char* frameTemplate, int bossId);
    // The boss id of boss n (from 1) in the show type's boss list; -1 when the list lacks it.
    static int BossIdOf(int n, MonsterMapShowType type);
    // Plays the named animation of the boss n on picture, the boss's picture in its boss layer,
    // as the picture's fire animation (the picture stops drawing its own frame); the new actor, or
    // null without a picture, a signed-in player or the actor file.
    static NewGUIActorRef* AddAnimToPictureCtrl(ZoGUIPicture* picture, const std::string& name, int n,
                                                MonsterMapShowType type);
    // The same for a boss id, its picture in layer; null without a picture or the actor file.
    static NewGUIActorRef* AttachBossAnim(ZoGUIPicture* picture, const std::string& name, int bossId,
                                          std::int32_t layer);
    // Places and scales an actor from the picture's pivot as the map's boss pictures want it.
    static void PlaceOnPicture(NewGUIActorRef* actor, const ZoGUIPicture* picture);
};

}  // namespace VeyGame
