// Control sounds through the real effect manager, on a loopback device.
#include <tinyxml.h>

#include "ZoAudio.h"
#include "ZoAudioManager.h"
#include "ZoGUITestSupport.h"
#include "ZoSFXManagerNew.h"
#include "ZoSoundTestSupport.h"

using namespace zo_sound_test;

namespace {

constexpr uint32_t kRate = 8000;

class ZoGUISoundTest : public ZoGUITest {
protected:
    // The null driver is picked before the base SetUp, so it is in place before any other set-up
    // runs. mAudio is a fixture member and is built before SetUp, so its device can be checked
    // before ZoAudio::Init, and mSFX can only be read after Init has made the manager.
    void SetUp() override {
        UseNullAudioDriver();
        ZoGUITest::SetUp();
        ASSERT_TRUE(mAudio.IsOpen());
        ZoAudio::Init();
        mSFX = ZoAudioManager::sInstance->mSFXManager;
    }
    void TearDown() override {
        ZoAudio::ShutDown();
        ZoGUITest::TearDown();
    }
    // Half of kRate is 4000 samples, or half a second at 8000 a second, which leaves the sound
    // still playing when a test reads its state.
    std::string Wav(const std::string& name) {
        return mFolder.Write(name, SoundWriter::Wav16(Triangle(kRate / 2), 1, kRate));
    }

    LoopbackAudio mAudio{kRate};
    TempFolder mFolder;
    ZoSFXManagerNew* mSFX = nullptr;
};

TEST_F(ZoGUISoundTest, SoundsRegisterWhenPropertiesLoadAndPlayFromTheReactions) {
    const std::string show = Wav("show.wav");
    const std::string down = Wav("down.wav");
    const std::string text =
        "<ZoGUIPanel Name=\"s\"><RenderSZ xk=\"0\" xb=\"50\" yk=\"0\" yb=\"50\"/>"
        "<ShowSFXFile>" +
        show + "</ShowSFXFile><DnSFXFile>" + down + "</DnSFXFile><UpSFXFile>missing.wav</UpSFXFile></ZoGUIPanel>";
    TiXmlDocument doc;
    doc.Parse(text.c_str());
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* c = new ZoGUIPanel();
    // Properties load before the panel joins the window and its children load after, so the ids
    // below must already be set by the property load alone.
    c->LoadXmlProperty(doc.RootElement());
    w->AddChild(c);
    c->LoadXmlChildren(doc.RootElement());
    const uint16_t showID = c->mSFXID[ZoGUIControl::kSFXShow];
    const uint16_t downID = c->mSFXID[ZoGUIControl::kSFXDown];
    EXPECT_EQ(1, showID);
    EXPECT_EQ(2, downID);
    EXPECT_EQ(ZoGUIControl::kNoSFX, c->mSFXID[ZoGUIControl::kSFXHide]);
    // The rise sound names a file that was never written, and a file that can't be loaded must
    // leave kNoSFX, just like the hide sound that was not given at all.
    EXPECT_EQ(ZoGUIControl::kNoSFX, c->mSFXID[ZoGUIControl::kSFXRise]);

    // A show sound and no hide sound: every show plays it, hiding plays nothing.
    for (int i = 0; i < 2; ++i) {
        // Silences the sound of the previous pass, which would otherwise still be playing and fail
        // the check after Hide.
        mSFX->StopAll();
        c->Hide(false);
        EXPECT_NE(ubxSoundStatePlaying, mSFX->GetState(showID));
        c->Show(false);
        EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(showID)) << i;
    }
    // The press sound plays on a touch down; with effects off nothing plays.
    Touch()->OnTouchDown(1, 10, 10, 10, 10);
    Touch()->OnTouchRise(1, 10, 10, 10, 10);
    EXPECT_EQ(ubxSoundStatePlaying, mSFX->GetState(downID));
    mSFX->StopAll();
    ZoAudioManager::sInstance->mSFXEnable = false;
    Touch()->OnTouchDown(1, 10, 10, 10, 10);
    Touch()->OnTouchRise(1, 10, 10, 10, 10);
    EXPECT_NE(ubxSoundStatePlaying, mSFX->GetState(downID));
}

}  // namespace
