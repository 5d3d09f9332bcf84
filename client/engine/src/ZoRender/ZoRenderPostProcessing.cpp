#include "ZoRenderPostProcessing.h"

#include <GLES2/gl2.h>

#include "ZoColor.h"
#include "ZoElementSet.h"
#include "ZoMBuffer.h"
#include "ZoMBufferRef.h"
#include "ZoMesh.h"
#include "ZoPixelFormat.h"
#include "ZoPropertyA.h"
#include "ZoPropertyC.h"
#include "ZoPropertyT.h"
#include "ZoPropertyZ.h"
#include "ZoRender.h"
#include "ZoRenderTexture.h"
#include "ZoSemantic.h"

namespace {

// Vertex hint the pass gives its buffers; kept by the buffer, read by no one.
constexpr uint8_t kBufferHint = 18;
constexpr uint32_t kQuadVertices = 6;
constexpr uint32_t kNoCulling = 2;
constexpr uint32_t kFilterNearest = 0;
constexpr uint32_t kWrapRepeat = 1;

struct QuadVertex {
    float x, y, z;
    float u, v;
};
static_assert(sizeof(QuadVertex) == 20, "position and texture coordinates, tightly packed");

}  // namespace

ZoRenderPostProcessing::ZoRenderPostProcessing(ZoShaderProgram* program, uint32_t width, uint32_t height,
                                               ZoMBuffer* vertexBuffer, ZoMBufferRef* vertexRef, ZoMBuffer* indexBuffer,
                                               ZoMBufferRef* indexRef)
    : mMesh(nullptr),
      mVertexBuffer(nullptr),
      mIndexBuffer(nullptr),
      mRenderTexture(nullptr),
      mSavedWidth(0),
      mSavedHeight(0),
      mWidth(width),
      mHeight(height) {
    mRenderTexture = new ZoRenderTexture(width, height, ZoPixelFormat::RGBA8888);
    CreateMesh();
    if (!mMesh) {
        return;
    }
    if (vertexRef) {
        mVertexBuffer = vertexBuffer ? vertexBuffer : vertexRef->GetMBuffer();
        mMesh->AddMBufferRef(vertexRef, mMesh->GetSubmeshCount());
    } else {
        CreateDefaultVB(vertexBuffer);
    }
    if (indexRef) {
        mIndexBuffer = indexBuffer ? indexBuffer : indexRef->GetMBuffer();
        mMesh->AddMBufferRef(indexRef, mMesh->GetSubmeshCount());
    } else {
        CreateDefaultIB(indexBuffer);
    }
    mMesh->SetProgram(program);
}

ZoRenderPostProcessing::~ZoRenderPostProcessing() {
    ZoDeleteThis(mRenderTexture);
    mRenderTexture = nullptr;
    // The mesh deletes its buffer references, never their buffers.
    ZoDeleteThis(mMesh);
    mMesh = nullptr;
    ZoDeleteThis(mIndexBuffer);
    mIndexBuffer = nullptr;
    ZoDeleteThis(mVertexBuffer);
    mVertexBuffer = nullptr;
}

void ZoRenderPostProcessing::Begin() {
    if (!mRenderTexture) {
        return;
    }
    ZoRender* render = ZoRender::sInstance;
    // The work queued before is done first, so that the texture's work goes to the batch End's
    // clear takes up again (see End).
    glFinish();
    mRenderTexture->DoBindFrameBuffer();
    mSavedWidth = render->GetResolutionW();
    mSavedHeight = render->GetResolutionH();
    render->SetViewport(0, 0, static_cast<int32_t>(mWidth), static_cast<int32_t>(mHeight));
    // The texture's depth buffer comes cleared with the first draw that tests depth; one there is
    // already is cleared with the colour.
    const uint32_t depth = mRenderTexture->GetDepthBuffer() != 0 ? ZoRender::kClearDepth : 0;
    render->Clear(ZoRender::kClearColor | depth, ZoColor(0.0f, 0.0f, 0.0f, 0.0f), 1.0f, 0);
}

void ZoRenderPostProcessing::End() {
    if (!mRenderTexture) {
        return;
    }
    ZoRenderTexture::UnBindFrameBuffer();
    ZoRender::sInstance->SetViewport(0, 0, static_cast<int32_t>(mSavedWidth), static_cast<int32_t>(mSavedHeight));
    // The driver takes a framebuffer binding up only at its next draw or clear, and until then its
    // own state still holds the texture (and depth buffer): deleting the pass before the next frame
    // would leave their storage held until that frame draws. A clear of the view's depth, which the
    // 2D batch clears anyway before drawing with it, hands the view to the driver now; it is the
    // GL's own, which asks the view for no depth buffer (the renderer's would make one the size of
    // the screen for a frame that draws without depth: 1.2 MB more while a photo's target is held).
    // A rasteriser that works on threads also keeps what a batch of its work drew into until it
    // takes that batch up again, which a headless run's frames may not do for seconds (a photo's
    // target and depth buffer, 6 MB, stayed after the photo was deleted): with the work queued
    // before Begin done first, and the work drawn into the texture done before the clear, the clear
    // takes up the batch that held the texture, and is itself waited for, so that the driver has
    // let go of it.
    glFinish();
    glClear(GL_DEPTH_BUFFER_BIT);
    glFinish();
}

void ZoRenderPostProcessing::Render() {
    if (mMesh) {
        mMesh->Render();
    }
}

void ZoRenderPostProcessing::CreateMesh() {
    mMesh = new ZoMesh();
    mMesh->SetSubmeshCount(1);
    mMesh->SetPrimitive(ZoMesh::TRIANGLES);

    ZoPropertyA* blend = new ZoPropertyA();
    blend->mEnabled = false;
    mMesh->SetProperty(ZoProperty::kAlphaBlend, blend);

    ZoPropertyC* cull = new ZoPropertyC();
    cull->mMode = kNoCulling;
    mMesh->SetProperty(ZoProperty::kCull, cull);

    ZoPropertyT* texture = new ZoPropertyT();
    texture->SetStage(mRenderTexture, kFilterNearest, kWrapRepeat);
    mMesh->SetProperty(ZoProperty::kTexture, texture);

    ZoPropertyZ* depth = new ZoPropertyZ();
    depth->mEnabled = false;
    mMesh->SetProperty(ZoProperty::kDepth, depth);
}

void ZoRenderPostProcessing::CreateDefaultVB(ZoMBuffer* buffer) {
    if (buffer) {
        mVertexBuffer = buffer;
    } else {
        ZoElementSet layout;
        layout.AddElement(ZoElement::kFloat3);
        layout.AddElement(ZoElement::kFloat2);
        mVertexBuffer = new ZoMBuffer(layout, kQuadVertices, kBufferHint, ZoMBuffer::VERTEX, true);

        // The viewport of Begin covers the texture's rows 0 to height - 1 (GL's rows, from the
        // bottom) and columns 0 to width - 1 of the power-of-two texture: the quad shows exactly those,
        // upright, from v = 0 at the bottom of the screen to v = height / texture height at the top.
        const float glWidth = mRenderTexture ? static_cast<float>(mRenderTexture->GetWidth()) : 0.0f;
        const float glHeight = mRenderTexture ? static_cast<float>(mRenderTexture->GetHeight()) : 0.0f;
        const float u = glWidth > 0.0f ? static_cast<float>(mWidth) / glWidth : 0.0f;
        const float v = glHeight > 0.0f ? static_cast<float>(mHeight) / glHeight : 0.0f;
        const QuadVertex quad[kQuadVertices] = {
            {-1.0f, -1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 0.0f, u, 0.0f}, {-1.0f, 1.0f, 0.0f, 0.0f, v},
            {1.0f, -1.0f, 0.0f, u, 0.0f},     {1.0f, 1.0f, 0.0f, u, v},     {-1.0f, 1.0f, 0.0f, 0.0f, v},
        };
        mVertexBuffer->Upload(0, sizeof(quad), quad);
    }
    ZoMBufferRef* ref = new ZoMBufferRef();
    ref->SetMBuffer(mVertexBuffer);
    ref->SetEntry(0, ZoSemantic::POSITION(), 0, ZoSemantic::NameToGUID(ZoSemantic::POSITION(), 0));
    ref->SetEntry(1, ZoSemantic::TEXCOORD(), 0, ZoSemantic::NameToGUID(ZoSemantic::TEXCOORD(), 0));
    mMesh->AddMBufferRef(ref, mMesh->GetSubmeshCount());
}

void ZoRenderPostProcessing::CreateDefaultIB(ZoMBuffer* buffer) {
    if (buffer) {
        mIndexBuffer = buffer;
    } else {
        ZoElementSet layout;
        layout.AddElement(ZoElement::kUShort1);
        mIndexBuffer = new ZoMBuffer(layout, kQuadVertices, kBufferHint, ZoMBuffer::INDEX, true);
        const uint16_t indices[kQuadVertices] = {0, 1, 2, 3, 4, 5};
        mIndexBuffer->Upload(0, sizeof(indices), indices);
    }
    ZoMBufferRef* ref = new ZoMBufferRef();
    ref->SetMBuffer(mIndexBuffer);
    ref->SetEntry(0, ZoSemantic::INDEX(), 0, ZoSemantic::NameToGUID(ZoSemantic::INDEX(), 0));
    mMesh->AddMBufferRef(ref, mMesh->GetSubmeshCount());
}
