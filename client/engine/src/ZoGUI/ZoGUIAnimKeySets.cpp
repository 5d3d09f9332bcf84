#include "ZoGUIAnimKeySets.h"

#include <algorithm>
#include <utility>

namespace {

const ZoGUIActorKeyData kNoSets[ZoGUIAnimKeySets::kCount];

}  // namespace

ZoGUIAnimKeySets::ZoGUIAnimKeySets(const ZoGUIAnimKeySets& other) {
    if (other.mSets) {
        mSets.reset(new ZoGUIActorKeyData[kCount]);
        std::copy(other.mSets.get(), other.mSets.get() + kCount, mSets.get());
    }
}

ZoGUIAnimKeySets& ZoGUIAnimKeySets::operator=(const ZoGUIAnimKeySets& other) {
    if (this != &other) {
        ZoGUIAnimKeySets copy(other);
        mSets = std::move(copy.mSets);
    }
    return *this;
}

const ZoGUIActorKeyData& ZoGUIAnimKeySets::operator[](int slot) const { return begin()[slot]; }

ZoGUIActorKeyData& ZoGUIAnimKeySets::operator[](int slot) { return begin()[slot]; }

void ZoGUIAnimKeySets::Assign(int slot, ZoGUIActorKeyData keys) {
    if (!mSets && keys == ZoGUIActorKeyData::Zero) {
        return;
    }
    (*this)[slot] = std::move(keys);
}

const ZoGUIActorKeyData* ZoGUIAnimKeySets::begin() const { return mSets ? mSets.get() : kNoSets; }

ZoGUIActorKeyData* ZoGUIAnimKeySets::begin() {
    if (!mSets) {
        mSets.reset(new ZoGUIActorKeyData[kCount]);
    }
    return mSets.get();
}
