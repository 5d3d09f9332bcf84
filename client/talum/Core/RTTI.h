#pragma once

namespace Talum {

// The framework's type record: one static record per class, compared by address. The class name is
// also the name under which templates refer to the class.
class RTTI {
public:
    // Both pointers are kept: name must be a literal, base a static record or null at the root.
    constexpr RTTI(const char* name, const RTTI* base) : mName(name), mBase(base) {}

    const char* GetName() const { return mName; }
    const RTTI* GetBase() const { return mBase; }

    // True when this record is type or derives from it.
    bool IsKindOf(const RTTI* type) const {
        for (const RTTI* r = this; r != nullptr; r = r->mBase) {
            if (r == type) {
                return true;
            }
        }
        return false;
    }

private:
    const char* mName;
    const RTTI* mBase;
};

}  // namespace Talum
