/*
 * Applies TextCoding's percent coding a chosen number of times, without keeping state.
 */
#include "VqURLTool.h"

#include "TextCoding.h"
#include "ubxDebug.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::string VqURLTool::urlEncode(const std::string& text, int count) {
    if (text.empty()) {
        ubxLog("编码内容为空");
        return std::string();
    }
    std::string result = text;
    // Each round also escapes the percent signs of the round before: "&" with count 2 becomes
    // "%26", then "%2526". A count of zero or less returns the text unchanged.
    for (int i = 0; i < count; ++i) result = TextCoding::PercentEncode(result);
    return result;
}

std::string VqURLTool::urlDecode(const std::string& text, int count) {
    if (text.empty()) {
        ubxLog("编码内容为空");
        return std::string();
    }
    std::string result = text;
    for (int i = 0; i < count; ++i) result = TextCoding::PercentDecode(result);
    return result;
}

std::string VqURLTool::formValue(const std::string& text) {
    return text.empty() ? std::string() : TextCoding::PercentEncode(text);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
