/*
 * Tests extension lists word by word and resolves entry points through EGL, leaving the caller's
 * slots either all filled or all null.
 */
#include "ZoGLExtensions.h"

#include <cstring>

#include <EGL/egl.h>
#include <GLES2/gl2.h>

bool ZoGLExtensions::ListHas(const char* list, const char* name) {
    if (!list || !name || !*name) return false;
    const size_t length = std::strlen(name);
    for (const char* at = list; *at;) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        const char* end = at;
        while (*end && *end != ' ') ++end;
        // Comparing the length first keeps GL_EXT_a from matching a listed GL_EXT_ab.
        if (size_t(end - at) == length && std::memcmp(at, name, length) == 0) return true;
        at = end;
    }
    return false;
}

bool ZoGLExtensions::Has(const char* name) {
    return ListHas(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

bool ZoGLExtensions::FindEntryPoints(std::initializer_list<EntryPoint> points) {
    bool all = true;
    for (const EntryPoint& point : points) {
        const EntryPoint::Address address = eglGetProcAddress(point.mName);
        point.mStore(point.mSlot, address);
        all = all && address;
    }
    if (!all) {
        // Addresses found before or after the missing one are stored by now, so each slot is
        // cleared again; a caller may then test any one of them.
        for (const EntryPoint& point : points) point.mStore(point.mSlot, nullptr);
    }
    return all;
}
