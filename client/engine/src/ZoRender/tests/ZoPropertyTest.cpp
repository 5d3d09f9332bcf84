/*
 * Drives the render properties against a live GL context: a test sets a property's public fields,
 * calls SetGLState, and reads the result back from GL itself. That checks the mode numbers against
 * what the driver holds, not against the renderer's own record. GL state carries over from one
 * SetGLState to the next, so several expectations depend on what an earlier step in the same test
 * left behind. The texture test that binds directly through GL also invalidates ZoGLStateCache
 * before it uses a property.
 */
#include <GLES2/gl2.h>

#include "ZoGLStateCache.h"
#include "ZoGLTest.h"
#include "ZoProperty.h"
#include "ZoPropertyA.h"
#include "ZoPropertyC.h"
#include "ZoPropertyS.h"
#include "ZoPropertyT.h"
#include "ZoPropertyZ.h"
#include "ZoTexture.h"

namespace {

// Only for states that hold one value: GL writes as many integers as the state has, and
// GL_VIEWPORT would write four into this one. A query that GL refuses leaves the 0 in place.
GLint PropertyGetInt(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// A texture around a GL object the test makes itself.
class PlainTexture : public ZoTexture {
public:
    PlainTexture() {
        GLuint name = 0;
        // This only reserves a name. The texture object comes into being when the name is first
        // bound.
        glGenTextures(1, &name);
        mGLName = name;
    }
    bool RecreateGLTexture() override { return false; }
};

// Reads from whatever texture is bound on the active unit, so the texture under test must be bound
// there first.
GLint PropertyTexParameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

}  // namespace

using ZoPropertyTest = ZoGLTest;

TEST_F(ZoPropertyTest, DefaultsAndTypeRecords) {
    ZoProperty::Init();
    // Indexed by slot number, so the order here is the slot order. A further slot needs its name
    // added, or the loop reads past the array.
    const char* names[] = {"ZoPropertyA", "ZoPropertyC", "ZoPropertyS", "ZoPropertyT", "ZoPropertyZ"};
    for (uint32_t i = 0; i < ZoProperty::kSlotCount; ++i) {
        ASSERT_NE(nullptr, ZoProperty::sDefProperties[i]);
        EXPECT_STREQ(names[i], ZoProperty::sDefProperties[i]->GetRTTI()->GetName());
        // Type records are compared by address, which shows that these classes derive directly
        // from ZoProperty.
        EXPECT_EQ(&ZoProperty::sRTTI, ZoProperty::sDefProperties[i]->GetRTTI()->GetBase());
    }
    ZoProperty* first = ZoProperty::sDefProperties[0];
    // A second Init must keep the existing objects, hence the pointer comparison.
    ZoProperty::Init();
    EXPECT_EQ(first, ZoProperty::sDefProperties[0]);
    ZoPropertyA* alpha = static_cast<ZoPropertyA*>(ZoProperty::sDefProperties[ZoProperty::kAlphaBlend]);
    EXPECT_FALSE(alpha->mEnabled);
    EXPECT_EQ(1u, static_cast<ZoPropertyC*>(ZoProperty::sDefProperties[ZoProperty::kCull])->mMode);
    EXPECT_EQ(nullptr, static_cast<ZoPropertyT*>(ZoProperty::sDefProperties[ZoProperty::kTexture])->mStage);
    ZoPropertyZ* depth = static_cast<ZoPropertyZ*>(ZoProperty::sDefProperties[ZoProperty::kDepth]);
    EXPECT_FALSE(depth->mEnabled);
    EXPECT_EQ(4u, depth->mCompareMode);
    ZoProperty::ShutDown();
    for (ZoProperty* property : ZoProperty::sDefProperties) {
        EXPECT_EQ(nullptr, property);
    }
}

TEST_F(ZoPropertyTest, BlendModesMapToFactorsOnEachSide) {
    // Both sides get the same mode number, and only mode 0 gives them different factors. Numbers
    // outside the table, such as 12 and 400, fall back to GL_ZERO.
    const struct {
        uint32_t mode;
        GLenum source;
        GLenum destination;
    } rows[] = {
        {0, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {1, GL_ONE, GL_ONE},
        {2, GL_ZERO, GL_ZERO},
        {3, GL_SRC_ALPHA, GL_SRC_ALPHA},
        {4, GL_SRC_COLOR, GL_SRC_COLOR},
        {5, GL_DST_COLOR, GL_DST_COLOR},
        {6, GL_DST_ALPHA, GL_DST_ALPHA},
        {7, GL_ZERO, GL_ZERO},
        {8, GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR},
        {9, GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_DST_COLOR},
        {10, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {11, GL_ONE_MINUS_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA},
        {12, GL_ZERO, GL_ZERO},
        {400, GL_ZERO, GL_ZERO},
    };
    ZoPropertyA alpha;
    alpha.mEnabled = true;
    for (const auto& row : rows) {
        alpha.mSrcMode = row.mode;
        alpha.mDstMode = row.mode;
        alpha.SetGLState();
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(GLint(row.source), PropertyGetInt(GL_BLEND_SRC_RGB)) << row.mode;
        EXPECT_EQ(GLint(row.destination), PropertyGetInt(GL_BLEND_DST_RGB)) << row.mode;
    }
}

TEST_F(ZoPropertyTest, DisabledBlendingSetsNoBlendFunction) {
    // GL_ONE on both sides differs from what mode 0 would set, so a disabled property that still
    // set the function would show up as GL_SRC_ALPHA.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    ZoPropertyA alpha;
    alpha.mSrcMode = 0;
    alpha.mDstMode = 0;
    alpha.SetGLState();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(GL_ONE, PropertyGetInt(GL_BLEND_SRC_RGB));
    EXPECT_EQ(GL_ONE, PropertyGetInt(GL_BLEND_DST_RGB));
}

TEST_F(ZoPropertyTest, CullingModes) {
    ZoPropertyC cull;
    cull.mMode = 0;
    cull.SetGLState();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(GL_BACK, PropertyGetInt(GL_CULL_FACE_MODE));
    EXPECT_EQ(GL_CW, PropertyGetInt(GL_FRONT_FACE));
    cull.mMode = 1;
    cull.SetGLState();
    EXPECT_EQ(GL_CCW, PropertyGetInt(GL_FRONT_FACE));
    // Mode 2 switches culling off and leaves the front face as it is.
    glFrontFace(GL_CW);
    // Mode 1 left GL_CCW, so the front face was first moved to GL_CW by hand; otherwise an
    // unwanted GL_CCW would go unnoticed.
    cull.mMode = 2;
    cull.SetGLState();
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(GL_CW, PropertyGetInt(GL_FRONT_FACE));
    // Higher modes cull without touching the front face.
    cull.mMode = 3;
    // Culling is off after mode 2, so the enabled flag read next must come from this call.
    cull.SetGLState();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(GL_CW, PropertyGetInt(GL_FRONT_FACE));
}

TEST_F(ZoPropertyTest, DepthCompareModes) {
    const struct {
        uint32_t mode;
        GLenum function;
    } rows[] = {{0, GL_ALWAYS}, {1, GL_EQUAL},   {2, GL_NOTEQUAL}, {3, GL_LESS},
                {4, GL_LEQUAL}, {5, GL_GREATER}, {6, GL_GEQUAL}};
    ZoPropertyZ depth;
    depth.mEnabled = true;
    for (const auto& row : rows) {
        depth.mCompareMode = row.mode;
        depth.SetGLState();
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_EQ(GLint(row.function), PropertyGetInt(GL_DEPTH_FUNC)) << row.mode;
    }
    // Mode 9 hands 0 to GL, which refuses it and keeps the last function.
    EXPECT_EQ(0u, ZoPropertyZ::CompareToGL(9));
    depth.mCompareMode = 9;
    depth.SetGLState();
    EXPECT_EQ(GLenum(GL_INVALID_ENUM), ZoTestGLContext::TakeGLError());
    // GL_GEQUAL comes from the last row of the table, so reordering the rows changes this
    // expectation.
    EXPECT_EQ(GL_GEQUAL, PropertyGetInt(GL_DEPTH_FUNC));
    depth.mEnabled = false;
    depth.SetGLState();
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(ZoPropertyTest, TexturePropertyBindsNothingWithoutATexture) {
    PlainTexture texture;
    // The texture is bound on units 0 and 1 and unit 1 is left active, so the test sees the
    // property both select unit 0 and clear the binding there.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture.mGLName);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.mGLName);
    glActiveTexture(GL_TEXTURE1);
    // The bindings above went round the renderer.
    ZoGLStateCache::Invalidate();

    ZoPropertyT noStage;
    noStage.SetGLState();
    EXPECT_EQ(GL_TEXTURE0, PropertyGetInt(GL_ACTIVE_TEXTURE));
    EXPECT_EQ(0, PropertyGetInt(GL_TEXTURE_BINDING_2D));

    glBindTexture(GL_TEXTURE_2D, texture.mGLName);
    ZoGLStateCache::Invalidate();
    ZoPropertyT emptyStage;
    // Here a stage exists but holds no texture, while noStage has no stage at all. Both must end
    // with binding 0.
    emptyStage.SetStage(nullptr, 1, 1);
    emptyStage.SetGLState();
    EXPECT_EQ(0, PropertyGetInt(GL_TEXTURE_BINDING_2D));
}

TEST_F(ZoPropertyTest, TexturePropertyBindsWithFilterAndWrap) {
    PlainTexture texture;
    ZoPropertyT property;
    const struct {
        uint32_t filter;
        uint32_t wrap;
        GLint mag;
        GLint min;
        GLint glWrap;
    } rows[] = {
        {0, 0, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE},
        {1, 1, GL_LINEAR, GL_LINEAR, GL_REPEAT},
        // Mip-map modes change minification only; magnification keeps the last value.
        {2, 1, GL_LINEAR, GL_NEAREST_MIPMAP_NEAREST, GL_REPEAT},
        {5, 0, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE},
    };
    // The row order matters. Filter 1 sets magnification to GL_LINEAR, and the rows for filters 2
    // and 5 expect to find it still there, because GL keeps these parameters in the texture
    // object.
    for (const auto& row : rows) {
        property.SetStage(&texture, row.filter, row.wrap);
        property.SetGLState();
        EXPECT_EQ(GLint(texture.mGLName), PropertyGetInt(GL_TEXTURE_BINDING_2D));
        EXPECT_EQ(row.mag, PropertyTexParameter(GL_TEXTURE_MAG_FILTER)) << row.filter;
        EXPECT_EQ(row.min, PropertyTexParameter(GL_TEXTURE_MIN_FILTER)) << row.filter;
        EXPECT_EQ(row.glWrap, PropertyTexParameter(GL_TEXTURE_WRAP_S)) << row.filter;
        EXPECT_EQ(row.glWrap, PropertyTexParameter(GL_TEXTURE_WRAP_T)) << row.filter;
    }
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
    // Filter 6 and wrap 2 are one past the highest values used above, 5 and 1, and both map to 0.
    EXPECT_EQ(0u, ZoPropertyT::FilterToGL(6));
    EXPECT_EQ(0u, ZoPropertyT::WrapToGL(2));
}
