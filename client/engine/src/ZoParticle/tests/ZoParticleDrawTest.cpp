/*
 * Draws small effects into a GL view and compares the pixels read back with expected colours. Each
 * test builds its effect as XML text with OneParticle, adds modules such as Tint where needed, and
 * passes it to Start, which writes the file, loads it as a template and activates an instance. The
 * test then steps the effect with Update, clears the view, draws, and samples points inside and
 * outside the expected quad. A particle is visible from the second step on.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ZoParticleGLTest.h"
#include "ZoParticleSpriteSRC.h"

namespace {

// One source bursting one long-lived particle of size 10 at the effect's origin, with extra
// settings and modules given as XML.
std::string OneParticle(const std::string& texel, const std::string& settings, const std::string& modules = "") {
    // A spawn rate of 0 with a burst fixed at 1 leaves one particle. The ranges have equal ends,
    // so a random draw cannot change the result: 10 + (10 - 10) * u is 10. Extra modules follow
    // the lifetime and size ones, so a test can give a second size.
    return "<?xml version=\"1.0\" encoding=\"UTF8\" ?>\n<ZoParticleSpriteSRC><SpawnRate>0</SpawnRate>"
           "<MaxAmount>4</MaxAmount><MinExtraBrust>1</MinExtraBrust><MaxExtraBrust>1</MaxExtraBrust>" +
           settings +
           "<MOD "
           "Hash=\"340216573\"><MinBaseLifetime>10</MinBaseLifetime><MaxBaseLifetime>10</MaxBaseLifetime></"
           "MOD>"
           "<MOD Hash=\"332080196\"><MinBaseSize>10</MinBaseSize><MaxBaseSize>10</MaxBaseSize></MOD>" +
           modules + "<BaseTexel>" + texel + "</BaseTexel></ZoParticleSpriteSRC>\n";
}

std::string Tint(float a, float r, float g, float b) {
    return "<MOD Hash=\"3241575537\"><BaseColorA>" + std::to_string(a) + "</BaseColorA><BaseColorR>" +
           std::to_string(r) + "</BaseColorR><BaseColorG>" + std::to_string(g) + "</BaseColorG><BaseColorB>" +
           std::to_string(b) + "</BaseColorB></MOD>";
}

class ZoParticleDrawTest : public ZoParticleGLTest {
protected:
    // Loads text as an effect file and returns a started instance placed at (x, y).
    std::unique_ptr<ZoParticleSFX> Start(const std::string& name, const std::string& text, float x, float y) {
        WriteFile(name, text);
        mTemplate.reset(new ZoParticleSFX());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
        // After a failed load CreateInstance returns null, and the callers stop at their own
        // ASSERT_NE.
        EXPECT_TRUE(mTemplate->LoadFromXML(name)) << name;
        std::unique_ptr<ZoParticleSFX> fx(mTemplate->CreateInstance());
        if (fx) {
            fx->mLocalTransform.SetTranslation(ZoVector3(x, y, 0));
            fx->Active();
        }
        return fx;
    }
    std::unique_ptr<ZoParticleSFX> mTemplate;
};

}  // namespace

TEST_F(ZoParticleDrawTest, BlendModesDrawTheTintAtTheEffectsPlace) {
    // Tint takes a, r, g, b, but ZoTestPixel holds r, g, b, a. In the additive row, green 1 at
    // alpha 0.5 adds 127 to the background's 0.2 * 255 = 51, giving 178; in the opaque row the
    // background does not show.
    struct Case {
        const char* name;
        uint32_t blend;
        float background;
        std::string tint;
        ZoTestPixel inside;
    } cases[] = {
        {"alpha", 1, 0.0f, Tint(1, 1, 0.5f, 0), ZoTestPixel{255, 127, 0, 255}},
        {"additive", 0, 0.2f, Tint(0.5f, 0, 1, 0), ZoTestPixel{51, 178, 51, 255}},
        {"opaque", 3, 0.2f, Tint(1, 0, 0, 1), ZoTestPixel{0, 0, 255, 255}},
        {"above3", 7, 0.2f, Tint(0.5f, 0, 1, 0), ZoTestPixel{51, 178, 51, 255}},  // drawn as mode 0
    };
    for (const Case& c : cases) {
        auto fx =
            Start(std::string(c.name) + ".xml",
                  OneParticle("tex/dot", "<BlendMode>" + std::to_string(c.blend) + "</BlendMode>", c.tint), 20, 30);
        ASSERT_NE(nullptr, fx);
        fx->Update(1.0f / 30.0f);  // the first step has time 0: born, not yet drawn
        Clear(c.background);
        Draw(*fx);
        const uint8_t bg = uint8_t(c.background * 255 + 0.5f);
        EXPECT_EQ((ZoTestPixel{bg, bg, bg, 255}), mGL.ReadPixel2D(20, 30)) << c.name;
        fx->Update(1.0f / 30.0f);
        Clear(c.background);
        Draw(*fx);
        SaveViewForPeople(std::string("ZoParticle_Blend_") + c.name);
        EXPECT_TRUE(mGL.ReadPixel2D(20, 30).Near(c.inside, 2)) << c.name << " " << mGL.ReadPixel2D(20, 30);
        // The quad of size 10 is centred on (20, 30) and covers x 15 to 25 and y 25 to 35, so (16,
        // 26) lies just inside a corner and (27, 30) is two units past the edge.
        EXPECT_TRUE(mGL.ReadPixel2D(16, 26).Near(c.inside, 2)) << c.name;
        EXPECT_EQ((ZoTestPixel{bg, bg, bg, 255}), mGL.ReadPixel2D(27, 30)) << c.name;
    }
}

TEST_F(ZoParticleDrawTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
    // Mode 2 is no defined mode: it is local space, like 0.
    for (uint32_t mode : {0u, 1u, 2u}) {
        auto fx =
            Start("space.xml",
                  OneParticle("tex/dot", "<XFormMode>" + std::to_string(mode) + "</XFormMode><BlendMode>1</BlendMode>"),
                  16, 16);
        ASSERT_NE(nullptr, fx);
        fx->Update(1.0f / 30.0f);
        // Moved between birth and drawing: a world-space particle keeps (16, 16), a local one
        // follows to (48, 48).
        fx->mLocalTransform.SetTranslation(ZoVector3(48, 48, 0));
        fx->Update(1.0f / 30.0f);
        Clear(0);
        Draw(*fx);
        const ZoTestPixel white{255, 255, 255, 255};
        EXPECT_EQ(mode == 1, mGL.ReadPixel2D(16, 16) == white) << mode;
        EXPECT_EQ(mode != 1, mGL.ReadPixel2D(48, 48) == white) << mode;
    }
}

TEST_F(ZoParticleDrawTest, RotatedQuadsTurnAboutTheParticle) {
    const std::string turn =
        "<MOD Hash=\"1630751046\"><MinInitSpin>45</MinInitSpin><MaxInitSpin>45</MaxInitSpin></MOD>";
    auto fx = Start("turn.xml", OneParticle("tex/dot", "<BlendMode>1</BlendMode>", turn), 32, 32);
    ASSERT_NE(nullptr, fx);
    fx->Update(1.0f / 30.0f);
    fx->Update(1.0f / 30.0f);
    Clear(0);
    Draw(*fx);
    const ZoTestPixel white{255, 255, 255, 255};
    EXPECT_EQ(white, mGL.ReadPixel2D(32, 32));
    // Half the diagonal of a square of side 10 is 7.07, so the turned quad covers a point 6 along
    // the axis, where the unturned one ends at 5.
    EXPECT_EQ(white, mGL.ReadPixel2D(32, 38));  // along the diamond's axis
    // The offsets 4 + 4 = 8 exceed 7.07, so this point is outside the diamond.
    EXPECT_NE(white, mGL.ReadPixel2D(36, 36));  // a corner of the unturned square
}

TEST_F(ZoParticleDrawTest, TileCellsAndQuadCornersReachTheRenderStep) {
    const std::string tile = "<MOD Hash=\"1742734092\"><TileIndex>5</TileIndex></MOD>";
    auto fx =
        Start("tile.xml",
              OneParticle("tex/cells",
                          "<BlendMode>1</BlendMode><TilingU>4</TilingU><TilingV>2</TilingV><Origin>0</Origin>", tile),
              20, 20);
    ASSERT_NE(nullptr, fx);
    fx->Update(1.0f / 30.0f);
    fx->Update(1.0f / 30.0f);
    Clear(0);
    // Render stages the quad without drawing it, which lets the vertices be read before
    // RenderImmediate.
    fx->Render();
    // Origin 0: the particle sits at the corner with the smallest x and y; step order puts two
    // opposite corners first.
    ASSERT_EQ(4u, mStep->GetVertexCount());
    const float expected[4][2] = {{20, 20}, {30, 30}, {20, 30}, {30, 20}};
    for (uint32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(expected[k][0], mStep->GetStagedVertex(k).x) << k;
        EXPECT_EQ(expected[k][1], mStep->GetStagedVertex(k).y) << k;
    }
    // Cell 5 of a grid 4 wide and 2 high is column 1, row 1, so its first corner is u = 1/4, v =
    // 1/2.
    EXPECT_FLOAT_EQ(0.25f, mStep->GetStagedVertex(0).u);
    EXPECT_FLOAT_EQ(0.5f, mStep->GetStagedVertex(0).v);
    mStep->RenderImmediate();
    SaveViewForPeople("ZoParticle_Tile");
    EXPECT_TRUE(mGL.ReadPixel2D(25, 25).Near(CellColour(5), 2)) << mGL.ReadPixel2D(25, 25);
}

TEST_F(ZoParticleDrawTest, ChildEffectsDrawUnderTheirParentsSprites) {
    // Written before Start, since loading the parent also loads the child file it names.
    WriteFile(
        "child_fx.xml",
        OneParticle("tex/dot", "<BlendMode>1</BlendMode>",
                    Tint(1, 0, 1, 0) +
                        "<MOD Hash=\"332080196\"><MinBaseSize>2</MinBaseSize><MaxBaseSize>2</MaxBaseSize></MOD>"));
    auto fx = Start(
        "parent_fx.xml",
        OneParticle("tex/dot", "<BlendMode>1</BlendMode><ChildFxFile>child_fx.xml</ChildFxFile>", Tint(1, 1, 0, 0)), 32,
        32);
    ASSERT_NE(nullptr, fx);
    for (int i = 0; i < 3; ++i) {
        fx->Update(1.0f / 30.0f);
    }
    Clear(0);
    Draw(*fx);
    SaveViewForPeople("ZoParticle_Child");
    EXPECT_EQ((ZoTestPixel{255, 0, 0, 255}), mGL.ReadPixel2D(32, 32));  // the parent covers its child
    // The parent's quad ends at y = 37, so green at 40 can only come from the child; at 46 neither
    // quad reaches.
    EXPECT_EQ((ZoTestPixel{0, 255, 0, 255}), mGL.ReadPixel2D(32, 40));  // the child's larger quad
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 255}), mGL.ReadPixel2D(32, 46));
}
