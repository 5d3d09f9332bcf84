#include <cstring>
#include <string>
#include <vector>

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dirent.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AnalyticsInterface.h"
#include "CrashReporter.h"
#include "FramePNGWriter.h"
#include "ScreenGeometry.h"
#include "ShellTestSupport.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSRenderStep.h"
#include "ZoConfig.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba PixelAt(const std::vector<uint8_t>& rows, int width, int x, int y) {
    const uint8_t* p = rows.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

TEST_F(LaunchedShell, StartsDrawsFramesAndShutsDown) {
    EXPECT_TRUE(ubxFrameWorkIsStarted());
    EAGLView& view = mDelegate->viewController()->view();
    EXPECT_EQ(1u, view.getFramebuffer());
    EXPECT_EQ(640, view.getFramebufferWidth());
    EXPECT_EQ(960, view.getFramebufferHeight());
    EXPECT_EQ(640.0f, ZoConfig::mGUIDesktop.x);
    EXPECT_EQ(1, ZoConfig::mVezazuBuildVersion);
    EXPECT_FALSE(ZoConfig::mTexLoadFobbiden);
    EXPECT_EQ("1.0.0.0 1.0.0.0 Build0001", mDelegate->versionText());
    EXPECT_EQ(mDelegate->versionText(), AnalyticsInterface::getBundleVersion());
    EXPECT_EQ(mDelegate->versionText(), CrashReporter::sharedInstance()->getBundleVer());
    EXPECT_TRUE(IsFolder(mDataRoot + "/Documents/Replay"));
    EXPECT_TRUE(IsFolder(mDataRoot + "/Documents/Remain"));

    for (int i = 0; i < 3; ++i) mDelegate->viewController()->ImpLoop();
    EXPECT_EQ(3u, Sample().mFramesDrawn);
    const std::vector<uint8_t> rows = view.readPixels();
    ASSERT_EQ(size_t(640 * 960 * 4), rows.size());

    // The red sample gem sits in the middle of the screen on black.
    const Rgba centre = PixelAt(rows, 640, 320, 480);
    EXPECT_EQ(230, centre.r);
    EXPECT_EQ(40, centre.g);
    EXPECT_EQ(40, centre.b);
    const Rgba corner = PixelAt(rows, 640, 600, 900);
    EXPECT_EQ(0, corner.r + corner.g + corner.b);
    // The line of text is white in the top-left corner.
    int lit = 0;
    for (int y = 16; y < 64; ++y) {
        for (int x = 16; x < 200; ++x) lit += PixelAt(rows, 640, x, y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 50);

    mDelegate->applicationWillTerminate();
    EXPECT_FALSE(ubxFrameWorkIsStarted());
    EXPECT_EQ(nullptr, VeyGame::Game::self);
    // Frames after the end do nothing.
    mDelegate->viewController()->ImpLoop();
}

TEST_F(LaunchedShell, StoresTheBatchProgramsAtLaunchThroughAScratchContext) {
    // Every program the 2D batch draws with is stored at launch, not only those the first frames use.
    int stored = 0;
    if (DIR* folder = opendir((mDataRoot + "/Library/Caches/Programs").c_str())) {
        while (dirent* entry = readdir(folder)) stored += std::strstr(entry->d_name, ".bin") ? 1 : 0;
        closedir(folder);
    }
    EXPECT_EQ(int(Zo2DSRenderStep::kProgramCount), stored);

    // The work runs in a context of its own; the view's is current again afterwards.
    GLContext* context = mDelegate->viewController()->context();
    const EGLContext view = eglGetCurrentContext();
    EGLContext during = EGL_NO_CONTEXT;
    EXPECT_TRUE(context->RunInScratchContext([&] { during = eglGetCurrentContext(); }));
    EXPECT_NE(EGL_NO_CONTEXT, during);
    EXPECT_NE(view, during);
    EXPECT_EQ(view, eglGetCurrentContext());
    mDelegate->viewController()->ImpLoop();
    EXPECT_EQ(1u, Sample().mFramesDrawn);
}

TEST_F(LaunchedShell, RunStopsAfterTheFrameCountAndWritesTheLastFrame) {
    mDelegate.reset();
    ShellSettings settings;
    settings.headless = true;
    settings.unpaced = true;
    settings.resources = VEYGAME_RESOURCES_DIR;
    settings.dataRoot = mDataRoot;
    settings.frames = 4;
    settings.pngPath = mDataRoot + "/last.png";
    AppDelegate delegate(settings);
    ASSERT_TRUE(delegate.didFinishLaunching());
    EXPECT_EQ(0, delegate.Run());
    EXPECT_EQ(4u, delegate.framesRun());
    EXPECT_TRUE(delegate.isTerminated());
    EXPECT_FALSE(ubxFrameWorkIsStarted());
    struct stat info;
    ASSERT_EQ(0, stat(settings.pngPath.c_str(), &info));
    EXPECT_GT(info.st_size, 100);
}

TEST_F(LaunchedShell, DrawsTheSampleActorPlayingInTheLowerHalf) {
    mDelegate->viewController()->ImpLoop();
    ASSERT_NE(nullptr, Sample().mActor) << "bound with the log-in world";
    EXPECT_TRUE(Sample().mActor->mPlay);
    EAGLView& view = mDelegate->viewController()->view();
    // The actor's gems are centred in the middle of the lower half; the window around them takes
    // in the actor at its largest.
    const int left = 296, top = 696, size = 48;
    auto actorPixels = [&]() {
        const std::vector<uint8_t> rows = view.readPixels();
        std::vector<uint8_t> window;
        for (int y = top; y < top + size; ++y) {
            const uint8_t* row = rows.data() + (size_t(y) * 640 + size_t(left)) * 4;
            window.insert(window.end(), row, row + size * 4);
        }
        return window;
    };

    mDelegate->viewController()->ImpLoop();
    const Rgba centre = PixelAt(view.readPixels(), 640, 320, 720);
    EXPECT_EQ(230, centre.r);
    EXPECT_EQ(40, centre.g);
    EXPECT_EQ(40, centre.b);
    const std::vector<uint8_t> first = actorPixels();
    EXPECT_NE(std::vector<uint8_t>(first.size(), 0), first) << "the actor is drawn";

    // It runs on the game's clock: within a second (several 60 ms animation frames) the drawn
    // actor changes.
    bool changed = false;
    for (int i = 0; i < 50 && !changed; ++i) {
        usleep(20000);
        mDelegate->viewController()->ImpLoop();
        changed = actorPixels() != first;
    }
    EXPECT_TRUE(changed);
    EXPECT_GT(Sample().mActor->mCurTime, 0u);
}

TEST_F(LaunchedShell, EachFrameClearsTheWholeViewWhateverTheLastFrameLeftOn) {
    EAGLView& view = mDelegate->viewController()->view();
    mDelegate->viewController()->ImpLoop();
    // Red everywhere, and a small scissor box left on, as a frame ending with a clipped batch does.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 8, 8);
    mDelegate->viewController()->ImpLoop();
    const std::vector<uint8_t> rows = view.readPixels();
    const Rgba corner = PixelAt(rows, 640, 600, 900);
    EXPECT_EQ(0, corner.r + corner.g + corner.b) << "the clear covered the whole view";
    EXPECT_EQ(230, PixelAt(rows, 640, 320, 480).r) << "and the gem is drawn";
}

TEST_F(LaunchedShell, TheLastFrameIsReadAndWrittenABandOfRowsAtATime) {
    EAGLView& view = mDelegate->viewController()->view();
    for (int i = 0; i < 2; ++i) mDelegate->viewController()->ImpLoop();
    const std::vector<uint8_t> whole = view.readPixels();
    ASSERT_EQ(size_t(640 * 960 * 4), whole.size());
    const size_t rowBytes = 640 * 4;

    // Bands of one row, of a size that leaves a short last band, of the frame and of more.
    for (const int32_t band : {1, 7, 960, 5000}) {
        EAGLView::RowReader reader(view, band);
        ASSERT_TRUE(reader.ok());
        std::vector<uint8_t> read;
        for (int32_t y = 0; y < 960; ++y) {
            const uint8_t* row = reader.row(y);
            ASSERT_NE(nullptr, row) << "row " << y << " of bands of " << band;
            read.insert(read.end(), row, row + rowBytes);
        }
        EXPECT_EQ(nullptr, reader.row(960));
        EXPECT_EQ(nullptr, reader.row(-1));
        EXPECT_TRUE(whole == read) << "bands of " << band;
    }

    // The shot holds the frame's pixels, top row first, every one opaque.
    const std::string path = mDataRoot + "/shot.png";
    ASSERT_TRUE(mDelegate->writeLastFrame(path));
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGBA;
    ASSERT_EQ(640u, image.width);
    ASSERT_EQ(960u, image.height);
    std::vector<uint8_t> written(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, written.data(), 0, nullptr));
    std::vector<uint8_t> opaque = whole;
    for (size_t a = 3; a < opaque.size(); a += 4) opaque[a] = 0xFF;
    EXPECT_TRUE(opaque == written);

    // A source that runs out of rows fails the write and leaves no picture.
    const std::string cut = mDataRoot + "/short.png";
    EXPECT_FALSE(WriteFramePNG(
        cut, 640, 960, [&whole, rowBytes](int32_t y) { return y < 100 ? whole.data() + y * rowBytes : nullptr; }));
    struct stat info;
    EXPECT_NE(0, stat(cut.c_str(), &info));
}

// A waiting picture's rows come back as they were taken, whatever they hold: noise, a row the same
// as the one above, flat colour with runs longer than one code counts, a pixel changed in a flat
// row, single repeated bytes among changed ones; a picture flat down the screen holds little.
TEST(FramePictureRows, RowsComeBackAsTakenAndAFlatPictureHoldsLittle) {
    constexpr int32_t kWidth = 700;
    const size_t rowBytes = size_t(kWidth) * 4;
    std::vector<std::vector<uint8_t>> rows;
    uint32_t seed = 12345;
    std::vector<uint8_t> noise(rowBytes);
    for (uint8_t& b : noise) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
    rows.push_back(noise);
    rows.push_back(noise);
    std::vector<uint8_t> flat(rowBytes);
    for (size_t i = 0; i < rowBytes; ++i) flat[i] = uint8_t(i % 4 == 0 ? 200 : i % 4 == 1 ? 30 : 90);
    rows.push_back(flat);
    std::vector<uint8_t> dot = flat;
    dot[rowBytes / 2] = 7;
    rows.push_back(dot);
    std::vector<uint8_t> sparse = flat;
    for (size_t i = 0; i < rowBytes; i += 8) sparse[i] = uint8_t(i);
    rows.push_back(sparse);
    rows.push_back(flat);

    FramePNGWriter::Rows packed(kWidth);
    for (const std::vector<uint8_t>& row : rows) packed.Append(row.data());
    ASSERT_EQ(int32_t(rows.size()), packed.Count());
    FramePNGWriter::Rows::Reader reader(packed);
    std::vector<uint8_t> rgb(size_t(kWidth) * 3, 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        SCOPED_TRACE(y);
        ASSERT_TRUE(reader.Next(rgb.data()));
        for (size_t x = 0; x < size_t(kWidth); ++x) {
            ASSERT_EQ(0, std::memcmp(&rows[y][x * 4], &rgb[x * 3], 3)) << "pixel " << x;
        }
    }
    EXPECT_FALSE(reader.Next(rgb.data())) << "no row past the last";

    FramePNGWriter::Rows screen(kWidth);
    for (int y = 0; y < 960; ++y) screen.Append(flat.data());
    EXPECT_LT(screen.Bytes(), size_t(kWidth) * 3 * 960 / 100) << "a flat screen holds under a hundredth";
}

// A script's shots are taken on the frame and written on the pictures' worker: more than can wait
// at once, in order, each file whole once they are finished, and a path that cannot be written is
// told (no file left there) while the others are written.
TEST_F(LaunchedShell, ShotsAreWrittenOffTheFrameAndWholeOnceFinished) {
    EAGLView& view = mDelegate->viewController()->view();
    for (int i = 0; i < 2; ++i) mDelegate->viewController()->ImpLoop();
    std::vector<uint8_t> opaque = view.readPixels();
    ASSERT_EQ(size_t(640 * 960 * 4), opaque.size());
    for (size_t a = 3; a < opaque.size(); a += 4) opaque[a] = 0xFF;

    const std::string blocked = mDataRoot + "/blocked.png";
    ASSERT_EQ(0, mkdir(blocked.c_str(), 0755)) << "a folder where the picture should go";
    std::vector<std::string> paths;
    for (int i = 0; i < int(FramePNGWriter::kMostWaiting) + 2; ++i) {
        paths.push_back(mDataRoot + "/shot" + std::to_string(i) + ".png");
        ASSERT_TRUE(mDelegate->takeLastFrame(paths.back()));
        if (i == 1) ASSERT_TRUE(mDelegate->takeLastFrame(blocked));
    }
    EXPECT_EQ(std::vector<std::string>{blocked}, mDelegate->picturesNotWritten(true));
    EXPECT_TRUE(mDelegate->picturesNotWritten(true).empty()) << "a failure is told once";
    EXPECT_TRUE(IsFolder(blocked));
    for (const std::string& path : paths) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> written(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, written.data(), 0, nullptr)) << path;
        EXPECT_TRUE(opaque == written) << path;
    }
}
