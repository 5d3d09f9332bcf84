/*
 * Exercises the settings, capture, picker and album together, with CameraSettings as the state
 * they share. Settings are changed before the object under test reads them, and the fixture resets
 * them after each test. The capture test crosses threads, so its delegate copies a frame under a
 * lock and the test waits for it; the other tests run on the test's own thread.
 */
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CameraSettings.h"
#include "PhotoAlbum.h"
#include "PhotoPicker.h"
#include "Picture.h"
#include "VideoCapture.h"
#include "ubxFile.h"

namespace {

// Gives the tests a common cleanup, since CameraSettings is a singleton and would carry one test's
// values into the next.
class CameraStandInTest : public ::testing::Test {
protected:
    void TearDown() override { CameraSettings::Get()->reset(); }
};

TEST_F(CameraStandInTest, FrameSizesParseOnlyWithinRange) {
    // Covers both edges of the range (1 passes, 0 and 4097 fail), a missing height, trailing text,
    // a negative number and empty text. The sizes in the failing rows are not compared.
    struct Row {
        const char* text;
        bool ok;
        int32_t w, h;
    } rows[] = {{"640x480", true, 640, 480}, {"1920x1080", true, 1920, 1080}, {"1x1", true, 1, 1},
                {"0x480", false, 0, 0},      {"4097x10", false, 0, 0},        {"640x", false, 0, 0},
                {"640x480x2", false, 0, 0},  {"-5x5", false, 0, 0},           {"", false, 0, 0}};
    for (const Row& row : rows) {
        int32_t w = 0, h = 0;
        EXPECT_EQ(row.ok, CameraSettings::ParseFrameSize(row.text, &w, &h)) << row.text;
        if (row.ok) {
            EXPECT_EQ(row.w, w) << row.text;
            EXPECT_EQ(row.h, h) << row.text;
        }
    }
    EXPECT_FALSE(CameraSettings::Get()->setFrameSize(0, 10));
}

// Keeps the first frame it sees, in BGRA with the capture's padding, and lets the capture go on.
class FirstFrame : public VideoCaptureDelegate {
public:
    // Runs on the capture thread for every frame; after the first it returns at once, so the
    // stored copy stays that of frame 0.
    void captureOutput(CapturePixelBuffer& buffer, int32_t orientation) override {
        std::lock_guard<std::mutex> guard(mLock);
        if (mSeen) return;
        mSeen = true;
        mOrientation = orientation;
        mWidth = buffer.width;
        mHeight = buffer.height;
        mStride = buffer.bytesPerRow;
        // The buffer is valid only during the call, so all its rows are copied, padding included.
        mBytes.assign(buffer.base, buffer.base + size_t(buffer.bytesPerRow) * size_t(buffer.height));
        mWake.notify_all();
    }
    // The predicate covers a frame that arrived before the wait began, and false means the time
    // ran out.
    bool Wait() {
        std::unique_lock<std::mutex> lock(mLock);
        // A failsafe only: the capture delivers its first frame at once.
        return mWake.wait_for(lock, std::chrono::seconds(10), [this] { return mSeen; });
    }

    std::mutex mLock;
    std::condition_variable mWake;
    bool mSeen = false;
    int32_t mOrientation = 0, mWidth = 0, mHeight = 0, mStride = 0;
    std::vector<uint8_t> mBytes;
};

TEST_F(CameraStandInTest, CaptureDeliversPaddedBGRAFramesOfTheSetSize) {
    // At height 16 the square's side is 16 / 8 = 2, so it fills rows 14 and 15 and leaves the rows
    // above with only the two halves.
    CameraSettings::Get()->setFrameSize(40, 16);
    VideoCapture capture(CapturePosition::kBack);
    FirstFrame delegate;
    ASSERT_TRUE(capture.startRunning(&delegate));
    // A second start is refused while the first thread has not been joined.
    EXPECT_FALSE(capture.startRunning(&delegate));
    ASSERT_TRUE(delegate.Wait());
    // Joining the thread lets the checks below read the delegate's fields without its lock.
    capture.stopRunning();
    EXPECT_FALSE(capture.isRunning());
    EXPECT_EQ(40, delegate.mWidth);
    EXPECT_EQ(16, delegate.mHeight);
    // 40 * 4 + 64 = 224 bytes a row.
    EXPECT_EQ(40 * 4 + VideoCapture::kRowPadding, delegate.mStride);
    EXPECT_EQ(1, delegate.mOrientation);
    const uint8_t* row = delegate.mBytes.data() + 3 * delegate.mStride;
    EXPECT_EQ(0, row[0]);  // left half red: B G R A
    EXPECT_EQ(255, row[2]);
    EXPECT_EQ(255, row[39 * 4]);  // right half blue
    EXPECT_EQ(0, row[39 * 4 + 2]);
    // Byte 160 is the first one past the 40 pixels.
    EXPECT_EQ(0x5A, row[40 * 4]);  // padding
    // Frame 0: the white square sits at the bottom-left corner.
    const uint8_t* bottom = delegate.mBytes.data() + 15 * delegate.mStride;
    // Blue and green are both 0 in the red half, so 255 in each shows that the square was drawn
    // over it.
    EXPECT_EQ(255, bottom[0]);
    EXPECT_EQ(255, bottom[1]);
}

TEST_F(CameraStandInTest, MissingCamerasComeFromTheSetting) {
    CameraSettings::Get()->setCameras(false, true);
    EXPECT_FALSE(VideoCapture::deviceAvailable(CapturePosition::kFront));
    EXPECT_TRUE(VideoCapture::deviceAvailable(CapturePosition::kBack));
    FirstFrame delegate;
    VideoCapture front(CapturePosition::kFront);
    // The delegate is valid and nothing is running, so the refusal comes from the missing camera.
    EXPECT_FALSE(front.startRunning(&delegate));
    // Overrides the environment first and then calls reset, since the settings do not look at it
    // in between.
    setenv("VEYGAME_CAMERAS", "front", 1);
    CameraSettings::Get()->reset();
    EXPECT_TRUE(CameraSettings::Get()->hasFrontCamera());
    EXPECT_FALSE(CameraSettings::Get()->hasBackCamera());
    // Comes before TearDown, whose reset then no longer sees this test's value.
    unsetenv("VEYGAME_CAMERAS");
}

// Records the calls in order, with a cancel as the word "cancel", so one comparison checks both
// their number and their sequence.
class Answers : public PhotoPickerDelegate {
public:
    void didFinishPickingImage(const std::string& path) override { mAnswers.push_back(path); }
    void didCancel() override { mAnswers.push_back("cancel"); }
    std::vector<std::string> mAnswers;
};

TEST_F(CameraStandInTest, PickerAnswersOnceAtTheNextPoll) {
    PhotoPicker picker;
    Answers answers;
    picker.Poll();  // not presented: nothing
    // Set explicitly so that a value from the environment cannot turn the expected cancel into a
    // pick.
    CameraSettings::Get()->setPhotoPick("");
    ASSERT_TRUE(picker.present(&answers));
    EXPECT_TRUE(answers.mAnswers.empty());
    picker.Poll();
    // The poll before this one already cleared the delegate, so this one must add no second
    // answer.
    picker.Poll();
    CameraSettings::Get()->setPhotoPick("/pictures/cat.png");
    // The same picker can be presented again after it has answered.
    picker.present(&answers);
    picker.Poll();
    EXPECT_EQ((std::vector<std::string>{"cancel", "/pictures/cat.png"}), answers.mAnswers);
    EXPECT_FALSE(picker.isPresented());
}

TEST_F(CameraStandInTest, AlbumKeepsDecodablePicturesUnderTheDataRoot) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/veygame-album-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    // Moves the data root that PhotoAlbum::Folder asks for, so the album starts empty in the new
    // folder and numbering begins at 1.
    ubxSetUserDirectory(folder);
    Picture picture(4, 4);
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(picture.EncodeJPEG(0.8f, &jpeg));
    std::string first, second;
    EXPECT_TRUE(PhotoAlbum::Save(jpeg.data(), jpeg.size(), &first));
    // The same bytes are saved twice and get a new number: the album does not look for duplicates.
    EXPECT_TRUE(PhotoAlbum::Save(jpeg.data(), jpeg.size(), &second));
    EXPECT_EQ(std::string(folder) + "/Pictures/Album/IMG_0001.jpg", first);
    EXPECT_EQ(std::string(folder) + "/Pictures/Album/IMG_0002.jpg", second);
    Picture back;
    // Loading the second file shows that what was written still decodes, with its width kept.
    EXPECT_TRUE(Picture::Load(second, &back));
    EXPECT_EQ(4, back.width());

    const uint8_t garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Long enough for the signature check, but these bytes do not decode, so Save stops before it
    // touches the folder.
    EXPECT_FALSE(PhotoAlbum::Save(garbage, sizeof garbage));
    EXPECT_FALSE(PhotoAlbum::Save(nullptr, 0));
    // Drops the data root before its folder is deleted, so later code does not keep pointing at
    // it.
    ubxSetUserDirectory(nullptr);
    std::system((std::string("rm -rf '") + folder + "'").c_str());
}

}  // namespace
