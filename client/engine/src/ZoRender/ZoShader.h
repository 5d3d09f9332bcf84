#pragma once

#include <cstdint>
#include <string>

#include "ZoObjectRef.h"

// One GLSL shader object. A program that holds it owns it; the GL object
// is deleted with it. GL calls need the main thread's context.
class ZoShader : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    ZoShader() : mGLName(0) {}
    ~ZoShader() override;
    ZoShader(const ZoShader&) = delete;
    ZoShader& operator=(const ZoShader&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Compiles GLSL ES text. A failed compile leaves the shader uncompiled (the program using it
    // then fails to link) and logs the compiler's message; a null text does nothing.
    void CompilerFromText(const char* text);
    // Reads path through the update overlay (an updated copy replaces the packaged one) up to the
    // first zero byte or the end and compiles it. Nothing happens when the file does not open.
    void CompilerFromFile(const std::string& path);
    // The text CompilerFromFile compiles: the file read through the update overlay up to the first
    // zero byte or the end; false, with text empty, when the file does not open.
    static bool TextFromFile(const std::string& path, std::string* text);

    // Whether the last compile succeeded.
    bool IsCompiled() const;
    uint32_t GetGLName() const { return mGLName; }

protected:
    // 0 until a subclass creates the GL object.
    uint32_t mGLName;
};

// A vertex shader.
class ZoVShader : public ZoShader {
public:
    static const ZoRTTI sRTTI;
    ZoVShader();
    const ZoRTTI* GetRTTI() const override;
};

// A pixel (fragment) shader.
class ZoPShader : public ZoShader {
public:
    static const ZoRTTI sRTTI;
    ZoPShader();
    const ZoRTTI* GetRTTI() const override;
};
