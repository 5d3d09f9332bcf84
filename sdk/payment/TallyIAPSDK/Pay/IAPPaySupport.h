#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DeviceSettings.h"
#include "VqGlobalInfoManager.h"

namespace Corvane {
namespace Tally {
namespace IAP {
// Small helpers shared by the pay flow's sources.
namespace iappay {

inline VqGlobalInfoManager* Global() { return VqGlobalInfoManager::singleton(); }
inline std::string Text(const VqText& text) { return text.value_or(std::string()); }
// A missing text counts as empty.
inline bool Empty(const VqText& text) { return !text || text->empty(); }
// "<text>(<code>)".
inline std::string WithCode(const std::string& text, long code) {
    char number[32];
    std::snprintf(number, sizeof number, "(%ld)", code);
    return text + number;
}
// The store's application user names exist from system version 7 on.
inline bool SystemFrom7() { return std::atof(DeviceSettings::Get()->systemVersion().c_str()) >= 7.0; }

}  // namespace iappay
}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
