#pragma once

#include <cstdint>

#include "ZoObjectRef.h"

class ZoMBuffer;
class ZoMBufferRef;
class ZoMesh;
class ZoRenderTexture;
class ZoShaderProgram;

// A render-to-texture pass: between Begin and End everything drawn lands in an off-screen RGBA
// texture of width x height pixels; Render then draws that texture back as one full-screen quad
// through the caller's program. The program receives positions already in clip space ("POSITION")
// and texture coordinates ("TEXCOORD"), and may ignore "matrixMVP". Main thread only.
class ZoRenderPostProcessing : public ZoObjectRef {
public:
    // program is not owned and must outlive the pass. A vertex (index) reference, when given, is
    // taken by the mesh and its buffer is vertexBuffer or, when that is null, the reference's own;
    // without a reference the default quad (indices) is built unless vertexBuffer (indexBuffer) is
    // given. Either way the pass owns and deletes both buffers, also those the caller supplied.
    ZoRenderPostProcessing(ZoShaderProgram* program, uint32_t width, uint32_t height, ZoMBuffer* vertexBuffer,
                           ZoMBufferRef* vertexRef, ZoMBuffer* indexBuffer, ZoMBufferRef* indexRef);
    ~ZoRenderPostProcessing() override;
    ZoRenderPostProcessing(const ZoRenderPostProcessing&) = delete;
    ZoRenderPostProcessing& operator=(const ZoRenderPostProcessing&) = delete;

    // Waits for the work queued before, then directs drawing into the texture: binds its framebuffer,
    // keeps the renderer's resolution, sets the viewport to the pass's size and clears colour and
    // depth to transparent black and depth 1.
    virtual void Begin();
    // Directs drawing back to the view (framebuffer name 1) with the viewport of the kept resolution,
    // and, once what was drawn into the texture is done, clears the view's depth to 1 and waits for
    // that clear, so that the driver lets go of the texture once it is deleted.
    virtual void End();
    // Draws the texture to the bound framebuffer as a full-screen quad.
    virtual void Render();
    // The quad's mesh: one submesh of triangles, no blending, no culling, no depth test, the
    // texture sampled nearest with repeat.
    virtual void CreateMesh();
    // Takes buffer as the vertex buffer, or builds the default quad when it is null, and adds its
    // reference (POSITION, TEXCOORD) to the mesh.
    virtual void CreateDefaultVB(ZoMBuffer* buffer);
    // Takes buffer as the index buffer, or builds the six default indices when it is null, and adds
    // its reference (INDEX) to the mesh.
    virtual void CreateDefaultIB(ZoMBuffer* buffer);

    ZoMesh* GetMesh() const { return mMesh; }
    ZoRenderTexture* GetRenderTexture() const { return mRenderTexture; }
    ZoMBuffer* GetVertexBuffer() const { return mVertexBuffer; }
    ZoMBuffer* GetIndexBuffer() const { return mIndexBuffer; }
    uint32_t GetWidth() const { return mWidth; }
    uint32_t GetHeight() const { return mHeight; }

    ZoMesh* mMesh;                    // owned
    ZoMBuffer* mVertexBuffer;         // owned
    ZoMBuffer* mIndexBuffer;          // owned
    ZoRenderTexture* mRenderTexture;  // owned
    uint32_t mSavedWidth;
    uint32_t mSavedHeight;
    uint32_t mWidth;
    uint32_t mHeight;
};
