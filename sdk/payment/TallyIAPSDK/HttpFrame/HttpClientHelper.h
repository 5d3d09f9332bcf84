#pragma once

#include <memory>
#include <string>

#include "RequestInfo.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// The one door through which the SDK starts payment-server requests and reports usage events.
class HttpClientHelper {
public:
    // Sends the record's command; false (nothing sent) for a key without classes.
    static bool startRequest(const std::shared_ptr<RequestInfo>& info);
    // Pauses the running exchange of the record's command key, when there is one.
    static void pauseRequest(const std::shared_ptr<RequestInfo>& info);
    // The event record of the current player: fields 3 to 46, each value encoded once; the from
    // text "0" and the extension "(null)" when absent. Advances the player's report counter.
    static std::string eventRecord(const std::string& name, const VqText& from, const VqText& extends);
    // Sends one event report.
    static void reportOneRequest(const std::string& name, const VqText& from, const VqText& extends);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
