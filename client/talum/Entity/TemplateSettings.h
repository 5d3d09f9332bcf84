#pragma once

#include <string>

class TiXmlNode;
namespace Json {
class Value;
}

namespace Talum {

// Reading of template settings. Template files are outside input: these never throw and treat a
// value of the wrong kind as absent.

// The text of node's first child element called name; true when the element exists (an element
// without text gives ""). False for a null node.
bool GetSettingText(const TiXmlNode* node, const char* name, std::string& text);
// The member key of an object value, or null when value is null, not an object or lacks it.
const Json::Value* GetSettingMember(const Json::Value* value, const char* key);
// The string member key of an object value; false when it is absent or not a string.
bool GetSettingText(const Json::Value* value, const char* key, std::string& text);

}  // namespace Talum
