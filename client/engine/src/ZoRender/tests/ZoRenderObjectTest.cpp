/*
 * Builds small trees of nodes, plain render objects and cameras, and checks how transforms,
 * lookups, drawing and deletion travel through them. A change to a transform reaches the final
 * matrix, rotation and scale only when Update runs, and Update on a parent carries on to its
 * children. Drawing is observed through objects that log their names, so no GL fixture is used.
 * DeleteThis on a root also frees the children in its list, so a test that edits a child list by
 * hand must leave each child in exactly one list.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoCamera.h"
#include "ZoNode.h"
#include "ZoPropertyA.h"
#include "ZoPropertyZ.h"
#include "ZoRenderObject.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// A positive angle turns x towards y: kPi / 2 takes (5, 0, 0) to (0, 5, 0).
ZoQuaternion AboutZ(float radians) {
    ZoQuaternion q;
    q.FmAxisAngle(0.0f, 0.0f, 1.0f, radians);
    return q;
}

// Records the order in which objects are drawn.
class RecordingObject : public ZoRenderObject {
public:
    // The log is borrowed, so it must outlive the object.
    RecordingObject(std::vector<std::string>* log, const std::string& name) : mLog(log) { mName = name; }
    void Render() override { mLog->push_back(mName); }

private:
    std::vector<std::string>* mLog;
};

// Counts its destruction.
class CountedObject : public ZoRenderObject {
public:
    explicit CountedObject(int* deaths) : mDeaths(deaths) {}
    // Writes through the caller's pointer, so the counter must still exist when the tree is
    // deleted.
    ~CountedObject() override { ++*mDeaths; }

private:
    int* mDeaths;
};

// The node is on the heap. The caller ends it with DeleteThis, or hands it to a parent that will
// delete it.
ZoNode* MakeNode(const std::string& name) {
    ZoNode* node = new ZoNode();
    node->mName = name;
    return node;
}

}  // namespace

TEST(ZoRenderObjectTest, NewObjectIsVisibleIdentityAndUnclipped) {
    ZoRenderObject object;
    EXPECT_TRUE(object.IsVisible());
    EXPECT_EQ(nullptr, object.GetParent());
    EXPECT_EQ(nullptr, object.GetProgram());
    for (uint32_t slot = 0; slot < ZoProperty::kSlotCount; ++slot) {
        EXPECT_EQ(nullptr, object.GetProperty(ZoProperty::Slot(slot)));
    }
    EXPECT_EQ(ZoMatrix4x4::Identity, object.GetFinalMatrix());
    EXPECT_EQ(ZoQuaternion::Identity, object.GetFinalRotation());
    EXPECT_EQ(ZoVector3(1, 1, 1), object.GetFinalScale());
    // Both transforms start clean, with the final values already at identity, so a new object can
    // be read before any Update.
    EXPECT_FALSE(object.mLocalTransform.mDirty);
    EXPECT_FALSE(object.mWorldTransform.mDirty);
    EXPECT_FALSE(object.IsScissor());
    // Four different numbers, so that swapped arguments would show.
    object.SetScissorRect(1, 2, 3, 4, true);
    EXPECT_EQ(1, object.GetScissorX());
    EXPECT_EQ(2, object.GetScissorY());
    EXPECT_EQ(3, object.GetScissorWidth());
    EXPECT_EQ(4, object.GetScissorHeight());
    EXPECT_TRUE(object.IsScissor());
}

TEST(ZoRenderObjectTest, ChildFollowsARotatedAndMovedParent) {
    ZoNode* parent = MakeNode("parent");
    parent->mWorldTransform.SetRotation(AboutZ(kPi / 2));
    parent->mWorldTransform.SetTranslation(ZoVector3(10, 0, 0));
    ZoRenderObject* child = new ZoRenderObject();
    child->mWorldTransform.SetTranslation(ZoVector3(5, 0, 0));
    parent->AddChild(child);
    parent->Update(0.0f);

    // The parent's rotation is applied before its translation: (5, 0, 0) turns to (0, 5, 0) and
    // then moves to (10, 5, 0). The other order would give (0, 15, 0).
    const ZoVector3 origin = child->GetFinalMatrix().TransformPoint(ZoVector3(0, 0, 0));
    EXPECT_NEAR(10.0f, origin.x, 1e-5f);
    EXPECT_NEAR(5.0f, origin.y, 1e-5f);
    EXPECT_NEAR(0.0f, origin.z, 1e-5f);
    // The rotations compose too: the child is turned by the parent's quarter turn.
    EXPECT_NEAR(AboutZ(kPi / 2).w, child->GetFinalRotation().w, 1e-6f);
    EXPECT_NEAR(AboutZ(kPi / 2).z, child->GetFinalRotation().z, 1e-6f);
    // Update clears the flag once the change has been taken in.
    EXPECT_FALSE(parent->mWorldTransform.mDirty);
    parent->DeleteThis();
}

TEST(ZoRenderObjectTest, ScalesAndRotationsCombineParentWorldLocal) {
    ZoNode* parent = MakeNode("parent");
    parent->mWorldTransform.SetScale(ZoVector3(2, 2, 1));
    parent->mLocalTransform.SetRotation(AboutZ(kPi / 4));
    ZoRenderObject* child = new ZoRenderObject();
    child->mWorldTransform.SetScale(ZoVector3(1, 3, 1));
    child->mLocalTransform.SetScale(ZoVector3(0.5f, 1, 1));
    child->mWorldTransform.SetRotation(AboutZ(kPi / 4));
    parent->AddChild(child);
    parent->Update(0.0f);
    // Scales multiply per axis, parent by world by local: x is 2 * 1 * 0.5 = 1 and y is 2 * 3 * 1
    // = 6. These factors are exact in floating point, so an exact comparison holds.
    EXPECT_EQ(ZoVector3(1, 6, 1), child->GetFinalScale());
    // Two eighth turns make a quarter turn about z.
    EXPECT_NEAR(std::cos(kPi / 4), child->GetFinalRotation().w, 1e-6f);
    // A quaternion stores half the angle, so a turn of kPi / 2 appears as the cosine and sine of
    // kPi / 4, about 0.7071 each.
    EXPECT_NEAR(std::sin(kPi / 4), child->GetFinalRotation().z, 1e-6f);
    parent->DeleteThis();
}

TEST(ZoRenderObjectTest, AChangeWithoutTheDirtyFlagIsNotSeen) {
    ZoRenderObject object;
    // Writes the field directly, where SetTranslation would also have marked the transform as
    // changed.
    object.mWorldTransform.mTranslation = ZoVector3(7, 0, 0);
    object.Update(0.0f);
    EXPECT_EQ(ZoMatrix4x4::Identity, object.GetFinalMatrix());
    object.mWorldTransform.mDirty = true;
    object.Update(0.0f);
    // Elements 12 to 14 of the matrix hold the translation, so 12 is x.
    EXPECT_EQ(7.0f, object.GetFinalMatrix().m[12]);
}

TEST(ZoRenderObjectTest, GetObjectByNameFindsTheDeepestFirst) {
    ZoNode* n = MakeNode("target");
    ZoNode* c = MakeNode("target");
    ZoRenderObject* g = new ZoRenderObject();
    g->mName = "target";
    c->AddChild(g);
    n->AddChild(c);
    // The search goes through the children before it tests the node itself, so the grandchild wins
    // while all three share the name.
    EXPECT_EQ(g, n->GetObjectByName("target"));
    g->mName = "other";
    EXPECT_EQ(c, n->GetObjectByName("target"));
    c->mName = "other";
    EXPECT_EQ(n, n->GetObjectByName("target"));
    // Both lower objects are now called "other", and again the deeper one is returned.
    EXPECT_EQ(g, n->GetObjectByName("other"));
    EXPECT_EQ(nullptr, n->GetObjectByName("absent"));
    n->DeleteThis();
}

TEST(ZoRenderObjectTest, GetObjectByTypeMatchesExactRecordsDescendantsFirst) {
    ZoNode* root = MakeNode("root");
    ZoNode* inner = MakeNode("inner");
    ZoCamera* camera = new ZoCamera();
    ZoRenderObject* leaf = new ZoRenderObject();
    inner->AddChild(leaf);
    root->AddChild(inner);
    root->AddChild(camera);

    ZoRenderObjectList nodes;
    root->GetObjectByType(&ZoNode::sRTTI, nodes);
    // Children are listed before their parent, so inner precedes root.
    EXPECT_EQ((ZoRenderObjectList{inner, root}), nodes);
    ZoRenderObjectList objects;
    root->GetObjectByType(&ZoRenderObject::sRTTI, objects);
    // The nodes and the camera are render objects too, but their own type records differ, so only
    // the leaf matches.
    EXPECT_EQ((ZoRenderObjectList{leaf}), objects);
    ZoRenderObjectList cameras;
    root->GetObjectByType(&ZoCamera::sRTTI, cameras);
    EXPECT_EQ((ZoRenderObjectList{camera}), cameras);
    // The camera's record derives from the render object's, skipping the node.
    EXPECT_EQ(&ZoRenderObject::sRTTI, ZoCamera::sRTTI.GetBase());
    EXPECT_FALSE(ZoIsKindOf<ZoNode>(camera));
    root->DeleteThis();
}

TEST(ZoRenderObjectTest, SetParentRemovesOneEntryFromTheOldParent) {
    ZoNode* first = MakeNode("first");
    ZoNode* second = MakeNode("second");
    ZoRenderObject* child = new ZoRenderObject();
    first->AddChild(child);
    // A second entry for the same object: SetParent removes only one.
    first->mChildren.push_back(child);
    ASSERT_EQ(2u, first->mChildren.size());

    // Passing null only clears the child's parent pointer. Both entries stay in the old parent's
    // list.
    child->SetParent(nullptr);
    EXPECT_EQ(2u, first->mChildren.size());
    EXPECT_EQ(nullptr, child->GetParent());
    child->SetParent(first);
    // Going back to first added no entry, so its list still held two, and this call takes one
    // away.
    child->SetParent(second);
    EXPECT_EQ(1u, first->mChildren.size());
    EXPECT_EQ(second, child->GetParent());
    // SetParent does not enter the child in the new parent's list either; in these tests AddChild
    // does that.
    EXPECT_TRUE(second->mChildren.empty());
    second->mChildren.push_back(child);
    // The child now belongs to second's list. An entry left here would have it deleted twice.
    first->mChildren.clear();
    first->DeleteThis();
    second->DeleteThis();
}

TEST(ZoRenderObjectTest, NodeDeletesItsChildrenAndPropertiesGoWithTheirObject) {
    int deaths = 0;
    ZoNode* root = MakeNode("root");
    ZoNode* inner = MakeNode("inner");
    inner->AddChild(new CountedObject(&deaths));
    root->AddChild(new CountedObject(&deaths));
    root->AddChild(inner);
    root->SetProperty(ZoProperty::kAlphaBlend, new ZoPropertyA());
    root->SetProperty(ZoProperty::kDepth, new ZoPropertyZ());
    root->SetProperty(ZoProperty::kDepth, new ZoPropertyZ());
    // Slot 9 is out of range, so nothing is stored and reading it back gives null.
    root->SetProperty(ZoProperty::Slot(9), new ZoPropertyZ());
    EXPECT_NE(nullptr, root->GetProperty(ZoProperty::kDepth));
    EXPECT_EQ(nullptr, root->GetProperty(ZoProperty::Slot(9)));
    root->DeleteThis();
    // One counted object sat directly under root and one under inner, so 2 shows that deletion
    // goes down through nested nodes.
    EXPECT_EQ(2, deaths);
}

TEST(ZoRenderObjectTest, AnInvisibleNodeDrawsNoneOfItsChildren) {
    std::vector<std::string> log;
    ZoNode* root = MakeNode("root");
    ZoNode* hidden = MakeNode("hidden");
    hidden->AddChild(new RecordingObject(&log, "under-hidden"));
    root->AddChild(new RecordingObject(&log, "a"));
    root->AddChild(hidden);
    root->AddChild(new RecordingObject(&log, "b"));
    // Only the node is hidden. Its child stays visible itself and is skipped because the node does
    // not pass Render on.
    hidden->SetVisible(false);
    root->Render();
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), log);
    log.clear();
    hidden->SetVisible(true);
    root->Render();
    EXPECT_EQ((std::vector<std::string>{"a", "under-hidden", "b"}), log);
    root->DeleteThis();
}

TEST(ZoRenderObjectTest, CloneCopiesVisibilityAndTransformsOnly) {
    ZoNode source;
    source.mName = "source";
    source.SetVisible(false);
    source.mLocalTransform.SetTranslation(ZoVector3(1, 2, 3));
    source.mWorldTransform.SetScale(ZoVector3(2, 2, 2));
    source.SetScissorRect(1, 1, 5, 5, true);
    source.AddChild(new ZoRenderObject());

    ZoNode copy;
    copy.mName = "copy";
    copy.Clone(&source);
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_EQ(ZoVector3(1, 2, 3), copy.mLocalTransform.mTranslation);
    // No Update has run here, yet the copy's matrices are current: element 14 is the z
    // translation, and element 0 of the other matrix is the x scale.
    EXPECT_EQ(3.0f, copy.mLocalTransform.mMatrix.m[14]);
    EXPECT_EQ(2.0f, copy.mWorldTransform.mMatrix.m[0]);
    EXPECT_FALSE(copy.mLocalTransform.mDirty);
    EXPECT_FALSE(copy.mWorldTransform.mDirty);
    EXPECT_FALSE(source.mLocalTransform.mDirty);
    EXPECT_EQ("copy", copy.mName);
    EXPECT_FALSE(copy.IsScissor());
    EXPECT_TRUE(copy.mChildren.empty());
    // Clone does not touch the final matrix.
    EXPECT_EQ(ZoMatrix4x4::Identity, copy.GetFinalMatrix());

    // Something that is no render object is not copied from.
    ZoObjectRef stranger;
    copy.Clone(&stranger);
    // The copy has been hidden since the first Clone, so a reset to the visible default would show
    // here.
    EXPECT_FALSE(copy.IsVisible());
}

TEST(ZoCameraTest, DefaultCameraAndViewFromTheFinalPosition) {
    // Expects that no earlier test in the same process left a default camera behind, which is why
    // ShutDown is called below.
    EXPECT_EQ(nullptr, ZoCamera::sDefault2DCamera);
    ZoCamera::Init();
    ZoCamera* first = ZoCamera::sDefault2DCamera;
    ASSERT_NE(nullptr, first);
    ZoCamera::Init();
    EXPECT_EQ(first, ZoCamera::sDefault2DCamera);
    EXPECT_EQ(ZoVector3(0, 0, -1), first->mTarget);
    EXPECT_EQ(ZoVector3(0, 1, 0), first->mUp);
    // Looking from the origin along -z with y up is already GL's view space, so the view matrix is
    // the identity.
    EXPECT_EQ(ZoMatrix4x4::Identity, first->GetViewMatrix());
    EXPECT_EQ(ZoMatrix4x4::Identity, first->GetProjMatrix());
    ZoCamera::ShutDown();
    EXPECT_EQ(nullptr, ZoCamera::sDefault2DCamera);

    // A camera at (0, 0, 10) looking at the origin sees the origin 10 units in front (view z = -10).
    ZoCamera camera;
    camera.mWorldTransform.SetTranslation(ZoVector3(0, 0, 10));
    camera.mTarget = ZoVector3(0, 0, 0);
    // The view is built from the final position, so the translation has no effect on it before
    // this call.
    camera.Update(0.0f);
    const ZoVector3 seen = camera.GetViewMatrix().TransformPoint(ZoVector3(0, 0, 0));
    EXPECT_NEAR(0.0f, seen.x, 1e-5f);
    EXPECT_NEAR(0.0f, seen.y, 1e-5f);
    EXPECT_NEAR(-10.0f, seen.z, 1e-5f);
}
