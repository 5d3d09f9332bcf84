#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>

#include "GameLog.h"
#include "SystemUtil.h"
#include "ZoFontTestScene.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

// A data root of its own, so that the log's folder and the font file land in a fresh place.
class TempHome {
public:
    TempHome() {
        char pattern[] = "/tmp/gamelog-XXXXXX";
        mPath = mkdtemp(pattern) != nullptr ? pattern : "";
        ubxSetUserDirectory(mPath.c_str());
        ubxFileInit();
    }
    ~TempHome() {
        ubxSetUserDirectory(nullptr);
        std::system(("rm -rf '" + mPath + "'").c_str());
    }
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

// Marks the system font ready (a font file in the caches) or not (a job that finds no font).
void SetFontReady(bool ready, const std::string& home) {
    std::string path;
    if (ready) {
        std::ofstream(home + "/Library/Caches/LogFont.ttf") << "font";
        SystemUtil::CreateSystemFont("LogFont.ttf", path);
    } else {
        SystemUtil::SetSystemFontFolder(home + "/Documents");
        SystemUtil::CreateSystemFont("NoFont.ttf", path);
        SystemUtil::WaitSystemFontJob();
        SystemUtil::SetSystemFontFolder("/usr/share/fonts/truetype/dejavu/");
    }
    ASSERT_EQ(SystemUtil::IsSystemFontReady(), ready);
}

TEST(GameLogTest, PanelsKeepTheirFirstRectangleAndGrowTheirLines) {
    TempHome home;
    GameLog log;
    struct stat info;
    EXPECT_EQ(stat((home.Path() + "/Library/Caches/Log").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));

    log.CreateScreenLog(100, 20, 10, 640, 30);
    log.SetScreenLog(100, 3, "Cp: (%s : %d)", "host", 8080);
    GameScreenLog* panel = log.GetScreenLog(100);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mLines, (std::vector<std::string>{"", "", "Cp: (host : 8080)"}));
    EXPECT_EQ(panel->mRect.left, 20);
    EXPECT_EQ(panel->mRect.top, 10);
    EXPECT_EQ(panel->mRect.right, 660);
    EXPECT_EQ(panel->mRect.bottom, 40);
    EXPECT_EQ(panel->mFontInfo.mSize, 16);
    EXPECT_EQ(panel->mFontDraw.mDrawFlag, 1u);
    EXPECT_TRUE(panel->mVisible);

    // A second panel of the same id changes nothing; line numbers below 1 and unknown panels are ignored.
    log.CreateScreenLog(100, 0, 0, 5, 5);
    log.SetScreenLog(100, 0, std::string("zero"));
    log.SetScreenLog(100, -2, std::string("negative"));
    log.SetScreenLog(7, 1, std::string("nobody"));
    EXPECT_EQ(log.GetScreenLog(100), panel);
    EXPECT_EQ(panel->mRect.bottom, 40);
    EXPECT_EQ(panel->mLines.size(), 3u);
    EXPECT_EQ(log.GetScreenLog(7), nullptr);

    log.SetScreenLog(100, 1, std::string("first"));
    log.SetScreenLog(100, 3, std::string("third"));
    EXPECT_EQ(panel->mLines, (std::vector<std::string>{"first", "", "third"}));

    // A formatted text is cut to 511 bytes.
    const std::string longText(700, 'x');
    log.SetScreenLog(100, 2, "%s", longText.c_str());
    EXPECT_EQ(panel->mLines[1], std::string(511, 'x'));
}

// The panels drawn for real by the font engine (DejaVu Sans as face 0) in a headless GL view.
class GameLogDrawTest : public ZoFontTest {
protected:
    GameLogDrawTest() {
        mViewWidth = 200;
        mViewHeight = 160;
    }

    // Clears to black, draws and returns the first row of each band of rows that holds lit
    // pixels, top first.
    std::vector<int> InkedBandTops(const std::function<void()>& draw) {
        ClearView();
        draw();
        Zo2DSRenderStep::sInstance->RenderImmediate();
        const std::vector<uint8_t> rgba = mGL.ReadRGBA();
        std::vector<int> tops;
        bool previousInked = false;
        for (int y = 0; y < mViewHeight; ++y) {
            bool inked = false;
            for (int x = 0; x < mViewWidth && !inked; ++x) {
                const uint8_t* p = &rgba[(std::size_t(y) * mViewWidth + x) * 4];
                inked = p[0] > 128 && p[1] > 128 && p[2] > 128;
            }
            if (inked && !previousInked) tops.push_back(y);
            previousInked = inked;
        }
        return tops;
    }
};

TEST_F(GameLogDrawTest, LinesAreDrawnOnePanelHeightApartOnceTheFontIsReady) {
    TempHome home;
    GameLog log;
    log.CreateScreenLog(100, 20, 10, 640, 30);
    for (int line = 1; line <= 4; ++line) log.SetScreenLog(100, line, std::string("HHHH"));

    SetFontReady(false, home.Path());
    EXPECT_TRUE(InkedBandTops([&log] { log.Render(); }).empty());

    SetFontReady(true, home.Path());
    const std::vector<int> tops = InkedBandTops([&log] { log.Render(); });
    SaveViewForPeople("GameLog");

    // The same text drawn straight with the font engine at the panel's top left: the first line.
    const GameScreenLog* panel = log.GetScreenLog(100);
    const std::vector<int> first = InkedBandTops([panel] {
        ZoFontImpl::sInstance->DrawTextA("HHHH", panel->mFontInfo, panel->mFontDraw, ZoRect(20, 10, 660, 40), true,
                                         false, ZoVector2());
    });
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GE(first[0], 10);
    EXPECT_LT(first[0], 40);
    EXPECT_EQ(tops, (std::vector<int>{first[0], first[0] + 30, first[0] + 60, first[0] + 90}));

    // A hidden panel draws nothing.
    log.GetScreenLog(100)->mVisible = false;
    EXPECT_TRUE(InkedBandTops([&log] { log.Render(); }).empty());
}

}  // namespace
}  // namespace VeyGame
