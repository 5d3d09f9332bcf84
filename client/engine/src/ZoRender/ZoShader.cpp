/*
 * Creates, compiles and deletes GL shader objects. The subclass constructors create the object of
 * their kind, and the base class does the rest: CompilerFromFile reads the source through
 * TextFromFile and passes it to CompilerFromText, which logs a failure rather than returning it,
 * so callers ask IsCompiled.
 */
#include "ZoShader.h"

#include <vector>

#include <GLES2/gl2.h>

#include "ZoFile.h"
#include "ubxDebug.h"
#include "ubxFile.h"

const ZoRTTI ZoShader::sRTTI("ZoShader", &ZoObjectRef::sRTTI);
const ZoRTTI ZoVShader::sRTTI("ZoVShader", &ZoShader::sRTTI);
const ZoRTTI ZoPShader::sRTTI("ZoPShader", &ZoShader::sRTTI);

ZoShader::~ZoShader() {
    if (mGLName != 0) {
        // GL only marks a shader for deletion while a program still has it attached, and frees it
        // once it is detached.
        glDeleteShader(mGLName);
    }
}

const ZoRTTI* ZoShader::GetRTTI() const { return &sRTTI; }

void ZoShader::CompilerFromText(const char* text) {
    if (!text) {
        return;
    }
    glShaderSource(mGLName, 1, &text, nullptr);
    glCompileShader(mGLName);
    GLint status = GL_FALSE;
    glGetShaderiv(mGLName, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE) {
        return;
    }
    GLint length = 0;
    glGetShaderiv(mGLName, GL_INFO_LOG_LENGTH, &length);
    // The length counts the terminating zero, so 1 means an empty message.
    if (length >= 2) {
        std::vector<char> log(size_t(length) + 1, '\0');
        glGetShaderInfoLog(mGLName, length, nullptr, log.data());
        ubxLog("ZoShader: compile failed: %s", log.data());
    } else {
        ubxLog("ZoShader: compile failed");
    }
}

bool ZoShader::TextFromFile(const std::string& path, std::string* text) {
    text->clear();
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead, ubxUpgradePrefix)) {
        return false;
    }
    char byte = 0;
    while (file.Read(&byte, 1) == 1 && byte != '\0') {
        text->push_back(byte);
    }
    file.Close();
    return true;
}

void ZoShader::CompilerFromFile(const std::string& path) {
    std::string text;
    // A file that opens but is empty still gets compiled, as empty text.
    if (TextFromFile(path, &text)) {
        CompilerFromText(text.c_str());
    }
}

bool ZoShader::IsCompiled() const {
    if (mGLName == 0) {
        // Name 0 is no shader, and querying it would raise a GL error.
        return false;
    }
    GLint status = GL_FALSE;
    glGetShaderiv(mGLName, GL_COMPILE_STATUS, &status);
    return status == GL_TRUE;
}

ZoVShader::ZoVShader() { mGLName = glCreateShader(GL_VERTEX_SHADER); }

const ZoRTTI* ZoVShader::GetRTTI() const { return &sRTTI; }

ZoPShader::ZoPShader() { mGLName = glCreateShader(GL_FRAGMENT_SHADER); }

const ZoRTTI* ZoPShader::GetRTTI() const { return &sRTTI; }
