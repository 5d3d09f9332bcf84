#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/AllocObject.h"

class TiXmlElement;
namespace Json {
class Value;
}

namespace Talum {

class Entity;

// A named recipe for entities: its components by class name with their settings. It keeps its
// own copy of the source, a JSON object or an XML "Template" element.
class EntityTemplate : public AllocObject<StdAlloc> {
public:
    // The template type whose entities Reset keeps.
    static constexpr const char* kConstantType = "Constant";

    // Copies the source; "TemplateName" and "TemplateType" are read from it (missing ones give "").
    explicit EntityTemplate(const Json::Value& source);
    explicit EntityTemplate(const TiXmlElement& source);
    virtual ~EntityTemplate();

    EntityTemplate(const EntityTemplate&) = delete;
    EntityTemplate& operator=(const EntityTemplate&) = delete;

    // A new entity (state new, unmanaged: the caller owns it) with one component per "Component"
    // entry, made by the entity manager's prototypes in file order and given its settings. An
    // entry without a known "ClassName", or whose family is already filled, is skipped and logged.
    Entity* CreateEntity(uint32_t id, const std::string& name) const;

    const std::string& GetName() const { return mName; }
    const std::string& GetType() const { return mType; }
    bool IsConstant() const { return mType == kConstantType; }

private:
    void AddComponent(Entity* entity, const std::string& className, Json::Value* json, TiXmlElement* xml) const;

    std::string mName;
    std::string mType;
    std::unique_ptr<Json::Value> mJson;
    std::unique_ptr<TiXmlElement> mXml;
};

}  // namespace Talum
