#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <GLES2/gl2.h>

#include "ZoGLTest.h"
#include "ZoImageFixtures.h"
#include "ZoProgramBinaryCache.h"
#include "ZoSemantic.h"
#include "ZoShaderProgram.h"
#include "ZoShaderProgramAttr.h"
#include "ZoShaderProgramUnif.h"

namespace {

using Source = ZoProgramBinaryCache::Source;

const char* const kVS = "attribute vec4 POSITION;\nvoid main() { gl_Position = POSITION; }\n";
const char* const kTintPS = "uniform lowp vec4 tint;\nvoid main() { gl_FragColor = tint; }\n";
const char* const kHalfTintPS = "uniform lowp vec4 tint;\nvoid main() { gl_FragColor = tint * 0.5; }\n";

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Where the counted fields of a cache file start (after their counts): identity, vertex text, pixel
// text, binary.
std::vector<size_t> FieldStarts(const std::vector<uint8_t>& file) {
    std::vector<size_t> starts;
    size_t at = 12;  // magic, layout version, binary format
    while (at + 4 <= file.size()) {
        const uint32_t count = uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
                               uint32_t(file[at + 3]) << 24;
        starts.push_back(at + 4);
        at += 4 + count;
    }
    return starts;
}

class ZoProgramBinaryCacheTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        if (!ZoShaderProgram::DriverHasBinaries()) GTEST_SKIP() << "the driver offers no program binaries";
    }

    // The view's centre after drawing a quad over the whole view with program, tint set.
    std::vector<uint8_t> Draw(ZoShaderProgram* program) {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        program->DoBind();
        glUniform4f(GLint(program->GetUniform("tint")->GetLocation()), 0.2f, 0.4f, 0.6f, 1.0f);
        const GLfloat corners[] = {-1, -1, 0, 1, 1, -1, 0, 1, -1, 1, 0, 1, 1, 1, 0, 1};
        const GLuint position = program->GetAttribute(ZoSemantic::NameToGUID("POSITION"))->GetLocation();
        glEnableVertexAttribArray(position);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(position, 4, GL_FLOAT, GL_FALSE, 0, corners);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableVertexAttribArray(position);
        program->UnBind();
        std::vector<uint8_t> pixel(4);
        glReadPixels(mViewWidth / 2, mViewHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    // Links the tint pair through a cache of the folder, checks that the program is linked without
    // shaders, and gives where it came from.
    Source LinkTint(const std::string& folder, std::vector<uint8_t>* centre = nullptr) {
        Source source = Source::kStored;
        ZoShaderProgram* program = ZoProgramBinaryCache(folder).Link(kVS, kTintPS, &source);
        EXPECT_TRUE(program->IsLinked());
        EXPECT_EQ(nullptr, program->GetVShader());
        EXPECT_EQ(nullptr, program->GetPShader());
        if (centre) *centre = Draw(program);
        program->DeleteThis();
        return source;
    }

    ZoTempFolder mTemp;
};

}  // namespace

TEST_F(ZoProgramBinaryCacheTest, AStoredBinaryLinksAndDrawsAsTheCompiledProgram) {
    // The folder is made at the first store.
    const std::string folder = mTemp.Path("Library/Caches/Programs");
    const std::string file = ZoProgramBinaryCache(folder).FileFor(kVS, kTintPS);
    std::vector<uint8_t> compiled;
    EXPECT_EQ(Source::kCompiled, LinkTint(folder, &compiled));
    ASSERT_FALSE(ReadAll(file).empty());
    std::vector<uint8_t> stored;
    EXPECT_EQ(Source::kStored, LinkTint(folder, &stored));
    EXPECT_EQ((std::vector<uint8_t>{51, 102, 153, 255}), compiled);
    EXPECT_EQ(compiled, stored);
    // Other texts have a file of their own.
    EXPECT_NE(file, ZoProgramBinaryCache(folder).FileFor(kVS, kHalfTintPS));
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoProgramBinaryCacheTest, AnUnusableFileFallsBackToACompileAndIsReplaced) {
    const std::string folder = mTemp.Path("Programs");
    const std::string file = ZoProgramBinaryCache(folder).FileFor(kVS, kTintPS);
    const struct {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        {"empty", [](std::vector<uint8_t>& f) { f.clear(); }},
        {"another magic", [](std::vector<uint8_t>& f) { f[0] = 'X'; }},
        {"another layout version", [](std::vector<uint8_t>& f) { f[4] += 1; }},
        {"cut short", [](std::vector<uint8_t>& f) { f.resize(f.size() - 9); }},
        {"trailing bytes", [](std::vector<uint8_t>& f) { f.push_back(0); }},
        {"a count past the end", [](std::vector<uint8_t>& f) { f[FieldStarts(f)[3] - 1] = 0x7f; }},
        {"another driver", [](std::vector<uint8_t>& f) { f[FieldStarts(f)[0]] ^= 0x20; }},
        {"other texts", [](std::vector<uint8_t>& f) { f[FieldStarts(f)[2] + 10] ^= 0x01; }},
        // The driver's own check refuses it: the fallback after glProgramBinary fails.
        {"an altered binary",
         [](std::vector<uint8_t>& f) {
             const size_t binary = FieldStarts(f)[3];
             for (size_t i = binary; i < f.size(); i += 7) f[i] ^= 0x5a;
         }},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Source::kStored, LinkTint(folder)) << "the file is new, or was left good by the case before";
        std::vector<uint8_t> bytes = ReadAll(file);
        ASSERT_EQ(4u, FieldStarts(bytes).size()) << c.what;
        c.damage(bytes);
        WriteAll(file, bytes);
        std::vector<uint8_t> centre;
        EXPECT_EQ(Source::kCompiled, LinkTint(folder, &centre)) << c.what;
        EXPECT_EQ((std::vector<uint8_t>{51, 102, 153, 255}), centre) << c.what;
        // The compile wrote a good file again.
        EXPECT_EQ(Source::kStored, LinkTint(folder)) << c.what;
        std::remove(file.c_str());
    }
    ZoTestGLContext::TakeGLError();
}

TEST_F(ZoProgramBinaryCacheTest, WithoutAUsableFolderEveryLinkCompiles) {
    EXPECT_EQ(Source::kCompiled, LinkTint(""));
    EXPECT_EQ(Source::kCompiled, LinkTint(""));
    EXPECT_EQ("", ZoProgramBinaryCache("").FileFor(kVS, kTintPS));
    // A folder that cannot be made (below a file): the program still links, nothing is kept.
    const std::string blocked = mTemp.Write("plain", {1, 2, 3}) + "/Programs";
    EXPECT_EQ(Source::kCompiled, LinkTint(blocked));
    EXPECT_EQ(Source::kCompiled, LinkTint(blocked));
}

TEST_F(ZoProgramBinaryCacheTest, TextsThatDoNotCompileGiveTheUnlinkedProgramAndStoreNothing) {
    const std::string folder = mTemp.Path("Programs");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Source source = Source::kStored;
        ZoShaderProgram* program = ZoProgramBinaryCache(folder).Link("this is not GLSL", kTintPS, &source);
        EXPECT_EQ(Source::kCompiled, source);
        EXPECT_FALSE(program->IsLinked());
        EXPECT_NE(nullptr, program->GetVShader()) << "kept for a later fix, as an unlinked program keeps them";
        program->DeleteThis();
    }
    EXPECT_TRUE(ReadAll(ZoProgramBinaryCache(folder).FileFor("this is not GLSL", kTintPS)).empty());
    ZoTestGLContext::TakeGLError();
}

namespace {

// A scratch context as the view's own context gives one: another test context, made current for the
// work, then the view's again. Counts the contexts made.
struct TestScratch {
    ZoTestGLContext* view = nullptr;
    int made = 0;
    bool refuse = false;

    ZoProgramBinaryCache::ScratchContext Runner() {
        return [this](const std::function<void()>& work) {
            if (refuse) return false;
            ++made;
            {
                ZoTestGLContext scratch;
                if (!scratch.Create(1, 1)) return false;
                work();
            }
            view->MakeCurrent();
            return true;
        };
    }
};

class ZoProgramBinaryCacheAheadTest : public ZoProgramBinaryCacheTest {
protected:
    void SetUp() override {
        ZoProgramBinaryCacheTest::SetUp();
        if (IsSkipped()) return;
        mScratch.view = &mGL;
        ZoProgramBinaryCache::SetScratchContext(mScratch.Runner());
    }
    void TearDown() override {
        ZoProgramBinaryCache::SetScratchContext(nullptr);
        ZoProgramBinaryCacheTest::TearDown();
    }

    TestScratch mScratch;
};

}  // namespace

TEST_F(ZoProgramBinaryCacheAheadTest, StoresTheMissingProgramsInOneScratchContextForTheLinksThatFollow) {
    const std::string folder = mTemp.Path("Library/Caches/Programs");
    const ZoProgramBinaryCache cache(folder);
    const std::vector<ZoProgramBinaryCache::Texts> pairs = {{kVS, kTintPS}, {kVS, kHalfTintPS}};
    EXPECT_EQ(2u, cache.StoreAhead(pairs));
    EXPECT_EQ(1, mScratch.made);
    // The view's context is current again and the state cache knows nothing stale of it: the
    // stored program links and draws here as a compiled one does.
    std::vector<uint8_t> centre;
    EXPECT_EQ(Source::kStored, LinkTint(folder, &centre));
    EXPECT_EQ((std::vector<uint8_t>{51, 102, 153, 255}), centre);
    Source half = Source::kCompiled;
    ZoShaderProgram* halfTint = cache.Link(kVS, kHalfTintPS, &half);
    EXPECT_EQ(Source::kStored, half);
    halfTint->DeleteThis();

    // What is stored already is neither compiled nor written again.
    const std::vector<uint8_t> before = ReadAll(cache.FileFor(kVS, kTintPS));
    EXPECT_EQ(0u, cache.StoreAhead(pairs));
    EXPECT_EQ(1, mScratch.made);
    EXPECT_EQ(before, ReadAll(cache.FileFor(kVS, kTintPS)));
    EXPECT_EQ(0u, ZoTestGLContext::TakeGLError());
}

TEST_F(ZoProgramBinaryCacheAheadTest, LeavesToLinkWhatItCannotStore) {
    const std::string folder = mTemp.Path("Programs");
    const ZoProgramBinaryCache cache(folder);
    // Texts that do not compile are not stored; the others of the same call are.
    EXPECT_EQ(1u, cache.StoreAhead({{"this is not GLSL", kTintPS}, {kVS, kTintPS}}));
    EXPECT_TRUE(ReadAll(cache.FileFor("this is not GLSL", kTintPS)).empty());
    Source source = Source::kStored;
    ZoShaderProgram* broken = cache.Link("this is not GLSL", kTintPS, &source);
    EXPECT_EQ(Source::kCompiled, source);
    EXPECT_FALSE(broken->IsLinked());
    broken->DeleteThis();
    ZoTestGLContext::TakeGLError();

    // No scratch context to be had, none set, no folder, a folder that cannot be made: nothing is
    // stored, and Link compiles in the view's context as before.
    mScratch.refuse = true;
    EXPECT_EQ(0u, cache.StoreAhead({{kVS, kHalfTintPS}}));
    mScratch.refuse = false;
    const std::string blocked = mTemp.Write("plain", {1, 2, 3}) + "/Programs";
    EXPECT_EQ(0u, ZoProgramBinaryCache(blocked).StoreAhead({{kVS, kHalfTintPS}}));
    EXPECT_EQ(0u, ZoProgramBinaryCache("").StoreAhead({{kVS, kHalfTintPS}}));
    ZoProgramBinaryCache::SetScratchContext(nullptr);
    EXPECT_EQ(0u, cache.StoreAhead({{kVS, kHalfTintPS}}));
    EXPECT_TRUE(ReadAll(cache.FileFor(kVS, kHalfTintPS)).empty());
    EXPECT_EQ(1, mScratch.made);
    std::vector<uint8_t> centre;
    EXPECT_EQ(Source::kCompiled, LinkTint(mTemp.Path("Other"), &centre));
    EXPECT_EQ((std::vector<uint8_t>{51, 102, 153, 255}), centre);
}
