/*
 * Checks the diamond that a logic reference draws and hit-tests over a layer's cell, and the
 * stored forms of a collider. A logic reference takes its size from the layer it is a child of, so
 * the fixture's helper adds it to one. SubRender records into the pool that the fixture hands to
 * the drawing utility, and the tests read the elements back from there. The collider test runs
 * without the fixture, as it only moves fields through XML, bytes and Clone.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Zo2DSCollider.h"
#include "Zo2DSLogicRef.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSSceneLayer.h"
#include "Zo2DSSpriteFiles.h"

namespace {

// A logic reference on a layer of the given cell size, drawn into a pool.
class Zo2DSLogicRefTest : public ::testing::Test {
protected:
    void SetUp() override {
        Zo2DSRenderUtil::Init();
        Zo2DSRenderUtil::sInstance->SetRenderPool(&mPool);
    }
    // This runs before the fixture's members are destroyed, so the utility is gone before mPool,
    // which it points to.
    void TearDown() override { Zo2DSRenderUtil::ShutDown(); }

    // The caller uses the returned pointer only while the layer lives, and does not delete it.
    Zo2DSLogicRef* OnLayer(Zo2DSSceneLayer& layer) {
        Zo2DSLogicRef* logic = new Zo2DSLogicRef(nullptr);
        layer.AddChild(logic);
        return logic;
    }

    Zo2DSRenderPool mPool;
};

}  // namespace

TEST_F(Zo2DSLogicRefTest, DiamondFillsTheCellInTwoTrianglesWithHalvesRoundedDown) {
    Zo2DSSceneLayer layer(0, 4, 4, 65, 33, nullptr);
    Zo2DSLogicRef* logic = OnLayer(layer);
    EXPECT_EQ(ZoRect(0, 0, 65, 33), logic->GetOrignBounding());
    logic->mLogic = 2;
    logic->SubRender(ZoMatrix4x4::Identity, Zo2DSTransRef::RParam::Default);
    ASSERT_EQ(2u, mPool.GetElements().size());
    const auto* first = mPool.GetElements()[0];
    const auto* second = mPool.GetElements()[1];
    EXPECT_EQ(uint32_t(Zo2DSRenderPool::HA_POLY), first->mKind);
    // The triangles share the upright line from (32, 0) to (32, 33) and reach out to the left and
    // right edges. The middle is cut down, 65 / 2 = 32 and 33 / 2 = 16, but the far edges keep the
    // full 65 and 33.
    const float want1[3][2] = {{0, 16}, {32, 0}, {32, 33}};
    const float want2[3][2] = {{65, 16}, {32, 0}, {32, 33}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(want1[i][0], first->mVertices[i].x) << i;
        EXPECT_EQ(want1[i][1], first->mVertices[i].y) << i;
        EXPECT_EQ(want2[i][0], second->mVertices[i].x) << i;
        EXPECT_EQ(want2[i][1], second->mVertices[i].y) << i;
    }
    EXPECT_EQ(255, first->mVertices[0].b);
    // Half alpha is 127.5 of 255 and is cut to 127. Being see-through also makes the element a
    // blended HA_POLY.
    EXPECT_EQ(127, first->mVertices[0].a);
}

TEST_F(Zo2DSLogicRefTest, ColourTableAndAlphaFromTheParameters) {
    struct Case {
        uint32_t logic;
        ZoColor colour;
    };
    // Values 0, 6 and 9 have colours of half alpha; 10 and 12 give opaque black.
    const Case cases[] = {{0, ZoColor(1, 0, 0, 0.5f)},
                          {6, ZoColor(0.5f, 0, 0, 0.5f)},
                          {9, ZoColor(1, 1, 1, 0.5f)},
                          {10, ZoColor::Black},
                          {12, ZoColor::Black}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.colour, Zo2DSLogicRef::GetLogicColor(c.logic)) << c.logic;
    }
    // Value 12 with alpha 1 is an opaque black diamond; alpha 0.5 halves it.
    Zo2DSSceneLayer layer(0, 1, 1, 8, 8, nullptr);
    Zo2DSLogicRef* logic = OnLayer(layer);
    logic->mLogic = 12;
    logic->SubRender(ZoMatrix4x4::Identity, Zo2DSTransRef::RParam::Default);
    Zo2DSTransRef::RParam half;
    half.mColor = ZoColor(1, 1, 1, 0.5f);
    logic->SubRender(ZoMatrix4x4::Identity, half);
    // Each SubRender adds two triangles, so elements 0 and 1 are the opaque diamond and 2 and 3
    // the halved one. Alpha 1 selects the opaque NA_POLY kind.
    ASSERT_EQ(4u, mPool.GetElements().size());
    EXPECT_EQ(uint32_t(Zo2DSRenderPool::NA_POLY), mPool.GetElements()[0]->mKind);
    EXPECT_EQ(255, mPool.GetElements()[0]->mVertices[0].a);
    EXPECT_EQ(0, mPool.GetElements()[0]->mVertices[0].r);
    EXPECT_EQ(127, mPool.GetElements()[2]->mVertices[0].a);
}

TEST_F(Zo2DSLogicRefTest, HitTestAgainstTheDiamond) {
    Zo2DSSceneLayer layer(0, 1, 1, 64, 32, nullptr);
    Zo2DSLogicRef* logic = OnLayer(layer);
    logic->CalFinalM(ZoMatrix4x4::Identity);
    struct Case {
        int32_t x, y;
        bool inside;
    };
    // A point is inside while its distances from the centre (32, 16), as shares of the half sizes
    // 32 and 16, add up to at most 1. (16, 8) gives 0.5 + 0.5 and is just inside; (15, 7) gives
    // about 0.53 + 0.56 and is outside. The right tip at x 64 counts too, unlike the right edge of
    // an image reference.
    const Case cases[] = {{32, 16, true}, {0, 0, false},   {32, 0, true}, {0, 16, true},
                          {64, 16, true}, {63, 30, false}, {16, 8, true}, {15, 7, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.inside, logic->WasPointInside(c.x, c.y)) << c.x << "," << c.y;
    }
}

TEST_F(Zo2DSLogicRefTest, WithoutALayerItHasNoSizeDrawsNothingAndIsNeverHit) {
    Zo2DSLogicRef loose(nullptr);
    EXPECT_EQ(ZoRect::Empty, loose.GetOrignBounding());
    EXPECT_FALSE(loose.WasPointInside(0, 0));
    loose.SubRender(ZoMatrix4x4::Identity, Zo2DSTransRef::RParam::Default);
    EXPECT_TRUE(mPool.GetElements().empty());

    // Having a parent is not enough: a plain node is no layer and gives no cell size.
    ZoNode plain;
    Zo2DSLogicRef* child = new Zo2DSLogicRef(nullptr);
    plain.AddChild(child);
    EXPECT_EQ(ZoRect::Empty, child->GetOrignBounding());

    loose.mLogic = 5;
    loose.LocalAngle = 30;
    Zo2DSLogicRef copy(nullptr);
    copy.Clone(&loose);
    EXPECT_EQ(5u, copy.mLogic);
    // Clone carries the placement over as well as the logic value.
    EXPECT_EQ(30.0f, copy.LocalAngle);
}

TEST(Zo2DSColliderTest, BothFormsAndCloneKeepsTheCopysName) {
    Zo2DSCollider source(nullptr);
    source.mName = "hit";
    source.mType = 3;
    source.mArea = ZoRect(-1, 2, 30, 40);
    EXPECT_EQ(0xFFFFFFFFu, source.mID);

    TiXmlElement element("Collider");
    source.SaveXml(&element);
    EXPECT_STREQ("hit", element.Attribute("Name"));
    EXPECT_STREQ("-1", element.Attribute("LT"));
    Zo2DSCollider fromXml(nullptr);
    fromXml.LoadXml(&element);
    EXPECT_EQ("hit", fromXml.mName);
    EXPECT_EQ(3, fromXml.mType);
    EXPECT_EQ(source.mArea, fromXml.mArea);

    TiXmlElement partial("Collider");
    // Only the right side is given, so 30 becomes 9 while -1, 2 and 40 remain from the load
    // before. A collider that is loaded again therefore keeps old values wherever the element is
    // silent.
    partial.SetAttribute("RT", "9");
    fromXml.LoadXml(&partial);
    EXPECT_EQ(ZoRect(-1, 2, 9, 40), fromXml.mArea) << "missing attributes leave their fields";

    zo_sprite_test::ByteStream bytes;
    source.SaveBin(&bytes);
    // 29 bytes in all, three of them the letters of the name, so the length of a record changes
    // with its name.
    EXPECT_EQ(4u + 3 + 2 + 4 * 5, bytes.mBytes.size());
    Zo2DSCollider fromBin(nullptr);
    fromBin.LoadBin(&bytes);
    EXPECT_EQ("hit", fromBin.mName);
    EXPECT_EQ(source.mArea, fromBin.mArea);

    Zo2DSCollider copy(nullptr);
    copy.mName = "mine";
    copy.Clone(&source);
    EXPECT_EQ("mine", copy.mName);
    EXPECT_EQ(3, copy.mType);
    EXPECT_EQ(source.mArea, copy.mArea);
}
