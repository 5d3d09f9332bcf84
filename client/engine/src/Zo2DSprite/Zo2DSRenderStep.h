#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Zo2DSRenderPool.h"
#include "ZoObjectRef.h"

class Zo2DSRenderMesh;
class ZoMBuffer;
class ZoShaderProgram;
class ZoTexture;
class ZoVector3;

// The one batcher of all 2D drawing. Elements (lines, triangles, quads) are queued during the frame
// and drawn by RenderImmediate with one draw call per pack of elements sharing texture, program,
// filter, blend modes, kind and clip box (quads of both filters share a pack, and draw in one call
// where one filter gives them all their pixels, else in runs of one filter in their order). Opaque
// (NA) elements go into at most 50 packs that any later element with the same settings may join and
// are drawn first without blending; blended (HA) elements keep submission order in at most 600
// packs, where only the last pack may be joined. With depth testing on, each element gets its own
// depth by submission order, far enough from its neighbours' for a 16-bit depth buffer, so later
// elements cover earlier ones whichever pass draws them. A frame whose drawing order is its
// submission order (no opaque element joined an earlier pack than the last or came after a blended
// one) needs no depth test for that, and is drawn without clearing or testing the depth buffer: the
// same pixels at less cost. The frame's vertices go to GL in one upload (straight from the staging
// array when the order is kept), and the packs are drawn with plain GL calls through the GL state
// cache. The vertex arrays point at the start of the frame's buffer for every pack, each pack's
// indices naming its vertices there, and each program keeps its arrays in a vertex array object of
// its own where the GL has them, set once: the software rasteriser tells vertex variants apart by
// how the arrays lie in their buffers, and arrays moved pack by pack made it build two a program,
// the second some draws into the first frame. Storage grows with use. Main thread only.
class Zo2DSRenderStep : public ZoObjectRef {
public:
    using Vertex = Zo2DSRenderPool::Vertex;

    static constexpr uint32_t kNoTexture = 0xFFFFFFFFu;
    static constexpr uint32_t kMaxVertices = 65535;
    static constexpr uint32_t kMaxNAPacks = 50;
    static constexpr uint32_t kMaxHAPacks = 600;
    static constexpr uint32_t kMaxPackElements = 999;
    // The blending modes (the render properties' numbers: one and zero) of an opaque quad drawn among
    // the blended ones, in its order: its pixels replace what lies under them, and it is drawn
    // without blending.
    static constexpr uint32_t kReplaceSrcMode = 1;
    static constexpr uint32_t kReplaceDstMode = 2;
    // How many blended packs back a quad looks for one of its settings to join.
    static constexpr uint32_t kJoinLookBack = 32;
    // The packs of at most this many quads whose quads a blended quad passing before them is checked
    // against one by one.
    static constexpr uint32_t kTouchedQuadsChecked = 64;
    static constexpr uint32_t kListIndices = 3000;
    static constexpr uint32_t kQuadIndices = 6000;
    static constexpr uint32_t kProgramCount = 5;
    // The attribute locations whose arrays a frame keeps track of (GL offers at least 8).
    static constexpr uint32_t kAttributeLocations = 16;
    // Elements from this one on share the nearest depth the step gives (z = -0.02).
    static constexpr uint32_t kDepthSteps = 20000;

    // Element kinds of a pack.
    enum Kind : uint32_t {
        LINE = 0,
        QUAD = 1,
        POLY = 2,
    };

    struct Pack {
        uint32_t mTexEnv;
        uint32_t mFilter;
        uint32_t mSrcBlend;
        uint32_t mDstBlend;
        uint32_t mTexture;
        uint32_t mKind;
        // Set by CommitBuffer.
        uint16_t mFirstVertex;
        uint16_t mVertexCount;
        uint16_t mElementCount;
        // Where the pack's indices start in the frame's index list (set by RenderImmediate).
        uint32_t mFirstIndex = 0;
        // Scissor box in GL window coordinates.
        int32_t mClipX;
        int32_t mClipY;
        int32_t mClipWidth;
        int32_t mClipHeight;
        bool mClipOn;
        // What the pack's elements cover, in vertex coordinates (quad packs only): a later quad
        // outside every box drawn after a pack may join that pack.
        float mLeft;
        float mTop;
        float mRight;
        float mBottom;
        // The staged index of each element's first vertex (mElementCount of them). The list keeps
        // what it grew to between frames, so a pack holds as much as the frames have used.
        std::vector<uint16_t> mElements;
        // The filter each quad asked for (mElementCount of them, quad packs only): quads of one
        // texture share a pack whatever filter they ask for, mFilter being the first one's.
        std::vector<uint8_t> mElementFilters;
        // Whether its quads ask for both filters.
        bool mMixedFilters;
    };

    // The batcher, null before Init and after ShutDown.
    static Zo2DSRenderStep* sInstance;
    // Creates the batcher unless it exists (needs the GL context: it compiles its programs).
    static void Init();
    static void ShutDown();

    // Builds the buffers and meshes and compiles and links the five programs (TexEnv 0 to 4).
    Zo2DSRenderStep();
    ~Zo2DSRenderStep() override;

    Zo2DSRenderStep(const Zo2DSRenderStep&) = delete;
    Zo2DSRenderStep& operator=(const Zo2DSRenderStep&) = delete;

    // Builds the vertex buffer, both index buffers with their patterns, and both meshes.
    void CreateMesh();
    // Depth testing of 2D drawing; on by default.
    void SetZTest(bool enabled);
    bool GetZTest() const { return mDepthTest; }

    // Queue one element; vertices point at 2, 3 or 4 vertices. texture is an index in the sprite
    // texture cache (kNoTexture for none), texEnv a program number 0 to 4, filter and blend modes
    // the numbers of the render properties. Elements past the vertex capacity are ignored; an
    // element for which no pack is left is dropped. A quad that covers nothing (both its triangles
    // of no area, its corners on one line or one point) is not queued: it draws no pixel, and a
    // pack or a draw state of its own would cost the frame a draw call and the GL a variant.
    void AddNALine(const Vertex* vertices);
    void AddHALine(const Vertex* vertices);
    void AddNAPoly(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter);
    void AddHAPoly(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter, uint32_t srcBlend,
                   uint32_t dstBlend);
    void AddNARect(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter);
    // The clip box is in GL window coordinates.
    void AddHARect(const Vertex* vertices, uint32_t texture, uint32_t texEnv, uint32_t filter, uint32_t srcBlend,
                   uint32_t dstBlend, int32_t clipX, int32_t clipY, int32_t clipWidth, int32_t clipHeight, bool clipOn);

    // Draws everything queued, opaque packs first, and empties the queue. The GL state stays as the
    // last pack left it (its program in use), the default vertex array object bound again (or,
    // without vertex array objects, the arrays the frame enabled disabled). Nothing (not even the
    // depth clear) when nothing is queued; the depth buffer is cleared and tested only when the
    // queue's drawing order differs from its submission order (DrawsOutOfOrder).
    void RenderImmediate();
    // Whether the queue is drawn in another order than it was submitted in, so that drawing it
    // needs the depth test (with depth testing on).
    bool DrawsOutOfOrder() const { return !mOrderKept; }
    // Copies the packs' vertices, in drawing order, into the vertex buffer.
    void CommitBuffer();

    // A measure of overdraw, off by default: while on, RenderImmediate adds up the area of the
    // quads it draws (their boxes within the view, in pixels) and counts them and its draw calls.
    void SetAreaCounting(bool on) { mAreaCounting = on; }
    void ResetDrawnArea() {
        mDrawnArea = 0.0;
        mDrawnQuads = 0;
        mDrawnPacks = 0;
    }
    double GetDrawnArea() const { return mDrawnArea; }
    uint64_t GetDrawnQuads() const { return mDrawnQuads; }
    uint64_t GetDrawnPacks() const { return mDrawnPacks; }

    // A draw state as the rasteriser tells its variants apart: the program, lines or triangles, the
    // filter, the texture's pixel format, blending with its modes (zero without) and the depth test.
    struct DrawState {
        uint32_t program;
        bool lines;
        uint32_t filter;
        uint32_t format;
        bool blended;
        uint32_t srcBlend;
        uint32_t dstBlend;
        bool depthTest;
        bool operator==(const DrawState& other) const {
            return program == other.program && lines == other.lines && filter == other.filter &&
                   format == other.format && blended == other.blended && srcBlend == other.srcBlend &&
                   dstBlend == other.dstBlend && depthTest == other.depthTest;
        }
    };
    // The next frame drawn (the next RenderImmediate that draws anything) draws with as few draw
    // states as give its pixels, where other frames take the states that cost less a pixel: it
    // samples smooth wherever smooth and nearest give the same pixels (the blank texel, a quad whose
    // pixels sample texel centres), where other frames take nearest, and draws a modulating pack whose
    // colours are all opaque white by the modulating program, as the tinted packs are drawn, where
    // other frames take the plain program, and an untextured pack by the program of the texts, where
    // other frames take the vertex colours' own. A world's first frame, which a start with a cold driver
    // cache shows only once the rasteriser has built a variant for each of its draw states and
    // programs, draws with fewer of them; the frames after it build the cheaper ones.
    void DrawNextFrameWithFewerStates() { mFewerStatesFrame = true; }

    // Draws as on a GL without vertex array objects, from the next frame on: the shared arrays
    // pointed and enabled once a frame for the programs drawn, where the GL has such objects too.
    // For the tests of that way, which the test machine's GL would never take; off by default.
    void SetArrayObjectsWithheld(bool withheld) { mArrayObjectsWithheld = withheld; }

    // A log of the draw states RenderImmediate draws with, off by default: while on, each state not
    // logged yet is added at its first draw, in the order drawn. Turning it on empties it.
    void SetStateLogging(bool on) {
        mStateLogging = on;
        if (on) mStateLog.clear();
    }
    const std::vector<DrawState>& GetStateLog() const { return mStateLog; }

    // Translation and scale applied to all 2D drawing (the list mesh's values). A new translation
    // takes effect at the next SetEntryWorldS, which updates both meshes.
    const ZoVector3& GetEntryLocalT() const;
    const ZoVector3& GetEntryWorldS() const;
    void SetEntryLocalT(const ZoVector3& translation);
    void SetEntryWorldS(const ZoVector3& scale);

    uint16_t GetVertexCount() const { return mVertexCount; }
    uint16_t GetNAPackCount() const { return mNAPackCount; }
    uint16_t GetHAPackCount() const { return mHAPackCount; }
    const Pack& GetNAPack(uint32_t i) const { return mNAPacks[i]; }
    const Pack& GetHAPack(uint32_t i) const { return mHAPacks[i]; }
    uint16_t GetElementCounter() const { return mElementCounter; }
    const Vertex& GetStagedVertex(uint32_t i) const { return mStaging[i]; }
    // The first staged vertex of element e of a pack.
    const Vertex& GetElementVertex(const Pack& pack, uint32_t e) const { return mStaging[pack.mElements[e]]; }
    // Where the programs' linked binaries are kept between runs (ZoProgramBinaryCache); empty, the
    // default, keeps none. Takes effect for programs made afterwards.
    static void SetProgramCacheFolder(const std::string& folder);
    // Compiles and stores the programs the folder does not hold yet, away from the view's context
    // (ZoProgramBinaryCache::StoreAhead), so that the batch's programs are all linked from stored
    // binaries; nothing without a folder or a scratch context. Returns how many were stored.
    static size_t StoreProgramsAhead();
    // A new program of the two texts linked through the same folder as the batch's (from its stored
    // binary when it holds a usable one, else compiled and stored), holding no shaders; the caller
    // owns it. The batch's own texts are stored ahead, so a program made of them links without
    // compiling.
    static ZoShaderProgram* LinkProgram(const char* vertexText, const char* pixelText);
    // The program of a texture environment, linked at its first use (from the program cache's
    // binary when it holds a usable one, else compiled); null out of range.
    ZoShaderProgram* GetProgram(uint32_t texEnv) const;
    // The batch's own program of these texts when they are the texts of one it draws with (linked at
    // its first use, kept by the batch), else null.
    ZoShaderProgram* ProgramOfTexts(const char* vertexText, const char* pixelText) const;
    Zo2DSRenderMesh* GetListMesh() const { return mListMesh; }
    Zo2DSRenderMesh* GetQuadMesh() const { return mQuadMesh; }
    ZoMBuffer* GetVertexBuffer() const { return mVertexBuffer; }

private:
    // What an element asks of its pack.
    struct Settings {
        uint32_t kind;
        uint32_t texture;
        uint32_t texEnv;
        uint32_t filter;
        uint32_t srcBlend;
        uint32_t dstBlend;
        int32_t clipX;
        int32_t clipY;
        int32_t clipWidth;
        int32_t clipHeight;
        bool clipOn;
        // An element drawing its texture plain (texEnv 0) is given texEnv 1 with its colours staged
        // opaque white: modulating by them draws the same pixels, and the plain program ignores them.
        bool white = false;
    };

    static uint32_t VerticesOf(uint32_t kind);
    // Whether both triangles of the quad (vertices 0, 1, 2 and 0, 3, 1) have no area.
    static bool CoversNothing(const Vertex* quad);
    // Whether the blended quad changes no pixel: its vertices are all of alpha 0 under a program
    // that multiplies the pixel's alpha by theirs (texEnv 1 to 4), blended with the source alpha
    // as source factor and a destination factor of one minus it, or one (a see-through hit area).
    static bool LeavesPixelsAsTheyWere(const Vertex* quad, uint32_t texEnv, uint32_t srcBlend, uint32_t dstBlend);
    // The settings of a textured element (kind QUAD or POLY).
    static Settings TexturedSettings(uint32_t kind, uint32_t texture, uint32_t texEnv, uint32_t filter);
    // Stages the vertices (steps common to both families), opaque white when white is set; false
    // when the element is ignored.
    bool Stage(const Vertex* vertices, uint32_t count, bool white);
    // Stages count vertices that fit at the end of the staging array, each with the element's depth
    // (and opaque white when white is set).
    void Place(const Vertex* vertices, uint32_t count, bool white);
    // The depth of the element numbered element in the frame (with depth testing on).
    static float DepthOf(uint16_t element);
    // Whether a quad of that box touches a quad of the pack (boxes that merely meet count).
    bool Touches(const Pack& pack, float left, float top, float right, float bottom) const;
    void AddNA(const Vertex* vertices, const Settings& settings);
    void AddHA(const Vertex* vertices, const Settings& settings);
    // Appends the element staged at the vertex count, asking for filter, to pack.
    void Append(Pack& pack, uint32_t count, uint32_t filter);
    void Advance();
    static void StartPack(Pack& pack, const Settings& settings);
    // Sets each pack's first vertex and vertex count as the staging array holds them (the drawing
    // order being the submission order).
    void LayOutInPlace();
    // Adds the queued quads to the drawn area and count.
    void CountDrawnArea();
    // Hands the frame's vertices (from source, in drawing order) and, the first time, the index
    // patterns to their GL buffer objects, which the draws read. False without a GL buffer.
    bool SubmitBuffers(const void* source);
    // Fills the frame's index list: each pack's elements by the numbers of their vertices as laid
    // out (quads as the quad pattern's two triangles), its first index noted in the pack.
    void ListIndices();
    // What the packs of one RenderImmediate share: each mesh's matrix and the programs (bits by
    // number) that hold it, and the program in use, whose vertex arrays are enabled (-1: none).
    struct Frame {
        float quadMVP[16];
        float listMVP[16];
        uint32_t quadUploaded = 0;
        uint32_t listUploaded = 0;
        int32_t program = -1;
        // Whether the program in use draws from its vertex array object (bound until EndArrays).
        bool arrayObject = false;
        // Without one: the attribute locations whose arrays are enabled this frame (bits by
        // location), and what each points at (the attribute's number plus one, 0: not pointed yet
        // this frame).
        uint32_t enabled = 0;
        uint8_t pointed[kAttributeLocations] = {};
        // The GL viewport (x, y, width, height), which maps the matrices' clip space to pixels.
        int32_t viewport[4] = {0, 0, 0, 0};
        // Whether the packs are drawn with the depth test.
        bool depthTest = false;
    };
    // Whether each pixel of every quad of a quad pack samples a texel's centre, where nearest and
    // linear filtering read the same texel: the quad stands square to the pixels (mirrored or not,
    // never turned) and, along each of its axes, either lies on whole pixels at its texture's
    // size, one texel a pixel, or holds one texel's centre all along (a one-texel strip stretched
    // flat).
    bool SamplesTexelCentres(const Pack& pack, const ZoTexture& texture, const Frame& frame) const;
    // The same for the quad whose first staged vertex is v.
    bool QuadSamplesTexelCentres(const Vertex* v, const ZoTexture& texture, const Frame& frame) const;
    // The runs of a pack's elements that draw with one filter each, in their order: one run of them
    // all, by the filter it draws with, where one filter gives every element the pixels of the filter
    // it asks for (a quad whose pixels sample texel centres gets the same pixels from either, as
    // the blank texel does), else as many runs as a change of filter needs. A quad of one texel
    // stretched that asks for nearest keeps it, outside a frame drawn with fewer states.
    struct FilterRun {
        uint32_t first;
        uint32_t count;
        uint32_t filter;
    };
    void FilterRuns(const Pack& pack, const ZoTexture& texture, const Frame& frame, std::vector<FilterRun>& runs) const;
    // Whether the colours of every vertex of the pack are opaque white.
    bool AllOpaqueWhite(const Pack& pack) const;
    // Whether every pixel the pack draws is opaque: texels without alpha (or none sampled) and
    // opaque vertex colours where the program multiplies by them.
    bool DrawsOpaque(const Pack& pack, uint32_t programIndex, const ZoTexture& texture) const;
    // Looks up the locations of a linked program the first time; nothing before it links.
    void Locate(uint32_t texEnv) const;
    void DrawPack(const Pack& pack, bool blended, Frame& frame);
    // The texture of an element without one, made at its first use: one opaque texel of alpha
    // alone, which every program reads as GL reads an unbound texture (0, 0, 0, 1). Sampled in
    // place of none, it lets untextured elements share the rasteriser's variants with the glyph
    // pages (alpha textures) drawn by the same program and settings.
    ZoTexture* BlankTexture();
    // Binds the vertex arrays of a program (by number) for the frame's packs: its vertex array
    // object, made and set the first time, or the shared arrays pointed and enabled as it needs.
    void BindArrays(uint32_t programIndex, Frame& frame);
    // Takes the frame's arrays off: the default vertex array object bound again, or the arrays
    // the frame enabled disabled.
    void EndArrays(Frame& frame) const;

    Zo2DSRenderMesh* mListMesh;          // owned
    Zo2DSRenderMesh* mQuadMesh;          // owned
    ZoMBuffer* mVertexBuffer;            // owned
    ZoMBuffer* mListIndexBuffer;         // owned
    ZoMBuffer* mQuadIndexBuffer;         // owned
    ZoTexture* mBlankTexture = nullptr;  // owned (BlankTexture)
    uint16_t mVertexCount;
    // The staging array and the packs grow with use up to their bounds and keep what they grew to:
    // a frame holds what the busiest frame so far needed, not the bounds.
    std::vector<Vertex> mStaging;
    // The frame's indices, pack after pack (ListIndices).
    std::vector<uint16_t> mFrameIndices;
    // The filter runs of the pack being drawn (DrawPack), kept between packs.
    std::vector<FilterRun> mFilterRuns;
    // Owned; each made when first drawn with, since a frame seldom uses them all.
    mutable ZoShaderProgram* mPrograms[kProgramCount];
    // Of each program once linked (mLocated): the matrix uniform's location and the locations of
    // the position, texture coordinate and colour attributes (-1: none).
    mutable int32_t mMatrixLocations[kProgramCount];
    mutable int32_t mAttributeLocations[kProgramCount][3];
    mutable bool mLocated[kProgramCount];
    // Each program's vertex array object, its arrays in the frames' buffer (0: none made yet).
    uint32_t mArrayObjects[kProgramCount] = {};
    // The GL buffer the frames' vertices go to (0 until the first frame drawn in a context).
    uint32_t mVertexGLBuffer;
    // True while the queue's drawing order is its submission order.
    bool mOrderKept;
    // Whether the packs draw the staged elements in the order they were staged; a blended quad
    // that joined an earlier pack (it overlaps nothing drawn after that pack, so the pixels are
    // the same) is drawn out of staging order without needing the depth test.
    bool mStagedInDrawOrder = true;
    // The opaque pack the last opaque element went to, tried first by the next.
    uint16_t mLastNAPack;
    uint16_t mNAPackCount;
    std::vector<Pack> mNAPacks;
    uint16_t mHAPackCount;
    std::vector<Pack> mHAPacks;
    uint16_t mElementCounter;
    bool mDepthTest;
    bool mAreaCounting = false;
    bool mFewerStatesFrame = false;
    bool mStateLogging = false;
    bool mArrayObjectsWithheld = false;
    std::vector<DrawState> mStateLog;
    double mDrawnArea = 0.0;
    uint64_t mDrawnQuads = 0;
    uint64_t mDrawnPacks = 0;
};
