/*
 * Checks that leaving out redundant GL calls never changes what GL ends up holding. The tests set
 * state through texture and blend properties, shader programs and the cache's own setters, then
 * ask GL itself with glGet calls and compare. Two of them also change GL behind the cache's back
 * and check that ForgetTexture or Invalidate makes the next setter take effect again.
 */
#include <GLES2/gl2.h>

#include "ZoDefaultShaders.h"
#include "ZoGLStateCache.h"
#include "ZoGLTest.h"
#include "ZoPropertyA.h"
#include "ZoPropertyT.h"
#include "ZoShaderProgram.h"
#include "ZoTestPrograms.h"
#include "ZoTexture.h"

namespace {

// Asks GL and not the cache, so a call wrongly skipped shows up as a stale value.
GLint CacheGetInt(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Reads the texture bound to the active unit, so the property under test must have bound its
// texture first.
GLint CacheTexParameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

// A small texture that only needs a GL name: the tests look at bindings and parameters and never
// draw with it.
class EmptyTexture : public ZoTexture {
public:
    EmptyTexture() : ZoTexture(4, 4, ZoPixelFormat::RGBA8888) {}
    bool RecreateGLTexture() override { return false; }
};

}  // namespace

using ZoGLStateCacheTest = ZoGLTest;

// Skipped calls must never show: after every state change GL holds what the property asked for,
// whichever texture, filter, blend or program came before.
TEST_F(ZoGLStateCacheTest, GLHoldsWhatEachSetterAskedForAfterEveryChange) {
    EmptyTexture a;
    EmptyTexture b;
    ZoPropertyT property;
    // The order of the rows makes the cases. Counting from 0, row 2 returns to a with its old
    // parameters, row 3 changes only the filter of the bound texture, row 5 unbinds, and row 6
    // brings b back with other parameters than it had in row 4.
    const struct {
        ZoTexture* texture;
        uint32_t filter;
        uint32_t wrap;
        GLint glFilter;
        GLint glWrap;
    } textureRows[] = {
        {&a, 0, 0, GL_NEAREST, GL_CLAMP_TO_EDGE}, {&b, 1, 1, GL_LINEAR, GL_REPEAT},
        {&a, 0, 0, GL_NEAREST, GL_CLAMP_TO_EDGE}, {&a, 1, 0, GL_LINEAR, GL_CLAMP_TO_EDGE},
        {&b, 1, 1, GL_LINEAR, GL_REPEAT},         {nullptr, 0, 0, 0, 0},
        {&b, 0, 0, GL_NEAREST, GL_CLAMP_TO_EDGE},
    };
    int row = 0;
    for (const auto& r : textureRows) {
        property.SetStage(r.texture, r.filter, r.wrap);
        property.SetGLState();
        EXPECT_EQ(GL_TEXTURE0, CacheGetInt(GL_ACTIVE_TEXTURE)) << row;
        EXPECT_EQ(r.texture ? GLint(r.texture->mGLName) : 0, CacheGetInt(GL_TEXTURE_BINDING_2D)) << row;
        // With no texture bound there are no parameters of ours to compare, so the zeros in that
        // row are just fillers.
        if (r.texture) {
            EXPECT_EQ(r.glFilter, CacheTexParameter(GL_TEXTURE_MIN_FILTER)) << row;
            EXPECT_EQ(r.glFilter, CacheTexParameter(GL_TEXTURE_MAG_FILTER)) << row;
            EXPECT_EQ(r.glWrap, CacheTexParameter(GL_TEXTURE_WRAP_S)) << row;
            EXPECT_EQ(r.glWrap, CacheTexParameter(GL_TEXTURE_WRAP_T)) << row;
        }
        ++row;
    }

    ZoPropertyA blend;
    // The second row repeats the first, to hit a skipped call. The third turns blending off with
    // mode 1 and still expects GL_SRC_ALPHA, since a disabled blend leaves the function as it was;
    // the fourth enables the same mode and must now bring GL_ONE.
    const struct {
        bool enabled;
        uint32_t mode;
        GLint source;
    } blendRows[] = {{true, 0, GL_SRC_ALPHA},
                     {true, 0, GL_SRC_ALPHA},
                     {false, 1, GL_SRC_ALPHA},
                     {true, 1, GL_ONE},
                     {true, 0, GL_SRC_ALPHA}};
    for (const auto& r : blendRows) {
        blend.mEnabled = r.enabled;
        blend.mSrcMode = blend.mDstMode = r.mode;
        blend.SetGLState();
        EXPECT_EQ(r.enabled, bool(glIsEnabled(GL_BLEND))) << r.mode;
        EXPECT_EQ(r.source, CacheGetInt(GL_BLEND_SRC_RGB)) << r.mode;
    }

    ZoShaderProgram* first = ZoMakeTestProgram(DefaultVS, DefaultPS_Vtx);
    ZoShaderProgram* second = ZoMakeTestProgram(DefaultVS, DefaultPS_Tex);
    // Covers binding the same program twice in a row, within a turn and across turns, as well as a
    // switch and the way back.
    for (ZoShaderProgram* program : {first, first, second, first}) {
        program->DoBind();
        program->DoBind();
        EXPECT_EQ(GLint(program->GetGLName()), CacheGetInt(GL_CURRENT_PROGRAM));
        program->UnBind();
        EXPECT_EQ(GLint(program->GetGLName()), CacheGetInt(GL_CURRENT_PROGRAM)) << "kept for the next draw";
    }
    first->DeleteThis();
    second->DeleteThis();

    ZoGLStateCache::SetScissorTest(true);
    ZoGLStateCache::Scissor(1, 2, 3, 4);
    // The repeated box may be skipped; GL must hold it all the same.
    ZoGLStateCache::Scissor(1, 2, 3, 4);
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ((std::vector<GLint>{1, 2, 3, 4}), std::vector<GLint>(box, box + 4));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    ZoGLStateCache::SetScissorTest(false);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

// GL may hand a deleted texture's name to a new texture, which starts with GL's own parameters:
// deleting and making textures forgets what was known under the name.
TEST_F(ZoGLStateCacheTest, AForgottenTextureNameGetsItsParametersSetAgain) {
    EmptyTexture texture;
    ZoPropertyT property;
    // Filter 1 and wrap 0 stand for GL_LINEAR and GL_CLAMP_TO_EDGE, the values expected again
    // after the name is forgotten.
    property.SetStage(&texture, 1, 0);
    property.SetGLState();
    // What a new texture under the same name would hold.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    ZoGLStateCache::ForgetTexture(texture.mGLName);
    // The same stage as before: if the cache still trusted its record of this name, it would leave
    // out the calls and the parameters set directly above would stay.
    property.SetGLState();
    EXPECT_EQ(GLint(texture.mGLName), CacheGetInt(GL_TEXTURE_BINDING_2D));
    EXPECT_EQ(GL_LINEAR, CacheTexParameter(GL_TEXTURE_MIN_FILTER));
    EXPECT_EQ(GL_CLAMP_TO_EDGE, CacheTexParameter(GL_TEXTURE_WRAP_S));

    // Deleting the texture unbinds it in GL; binding a new one must reach GL.
    texture.DeleteGLTexture();
    EXPECT_EQ(0, CacheGetInt(GL_TEXTURE_BINDING_2D));
    // May well get the name just deleted, in which case a stale record of the binding or the
    // parameters would match it.
    EmptyTexture other;
    property.SetStage(&other, 1, 0);
    property.SetGLState();
    EXPECT_EQ(GLint(other.mGLName), CacheGetInt(GL_TEXTURE_BINDING_2D));
    EXPECT_EQ(GL_LINEAR, CacheTexParameter(GL_TEXTURE_MIN_FILTER));
}

// A state changed round the cache is set again once the cache is told.
TEST_F(ZoGLStateCacheTest, InvalidateLetsTheNextSetterReachGL) {
    ZoGLStateCache::SetBlend(true);
    ZoGLStateCache::SetUnpackAlignment(1);
    // Goes to GL directly, so the cache still believes blending is on and the alignment is 1.
    glDisable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ZoGLStateCache::Invalidate();
    EXPECT_EQ(4, ZoGLStateCache::GetUnpackAlignment()) << "read from GL while unknown";
    // Asks for the value the cache last knew; only the Invalidate keeps this from looking
    // redundant.
    ZoGLStateCache::SetBlend(true);
    ZoGLStateCache::SetUnpackAlignment(1);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(1, CacheGetInt(GL_UNPACK_ALIGNMENT));
}
