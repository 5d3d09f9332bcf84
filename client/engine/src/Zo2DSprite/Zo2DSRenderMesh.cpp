/*
 * Combines two buffers and a fixed set of render properties into a mesh with one submesh. The
 * constructor fills four property slots, and the setters change those same objects in place, so a
 * value stays until it is set again. State and regions therefore have to be set before RenderLine
 * or RenderPoly draws with them.
 */
#include "Zo2DSRenderMesh.h"

#include "ZoMBuffer.h"
#include "ZoMBufferRef.h"
#include "ZoPropertyA.h"
#include "ZoPropertyC.h"
#include "ZoPropertyT.h"
#include "ZoPropertyZ.h"

Zo2DSRenderMesh::Zo2DSRenderMesh(ZoMBuffer* vertexBuffer, ZoMBuffer* indexBuffer)
    : mVertexBuffer(vertexBuffer), mIndexBuffer(indexBuffer) {
    mSubmeshCount = 1;

    ZoMBufferRef* vertices = new ZoMBufferRef();
    vertices->SetMBuffer(vertexBuffer);
    vertices->SetEntry(0, "POSITION", 0, 0);
    vertices->SetEntry(1, "TEXCOORD", 0, 4);
    vertices->SetEntry(2, "COLOR", 0, 16);
    AddMBufferRef(vertices, 1);

    ZoMBufferRef* indices = new ZoMBufferRef();
    indices->SetMBuffer(indexBuffer);
    indices->SetEntry(0, "INDEX", 0, 17);
    AddMBufferRef(indices, 1);

    ZoPropertyA* blend = new ZoPropertyA();
    blend->mEnabled = true;
    blend->mSrcMode = 0;
    blend->mDstMode = 0;
    SetProperty(ZoProperty::kAlphaBlend, blend);
    ZoPropertyC* cull = new ZoPropertyC();
    cull->mMode = 2;
    SetProperty(ZoProperty::kCull, cull);
    ZoPropertyT* texture = new ZoPropertyT();
    // The stage starts without a texture; SetFilter and SetBaseTexture later write into the stage
    // that GetStage returns, so one has to be there.
    texture->SetStage(nullptr, 0, 1);
    SetProperty(ZoProperty::kTexture, texture);
    ZoPropertyZ* depth = new ZoPropertyZ();
    depth->mEnabled = true;
    depth->mCompareMode = 4;
    SetProperty(ZoProperty::kDepth, depth);
}

void Zo2DSRenderMesh::SetAlphaBlend(bool enabled) {
    // The cast is unchecked and relies on the constructor's ZoPropertyA being in this slot.
    // Turning blending off leaves both blend modes as they were.
    static_cast<ZoPropertyA*>(mProperties[ZoProperty::kAlphaBlend])->mEnabled = enabled;
}

void Zo2DSRenderMesh::SetDepthTest(bool enabled) {
    static_cast<ZoPropertyZ*>(mProperties[ZoProperty::kDepth])->mEnabled = enabled;
}

void Zo2DSRenderMesh::SetSrcABM(uint32_t mode) {
    static_cast<ZoPropertyA*>(mProperties[ZoProperty::kAlphaBlend])->mSrcMode = mode;
}

void Zo2DSRenderMesh::SetDstABM(uint32_t mode) {
    static_cast<ZoPropertyA*>(mProperties[ZoProperty::kAlphaBlend])->mDstMode = mode;
}

void Zo2DSRenderMesh::SetFilter(uint32_t filter) {
    static_cast<ZoPropertyT*>(mProperties[ZoProperty::kTexture])->GetStage()->mFilter = filter;
}

void Zo2DSRenderMesh::SetBaseTexture(ZoTexture* texture) {
    static_cast<ZoPropertyT*>(mProperties[ZoProperty::kTexture])->GetStage()->mTexture = texture;
}

void Zo2DSRenderMesh::SetRegion0(ZoMBuffer* buffer, uint16_t first, uint16_t count) {
    if (!buffer) {
        return;
    }
    std::vector<ZoMBuffer::Region>& regions = buffer->GetRegions();
    // Region 0 is added the first time and replaced afterwards: setting (0, 4) and then (4, 6)
    // leaves just {4, 6}. The region is stored in the buffer, so setting it on the shared vertex
    // buffer changes it for the other mesh too.
    if (regions.empty()) {
        regions.push_back(ZoMBuffer::Region{first, count});
    } else {
        regions[0] = ZoMBuffer::Region{first, count};
    }
}

void Zo2DSRenderMesh::SetVBRegion(uint16_t first, uint16_t count) { SetRegion0(mVertexBuffer, first, count); }

void Zo2DSRenderMesh::SetIBRegion(uint16_t first, uint16_t count) { SetRegion0(mIndexBuffer, first, count); }

void Zo2DSRenderMesh::RenderLine() {
    // One mesh can draw both kinds, so the primitive is set before each draw instead of being left
    // from the last one.
    mPrimitive = LINES;
    Render();
}

void Zo2DSRenderMesh::RenderPoly() {
    mPrimitive = TRIANGLES;
    Render();
}
