/*
 * Runs SystemUtil against a throwaway home folder, with the installed DejaVu fonts as the default
 * source of system fonts. The font tests start a job with CreateSystemFont, let FinishJob wait for
 * it and pump the main queue, then look at the ready flag, the written file and the visible
 * alerts. The device tests register hooks or leave them out, and listen for the posted events
 * through a probe entity. Hooks, font folder, queue and singletons are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "AlertView.h"
#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "MainQueue.h"
#include "SystemUtil.h"
#include "TalumTestSupport.h"
#include "TranslationConfig.h"
#include "UrlOpener.h"
#include "ZoConfig.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

constexpr const char kDejaVuFolder[] = "/usr/share/fonts/truetype/dejavu/";

// Game events that reached an entity: id and the integer the data points to.
struct Heard {
    std::int32_t id;
    // -1 when the event carried no data.
    int value;
};

// A file that cannot be opened reads as an empty string, so the size checks also cover a missing
// file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SystemUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/systemutil-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mHome = pattern;
        // The home folder is set before the file layer starts, so that its paths lie inside the
        // temporary folder.
        ubxSetUserDirectory(mHome.c_str());
        ubxFileInit();
        MainQueue::Get()->reset();
        SystemUtil::SetPlatformHooks({});
        SystemUtil::SetSystemFontFolder(kDejaVuFolder);
    }
    void TearDown() override {
        // The job is waited for first: one still running could write into the folder being removed
        // or put an alert on the queue after its reset.
        SystemUtil::WaitSystemFontJob();
        MainQueue::Get()->reset();
        // The translation hook reads ConfigCenter::self, so it goes before that object is deleted.
        SystemUtil::SetPlatformHooks({});
        SystemUtil::SetSystemFontFolder(kDejaVuFolder);
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete Talum::EntityManager::self;
        Talum::EntityManager::self = nullptr;
        ubxSetUserDirectory(nullptr);
        std::system(("rm -rf '" + mHome + "'").c_str());
    }

    // Game events reaching a live entity, with the integer their data points to.
    const std::vector<Heard>& ListenForEvents() {
        Talum::EntityManager::Create();
        // The value is copied out while the event is being delivered. The caller holds a reference
        // to mHeard itself, so events that arrive later show up in it without another call.
        TalumTest::EventProbe::AddProbedEntity(1, [this](Talum::Event* event) {
            mHeard.push_back({event->mID, event->mData != nullptr ? *static_cast<int*>(event->mData) : -1});
        });
        return mHeard;
    }

    std::string Caches() const { return mHome + "/Library/Caches/"; }

    // The sample translation table, read from the resources folder.
    void LoadTranslations() {
        char cwd[1024];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // The tables are found relative to the working directory, so it is changed for the load
        // and put back afterwards. A failed ASSERT in here leaves only this helper; the calling
        // test goes on.
        ASSERT_EQ(chdir(VEYGAME_RESOURCES_DIR), 0);
        ConfigCenter::Create();
        ConfigCenter::self->LoadConfig(0x1);
        ASSERT_EQ(chdir(cwd), 0);
        // The shell hands the table's texts to the platform layer, as at launch.
        SystemUtil::PlatformHooks hooks;
        hooks.translation = [](std::int32_t id) {
            return ConfigCenter::self->GetTranslationConfig()->GetTranslation(id);
        };
        SystemUtil::SetPlatformHooks(hooks);
    }

    // The job runs out and its alert, if any, reaches the main thread.
    void FinishJob() {
        // The order matters: once the job has ended, whatever it queued for the main thread is
        // there for Pump to run.
        SystemUtil::WaitSystemFontJob();
        MainQueue::Get()->Pump();
    }

    std::string mHome;
    std::vector<Heard> mHeard;
};

TEST_F(SystemUtilTest, AnExistingFontFileIsReadyAtOnce) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // CreateSystemFont looks for it.
    std::ofstream(Caches() + "Game.ttf") << "font";
    std::string path;
    EXPECT_TRUE(SystemUtil::CreateSystemFont("Game.ttf", path));
    EXPECT_EQ(path, Caches() + "Game.ttf");
    EXPECT_TRUE(SystemUtil::IsSystemFontReady());
    // No job was started: the file is left as it was.
    FinishJob();
    // The text is no real font, so a job that had run after all would show up as different
    // content.
    EXPECT_EQ(ReadAll(path), "font");
}

TEST_F(SystemUtilTest, TheJobWritesTheSystemFontAndSetsTheFlag) {
    std::string path;
    EXPECT_FALSE(SystemUtil::CreateSystemFont("DejaVuSans.ttf", path));
    FinishJob();
    EXPECT_TRUE(SystemUtil::IsSystemFontReady());
    const std::string font = ReadAll(path);
    ASSERT_GT(font.size(), 12u);
    // The length is given because the signature holds zero bytes; without it the string would end
    // at the first one and be empty.
    EXPECT_EQ(font.substr(0, 4), std::string("\x00\x01\x00\x00", 4));
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    // The next start finds the file.
    std::string again;
    // True without a FinishJob in between: the file on disk is enough.
    EXPECT_TRUE(SystemUtil::CreateSystemFont("DejaVuSans.ttf", again));
    EXPECT_EQ(again, path);
}

TEST_F(SystemUtilTest, TheGamesChineseFaceHasTheFullwidthYenSignOfThePrices) {
    // This test needs the WenQuanYi font installed, since it looks in the default folder and not
    // in the fixture's.
    SystemUtil::SetSystemFontFolder(SystemUtil::kSystemFontFolder);
    std::string path;
    SystemUtil::CreateSystemFont("STHeitiSC-Medium", path);
    FinishJob();
    ASSERT_TRUE(SystemUtil::IsSystemFontReady());
    FT_Library library = nullptr;
    ASSERT_EQ(0, FT_Init_FreeType(&library));
    FT_Face face = nullptr;
    ASSERT_EQ(0, FT_New_Face(library, path.c_str(), 0, &face));
    // FreeType returns glyph index 0 for a character the face does not have.
    EXPECT_NE(0u, FT_Get_Char_Index(face, 0xFFE5)) << "the store's prices start with U+FFE5";
    EXPECT_NE(0u, FT_Get_Char_Index(face, '6'));
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST_F(SystemUtilTest, AnUnknownNameTakesTheFirstFontOfTheFolder) {
    std::string path;
    EXPECT_FALSE(SystemUtil::CreateSystemFont("NoSuchFace", path));
    FinishJob();
    EXPECT_TRUE(SystemUtil::IsSystemFontReady());
    // The file keeps the requested name although its content comes from another font, so it is
    // read under the path for "NoSuchFace".
    EXPECT_GT(ReadAll(path).size(), 12u);
}

TEST_F(SystemUtilTest, FailuresShowTranslatedAlertsAndLeaveTheFlagDown) {
    LoadTranslations();
    struct Case {
        const char* name;
        std::string folder;
        const char* message;
    };
    // A file where the job wants a folder cannot be written over.
    std::ofstream(Caches() + "blocked") << "x";
    // The first case fails on reading, because the temporary home holds no fonts. The second finds
    // a font but cannot write it, because "blocked" is a plain file in the middle of the path.
    const Case cases[] = {
        {"Missing.ttf", mHome, "The system font could not be read. Please restart the game."},
        {"blocked/Font.ttf", kDejaVuFolder,
         "There is not enough free storage. Please free some space and restart the game."},
    };
    for (const Case& c : cases) {
        SystemUtil::SetSystemFontFolder(c.folder);
        std::string path;
        EXPECT_FALSE(SystemUtil::CreateSystemFont(c.name, path)) << c.name;
        // The alert becomes visible only when the main queue is pumped, so the checks have to
        // follow this call.
        FinishJob();
        EXPECT_FALSE(SystemUtil::IsSystemFontReady()) << c.name;
        ASSERT_EQ(AlertView::visibleAlerts().size(), 1u) << c.name;
        AlertView* alert = AlertView::visibleAlerts()[0];
        EXPECT_EQ(alert->title(), "Notice");
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"OK"});
        // The button of the storage alert starts another job. That case stands last, so its new
        // job is left to TearDown and cannot put an alert into a following case.
        EXPECT_TRUE(alert->pressButton(0));
        EXPECT_TRUE(AlertView::visibleAlerts().empty());
    }
}

// A first start on a full disk: the font file cannot be written. The box that says so is readable
// (the system font file itself is the first system font meanwhile), its button tries again, and
// once there is room the file is written.
TEST_F(SystemUtilTest, OnAFullDiskTheBoxIsReadableAndItsButtonTriesAgain) {
    LoadTranslations();
    // The list is static and outlives the test, so it is saved here and put back at the end.
    const std::vector<std::string> fonts = ZoConfig::mSysFontVec;
    ZoConfig::mSysFontVec = {"Game.ttf"};
    // A file where the job wants a folder cannot be written over, as on a full disk.
    std::ofstream(Caches() + "full") << "x";
    std::string path;
    EXPECT_FALSE(SystemUtil::CreateSystemFont("full/Font.ttf", path));
    ZoConfig::ReplaceSysFont(0, path);  // as the log-in page does with the path it gets
    // The first round sees the job started above, the second the one started by the first press.
    // The blocking file goes just before the second press, so the third job, finished after the
    // loop, is the one that succeeds.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        FinishJob();
        EXPECT_FALSE(SystemUtil::IsSystemFontReady());
        ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
        EXPECT_EQ(AlertView::visibleAlerts()[0]->message(),
                  "There is not enough free storage. Please free some space and restart the game.");
        ASSERT_FALSE(ZoConfig::mSysFontVec.empty());
        // rfind from position 0 can match only at the start, so this tests that the path begins
        // with the font folder.
        EXPECT_EQ(ZoConfig::mSysFontVec[0].rfind(kDejaVuFolder, 0), 0u) << ZoConfig::mSysFontVec[0];
        FT_Library library = nullptr;
        ASSERT_EQ(0, FT_Init_FreeType(&library));
        FT_Face face = nullptr;
        EXPECT_EQ(0, FT_New_Face(library, ZoConfig::mSysFontVec[0].c_str(), 0, &face));
        // The check above does not end the test, so face may still be null here.
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(library);
        if (attempt == 2) std::remove((Caches() + "full").c_str());  // room again
        EXPECT_TRUE(AlertView::visibleAlerts()[0]->pressButton(0));
    }
    FinishJob();
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    EXPECT_TRUE(SystemUtil::IsSystemFontReady());
    EXPECT_GT(ReadAll(path).size(), 12u);
    ZoConfig::mSysFontVec = fonts;
}

TEST_F(SystemUtilTest, WithoutACachesFolderNoJobStarts) {
    // A home folder whose caches path does not fit the path buffer.
    ubxSetUserDirectory((mHome + "/" + std::string(300, 'h')).c_str());
    // Set beforehand to show that the call clears the path when there is no caches folder.
    std::string path = "unchanged";
    EXPECT_FALSE(SystemUtil::CreateSystemFont("DejaVuSans.ttf", path));
    EXPECT_EQ(path, "");
    FinishJob();
    EXPECT_FALSE(SystemUtil::IsSystemFontReady());
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
}

TEST_F(SystemUtilTest, DeviceCallsWithoutHooksDoNothing) {
    const std::vector<Heard>& heard = ListenForEvents();

    EXPECT_FALSE(SystemUtil::CheckWeakDevice());
    SystemUtil::Locating();
    // Values other than zero, so that a call that wrote a default of 0 would be noticed.
    double longitude = 5.0, latitude = 6.0;
    SystemUtil::GetLocation(longitude, latitude);
    EXPECT_EQ(longitude, 5.0);
    EXPECT_EQ(latitude, 6.0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SystemUtilTest, RegisteredHooksAnswerAndTheLocationIsPosted) {
    const std::vector<Heard>& heard = ListenForEvents();

    // The hook holds this by reference, so one registered hook answers the first Locating with
    // success and, once the flag is turned, the second with failure. It answers inside the call,
    // so both events are there without pumping the queue.
    bool fail = false;
    SystemUtil::PlatformHooks hooks;
    hooks.isWeakDevice = [] { return true; };
    hooks.getLocation = [&fail](std::function<void()> success, std::function<void(std::int32_t)> failure) {
        if (fail) {
            failure(3);
        } else {
            success();
        }
    };
    hooks.longitude = [] { return 116.5; };
    hooks.latitude = [] { return 39.75; };
    SystemUtil::SetPlatformHooks(hooks);

    EXPECT_TRUE(SystemUtil::CheckWeakDevice());
    SystemUtil::Locating();
    fail = true;
    SystemUtil::Locating();
    ASSERT_EQ(heard.size(), 2u);
    // Success posts event 255 with the value 1; failure posts 256 with the error code the hook
    // gave, here 3.
    EXPECT_EQ(heard[0].id, 255);
    EXPECT_EQ(heard[0].value, 1);
    EXPECT_EQ(heard[1].id, 256);
    EXPECT_EQ(heard[1].value, 3);
    double longitude = 0.0, latitude = 0.0;
    SystemUtil::GetLocation(longitude, latitude);
    EXPECT_EQ(longitude, 116.5);
    EXPECT_EQ(latitude, 39.75);
}

TEST_F(SystemUtilTest, WebPagesOpenInTheBrowser) {
    // The opener is shared by the process: cleared before, so that the count of 1 is this test's
    // own, and after, so that nothing is left for the next.
    UrlOpener::Get()->reset();
    SystemUtil::OpenWebView("https://example.invalid/help");
    ASSERT_EQ(UrlOpener::Get()->openedURLs().size(), 1u);
    EXPECT_EQ(UrlOpener::Get()->openedURLs()[0], "https://example.invalid/help");
    UrlOpener::Get()->reset();
}

}  // namespace
}  // namespace VeyGame
