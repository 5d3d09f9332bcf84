#pragma once

#include "Core/AllocObject.h"

namespace Talum {

// Holder of the one instance of T, reached through `self`. Whoever destroys the instance deletes
// `self` and sets it back to null.
template <class T>
class Singleton : public AllocObject<StdAlloc> {
public:
    // The instance, null before Create and after its owner deleted it.
    static T* self;

    // Makes the instance with T's default constructor unless one exists.
    static void Create() {
        if (self == nullptr) {
            self = new T();
        }
    }

    virtual ~Singleton() {}
};

template <class T>
T* Singleton<T>::self = nullptr;

}  // namespace Talum
