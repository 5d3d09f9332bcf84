#pragma once

namespace Corvane {
namespace Tally {
namespace IAP {

// The slot of a process-wide SDK object made on first use. It is never destroyed at exit, since
// other singletons may still call in then; the release functions delete it on purpose.
template <typename T>
T*& VqInstanceSlot() {
    static T* instance = nullptr;
    return instance;
}

// Deletes the object and empties its slot first, so its destructor finds no half-gone instance.
template <typename T>
void VqReleaseInstance() {
    T* old = VqInstanceSlot<T>();
    VqInstanceSlot<T>() = nullptr;
    delete old;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
