/*
 * Finds named settings in XML and JSON and checks the kind of each value before reading it.
 */
#include "Entity/TemplateSettings.h"

#include <cstring>

#include <json/json.h>
#include <tinyxml.h>

namespace Talum {

bool GetSettingText(const TiXmlNode* node, const char* name, std::string& text) {
    if (node == nullptr) {
        return false;
    }
    const TiXmlElement* element = node->FirstChildElement(name);
    if (element == nullptr) {
        return false;
    }
    const char* value = element->GetText();
    text = value != nullptr ? value : "";
    return true;
}

const Json::Value* GetSettingMember(const Json::Value* value, const char* key) {
    if (value == nullptr || !value->isObject()) {
        return nullptr;
    }
    // find returns null for a missing key and inserts nothing.
    return value->find(key, key + strlen(key));
}

bool GetSettingText(const Json::Value* value, const char* key, std::string& text) {
    const Json::Value* member = GetSettingMember(value, key);
    // Tested first because asString would turn a number into text and throws on an array or
    // object.
    if (member == nullptr || !member->isString()) {
        return false;
    }
    text = member->asString();
    return true;
}

}  // namespace Talum
