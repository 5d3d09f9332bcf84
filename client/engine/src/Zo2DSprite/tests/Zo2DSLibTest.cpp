/*
 * Starts and stops the whole sprite library against a meta file in a temporary folder, and checks
 * which file tables fill, which art font loads and which singletons are gone afterwards. The
 * settings it changes are global to the process, so they are saved first and put back at the end.
 * ZoRender is started before the library and shut down after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSLib.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSSceneFileMgr.h"
#include "Zo2DSSpriteFiles.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoRender.h"

using namespace zo_sprite_test;

// The library start-up uses its own GL-backed singletons.
class Zo2DSLibTest : public ZoGLTest {};

TEST_F(Zo2DSLibTest, StartsFromTheMetaFileAndStopsEverything) {
    TempFolder folder;
    const std::string savedMeta = ZoConfig::m2DSResourceMeta;
    const std::vector<std::string> savedFonts = ZoConfig::mArtFontVec;
    ZoConfig::m2DSResourceMeta = folder.Path();
    // An art font is named by Path followed by File.
    const std::string art = folder.Path() + "artfont";
    ZoConfig::mArtFontVec = {art, "nofont"};
    // Guid 1 has an empty Path and its full name in File, while guid 2 splits folder and name. The
    // Module section gives the image table two files and Action gives the actor table one; the
    // frame and scene tables have no section here and stay at 0.
    ASSERT_TRUE(WriteText(folder.Path() + "2DSResource.meta",
                          "<Module><Meta Guid=\"1\" Path=\"\" File=\"" + art +
                              "\"/>"
                              "<Meta Guid=\"2\" Path=\"" +
                              folder.Path() +
                              "\" File=\"nofont\"/></Module>"
                              "<Action><Meta Guid=\"3\" Path=\"a/\" File=\"b\"/></Action>"));
    // Written before Init, which loads the art fonts it finds. The file called nofont is never
    // created.
    ASSERT_TRUE(WriteText(art, "<ImageList/>"));
    ZoRender::Init();
    Zo2DSLib::Init();
    ASSERT_NE(nullptr, Zo2DSRenderUtil::sInstance);
    ASSERT_NE(nullptr, Zo2DSRenderStep::sInstance);
    ASSERT_NE(nullptr, Zo2DSTextureCache::sInstance);
    ASSERT_NE(nullptr, Zo2DSSceneFileMgr::sInstance);
    EXPECT_EQ(2u, Zo2DSImageFileMgr::sInstance->GetFileCount());
    EXPECT_EQ(0u, Zo2DSFrameFileMgr::sInstance->GetFileCount());
    EXPECT_EQ(1u, Zo2DSActorFileMgr::sInstance->GetFileCount());
    EXPECT_EQ(0u, Zo2DSSceneFileMgr::sInstance->GetFileCount());
    // The art font found by its empty folder is loaded; one listed under a folder is not found.
    EXPECT_NE(nullptr, Zo2DSImageFileMgr::sInstance->GetLoadedFile(0));
    EXPECT_EQ(nullptr, Zo2DSImageFileMgr::sInstance->GetLoadedFile(1));
    EXPECT_EQ(Zo2DSAssetFileMgr::kInvalidIndex, Zo2DSImageFileMgr::sInstance->GetFileID("", "nofont", false));
    // A second start appends the sections again.
    Zo2DSLib::Init();
    // The second Init keeps the existing table instead of clearing it, so 2 + 2 files are listed.
    EXPECT_EQ(4u, Zo2DSImageFileMgr::sInstance->GetFileCount());

    // One ShutDown undoes both starts: the calls to Init are not counted.
    Zo2DSLib::ShutDown();
    EXPECT_EQ(nullptr, Zo2DSRenderUtil::sInstance);
    EXPECT_EQ(nullptr, Zo2DSRenderStep::sInstance);
    EXPECT_EQ(nullptr, Zo2DSImageFileMgr::sInstance);
    EXPECT_EQ(nullptr, Zo2DSFrameFileMgr::sInstance);
    EXPECT_EQ(nullptr, Zo2DSActorFileMgr::sInstance);
    EXPECT_EQ(nullptr, Zo2DSTextureCache::sInstance);
    EXPECT_EQ(nullptr, Zo2DSSceneFileMgr::sInstance);

    // Without a meta file the tables stay empty.
    ZoConfig::m2DSResourceMeta = folder.Path() + "none/";
    // Starting again after a shutdown gives new tables, so the count is 0 and not the 4 from
    // before.
    Zo2DSLib::Init();
    EXPECT_EQ(0u, Zo2DSImageFileMgr::sInstance->GetFileCount());
    Zo2DSLib::ShutDown();
    ZoRender::ShutDown();
    ZoConfig::m2DSResourceMeta = savedMeta;
    ZoConfig::mArtFontVec = savedFonts;
}
