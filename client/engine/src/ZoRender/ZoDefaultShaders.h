#pragma once

// The built-in GLSL ES 1.0 sources of the 2D pipeline. The vertex shader takes the attributes
// POSITION (pixels, through the uniform matrixMVP), TEXCOORD0 and COLOR (0 to 255 per channel);
// each pixel shader samples the uniform texture0 at texcoord0 and combines it with the colour.
// The pixel shaders are indexed by TexEnv: 0 Tex, 1 Modulate, 2 Add, 3 Color, 4 Vtx.
extern const char* const DefaultVS;
// TexEnv 0: the texture's colour.
extern const char* const DefaultPS_Tex;
// TexEnv 1: texture times colour, per channel.
extern const char* const DefaultPS_Modulate;
// TexEnv 2: rgb added, alpha multiplied.
extern const char* const DefaultPS_Add;
// TexEnv 3: the colour's rgb in the texture's shape (alpha multiplied), used for outlines.
extern const char* const DefaultPS_Color;
// TexEnv 4: the colour alone; the texture is ignored.
extern const char* const DefaultPS_Vtx;
