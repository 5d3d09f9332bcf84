#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardLayerItemMaker.h"

// A layer item maker that keeps the looks it was asked for instead of making board items. The
// handles it gives out stand for items and are never dereferenced by the layer visuals.
class RecordingLayerMaker : public VeyGame::BoardLayerItemMaker {
public:
    ~RecordingLayerMaker() override { EXPECT_TRUE(mLive.empty()) << mLive.size() << " items never given back"; }

    VeyGame::AnimationItem* MakeLayerItem(const VeyGame::LayerItemLook& look) override {
        mLooks.push_back(look);
        VeyGame::AnimationItem* item = Handle(mLooks.size() - 1);
        mLive.insert(item);
        return item;
    }
    void FreeLayerItem(VeyGame::AnimationItem* item) override {
        EXPECT_EQ(1u, mLive.erase(item)) << "an item given back twice or never made";
    }

    // The looks of the items alive now, in the order they were made.
    std::vector<VeyGame::LayerItemLook> Live() const {
        std::vector<VeyGame::LayerItemLook> out;
        for (std::size_t k = 0; k < mLooks.size(); ++k) {
            if (mLive.count(Handle(k))) {
                out.push_back(mLooks[k]);
            }
        }
        return out;
    }
    const VeyGame::LayerItemLook& LookOf(VeyGame::AnimationItem* item) const {
        return mLooks[reinterpret_cast<std::size_t>(item) - 1];
    }
    // Gives back every item alive (the owner's clean-up in tests that keep items).
    void Forget(std::vector<VeyGame::AnimationItem*>& items) {
        for (VeyGame::AnimationItem* item : items) {
            FreeLayerItem(item);
        }
        items.clear();
    }

    std::deque<VeyGame::LayerItemLook> mLooks;
    std::set<VeyGame::AnimationItem*> mLive;

private:
    // Look k as a handle: 1-based so that no handle is null.
    static VeyGame::AnimationItem* Handle(std::size_t k) { return reinterpret_cast<VeyGame::AnimationItem*>(k + 1); }
};
