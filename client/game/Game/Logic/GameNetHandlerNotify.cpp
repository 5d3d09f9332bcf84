// The hub's notification table and the account notifications.
#include "GameNetHandler.h"
#include "ZoCSSocketService.h"

namespace VeyGame {

void GameNetHandler::AddNotification(unsigned command, NotifyHandler handler) {
    ZoCSSocketService::GetInstance()->AddNotification(
        command, new ZoMemberSlot3<GameNetHandler, unsigned, unsigned char*, unsigned>(this, handler));
}

void GameNetHandler::AddAllNotification() {
    AddNotification(161, &GameNetHandler::NotifyCompress);
    AddNotification(2, &GameNetHandler::KickOff);
    ZoCSSocketService::GetInstance()->AddErrorNotification(
        new ZoMemberSlot2<GameNetHandler, int, const char*>(this, &GameNetHandler::ErrorNotification));
}

}  // namespace VeyGame
