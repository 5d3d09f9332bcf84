#include "GameNetHandler.h"

namespace VeyGame {

namespace {
GameNetHandler* sInstance = nullptr;
}  // namespace

GameNetHandler* GameNetHandler::GetInstance() {
    if (!sInstance) sInstance = new GameNetHandler();
    return sInstance;
}

void GameNetHandler::Release() {
    delete sInstance;
    sInstance = nullptr;
}

}  // namespace VeyGame
