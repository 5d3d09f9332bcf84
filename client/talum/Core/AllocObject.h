#pragma once

#include <cstddef>
#include <cstdlib>

namespace Talum {

// The C heap, the framework's one allocation policy.
struct StdAlloc {
    static void* Allocate(size_t size) { return malloc(size != 0 ? size : 1); }
    static void Release(void* memory) { free(memory); }
};

// Base of every framework class: class-level allocation through Alloc. Allocation failure gives a
// null object (new returns null) rather than an exception, since the framework throws none.
// The operators are static, so a class reaching this base through several paths still finds them.
template <class Alloc>
class AllocObject {
public:
    static void* operator new(size_t size) noexcept { return Alloc::Allocate(size); }
    static void* operator new[](size_t size) noexcept { return Alloc::Allocate(size); }
    static void operator delete(void* memory) noexcept { Alloc::Release(memory); }
    static void operator delete[](void* memory) noexcept { Alloc::Release(memory); }
    // Placement form, for constructing into memory the caller owns.
    static void* operator new(size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
};

}  // namespace Talum
