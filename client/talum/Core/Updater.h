#pragma once

#include "Core/AllocObject.h"

namespace Talum {

// Something stepped once per frame (or per fixed step). Not deleted through this base, so its
// destructor is protected and not virtual.
class Updater : public AllocObject<StdAlloc> {
public:
    virtual void Update(float seconds) = 0;

protected:
    ~Updater() = default;
};

}  // namespace Talum
