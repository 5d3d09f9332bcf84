/*
 * Steps a started game through the loading stages by hand and checks cursors, mask and loaded
 * files after each step, then does the same for texture unloading and for the per-key resource
 * lists. Most tests begin in the state the GameRun fixture leaves, with the initial load done and
 * only the sound effects outstanding. TextureBudget adds textures of chosen size and idle time,
 * and Containers adds actor files that the world lists name. The list tests build their
 * KeyContainers directly instead of going through ResManager's bundles. The texture ban is a
 * global flag, so several tests set it on purpose to see who restores it and who clears it.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "GameTestSupport.h"
#include "MessageBoxGUIImpl.h"
#include "PanelCenter.h"
#include "ParticleConfig.h"
#include "PopupGUI.h"
#include "ResContainer.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoTexture.h"

namespace {

using GameTest::GameRun;
using VeyGame::KeyContainers;
using VeyGame::ResManager;

// Adds entries for folder + file names to a sprite file manager's table.
void AddEntries(Zo2DSAssetFileMgr* files, const char* section, const std::vector<std::string>& paths) {
    // The element name must be the one the manager reads: "Sprite" for frame files and "Action"
    // for actor files in the calls below.
    TiXmlElement list(section);
    for (const std::string& path : paths) {
        const std::size_t slash = path.rfind('/');
        TiXmlElement meta("Meta");
        meta.SetAttribute("Guid", "9000");
        // The folder keeps its trailing slash: "Sprite/Frame/Gems.xml" becomes "Sprite/Frame/" and
        // "Gems.xml". A path without a slash would give an empty folder and the whole name as
        // file.
        meta.SetAttribute("Path", path.substr(0, slash + 1));
        meta.SetAttribute("File", path.substr(slash + 1));
        // TinyXML inserts a copy, so the local element may end with each turn of the loop.
        list.InsertEndChild(meta);
    }
    files->LoadMeta(&list);
}

TEST_F(GameRun, SoundEffectsFollowOneAFrameAfterTheInitialLoad) {
    ResManager& resources = *ResManager::self;
    // The whole mask is compared, which also shows that the initial load requests neither frame
    // files nor particles.
    EXPECT_EQ(ResManager::kSfxBit, resources.GetGlobalLoadMask());
    EXPECT_FALSE(resources.IsAllAtOnce());
    EXPECT_EQ(ResManager::kLastBgm, resources.GetBgmCursor()) << "all music at start";
    // The first step gives 1 although three early effects are registered already, since those did
    // not move the cursor.
    for (std::int32_t i = 1; i <= ResManager::kLastSfx; ++i) {
        resources.ProcessGlobalLoad();
        ASSERT_EQ(i, resources.GetSfxCursor());
    }
    EXPECT_EQ(0u, resources.GetGlobalLoadMask());
    // With the mask at 0 the step returns at once, so the cursor must not pass the last effect.
    resources.ProcessGlobalLoad();
    EXPECT_EQ(ResManager::kLastSfx, resources.GetSfxCursor());
}

// The initial load builds the log-in page without its textures but not the message box, which no
// start-up screen shows: the first message shown builds it.
TEST_F(GameRun, TheInitialLoadBuildsTheLogInPageButLeavesTheMessageBoxToTheFirstMessage) {
    // With false, GetPanel looks a page up without building it, so the check does not create what
    // it tests for.
    EXPECT_NE(nullptr, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_Login, false));
    VeyGame::PopupGUI* popup = VeyGame::PopupGUI::self;
    ASSERT_NE(nullptr, popup);
    EXPECT_FALSE(popup->HasMessageBox());
    ResManager::self->BuildStartPages();
    EXPECT_FALSE(popup->HasMessageBox()) << "building the start pages again builds no box";
    // BuildStartPages puts back the ban it found, which was false here.
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden);
    // A message while texture loading is held off (a load step) leaves it held off.
    ZoConfig::mTexLoadFobbiden = true;
    popup->ShowMessage(VeyGame::kMessageTypePopUpQu, {"first"}, VeyGame::kMessageButtonOk);
    EXPECT_TRUE(ZoConfig::mTexLoadFobbiden);
    ZoConfig::mTexLoadFobbiden = false;
    ASSERT_TRUE(popup->HasMessageBox());
    EXPECT_TRUE(popup->GetMessageBox()->mVisible);
}

TEST_F(GameRun, TheLogInLoadTakesFrameFilesThenEffectsThenParticlesOneItemAFrame) {
    ResManager& resources = *ResManager::self;
    Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
    // Two more frame files: the first already loaded costs no frame.
    const std::uint32_t first = frames->GetFileCount();
    // Only the first of the two is loaded beforehand, so the staged step has one to skip and one
    // to spend its frame on.
    AddEntries(frames, "Sprite", {"Sprite/Frame/Gems.xml", "Test/Frame/Missing.xml"});
    frames->ResFile(first);
    // Every earlier file is loaded too, so the staged step starts at the new ones.
    for (std::uint32_t i = 0; i < first; ++i) frames->ResFile(i);
    // Leaves effects 208 and 209 outstanding, enough to show later that effects wait for the frame
    // files and go before the particles.
    for (std::int32_t i = 0; i < 207; ++i) resources.ProcessGlobalLoad();
    EXPECT_EQ(207, resources.GetSfxCursor());

    resources.ProcessLoginLoad();
    // 0x10 is left from the sound effects; the log-in load adds 0x1, 0x2, 0x4 and 0x20, together
    // 0x37.
    EXPECT_EQ(0x37u, resources.GetGlobalLoadMask());
    resources.ProcessGlobalLoad();
    EXPECT_EQ(std::int32_t(first + 2), resources.GetFrameCursor()) << "the loaded file is skipped in the same frame";
    EXPECT_EQ(207, resources.GetSfxCursor());
    // The bit falls in the same call that loads the last file, because the cursor has then reached
    // the file count.
    EXPECT_EQ(0u, resources.GetGlobalLoadMask() & ResManager::kFrameBit);
    // These two steps register effects 208 and 209; the frame step no longer runs, its bit being
    // clear.
    resources.ProcessGlobalLoad();
    resources.ProcessGlobalLoad();
    EXPECT_EQ(ResManager::kLastSfx, resources.GetSfxCursor());
    for (std::int32_t i = 1; i <= ResManager::kLastParticle; ++i) {
        resources.ProcessGlobalLoad();
        EXPECT_EQ(i, resources.GetParticleCursor());
    }
    // The fifth template ended its call with the particle bit still set. This extra call finds
    // none left and empties the mask, including the log-in and lobby bits.
    resources.ProcessGlobalLoad();
    EXPECT_EQ(0u, resources.GetGlobalLoadMask());
    EXPECT_EQ(ResManager::kLastParticle, resources.GetParticleCursor());
}

TEST_F(GameRun, TheLobbyLoadsEverythingOutstandingInOneCallButTheSoundEffectsAFewAFrame) {
    ResManager& resources = *ResManager::self;
    // Puts the manager in one-item-a-frame mode first, so the test also shows that the lobby load
    // switches it over.
    resources.ProcessLoginLoad();
    resources.ProcessLobbyLoad();
    EXPECT_TRUE(resources.IsAllAtOnce());
    EXPECT_EQ(std::int32_t(Zo2DSFrameFileMgr::sInstance->GetFileCount()), resources.GetFrameCursor());
    EXPECT_EQ(ResManager::kLastBgm, resources.GetBgmCursor());
    EXPECT_EQ(ResManager::kLastParticle, resources.GetParticleCursor());
    // The lobby call runs the staged step itself, so the first eight effects belong to it and not
    // to the next frame.
    EXPECT_EQ(ResManager::kSfxPerFrameAtOnce, resources.GetSfxCursor());
    int steps = 0;
    // The bound on steps makes a mask that is never emptied fail the test instead of looping
    // forever.
    for (; resources.GetGlobalLoadMask() != 0 && steps < ResManager::kLastSfx; ++steps) {
        const std::int32_t before = resources.GetSfxCursor();
        resources.ProcessGlobalLoad();
        // The last step is cut short: from 208 it may go to 209 and not to 216.
        EXPECT_EQ(std::min(before + ResManager::kSfxPerFrameAtOnce, ResManager::kLastSfx), resources.GetSfxCursor());
    }
    EXPECT_EQ(0u, resources.GetGlobalLoadMask());
    // After the lobby call's 8 effects, 201 remain: 25 steps of 8 reach 208 and a 26th takes the
    // last one, and (209 - 1) / 8 is 26.
    EXPECT_EQ((ResManager::kLastSfx - 1) / ResManager::kSfxPerFrameAtOnce, steps);
    EXPECT_EQ(ResManager::kLastSfx, resources.GetSfxCursor());
    // Later requests set bits that the next step clears without loading anything.
    resources.ProcessLoginLoad();
    // The frame and particle cursors stand at their ends, so even in staged mode no step ends the
    // call early and one call clears the mask.
    resources.ProcessGlobalLoad();
    EXPECT_EQ(0u, resources.GetGlobalLoadMask());
}

TEST(ResBytes, BytesPerPixelByFormat) {
    const std::uint32_t expected[] = {0, 1, 2, 2, 2, 2, 3, 4, 1, 1, 2, 0, 0, 0, 2, 2, 4, 4, 0, 0};
    // Codes 18 and 19 lie past the end of the table and must give 0 instead of reading beyond it.
    for (std::uint32_t format = 0; format < 20; ++format) {
        EXPECT_EQ(expected[format], ResManager::BytesPerPixel(format)) << format;
    }
}

// A texture of a given size without pixels or a GL object.
class SizedTexture : public ZoTexture {
public:
    // Sets the three values from which UnloadTextures works out a size; no pixel memory is needed,
    // however large the side.
    SizedTexture(std::uint32_t side, std::uint32_t format) {
        mWidth = side;
        mHeight = side;
        mFormat = format;
    }
    bool RecreateGLTexture() override { return true; }
};

// Textures of a given size put straight into cache slots.
class TextureBudget : public GameRun {
protected:
    std::uint32_t Place(const std::string& name, std::uint32_t side, std::uint32_t format, std::int32_t idle) {
        ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
        // The slot needs a name, because UnloadTextures passes over textures without a file name.
        const std::uint32_t id = cache->GetTextureID("Test/", name, false, false);
        // The slot takes the texture over; the tests do not delete it themselves.
        cache->GetEntry(id)->mTexture = new SizedTexture(side, format);
        cache->GetEntry(id)->mIdleCount = idle;
        return id;
    }
};

TEST_F(TextureBudget, UnloadingStopsPastTheBudgetAndReloadingRestoresTheSameInOrder) {
    // 4 MiB each (RGBA8888 1024 x 1024).
    const std::uint32_t a = Place("a", 1024, 7, 1500);
    // The idle counts do not follow the order of placing, so the expected order b, c, d can come
    // only from the sort.
    const std::uint32_t b = Place("b", 1024, 7, 3000);
    const std::uint32_t c = Place("c", 1024, 7, 2000);
    const std::uint32_t d = Place("d", 1024, 7, 1800);
    const std::uint32_t kept = Place("e", 1024, 7, 1000);
    ResManager::self->UnloadTextures(10485760);
    // Largest idle count first; the third makes 12 MiB, past 10 MiB.
    EXPECT_EQ((std::vector<std::uint32_t>{b, c, d}), ResManager::self->GetUnloadedTextures());
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    for (std::uint32_t id : {b, c, d}) EXPECT_EQ(nullptr, cache->GetEntry(id)->mTexture);
    // At 1500 this one is idle enough to go and stays only because the budget was passed before
    // its turn; the one at 1000 would stay under any budget.
    EXPECT_NE(nullptr, cache->GetEntry(a)->mTexture);
    EXPECT_NE(nullptr, cache->GetEntry(kept)->mTexture);

    ResManager::self->ReloadTextures();
    // The list is emptied by the reload, so a second reload would have nothing to bring back.
    EXPECT_TRUE(ResManager::self->GetUnloadedTextures().empty());
    for (std::uint32_t id : {b, c, d}) EXPECT_NE(nullptr, cache->GetEntry(id)->mTexture);
}

TEST_F(TextureBudget, AnIdleCountOfExactly1000IsNeverUnloaded) {
    const std::uint32_t kept = Place("e", 64, 7, 1000);
    // With a budget of 0 the first texture idle for long enough would go, as the size is compared
    // only after deleting. The texture therefore stays because of the threshold alone.
    ResManager::self->UnloadTextures(0);
    EXPECT_TRUE(ResManager::self->GetUnloadedTextures().empty());
    EXPECT_NE(nullptr, Zo2DSTextureCache::sInstance->GetEntry(kept)->mTexture);
}

TEST_F(TextureBudget, HugeTexturesAreSizedWithoutWrapping) {
    // 1 GiB each: in 32-bit arithmetic each would count as 0 and all three would go.
    Place("h1", 16384, 7, 3000);
    Place("h2", 16384, 7, 2000);
    Place("h3", 16384, 7, 1500);
    // The total is 1073741824 after h1, which is within the budget, and 2147483648 after h2, one
    // byte past it, so h3 stays.
    ResManager::self->UnloadTextures(2147483647);
    EXPECT_EQ(2u, ResManager::self->GetUnloadedTextures().size());
}

// The sample actor twice more, under names of the world lists, in the update folder.
class Containers : public GameRun {
protected:
    void PrepareDataRoot() override {
        const std::string upgrade = mDataRoot + "/Library/Application Support/Upgrade/";
        // The quotes are needed because the path has a space in "Application Support".
        std::system(("mkdir -p '" + upgrade + "UI/Action/Menu'").c_str());
        std::string list;
        // All four files get the same content, since the tests ask only whether a file is loaded
        // and not what it holds.
        for (const char* name : {"heart", "Luckydice", "loadingdonghua", "box"}) {
            const std::string path = std::string("UI/Action/Menu/") + name + ".zoAction";
            std::system(("cp '" VEYGAME_RESOURCES_DIR "/Sprite/Actor/Gems.xml' '" + upgrade + path + "'").c_str());
            // The list gives one path a line, relative to the folder in which the list itself
            // stands.
            list += path + "\n";
        }
        FILE* file = std::fopen((upgrade + "Upgrade.list").c_str(), "wb");
        // On failure this returns from the function, so the write below does not get a null file.
        ASSERT_NE(nullptr, file);
        std::fwrite(list.data(), 1, list.size(), file);
        std::fclose(file);
    }
    void SetUp() override {
        GameRun::SetUp();
        // The entries must be in the table before a test builds a KeyContainers: its lists look up
        // file ids when made, and a file not listed by then keeps the invalid id.
        AddEntries(Zo2DSActorFileMgr::sInstance, "Action",
                   {"UI/Action/Menu/heart.zoAction", "UI/Action/Menu/Luckydice.zoAction",
                    "UI/Action/Menu/loadingdonghua.zoAction", "UI/Action/Menu/box.zoAction"});
    }
    bool Loaded(const char* file) const {
        Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
        const std::uint32_t id = actors->GetFileID("UI/Action/Menu/", file, false);
        // An unlisted file counts as not loaded, and the invalid id is not passed on to Exsit.
        return id != VeyGame::kInvalidResId && actors->Exsit(id, false);
    }
};

TEST_F(Containers, ASharedActorAndTheGlobalListsStayLoadedAcrossASwitch) {
    KeyContainers global(VeyGame::ResContainerKey::GLOBAL);
    KeyContainers lobby(VeyGame::ResContainerKey::MAINWINDOW);
    KeyContainers result(VeyGame::ResContainerKey::ACCOUNT);
    global.mActors.Load();
    lobby.mActors.Load();
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden);
    EXPECT_TRUE(Loaded("heart.zoAction"));
    EXPECT_TRUE(Loaded("Luckydice.zoAction"));
    EXPECT_TRUE(Loaded("loadingdonghua.zoAction"));
    // Neither list loaded so far names this file; only the round result's does.
    EXPECT_FALSE(Loaded("box.zoAction"));

    // The switch removes before it loads. The container of the world being entered is asked, so
    // the lobby's own list plays no part in what stays.
    result.mActors.RemoveOther(&global.mActors);
    result.mActors.Load();
    EXPECT_TRUE(Loaded("heart.zoAction")) << "listed by both worlds";
    EXPECT_FALSE(Loaded("Luckydice.zoAction"));
    EXPECT_TRUE(Loaded("loadingdonghua.zoAction")) << "listed by the global key";
    EXPECT_TRUE(Loaded("box.zoAction"));

    // The ban is false after an actor load, whatever it was before.
    ZoConfig::mTexLoadFobbiden = true;
    // The files are loaded already, yet the ban must still be cleared.
    result.mActors.Load();
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden);
}

TEST_F(Containers, AWeeklyContestBundleIsEmptyAndRemovesEveryLoadedActorAndTexture) {
    KeyContainers week(VeyGame::ResContainerKey::WEEKGAME);
    EXPECT_TRUE(week.mActors.Ids().empty());
    EXPECT_TRUE(week.mPanels.Panels().empty());
    EXPECT_TRUE(week.mTextures.Ids().empty());
    KeyContainers global(VeyGame::ResContainerKey::GLOBAL);
    global.mActors.Load();
    global.mTextures.Load();
    Frame();  // the log-in world's sample actor and gems load
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    // Counts the named slots that hold a texture at the time of each call, so the same lambda
    // serves before and after each removal.
    auto loadedTextures = [cache]() {
        std::uint32_t n = 0;
        for (const auto& name : cache->mNameMap) n += cache->GetEntry(name.second)->mTexture ? 1 : 0;
        return n;
    };
    // More than the five global textures must be loaded, or the removal below would have nothing
    // to remove and prove nothing.
    ASSERT_GT(loadedTextures(), 5u);

    // With the global lists as the other container, those stay: the four sheets and the network-loading
    // spinner's.
    week.mTextures.RemoveOther(&global.mTextures);
    EXPECT_EQ(5u, loadedTextures());
    // An empty bundle with no other container protects nothing, so even the global lists'
    // resources go.
    week.mActors.RemoveOther(nullptr);
    week.mTextures.RemoveOther(nullptr);
    EXPECT_EQ(0u, loadedTextures());
    Zo2DSActorFileMgr* actors = Zo2DSActorFileMgr::sInstance;
    for (std::uint32_t i = 0; i < actors->GetFileCount(); ++i) EXPECT_FALSE(actors->Exsit(i, false)) << i;
}

TEST_F(GameRun, PagesComeFromTheRegistryAndGoWithAWorldThatDoesNotListThem) {
    VeyGame::PanelCenter* pages = VeyGame::PanelCenter::self;
    ASSERT_NE(nullptr, pages);
    KeyContainers global(VeyGame::ResContainerKey::GLOBAL);
    KeyContainers lobby(VeyGame::ResContainerKey::MAINWINDOW);
    KeyContainers week(VeyGame::ResContainerKey::WEEKGAME);
    // Set beforehand so that the check after the load shows the load clearing it, not merely
    // leaving it false.
    ZoConfig::mTexLoadFobbiden = true;
    global.mPanels.Load();
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden);
    ASSERT_NE(nullptr, pages->GetPanel(VeyGame::PanelType_NetworkLoad, false)) << "the loading page is built";
    lobby.mPanels.RemoveOther(&global.mPanels);
    EXPECT_NE(nullptr, pages->GetPanel(VeyGame::PanelType_NetworkLoad, false)) << "the global list keeps it";
    week.mPanels.RemoveOther(nullptr);
    // The same page goes once neither the asked container nor another one lists it.
    EXPECT_EQ(nullptr, pages->GetPanel(VeyGame::PanelType_NetworkLoad, false));
}

// The lobby's load keeps the currency bar's place between the lobby page and the background it
// builds; the bar, built later by anyone, stands there.
TEST_F(GameRun, ALobbyLoadKeepsThePlaceOfThePageItDoesNotBuild) {
    VeyGame::PanelCenter* pages = VeyGame::PanelCenter::self;
    ASSERT_NE(nullptr, pages);
    KeyContainers lobby(VeyGame::ResContainerKey::MAINWINDOW);
    lobby.mPanels.Load();
    // Keeping a place must not build the page, so looking it up still finds nothing.
    EXPECT_EQ(nullptr, pages->GetPanel(VeyGame::PanelType_CommonHeart, false));
    EXPECT_TRUE(pages->HoldsPlace(VeyGame::PanelType_CommonHeart));
    const auto& windows = ZoGUIDesktop::sInstance->mChildren;
    // Gives a window's position among the desktop's children. The list is held by reference, so
    // the lambda also sees the bar that is added after it is made; a window not found would give
    // the list's size.
    const auto at = [&windows](const ZoGUIControl* window) {
        return std::distance(windows.begin(), std::find(windows.begin(), windows.end(), window));
    };
    ZoGUIControl* page = pages->GetPanel(VeyGame::PanelType_MainWindow, false);
    ZoGUIControl* back = pages->GetPanel(VeyGame::PanelType_MainWindowBG, false);
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, back);
    // Building the bar with true goes through PanelCenter alone, without the lobby's container,
    // and still uses the kept place.
    ZoGUIControl* bar = pages->GetPanel(VeyGame::PanelType_CommonHeart, true);
    ASSERT_NE(nullptr, bar);
    // The three must be direct neighbours, in the order page, bar, background.
    EXPECT_EQ(at(page) + 1, at(bar));
    EXPECT_EQ(at(bar) + 1, at(back));
}

TEST(ResContainerLists, PagesLoadInTypeOrderAndTheLogInKeysShareTheirList) {
    VeyGame::PanelContainer lobby;
    lobby.InitContainer(VeyGame::ResContainerKey::MAINWINDOW);
    std::vector<std::int32_t> created;
    for (const auto& entry : lobby.Panels()) {
        // The value tells whether Load creates the page; entries with false are listed without
        // being created. The map runs in ascending type order, which is the order of creation.
        if (entry.second) created.push_back(entry.first);
    }
    EXPECT_EQ((std::vector<std::int32_t>{6, 23}), created);
    EXPECT_TRUE(lobby.HoldsPlaceOf(VeyGame::PanelType_CommonHeart));
    // A page with a kept place is still listed, so RemoveOther leaves it alone once it has been
    // built.
    EXPECT_TRUE(lobby.Holds(VeyGame::PanelType_CommonHeart));
    EXPECT_FALSE(lobby.HoldsPlaceOf(VeyGame::PanelType_Setting));
    EXPECT_TRUE(lobby.Holds(VeyGame::PanelType_Setting));
    VeyGame::PanelContainer account;
    account.InitContainer(VeyGame::ResContainerKey::ACCOUNT);
    // The same page is treated differently by key: here it is marked for creation, while the lobby
    // keeps its place. A page not listed would make at throw and fail the test.
    EXPECT_TRUE(account.Panels().at(VeyGame::PanelType_CommonHeart)) << "the round result builds its bar";
    VeyGame::PanelContainer login, festival, intro;
    login.InitContainer(VeyGame::ResContainerKey::LOGIN);
    festival.InitContainer(VeyGame::ResContainerKey::LOGIN_Festival);
    intro.InitContainer(VeyGame::ResContainerKey::WORLDINTRUD);
    // Map equality compares the creation marks as well as the page types.
    EXPECT_EQ(login.Panels(), festival.Panels());
    EXPECT_EQ(3u, login.Panels().size());
    EXPECT_TRUE(intro.Panels().empty());
}

}  // namespace
