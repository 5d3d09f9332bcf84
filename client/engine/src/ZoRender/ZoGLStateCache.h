#pragma once

#include <cstdint>

// The GL state the renderer set last, so that calls which would not change it are skipped: the
// program in use, the buffers bound to the array and element array targets, the active texture
// unit and the 2D texture bound on unit 0 with its filters and wraps, the unpack alignment,
// blending and its function, and the scissor test and box. GL calls
// on a software rasteriser cost far more than remembering them.
//
// Every state starts unknown, and an unknown state is always set. Code that changes one of these
// states with a plain GL call (a new context, a test, a window's present) calls Invalidate so that
// the next setter reaches GL again. One cache for the process; main thread only, like the context.
class ZoGLStateCache {
public:
    // Forgets every state: the next setter of each calls GL.
    static void Invalidate();

    // glUseProgram unless the program is in use already.
    static void UseProgram(uint32_t program);
    // The program last given to UseProgram; 0 when none or unknown.
    static uint32_t GetProgram();
    // Forgets the program in use when it is this one (deleted: GL may reuse its name).
    static void ForgetProgram(uint32_t program);

    // glBindBuffer(target, name) for GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER unless the target
    // holds that buffer already (0: none, so that client-side arrays are read as pointers).
    static void BindBuffer(uint32_t target, uint32_t name);
    // A deleted buffer leaves the targets that held it holding none.
    static void ForgetBuffer(uint32_t name);

    // glActiveTexture(unit) unless it is the active unit already.
    static void ActiveTexture(uint32_t unit);
    // glBindTexture(GL_TEXTURE_2D, name) on the active unit unless unit 0 holds it already.
    static void BindTexture2D(uint32_t name);
    // glTexParameteri(GL_TEXTURE_2D, parameter, value) on the bound texture unless that texture has
    // the value already. Filters and wraps are remembered per texture; other parameters always go.
    static void TexParameter2D(uint32_t parameter, int32_t value);
    // Forgets what is known of a texture name that was deleted or made anew (GL reuses names).
    static void ForgetTexture(uint32_t name);

    // The unpack alignment, read from GL only while it is unknown.
    static int32_t GetUnpackAlignment();
    // glPixelStorei(GL_UNPACK_ALIGNMENT, alignment) unless it is the alignment already.
    static void SetUnpackAlignment(int32_t alignment);

    // glEnable or glDisable of GL_BLEND unless it is in that state already.
    static void SetBlend(bool enabled);
    // glBlendFunc unless both factors are the ones set already.
    static void BlendFunc(uint32_t source, uint32_t destination);

    // glEnable or glDisable of GL_SCISSOR_TEST unless it is in that state already.
    static void SetScissorTest(bool enabled);
    // glScissor unless the box is the one set already.
    static void Scissor(int32_t x, int32_t y, int32_t width, int32_t height);
};
