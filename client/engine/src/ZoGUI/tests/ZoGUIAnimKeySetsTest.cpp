/*
 * Checks that animation key sets hold a block only once real keys are written, that copies share
 * nothing, and that loading a control from bytes replaces its keys. Read checks go through const
 * access, while the non-const index is used where a test writes keys in place.
 */
#include <utility>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoGUIAnimKeySets.h"
#include "ZoGUITestSupport.h"

namespace {

// Two keys: alpha 0 at frame 0 and alpha 1 at frame last. The last frame tells one set from
// another in the comparisons.
ZoGUIActorKeyData FadeKeys(uint32_t last) {
    ZoGUIActorKeyData keys;
    keys.mFrame = {0, last};
    keys.mAlpha = {0.0f, 1.0f};
    return keys;
}

TEST(ZoGUIAnimKeySetsTest, SetsReadEmptyUntilWrittenAndCopiesAreDeep) {
    ZoGUIAnimKeySets sets;
    const ZoGUIAnimKeySets& read = sets;
    for (const ZoGUIActorKeyData& keys : read) {
        EXPECT_EQ(ZoGUIActorKeyData::Zero, keys);
    }
    sets.Assign(ZoGUIControl::kAnimHide, ZoGUIActorKeyData());
    EXPECT_FALSE(sets.HasBlock()) << "reading and writing nothing makes no block";

    sets.Assign(ZoGUIControl::kAnimHide, FadeKeys(8));
    ASSERT_TRUE(sets.HasBlock());
    EXPECT_EQ(FadeKeys(8), read[ZoGUIControl::kAnimHide]);
    EXPECT_EQ(ZoGUIActorKeyData::Zero, read[ZoGUIControl::kAnimShow]);

    ZoGUIAnimKeySets copy = sets;
    // Were the storage shared, the original would now read 20 instead of 8.
    copy[ZoGUIControl::kAnimHide].mFrame.back() = 20;
    EXPECT_EQ(8u, read[ZoGUIControl::kAnimHide].mFrame.back()) << "the copy has its own sets";
    // Assigning from sets without a block has to drop the block that copy holds, not just empty
    // its keys.
    const ZoGUIAnimKeySets none;
    copy = none;
    EXPECT_FALSE(copy.HasBlock());
    EXPECT_EQ(ZoGUIActorKeyData::Zero, std::as_const(copy)[ZoGUIControl::kAnimHide]);

    // An empty set written over a made block replaces the keys.
    sets.Assign(ZoGUIControl::kAnimHide, ZoGUIActorKeyData());
    // Only the keys are checked after the empty write; the block is expected to be gone only after
    // Clear.
    EXPECT_EQ(ZoGUIActorKeyData::Zero, read[ZoGUIControl::kAnimHide]);
    sets.Clear();
    EXPECT_FALSE(sets.HasBlock());
}

using ZoGUIAnimKeySetsControlTest = ZoGUITest;

// Controls loaded from bytes keep the keys the bytes hold, and only those.
TEST_F(ZoGUIAnimKeySetsControlTest, LoadedControlsHoldTheBytesKeys) {
    ZoGUIPanel keyed;
    keyed.mAnimData[ZoGUIControl::kAnimShow] = FadeKeys(12);
    ZoMemStream keyedBytes;
    keyed.SaveBinProperty(&keyedBytes);
    ZoGUIPanel plain;
    ZoMemStream plainBytes;
    plain.SaveBinProperty(&plainBytes);

    ZoGUIPanel loaded;
    // The same panel is loaded three times, without keys, with keys and without again, so the last
    // step starts from a control that has keys to lose.
    ASSERT_TRUE(loaded.LoadBinProperty(&plainBytes));
    EXPECT_FALSE(loaded.mAnimData.HasBlock()) << "a control without keys holds no sets";
    ASSERT_TRUE(loaded.LoadBinProperty(&keyedBytes));
    EXPECT_EQ(FadeKeys(12), std::as_const(loaded.mAnimData)[ZoGUIControl::kAnimShow]);
    // The first load used these bytes up, so the stream is rewound before they are read again.
    plainBytes.mPos = 0;
    ASSERT_TRUE(loaded.LoadBinProperty(&plainBytes));
    EXPECT_EQ(ZoGUIActorKeyData::Zero, std::as_const(loaded.mAnimData)[ZoGUIControl::kAnimShow])
        << "loading keyless bytes over a keyed control drops its keys";
}

}  // namespace
