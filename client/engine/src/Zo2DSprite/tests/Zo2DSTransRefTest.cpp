/*
 * Checks how a sprite reference turns its local and world settings into matrices, render
 * parameters, bounds and stored forms. The tests write the public fields directly, call the
 * calculating methods themselves, and read the cached results back. Because a direct write does
 * not mark a matrix as stale, the order of field writes, changed flags and Cal calls decides what
 * each check sees. The render and bounds tests use a subclass with a fixed size that logs what
 * reaches it.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Zo2DSSpriteFiles.h"
#include "Zo2DSTransRef.h"

namespace {

using RParam = Zo2DSTransRef::RParam;

// A reference that records the parameters each SubRender got.
class Probe : public Zo2DSTransRef {
public:
    Probe() : Zo2DSTransRef(nullptr) {}
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override {
        Zo2DSTransRef::SubRender(matrix, parameters);
        CalRParam(parameters);
        // This is the incoming set, before the own settings are merged; the merged set is read
        // through GetFinalRParam.
        seen.push_back(parameters);
    }
    // The last two numbers are the right and bottom edges, not a size: moved right by 5, the
    // rectangle ends at 15.
    ZoRect GetOrignBounding() override { return ZoRect(0, 0, 10, 20); }
    std::vector<RParam> seen;
};

ZoVector3 Map(const ZoMatrix4x4& m, float x, float y) { return m.TransformPoint(ZoVector3(x, y, 0.0f)); }

}  // namespace

TEST(Zo2DSTransRefTest, FlipsNegateTheScaleAndZStaysOne) {
    Zo2DSTransRef ref(nullptr);
    ref.LocalScale = ZoVector3(2, 3, 5);
    // Bit 1 negates x and bit 2 negates y, so 3 negates both. The z scale of 5 is dropped for 1 in
    // either case.
    ref.LocalFlips = 1;
    ref.CalLocalM();
    EXPECT_EQ(ZoVector3(-2, 3, 1), ref.mLocalTransform.mScale);
    ref.LocalFlips = 3;
    // Writing LocalFlips leaves the flag alone, so the test raises it before asking for the matrix
    // again.
    ref.mLocalChanged = true;
    ref.CalLocalM();
    EXPECT_EQ(ZoVector3(-2, -3, 1), ref.mLocalTransform.mScale);
}

TEST(Zo2DSTransRefTest, LocalRotationTurnsAboutThePivot) {
    Zo2DSTransRef ref(nullptr);
    // Relative to the pivot the origin lies at (-10, 0). A quarter turn takes (x, y) to (-y, x),
    // giving (0, -10), which is (10, -10) once the pivot is added back.
    ref.LocalAngle = 90;
    ref.LocalAnglePivot = ZoVector3(10, 0, 0);
    ref.CalFinalM(ZoMatrix4x4::Identity);
    const ZoMatrix4x4& m = ref.mLocalTransform.GetMatrix();
    const ZoVector3 pivot = Map(m, 10, 0);
    const ZoVector3 origin = Map(m, 0, 0);
    // A tolerance is needed because the sine and cosine of 90 degrees are not exact in floating
    // point.
    EXPECT_NEAR(10.0f, pivot.x, 1e-4);
    EXPECT_NEAR(0.0f, pivot.y, 1e-4);
    EXPECT_NEAR(10.0f, origin.x, 1e-4);
    EXPECT_NEAR(-10.0f, origin.y, 1e-4);
    EXPECT_FALSE(ref.mLocalChanged);
}

TEST(Zo2DSTransRefTest, PlacementFollowsOnlyWhenItsFlagIsSet) {
    Zo2DSTransRef ref(nullptr);
    // This first call uses up the flags a new reference starts with, so the writes below go
    // unnoticed by the second call.
    ref.CalFinalM(ZoMatrix4x4::Identity);
    ref.LocalTrans = ZoVector3(5, 6, 0);
    ref.WorldTrans = ZoVector3(1, 1, 0);
    ref.CalFinalM(ZoMatrix4x4::Identity);
    EXPECT_EQ(ZoVector3(0, 0, 0), ref.mLocalTransform.mTranslation);
    EXPECT_EQ(0.0f, ref.GetFinalMatrix().m[12]);

    ref.mLocalChanged = true;
    ref.mWorldChanged = true;
    // Elements 12 and 13 hold the x and y translation. The sums are 100 + 1 + 5 = 106 and 0 + 1 +
    // 6 = 7.
    ZoMatrix4x4 parentM;
    parentM.m[12] = 100;
    ref.CalFinalM(parentM);
    EXPECT_EQ(106.0f, ref.GetFinalMatrix().m[12]) << "M × world × local";
    EXPECT_EQ(7.0f, ref.GetFinalMatrix().m[13]);
}

TEST(Zo2DSTransRefTest, FinalValuesComposeWithTheParent) {
    Zo2DSTransRef* parent = new Zo2DSTransRef(nullptr);
    Zo2DSTransRef* child = new Zo2DSTransRef(nullptr);
    ZoNode root;
    root.AddChild(parent);
    parent->AddChild(child);
    parent->LocalScale = ZoVector3(2, 2, 1);
    parent->LocalTrans = ZoVector3(10, 0, 0);
    child->WorldScale = ZoVector3(3, 1, 1);
    child->LocalTrans = ZoVector3(1, 1, 0);
    // The parent goes first because the child builds on its final matrix, although it is handed
    // only the identity. The child's origin moves to (1, 1), the world scale makes it (3, 1), and
    // the parent gives 2 × 3 + 10 = 16 and 2 × 1 = 2.
    parent->CalFinalM(ZoMatrix4x4::Identity);
    child->CalFinalM(ZoMatrix4x4::Identity);
    const ZoVector3 p = Map(child->GetFinalMatrix(), 0, 0);
    EXPECT_FLOAT_EQ(16.0f, p.x) << "the world scale applies to the local translation";
    EXPECT_FLOAT_EQ(2.0f, p.y);
    // Scales multiply down the tree: 2 × 3 in x and 2 × 1 in y.
    EXPECT_EQ(ZoVector3(6, 2, 1), child->GetFinalScale());
}

TEST(Zo2DSTransRefTest, RenderParametersMergeWithTheParents) {
    struct Case {
        const char* what;
        RParam parent;
        uint32_t ownFilter;
        uint32_t wantFilter;
    };
    RParam two;
    two.mFilter = 2;
    const Case cases[] = {
        {"parent filter 0 keeps the own", RParam(), 5, 5},
        {"parent filter 2 wins", two, 5, 2},
        {"both zero", RParam(), 0, 0},
    };
    // A fresh reference for each case keeps one merge from affecting the next.
    for (const Case& c : cases) {
        Zo2DSTransRef ref(nullptr);
        ref.Filter = c.ownFilter;
        ref.CalRParam(c.parent);
        EXPECT_EQ(c.wantFilter, ref.GetFinalRParam().mFilter) << c.what;
    }

    Zo2DSTransRef ref(nullptr);
    ref.BColor = ZoColor(1, 0, 0, 1);
    ref.TexEnv = 2;
    ref.OLInfo = Zo2DSOLInfo(1, 3, ZoColor::Blue);
    ref.mClipX = 7;
    ref.mClipWidth = 30;
    RParam p;
    p.mColor = ZoColor(1, 1, 1, 0.5f);
    p.mClipWidth = 9;
    // Colours multiply, so the parent's alpha of 0.5 halves the own one. Clip values merge one by
    // one: the parent sets no x, so 7 stays, but its width of 9 replaces 30.
    ref.CalRParam(p);
    const RParam& f = ref.GetFinalRParam();
    EXPECT_EQ(ZoColor(1, 0, 0, 0.5f), f.mColor);
    EXPECT_EQ(2u, f.mTexEnv);
    EXPECT_EQ(Zo2DSOLInfo(1, 3, ZoColor::Blue), f.mOLInfo);
    EXPECT_EQ(7, f.mClipX);
    EXPECT_EQ(9, f.mClipWidth);
    EXPECT_FALSE(f.mClipOn);
    // The own switch is enough to turn clipping on, even though the parent's is off.
    ref.mClipOn = 1;
    ref.CalRParam(p);
    EXPECT_TRUE(ref.GetFinalRParam().mClipOn);

    // A parent outline that is on replaces the own one.
    p.mOLInfo = Zo2DSOLInfo(1, 1, ZoColor::Red);
    ref.CalRParam(p);
    EXPECT_EQ(ZoColor::Red, ref.GetFinalRParam().mOLInfo.mColor);
    EXPECT_TRUE(RParam() == RParam::Default);
    EXPECT_TRUE(p != RParam::Default);
}

TEST(Zo2DSTransRefTest, RenderWithAlphaModulatesTheSubtreeAndRenderPassesTheScissor) {
    Probe top;
    Probe* child = new Probe();
    top.AddChild(child);
    child->TexEnv = 4;
    top.Render(0.25f);
    ASSERT_EQ(1u, top.seen.size());
    EXPECT_EQ(1u, top.seen[0].mTexEnv);
    EXPECT_EQ(ZoColor(1, 1, 1, 0.25f), top.seen[0].mColor);
    ASSERT_EQ(1u, child->seen.size()) << "children draw through their own Render";
    // The child's own 4 survives the merge, although the top was drawn with 1.
    EXPECT_EQ(4u, child->GetFinalRParam().mTexEnv);

    // The logs only grow, so without clearing them the counts below would be 2.
    top.seen.clear();
    child->seen.clear();
    top.SetScissorRect(1, 2, 3, 4, true);
    top.Render();
    ASSERT_EQ(1u, top.seen.size());
    EXPECT_EQ(3, top.seen[0].mClipWidth);
    EXPECT_TRUE(top.seen[0].mClipOn);
    // The rectangle set on the top reaches the child as well, which set none itself.
    EXPECT_EQ(4, child->GetScissorHeight());
    ASSERT_EQ(1u, child->seen.size());
    EXPECT_TRUE(child->seen[0].mClipOn);

    // Both forms of Render must stop before SubRender when the node is hidden.
    top.SetVisible(false);
    top.seen.clear();
    top.Render();
    top.Render(1.0f);
    EXPECT_TRUE(top.seen.empty());
}

TEST(Zo2DSTransRefTest, BoundsAtTheThreeLevels) {
    Probe ref;
    EXPECT_EQ(ZoRect(0, 0, 10, 20), ref.GetFinalBounding()) << "the constructor's identity";
    ref.LocalScale = ZoVector3(2, 1, 1);
    ref.WorldTrans = ZoVector3(5, 0, 0);
    // Scaling x by 2 gives a right edge of 20; the world translation then shifts the edges to 5
    // and 25.
    EXPECT_EQ(ZoRect(0, 0, 20, 20), ref.GetLocalBounding());
    EXPECT_EQ(ZoRect(5, 0, 25, 20), ref.GetWorldBounding());
    // The final matrix is still the one from construction, so a caller needs CalFinalM before this
    // to see new placement.
    EXPECT_EQ(ZoRect(0, 0, 10, 20), ref.GetFinalBounding()) << "recomputes nothing";
}

TEST(Zo2DSTransRefTest, CloneCopiesPlacementAndSettingsButNotClipOrFinalValues) {
    Zo2DSTransRef source(nullptr);
    source.mName = "src";
    source.Row = 3;
    source.AddSceneParam({"k", "v"});
    source.LocalAngle = 45;
    source.WorldFlips = 2;
    source.BColor = ZoColor::Green;
    source.OLInfo.mOutline = 1;
    source.mClipX = 99;
    // Gives the source final parameters that differ from the default, so that the last check would
    // notice them being copied.
    source.CalRParam(RParam());
    Zo2DSTransRef copy(nullptr);
    copy.mClipX = 5;
    // Lowered so that the check below proves Clone raises it; otherwise the copy would keep its
    // old matrix.
    copy.mLocalChanged = false;
    copy.Clone(&source);
    EXPECT_EQ("src", copy.mName);
    EXPECT_EQ(3, copy.Row);
    ASSERT_EQ(1u, copy.mSceneParams.size());
    EXPECT_EQ("v", copy.mSceneParams[0].mText);
    EXPECT_EQ(45.0f, copy.LocalAngle);
    EXPECT_EQ(2, copy.WorldFlips);
    EXPECT_EQ(ZoColor::Green, copy.BColor);
    EXPECT_TRUE(copy.OLInfo.IsOn());
    EXPECT_TRUE(copy.mLocalChanged);
    EXPECT_EQ(5, copy.mClipX);
    EXPECT_TRUE(copy.GetFinalRParam() == RParam::Default);
}

TEST(Zo2DSTransRefTest, StoredFormRoundTripsInBothEncodings) {
    Zo2DSTransRef source(nullptr);
    // The fractions used here are exact in binary and short in decimal, so exact comparison holds
    // even after the trip through text.
    source.LocalAngle = 12.5f;
    source.WorldAnglePivot = ZoVector3(1, 2, 3);
    source.LocalFlips = 1;
    source.LocalScale = ZoVector3(2, 3, 1);
    source.WorldTrans = ZoVector3(-4, 5, 0);
    source.BColor = ZoColor(0.5f, 0.25f, 1, 0.75f);
    source.Filter = 1;
    source.TexEnv = 2;
    source.SrcABM = 3;
    source.DstABM = 4;
    source.OLInfo = Zo2DSOLInfo(1, 2, ZoColor::Red);

    // Compares only the fields given values above; a newly stored field has to be added here and
    // to the source.
    const auto same = [](const Zo2DSTransRef& a, const Zo2DSTransRef& b) {
        return a.LocalAngle == b.LocalAngle && a.WorldAnglePivot == b.WorldAnglePivot && a.LocalFlips == b.LocalFlips &&
               a.LocalScale == b.LocalScale && a.WorldTrans == b.WorldTrans && a.BColor == b.BColor &&
               a.Filter == b.Filter && a.TexEnv == b.TexEnv && a.SrcABM == b.SrcABM && a.DstABM == b.DstABM &&
               a.OLInfo == b.OLInfo;
    };
    TiXmlElement element("Ref");
    source.SaveXml(&element);
    Zo2DSTransRef fromXml(nullptr);
    fromXml.mLocalChanged = false;
    fromXml.LoadXml(&element);
    EXPECT_TRUE(same(source, fromXml));
    // Whoever loads into a reference whose matrices were already calculated must raise the flags
    // to have them rebuilt.
    EXPECT_FALSE(fromXml.mLocalChanged) << "loading does not set the flags";
    EXPECT_STREQ("True", element.FirstChildElement("OLInfo")->FirstChildElement("Outline")->GetText());

    zo_sprite_test::ByteStream bytes;
    source.SaveBin(&bytes);
    // Angles 2×5, pivots 2×15, flips 2×2, scales and translations 4×15, colour 20, four numbers 4×5,
    // outline 24.
    EXPECT_EQ(10u + 30 + 4 + 60 + 20 + 20 + 24, bytes.mBytes.size());
    Zo2DSTransRef fromBin(nullptr);
    fromBin.LoadBin(&bytes);
    EXPECT_TRUE(same(source, fromBin));

    // Missing elements leave values unchanged.
    TiXmlElement empty("Ref");
    fromBin.LoadXml(&empty);
    EXPECT_TRUE(same(source, fromBin));
}
