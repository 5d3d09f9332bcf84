#pragma once

#include "ZoShader.h"
#include "ZoShaderProgram.h"

// A program (owned by the caller) holding a vertex and a pixel shader compiled from GLSL text;
// not linked yet.
inline ZoShaderProgram* ZoMakeTestProgram(const char* vertexText, const char* pixelText) {
    ZoShaderProgram* program = new ZoShaderProgram();
    ZoVShader* vs = new ZoVShader();
    vs->CompilerFromText(vertexText);
    ZoPShader* ps = new ZoPShader();
    ps->CompilerFromText(pixelText);
    program->SetVShader(vs);
    program->SetPShader(ps);
    return program;
}
