// The free accessors of the request hub's services, which let a caller that needs one service include
// that service's header only.
#include "GameNetHandlerCore.h"
#include "Services/ActivityService.h"
#include "Services/AskedService.h"
#include "Services/MailService.h"
#include "Services/PetService.h"
#include "Services/SettingsService.h"
#include "Services/ShopService.h"
#include "Services/WeekService.h"

namespace VeyGame {

// Reaches the hub through GameNetHandler::GetInstance() and hands out its services. Accessors with
// an asking page wrap the service in an AskedService, and the others return a plain reference.
// SwapAskingPage returns the page it replaces, so a caller can restore it with a second call: with
// page 5 set, a swap to 9 returns 5.
std::int32_t SwapAskingPage(std::int32_t pageType) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    const std::int32_t previous = hub->AskingPage();
    hub->SetAskingPage(pageType);
    return previous;
}

AskedService<MailService> HubMail(std::int32_t askingPage) {
    return AskedService<MailService>(GameNetHandler::GetInstance()->Mail(), askingPage);
}

ActivityService& HubActivities() { return GameNetHandler::GetInstance()->Activities(); }

AskedService<ShopService> HubShop(std::int32_t askingPage) {
    return AskedService<ShopService>(GameNetHandler::GetInstance()->Shop(), askingPage);
}

SettingsService& HubSettings() { return GameNetHandler::GetInstance()->Settings(); }

// Told from the overload above by its argument: this one returns a wrapper by value around the
// same service.
AskedService<SettingsService> HubSettings(std::int32_t askingPage) {
    return AskedService<SettingsService>(GameNetHandler::GetInstance()->Settings(), askingPage);
}

PetService& HubPets() { return GameNetHandler::GetInstance()->Pets(); }

WeekService& HubWeek() { return GameNetHandler::GetInstance()->Week(); }

}  // namespace VeyGame
