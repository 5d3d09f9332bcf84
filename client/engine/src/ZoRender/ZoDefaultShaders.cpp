/*
 * Supplies one vertex shader and five pixel shaders that can each be linked with it. The varyings
 * texcoord0 and color must keep the same names and types in both stages, or linking fails.
 */
#include "ZoDefaultShaders.h"

// The colour is scaled before it enters the lowp varying, whose guaranteed range is only about -2
// to 2: 255 becomes 1.0 and 51 becomes 0.2.
const char* const DefaultVS =
    "attribute vec4 POSITION;\n"
    "attribute vec2 TEXCOORD0;\n"
    "attribute vec4 COLOR;\n"
    "varying highp vec2 texcoord0;\n"
    "varying lowp vec4 color;\n"
    "uniform mat4 matrixMVP;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = matrixMVP * POSITION;\n"
    "    texcoord0 = TEXCOORD0;\n"
    "    color = COLOR / 255.0;\n"
    "}\n";

// The vertex colour is ignored, alpha included, so fading through it has no effect here.
const char* const DefaultPS_Tex =
    "precision mediump float;\n"
    "varying highp vec2 texcoord0;\n"
    "varying lowp vec4 color;\n"
    "uniform sampler2D texture0;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = texture2D(texture0, texcoord0);\n"
    "}\n";

const char* const DefaultPS_Modulate =
    "precision mediump float;\n"
    "varying highp vec2 texcoord0;\n"
    "varying lowp vec4 color;\n"
    "uniform sampler2D texture0;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = texture2D(texture0, texcoord0) * color;\n"
    "}\n";

// Sums above 1 are clamped when written to a normalized framebuffer: 0.7 + 0.5 ends as 1.0.
const char* const DefaultPS_Add =
    "precision mediump float;\n"
    "varying highp vec2 texcoord0;\n"
    "varying lowp vec4 color;\n"
    "uniform sampler2D texture0;\n"
    "void main()\n"
    "{\n"
    "    lowp vec4 t = texture2D(texture0, texcoord0);\n"
    "    gl_FragColor = vec4(t.rgb + color.rgb, t.a * color.a);\n"
    "}\n";

const char* const DefaultPS_Color =
    "precision mediump float;\n"
    "varying highp vec2 texcoord0;\n"
    "varying lowp vec4 color;\n"
    "uniform sampler2D texture0;\n"
    "void main()\n"
    "{\n"
    "    lowp vec4 t = texture2D(texture0, texcoord0);\n"
    "    gl_FragColor = vec4(color.rgb, t.a * color.a);\n"
    "}\n";

// The sampler is never read, so the linker may drop texture0 and report its location as -1, which
// glUniform1i silently ignores.
const char* const DefaultPS_Vtx =
    "precision mediump float;\n"
    "varying highp vec2 texcoord0;\n"
    "varying lowp vec4 color;\n"
    "uniform sampler2D texture0;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = color;\n"
    "}\n";
