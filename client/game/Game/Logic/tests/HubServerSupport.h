#pragma once

#include <memory>

#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerNotify.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerStageReport.h"
#include "HubTestSupport.h"
#include "ZoCSSocketService.h"

namespace HubTest {

// A constructed record on the heap (some records are too large for the stack).
template <typename Record>
std::unique_ptr<Record> Make() {
    auto record = std::make_unique<Record>();
    record->construct();
    return record;
}

// The record goes through the session's listeners, as a notification from the network would.
template <typename Record>
void Post(unsigned command, Record& record) {
    ZoCSSocketService::GetInstance()->PostNotification(command, reinterpret_cast<unsigned char*>(&record),
                                                       sizeof record);
}

}  // namespace HubTest
