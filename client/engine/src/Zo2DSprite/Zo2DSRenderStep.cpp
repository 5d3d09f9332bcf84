#include "Zo2DSRenderStep.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "Zo2DSRenderMesh.h"
#include "Zo2DSTextureCache.h"
#include "ZoCamera.h"
#include "ZoColor.h"
#include "ZoCommonTexture.h"
#include "ZoDefaultShaders.h"
#include "ZoElementSet.h"
#include "ZoGLExtensions.h"
#include "ZoGLStateCache.h"
#include "ZoMBuffer.h"
#include "ZoPixelFormat.h"
#include "ZoProgramBinaryCache.h"
#include "ZoPropertyA.h"
#include "ZoPropertyT.h"
#include "ZoRectangle.h"
#include "ZoRender.h"
#include "ZoSemantic.h"
#include "ZoShaderProgram.h"
#include "ZoShaderProgramAttr.h"
#include "ZoShaderProgramUnif.h"
#include "ZoVector3.h"

Zo2DSRenderStep* Zo2DSRenderStep::sInstance = nullptr;

void Zo2DSRenderStep::Init() {
    if (!sInstance) {
        sInstance = new Zo2DSRenderStep();
    }
}

void Zo2DSRenderStep::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

Zo2DSRenderStep::Zo2DSRenderStep()
    : mListMesh(nullptr),
      mQuadMesh(nullptr),
      mVertexBuffer(nullptr),
      mListIndexBuffer(nullptr),
      mQuadIndexBuffer(nullptr),
      mVertexCount(0),
      mStaging(),
      mPrograms(),
      mMatrixLocations(),
      mAttributeLocations(),
      mLocated(),
      mVertexGLBuffer(0),
      mOrderKept(true),
      mLastNAPack(0),
      mNAPackCount(0),
      mNAPacks(),
      mHAPackCount(0),
      mHAPacks(),
      mElementCounter(0),
      mDepthTest(true) {
    CreateMesh();
}

namespace {

std::string& ProgramCacheFolder() {
    static std::string folder;
    return folder;
}

// The pixel texts of the texture environments, in their order; all share DefaultVS.
const char* const kPixelShaders[] = {DefaultPS_Tex, DefaultPS_Modulate, DefaultPS_Add, DefaultPS_Color, DefaultPS_Vtx};

// A texture drawn plain (program 0: the texel alone) gives the same pixels modulated (program 1) by
// opaque white vertex colours, which program 0 ignores. Such elements take program 1 with their
// colours staged white and share its packs, so that plain and tinted quads of a sheet are one draw;
// a pack whose colours all came out opaque white is drawn by program 0, whose pixels cost the
// rasteriser less than modulated ones.
uint32_t ModulatedOf(uint32_t texEnv) { return texEnv == 0 ? 1 : texEnv; }

// The vertex array objects' entry points, looked up once for the process (EGL gives the same
// addresses for every context of a driver); null when the driver has no such functions.
struct ArrayObjectCalls {
    PFNGLGENVERTEXARRAYSOESPROC make = nullptr;
    PFNGLBINDVERTEXARRAYOESPROC bind = nullptr;
    PFNGLDELETEVERTEXARRAYSOESPROC remove = nullptr;
};

const ArrayObjectCalls& ArrayObjects() {
    static const ArrayObjectCalls calls = [] {
        ArrayObjectCalls found;
        ZoGLExtensions::FindEntryPoints({{"glGenVertexArraysOES", &found.make},
                                         {"glBindVertexArrayOES", &found.bind},
                                         {"glDeleteVertexArraysOES", &found.remove}});
        return found;
    }();
    return calls;
}

// Whether the context in use offers vertex array objects (asked once a process).
bool HasArrayObjects() {
    static const bool has = ZoGLExtensions::Has("GL_OES_vertex_array_object") && ArrayObjects().bind;
    return has;
}

// The vertex arrays of the batch's attributes (position, texture coordinate, colour) in a buffer
// of its vertices, from the buffer's start.
struct VertexArray {
    GLint size;
    GLenum type;
    uintptr_t offset;
};
constexpr VertexArray kVertexArrays[3] = {{3, GL_FLOAT, offsetof(Zo2DSRenderPool::Vertex, x)},
                                          {2, GL_FLOAT, offsetof(Zo2DSRenderPool::Vertex, u)},
                                          // Not normalised: the shaders take the colour in 0 to 255.
                                          {4, GL_UNSIGNED_BYTE, offsetof(Zo2DSRenderPool::Vertex, r)}};

void PointArray(GLuint location, uint32_t attribute) {
    const VertexArray& array = kVertexArrays[attribute];
    glVertexAttribPointer(location, array.size, array.type, GL_FALSE, sizeof(Zo2DSRenderPool::Vertex),
                          reinterpret_cast<const void*>(array.offset));
}

}  // namespace

void Zo2DSRenderStep::SetProgramCacheFolder(const std::string& folder) { ProgramCacheFolder() = folder; }

size_t Zo2DSRenderStep::StoreProgramsAhead() {
    std::vector<ZoProgramBinaryCache::Texts> pairs;
    for (uint32_t texEnv = 0; texEnv < kProgramCount; ++texEnv) {
        pairs.emplace_back(DefaultVS, kPixelShaders[texEnv]);
    }
    return ZoProgramBinaryCache(ProgramCacheFolder()).StoreAhead(pairs);
}

ZoShaderProgram* Zo2DSRenderStep::LinkProgram(const char* vertexText, const char* pixelText) {
    return ZoProgramBinaryCache(ProgramCacheFolder()).Link(vertexText, pixelText);
}

ZoShaderProgram* Zo2DSRenderStep::GetProgram(uint32_t texEnv) const {
    if (texEnv >= kProgramCount) return nullptr;
    if (!mPrograms[texEnv]) {
        static_assert(sizeof kPixelShaders / sizeof kPixelShaders[0] == kProgramCount, "one text a program");
        // The batch never changes a program's shaders, so the cache's programs (which hold none)
        // serve it; no program is left bound, and the draw binds its own.
        ZoShaderProgram* program = LinkProgram(DefaultVS, kPixelShaders[texEnv]);
        mPrograms[texEnv] = program;
        mLocated[texEnv] = false;
    }
    return mPrograms[texEnv];
}

ZoShaderProgram* Zo2DSRenderStep::ProgramOfTexts(const char* vertexText, const char* pixelText) const {
    if (!vertexText || !pixelText || std::strcmp(vertexText, DefaultVS) != 0) return nullptr;
    for (uint32_t texEnv = 0; texEnv < kProgramCount; ++texEnv) {
        if (std::strcmp(pixelText, kPixelShaders[texEnv]) == 0) return GetProgram(texEnv);
    }
    return nullptr;
}

void Zo2DSRenderStep::Locate(uint32_t texEnv) const {
    ZoShaderProgram* program = mPrograms[texEnv];
    if (mLocated[texEnv] || !program || !program->IsLinked()) {
        return;
    }
    ZoShaderProgramUnif* matrix = program->GetUniform("matrixMVP");
    mMatrixLocations[texEnv] = matrix ? int32_t(matrix->GetLocation()) : -1;
    const uint32_t semantics[3] = {ZoSemantic::NameToGUID(ZoSemantic::POSITION()),
                                   ZoSemantic::NameToGUID(ZoSemantic::TEXCOORD(), 0),
                                   ZoSemantic::NameToGUID(ZoSemantic::COLOR())};
    for (uint32_t i = 0; i < 3; ++i) {
        ZoShaderProgramAttr* attribute = program->GetAttribute(semantics[i]);
        mAttributeLocations[texEnv][i] = attribute ? int32_t(attribute->GetLocation()) : -1;
    }
    mLocated[texEnv] = true;
}

Zo2DSRenderStep::~Zo2DSRenderStep() {
    for (uint32_t& arrays : mArrayObjects) {
        if (arrays != 0) {
            const GLuint name = arrays;
            ArrayObjects().remove(1, &name);
            arrays = 0;
        }
    }
    if (mVertexGLBuffer != 0) {
        const GLuint name = mVertexGLBuffer;
        glDeleteBuffers(1, &name);
        ZoGLStateCache::ForgetBuffer(mVertexGLBuffer);
    }
    ZoDeleteThis(mBlankTexture);
    ZoDeleteThis(mListMesh);
    ZoDeleteThis(mQuadMesh);
    ZoDeleteThis(mVertexBuffer);
    ZoDeleteThis(mListIndexBuffer);
    ZoDeleteThis(mQuadIndexBuffer);
    for (ZoShaderProgram*& program : mPrograms) {
        ZoDeleteThis(program);
        program = nullptr;
    }
}

void Zo2DSRenderStep::CreateMesh() {
    ZoElementSet vertexLayout;
    vertexLayout.AddElement(ZoElement::kFloat3);
    vertexLayout.AddElement(ZoElement::kFloat2);
    vertexLayout.AddElement(ZoElement::kUByte4);
    mVertexBuffer = new ZoMBuffer(vertexLayout, kMaxVertices, 20, ZoMBuffer::VERTEX, true);

    ZoElementSet indexLayout;
    indexLayout.AddElement(ZoElement::kUShort1);
    mListIndexBuffer = new ZoMBuffer(indexLayout, kListIndices, 20, ZoMBuffer::INDEX, true);
    mQuadIndexBuffer = new ZoMBuffer(indexLayout, kQuadIndices, 20, ZoMBuffer::INDEX, true);

    std::vector<uint16_t> indices(kListIndices);
    for (uint32_t i = 0; i < kListIndices; ++i) {
        indices[i] = static_cast<uint16_t>(i);
    }
    mListIndexBuffer->Upload(0, kListIndices * sizeof(uint16_t), indices.data());
    // Quad q is the triangles of its vertices 0, 1, 2 and 0, 3, 1: vertices 0 and 1 are opposite.
    indices.resize(kQuadIndices);
    for (uint32_t q = 0; q < kQuadIndices / 6; ++q) {
        const uint16_t base = static_cast<uint16_t>(4 * q);
        const uint16_t pattern[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                     base, static_cast<uint16_t>(base + 3), static_cast<uint16_t>(base + 1)};
        std::copy(pattern, pattern + 6, indices.begin() + 6 * q);
    }
    mQuadIndexBuffer->Upload(0, kQuadIndices * sizeof(uint16_t), indices.data());
    // Draws read GL buffer objects: from client-side arrays GL would copy the pack's vertices and
    // scan its indices at every draw call. The index patterns go to GL once, the vertices each frame.
    mVertexBuffer->UseGLBufferObject(true);
    mListIndexBuffer->UseGLBufferObject(false);
    mQuadIndexBuffer->UseGLBufferObject(false);

    mListMesh = new Zo2DSRenderMesh(mVertexBuffer, mListIndexBuffer);
    mQuadMesh = new Zo2DSRenderMesh(mVertexBuffer, mQuadIndexBuffer);
}

void Zo2DSRenderStep::SetZTest(bool enabled) {
    if (enabled == mDepthTest) {
        return;
    }
    mDepthTest = enabled;
    mListMesh->SetDepthTest(enabled);
    mQuadMesh->SetDepthTest(enabled);
}

uint32_t Zo2DSRenderStep::VerticesOf(uint32_t kind) {
    switch (kind) {
        case LINE:
            return 2;
        case QUAD:
            return 4;
        default:
            return 3;
    }
}

bool Zo2DSRenderStep::Stage(const Vertex* vertices, uint32_t count, bool white) {
    // The staging array never holds more than 65534 vertices.
    const uint32_t end = uint32_t(mVertexCount) + count;
    if (!vertices || end > kMaxVertices - 1) {
        return false;
    }
    Place(vertices, count, white);
    return true;
}

inline float Zo2DSRenderStep::DepthOf(uint16_t element) {
    // 0.02 nearer per element from -400. The 2D camera spreads its depth range of 1000 over the
    // depth buffer, and one of 16 bits (all that a device's view may have) tells depths apart only
    // from about 0.0153 on: closer ones round to one value, and a later element drawn first (the
    // opaque pass) would not hide an earlier one drawn after it. The depth stops short of the near
    // plane (z = 0), so a crowded frame keeps drawing its last elements instead of clipping them
    // away.
    const uint32_t step = std::min<uint32_t>(element, kDepthSteps - 1);
    return static_cast<float>(kDepthSteps - step) / -50.0f;
}

inline void Zo2DSRenderStep::Place(const Vertex* vertices, uint32_t count, bool white) {
    const uint32_t end = uint32_t(mVertexCount) + count;
    if (mStaging.size() < end) mStaging.resize(end);
    Vertex* staged = mStaging.data() + mVertexCount;
    std::copy(vertices, vertices + count, staged);
    if (mDepthTest) {
        const float z = DepthOf(mElementCounter);
        for (uint32_t i = 0; i < count; ++i) {
            staged[i].z = z;
        }
    }
    if (white) {
        for (uint32_t i = 0; i < count; ++i) {
            staged[i].r = staged[i].g = staged[i].b = staged[i].a = 0xFF;
        }
    }
}

inline void Zo2DSRenderStep::Append(Pack& pack, uint32_t count, uint32_t filter) {
    pack.mElements.push_back(mVertexCount);
    if (pack.mKind == QUAD) {
        pack.mElementFilters.push_back(static_cast<uint8_t>(filter));
        if (filter != pack.mFilter) pack.mMixedFilters = true;
    }
    ++pack.mElementCount;
    mVertexCount = static_cast<uint16_t>(mVertexCount + count);
}

inline void Zo2DSRenderStep::Advance() {
    // Saturates, so that a flood of dropped elements cannot wrap the depth back to the far end.
    if (mElementCounter < 0xFFFFu) {
        ++mElementCounter;
    }
}

void Zo2DSRenderStep::StartPack(Pack& pack, const Settings& settings) {
    pack.mKind = settings.kind;
    pack.mTexture = settings.texture;
    pack.mTexEnv = settings.texEnv;
    pack.mFilter = settings.filter;
    pack.mSrcBlend = settings.srcBlend;
    pack.mDstBlend = settings.dstBlend;
    pack.mClipX = settings.clipX;
    pack.mClipY = settings.clipY;
    pack.mClipWidth = settings.clipWidth;
    pack.mClipHeight = settings.clipHeight;
    pack.mClipOn = settings.clipOn;
    pack.mFirstVertex = 0;
    pack.mVertexCount = 0;
    pack.mElementCount = 0;
    pack.mElements.clear();
    pack.mElementFilters.clear();
    pack.mMixedFilters = false;
    pack.mLeft = pack.mTop = std::numeric_limits<float>::max();
    pack.mRight = pack.mBottom = std::numeric_limits<float>::lowest();
}

namespace {

// Lines draw with vertex colours only, whatever their caller's settings.
void LineSettings(uint32_t& texture, uint32_t& texEnv, uint32_t& filter) {
    texture = Zo2DSRenderStep::kNoTexture;
    texEnv = 4;
    filter = 0;
}

// Without a texture, programs 3 and 4 draw the same pixels: program 3's colour is the vertex
// colour's, its alpha the vertex alpha times the alpha of the blank texel it samples
// (BlankTexture), which is 1; program 4 takes the vertex colour alone and samples nothing, which
// costs the rasteriser a fraction a pixel. A frame asked to draw with fewer states draws them by
// program 3, which its texts draw with too, sparing the GL a program and its variants.
uint32_t ProgramOfPack(const Zo2DSRenderStep::Pack& pack, bool fewerStates) {
    const bool colours = pack.mTexture == Zo2DSRenderStep::kNoTexture && (pack.mTexEnv == 3 || pack.mTexEnv == 4);
    if (colours) return fewerStates ? 3 : 4;
    return pack.mTexEnv;
}

// Whether blending by these modes (the numbers of the render properties) gives the source pixel
// itself where the source is opaque: a source factor of one and a destination factor of zero at
// alpha 1.
bool OpaqueBlend(uint32_t srcMode, uint32_t dstMode) {
    const uint32_t src = ZoPropertyA::SrcFactor(srcMode);
    const uint32_t dst = ZoPropertyA::DstFactor(dstMode);
    return (src == GL_SRC_ALPHA || src == GL_ONE) && (dst == GL_ONE_MINUS_SRC_ALPHA || dst == GL_ZERO);
}

}  // namespace

void Zo2DSRenderStep::AddNA(const Vertex* vertices, const Settings& s) {
    const uint32_t count = VerticesOf(s.kind);
    auto joins = [&](const Pack& pack) {
        return pack.mElementCount < kMaxPackElements && pack.mKind == s.kind &&
               (s.kind == LINE || (pack.mTexture == s.texture && pack.mTexEnv == s.texEnv &&
                                   (s.kind == QUAD || pack.mFilter == s.filter)));
    };
    // The first pack that takes the element. When the pack the last element went to takes it,
    // that is the one: a pack of the same settings is opened only when every earlier one with
    // them is full, and a full pack stays full for the frame.
    uint32_t found = mNAPackCount;
    if (mLastNAPack < mNAPackCount && joins(mNAPacks[mLastNAPack])) {
        found = mLastNAPack;
    } else {
        for (uint32_t i = 0; i < mNAPackCount; ++i) {
            if (joins(mNAPacks[i])) {
                found = i;
                break;
            }
        }
    }
    // Opaque packs are drawn first: a quad that would be drawn there before elements queued ahead
    // of it (it joins an earlier pack than the last, or a blended one came before it) goes with
    // the blended ones instead, as a pack that writes its pixels over what lies under them. The
    // frame then keeps its order without the depth test, whose buffer costs the rasteriser on every
    // pixel.
    const bool lastOrNew = found + 1 == mNAPackCount || (found == mNAPackCount && mNAPackCount < kMaxNAPacks);
    if (s.kind != LINE && (mHAPackCount > 0 || !lastOrNew)) {
        Settings replacing = s;
        replacing.srcBlend = kReplaceSrcMode;
        replacing.dstBlend = kReplaceDstMode;
        AddHA(vertices, replacing);
        return;
    }
    if (!Stage(vertices, count, s.white)) {
        return;
    }
    Pack* target = nullptr;
    if (found < mNAPackCount) {
        target = &mNAPacks[found];
    }
    if (!target && mNAPackCount < kMaxNAPacks) {
        Settings fresh = s;
        if (s.kind == LINE) {
            LineSettings(fresh.texture, fresh.texEnv, fresh.filter);
        }
        fresh.srcBlend = 0;
        fresh.dstBlend = 0;
        fresh.clipOn = false;
        if (mNAPacks.size() <= mNAPackCount) mNAPacks.emplace_back();
        found = mNAPackCount++;
        target = &mNAPacks[found];
        StartPack(*target, fresh);
    }
    if (target) {
        // Opaque packs are drawn first, in their order: an element joining an earlier pack than
        // the last, or coming after a blended one, is drawn before elements queued ahead of it.
        if (found + 1 != mNAPackCount || mHAPackCount > 0) {
            mOrderKept = false;
        }
        mLastNAPack = static_cast<uint16_t>(found);
        Append(*target, count, s.filter);
    }
    Advance();
}

void Zo2DSRenderStep::AddHA(const Vertex* vertices, const Settings& s) {
    const uint32_t count = VerticesOf(s.kind);
    if (!Stage(vertices, count, s.white)) {
        return;
    }
    auto joins = [&](const Pack& pack) {
        bool same = pack.mElementCount < kMaxPackElements && pack.mKind == s.kind;
        if (same && s.kind != LINE) {
            // Quads of both filters share a pack, drawn in runs of one filter where they need it.
            same = pack.mTexture == s.texture && pack.mTexEnv == s.texEnv &&
                   (s.kind == QUAD || pack.mFilter == s.filter) && pack.mSrcBlend == s.srcBlend &&
                   pack.mDstBlend == s.dstBlend;
            // A clipped element may not join an unclipped pack or the reverse, and clipped ones
            // share one box.
            if (same && s.kind == QUAD) {
                same = pack.mClipOn == s.clipOn &&
                       (!pack.mClipOn || (pack.mClipX == s.clipX && pack.mClipY == s.clipY &&
                                          pack.mClipWidth == s.clipWidth && pack.mClipHeight == s.clipHeight));
            }
        }
        return same;
    };
    Pack* target = nullptr;
    uint32_t found = mHAPackCount;
    // What the quad covers, in vertex coordinates.
    float left = vertices[0].x, right = vertices[0].x, top = vertices[0].y, bottom = vertices[0].y;
    for (uint32_t i = 1; i < count; ++i) {
        left = std::min(left, vertices[i].x);
        right = std::max(right, vertices[i].x);
        top = std::min(top, vertices[i].y);
        bottom = std::max(bottom, vertices[i].y);
    }
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) {
        // Unknown reach: it touches everything.
        left = top = std::numeric_limits<float>::lowest();
        right = bottom = std::numeric_limits<float>::max();
    }
    if (mHAPackCount > 0 && joins(mHAPacks[mHAPackCount - 1])) {
        found = mHAPackCount - 1;
    } else if (s.kind == QUAD) {
        // Drawn with an earlier pack of its settings, the quad comes before the packs after that
        // one: where it touches none of the quads they hold (boxes that merely meet count as
        // touching), every pixel sees the same draws in the same order.
        const uint32_t stop = mHAPackCount > kJoinLookBack ? mHAPackCount - kJoinLookBack : 0;
        for (uint32_t i = mHAPackCount; i-- > stop;) {
            const Pack& pack = mHAPacks[i];
            if (i + 1 < mHAPackCount && joins(pack)) {
                found = i;
                break;
            }
            // Lines and polygons are drawn through another matrix: nothing passes before them.
            if (pack.mKind != QUAD || Touches(pack, left, top, right, bottom)) break;
        }
    }
    if (found < mHAPackCount) {
        target = &mHAPacks[found];
        if (found + 1 != mHAPackCount) mStagedInDrawOrder = false;
    }
    if (!target && mHAPackCount < kMaxHAPacks) {
        Settings fresh = s;
        if (s.kind == LINE) {
            LineSettings(fresh.texture, fresh.texEnv, fresh.filter);
            fresh.srcBlend = 0;
            fresh.dstBlend = 0;
        }
        if (s.kind != QUAD) {
            fresh.clipOn = false;
        }
        if (mHAPacks.size() <= mHAPackCount) mHAPacks.emplace_back();
        target = &mHAPacks[mHAPackCount++];
        StartPack(*target, fresh);
    }
    if (target) {
        target->mLeft = std::min(target->mLeft, left);
        target->mTop = std::min(target->mTop, top);
        target->mRight = std::max(target->mRight, right);
        target->mBottom = std::max(target->mBottom, bottom);
        Append(*target, count, s.filter);
    }
    Advance();
}

bool Zo2DSRenderStep::Touches(const Pack& pack, float left, float top, float right, float bottom) const {
    if (left > pack.mRight || pack.mLeft > right || top > pack.mBottom || pack.mTop > bottom) return false;
    // Quad by quad for a small pack (a larger one counts by the box of them all): the box of a pack
    // drawn in two places far apart holds much that it does not draw.
    if (pack.mElementCount > kTouchedQuadsChecked) return true;
    for (uint32_t e = 0; e < pack.mElementCount; ++e) {
        const Vertex* v = &mStaging[pack.mElements[e]];
        const float quadLeft = std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x));
        const float quadRight = std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x));
        const float quadTop = std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y));
        const float quadBottom = std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y));
        // Written negated, so that a quad of unknown reach (a coordinate that is not a number)
        // touches everything.
        if (!(left > quadRight || quadLeft > right || top > quadBottom || quadTop > bottom)) return true;
    }
    return false;
}

void Zo2DSRenderStep::AddNALine(const Vertex* vertices) {
    AddNA(vertices, Settings{LINE, kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false});
}

void Zo2DSRenderStep::AddHALine(const Vertex* vertices) {
    AddHA(vertices, Settings{LINE, kNoTexture, 4, 0, 0, 0, 0, 0, 0, 0, false});
}

Zo2DSRenderStep::Settings Zo2DSRenderStep::TexturedSettings(uint32_t kind, uint32_t texture, uint32_t texEnv,
                                                            uint32_t filter) {
    Settings s{kind, texture, ModulatedOf(texEnv), filter, 0, 0, 0, 0, 0, 0, false};
    s.white = texEnv == 0;
    return s;
}

void Zo2DSRenderStep::AddNAPoly(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter) {
    AddNA(vertices, TexturedSettings(POLY, texture, texEnv, filter));
}

void Zo2DSRenderStep::AddHAPoly(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter,
                                uint32_t srcBlend, uint32_t dstBlend) {
    Settings s = TexturedSettings(POLY, texture, texEnv, filter);
    s.srcBlend = srcBlend;
    s.dstBlend = dstBlend;
    AddHA(vertices, s);
}

bool Zo2DSRenderStep::CoversNothing(const Vertex* quad) {
    // Twice the signed area of triangle a, b, c; in double, where the products of float
    // differences are exact.
    auto area = [quad](int a, int b, int c) {
        return (double(quad[b].x) - quad[a].x) * (double(quad[c].y) - quad[a].y) -
               (double(quad[b].y) - quad[a].y) * (double(quad[c].x) - quad[a].x);
    };
    return area(0, 1, 2) == 0.0 && area(0, 3, 1) == 0.0;
}

void Zo2DSRenderStep::AddNARect(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter) {
    if (vertices && CoversNothing(vertices)) return;
    // Most of a frame's opaque quads join the pack the quad before them went to: they take the
    // short way, with what AddNA does for them and nothing else. The rest go through AddNA.
    if (vertices && mLastNAPack < mNAPackCount && uint32_t(mVertexCount) + 4 <= kMaxVertices - 1) {
        Pack& last = mNAPacks[mLastNAPack];
        if (last.mElementCount < kMaxPackElements && last.mKind == QUAD && last.mTexture == texture &&
            last.mTexEnv == ModulatedOf(texEnv) && mLastNAPack + 1u == mNAPackCount && mHAPackCount == 0) {
            Place(vertices, 4, texEnv == 0);
            Append(last, 4, filter);
            Advance();
            return;
        }
    }
    AddNA(vertices, TexturedSettings(QUAD, texture, texEnv, filter));
}

bool Zo2DSRenderStep::LeavesPixelsAsTheyWere(const Vertex* quad, uint32_t texEnv, uint32_t srcBlend,
                                             uint32_t dstBlend) {
    // Program 0 takes its vertices white; every other multiplies the pixel's alpha by theirs.
    if (texEnv == 0) return false;
    const uint32_t src = ZoPropertyA::SrcFactor(srcBlend);
    const uint32_t dst = ZoPropertyA::DstFactor(dstBlend);
    if (src != GL_SRC_ALPHA || (dst != GL_ONE_MINUS_SRC_ALPHA && dst != GL_ONE)) return false;
    for (int i = 0; i < 4; ++i) {
        if (quad[i].a != 0) return false;
    }
    return true;
}

void Zo2DSRenderStep::AddHARect(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter,
                                uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY, int32_t clipWidth,
                                int32_t clipHeight, bool clipOn) {
    if (vertices && (CoversNothing(vertices) || LeavesPixelsAsTheyWere(vertices, texEnv, srcBlend, dstBlend))) return;
    Settings s = TexturedSettings(QUAD, texture, texEnv, filter);
    s.srcBlend = srcBlend;
    s.dstBlend = dstBlend;
    s.clipX = clipX;
    s.clipY = clipY;
    s.clipWidth = clipWidth;
    s.clipHeight = clipHeight;
    s.clipOn = clipOn;
    AddHA(vertices, s);
}

void Zo2DSRenderStep::CommitBuffer() {
    const uint32_t stride = sizeof(Vertex);
    uint32_t total = 0;
    uint8_t* target = mVertexBuffer->GetData();
    auto commit = [&](Pack& pack) {
        if (pack.mElementCount == 0) {
            return;
        }
        const uint32_t perElement = VerticesOf(pack.mKind);
        pack.mFirstVertex = static_cast<uint16_t>(total);
        pack.mVertexCount = static_cast<uint16_t>(perElement * pack.mElementCount);
        if (!target || uint64_t(total + pack.mVertexCount) * stride > mVertexBuffer->GetSize()) {
            return;
        }
        // Runs of elements staged one after the other are copied at once.
        for (uint32_t i = 0; i < pack.mElementCount;) {
            const uint16_t first = pack.mElements[i];
            uint32_t run = 1;
            while (i + run < pack.mElementCount && pack.mElements[i + run] == first + run * perElement) {
                ++run;
            }
            std::copy(&mStaging[first], &mStaging[first] + run * perElement, reinterpret_cast<Vertex*>(target) + total);
            total += run * perElement;
            i += run;
        }
    };
    for (uint32_t i = 0; i < mNAPackCount; ++i) {
        commit(mNAPacks[i]);
    }
    for (uint32_t i = 0; i < mHAPackCount; ++i) {
        commit(mHAPacks[i]);
    }
}

void Zo2DSRenderStep::LayOutInPlace() {
    auto layOut = [&](Pack& pack) {
        if (pack.mElementCount == 0) {
            return;
        }
        pack.mFirstVertex = pack.mElements[0];
        pack.mVertexCount = static_cast<uint16_t>(VerticesOf(pack.mKind) * pack.mElementCount);
    };
    for (uint32_t i = 0; i < mNAPackCount; ++i) {
        layOut(mNAPacks[i]);
    }
    for (uint32_t i = 0; i < mHAPackCount; ++i) {
        layOut(mHAPacks[i]);
    }
}

bool Zo2DSRenderStep::SubmitBuffers(const void* source) {
    // The index patterns are made without a context in some callers; they go to GL with the first
    // frame drawn.
    for (ZoMBuffer* indices : {mListIndexBuffer, mQuadIndexBuffer}) {
        if (!indices->HasGLBufferObject()) {
            indices->SubmitToGL(indices->GetSize());
        }
    }
    if (mVertexGLBuffer == 0) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        mVertexGLBuffer = name;
        if (mVertexGLBuffer == 0) {
            return false;
        }
    }
    ZoGLStateCache::BindBuffer(GL_ARRAY_BUFFER, mVertexGLBuffer);
    // New storage each frame (the old one orphaned), so that draws still queued keep reading what
    // they were given instead of waiting for them; sized to what this frame uses.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uint32_t(mVertexCount) * sizeof(Vertex)), source, GL_STREAM_DRAW);
    return true;
}

ZoTexture* Zo2DSRenderStep::BlankTexture() {
    if (!mBlankTexture) {
        ZoCommonTexture* blank = new ZoCommonTexture(1, 1, ZoPixelFormat::A8);
        blank->RecreateGLTexture();
        const uint8_t opaque = 0xFF;
        blank->Upload(ZoRect(0, 0, 1, 1), &opaque);
        mBlankTexture = blank;
    }
    return mBlankTexture;
}

void Zo2DSRenderStep::BindArrays(uint32_t programIndex, Frame& frame) {
    const int32_t* locations = mAttributeLocations[programIndex];
    if (HasArrayObjects() && !mArrayObjectsWithheld) {
        GLuint& arrays = mArrayObjects[programIndex];
        if (arrays == 0) {
            ArrayObjects().make(1, &arrays);
            ArrayObjects().bind(arrays);
            // The attribute arrays read the buffer the frames' vertices go to, whose name stays.
            ZoGLStateCache::BindBuffer(GL_ARRAY_BUFFER, mVertexGLBuffer);
            for (uint32_t i = 0; i < 3; ++i) {
                if (locations[i] < 0) continue;
                PointArray(GLuint(locations[i]), i);
                glEnableVertexAttribArray(GLuint(locations[i]));
            }
        } else {
            ArrayObjects().bind(arrays);
        }
        frame.arrayObject = true;
        return;
    }
    // The shared arrays: a location is pointed and enabled once a frame for the attribute it
    // takes, and stays enabled for the packs of programs that do not read it.
    ZoGLStateCache::BindBuffer(GL_ARRAY_BUFFER, mVertexGLBuffer);
    for (uint32_t i = 0; i < 3; ++i) {
        const int32_t location = locations[i];
        if (location < 0 || uint32_t(location) >= kAttributeLocations) continue;
        if (frame.pointed[location] != i + 1) {
            PointArray(GLuint(location), i);
            frame.pointed[location] = uint8_t(i + 1);
        }
        if ((frame.enabled & (1u << location)) == 0) {
            glEnableVertexAttribArray(GLuint(location));
            frame.enabled |= 1u << location;
        }
    }
}

void Zo2DSRenderStep::EndArrays(Frame& frame) const {
    if (frame.arrayObject) {
        ArrayObjects().bind(0);
        frame.arrayObject = false;
    }
    for (uint32_t location = 0; location < kAttributeLocations; ++location) {
        if (frame.enabled & (1u << location)) {
            glDisableVertexAttribArray(GLuint(location));
        }
    }
    frame.enabled = 0;
    frame.program = -1;
}

void Zo2DSRenderStep::ListIndices() {
    mFrameIndices.clear();
    auto list = [&](Pack& pack) {
        pack.mFirstIndex = uint32_t(mFrameIndices.size());
        if (pack.mElementCount == 0) {
            return;
        }
        if (pack.mKind == QUAD) {
            // Quad q is the triangles of its vertices 0, 1, 2 and 0, 3, 1: vertices 0 and 1 are opposite.
            for (uint32_t q = 0; q < pack.mElementCount; ++q) {
                const uint16_t base = static_cast<uint16_t>(pack.mFirstVertex + 4 * q);
                const uint16_t pattern[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                             base, static_cast<uint16_t>(base + 3), static_cast<uint16_t>(base + 1)};
                mFrameIndices.insert(mFrameIndices.end(), pattern, pattern + 6);
            }
        } else {
            for (uint32_t i = 0; i < pack.mVertexCount; ++i) {
                mFrameIndices.push_back(static_cast<uint16_t>(pack.mFirstVertex + i));
            }
        }
    };
    for (uint32_t i = 0; i < mNAPackCount; ++i) {
        list(mNAPacks[i]);
    }
    for (uint32_t i = 0; i < mHAPackCount; ++i) {
        list(mHAPacks[i]);
    }
}

void Zo2DSRenderStep::DrawPack(const Pack& pack, bool blended, Frame& frame) {
    if (pack.mElementCount == 0 || pack.mTexEnv >= kProgramCount) {
        return;
    }
    uint32_t programIndex = ProgramOfPack(pack, mFewerStatesFrame);
    // A modulating pack whose colours are all opaque white draws the same pixels plain, which
    // costs the rasteriser less a pixel; a frame asked to draw with fewer states keeps the
    // modulating program, which its tinted packs draw with too.
    if (programIndex == 1 && !mFewerStatesFrame && AllOpaqueWhite(pack)) {
        programIndex = 0;
    }
    ZoShaderProgram* program = GetProgram(programIndex);
    if (!program) {
        return;
    }
    if (!program->IsLinked()) {
        program->DoLink();
        if (!program->IsLinked()) {
            return;
        }
    }
    Locate(programIndex);
    if (pack.mClipOn) {
        ZoGLStateCache::SetScissorTest(true);
        if (ZoRender::sInstance) {
            ZoRender::sInstance->SetScissor(pack.mClipX, pack.mClipY, pack.mClipWidth, pack.mClipHeight);
        }
    } else {
        ZoGLStateCache::SetScissorTest(false);
    }
    // The mesh's texture stage and blending, as its draw would set them.
    Zo2DSRenderMesh* mesh = pack.mKind == QUAD ? mQuadMesh : mListMesh;
    ZoTexture* texture = nullptr;
    if (pack.mTexture != kNoTexture && Zo2DSTextureCache::sInstance) {
        texture = Zo2DSTextureCache::sInstance->GetTexture(pack.mTexture);
    }
    if (!texture) {
        texture = BlankTexture();
    }
    mesh->SetBaseTexture(texture);
    // Nearest filtering and no blending cost the rasteriser far less a pixel; they are taken where
    // they give the same pixels. Where either filter gives them (the blank texel, a quad whose
    // pixels sample texel centres), each is a variant of its own that the rasteriser builds at the first draw
    // with it: a frame asked to draw with fewer states (DrawNextFrameWithFewerStates) takes smooth
    // there, the filter of scaled quads and text, and draws with fewer variants. A pack whose quads
    // ask for both filters draws in runs of one filter, in its order, where no one filter gives
    // them all their pixels.
    FilterRuns(pack, *texture, frame, mFilterRuns);
    if (blended && ((pack.mSrcBlend == kReplaceSrcMode && pack.mDstBlend == kReplaceDstMode) ||
                    (OpaqueBlend(pack.mSrcBlend, pack.mDstBlend) && DrawsOpaque(pack, programIndex, *texture)))) {
        blended = false;
    }
    mesh->SetAlphaBlend(blended);
    if (blended) {
        mesh->SetSrcABM(pack.mSrcBlend);
        mesh->SetDstABM(pack.mDstBlend);
    }
    mesh->mProperties[ZoProperty::kAlphaBlend]->SetGLState();

    if (frame.program != int32_t(programIndex)) {
        ZoGLStateCache::UseProgram(program->GetGLName());
        BindArrays(programIndex, frame);
        frame.program = int32_t(programIndex);
    }
    // Each program gets the matrix of the mesh it draws for once a frame.
    const uint32_t bit = 1u << programIndex;
    const bool quads = pack.mKind == QUAD;
    uint32_t& uploaded = quads ? frame.quadUploaded : frame.listUploaded;
    if ((uploaded & bit) == 0 && mMatrixLocations[programIndex] >= 0) {
        glUniformMatrix4fv(mMatrixLocations[programIndex], 1, GL_FALSE, quads ? frame.quadMVP : frame.listMVP);
        uploaded |= bit;
        (quads ? frame.listUploaded : frame.quadUploaded) &= ~bit;
    }
    // The pack's indices, in client memory as the index patterns were (a vertex array object of
    // the batch never has an index buffer bound).
    if (!frame.arrayObject) ZoGLStateCache::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (const FilterRun& run : mFilterRuns) {
        mesh->SetFilter(run.filter);
        mesh->mProperties[ZoProperty::kTexture]->SetGLState();
        if (mStateLogging) {
            const DrawState state{programIndex,
                                  pack.mKind == LINE,
                                  run.filter,
                                  uint32_t(texture->GetFormat()),
                                  blended,
                                  blended ? pack.mSrcBlend : 0,
                                  blended ? pack.mDstBlend : 0,
                                  frame.depthTest};
            if (std::find(mStateLog.begin(), mStateLog.end(), state) == mStateLog.end()) mStateLog.push_back(state);
        }
        // Quads take six indices each; other kinds draw in one run.
        const GLsizei count = quads ? GLsizei(run.count) * 6 : GLsizei(pack.mVertexCount);
        glDrawElements(pack.mKind == LINE ? GL_LINES : GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                       mFrameIndices.data() + pack.mFirstIndex + (quads ? 6 * run.first : 0));
        if (mAreaCounting) ++mDrawnPacks;
    }
}

namespace {

// Whether the quad's four corners sample one point of its texture.
bool SamplesOnePoint(const Zo2DSRenderStep::Vertex* v) {
    for (int i = 1; i < 4; ++i) {
        if (v[i].u != v[0].u || v[i].v != v[0].v) return false;
    }
    return true;
}

}  // namespace

void Zo2DSRenderStep::FilterRuns(const Pack& pack, const ZoTexture& texture, const Frame& frame,
                                 std::vector<FilterRun>& runs) const {
    runs.clear();
    const bool blank = &texture == mBlankTexture;
    if (pack.mKind != QUAD || !pack.mMixedFilters || blank) {
        uint32_t filter = pack.mFilter;
        if (mFewerStatesFrame) {
            if (blank || (filter == 0 && pack.mKind == QUAD && SamplesTexelCentres(pack, texture, frame))) filter = 1;
        } else if (filter == 1 && (blank || (pack.mKind == QUAD && SamplesTexelCentres(pack, texture, frame)))) {
            filter = 0;
        }
        runs.push_back(FilterRun{0, pack.mElementCount, filter});
        return;
    }
    // What each quad needs: the filter it asks for, or either one (kEither) where its pixels sample
    // texel centres. A run takes quads while one filter serves them all.
    constexpr uint32_t kEither = 2;
    const uint32_t either = mFewerStatesFrame ? 1 : 0;
    uint32_t need = kEither;
    uint32_t first = 0;
    for (uint32_t e = 0; e < pack.mElementCount; ++e) {
        const uint32_t asked = pack.mElementFilters[e];
        const Vertex* v = &mStaging[pack.mElements[e]];
        // One texel stretched flat that asks for nearest keeps it, which costs the rasteriser far less
        // a pixel than smooth over a quad that large; a frame drawn with fewer states takes either.
        const bool keepsNearest = asked == 0 && !mFewerStatesFrame && SamplesOnePoint(v);
        const uint32_t quad = !keepsNearest && QuadSamplesTexelCentres(v, texture, frame) ? kEither : asked;
        if (quad != kEither && need != kEither && quad != need) {
            runs.push_back(FilterRun{first, e - first, need});
            first = e;
            need = kEither;
        }
        if (quad != kEither) need = quad;
    }
    runs.push_back(FilterRun{first, pack.mElementCount - first, need == kEither ? either : need});
}

namespace {

bool OnWholePixel(float value) { return std::fabs(value - std::nearbyint(value)) <= 1e-3f; }

}  // namespace

bool Zo2DSRenderStep::SamplesTexelCentres(const Pack& pack, const ZoTexture& texture, const Frame& frame) const {
    if (pack.mKind != QUAD) return false;
    for (uint32_t e = 0; e < pack.mElementCount; ++e) {
        if (!QuadSamplesTexelCentres(&mStaging[pack.mElements[e]], texture, frame)) return false;
    }
    return true;
}

bool Zo2DSRenderStep::QuadSamplesTexelCentres(const Vertex* v, const ZoTexture& texture, const Frame& frame) const {
    const float textureW = float(texture.GetWidth());
    const float textureH = float(texture.GetHeight());
    if (textureW <= 0.0f || textureH <= 0.0f || frame.viewport[2] <= 0 || frame.viewport[3] <= 0) {
        return false;
    }
    const float* m = frame.quadMVP;
    const float halfW = 0.5f * float(frame.viewport[2]);
    const float halfH = 0.5f * float(frame.viewport[3]);
    // Each corner in pixels and in texels (column-major matrix, as GL takes it).
    float px[4], py[4], tx[4], ty[4];
    for (int i = 0; i < 4; ++i) {
        const float w = m[3] * v[i].x + m[7] * v[i].y + m[11] * v[i].z + m[15];
        if (!(std::fabs(w) > 1e-6f)) return false;
        px[i] = float(frame.viewport[0]) + ((m[0] * v[i].x + m[4] * v[i].y + m[8] * v[i].z + m[12]) / w + 1.0f) * halfW;
        py[i] = float(frame.viewport[1]) + ((m[1] * v[i].x + m[5] * v[i].y + m[9] * v[i].z + m[13]) / w + 1.0f) * halfH;
        tx[i] = v[i].u * textureW;
        ty[i] = v[i].v * textureH;
    }
    auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    // Along each axis: one texel's centre all along, whatever the pixels, or as many whole texels
    // as whole pixels.
    auto axis = [&](const float* p, const float* t) {
        if (near(t[1], t[0]) && near(t[2], t[0]) && near(t[3], t[0]) && OnWholePixel(t[0] - 0.5f)) return true;
        for (int i = 0; i < 4; ++i) {
            if (!OnWholePixel(p[i]) || !OnWholePixel(t[i])) return false;
        }
        // Corners 0 and 1 are opposite.
        const float extent = std::fabs(p[1] - p[0]);
        return extent >= 0.5f && near(std::fabs(t[1] - t[0]), extent);
    };
    if (!axis(px, tx) || !axis(py, ty)) return false;
    // Corners 2 and 3 each take the column of one and the row of the other, with their texels.
    for (int i = 2; i < 4; ++i) {
        const bool columnOf0 = near(px[i], px[0]) && near(tx[i], tx[0]) && near(py[i], py[1]) && near(ty[i], ty[1]);
        const bool columnOf1 = near(px[i], px[1]) && near(tx[i], tx[1]) && near(py[i], py[0]) && near(ty[i], ty[0]);
        if (!columnOf0 && !columnOf1) return false;
    }
    return true;
}

bool Zo2DSRenderStep::AllOpaqueWhite(const Pack& pack) const {
    const uint32_t perElement = VerticesOf(pack.mKind);
    for (uint32_t e = 0; e < pack.mElementCount; ++e) {
        const Vertex* v = &mStaging[pack.mElements[e]];
        for (uint32_t i = 0; i < perElement; ++i) {
            if ((v[i].r & v[i].g & v[i].b & v[i].a) != 0xFF) return false;
        }
    }
    return true;
}

bool Zo2DSRenderStep::DrawsOpaque(const Pack& pack, uint32_t programIndex, const ZoTexture& texture) const {
    // Program 4 samples nothing; the others take the texel's alpha.
    if (programIndex != 4 && &texture != mBlankTexture) {
        const uint32_t format = texture.GetFormat();
        const bool opaqueTexels = format == ZoPixelFormat::L8 || format == ZoPixelFormat::RGB565 ||
                                  format == ZoPixelFormat::RGB888 || format == ZoPixelFormat::PVRTC2_RGB ||
                                  format == ZoPixelFormat::PVRTC4_RGB;
        if (!opaqueTexels) return false;
    }
    // Program 0 ignores the vertex colours; every other multiplies the alpha by theirs.
    if (programIndex == 0) return true;
    const uint32_t perElement = VerticesOf(pack.mKind);
    for (uint32_t e = 0; e < pack.mElementCount; ++e) {
        const Vertex* v = &mStaging[pack.mElements[e]];
        for (uint32_t i = 0; i < perElement; ++i) {
            if (v[i].a != 0xFF) return false;
        }
    }
    return true;
}

void Zo2DSRenderStep::CountDrawnArea() {
    const float w = ZoRender::sInstance ? float(ZoRender::sInstance->GetResolutionW()) : 0.0f;
    const float h = ZoRender::sInstance ? float(ZoRender::sInstance->GetResolutionH()) : 0.0f;
    auto count = [&](const Pack* packs, uint32_t n) {
        for (uint32_t p = 0; p < n; ++p) {
            const Pack& pack = packs[p];
            if (pack.mKind != QUAD) {
                continue;
            }
            for (uint32_t e = 0; e < pack.mElementCount; ++e) {
                const Vertex* v = &mStaging[pack.mElements[e]];
                float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
                for (int i = 1; i < 4; ++i) {
                    x0 = std::min(x0, v[i].x);
                    x1 = std::max(x1, v[i].x);
                    y0 = std::min(y0, v[i].y);
                    y1 = std::max(y1, v[i].y);
                }
                const float bw = std::min(x1, w) - std::max(x0, 0.0f);
                const float bh = std::min(y1, h) - std::max(y0, 0.0f);
                if (bw > 0.0f && bh > 0.0f) {
                    mDrawnArea += double(bw) * double(bh);
                }
                ++mDrawnQuads;
            }
        }
    };
    count(mNAPacks.data(), mNAPackCount);
    count(mHAPacks.data(), mHAPackCount);
}

void Zo2DSRenderStep::RenderImmediate() {
    if (mVertexCount == 0) {
        return;
    }
    if (mAreaCounting) {
        CountDrawnArea();
    }
    // Depth testing puts later elements over earlier ones drawn after them; in submission order
    // they cover them by being drawn later, and the depth buffer is left alone.
    const bool depth = mDepthTest && !mOrderKept;
    if (depth && ZoRender::sInstance) {
        ZoRender::sInstance->Clear(ZoRender::kClearDepth, ZoColor::Black, 1.0f, 0);
    }
    const void* source = nullptr;
    if (mOrderKept && mStagedInDrawOrder) {
        LayOutInPlace();
        source = mStaging.data();
    } else {
        CommitBuffer();
        source = mVertexBuffer->GetData();
    }
    if (SubmitBuffers(source)) {
        ListIndices();
        Frame frame;
        ZoCamera* camera = ZoRender::sInstance ? ZoRender::sInstance->GetCamera() : ZoCamera::sDefault2DCamera;
        const ZoMatrix4x4 view = camera ? camera->GetProjMatrix() * camera->GetViewMatrix() : ZoMatrix4x4();
        const ZoMatrix4x4 quad = camera ? view * mQuadMesh->GetFinalMatrix() : mQuadMesh->GetFinalMatrix();
        const ZoMatrix4x4 list = camera ? view * mListMesh->GetFinalMatrix() : mListMesh->GetFinalMatrix();
        std::copy(quad.m, quad.m + 16, frame.quadMVP);
        std::copy(list.m, list.m + 16, frame.listMVP);
        glGetIntegerv(GL_VIEWPORT, frame.viewport);
        glDisable(GL_CULL_FACE);
        frame.depthTest = depth;
        if (depth) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        for (uint32_t i = 0; i < mNAPackCount; ++i) {
            DrawPack(mNAPacks[i], false, frame);
        }
        for (uint32_t i = 0; i < mHAPackCount; ++i) {
            DrawPack(mHAPacks[i], true, frame);
        }
        EndArrays(frame);
    }
    mFewerStatesFrame = false;
    mVertexCount = 0;
    mNAPackCount = 0;
    mHAPackCount = 0;
    mElementCounter = 0;
    mOrderKept = true;
    mStagedInDrawOrder = true;
    mLastNAPack = 0;
}

const ZoVector3& Zo2DSRenderStep::GetEntryLocalT() const { return mListMesh->mLocalTransform.mTranslation; }

const ZoVector3& Zo2DSRenderStep::GetEntryWorldS() const { return mListMesh->mWorldTransform.mScale; }

void Zo2DSRenderStep::SetEntryLocalT(const ZoVector3& translation) {
    for (Zo2DSRenderMesh* mesh : {mListMesh, mQuadMesh}) {
        if (mesh->mLocalTransform.mTranslation != translation) {
            mesh->mLocalTransform.SetTranslation(translation);
        }
    }
}

void Zo2DSRenderStep::SetEntryWorldS(const ZoVector3& scale) {
    for (Zo2DSRenderMesh* mesh : {mListMesh, mQuadMesh}) {
        if (mesh->mWorldTransform.mScale != scale) {
            mesh->mWorldTransform.SetScale(scale);
        }
        mesh->Update(0.0f);
    }
}
