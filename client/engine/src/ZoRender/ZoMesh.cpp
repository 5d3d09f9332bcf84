/*
 * Draws a mesh through its program, then its children. Render sets up what the submeshes share
 * (properties, program, matrix) and picks the first vertex and first index reference;
 * RenderSubmesh then sets the attributes and issues one draw call for each submesh. The mesh's
 * submesh count drives the loop, while each reference keeps its own count and yields no region
 * past it.
 */
#include "ZoMesh.h"

#include <GLES2/gl2.h>

#include "ZoCamera.h"
#include "ZoMBuffer.h"
#include "ZoMBufferRef.h"
#include "ZoRender.h"
#include "ZoShaderProgram.h"
#include "ZoShaderProgramUnif.h"

const ZoRTTI ZoMesh::sRTTI("ZoMesh", &ZoRenderObject::sRTTI);

ZoMesh::ZoMesh() : mPrimitive(TRIANGLES), mSubmeshCount(0) {}

ZoMesh::~ZoMesh() {
    for (ZoMBufferRef* ref : mBufferRefs) {
        delete ref;
    }
    mBufferRefs.clear();
}

const ZoRTTI* ZoMesh::GetRTTI() const { return &sRTTI; }

uint32_t ZoMesh::PrimitiveToGL(uint32_t primitive) {
    switch (primitive) {
        case TRIANGLES:
            return GL_TRIANGLES;
        case TRIANGLE_STRIP:
            return GL_TRIANGLE_STRIP;
        case LINES:
            return GL_LINES;
        case LINE_STRIP:
            return GL_LINE_STRIP;
        default:
            return GL_POINTS;
    }
}

// The reference must come from new and belong to one mesh only, as the destructor deletes it. The
// count is applied just this once: a later SetSubmeshCount on the mesh does not reach the
// references.
void ZoMesh::AddMBufferRef(ZoMBufferRef* ref, uint32_t submeshCount) {
    if (!ref) {
        return;
    }
    ref->SetSubmeshCount(submeshCount);
    mBufferRefs.push_back(ref);
}

void ZoMesh::Render() {
    if (mVisible && mProgram) {
        for (ZoProperty* property : mProperties) {
            if (property) {
                property->SetGLState();
            }
        }
        mProgram->DoBind();

        // Without a renderer the default 2D camera is used; with no camera at all the final matrix
        // goes to the program unchanged.
        ZoCamera* camera = ZoRender::sInstance ? ZoRender::sInstance->GetCamera() : ZoCamera::sDefault2DCamera;
        ZoMatrix4x4 mvp = mFinalMatrix;
        if (camera) {
            mvp = camera->GetProjMatrix() * camera->GetViewMatrix() * mFinalMatrix;
        }
        // This has to follow DoBind, because glUniformMatrix4fv writes to the program currently in
        // use.
        if (ZoShaderProgramUnif* uniform = mProgram->GetUniform("matrixMVP")) {
            glUniformMatrix4fv(GLint(uniform->GetLocation()), 1, GL_FALSE, mvp.m);
        }

        ZoMBufferRef* vertexRef = nullptr;
        ZoMBufferRef* indexRef = nullptr;
        for (ZoMBufferRef* ref : mBufferRefs) {
            ZoMBuffer* buffer = ref->GetMBuffer();
            if (!buffer) {
                continue;
            }
            if (!vertexRef && buffer->GetUsage() == ZoMBuffer::VERTEX) {
                vertexRef = ref;
            } else if (!indexRef && buffer->GetUsage() == ZoMBuffer::INDEX) {
                indexRef = ref;
            }
        }
        for (uint32_t i = 0; i < mSubmeshCount; ++i) {
            RenderSubmesh(i, vertexRef, indexRef);
        }
        mProgram->UnBind();
    }
    // Outside the condition, so a visible mesh without a program still draws its children; the
    // node checks visibility itself.
    ZoNode::Render();
}

void ZoMesh::RenderSubmesh(uint32_t submesh, ZoMBufferRef* vertexRef, ZoMBufferRef* indexRef) {
    if (!mProgram) {
        return;
    }
    // Every other reference supplies attributes, so vertex data may be spread over several
    // buffers; vertexRef only decides how many records a non-indexed draw covers.
    for (ZoMBufferRef* ref : mBufferRefs) {
        if (ref != indexRef) {
            mProgram->SetVertexBuffer(ref, submesh);
        }
    }
    const GLenum mode = PrimitiveToGL(mPrimitive);
    if (indexRef) {
        ZoMBuffer* indices = indexRef->GetMBuffer();
        const ZoMBuffer::Region* region = indexRef->GetRegion(submesh);
        if (!indices || !region || !indices->GetData() || indices->GetElementSet().mElements.empty()) {
            return;
        }
        const ZoElementSet& layout = indices->GetElementSet();
        indices->DoBind();
        // The region's start becomes a byte offset: first index 6 with a stride of 2 gives 12.
        // DrawPointer turns it into an address when the indices are in host memory.
        glDrawElements(mode, GLsizei(region->mCount), layout.mElements[0].GetGLType(),
                       indices->DrawPointer(region->mFirst * layout.mStride));
        indices->UnBind();
        return;
    }
    if (!vertexRef) {
        return;
    }
    if (const ZoMBuffer::Region* region = vertexRef->GetRegion(submesh)) {
        glDrawArrays(mode, 0, GLsizei(region->mCount));
    }
}
