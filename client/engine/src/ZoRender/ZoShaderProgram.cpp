#include "ZoShaderProgram.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "ZoElementSet.h"
#include "ZoGLExtensions.h"
#include "ZoGLStateCache.h"
#include "ZoMBuffer.h"
#include "ZoMBufferRef.h"
#include "ZoSemantic.h"
#include "ZoShader.h"
#include "ZoShaderProgramAttr.h"
#include "ZoShaderProgramUnif.h"
#include "ubxDebug.h"

const ZoRTTI ZoShaderProgram::sRTTI("ZoShaderProgram", &ZoObjectRef::sRTTI);

ZoShaderProgram::ZoShaderProgram()
    : mProgram(glCreateProgram()), mLinked(false), mVShader(nullptr), mPShader(nullptr) {}

ZoShaderProgram::~ZoShaderProgram() {
    DeleteUnif();
    DeleteAttr();
    if (mProgram != 0) {
        glDeleteProgram(mProgram);
        // GL may hand the name out again: the cache must not take a new program for this one.
        ZoGLStateCache::ForgetProgram(mProgram);
    }
    ZoDeleteThis(mVShader);
    ZoDeleteThis(mPShader);
}

const ZoRTTI* ZoShaderProgram::GetRTTI() const { return &sRTTI; }

void ZoShaderProgram::ReplaceShader(ZoShader*& slot, ZoShader* shader) {
    if (slot == shader) {
        return;
    }
    if (slot) {
        glDetachShader(mProgram, slot->GetGLName());
    }
    if (shader) {
        glAttachShader(mProgram, shader->GetGLName());
    }
    ZoDeleteThis(slot);
    slot = shader;
    if (mLinked) {
        mLinked = false;
        DeleteAttr();
        DeleteUnif();
    }
}

void ZoShaderProgram::SetVShader(ZoShader* shader) { ReplaceShader(mVShader, shader); }

void ZoShaderProgram::SetPShader(ZoShader* shader) { ReplaceShader(mPShader, shader); }

void ZoShaderProgram::DoLink() {
    if (mLinked) {
        return;
    }
    glLinkProgram(mProgram);
    GLint status = GL_FALSE;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &status);
    if (status == GL_TRUE) {
        mLinked = true;
        CreateAttr();
        CreateUnif();
        return;
    }
    GLint length = 0;
    glGetProgramiv(mProgram, GL_INFO_LOG_LENGTH, &length);
    if (length >= 2) {
        std::vector<char> log(size_t(length) + 1, '\0');
        glGetProgramInfoLog(mProgram, length, nullptr, log.data());
        ubxLog("ZoShaderProgram: link failed: %s", log.data());
    } else {
        ubxLog("ZoShaderProgram: link failed");
    }
}

namespace {

// The extension's entry points, looked up once for the process (EGL gives the same addresses for
// every context of a driver); null when the driver has no such functions.
struct BinaryCalls {
    PFNGLGETPROGRAMBINARYOESPROC get = nullptr;
    PFNGLPROGRAMBINARYOESPROC put = nullptr;
};

const BinaryCalls& Binaries() {
    static const BinaryCalls calls = [] {
        BinaryCalls found;
        ZoGLExtensions::FindEntryPoints({{"glGetProgramBinaryOES", &found.get}, {"glProgramBinaryOES", &found.put}});
        return found;
    }();
    return calls;
}

}  // namespace

bool ZoShaderProgram::DriverHasBinaries() {
    if (!ZoGLExtensions::Has("GL_OES_get_program_binary") || !Binaries().put) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
    return formats > 0;
}

bool ZoShaderProgram::LinkBinary(uint32_t format, const void* data, size_t size) {
    if (mLinked) {
        mLinked = false;
        DeleteAttr();
        DeleteUnif();
    }
    if (!Binaries().put || !data || size == 0 || size > size_t(INT32_MAX)) return false;
    Binaries().put(mProgram, GLenum(format), data, GLint(size));
    GLint status = GL_FALSE;
    glGetProgramiv(mProgram, GL_LINK_STATUS, &status);
    if (status != GL_TRUE) {
        // A format this driver does not know is an error as well as a refusal: it is taken here,
        // so that it is not blamed on a later call.
        glGetError();
        return false;
    }
    mLinked = true;
    CreateAttr();
    CreateUnif();
    return true;
}

bool ZoShaderProgram::GetBinary(uint32_t* format, std::vector<uint8_t>* data) const {
    if (!mLinked || !Binaries().get || !format || !data) return false;
    GLint length = 0;
    glGetProgramiv(mProgram, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0) return false;
    data->assign(size_t(length), 0);
    GLsizei written = 0;
    GLenum binaryFormat = 0;
    Binaries().get(mProgram, length, &written, &binaryFormat, data->data());
    if (written <= 0) {
        data->clear();
        return false;
    }
    data->resize(size_t(written));
    *format = uint32_t(binaryFormat);
    return true;
}

void ZoShaderProgram::ReleaseShaders() {
    if (!mLinked) {
        return;
    }
    for (ZoShader** slot : {&mVShader, &mPShader}) {
        if (*slot) {
            glDetachShader(mProgram, (*slot)->GetGLName());
            ZoDeleteThis(*slot);
            *slot = nullptr;
        }
    }
}

void ZoShaderProgram::CreateAttr() {
    mAttributes.assign(ZoSemantic::kCount, nullptr);
    GLint count = 0;
    GLint maxLength = 0;
    glGetProgramiv(mProgram, GL_ACTIVE_ATTRIBUTES, &count);
    glGetProgramiv(mProgram, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &maxLength);
    std::vector<char> name(size_t(maxLength > 0 ? maxLength : 1) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveAttrib(mProgram, GLuint(i), GLsizei(name.size()), &length, &size, &type, name.data());
        const std::string attributeName(name.data(), size_t(length > 0 ? length : 0));
        const GLint location = glGetAttribLocation(mProgram, attributeName.c_str());
        if (mAttributesByName.count(attributeName) != 0) {
            continue;
        }
        ZoShaderProgramAttr* attribute = new ZoShaderProgramAttr(uint32_t(location));
        mAttributesByName[attributeName] = attribute;
        // A name outside the semantic vocabulary can never be fed from a vertex element.
        const uint32_t semantic = ZoSemantic::NameToGUID(attributeName);
        if (semantic < mAttributes.size()) {
            mAttributes[semantic] = attribute;
        }
    }
}

void ZoShaderProgram::CreateUnif() {
    GLint count = 0;
    GLint maxLength = 0;
    glGetProgramiv(mProgram, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(mProgram, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::vector<char> name(size_t(maxLength > 0 ? maxLength : 1) + 1, '\0');
    GLint unit = 0;
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(mProgram, GLuint(i), GLsizei(name.size()), &length, &size, &type, name.data());
        const std::string uniformName(name.data(), size_t(length > 0 ? length : 0));
        const GLint location = glGetUniformLocation(mProgram, uniformName.c_str());
        ZoShaderProgramUnif* uniform = new ZoShaderProgramUnif(uint32_t(location), mProgram);
        mUniforms.push_back(uniform);
        mUniformsByName[uniformName] = uniform;
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) {
            ZoGLStateCache::UseProgram(mProgram);
            glUniform1i(location, unit);
            ZoGLStateCache::UseProgram(0);
            ++unit;
        }
    }
}

void ZoShaderProgram::DeleteUnif() {
    for (ZoShaderProgramUnif* uniform : mUniforms) {
        ZoDeleteThis(uniform);
    }
    mUniforms.clear();
    mUniformsByName.clear();
}

void ZoShaderProgram::DeleteAttr() {
    // Every attribute is in the by-name map; the table only repeats some of them.
    for (auto& entry : mAttributesByName) {
        ZoDeleteThis(entry.second);
    }
    mAttributesByName.clear();
    mAttributes.clear();
}

void ZoShaderProgram::DoBind() {
    if (!mLinked) {
        DoLink();
    }
    ZoGLStateCache::UseProgram(mProgram);
    for (ZoShaderProgramAttr* attribute : mAttributes) {
        if (attribute) {
            attribute->DoBind();
        }
    }
}

void ZoShaderProgram::UnBind() {
    // The program stays in use for the next draw, which most often uses it again: switching a
    // software renderer's program away and back costs microseconds per draw. Its arrays are
    // disabled, so that what the next draw reads is only what it points at itself (stale arrays
    // would also make the renderer compile its vertex fetch again for each new combination).
    for (ZoShaderProgramAttr* attribute : mAttributes) {
        if (attribute) {
            attribute->UnBind();
        }
    }
}

ZoShaderProgramUnif* ZoShaderProgram::GetUniform(const std::string& name) {
    if (!mLinked) {
        DoLink();
    }
    auto found = mUniformsByName.find(name);
    return found != mUniformsByName.end() ? found->second : nullptr;
}

ZoShaderProgramAttr* ZoShaderProgram::GetAttribute(uint32_t semantic) const {
    return semantic < mAttributes.size() ? mAttributes[semantic] : nullptr;
}

ZoShaderProgramAttr* ZoShaderProgram::GetAttributeByName(const std::string& name) const {
    auto found = mAttributesByName.find(name);
    return found != mAttributesByName.end() ? found->second : nullptr;
}

void ZoShaderProgram::SetVertexBuffer(ZoMBufferRef* ref, uint32_t submesh) {
    if (!ref) {
        return;
    }
    ZoMBuffer* buffer = ref->GetMBuffer();
    const ZoMBuffer::Region* region = ref->GetRegion(submesh);
    if (!buffer || !region || !buffer->GetData()) {
        return;
    }
    const ZoElementSet& layout = buffer->GetElementSet();
    const uint32_t first = region->mFirst * layout.mStride;
    const size_t elementCount = layout.mElements.size();
    // A GL buffer object is read where it is bound when the pointers are set.
    buffer->DoBind();
    for (size_t i = 0; i < elementCount && i < ref->GetEntryCount(); ++i) {
        ZoShaderProgramAttr* attribute = GetAttribute(ref->GetEntry(uint32_t(i)).mSemantic);
        if (attribute) {
            attribute->AttachVertexAttrib(layout.mElements[i], layout.mStride,
                                          buffer->DrawPointer(first + layout.mElements[i].mOffset));
        }
    }
    buffer->UnBind();
}
