#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CameraSettings.h"
#include "CameraUtilsWrapper.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"
#include "ZoGUICaptionScene.h"
#include "ZoTouchManager.h"

namespace {

// A parent that records the CameraDone notices bubbling up to it.
class DoneLog : public ZoGUIPanel {
public:
    void OnEventCameraDone(ZoGUIEventArgs& args) override {
        ZoGUICameraEventArgs* camera = dynamic_cast<ZoGUICameraEventArgs*>(&args);
        mSeen.push_back({args.mSender, camera ? camera->mErrCode : 99});
    }
    struct Seen {
        ZoGUIControl* sender;
        int32_t code;
    };
    std::vector<Seen> mSeen;
};

class ZoGUICameraTest : public ZoGUICaptionScene {
protected:
    void SetUp() override {
        ZoGUICaptionScene::SetUp();
        ZoGUICameraManager::Init();
        ZoTouchManager::Init();
        CameraSettings::Get()->setCameras(true, true);
        CameraSettings::Get()->setFrameSize(64, 48);
        mManager = ZoGUICameraManager::sInstance;
    }
    void TearDown() override {
        ZoTouchManager::ShutDown();
        ZoGUIDesktop::sInstance->DelChildren();
        ZoGUICameraManager::ShutDown();
        CameraSettings::Get()->reset();
        ZoGUICaptionScene::TearDown();
    }
    // A recording parent at (0, 0) holding a camera control at (x, y) of w x h pixels.
    ZoGUICamera* AddCamera(float x, float y, float w, float h, DoneLog** log = nullptr) {
        DoneLog* parent = new DoneLog();
        Place(parent, 0, 0, float(mViewWidth), float(mViewHeight));
        ZoGUIDesktop::sInstance->AddChild(parent, true);
        ZoGUICamera* camera = new ZoGUICamera();
        Place(camera, x, y, w, h);
        parent->AddChild(camera, true);
        if (log) *log = parent;
        return camera;
    }
    // Lets the live camera's next frame reach the manager.
    void NextFrame() {
        ASSERT_NE(nullptr, gCameraUtilsWrapper);
        ASSERT_TRUE(gCameraUtilsWrapper->WaitForFrame());
        mManager->Update();
    }
    // RGBA picture of w x h, every pixel the same colour.
    static std::vector<unsigned char> Plain(uint32_t w, uint32_t h, unsigned char r, unsigned char g, unsigned char b) {
        std::vector<unsigned char> p(size_t(w) * h * 4);
        for (size_t i = 0; i < p.size(); i += 4) {
            p[i] = r;
            p[i + 1] = g;
            p[i + 2] = b;
            p[i + 3] = 255;
        }
        return p;
    }
    // One frame of touches: the events, the touch manager's update, the camera's, then the end of
    // the frame.
    struct TouchEvent {
        short type;
        unsigned long id;
        short x, y;
    };
    void Touch(ZoGUICamera* camera, std::initializer_list<TouchEvent> events) {
        for (const TouchEvent& e : events) ZoTouchManager::sInstance->OnEvent(e.type, e.id, e.x, e.y);
        ZoTouchManager::sInstance->Update(0.0f);
        camera->Update(0.033f);
        ZoTouchManager::sInstance->PostUpdate(0.0f);
    }

    // A 100 x 100 camera control at (30, 10) showing a green 200 x 100 picture from the photo
    // source, left open; null when the source does not open.
    ZoGUICamera* WidePictureInASquare() {
        ZoGUICamera* camera = AddCamera(30, 10, 100, 100);
        if (!mManager->OpenCamera(ZoGUICameraManager::kEnvLibrary, true)) return nullptr;
        std::vector<unsigned char> wide = Plain(200, 100, 0, 255, 0);
        mManager->OnGainData(wide.data(), 200, 100);
        return camera;
    }

    ZoGUICameraManager* mManager = nullptr;
};

TEST_F(ZoGUICameraTest, OpenCloseAndResetStates) {
    DoneLog* log = nullptr;
    ZoGUICamera* camera = AddCamera(0, 0, 80, 60, &log);
    EXPECT_FALSE(mManager->OpenCamera(ZoGUICameraManager::kEnvSingle, false));
    CameraSettings::Get()->setCameras(false, true);
    EXPECT_FALSE(mManager->OpenCamera(ZoGUICameraManager::kEnvFront, false));
    EXPECT_EQ(nullptr, gCameraUtilsWrapper);  // refused before any wrapper is made
    EXPECT_EQ(ZoGUICameraManager::kNoTexture, mManager->mTextureID);

    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvBack, true));
    EXPECT_NE(ZoGUICameraManager::kNoTexture, mManager->mTextureID);
    EXPECT_EQ(256u, mManager->mTextureWidth);  // the 160 x 120 desktop, in powers of two
    EXPECT_EQ(128u, mManager->mTextureHeight);
    EXPECT_EQ(-1, mManager->mImageSerial);
    NextFrame();
    EXPECT_TRUE(mManager->mImageArrived);
    EXPECT_NE(-1, mManager->mImageSerial);
    EXPECT_EQ(64u, mManager->mImageWidth);
    EXPECT_EQ(48u, mManager->mImageHeight);
    NextFrame();
    NextFrame();
    ASSERT_EQ(1u, log->mSeen.size());  // the first picture only
    EXPECT_EQ(camera, log->mSeen[0].sender);
    EXPECT_EQ(0, log->mSeen[0].code);

    // Reopening keeps the picture until the next one and tells the controls again.
    const int32_t serial = mManager->mImageSerial;
    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvBack, false));
    EXPECT_TRUE(mManager->mKeepImage);
    EXPECT_EQ(serial, mManager->mImageSerial);
    EXPECT_FALSE(mManager->mImageArrived);
    NextFrame();
    EXPECT_EQ(2u, log->mSeen.size());

    mManager->CloseCamera(true);
    EXPECT_EQ(ZoGUICameraManager::kEnvNone, mManager->mCameraEnv);
    EXPECT_EQ(nullptr, gCameraUtilsWrapper);
    EXPECT_TRUE(mManager->mKeepImage);
    EXPECT_NE(-1, mManager->mImageSerial);
    mManager->Update();  // closed: nothing

    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvBack, true));
    EXPECT_FALSE(mManager->mKeepImage);
    EXPECT_EQ(-1, mManager->mImageSerial);
    mManager->CloseCamera(false);
    EXPECT_FALSE(mManager->mKeepImage);

    mManager->mImageSerial = 5;
    mManager->mImageArrived = true;
    mManager->ResetCamera();
    EXPECT_EQ(-1, mManager->mImageSerial);
    EXPECT_FALSE(mManager->mImageArrived);
    EXPECT_TRUE(camera->mRedraw);
}

TEST_F(ZoGUICameraTest, OversizedFramesAreShrunkKeepingTheirShape) {
    ZoConfig::mGUIDesktop = ZoVector2(640.0f, 960.0f);
    CameraSettings::Get()->setFrameSize(1920, 1080);
    AddCamera(0, 0, 80, 60);
    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvBack, true));
    EXPECT_EQ(1024u, mManager->mTextureWidth);
    EXPECT_EQ(1024u, mManager->mTextureHeight);
    NextFrame();
    EXPECT_EQ(1024u, mManager->mImageWidth);
    EXPECT_EQ(576u, mManager->mImageHeight);

    // Pictures without pixels are dropped; a thin strip keeps a row.
    const int32_t serial = mManager->mImageSerial;
    std::vector<unsigned char> strip = Plain(2048, 1, 9, 9, 9);
    mManager->OnGainData(strip.data(), 0, 1);
    mManager->OnGainData(strip.data(), 2048, 0);
    EXPECT_EQ(serial, mManager->mImageSerial);
    mManager->OnGainData(strip.data(), 2048, 1);
    EXPECT_EQ(1024u, mManager->mImageWidth);
    EXPECT_EQ(1u, mManager->mImageHeight);
    mManager->CloseCamera(true);
}

TEST_F(ZoGUICameraTest, TextureOfZeroSizeDropsPictures) {
    ZoConfig::mGUIDesktop = ZoVector2(0.0f, 120.0f);
    AddCamera(0, 0, 80, 60);
    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvLibrary, true));
    if (mManager->mTextureID != ZoGUICameraManager::kNoTexture) {
        // Whether the palette hands out a 0-wide texture or not, nothing is shown.
        std::vector<unsigned char> p = Plain(4, 4, 1, 2, 3);
        mManager->mTextureWidth = 0;
        mManager->OnGainData(p.data(), 4, 4);
    }
    EXPECT_EQ(-1, mManager->mImageSerial);
    mManager->CloseCamera(false);
}

TEST_F(ZoGUICameraTest, CancelledPickerClosesAndTellsVisibleControlsOnly) {
    DoneLog* log = nullptr;
    ZoGUICamera* shown = AddCamera(0, 0, 80, 60, &log);
    ZoGUICamera* hidden = new ZoGUICamera();
    Place(hidden, 80, 0, 80, 60);
    ZoGUIPanel* box = new ZoGUIPanel();
    Place(box, 0, 0, 160, 120);
    box->AddChild(hidden, true);
    box->mVisible = false;  // an invisible ancestor hides the control too
    log->AddChild(box, true);

    CameraSettings::Get()->setPhotoPick("");
    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvLibrary, false));
    ASSERT_NE(nullptr, gCameraUtilsWrapper);
    mManager->Update();  // the player cancels
    EXPECT_EQ(ZoGUICameraManager::kEnvNone, mManager->mCameraEnv);
    EXPECT_EQ(nullptr, gCameraUtilsWrapper);
    ASSERT_EQ(1u, log->mSeen.size());
    EXPECT_EQ(shown, log->mSeen[0].sender);
    EXPECT_EQ(-1, log->mSeen[0].code);

    // A file that cannot be read ends the same way.
    CameraSettings::Get()->setPhotoPick("/nonexistent/photo.png");
    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvLibrary, false));
    mManager->Update();
    ASSERT_EQ(2u, log->mSeen.size());
    EXPECT_EQ(-1, log->mSeen[1].code);
}

TEST_F(ZoGUICameraTest, PickedPhotoArrivesAndStaysShown) {
    // A 3 x 2 bitmap of 24 bits, rows bottom first and padded to four bytes.
    const std::string path = std::string("/tmp/veygame-pick-") + std::to_string(getpid()) + ".bmp";
    {
        std::vector<uint8_t> bmp = {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                    3,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 24, 0,
                                    0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
        for (int row = 0; row < 2; ++row) {
            for (int x = 0; x < 3; ++x) bmp.insert(bmp.end(), {0, 0, 255});  // red, stored B G R
            bmp.insert(bmp.end(), {0, 0, 0});
        }
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fwrite(bmp.data(), 1, bmp.size(), f);
        std::fclose(f);
    }
    DoneLog* log = nullptr;
    AddCamera(0, 0, 80, 60, &log);
    CameraSettings::Get()->setPhotoPick(path);
    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvLibrary, true));
    mManager->Update();
    std::remove(path.c_str());
    ASSERT_EQ(1u, log->mSeen.size());
    EXPECT_EQ(0, log->mSeen[0].code);
    EXPECT_EQ(3u, mManager->mImageWidth);
    EXPECT_EQ(2u, mManager->mImageHeight);
    // The photo source closes once its picture arrived; the picture stays.
    EXPECT_EQ(ZoGUICameraManager::kEnvNone, mManager->mCameraEnv);
    EXPECT_TRUE(mManager->mKeepImage);
    EXPECT_EQ(nullptr, gCameraUtilsWrapper);
    Frame();
    const ZoTestPixel p = mGL.ReadPixel2D(40, 30);
    EXPECT_GT(p.r, 200);
    EXPECT_LT(p.b, 50);
}

TEST_F(ZoGUICameraTest, FilterWeighsTheTopLeftSample) {
    // 4 x 4 source: byte c of pixel (x, y) is 10 y + x + 50 c.
    std::vector<unsigned char> src(4 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            for (int c = 0; c < 4; ++c) src[size_t((y * 4 + x) * 4 + c)] = (unsigned char)(10 * y + x + 50 * c);
        }
    }
    // 2 x 2: steps of three source pixels; samples at the right and bottom edges repeat.
    std::vector<unsigned char> dst(2 * 2 * 4, 0xEE);
    ZoGUICameraManager::FilterData(4, 4, src.data(), 2, 2, dst.data());
    struct Row {
        int x, y;
        int expected;  // channel 0
    } rows[] = {
        {0, 0, (4 * 0 + 2 * 1 + 10 + 11) >> 3},    // 2
        {1, 0, (4 * 3 + 2 * 3 + 13 + 13) >> 3},    // 5
        {0, 1, (4 * 30 + 2 * 31 + 30 + 31) >> 3},  // 30
        {1, 1, 33},
    };
    for (const Row& r : rows) {
        for (int c = 0; c < 4; ++c) {
            // Each channel on its own: +50 c throughout.
            EXPECT_EQ(r.expected + 50 * c, dst[size_t((r.y * 2 + r.x) * 4 + c)]) << r.x << "," << r.y << " c" << c;
        }
    }
    // A single target pixel uses a step of 0.
    unsigned char one[4] = {};
    ZoGUICameraManager::FilterData(4, 4, src.data(), 1, 1, one);
    EXPECT_EQ(2, one[0]);
    // Nothing for empty sizes.
    ZoGUICameraManager::FilterData(4, 4, src.data(), 0, 2, dst.data());
}

TEST_F(ZoGUICameraTest, PixelWorkPacksSwapsAndMirrorsFrontFrames) {
    // 3 x 2 BGRA with 4 bytes of padding per row; pixel (x, y) has blue 10 y + x, red 100 + x.
    const int32_t stride = 3 * 4 + 4;
    auto make = [&]() {
        std::vector<uint8_t> b(size_t(stride) * 2, 0x5A);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                uint8_t* p = &b[size_t(y * stride + x * 4)];
                p[0] = uint8_t(10 * y + x);
                p[1] = 7;
                p[2] = uint8_t(100 + x);
                p[3] = 255;
            }
        }
        return b;
    };
    for (bool mirror : {false, true}) {
        std::vector<uint8_t> bytes = make();
        CapturePixelBuffer buffer;
        buffer.base = bytes.data();
        buffer.width = 3;
        buffer.height = 2;
        buffer.bytesPerRow = stride;
        CameraUtilsWrapper::AutoProcessSampleBuffer(buffer, 1, mirror);
        EXPECT_EQ(12, buffer.bytesPerRow);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const int from = mirror ? 2 - x : x;
                const uint8_t* p = &bytes[size_t((y * 3 + x) * 4)];
                EXPECT_EQ(100 + from, p[0]) << mirror << " " << x << "," << y;  // red first
                EXPECT_EQ(7, p[1]);
                EXPECT_EQ(10 * y + from, p[2]);
                EXPECT_EQ(255, p[3]);
            }
        }
    }
}

TEST_F(ZoGUICameraTest, FrontCameraShowsTheMirroredPicture) {
    // The test pattern is red on the left and blue on the right; the front camera swaps them.
    ZoGUICamera* camera = AddCamera(40, 30, 80, 60);
    for (ZoGUICameraManager::CameraEnv env : {ZoGUICameraManager::kEnvBack, ZoGUICameraManager::kEnvFront}) {
        ASSERT_TRUE(mManager->OpenCamera(env, true));
        NextFrame();
        Frame();
        const ZoTestPixel left = mGL.ReadPixel2D(50, 50);
        const ZoTestPixel right = mGL.ReadPixel2D(110, 50);
        const bool front = env == ZoGUICameraManager::kEnvFront;
        EXPECT_GT(front ? left.b : left.r, 200) << env;
        EXPECT_LT(front ? left.r : left.b, 50) << env;
        EXPECT_GT(front ? right.r : right.b, 200) << env;
        // 64 x 48 exactly covers 80 x 60 at a scale of 1.25.
        EXPECT_FLOAT_EQ(1.25f, camera->mBaseScale.x);
        const ZoLitBox box = LitBox();
        EXPECT_EQ(40, box.left);
        EXPECT_EQ(120, box.right);
    }
    mManager->CloseCamera(false);
}

TEST_F(ZoGUICameraTest, WidePictureCoversASquareControlCentred) {
    ZoGUICamera* camera = WidePictureInASquare();
    ASSERT_NE(nullptr, camera);
    const ZoMatrix4x4 m = camera->GetCameraTransform(ZoRect(0, 0, 200, 100));
    EXPECT_FLOAT_EQ(1.0f, m.m[0]);     // fitted to the height
    EXPECT_FLOAT_EQ(-20.0f, m.m[12]);  // 50 pixels over on each side of 30 .. 130
    EXPECT_FLOAT_EQ(10.0f, m.m[13]);
    mManager->CloseCamera(true);
}

TEST_F(ZoGUICameraTest, PanIsLimitedAndThePinchClampedWhenTheFingersLift) {
    ZoGUICamera* camera = WidePictureInASquare();
    ASSERT_NE(nullptr, camera);
    Frame();  // the cover scale (1) comes from drawing
    ZoGUIDesktop::sInstance->SetCatchCtrl(camera);

    // One finger: the picture's edges may not pass the control's centre.
    Touch(camera, {{TouchInfo::kDown, 1, 60, 40}});
    EXPECT_EQ(1, camera->mFingerMode);
    Touch(camera, {{TouchInfo::kMoved, 1, 70, 45}});
    EXPECT_FLOAT_EQ(10.0f, camera->mOffset.x);
    EXPECT_FLOAT_EQ(5.0f, camera->mOffset.y);
    Touch(camera, {{TouchInfo::kMoved, 1, 120, 45}});
    EXPECT_FLOAT_EQ(60.0f, camera->mOffset.x);
    Touch(camera, {{TouchInfo::kMoved, 1, 129, 45}});
    EXPECT_FLOAT_EQ(69.0f, camera->mOffset.x);
    Touch(camera, {{TouchInfo::kMoved, 1, 35, 100}});
    EXPECT_FLOAT_EQ(-25.0f, camera->mOffset.x);
    EXPECT_FLOAT_EQ(50.0f, camera->mOffset.y);  // the top edge stops at the centre
    Touch(camera, {{TouchInfo::kMoved, 1, 34, 100}});
    EXPECT_FLOAT_EQ(-26.0f, camera->mOffset.x);
    Touch(camera, {{TouchInfo::kMoved, 1, 200, 100}});  // outside: the pan ends
    EXPECT_EQ(0, camera->mFingerMode);
    Touch(camera, {{TouchInfo::kUp, 1, 200, 100}});

    // Far to the right: the left edge stops at the centre (offset 100 at zoom 1).
    camera->mOffset = ZoVector2(400.0f, 300.0f);
    camera->ProcessBoundingLimitNew();
    EXPECT_FLOAT_EQ(100.0f, camera->mOffset.x);
    EXPECT_FLOAT_EQ(50.0f, camera->mOffset.y);
    camera->mOffset = ZoVector2(-400.0f, -300.0f);
    camera->ProcessBoundingLimitNew();
    EXPECT_FLOAT_EQ(-100.0f, camera->mOffset.x);
    EXPECT_FLOAT_EQ(-50.0f, camera->mOffset.y);

    // Two fingers: 40 pixels apart, then 123.3 apart: x (83.3 / 100 + 1) from 3.8 is about 7.
    camera->mOffset = ZoVector2(0.0f, 0.0f);
    camera->mZoom = ZoVector2(3.8f, 3.8f);
    Touch(camera, {{TouchInfo::kDown, 1, 60, 60}, {TouchInfo::kDown, 2, 100, 60}});
    EXPECT_EQ(2, camera->mFingerMode);
    EXPECT_FLOAT_EQ(40.0f, camera->mLastDistance);
    Touch(camera, {{TouchInfo::kMoved, 1, 35, 60}, {TouchInfo::kMoved, 2, 128, 60}});
    EXPECT_NEAR(3.8f * 1.53f, camera->mZoom.x, 1e-3);
    EXPECT_GT(camera->mZoom.x, 5.0f);  // not limited while pinching
    Touch(camera, {{TouchInfo::kUp, 1, 35, 60}, {TouchInfo::kUp, 2, 128, 60}});
    EXPECT_EQ(0, camera->mFingerMode);
    EXPECT_FLOAT_EQ(5.0f, camera->mZoom.x);
    EXPECT_FLOAT_EQ(5.0f, camera->mZoom.y);

    // Reset puts pan and zoom back; the manager keeps its picture.
    camera->Reset();
    EXPECT_FLOAT_EQ(1.0f, camera->mZoom.x);
    EXPECT_FLOAT_EQ(0.0f, camera->mOffset.x);
    EXPECT_NE(-1, mManager->mImageSerial);
    mManager->CloseCamera(true);
    ZoGUIDesktop::sInstance->SetCatchCtrl(nullptr);
}

TEST_F(ZoGUICameraTest, ControlsRegisterForTheirLifeAndClose) {
    ZoGUICamera* a = new ZoGUICamera();
    ZoGUICamera* b = new ZoGUICamera();
    EXPECT_EQ((std::list<ZoGUICamera*>{a, b}), mManager->mCameras);
    mManager->RegisterCamera(a);
    EXPECT_EQ(2u, mManager->mCameras.size());
    delete a;
    EXPECT_EQ((std::list<ZoGUICamera*>{b}), mManager->mCameras);
    delete b;
    EXPECT_TRUE(mManager->mCameras.empty());
    // A camera still running at shut-down is stopped with the manager.
    ASSERT_TRUE(mManager->OpenCamera(ZoGUICameraManager::kEnvBack, true));
}

}  // namespace
