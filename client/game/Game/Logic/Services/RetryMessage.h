#pragma once

// The network-error message of a service whose button tries the request again.

#include <cstdint>
#include <string>

#include "MessageInfo.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

// Queues a message box of kind 0 with text, a button of buttonKind (-1 none) whose result goes to
// button (owned by the box; deleted at once when there is no pop-up service), the user data and the
// page the box belongs to (-1 none).
void ShowKindZeroBox(const std::string& text, int buttonKind, MessageSlot* button, void* userData = nullptr,
                     std::int32_t ownerPage = -1);

// Queues a message box of kind 0 with text and one button (kind 1) that runs retry on service;
// service must outlive the box (the hub owns its services).
template <class Service>
void ShowRetryMessage(const std::string& text, Service* service, void (Service::*retry)(int, void*)) {
    ShowKindZeroBox(text, 1, new ZoMemberSlot2<Service, int, void*>(service, retry));
}

}  // namespace VeyGame
