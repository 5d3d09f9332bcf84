/*
 * Tests a fixed-size texture table that maps folder and file names to indices and loads, deletes
 * and reloads the texture behind an index. The fixture writes three 8 x 8 images; a test then
 * takes an index from GetTextureID, passes it to GetTexture and looks into the entry to see what
 * changed. A name, its slot and its texture have separate lifetimes, and most of the checks are
 * about which of them survives a call. Further tests cover loads through streaming workers, blank
 * textures without names, the shared sprite cache and loads postponed during drawing.
 */
#include <string>

#include <gtest/gtest.h>

#include "TextureManager.h"
#include "Zo2DSTextureCache.h"
#include "ZoCommonTexture.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoIDAllocator.h"
#include "ZoImageLoader.h"
#include "ZoSourceTexture.h"
#include "ZoStreamingManager.h"
#include "ZoTexturePaletteEx.h"
#include "ZoTextureTestFiles.h"

using namespace zo_texture_test;

namespace {

// The answer of GetTextureID and GetCommonTextureID when no slot is free.
constexpr uint32_t kNoIndex = ZoTexturePalette::kInvalidIndex;

class ZoTexturePaletteTest : public ImageFolderGLTest {
protected:
    void SetUp() override {
        ImageFolderGLTest::SetUp();
        // The slash at the end lets folder and name be joined by plain concatenation, as in the
        // loop below.
        mFolder = mTemp.Path() + "/";
        for (const char* name : {"a", "b", "c"}) {
            ASSERT_TRUE(WritePZD(mFolder + name, 8, 8, PositionPixel));
        }
    }

    std::string mFolder;
};

}  // namespace

TEST_F(ZoTexturePaletteTest, NamesMapToOneEntryAndOneTexture) {
    ZoTexturePalette palette(8);
    // The third argument asks for the load at once; the fourth marks the entry as asynchronous.
    const uint32_t a = palette.GetTextureID(mFolder, "a", true, false);
    ASSERT_NE(kNoIndex, a);
    ZoTexture* first = palette.GetTexture(a);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(a, first->mID);
    EXPECT_NE(0u, first->GetGLName());
    EXPECT_EQ(a, palette.GetTextureID(mFolder, "a", true, false));
    EXPECT_EQ(first, palette.GetTexture(a)) << "asking again creates nothing";
    EXPECT_EQ(mFolder, palette.GetFolderName(a));
    EXPECT_EQ("a", palette.GetFileName(a));

    // Reserved without loading: the first GetTexture creates it.
    const uint32_t b = palette.GetTextureID(mFolder, "b", false, false);
    EXPECT_NE(a, b);
    // The slot and its name exist already, but no texture does until GetTexture is called.
    EXPECT_EQ(nullptr, palette.GetEntry(b)->mTexture);
    ZoTexture* second = palette.GetTexture(b);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(b, second->mID);
    EXPECT_EQ(PositionPixel(7, 7), ReadTexel(second->GetGLName(), 7, 7));

    EXPECT_EQ(nullptr, palette.GetTexture(kNoIndex));
    EXPECT_EQ(nullptr, palette.GetTexture(8)) << "past the palette";
    EXPECT_EQ(nullptr, palette.GetTexture(5)) << "an entry without a name";
    // There is nothing to expect here: an index past the palette must simply be ignored.
    palette.DelTexture(99, true);
}

TEST_F(ZoTexturePaletteTest, ImmediateDeleteKeepsTheNameAndReloadsOnUse) {
    ZoTexturePalette palette(4);
    const uint32_t a = palette.GetTextureID(mFolder, "a", true, false);
    // With true the texture goes at once, but the name keeps its slot, so an index held elsewhere
    // stays valid and GetTexture loads the file again.
    palette.DelTexture(a, true);
    EXPECT_EQ(nullptr, palette.GetEntry(a)->mTexture);
    EXPECT_EQ(a, palette.GetTextureID(mFolder, "a", false, false));
    ZoTexture* again = palette.GetTexture(a);
    ASSERT_NE(nullptr, again);
    EXPECT_NE(0u, again->GetGLName());

    // Deferred deletes only mark managed entries; use clears the mark.
    ZoTexturePalette::TextureWrap* entry = palette.GetEntry(a);
    // Values other than zero are planted so that the resets can be seen: the deferred delete
    // clears mIdleTime, and the next GetTexture clears mIdleCount along with the mark.
    entry->mIdleTime = 7;
    entry->mIdleCount = 3;
    palette.DelTexture(a, false);
    EXPECT_TRUE(entry->mPendingDelete);
    EXPECT_EQ(0, entry->mIdleTime);
    EXPECT_EQ(again, entry->mTexture);
    palette.GetTexture(a);
    EXPECT_FALSE(entry->mPendingDelete);
    EXPECT_EQ(0, entry->mIdleCount);
    // An unmanaged entry ignores a deferred delete, so its mark must stay false.
    entry->mManaged = false;
    palette.DelTexture(a, false);
    EXPECT_FALSE(entry->mPendingDelete);

    // The flag is set by hand here. Reading it through GetGLChanged does not clear it;
    // ResumeGLChanged does.
    entry->mRecreated = true;
    EXPECT_TRUE(palette.GetGLChanged(a));
    palette.ResumeGLChanged(a);
    EXPECT_FALSE(palette.GetGLChanged(a));
}

TEST_F(ZoTexturePaletteTest, FullPaletteAnswersNoIndex) {
    ZoTexturePalette palette(2);
    EXPECT_EQ(0u, palette.GetTextureID(mFolder, "a", false, false));
    EXPECT_EQ(1u, palette.GetTextureID(mFolder, "b", false, false));
    // The refused name must not enter the map either, or it would point to no slot; the size
    // therefore stays 2.
    EXPECT_EQ(kNoIndex, palette.GetTextureID(mFolder, "c", true, false));
    EXPECT_EQ(2u, palette.mNameMap.size());

    // Unlike DelTexture, this gives up names and slots as well, so the next new name starts at
    // index 0 again.
    palette.DelTextureAll();
    EXPECT_TRUE(palette.mNameMap.empty());
    EXPECT_EQ("", palette.GetFileName(0));
    EXPECT_EQ(0u, palette.GetTextureID(mFolder, "c", false, false)) << "every slot is free again";
}

TEST_F(ZoTexturePaletteTest, AsyncEntriesLoadThroughTheStreamingWorkers) {
    // The workers must run before the texture is requested. At the end the palette drops its
    // textures before the manager shuts down.
    ZoStreamingManager::Init();
    ZoTexturePalette palette(4);
    const uint32_t a = palette.GetTextureID(mFolder, "a", true, true);
    ASSERT_TRUE(palette.GetEntry(a)->mAsync);
    ZoTexture* texture = palette.GetTexture(a);
    ASSERT_NE(nullptr, texture);
    EXPECT_TRUE(ZoIsKindOf<ZoSourceTexture>(texture));
    // The texture object is there at once, while its GL name stays 0 until the loaded image is
    // taken over.
    EXPECT_EQ(0u, texture->GetGLName());
    // Finished loads are taken over inside UpdateStreamingTask, so the wait has to keep calling
    // it; merely sleeping would not bring the GL name.
    ASSERT_TRUE(Eventually([&] {
        ZoStreamingManager::sInstance->UpdateStreamingTask();
        return texture->GetGLName() != 0;
    }));
    EXPECT_EQ(PositionPixel(3, 4), ReadTexel(texture->GetGLName(), 3, 4));
    palette.DelTextureAll();
    ZoStreamingManager::ShutDown();
}

TEST_F(ZoTexturePaletteTest, BlankTexturesTakeFreeSlotsWithoutNames) {
    ZoTexturePaletteEx palette(3);
    const uint32_t named = palette.GetTextureID(mFolder, "a", true, false);
    // The requested 30 x 20 is rounded up to powers of two, hence the width of 32 below.
    const uint32_t blank = palette.GetCommonTextureID(30, 20, ZoPixelFormat::RGBA8888);
    ASSERT_NE(kNoIndex, blank);
    EXPECT_NE(named, blank);
    ZoTexture* texture = palette.GetEntry(blank)->mTexture;
    ASSERT_NE(nullptr, texture);
    EXPECT_TRUE(ZoIsKindOf<ZoCommonTexture>(texture));
    EXPECT_EQ(blank, texture->mID);
    EXPECT_EQ(32u, texture->GetWidth());
    // Being unmanaged keeps a blank texture out of deferred deletes; there is no file name to
    // reload it from.
    EXPECT_FALSE(palette.GetEntry(blank)->mManaged);
    EXPECT_EQ(1u, palette.mNameMap.size());
    EXPECT_EQ(texture, palette.GetTexture(blank));

    // A free slot that still holds a texture is handed out as it is.
    palette.mAllocator->FreeID(blank);
    // The requested 64 x 64 is ignored because the slot still has its old texture, which stays 32
    // wide. FreeID alone releases the slot but not the texture; DelCommonTexture below releases
    // both.
    EXPECT_EQ(blank, palette.GetCommonTextureID(64, 64, ZoPixelFormat::RGBA8888));
    EXPECT_EQ(texture, palette.GetEntry(blank)->mTexture);
    EXPECT_EQ(32u, texture->GetWidth());

    palette.DelCommonTexture(blank);
    EXPECT_EQ(nullptr, palette.GetEntry(blank)->mTexture);
    EXPECT_FALSE(palette.mAllocator->IsUsed(blank));
    // Of three slots one belongs to the named image, so two blank textures fit and the third
    // request fails.
    EXPECT_NE(kNoIndex, palette.GetCommonTextureID(4, 4, ZoPixelFormat::RGBA8888));
    EXPECT_NE(kNoIndex, palette.GetCommonTextureID(4, 4, ZoPixelFormat::RGBA8888));
    EXPECT_EQ(kNoIndex, palette.GetCommonTextureID(4, 4, ZoPixelFormat::RGBA8888));
}

TEST_F(ZoTexturePaletteTest, SpriteCacheIsAPaletteOf1024) {
    Zo2DSTextureCache::Init();
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    ASSERT_NE(nullptr, cache);
    // A second Init must keep the existing cache, since users may hold its pointer; a second
    // ShutDown must likewise do no harm.
    Zo2DSTextureCache::Init();
    EXPECT_EQ(cache, Zo2DSTextureCache::sInstance);
    EXPECT_EQ(1024u, cache->GetCapacity());
    // The cache reports the type record of ZoTexturePalette although it is held as a
    // ZoTexturePaletteEx.
    EXPECT_EQ(&ZoTexturePalette::sRTTI, cache->GetRTTI());
    Zo2DSTextureCache::ShutDown();
    EXPECT_EQ(nullptr, Zo2DSTextureCache::sInstance);
    Zo2DSTextureCache::ShutDown();
}

// Draws while loads are deferred note what they miss; the loads then come a share at a time.
TEST_F(ZoTexturePaletteTest, DeferredDrawLoadsAreNotedOnceAndLoadedWithinAPixelBudget) {
    ZoTexturePalette palette(8);
    const uint32_t a = palette.GetTextureID(mFolder, "a", false, false);
    const uint32_t b = palette.GetTextureID(mFolder, "b", false, false);
    const uint32_t c = palette.GetTextureID(mFolder, "c", true, false);
    // Reserving a name does not look for its file, so a missing image gets an index too and fails
    // only when loaded.
    const uint32_t gone = palette.GetTextureID(mFolder, "missing", false, false);
    EXPECT_FALSE(palette.DefersDrawLoad(a)) << "nothing waits while loads are not deferred";

    palette.SetDrawLoadsDeferred(true);
    EXPECT_FALSE(palette.DefersDrawLoad(c)) << "a loaded texture draws";
    EXPECT_FALSE(palette.DefersDrawLoad(kNoIndex));
    // Index a is asked for twice but must be noted once; a second note would leave work behind
    // after the two loads below.
    for (uint32_t index : {a, gone, b, a}) {
        EXPECT_TRUE(palette.DefersDrawLoad(index));
    }
    EXPECT_EQ(nullptr, palette.GetEntry(a)->mTexture) << "noted, not loaded";
    palette.SetDrawLoadsDeferred(false);
    ASSERT_TRUE(palette.HasDeferredLoads()) << "what was noted stays";

    // 8 x 8 pixels a texture: a budget of 64 takes one texture a call; the missing file takes
    // none of the budget and is dropped.
    EXPECT_TRUE(palette.LoadDeferred(64));
    EXPECT_NE(nullptr, palette.GetEntry(a)->mTexture);
    EXPECT_EQ(nullptr, palette.GetEntry(b)->mTexture);
    EXPECT_FALSE(palette.LoadDeferred(64));
    EXPECT_NE(nullptr, palette.GetEntry(b)->mTexture);
    EXPECT_FALSE(palette.HasDeferredLoads());
    EXPECT_EQ(PositionPixel(3, 5), ReadTexel(palette.GetEntry(b)->mTexture->GetGLName(), 3, 5));
}
