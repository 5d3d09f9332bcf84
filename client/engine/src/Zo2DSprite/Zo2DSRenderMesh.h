#pragma once

#include <cstdint>

#include "ZoMesh.h"

class ZoMBuffer;
class ZoTexture;

// One of the render step's two meshes: it draws a region of the shared 2D vertex buffer through an
// index buffer, with blending, no culling, the texture of one pack and depth testing (less or
// equal). It keeps the ZoMesh type record. Neither buffer is owned.
class Zo2DSRenderMesh : public ZoMesh {
public:
    Zo2DSRenderMesh(ZoMBuffer* vertexBuffer, ZoMBuffer* indexBuffer);

    void SetAlphaBlend(bool enabled);
    void SetDepthTest(bool enabled);
    void SetSrcABM(uint32_t mode);
    void SetDstABM(uint32_t mode);
    void SetFilter(uint32_t filter);
    // texture is not owned; null draws without a texture.
    void SetBaseTexture(ZoTexture* texture);
    // Overwrite region 0 of the vertex or index buffer (records). The vertex buffer is shared by
    // both meshes of the render step.
    void SetVBRegion(uint16_t first, uint16_t count);
    void SetIBRegion(uint16_t first, uint16_t count);
    // Draw the current regions as lines, or as triangles.
    void RenderLine();
    void RenderPoly();

    ZoMBuffer* GetVertexBuffer() const { return mVertexBuffer; }
    ZoMBuffer* GetIndexBuffer() const { return mIndexBuffer; }

private:
    static void SetRegion0(ZoMBuffer* buffer, uint16_t first, uint16_t count);

    ZoMBuffer* mVertexBuffer;
    ZoMBuffer* mIndexBuffer;
};
