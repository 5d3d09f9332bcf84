#pragma once

// The network-error message of a service whose button tries the request again.

#include <string>

#include "MessageInfo.h"
#include "Prompts.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

// Queues a message box of kind 0 with text and one button (kind 1) that runs retry on service;
// service must outlive the box (the hub owns its services).
template <class Service>
void ShowRetryMessage(const std::string& text, Service* service, void (Service::*retry)(int, void*)) {
    Prompts* prompts = Prompts::Get();
    if (prompts == nullptr) {
        ubxDebug("GameNetHandler: no pop-up service for message \"%s\"", text.c_str());
        return;
    }
    MessageInfo info;
    info.type = 0;
    info.texts = {text};
    info.kind1 = 1;
    info.buttonCallback = new ZoMemberSlot2<Service, int, void*>(service, retry);
    prompts->ShowMessage(info);
}

}  // namespace VeyGame
