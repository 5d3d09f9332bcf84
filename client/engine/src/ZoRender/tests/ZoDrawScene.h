#pragma once

// Small drawing scenes for the renderer's tests: programs from GLSL text and quads of the 2D
// vertex layout (position, texture coordinates, colour bytes) drawn through a real ZoMesh.

#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>

#include "ZoDefaultShaders.h"
#include "ZoElementSet.h"
#include "ZoMBuffer.h"
#include "ZoMBufferRef.h"
#include "ZoMesh.h"
#include "ZoSemantic.h"
#include "ZoShaderProgram.h"
#include "ZoTestPrograms.h"

struct ZoTestVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};
static_assert(sizeof(ZoTestVertex) == 24, "the 2D vertex is 24 bytes");

inline ZoElementSet ZoMake2DLayout() {
    ZoElementSet layout;
    layout.AddElement(ZoElement::kFloat3);
    layout.AddElement(ZoElement::kFloat2);
    layout.AddElement(ZoElement::kUByte4);
    return layout;
}

// A mesh over a vertex buffer (and optionally an index buffer) that the scene owns.
struct ZoQuadScene {
    ZoQuadScene() = default;
    ZoQuadScene(const ZoQuadScene&) = delete;
    ZoQuadScene& operator=(const ZoQuadScene&) = delete;
    ~ZoQuadScene() {
        ZoDeleteThis(mesh);
        ZoDeleteThis(indices);
        ZoDeleteThis(vertices);
    }

    ZoMBuffer* vertices = nullptr;
    ZoMBuffer* indices = nullptr;
    ZoMesh* mesh = nullptr;
};

// Fills scene with vertex records (and, when indexList is not empty, 16-bit indices) and a mesh of
// one submesh drawing them with program (owned by the caller) as primitive.
inline void ZoBuildScene(ZoQuadScene& scene, const std::vector<ZoTestVertex>& records,
                         const std::vector<uint16_t>& indexList, ZoShaderProgram* program,
                         uint32_t primitive = ZoMesh::TRIANGLES) {
    scene.vertices = new ZoMBuffer(ZoMake2DLayout(), uint32_t(records.size()), 20, ZoMBuffer::VERTEX, true);
    scene.vertices->Upload(0, uint32_t(records.size() * sizeof(ZoTestVertex)), records.data());
    scene.mesh = new ZoMesh();
    scene.mesh->SetSubmeshCount(1);
    scene.mesh->SetPrimitive(primitive);
    ZoMBufferRef* vref = new ZoMBufferRef();
    vref->SetMBuffer(scene.vertices);
    vref->SetEntry(0, ZoSemantic::POSITION(), 0, 0);
    vref->SetEntry(1, ZoSemantic::TEXCOORD(), 0, 4);
    vref->SetEntry(2, ZoSemantic::COLOR(), 0, 16);
    scene.mesh->AddMBufferRef(vref, 1);
    if (!indexList.empty()) {
        ZoElementSet indexLayout;
        indexLayout.AddElement(ZoElement::kUShort1);
        scene.indices = new ZoMBuffer(indexLayout, uint32_t(indexList.size()), 20, ZoMBuffer::INDEX, true);
        scene.indices->Upload(0, uint32_t(indexList.size() * 2), indexList.data());
        ZoMBufferRef* iref = new ZoMBufferRef();
        iref->SetMBuffer(scene.indices);
        iref->SetEntry(0, ZoSemantic::INDEX(), 0, 17);
        scene.mesh->AddMBufferRef(iref, 1);
    }
    scene.mesh->SetProgram(program);
}

// The four corners of an axis-aligned rectangle in pixels, in the 2D quad order (0 and 1 opposite:
// top-left, bottom-right, top-right... as drawn by the indices 0, 1, 2, 0, 3, 1).
inline std::vector<ZoTestVertex> ZoRectVertices(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b,
                                                uint8_t a, float z = 0.0f) {
    return {
        {x, y, z, 0.0f, 0.0f, r, g, b, a},          // top-left
        {x + w, y + h, z, 1.0f, 1.0f, r, g, b, a},  // bottom-right
        {x + w, y, z, 1.0f, 0.0f, r, g, b, a},      // top-right
        {x, y + h, z, 0.0f, 1.0f, r, g, b, a},      // bottom-left
    };
}

inline const std::vector<uint16_t>& ZoQuadIndices() {
    static const std::vector<uint16_t> indices = {0, 1, 2, 0, 3, 1};
    return indices;
}

// A 1 x 1 RGBA texture bound to unit 0; returns its GL name (the caller deletes it).
inline GLuint ZoMakeSolidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    const uint8_t texel[4] = {r, g, b, a};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}
