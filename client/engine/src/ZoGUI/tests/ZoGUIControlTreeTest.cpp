/*
 * Checks how controls are linked into a tree: sibling order, reparenting events, searches,
 * window-given ids and cloning. Most cases build small panel trees by hand and read mChildren,
 * whose start is the front. The event cases rely on notifications bubbling from a parent to the
 * recording window above it, and the id cases on a window numbering a whole subtree when it is
 * attached and freeing the ids when it is detached.
 */
#include <string>

#include "ZoGUITestSupport.h"
#include "ZoIDAllocator.h"

namespace {

using ZoGUIControlTreeTest = ZoGUITest;

// Joins the children's names front to back, so one-letter names give an order that can be compared
// as a string.
std::string Order(const ZoGUIControl* parent) {
    std::string s;
    for (const ZoGUIControl* c : parent->mChildren) s += c->mName;
    return s;
}

TEST_F(ZoGUIControlTreeTest, ChildOrderKeepsAlwaysOnTopChildrenInFront) {
    struct Case {
        const char* name;
        bool alwaysTop;
        bool back;
        // Expected order after the insertion into A, B, C, where A is always on top. A plain D
        // sent to the front stops behind A (ADBC); an always-on-top E sent to the back stops at
        // the end of the top group (AEBC).
        const char* order;
    } cases[] = {
        {"D", false, false, "ADBC"},
        {"D", false, true, "ABCD"},
        {"E", true, false, "EABC"},
        {"E", true, true, "AEBC"},
    };
    for (const Case& c : cases) {
        ZoGUIPanel parent;
        ZoGUIPanel* a = MakePanel("A", 0, 0, 1, 1);
        // Set before AddChild, because the insertion picks the child's place by this flag.
        a->mAlwaysTop = true;
        parent.AddChild(a, true);
        parent.AddChild(MakePanel("B", 0, 0, 1, 1), true);
        parent.AddChild(MakePanel("C", 0, 0, 1, 1), true);
        ASSERT_EQ("ABC", Order(&parent));
        ZoGUIPanel* added = MakePanel(c.name, 0, 0, 1, 1);
        added->mAlwaysTop = c.alwaysTop;
        parent.AddChild(added, c.back);
        EXPECT_EQ(c.order, Order(&parent)) << c.name << " back=" << c.back;
    }

    ZoGUIPanel parent;
    ZoGUIPanel* only = MakePanel("X", 0, 0, 1, 1);
    parent.AddChild(only);
    only->BringToFront();
    only->BringToBack();
    EXPECT_EQ("X", Order(&parent));
    ZoGUIPanel orphan;
    orphan.BringToFront();  // no parent: nothing happens
    EXPECT_EQ(nullptr, orphan.mParent);
}

TEST_F(ZoGUIControlTreeTest, ReparentingRaisesDelOnTheOldParentAndAddOnTheNew) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* p1 = MakePanel("p1", 0, 0, 10, 10);
    ZoGUIPanel* p2 = MakePanel("p2", 0, 0, 10, 10);
    w->AddChild(p1);
    w->AddChild(p2);
    ZoGUIPanel* child = MakePanel("c", 0, 0, 1, 1);
    p1->AddChild(child);
    // Drops the events raised while the tree was built, so the counts below cover the reparenting
    // alone.
    w->mSeen.clear();

    p1->AddChild(child);  // already its child: nothing
    EXPECT_TRUE(w->mSeen.empty());

    p2->AddChild(child, true);
    // The removal is reported before the addition, and each event names the parent concerned as
    // sender, not the moved child.
    ASSERT_EQ(2u, w->mSeen.size());
    EXPECT_EQ(ZoGUIEvent_ChildDel, w->mSeen[0].id);
    EXPECT_EQ(p1, w->mSeen[0].sender);
    EXPECT_EQ(ZoGUIEvent_ChildAdd, w->mSeen[1].id);
    EXPECT_EQ(p2, w->mSeen[1].sender);
    EXPECT_EQ(p2, child->mParent);
    EXPECT_TRUE(p1->mChildren.empty());
}

TEST_F(ZoGUIControlTreeTest, EventWordsCarryTheWholeControlPointer) {
    struct Sink : ZoGUIPanel {
        void OnEventChildAdd(ZoGUIEventArgs& a) override {
            added = a.mParam1;
            back = a.mParam2;
        }
        // Pointer-sized, since a 32-bit field would cut a 64-bit control address and the
        // comparison below would fail.
        uintptr_t added = 0;
        uintptr_t back = 0;
    } sink;
    ZoGUIPanel* child = new ZoGUIPanel();
    sink.AddChild(child, true);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(child), sink.added);
    EXPECT_EQ(1u, sink.back);
}

TEST_F(ZoGUIControlTreeTest, SearchesSkipSelfAndTakeTheFirstInDepthFirstOrder) {
    ZoGUIPanel root;
    // The root bears the searched name too, so a search that began with itself would return it.
    // The nested "n" under a is expected rather than its uncle b, which a breadth-first search
    // would reach first.
    root.mName = "n";
    ZoGUIPanel* a = MakePanel("a", 0, 0, 1, 1);
    ZoGUIPanel* deep = MakePanel("n", 0, 0, 1, 1);
    ZoGUIPanel* b = MakePanel("n", 0, 0, 1, 1);
    root.AddChild(a, true);
    a->AddChild(deep, true);
    root.AddChild(b, true);
    EXPECT_EQ(deep, root.RecChildByName("n"));
    EXPECT_EQ(nullptr, root.RecChildByName("missing"));
    EXPECT_TRUE(root.WasDescendant(deep));
    EXPECT_FALSE(a->WasDescendant(b));
}

TEST_F(ZoGUIControlTreeTest, WindowsGiveIdsAndTakeThemBackAndAFullAllocatorLeavesNone) {
    ZoGUIWindow window;
    ZoGUIPanel* p = MakePanel("p", 0, 0, 1, 1);
    p->AddChild(MakePanel("q", 0, 0, 1, 1));
    window.AddChild(p);
    // The subtree was complete before it was attached; ids go to the parent first, then its child,
    // starting at 0.
    EXPECT_EQ(0u, p->mID);
    EXPECT_EQ(1u, p->mChildren.front()->mID);
    EXPECT_EQ(p->mChildren.front(), window.RecChildByID(1));
    // Passing false detaches p without deleting it, so it can be attached again below.
    window.DelChild(p, false);
    EXPECT_EQ(ZoObjectNEK::kInvalidID, p->mID);
    EXPECT_FALSE(window.mIDAllocator->IsUsed(0));

    // Uses up the slots, so the next attachment finds no free id and p keeps the invalid one.
    for (uint32_t i = 0; i < ZoGUIWindow::kIDSlots; ++i) window.mIDAllocator->AllocID();
    window.AddChild(p);
    EXPECT_EQ(ZoObjectNEK::kInvalidID, p->mID);
}

TEST_F(ZoGUIControlTreeTest, CloneHasANewIdentity) {
    ZoGUIWindow window;
    ZoGUIPanel* source = MakePanel("src", 10, 20, 30, 40);
    source->mTemplate = true;
    source->mColor = ZoColor(1, 0, 0, 1);
    source->AddChild(MakePanel("kid", 1, 1, 2, 2));
    window.AddChild(source);
    ASSERT_NE(ZoObjectNEK::kInvalidID, source->mID);

    // The clone belongs to no window yet and so has no id. It copies looks, place and children,
    // but not the template flag; attaching it later yields an id different from that of the
    // source, which still holds its own.
    ZoGUIControl* clone = source->Clone(nullptr);
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(ZoObjectNEK::kInvalidID, clone->mID);
    EXPECT_FALSE(clone->mTemplate);
    EXPECT_EQ(source->mColor, clone->mColor);
    EXPECT_EQ(source->mRenderPT, clone->mRenderPT);
    ASSERT_EQ(1u, clone->mChildren.size());
    EXPECT_EQ("kid", clone->mChildren.front()->mName);
    window.AddChild(clone);
    EXPECT_NE(ZoObjectNEK::kInvalidID, clone->mID);
    EXPECT_NE(source->mID, clone->mID);
}

}  // namespace
