/*
 * Keeps a copy of selected GL state in one record and lets a call through to GL when the wanted
 * value differs from the copy or the copy is unknown. The usual path is to compare, call GL and
 * record; where a value GL refuses is recognised, the copy becomes unknown instead. The texture
 * methods build on each other: a binding is followed only while unit 0 is known to be active, and
 * parameters only while a texture is known to be bound there. The Forget methods belong with
 * deletions, because GL hands names out again.
 */
#include "ZoGLStateCache.h"

#include <climits>
#include <unordered_map>

#include <GLES2/gl2.h>

namespace {

// Zero cannot mark the unknown, since it is a real state: no program, no buffer or no texture.
constexpr uint32_t kUnknownName = UINT32_MAX;
constexpr int32_t kUnknownValue = INT32_MIN;

// The filters and wraps of one texture, in the order of ParameterSlot.
struct TextureParameters {
    int32_t values[4] = {kUnknownValue, kUnknownValue, kUnknownValue, kUnknownValue};
};

struct State {
    uint32_t program = kUnknownName;
    uint32_t arrayBuffer = kUnknownName;
    uint32_t elementBuffer = kUnknownName;
    uint32_t activeUnit = kUnknownName;
    uint32_t texture0 = kUnknownName;
    std::unordered_map<uint32_t, TextureParameters> textures;
    int32_t unpackAlignment = kUnknownValue;
    int blend = -1;
    uint32_t blendSource = kUnknownName;
    uint32_t blendDestination = kUnknownName;
    int scissorTest = -1;
    int32_t scissor[4] = {kUnknownValue, kUnknownValue, kUnknownValue, kUnknownValue};
};

// The record is made on first use and shared by all the methods below; its initial values match
// nothing a caller normally sets, so the first setters reach GL.
State& Current() {
    static State state;
    return state;
}

int ParameterSlot(uint32_t parameter) {
    switch (parameter) {
        case GL_TEXTURE_MIN_FILTER:
            return 0;
        case GL_TEXTURE_MAG_FILTER:
            return 1;
        case GL_TEXTURE_WRAP_S:
            return 2;
        case GL_TEXTURE_WRAP_T:
            return 3;
        default:
            return -1;
    }
}

// Whether GL takes the value for the parameter; a refused value leaves GL's as it was, so it must
// not be remembered.
bool Accepted(uint32_t parameter, int32_t value) {
    // Filter and wrap constants are disjoint, so the value picks the case and the parameter only
    // has to be of the matching kind. The mipmap filters are valid for minification alone.
    switch (value) {
        case GL_NEAREST:
        case GL_LINEAR:
            return parameter != GL_TEXTURE_WRAP_S && parameter != GL_TEXTURE_WRAP_T;
        case GL_NEAREST_MIPMAP_NEAREST:
        case GL_NEAREST_MIPMAP_LINEAR:
        case GL_LINEAR_MIPMAP_NEAREST:
        case GL_LINEAR_MIPMAP_LINEAR:
            return parameter == GL_TEXTURE_MIN_FILTER;
        case GL_CLAMP_TO_EDGE:
        case GL_REPEAT:
        case GL_MIRRORED_REPEAT:
            return parameter == GL_TEXTURE_WRAP_S || parameter == GL_TEXTURE_WRAP_T;
        default:
            return false;
    }
}

// glEnable or glDisable of capability unless known (-1 unknown, 0 off, 1 on) says it is so already.
void SetCapability(GLenum capability, bool enabled, int& known) {
    // The unknown mark -1 equals neither 0 nor 1, so an unknown capability is always passed on.
    if (known == int(enabled)) {
        return;
    }
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
    known = int(enabled);
}

}  // namespace

// Assigning a fresh State also empties the per-texture map, so remembered filters and wraps go
// together with the bindings.
void ZoGLStateCache::Invalidate() { Current() = State(); }

void ZoGLStateCache::UseProgram(uint32_t program) {
    State& s = Current();
    if (s.program == program) {
        return;
    }
    glUseProgram(program);
    s.program = program;
}

uint32_t ZoGLStateCache::GetProgram() {
    const uint32_t program = Current().program;
    return program == kUnknownName ? 0 : program;
}

void ZoGLStateCache::ForgetProgram(uint32_t program) {
    State& s = Current();
    // Unknown rather than 0: a new program given the same name must reach glUseProgram, and so
    // must a request for program 0.
    if (s.program == program) {
        s.program = kUnknownName;
    }
}

void ZoGLStateCache::BindBuffer(uint32_t target, uint32_t name) {
    State& s = Current();
    // Any target other than GL_ELEMENT_ARRAY_BUFFER is filed as the array buffer, so a third
    // target must not be passed here.
    uint32_t& bound = target == GL_ELEMENT_ARRAY_BUFFER ? s.elementBuffer : s.arrayBuffer;
    if (bound == name) {
        return;
    }
    glBindBuffer(target, name);
    bound = name;
}

void ZoGLStateCache::ForgetBuffer(uint32_t name) {
    State& s = Current();
    for (uint32_t* bound : {&s.arrayBuffer, &s.elementBuffer}) {
        // GL itself resets the current context's binding of a deleted buffer to 0, so 0 is known
        // here, not guessed. If buffer 5 was bound and deleted, binding a new buffer 5 reaches GL,
        // while binding 0 is skipped.
        if (*bound == name) {
            *bound = 0;
        }
    }
}

void ZoGLStateCache::ActiveTexture(uint32_t unit) {
    State& s = Current();
    if (s.activeUnit == unit) {
        return;
    }
    glActiveTexture(unit);
    s.activeUnit = unit;
}

void ZoGLStateCache::BindTexture2D(uint32_t name) {
    State& s = Current();
    if (s.activeUnit != GL_TEXTURE0) {
        // Only unit 0 is followed; a binding elsewhere (or on an unknown unit) always goes to GL.
        glBindTexture(GL_TEXTURE_2D, name);
        // An unknown unit might be unit 0, so its remembered texture can no longer be relied on.
        // With a known other unit, such as GL_TEXTURE1, the binding of unit 0 is untouched and
        // stays remembered.
        if (s.activeUnit == kUnknownName) {
            s.texture0 = kUnknownName;
        }
        return;
    }
    if (s.texture0 == name) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    s.texture0 = name;
}

void ZoGLStateCache::TexParameter2D(uint32_t parameter, int32_t value) {
    State& s = Current();
    const int slot = ParameterSlot(parameter);
    // The map is keyed by the texture on unit 0, so without a known, non-zero name there is
    // nothing to file the value under.
    const bool followed = slot >= 0 && s.activeUnit == GL_TEXTURE0 && s.texture0 != kUnknownName && s.texture0 != 0;
    if (!followed) {
        glTexParameteri(GL_TEXTURE_2D, parameter, value);
        return;
    }
    // A texture seen for the first time gets an entry of unknown values here, so its first setting
    // of each parameter reaches GL.
    int32_t& known = s.textures[s.texture0].values[slot];
    if (known == value) {
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
    // GL_REPEAT given as a minification filter is refused by GL; it is left unknown, so that a
    // later valid filter is not skipped by mistake.
    known = Accepted(parameter, value) ? value : kUnknownValue;
}

void ZoGLStateCache::ForgetTexture(uint32_t name) {
    State& s = Current();
    // A new texture under the same name starts with GL's default parameters, so the old values
    // would wrongly suppress calls.
    s.textures.erase(name);
    // GL unbinds a deleted texture from every unit.
    if (s.texture0 == name) {
        s.texture0 = kUnknownName;
    }
}

int32_t ZoGLStateCache::GetUnpackAlignment() {
    State& s = Current();
    if (s.unpackAlignment == kUnknownValue) {
        // 4 is GL's initial alignment and stands if the query writes nothing.
        GLint alignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        s.unpackAlignment = alignment;
    }
    return s.unpackAlignment;
}

void ZoGLStateCache::SetUnpackAlignment(int32_t alignment) {
    State& s = Current();
    if (s.unpackAlignment == alignment) {
        return;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    // GL takes only these four alignments. After a refused 3 the copy is unknown, and
    // GetUnpackAlignment asks GL for the one still in force.
    const bool accepted = alignment == 1 || alignment == 2 || alignment == 4 || alignment == 8;
    s.unpackAlignment = accepted ? alignment : kUnknownValue;
}

void ZoGLStateCache::SetBlend(bool enabled) { SetCapability(GL_BLEND, enabled, Current().blend); }

void ZoGLStateCache::BlendFunc(uint32_t source, uint32_t destination) {
    State& s = Current();
    if (s.blendSource == source && s.blendDestination == destination) {
        return;
    }
    glBlendFunc(source, destination);
    s.blendSource = source;
    s.blendDestination = destination;
}

void ZoGLStateCache::SetScissorTest(bool enabled) { SetCapability(GL_SCISSOR_TEST, enabled, Current().scissorTest); }

void ZoGLStateCache::Scissor(int32_t x, int32_t y, int32_t width, int32_t height) {
    State& s = Current();
    if (s.scissor[0] == x && s.scissor[1] == y && s.scissor[2] == width && s.scissor[3] == height) {
        return;
    }
    glScissor(x, y, width, height);
    // GL refuses a negative size and keeps the box it had.
    const bool accepted = width >= 0 && height >= 0;
    // One unknown member is enough, as the comparison above needs all four to match: after a box
    // of width -1, the next ordinary box reaches GL.
    s.scissor[0] = accepted ? x : kUnknownValue;
    s.scissor[1] = y;
    s.scissor[2] = width;
    s.scissor[3] = height;
}
