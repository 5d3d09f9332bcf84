#pragma once

#include <initializer_list>

// What a GL or EGL says it offers beyond its core, and the entry points of what it offers.
class ZoGLExtensions {
public:
    // Whether a list of extension names parted by spaces, as GL_EXTENSIONS or EGL_EXTENSIONS give it,
    // names `name` whole: a name that only begins or ends another in the list is not in it. False for
    // a null or empty list or name.
    static bool ListHas(const char* list, const char* name);
    // Whether the GL context current on this thread offers the extension `name`.
    static bool Has(const char* name);

    // One entry point to look up: its name and the function pointer, of the entry point's own type,
    // that receives its address. The slot is the caller's and must outlive the look-up.
    class EntryPoint {
    public:
        template <typename Function>
        EntryPoint(const char* name, Function* slot)
            : mName(name), mSlot(slot), mStore([](void* slot, Address address) {
                  *static_cast<Function*>(slot) = reinterpret_cast<Function>(address);
              }) {}

    private:
        friend class ZoGLExtensions;
        using Address = void (*)();
        const char* mName;
        void* mSlot;
        void (*mStore)(void* slot, Address address);
    };

    // Looks every entry point up through EGL. A driver offers an extension's functions whole or not
    // at all: when one is missing every slot is set null and false is returned.
    static bool FindEntryPoints(std::initializer_list<EntryPoint> points);
};
