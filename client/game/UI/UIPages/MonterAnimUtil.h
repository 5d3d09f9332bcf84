#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZoGUIActorRef;
class ZoGUIPicture;

namespace VeyGame {

// How the pet monster map shows a pet or boss.
enum MonsterMapShowType { kMonsterMapShowBoss = 0, kMonsterMapShowPet = 1 };

// Attaches pet and boss animations to picture controls. So far the animation attached is an
// unbound actor (the pet pages bind the real pet and boss actors) and each call is recorded.
class MonterAnimUtil {
public:
    struct Call {
        std::string action;
        int id;
        MonsterMapShowType type;
    };

    // Attaches the animation of id with the named action to picture (owned by the picture); null
    // for a null picture.
    static ZoGUIActorRef* AddAnimToPictureCtrl(ZoGUIPicture* picture, const std::string& action, int id,
                                               MonsterMapShowType type);

    static std::vector<Call> sCalls;
};

}  // namespace VeyGame
