/*
 * Checks that entity templates read from XML and from JSON build the same entities, and that bad
 * input is turned away without leaving templates behind. Good files go through the manager's
 * Initialize(), and the entities made from them are reduced to a Shape for comparison. Broken
 * files are written to the temp directory and must make Initialize() fail. Faults inside a single
 * template are milder: the entry is skipped or takes its default, and the rest of the entity is
 * still built.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>
#include <tinyxml.h>

#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/InterAction/IAComponent.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/EntityTemplate.h"
#include "TalumTestSupport.h"

namespace {

using Talum::Entity;
using TalumTest::FrameworkTest;

using EntityTemplateTest = FrameworkTest;

// The observable make-up of an entity: classes in order and the settings the components took.
struct Shape {
    std::vector<std::string> classes;
    Talum::Transform transform;
    // Stays 0 for an entity without a transform component.
    uint32_t parent = 0;
    Talum::IARect rect;
    std::string templateName;
};

// Copies the values out, so a Shape stays valid after its entity is deleted.
Shape ShapeOf(const Entity& entity) {
    Shape shape;
    shape.templateName = entity.GetTemplateName();
    // Follows the order in which the components were added, so a loader that reorders them fails
    // the comparison.
    for (uint32_t family : entity.GetComponentOrder()) {
        shape.classes.push_back(entity.GetComponent(family)->GetRTTI()->GetName());
    }
    if (auto* transform = Talum::TransformComponent::FromEntity(&entity)) {
        shape.transform = transform->GetTransform();
        shape.parent = transform->GetParentID();
    }
    // The cast relies on the interaction family being filled by IAComponent. An entity without one
    // keeps the default rectangle.
    if (auto* touch = static_cast<Talum::IAComponent*>(entity.GetComponent(Talum::kFamilyInteraction))) {
        shape.rect = touch->GetLocalRect();
    }
    return shape;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    // Binary mode writes the bytes unchanged, and an existing file of that name is replaced, so
    // table rows can share one name.
    FILE* file = fopen(path.c_str(), "wb");
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    return path;
}

TEST_F(EntityTemplateTest, XmlAndJsonTemplatesMakeTheSameEntities) {
    const std::string path = TalumTest::TestData("Entity/EntityTemplate.xml");
    ASSERT_TRUE(Entities().Initialize(path));
    std::vector<Shape> fromXml;
    for (const char* name : {"Button", "Child", "Camera"}) {
        // With false the entity is not added to the manager, and the loop has to delete it.
        Entity* entity = Entities().CreateEntity(name, "e", false);
        ASSERT_NE(entity, nullptr) << name;
        fromXml.push_back(ShapeOf(*entity));
        delete entity;
    }
    EXPECT_EQ(fromXml[0].classes, (std::vector<std::string>{"TransformComponent", "IAComponent", "AIComponent"}));
    EXPECT_EQ(fromXml[0].transform, Talum::Transform({10, 20}, 30, {2, 2}));
    EXPECT_EQ(fromXml[0].rect, Talum::IARect(-5, -6, 5, 6));
    EXPECT_EQ(fromXml[1].parent, 1u);

    // The XML templates go first, otherwise the second pass could succeed with them and prove
    // nothing about the JSON file.
    Entities().RemoveAllEntityTemplate();
    Entities().SetUseJson(true);
    // The path is the same in both modes. The JSON reader looks for that name with ".json"
    // appended.
    ASSERT_TRUE(Entities().Initialize(path));
    for (size_t i = 0; i < fromXml.size(); ++i) {
        Entity* entity = Entities().CreateEntity(fromXml[i].templateName, "e", false);
        ASSERT_NE(entity, nullptr) << fromXml[i].templateName;
        const Shape shape = ShapeOf(*entity);
        EXPECT_EQ(shape.classes, fromXml[i].classes) << shape.templateName;
        EXPECT_EQ(shape.transform, fromXml[i].transform) << shape.templateName;
        EXPECT_EQ(shape.parent, fromXml[i].parent) << shape.templateName;
        EXPECT_EQ(shape.rect, fromXml[i].rect) << shape.templateName;
        delete entity;
    }
    EXPECT_TRUE(Entities().GetEntityTemplate("Camera")->IsConstant());
}

TEST_F(EntityTemplateTest, UnreadableTemplateFilesLeaveNoTemplates) {
    std::string deep;
    // jsoncpp stops at a nesting depth of 1000 by default, so 5000 open brackets make it give up.
    // That has to end as a failed load and not as an exception leaving Initialize().
    for (int i = 0; i < 5000; ++i) deep += "[";
    // About 280 KB of nesting: a recursive parser would run out of stack.
    std::string deepXml = "<EntitySystem><EntityTemplate>";
    for (int i = 0; i < 40000; ++i) deepXml += "<a>";
    const struct {
        const char* what;
        bool json;
        std::string text;
    } rows[] = {
        {"xml without EntitySystem", false, "<Other><EntityTemplate><Template/></EntityTemplate></Other>"},
        {"xml without EntityTemplate", false, "<EntitySystem><Template/></EntitySystem>"},
        {"xml that does not parse", false, "<EntitySystem><EntityTemplate>"},
        {"xml nested 40000 deep", false, deepXml},
        {"json that does not parse", true, "{\"EntitySystem\": "},
        {"json nested past the reader's limit", true, deep},
        {"json root not an object", true, "[1, 2]"},
        {"json templates not an array", true,
         R"({"EntitySystem":{"EntityTemplate":{"Template":{"TemplateName":"A"}}}})"},
        {"json wrong kinds on the way", true, R"({"EntitySystem":[{"EntityTemplate":1}]})"},
    };
    for (const auto& row : rows) {
        // For JSON rows the XML file is written empty, so templates could come from nowhere but
        // the ".json" file beside it.
        const std::string path = WriteTemp("talum_bad_templates.xml", row.json ? "" : row.text);
        if (row.json) {
            WriteTemp("talum_bad_templates.xml.json", row.text);
        }
        Entities().SetUseJson(row.json);
        EXPECT_FALSE(Entities().Initialize(path)) << row.what;
        // One row names a template "A" in the wrong structure. Looking it up shows that a failed
        // load registers nothing.
        EXPECT_EQ(Entities().CreateEntity("A", "a", false), nullptr) << row.what;
    }
    EXPECT_FALSE(Entities().Initialize(::testing::TempDir() + "no_such_templates.xml"));
}

TEST_F(EntityTemplateTest, BadComponentEntriesAreSkipped) {
    TiXmlDocument document;
    document.Parse(
        "<Template><TemplateName>Odd</TemplateName><TemplateType>Normal</TemplateType>"
        "<Component><ClassName>NoSuchComponent</ClassName></Component>"
        "<Component></Component>"
        "<Component><ClassName>AIComponent</ClassName></Component>"
        "<Component><ClassName>SimpleSpawner</ClassName></Component>"
        "<Component><ClassName>TransformComponent</ClassName><Position>oops</Position></Component>"
        "</Template>");
    // The template is built straight from the element, without the manager, so the test owns the
    // entities it creates.
    Talum::EntityTemplate templ(*document.RootElement());
    Entity* entity = templ.CreateEntity(3, "odd");
    // Five entries yield two components. The unknown class and the entry without a class name add
    // nothing, and neither does SimpleSpawner after AIComponent.
    EXPECT_EQ(entity->GetComponentOrder(), (std::vector<uint32_t>{Talum::kFamilyAI, Talum::kFamilyTransform}));
    EXPECT_STREQ(entity->GetComponent(Talum::kFamilyAI)->GetRTTI()->GetName(), "AIComponent");
    // An unreadable position does not cost the entity its transform; the component stays at (0,
    // 0).
    EXPECT_EQ(Talum::TransformComponent::FromEntity(entity)->GetTransform().mPosition, Talum::Vec2D<float>(0, 0));
    delete entity;

    Json::Value json;
    json["TemplateName"] = "J";
    json["Component"] = Json::Value(Json::arrayValue);
    // A bare number and an object without ClassName are the JSON forms of an unusable entry.
    // Reading a member of the number as if it were an object would make jsoncpp throw.
    json["Component"].append(7);
    json["Component"].append(Json::Value(Json::objectValue));
    Json::Value transform;
    transform["ClassName"] = "TransformComponent";
    transform["Position"] = 12;  // not a string: the default position
    json["Component"].append(transform);
    Talum::EntityTemplate fromJson(json);
    entity = fromJson.CreateEntity(4, "j");
    EXPECT_EQ(entity->GetComponentOrder(), (std::vector<uint32_t>{Talum::kFamilyTransform}));
    delete entity;
}

}  // namespace
