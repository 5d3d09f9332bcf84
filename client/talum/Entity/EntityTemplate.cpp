/*
 * Keeps a private copy of one template's source and replays it into new entities. Each constructor
 * fills one of mXml and mJson, and CreateEntity picks its branch by whether mXml is set. Both
 * branches pass every component entry to AddComponent, which gets a component from the entity
 * manager, attaches it and then gives it its settings.
 */
#include "Entity/EntityTemplate.h"

#include <json/json.h>
#include <tinyxml.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Entity/TemplateSettings.h"
#include "ubxDebug.h"

namespace Talum {

EntityTemplate::EntityTemplate(const Json::Value& source) : mJson(std::make_unique<Json::Value>(source)) {
    GetSettingText(mJson.get(), "TemplateName", mName);
    GetSettingText(mJson.get(), "TemplateType", mType);
}

EntityTemplate::EntityTemplate(const TiXmlElement& source) : mXml(static_cast<TiXmlElement*>(source.Clone())) {
    GetSettingText(mXml.get(), "TemplateName", mName);
    GetSettingText(mXml.get(), "TemplateType", mType);
}

EntityTemplate::~EntityTemplate() = default;

void EntityTemplate::AddComponent(Entity* entity, const std::string& className, Json::Value* json,
                                  TiXmlElement* xml) const {
    Component* component = EntityManager::self != nullptr ? EntityManager::self->CreateComponent(className) : nullptr;
    if (component == nullptr) {
        ubxLog("EntityTemplate \"%s\": no component prototype \"%s\"", mName.c_str(), className.c_str());
        return;
    }
    // A refused component still belongs to this method, so it is deleted here. Settings are read
    // only after the attach, so a refused one never sees OnCreate.
    if (!entity->AddComponent(component)) {
        delete component;
        return;
    }
    if (json != nullptr) {
        component->OnCreate(json);
    } else {
        component->OnCreate(xml);
    }
}

Entity* EntityTemplate::CreateEntity(uint32_t id, const std::string& name) const {
    Entity* entity = new Entity(id, name, this);
    if (entity == nullptr) {
        return nullptr;
    }
    std::string className;
    if (mXml != nullptr) {
        for (TiXmlElement* element = mXml->FirstChildElement("Component"); element != nullptr;
             element = element->NextSiblingElement("Component")) {
            // GetSettingText leaves className untouched when the entry has no ClassName; without
            // the clear, such an entry would reuse the class of the one before it.
            className.clear();
            GetSettingText(element, "ClassName", className);
            AddComponent(entity, className, nullptr, element);
        }
    } else if (const Json::Value* components = GetSettingMember(mJson.get(), "Component")) {
        // An array of component objects, or a single one.
        if (components->isArray()) {
            for (Json::ArrayIndex i = 0; i < components->size(); ++i) {
                // OnCreate takes a non-const pointer, which here leads into the template's own
                // copy: a change made through it would show in every later entity.
                Json::Value* settings = const_cast<Json::Value*>(&(*components)[i]);
                className.clear();
                GetSettingText(settings, "ClassName", className);
                AddComponent(entity, className, settings, nullptr);
            }
        } else if (components->isObject()) {
            className.clear();
            GetSettingText(components, "ClassName", className);
            AddComponent(entity, className, const_cast<Json::Value*>(components), nullptr);
        }
    }
    return entity;
}

}  // namespace Talum
