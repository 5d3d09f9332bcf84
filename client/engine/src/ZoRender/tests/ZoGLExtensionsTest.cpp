#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <gtest/gtest.h>

#include "ZoGLExtensions.h"

TEST(ZoGLExtensionsTest, AListHasANameOnlyWhole) {
    const char* const vao = "GL_OES_vertex_array_object";
    struct Case {
        const char* list;
        const char* name;
        bool has;
    } cases[] = {
        {"GL_OES_vertex_array_object", vao, true},
        {"GL_OES_vertex_array_object GL_OES_depth24 GL_OES_rgb8_rgba8", vao, true},
        {"GL_OES_depth24 GL_OES_vertex_array_object GL_OES_rgb8_rgba8", vao, true},
        {"GL_OES_depth24 GL_OES_rgb8_rgba8 GL_OES_vertex_array_object", vao, true},
        // GL ends its list with a space; lists may double one.
        {"GL_OES_depth24 GL_OES_vertex_array_object ", vao, true},
        {"  GL_OES_depth24   GL_OES_vertex_array_object", vao, true},
        // The name begins a longer one, before the whole name later in the list.
        {"GL_OES_vertex_array_object_x GL_OES_vertex_array_object", vao, true},
        {"GL_OES_vertex_array_object_x GL_OES_depth24", vao, false},
        {"GL_XOES_vertex_array_object", vao, false},
        {"GL_OES_depth24 GL_OES_vertex_array_objec", vao, false},
        {"GL_OES_vertex_array_objectGL_OES_depth24", vao, false},
        {"", vao, false},
        {" ", vao, false},
        {nullptr, vao, false},
        {"GL_OES_depth24 GL_OES_rgb8_rgba8", "", false},
        {"GL_OES_depth24", nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.has, ZoGLExtensions::ListHas(c.list, c.name))
            << '"' << (c.list ? c.list : "(null)") << "\" for \"" << (c.name ? c.name : "(null)") << '"';
    }
}

// EGL's fence entry points are in every Mesa this runs on, with or without a context.
TEST(ZoGLExtensionsTest, EntryPointsAreFoundAllOrNone) {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
    EXPECT_TRUE(ZoGLExtensions::FindEntryPoints({{"eglCreateSyncKHR", &create}, {"eglDestroySyncKHR", &destroy}}));
    EXPECT_EQ(reinterpret_cast<void*>(eglGetProcAddress("eglCreateSyncKHR")), reinterpret_cast<void*>(create));
    EXPECT_EQ(reinterpret_cast<void*>(eglGetProcAddress("eglDestroySyncKHR")), reinterpret_cast<void*>(destroy));

    // One missing leaves none: the first, found, is cleared as well.
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    EXPECT_FALSE(ZoGLExtensions::FindEntryPoints(
        {{"eglCreateSyncKHR", &create}, {"eglNoSuchEntryPointZO", &wait}, {"eglDestroySyncKHR", &destroy}}));
    EXPECT_EQ(nullptr, create);
    EXPECT_EQ(nullptr, wait);
    EXPECT_EQ(nullptr, destroy);
}
