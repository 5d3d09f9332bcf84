#include "GameNetHandler.h"

namespace VeyGame {

GameNetHandler* GameNetHandler::GetInstance() {
    static GameNetHandler* sInstance = new GameNetHandler();
    return sInstance;
}

}  // namespace VeyGame
