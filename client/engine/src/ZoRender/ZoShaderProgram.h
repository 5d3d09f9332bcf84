#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ZoObjectRef.h"

class ZoShader;
class ZoShaderProgramAttr;
class ZoShaderProgramUnif;
class ZoMBufferRef;

// A GLSL program of a vertex and a pixel shader, owned by it. It links lazily (at the first
// DoBind); a link builds the attribute table, indexed by vertex semantic (ZoSemantic), and the
// uniform table by name, and gives sampler uniforms texture units 0, 1, ... in GL's order.
// A program that fails to link has empty tables and tries again at every DoBind.
class ZoShaderProgram : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    ZoShaderProgram();
    ~ZoShaderProgram() override;
    ZoShaderProgram(const ZoShaderProgram&) = delete;
    ZoShaderProgram& operator=(const ZoShaderProgram&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Points the attributes at the vertex buffer of ref for one submesh: each element of the
    // buffer goes to the attribute of the semantic that ref's entry names, starting at the first
    // record of the region ref assigns to the submesh.
    virtual void SetVertexBuffer(ZoMBufferRef* ref, uint32_t submesh);

    // Replace the vertex or pixel shader; the program takes ownership and deletes the old one.
    // Setting the shader already held does nothing. A linked program becomes unlinked.
    void SetVShader(ZoShader* shader);
    void SetPShader(ZoShader* shader);
    ZoShader* GetVShader() const { return mVShader; }
    ZoShader* GetPShader() const { return mPShader; }

    // Links when not linked yet; a failure is logged and tried again at the next DoBind.
    void DoLink();
    // Once linked, gives the shaders back: the linked program keeps its executable, and GL frees a
    // shader's compiled form only with the shader. The program then holds no shaders, so a shader
    // set afterwards needs its partner set again before the program links. Does nothing before a
    // successful link.
    void ReleaseShaders();
    // Links from a program binary the driver wrote earlier (GL_OES_get_program_binary) instead of
    // from shaders; the tables are built as for a link. False, and the program unlinked, when the
    // driver has no program binaries or refuses this one (another driver, altered bytes).
    bool LinkBinary(uint32_t format, const void* data, size_t size);
    // The linked program's binary and its format; false before a successful link or when the driver
    // gives none.
    bool GetBinary(uint32_t* format, std::vector<uint8_t>* data) const;
    // Whether the current context offers program binaries in at least one format.
    static bool DriverHasBinaries();
    // Links when needed, makes the program current and enables its attribute arrays.
    void DoBind();
    // Ends a draw with the program: disables its attribute arrays; the program stays current for
    // the next draw (the next program's DoBind replaces it).
    void UnBind();

    bool IsLinked() const { return mLinked; }
    uint32_t GetGLName() const { return mProgram; }

    // The uniform of that name, linking first when not linked; null when the program has none.
    ZoShaderProgramUnif* GetUniform(const std::string& name);
    // The attribute bound to a semantic number; null when the program has no such input.
    ZoShaderProgramAttr* GetAttribute(uint32_t semantic) const;
    // The attribute of that GL name; null when none.
    ZoShaderProgramAttr* GetAttributeByName(const std::string& name) const;
    // The uniforms in GL's enumeration order.
    const std::vector<ZoShaderProgramUnif*>& GetUniforms() const { return mUniforms; }
    // The attribute table: kCount slots by semantic once linked, empty before.
    const std::vector<ZoShaderProgramAttr*>& GetAttributes() const { return mAttributes; }

protected:
    void CreateAttr();
    void CreateUnif();
    void DeleteUnif();
    void DeleteAttr();

    uint32_t mProgram;
    bool mLinked;
    ZoShader* mVShader;
    ZoShader* mPShader;
    std::vector<ZoShaderProgramUnif*> mUniforms;
    std::map<std::string, ZoShaderProgramUnif*> mUniformsByName;
    std::vector<ZoShaderProgramAttr*> mAttributes;
    std::map<std::string, ZoShaderProgramAttr*> mAttributesByName;

private:
    void ReplaceShader(ZoShader*& slot, ZoShader* shader);
};
