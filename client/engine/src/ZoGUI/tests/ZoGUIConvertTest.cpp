/*
 * Checks that Convert turns old show and hide references to sprite actors into key data on the
 * control. The fixture loads the actor file through the file manager and Ref builds references to
 * it; a test stores one in mOldAnim, calls Convert and reads the same slot of mAnimData.
 * References in mode 1 go to the fire animation list instead, and ones that cannot be resolved
 * leave both empty. Positions change from pixels to units on the way, so the control's axis mode
 * has to be set before Convert.
 */
#include <string>
#include <vector>

#include <tinyxml.h>

#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUITestSupport.h"

namespace {

// Upgrading controls of the old layout form whose show and hide animations name actors of
// testdata/gui/Sprite/Actor/ShowHide.xml (actor 0: three keys at 0, 5 and 9 placed at (96, 64),
// (480, 320) and (-48, 0) in colours of alpha 0, 1 and 0.5; actor 1: a lead layer after another).
class ZoGUIConvertTest : public ZoGUITest {
protected:
    // The managers must exist before LoadMeta, which is handed a section built in memory with a
    // single entry pointing at the test data folder.
    void SetUp() override {
        ZoGUITest::SetUp();
        Zo2DSFrameFileMgr::Init();
        Zo2DSActorFileMgr::Init();
        TiXmlElement section("Action");
        TiXmlElement entry("Meta");
        entry.SetAttribute("Guid", "3001");
        entry.SetAttribute("Path", std::string(VEYGAME_TESTDATA_DIR) + "/gui/Sprite/Actor/");
        entry.SetAttribute("File", "ShowHide.xml");
        section.InsertEndChild(entry);
        Zo2DSActorFileMgr::sInstance->LoadMeta(&section);
        // References name a file by index. The file just loaded is the last one, so its index is
        // the count less one; had nothing loaded into an empty manager, this would be -1.
        mFile = int32_t(Zo2DSActorFileMgr::sInstance->GetFileCount()) - 1;
    }
    // Shuts down in the reverse order of SetUp, the actor files before the frame files.
    void TearDown() override {
        Zo2DSActorFileMgr::ShutDown();
        Zo2DSFrameFileMgr::ShutDown();
        ZoGUITest::TearDown();
    }

    // Builds an old reference to an actor of the loaded file. The three flags choose which tracks
    // are taken over; mode 0, the default, is the one that yields show and hide keys.
    ZoOldActorRef Ref(int32_t actor, bool position, bool colour, bool alpha, int32_t mode = 0) const {
        ZoOldActorRef ref;
        ref.mFile = mFile;
        ref.mActor = actor;
        ref.mMode = mode;
        ref.mUsePosition = position;
        ref.mUseColor = colour;
        ref.mUseAlpha = alpha;
        return ref;
    }

    int32_t mFile = -1;
};

TEST_F(ZoGUIConvertTest, FlagsSelectTheTracksOfTheShowAndHideKeys) {
    struct Case {
        bool position, colour, alpha;
    };
    const Case cases[] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        // Show and hide are slots 0 and 1, which is what lets 1 - slot below name the other set.
        for (int slot : {ZoGUIControl::kAnimShow, ZoGUIControl::kAnimHide}) {
            ZoGUIPanel panel;
            panel.mOldAnim[slot] = Ref(0, c.position, c.colour, c.alpha);
            panel.Convert();
            const ZoGUIActorKeyData& keys = panel.mAnimData[slot];
            const std::string what = std::to_string(slot) + ": " + std::to_string(c.position) +
                                     std::to_string(c.colour) + std::to_string(c.alpha);
            // The key frames are taken over even when no flag is set, as in the last case; the
            // flags decide only which value tracks accompany them.
            EXPECT_EQ((std::vector<uint32_t>{0, 5, 9}), keys.mFrame) << what;
            EXPECT_EQ(c.position ? 3u : 0u, keys.mTrans.size()) << what;
            if (c.colour) {
                // A key's colour keeps its own alpha as the fourth component (0, 1, 0.5), while
                // the separate alpha track stays empty unless its flag is set too.
                EXPECT_EQ(
                    (std::vector<ZoColor>{ZoColor(1, 0.5f, 0.25f, 0), ZoColor(1, 1, 1, 1), ZoColor(0, 0, 1, 0.5f)}),
                    keys.mColor)
                    << what;
            } else {
                EXPECT_TRUE(keys.mColor.empty()) << what;
            }
            EXPECT_EQ(c.alpha ? (std::vector<float>{0, 1, 0.5f}) : std::vector<float>{}, keys.mAlpha) << what;
            EXPECT_TRUE(keys.mScale.empty() && keys.mAngle.empty()) << what;
            // Only the named set is filled, and no fire animation is made.
            EXPECT_TRUE(panel.mAnimData[1 - slot].mFrame.empty()) << what;
            EXPECT_TRUE(panel.mFireAnimList.empty()) << what;
        }
    }
}

TEST_F(ZoGUIConvertTest, KeyPositionsBecomeUnitsInTheControlsOwnMode) {
    // 960 x 640: per axis x counts against 960 and y against 640; otherwise both against 640.
    struct Case {
        bool perAxis;
        std::vector<ZoGUIUnitVec2> units;
    };
    // The second key, (480, 320), gives 480 / 960 = 0.5 per axis but 480 / 640 = 0.75 otherwise;
    // its y is 320 / 640 = 0.5 in both modes. The third key shows that negative positions keep
    // their sign: -48 / 960 = -0.05 and -48 / 640 = -0.075.
    const Case cases[] = {
        {true, {ZoGUIUnitVec2(0.1f, 0, 0.1f, 0), ZoGUIUnitVec2(0.5f, 0, 0.5f, 0), ZoGUIUnitVec2(-0.05f, 0, 0, 0)}},
        {false, {ZoGUIUnitVec2(0.15f, 0, 0.1f, 0), ZoGUIUnitVec2(0.75f, 0, 0.5f, 0), ZoGUIUnitVec2(-0.075f, 0, 0, 0)}},
    };
    const ZoVector2 pixels[] = {ZoVector2(96, 64), ZoVector2(480, 320), ZoVector2(-48, 0)};
    for (const Case& c : cases) {
        ZoGUIPanel panel;
        // Must precede Convert, since the units are worked out for the mode the control has at
        // that moment. A later change would make the same units mean other pixels.
        panel.mAcceptPTLS = c.perAxis;
        panel.mOldAnim[ZoGUIControl::kAnimShow] = Ref(0, true, false, false);
        panel.Convert();
        const std::vector<ZoGUIUnitVec2>& trans = panel.mAnimData[ZoGUIControl::kAnimShow].mTrans;
        ASSERT_EQ(3u, trans.size());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(c.units[i].x.k, trans[i].x.k, 1e-6f) << c.perAxis << " key " << i;
            EXPECT_NEAR(c.units[i].y.k, trans[i].y.k, 1e-6f) << c.perAxis << " key " << i;
            // The whole position sits in the factor k; the pixel offset b stays 0, so a converted
            // key scales with the view.
            EXPECT_EQ(0.0f, trans[i].x.b);
            EXPECT_EQ(0.0f, trans[i].y.b);
            // Played back, a key puts the control on the authored pixels.
            EXPECT_EQ(pixels[i], trans[i].ToReal(c.perAxis)) << c.perAxis << " key " << i;
        }
    }
}

TEST_F(ZoGUIConvertTest, ConvertedShowKeysPlayOnTheControl) {
    ZoGUIPanel panel;
    // Starts hidden, so that playing the show animation can be seen to make the control visible.
    panel.mVisible = false;
    panel.mOldAnim[ZoGUIControl::kAnimShow] = Ref(0, true, false, true);
    panel.Convert();
    panel.SetShowAnimPlay();
    EXPECT_TRUE(panel.mVisible);
    panel.mAnimKeyCtrl->Update(0.17f);  // frame 5
    EXPECT_EQ(ZoVector2(480, 320), panel.mRenderPT.ToReal(panel.mAcceptPTLS));
    EXPECT_FLOAT_EQ(1.0f, panel.mAlpha);
}

TEST_F(ZoGUIConvertTest, ActorChoiceAndReferencesThatGiveNoKeys) {
    // The lead layer's keys are taken, not the first layer's.
    ZoGUIPanel led;
    led.mOldAnim[ZoGUIControl::kAnimHide] = Ref(1, true, false, false);
    led.Convert();
    EXPECT_EQ((std::vector<uint32_t>{2}), led.mAnimData[ZoGUIControl::kAnimHide].mFrame);
    // The lead layer's single key lies at frame 2. With both axes against 640, (192, 128)
    // corresponds to factors 0.3 and 0.2.
    EXPECT_EQ(ZoVector2(192, 128), led.mAnimData[ZoGUIControl::kAnimHide].mTrans[0].ToReal(false));

    // Converted keys replace what the set held; its flags stay.
    ZoGUIPanel replaced;
    ZoGUIActorKeyData& show = replaced.mAnimData[ZoGUIControl::kAnimShow];
    show.mSoft = true;
    // Four old keys against three new ones: a merge would leave a fourth frame or the old scales
    // behind.
    show.mFrame = {0, 1, 2, 3};
    show.mScale = {ZoVector2(1, 1), ZoVector2(2, 2), ZoVector2(3, 3), ZoVector2(4, 4)};
    replaced.mOldAnim[ZoGUIControl::kAnimShow] = Ref(0, false, false, true);
    replaced.Convert();
    EXPECT_TRUE(show.mSoft);
    EXPECT_EQ(3u, show.mFrame.size());
    EXPECT_TRUE(show.mScale.empty());

    // Unknown file or actor, an actor without layers, and press/release outside mode 1: no keys
    // anywhere, nothing made.
    struct Case {
        const char* what;
        int slot;  // show, hide, press, release
        ZoOldActorRef ref;
    };
    ZoOldActorRef unknownFile = Ref(0, true, true, true);
    // An index past the loaded files, as only the file the fixture loaded last has the index
    // mFile.
    unknownFile.mFile = mFile + 5;
    const Case cases[] = {
        {"unknown file", ZoGUIControl::kAnimShow, unknownFile},
        {"unknown actor", ZoGUIControl::kAnimShow, Ref(7, true, true, true)},
        {"no layers", ZoGUIControl::kAnimHide, Ref(2, true, true, true)},
        {"no actor named", ZoGUIControl::kAnimShow, Ref(-1, true, true, true)},
        {"press", 2, Ref(0, true, true, true)},
        {"release", 3, Ref(0, true, true, true, 2)},
    };
    for (const Case& c : cases) {
        ZoGUIPanel panel;
        panel.mOldAnim[c.slot] = c.ref;
        panel.Convert();
        // All sets are compared with the empty value, not just the named slot, so keys landing in
        // a wrong set would show up too.
        for (const ZoGUIActorKeyData& keys : panel.mAnimData) {
            EXPECT_EQ(ZoGUIActorKeyData::Zero, keys) << c.what;
        }
        EXPECT_TRUE(panel.mFireAnimList.empty()) << c.what;
    }
}

TEST_F(ZoGUIConvertTest, ChildrenAreConvertedAndModeOneStillMakesFireAnimations) {
    ZoGUIPanel* root = MakePanel("root", 0, 0, 960, 640);
    ZoGUIPanel* child = MakePanel("child", 10, 10, 100, 100);
    root->AddChild(child, true);
    // Mode 1 on the parent and mode 0 on the child, so one Convert call on the root takes both
    // routes: the parent's reference becomes a fire animation and leaves its show set empty, the
    // child's becomes three colour keys.
    root->mOldAnim[ZoGUIControl::kAnimShow] = Ref(0, false, false, true, 1);
    child->mOldAnim[ZoGUIControl::kAnimHide] = Ref(0, false, true, false);
    root->Convert();
    EXPECT_EQ(1u, root->mFireAnimList.size());
    EXPECT_TRUE(root->mAnimData[ZoGUIControl::kAnimShow].mFrame.empty());
    EXPECT_EQ(3u, child->mAnimData[ZoGUIControl::kAnimHide].mColor.size());
    // The root was not attached to any parent, so the test has to delete it itself.
    root->DeleteThis();
}

}  // namespace
