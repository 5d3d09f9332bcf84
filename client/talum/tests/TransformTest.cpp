/*
 * Tests how transform components keep local and world placement, depth and parent links in step.
 * Make builds an entity with a transform and a watcher and adds it to the entity manager; going
 * live announces the placement and resolves a parent id. The watcher copies the events it hears,
 * and the tests compare those copies and the component's getters with worked values. Other links
 * are made with AddChild after both entities are live.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>
#include <tinyxml.h>

#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Component/Transform/TransformManager.h"
#include "TalumTestSupport.h"

namespace {

using Talum::Entity;
using Talum::Transform;
using Talum::TransformComponent;
using Talum::Vec2D;

// Records the transform and depth events its entity hears.
class Watcher : public Talum::Component {
public:
    Talum::Component* Clone() const override { return new Watcher(); }
    uint32_t GetFamily() const override { return 9; }
    void OnEvent(Talum::Event* event) override {
        if (event->mID == Talum::kEntityEventTransformChanged) {
            // The data is copied because mData is a bare pointer, and the tests read the lists
            // long after delivery.
            changes.push_back(*static_cast<Talum::TransformChangeData*>(event->mData));
        } else if (event->mID == Talum::kEntityEventDepthChanged) {
            depths.push_back(*static_cast<float*>(event->mData));
        }
    }
    std::vector<Talum::TransformChangeData> changes;
    std::vector<float> depths;
};

class TransformTest : public TalumTest::FrameworkTest {
protected:
    // A live entity with a transform at local, a parent id and a watcher.
    TransformComponent* Make(uint32_t id, const Transform& local, uint32_t parentId = 0, Watcher** watcher = nullptr) {
        Entity* entity = new Entity(id, "t", nullptr);
        auto* transform = new TransformComponent();
        auto* seen = new Watcher();
        entity->AddComponent(transform);
        entity->AddComponent(seen);
        transform->UpdateTransform(local);  // not live yet: no one to tell but the watcher
        // Id 0 stands for no parent, and the XML step is then skipped.
        if (parentId != 0) {
            TiXmlDocument doc;
            // The XML holds nothing but the parent id, so the placement set above survives
            // OnCreate.
            doc.Parse(("<C><Parent>" + std::to_string(parentId) + "</Parent></C>").c_str());
            transform->OnCreate(static_cast<TiXmlNode*>(doc.RootElement()));
        }
        // Drops what the watcher heard from UpdateTransform, so that the tests count changes from
        // the moment of going live.
        seen->changes.clear();
        // Has to come after the parent id is set, since the link is made as the entity goes live.
        EXPECT_TRUE(Entities().AddEntity(entity));
        if (watcher != nullptr) {
            *watcher = seen;
        }
        return transform;
    }
};

TEST_F(TransformTest, GoingLiveAnnouncesThePlacementAndSettingItAgainDoesNot) {
    Watcher* seen = nullptr;
    TransformComponent* t = Make(1, Transform({3, 4}, 0, {1, 1}), 0, &seen);
    ASSERT_EQ(seen->changes.size(), 1u);
    EXPECT_EQ(seen->changes[0].mNewWorld.mPosition, Vec2D<float>(3, 4));
    EXPECT_EQ(Talum::TransformManager::self->GetComponent(1), t);

    t->SetPosition({5, 6});
    // The repeated value must send nothing: with the change from going live, the count is 2 and
    // not 3.
    t->SetPosition({5, 6});
    ASSERT_EQ(seen->changes.size(), 2u);
    EXPECT_EQ(seen->changes[1].mOldLocal.mPosition, Vec2D<float>(3, 4));
    EXPECT_EQ(seen->changes[1].mNewLocal.mPosition, Vec2D<float>(5, 6));
}

TEST_F(TransformTest, ChildWorldAddsPositionAndRotationAndMultipliesScale) {
    TransformComponent* root = Make(1, Transform({10, 20}, 30, {2, 2}));
    TransformComponent* child = Make(2, Transform());
    root->AddChild(child);
    // Set after linking, because AddChild rewrites the local transform to keep the world one.
    child->SetTransform(Transform({5, 5}, 0, {1, 1}));
    // The position is a plain sum, 10 + 5 and 20 + 5. The parent's scale of 2 does not stretch the
    // offset, which would give (20, 30), and its rotation does not turn it.
    EXPECT_EQ(child->GetWorldTransform(), Transform({15, 25}, 30, {2, 2}));
}

TEST_F(TransformTest, AddChildKeepsTheWorldPlacement) {
    TransformComponent* parent = Make(1, Transform({40, 10}, 0, {2, 2}));
    Watcher* seen = nullptr;
    TransformComponent* child = Make(2, Transform({100, 100}, 0, {1, 1}), 0, &seen);
    parent->AddChild(child);
    // The parent's part is taken out of the world placement: 100 - 40 = 60, 100 - 10 = 90, and
    // scale 1 / 2 = 0.5.
    EXPECT_EQ(child->GetTransform(), Transform({60, 90}, 0, {0.5f, 0.5f}));
    EXPECT_EQ(child->GetWorldTransform(), Transform({100, 100}, 0, {1, 1}));
    EXPECT_EQ(child->GetParent(), parent);
    EXPECT_EQ(parent->GetChildren(), (std::vector<TransformComponent*>{child}));
    // Linking lifts the child to one above its parent's depth and announces that once.
    EXPECT_EQ(child->GetDepth(), 1.0f);
    EXPECT_EQ(seen->depths, (std::vector<float>{1.0f}));

    // A parent scale of 0 is not divided out.
    TransformComponent* flat = Make(3, Transform({0, 0}, 0, {0, 2}));
    TransformComponent* item = Make(4, Transform({5, 5}, 0, {3, 3}));
    flat->AddChild(item);
    // Each axis is treated on its own: x keeps 3 because the parent's x scale is 0, while y
    // becomes 3 / 2 = 1.5.
    EXPECT_EQ(item->GetTransform(), Transform({5, 5}, 0, {3, 1.5f}));

    // Its own parent cannot become its child.
    child->AddChild(parent);
    // The refused call must leave both ends alone: the parent stays a root and the child gains no
    // entry.
    EXPECT_EQ(parent->GetParent(), nullptr);
    EXPECT_TRUE(child->GetChildren().empty());
}

TEST_F(TransformTest, ParentIdLinksWhenTheChildGoesLive) {
    TransformComponent* parent = Make(1, Transform({40, 10}, 0, {1, 1}));
    Watcher* seen = nullptr;
    TransformComponent* child = Make(2, Transform({45, 15}, 0, {1, 1}), 1, &seen);
    EXPECT_EQ(child->GetParent(), parent);
    // The placement given to Make is taken as the world one, so the local position is 45 - 40 and
    // 15 - 10.
    EXPECT_EQ(child->GetTransform().mPosition, Vec2D<float>(5, 5));
    EXPECT_EQ(child->GetWorldTransform().mPosition, Vec2D<float>(45, 15));
    // How many changes linking sends is left open; just the last one has to show the final
    // placement.
    ASSERT_FALSE(seen->changes.empty());
    EXPECT_EQ(seen->changes.back().mNewWorld.mPosition, Vec2D<float>(45, 15));

    // A parent id naming no live entity leaves a root.
    TransformComponent* orphan = Make(3, Transform(), 77);
    EXPECT_EQ(orphan->GetParent(), nullptr);
}

TEST_F(TransformTest, MovingAParentLeavesChildrenUntilTheirOwnTransformIsSet) {
    TransformComponent* parent = Make(1, Transform({0, 0}, 0, {1, 1}));
    TransformComponent* child = Make(2, Transform({5, 5}, 0, {1, 1}));
    parent->AddChild(child);
    parent->SetPosition({100, 0});
    // The child's world position is a stored result that the parent's move does not refresh.
    EXPECT_EQ(child->GetWorldTransform().mPosition, Vec2D<float>(5, 5));
    child->SetPosition({6, 5});
    // Setting the child's own position picks up the parent's move: 100 + 6 = 106.
    EXPECT_EQ(child->GetWorldTransform().mPosition, Vec2D<float>(106, 5));
}

TEST_F(TransformTest, Depth) {
    Watcher* seen = nullptr;
    TransformComponent* parent = Make(1, Transform());
    TransformComponent* child = Make(2, Transform(), 0, &seen);
    child->SetDepth(3.7f);
    EXPECT_FLOAT_EQ(child->GetDepth(), 3.7f);
    // The event carries the depth without its fraction, while GetDepth keeps 3.7.
    EXPECT_EQ(seen->depths, (std::vector<float>{3.0f}));

    // Floats near 3.7 lie about 2.4e-7 apart, so this sum really differs from 3.7f and the
    // tolerance is what is tested.
    child->SetDepth(3.7f + 5e-7f);
    EXPECT_EQ(seen->depths.size(), 1u) << "a change below Epselon";

    parent->SetDepth(10.0f);
    parent->AddChild(child);
    EXPECT_EQ(child->GetDepth(), 11.0f);
    // Clears the depth announced by linking, so that the two calls below must add nothing.
    seen->depths.clear();
    // Depths equal to or below the parent's 10 leave the child at 11.
    child->SetDepth(10.0f);
    child->SetDepth(9.0f);
    EXPECT_EQ(child->GetDepth(), 11.0f);
    EXPECT_TRUE(seen->depths.empty());
    child->SetDepth(12.5f);
    EXPECT_EQ(seen->depths, (std::vector<float>{12.0f}));
}

TEST_F(TransformTest, ReleaseLeavesParentAndChildrenInPlace) {
    TransformComponent* grand = Make(1, Transform({10, 0}, 0, {1, 1}));
    TransformComponent* middle = Make(2, Transform({20, 0}, 0, {1, 1}));
    Watcher* seen = nullptr;
    TransformComponent* leaf = Make(3, Transform({30, 0}, 0, {1, 1}), 0, &seen);
    grand->AddChild(middle);
    middle->AddChild(leaf);
    // Each link makes the position relative to the direct parent: 30 - 20 = 10 for the leaf.
    EXPECT_EQ(leaf->GetTransform().mPosition, Vec2D<float>(10, 0));

    Entities().RemoveEntity(2, true);
    // The links are checked after this update, and middle is not used again because its entity has
    // been removed.
    EndFrame();
    EXPECT_TRUE(grand->GetChildren().empty());
    EXPECT_EQ(leaf->GetParent(), nullptr);
    // The leaf becomes a root and does not move up to grand, so its local position takes over the
    // world value of 30.
    EXPECT_EQ(leaf->GetTransform().mPosition, Vec2D<float>(30, 0));
    EXPECT_EQ(Talum::TransformManager::self->GetComponent(2), nullptr);
}

TEST_F(TransformTest, CopyRequestAndDataUpdate) {
    TransformComponent* t = Make(1, Transform());
    // The second transform is the one the component takes as its new local placement. The event
    // just points at this request, which must outlive the call to OnEvent.
    Talum::TransformChangeData request(Transform(), Transform({1, 2}, 3, {4, 5}), Transform(), Transform());
    Talum::Event copy(Talum::kEventTypeTransformCopy, Talum::kTransformCopyEvent, &request);
    t->OnEvent(&copy);
    EXPECT_EQ(t->GetTransform(), Transform({1, 2}, 3, {4, 5}));

    TiXmlDocument doc;
    doc.Parse("<Data><Rotation>90</Rotation><Parent>5</Parent></Data>");
    EXPECT_TRUE(t->OnUpdateData(doc.RootElement()));
    // The rotation alone is replaced; position and scale stay as the copy request left them, and
    // the Parent element is not taken over.
    EXPECT_EQ(t->GetTransform(), Transform({1, 2}, 90, {4, 5}));
    EXPECT_EQ(t->GetParentID(), 0u);
}

TEST_F(TransformTest, TemplateSettings) {
    TiXmlDocument doc;
    // Scale names x alone, so y must come out as the default 1 and not as the 9 set below.
    doc.Parse("<C><Position>1.5,2</Position><Scale>3</Scale></C>");
    TransformComponent xml;
    xml.UpdateTransform(Transform({9, 9}, 7, {9, 9}));
    xml.OnCreate(static_cast<TiXmlNode*>(doc.RootElement()));
    // Absent elements keep their part; a present one starts from its default.
    EXPECT_EQ(xml.GetTransform(), Transform({1.5f, 2}, 7, {3, 1}));

    Json::Value settings;
    settings["Rotation"] = "45";
    TransformComponent json;
    // Starts from values that differ from the defaults, so that a part wrongly kept would show:
    // position and scale must fall back, unlike in the XML form.
    json.UpdateTransform(Transform({9, 9}, 7, {9, 9}));
    json.OnCreate(&settings);
    // Absent keys give the default part.
    EXPECT_EQ(json.GetTransform(), Transform({0, 0}, 45, {1, 1}));
}

}  // namespace
