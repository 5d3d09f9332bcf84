#pragma once

#include <memory>

#include "BaseHttpResovle.h"
#include "BasePostHttp.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// Maps a record's command key to its request and reply classes.
class HttpFactory {
public:
    // Nothing for an empty or unknown key.
    static std::shared_ptr<BasePostHttp> creatHttpByRequestInfo(const std::shared_ptr<RequestInfo>& info);
    // The reply object with Info set; nothing for an empty or unknown key.
    static std::shared_ptr<BasePayResovle> creatHttpResovleByRequstInfo(const std::shared_ptr<RequestInfo>& info);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
