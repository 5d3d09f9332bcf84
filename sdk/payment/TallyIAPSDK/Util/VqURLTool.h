#pragma once

#include <string>

namespace Corvane {
namespace Tally {
namespace IAP {

// Repeated URL coding of form values.
class VqURLTool {
public:
    // The text percent-escaped count times (UTF-8; only letters, digits, "-", ".", "_" and "~"
    // stay). An empty text logs "编码内容为空" and gives an empty text.
    static std::string urlEncode(const std::string& text, int count);
    // Every escape replaced, count times; an empty text logs the same line and gives "".
    static std::string urlDecode(const std::string& text, int count);
    // A form value: encoded once, so that "&", "=", "|", "+" or a line break in it can neither add
    // nor corrupt fields; an empty value stays empty (and is not logged).
    static std::string formValue(const std::string& text);
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
