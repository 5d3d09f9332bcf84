#include "MonterAnimUtil.h"

#include "ZoGUIActorRef.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

std::vector<MonterAnimUtil::Call> MonterAnimUtil::sCalls;

ZoGUIActorRef* MonterAnimUtil::AddAnimToPictureCtrl(ZoGUIPicture* picture, const std::string& action, int id,
                                                    MonsterMapShowType type) {
    if (picture == nullptr) {
        return nullptr;
    }
    sCalls.push_back({action, id, type});
    ZoGUIActorRef* actor = new ZoGUIActorRef();
    picture->AddFireAnim(actor);
    return actor;
}

}  // namespace VeyGame
