#pragma once

#include <cstdint>
#include <vector>

#include "ZoNode.h"

class ZoMBufferRef;

// A scene-graph node that draws submeshes from host-memory buffers with its program and render
// properties, under the renderer's camera. Its type record derives from "ZoRenderObject" directly.
class ZoMesh : public ZoNode {
public:
    static const ZoRTTI sRTTI;

    // Primitive numbers; any other number draws points.
    enum Primitive : uint32_t {
        TRIANGLES = 0,
        TRIANGLE_STRIP = 1,
        LINES = 2,
        LINE_STRIP = 3,
        POINTS = 4,
    };

    ZoMesh();
    // Deletes the buffer references (not their buffers), then the node.
    ~ZoMesh() override;

    const ZoRTTI* GetRTTI() const override;

    // When visible: applies the properties in slot order (they stay applied), binds the program,
    // sets "matrixMVP" to projection × view × final matrix when the program has it, draws every
    // submesh and unbinds the program. Then the children, as a node does. Draws nothing without
    // a program.
    void Render() override;
    // Points the program's attributes at every reference's buffer except the index one, then draws
    // the submesh's region: indexed through indexRef when given, else as an array of vertexRef's
    // region. A region outside its buffer draws nothing.
    virtual void RenderSubmesh(uint32_t submesh, ZoMBufferRef* vertexRef, ZoMBufferRef* indexRef);

    // Takes ownership of ref and sets its submesh count to submeshCount.
    void AddMBufferRef(ZoMBufferRef* ref, uint32_t submeshCount);
    const std::vector<ZoMBufferRef*>& GetMBufferRefs() const { return mBufferRefs; }

    void SetPrimitive(uint32_t primitive) { mPrimitive = primitive; }
    uint32_t GetPrimitive() const { return mPrimitive; }
    void SetSubmeshCount(uint32_t count) { mSubmeshCount = count; }
    uint32_t GetSubmeshCount() const { return mSubmeshCount; }

    // The GL mode of a primitive number.
    static uint32_t PrimitiveToGL(uint32_t primitive);

protected:
    uint32_t mPrimitive;
    uint32_t mSubmeshCount;
    std::vector<ZoMBufferRef*> mBufferRefs;
};
