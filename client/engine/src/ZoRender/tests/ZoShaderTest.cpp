/*
 * Tests the shader classes against live GL, from semantic names through compiling and linking to
 * binding. A program holds a vertex and a pixel shader. Linking, asked for directly or done by
 * DoBind on an unlinked program, fills an attribute table indexed by semantic number and a list of
 * uniforms, and replacing a shader empties both again. Binding makes the program current and
 * enables its attribute arrays. The program owns the shaders set on it, so deleting it ends them
 * too.
 */
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include "ZoDefaultShaders.h"
#include "ZoGLTest.h"
#include "ZoSemantic.h"
#include "ZoShader.h"
#include "ZoShaderProgram.h"
#include "ZoShaderProgramAttr.h"
#include "ZoShaderProgramUnif.h"
#include "ZoTestPrograms.h"

namespace {

constexpr uint32_t kNone = ZoSemantic::kInvalid;

// Both samplers feed the output, so the linker has to keep both. An unused uniform may be dropped
// and would then have no entry to check.
const char* const kTwoSamplersPS =
    "precision mediump float;\n"
    "uniform sampler2D first;\n"
    "uniform sampler2D second;\n"
    "varying highp vec2 texcoord0;\n"
    "void main() { gl_FragColor = texture2D(first, texcoord0) + texture2D(second, texcoord0); }\n";

// The weight attribute is used in every output, so it stays active after linking. There is no
// matrixMVP here, which lets a test tell from the uniforms which vertex shader was linked. Writing
// both varyings allows pairing with pixel shaders that read either one.
const char* const kPlainVS =
    "attribute vec4 POSITION;\n"
    "attribute vec2 TEXCOORD0;\n"
    "attribute float weight;\n"
    "varying highp vec2 texcoord0;\n"
    "varying lowp vec4 color;\n"
    "void main() { gl_Position = POSITION * weight; texcoord0 = TEXCOORD0; color = vec4(weight); }\n";

// Asks GL rather than the program object, so a shader that was dropped from the object but never
// detached is still counted.
GLint AttachedShaderCount(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ATTACHED_SHADERS, &count);
    return count;
}

}  // namespace

TEST(ZoSemanticTest, NamesMapToTheirNumbers) {
    // TEXCOORD numbers are 4 plus the digit, so TEXCOORD3 is 7 and TEXCOORD9 is 13. BLENDINDICES
    // follows at 14, which is why TEXCOORD10 must be refused instead of running into it. Matching
    // is case sensitive, and here a bare TEXCOORD without its digit is no semantic.
    const struct {
        const char* name;
        uint32_t number;
    } rows[] = {
        {"POSITION", 0},  {"NORMAL", 1},        {"BINORMAL", 2},      {"TANGENT", 3},        {"TEXCOORD0", 4},
        {"TEXCOORD3", 7}, {"TEXCOORD9", 13},    {"BLENDINDICES", 14}, {"BLENDWEIGHT", 15},   {"COLOR", 16},
        {"INDEX", 17},    {"BONEMATRICES", 18}, {"BONEPALETTE", 19},  {"TRANSFORMS", 20},    {"INSTANCETRANSFORMS", 21},
        {"USER", 22},     {"position", kNone},  {"TEXCOORD", kNone},  {"TEXCOORD10", kNone}, {"", kNone},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.number, ZoSemantic::NameToGUID(row.name)) << row.name;
    }
}

TEST(ZoSemanticTest, BaseNameWithIndex) {
    // The index counts only for TEXCOORD: 4 + 3 = 7, while COLOR with index 5 is still 16. An
    // index of 10 is refused, and so is a name that already carries its digit.
    const struct {
        const char* name;
        uint32_t index;
        uint32_t number;
    } rows[] = {
        {"TEXCOORD", 0, 4}, {"TEXCOORD", 3, 7}, {"TEXCOORD", 9, 13}, {"TEXCOORD", 10, kNone}, {"TEXCOORD3", 0, kNone},
        {"COLOR", 5, 16},   {"POSITION", 0, 0}, {"INDEX", 2, 17},    {"position", 0, kNone},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.number, ZoSemantic::NameToGUID(row.name, row.index)) << row.name << " " << row.index;
    }
    EXPECT_EQ("POSITION", ZoSemantic::POSITION());
    EXPECT_EQ("TEXCOORD", ZoSemantic::TEXCOORD());
    EXPECT_EQ("COLOR", ZoSemantic::COLOR());
    EXPECT_EQ("INDEX", ZoSemantic::INDEX());
    // Equal addresses mean that the accessor returns a reference to one lasting string and not to
    // a new one at each call.
    EXPECT_EQ(&ZoSemantic::COLOR(), &ZoSemantic::COLOR());
}

using ZoShaderProgramTest = ZoGLTest;

TEST_F(ZoShaderProgramTest, LinkBuildsSemanticAndUniformTables) {
    ZoShaderProgram* program = ZoMakeTestProgram(DefaultVS, DefaultPS_Modulate);
    // Making the program does not link it. The tables stay empty until the first bind.
    EXPECT_FALSE(program->IsLinked());
    EXPECT_TRUE(program->GetAttributes().empty());
    program->DoBind();
    ASSERT_TRUE(program->IsLinked());
    // The table has a slot for every semantic, used or not, so a semantic number can index it
    // directly.
    ASSERT_EQ(ZoSemantic::kCount, program->GetAttributes().size());
    const GLuint name = program->GetGLName();
    for (uint32_t semantic : {0u, 4u, 16u}) {
        ASSERT_NE(nullptr, program->GetAttribute(semantic)) << semantic;
    }
    EXPECT_EQ(GLint(program->GetAttribute(0)->GetLocation()), glGetAttribLocation(name, "POSITION"));
    EXPECT_EQ(GLint(program->GetAttribute(16)->GetLocation()), glGetAttribLocation(name, "COLOR"));
    // The slot of a semantic the shader lacks is null, and a number past the end of the table,
    // such as 99, gives null as well.
    EXPECT_EQ(nullptr, program->GetAttribute(1));
    EXPECT_EQ(nullptr, program->GetAttribute(99));
    // Binding enables the arrays of the attributes the program has.
    GLint enabled = 0;
    glGetVertexAttribiv(program->GetAttribute(4)->GetLocation(), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(GL_TRUE, enabled);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLint(name), current);

    ZoShaderProgramUnif* mvp = program->GetUniform("matrixMVP");
    ASSERT_NE(nullptr, mvp);
    EXPECT_EQ(name, mvp->GetProgram());
    EXPECT_EQ(glGetUniformLocation(name, "matrixMVP"), GLint(mvp->GetLocation()));
    ASSERT_NE(nullptr, program->GetUniform("texture0"));
    EXPECT_EQ(nullptr, program->GetUniform("missing"));

    // Unbinding leaves the program for the next draw, which most often uses it, and disables its
    // arrays.
    program->UnBind();
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLint(name), current);
    // In GLES2 the enabled arrays belong to the context and not to the program. One left on would
    // still be read by a later draw with another program, perhaps with no valid data behind it.
    glGetVertexAttribiv(program->GetAttribute(4)->GetLocation(), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(GL_FALSE, enabled);
    program->DeleteThis();
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoShaderProgramTest, SamplersGetUnitsInEnumerationOrderAndOddNamesStayOffTheTable) {
    ZoShaderProgram* program = ZoMakeTestProgram(kPlainVS, kTwoSamplersPS);
    program->DoLink();
    ASSERT_TRUE(program->IsLinked());
    std::vector<GLint> units;
    for (ZoShaderProgramUnif* uniform : program->GetUniforms()) {
        GLint unit = -1;
        // A sampler uniform's value is its texture unit. GL starts samplers at 0, so the 1 can
        // only come from the link having assigned it. The -1 would remain if the query wrote
        // nothing.
        glGetUniformiv(program->GetGLName(), GLint(uniform->GetLocation()), &unit);
        units.push_back(unit);
    }
    EXPECT_EQ((std::vector<GLint>{0, 1}), units);
    // "weight" is no semantic: reachable by name, never from a vertex element.
    ZoShaderProgramAttr* weight = program->GetAttributeByName("weight");
    ASSERT_NE(nullptr, weight);
    for (ZoShaderProgramAttr* slot : program->GetAttributes()) {
        EXPECT_NE(weight, slot);
    }
    program->DeleteThis();
}

TEST_F(ZoShaderProgramTest, ReplacingAShaderUnlinksAndTheNextBindRelinks) {
    ZoShaderProgram* program = ZoMakeTestProgram(DefaultVS, DefaultPS_Vtx);
    program->DoBind();
    ASSERT_TRUE(program->IsLinked());
    ASSERT_FALSE(program->GetUniforms().empty());

    ZoVShader* replacement = new ZoVShader();
    // Compiled before it is handed over, so that the next bind has a usable shader to link.
    replacement->CompilerFromText(kPlainVS);
    program->SetVShader(replacement);
    EXPECT_FALSE(program->IsLinked());
    EXPECT_TRUE(program->GetUniforms().empty());
    EXPECT_TRUE(program->GetAttributes().empty());
    EXPECT_EQ(nullptr, program->GetAttributeByName("POSITION"));
    // The old vertex shader must be detached when the new one comes in; left attached, it would
    // make the count three.
    EXPECT_EQ(2, AttachedShaderCount(program->GetGLName()));

    program->DoBind();
    EXPECT_TRUE(program->IsLinked());
    // The rebuilt tables describe the new shader: weight has appeared, and matrixMVP, which only
    // the old one declared, is gone.
    EXPECT_NE(nullptr, program->GetAttributeByName("weight"));
    EXPECT_EQ(nullptr, program->GetUniform("matrixMVP"));
    program->UnBind();
    program->DeleteThis();
}

TEST_F(ZoShaderProgramTest, SettingTheSameShaderTwiceKeepsItAttachedOnce) {
    ZoShaderProgram* program = ZoMakeTestProgram(DefaultVS, DefaultPS_Tex);
    ZoShader* vs = program->GetVShader();
    // The GL name is copied because the shader object dies with the program, and the last check
    // needs the name after that.
    const GLuint vsName = vs->GetGLName();
    // Setting the shader already in place must not free it. Deleting the old one before storing
    // the new would leave the program with a dead pointer.
    program->SetVShader(vs);
    program->SetVShader(vs);
    EXPECT_EQ(vs, program->GetVShader());
    EXPECT_EQ(2, AttachedShaderCount(program->GetGLName()));
    EXPECT_EQ(GL_TRUE, glIsShader(vsName));
    program->DoLink();
    EXPECT_TRUE(program->IsLinked());
    program->DeleteThis();
    // The program owned its shaders.
    EXPECT_EQ(GL_FALSE, glIsShader(vsName));
}

TEST_F(ZoShaderProgramTest, ReleasedShadersLeaveALinkedProgramThatStillBinds) {
    ZoShaderProgram* unlinked = ZoMakeTestProgram(DefaultVS, DefaultPS_Tex);
    unlinked->ReleaseShaders();
    EXPECT_NE(nullptr, unlinked->GetVShader()) << "an unlinked program keeps its shaders for the link";
    unlinked->DeleteThis();

    ZoShaderProgram* program = ZoMakeTestProgram(DefaultVS, DefaultPS_Modulate);
    program->DoLink();
    ASSERT_TRUE(program->IsLinked());
    const GLuint vsName = program->GetVShader()->GetGLName();
    const GLuint psName = program->GetPShader()->GetGLName();
    // The pointer is kept to show later that the table entry itself survived. A relink would have
    // built the tables anew.
    ZoShaderProgramUnif* mvp = program->GetUniform("matrixMVP");
    program->ReleaseShaders();
    EXPECT_EQ(nullptr, program->GetVShader());
    EXPECT_EQ(nullptr, program->GetPShader());
    EXPECT_EQ(0, AttachedShaderCount(program->GetGLName()));
    // GL only marks a shader for deletion while it is attached to a program, and glIsShader stays
    // true until it is detached. False therefore proves that it was both detached and deleted.
    EXPECT_EQ(GL_FALSE, glIsShader(vsName));
    EXPECT_EQ(GL_FALSE, glIsShader(psName));
    // The program and its tables stay: binding does not link again and feeds the same inputs.
    EXPECT_TRUE(program->IsLinked());
    EXPECT_EQ(mvp, program->GetUniform("matrixMVP"));
    program->DoBind();
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLint(program->GetGLName()), current);
    // With no shaders attached a new link would fail and turn this status false, so true shows
    // that the bind reused the existing link.
    GLint linked = GL_FALSE;
    glGetProgramiv(program->GetGLName(), GL_LINK_STATUS, &linked);
    EXPECT_EQ(GL_TRUE, linked);
    program->UnBind();
    program->DeleteThis();
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoShaderProgramTest, AFailedCompileLeavesTheProgramUnlinkedAndRetriedAtEveryBind) {
    ZoShaderProgram* program = ZoMakeTestProgram("this is not GLSL", DefaultPS_Vtx);
    EXPECT_FALSE(program->GetVShader()->IsCompiled());
    EXPECT_TRUE(program->GetPShader()->IsCompiled());
    // Binding attempts the link, fails and leaves the program unlinked with empty tables. Lookups
    // and UnBind must still work in that state.
    program->DoBind();
    EXPECT_FALSE(program->IsLinked());
    EXPECT_TRUE(program->GetAttributes().empty());
    EXPECT_TRUE(program->GetUniforms().empty());
    EXPECT_EQ(nullptr, program->GetUniform("matrixMVP"));
    program->UnBind();

    // Fixing the source is enough: the next bind links.
    ZoVShader* fixed = new ZoVShader();
    fixed->CompilerFromText(DefaultVS);
    // Only the broken half is replaced; the pixel shader compiled earlier is used again.
    program->SetVShader(fixed);
    program->DoBind();
    EXPECT_TRUE(program->IsLinked());
    program->UnBind();
    program->DeleteThis();
    // The failed bind can leave a GL error behind, so the flag is taken here without expecting it
    // to be 0.
    ZoTestGLContext::TakeGLError();
}

TEST_F(ZoShaderProgramTest, CompilesFromAFileAndIgnoresAMissingOne) {
    ZoPShader* fromFile = new ZoPShader();
    fromFile->CompilerFromFile(VEYGAME_TESTDATA_DIR "/render/solid_color.psh");
    EXPECT_TRUE(fromFile->IsCompiled());
    ZoPShader* missing = new ZoPShader();
    // A file that can't be read leaves the shader uncompiled, and the same object then takes a
    // null text with the same result.
    missing->CompilerFromFile(VEYGAME_TESTDATA_DIR "/render/no_such_shader.psh");
    EXPECT_FALSE(missing->IsCompiled());
    missing->CompilerFromText(nullptr);
    EXPECT_FALSE(missing->IsCompiled());

    ZoShaderProgram* program = new ZoShaderProgram();
    ZoVShader* vs = new ZoVShader();
    vs->CompilerFromText(DefaultVS);
    program->SetVShader(vs);
    program->SetPShader(fromFile);
    program->DoLink();
    EXPECT_TRUE(program->IsLinked());
    EXPECT_NE(nullptr, program->GetUniform("tint"));
    // This also frees the shader read from the file, which the program now owns. The missing one
    // was never set on a program, so the test deletes it itself.
    program->DeleteThis();
    missing->DeleteThis();
}
