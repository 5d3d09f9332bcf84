/*
 * Checks the helpers for AES, hex and URL texts, stored identifiers, screen geometry, alerts and
 * screenshots. The cipher and URL tests are plain calls with known answers. The CommonUtilityTest
 * cases also lean on process-wide state, such as the configuration, the device settings, the
 * keychain and the screen capturer; the fixture gives them a temporary data root and resets the
 * device settings before and after. An identifier goes through registration into the keychain in
 * pieces and is joined again by readService, and the tests look at both ends.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "AlertView.h"
#include "AppConfiguration.h"
#include "CommonUtility.h"
#include "DeviceSettings.h"
#include "Keychain.h"
#include "Picture.h"
#include "TempDataRoot.h"
#include "UIControls.h"
#include "UIScreenCapture.h"
#include "UIViewController.h"
#include "VqEncryptorAES.h"
#include "VqURLTool.h"

using namespace Corvane::Tally::IAP;

namespace {

// The keys used here begin with a zero byte; building the string from a range keeps it, where a C
// string would end there.
std::string Bytes(const std::string& hex) {
    const VqBytes bytes = VqEncryptorAES::dataForHexString(hex);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(VqEncryptorAES, MatchesThePublishedVectorsBothWays) {
    struct Vector {
        const char* key;
        const char* cipher;
    };
    // FIPS-197, appendix C: the same plain block under a 128-bit and a 256-bit key.
    const Vector vectors[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    const VqBytes plain = VqEncryptorAES::dataForHexString("00112233445566778899aabbccddeeff");
    for (const Vector& v : vectors) {
        const std::string key = Bytes(v.key);
        VqBytes cipher;
        // The key's 16 or 32 bytes choose the encrypting call, while decryptData takes both
        // lengths.
        const bool ok = key.size() == 16 ? VqEncryptorAES::encryptData(plain, key, nullptr, &cipher)
                                         : VqEncryptorAES::encryptUsingCBCModeForData(plain, key, nullptr, &cipher);
        ASSERT_TRUE(ok);
        EXPECT_EQ(v.cipher, VqEncryptorAES::hexStringForData(cipher));
        VqBytes back;
        ASSERT_TRUE(VqEncryptorAES::decryptData(cipher, key, nullptr, &back));
        EXPECT_EQ(plain, back);
    }
    VqBytes out;
    // Decryption refuses a key of five bytes and, in the next line, 20 bytes of data, which are
    // not whole 16-byte blocks.
    EXPECT_FALSE(VqEncryptorAES::decryptData(plain, "short", nullptr, &out));
    EXPECT_FALSE(VqEncryptorAES::decryptData(VqBytes(20, 1), "0123456789abcdef", nullptr, &out));
}

TEST(VqEncryptorAES, CommonEncryptChoosesByKeyLengthAndRefusesPartialBlocks) {
    struct Case {
        size_t keyLength;
        size_t dataLength;
        bool ok;
    };
    // Key lengths of 16 and 32 pass, and the data must be a non-empty multiple of 16; a key of 17
    // is refused, not cut to 16.
    const Case cases[] = {{15, 32, false}, {16, 32, true}, {17, 32, false}, {32, 32, true},
                          {16, 20, false}, {16, 0, false}, {0, 16, false}};
    for (const Case& c : cases) {
        // Starts out with a byte in it, so that an empty output afterwards shows a refusal clears
        // it. On success the output is as long as the input, so no padding is added.
        VqBytes out{9};
        const bool ok =
            VqEncryptorAES::commonEncryptData(VqBytes(c.dataLength, 'x'), std::string(c.keyLength, 'k'), nullptr, &out);
        EXPECT_EQ(c.ok, ok) << c.keyLength << " " << c.dataLength;
        EXPECT_EQ(c.ok ? c.dataLength : 0u, out.size());
    }
    // A key of 16 two-byte characters is 32 bytes on both sides and comes back.
    std::string wide;
    // One accented letter, two bytes in UTF-8. Counted in characters the key would be 16 long and
    // choose the 128-bit cipher; the comparison with wide256 shows that bytes are counted.
    for (int i = 0; i < 16; ++i) wide += "\xC3\xA9";
    const VqBytes plainBlock(32, 'p');
    VqBytes wideCipher;
    VqBytes wideBack;
    ASSERT_TRUE(VqEncryptorAES::commonEncryptData(plainBlock, wide, nullptr, &wideCipher));
    ASSERT_TRUE(VqEncryptorAES::decryptData(wideCipher, wide, nullptr, &wideBack));
    EXPECT_EQ(plainBlock, wideBack);
    VqBytes wide256;
    ASSERT_TRUE(VqEncryptorAES::encryptUsingCBCModeForData(plainBlock, wide, nullptr, &wide256));
    EXPECT_EQ(wide256, wideCipher);
    // The key is a text: what follows a NUL is not part of it.
    VqBytes out;
    EXPECT_FALSE(
        VqEncryptorAES::commonEncryptData(VqBytes(16, 'x'), std::string("0123456789\0abcdef", 17), nullptr, &out));
    // 256-bit keys go through the same ECB cipher as encryptUsingCBCModeForData.
    VqBytes direct;
    ASSERT_TRUE(VqEncryptorAES::commonEncryptData(VqBytes(32, 'x'), std::string(32, 'k'), nullptr, &out));
    ASSERT_TRUE(VqEncryptorAES::encryptUsingCBCModeForData(VqBytes(32, 'x'), std::string(32, 'k'), nullptr, &direct));
    EXPECT_EQ(direct, out);
}

TEST(VqEncryptorAES, HexForms) {
    EXPECT_EQ("0aff", VqEncryptorAES::hexStringForData({0x0a, 0xff}));
    EXPECT_EQ("", VqEncryptorAES::hexStringForData({}));
    EXPECT_EQ((VqBytes{0x0a, 0xff}), VqEncryptorAES::dataForHexString("0AfF"));
    // An odd last digit fills the upper half of its byte, so "abc" gives ab c0; the z characters
    // in the next line are not hex digits and count as 0.
    EXPECT_EQ((VqBytes{0xab, 0xc0}), VqEncryptorAES::dataForHexString("abc"));
    EXPECT_EQ((VqBytes{0x00}), VqEncryptorAES::dataForHexString("zz"));
    EXPECT_TRUE(VqEncryptorAES::dataForHexString("").empty());
}

TEST(VqURLTool, EncodesAndDecodesTheGivenNumberOfTimes) {
    EXPECT_EQ("a%20b%26c%3D", VqURLTool::urlEncode("a b&c=", 1));
    // The second pass encodes the percent sign of the first: a%20b becomes a%2520b.
    EXPECT_EQ("a%2520b", VqURLTool::urlEncode("a b", 2));
    EXPECT_EQ("a b", VqURLTool::urlDecode("a%2520b", 2));
    EXPECT_EQ("a%20b", VqURLTool::urlDecode("a%2520b", 1));
    EXPECT_EQ("", VqURLTool::urlEncode("", 1));
    EXPECT_EQ("", VqURLTool::urlDecode("", 1));
}

class CommonUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfiguration::Get()->setValue("KeychainSeedID", "SEED12345");
        AppConfiguration::Get()->setValue("CFBundleIdentifier", "com.veygame.test");
        DeviceSettings::Get()->reset();
    }
    void TearDown() override { DeviceSettings::Get()->reset(); }
    TempDataRoot mRoot;
};

TEST_F(CommonUtilityTest, IdentifiersAreStoredInPiecesOnceAndReadBack) {
    ASSERT_TRUE(mRoot.Made());
    EXPECT_EQ("SEED12345", CommonUtility::bundleSeedID());
    EXPECT_EQ("SEED12345.com.corvane.kvq.keystoregroup", CommonUtility::sharedKeystoreGroup());
    EXPECT_FALSE(CommonUtility::checkGUIDService());

    CommonUtility::registerUid();
    const std::string first = CommonUtility::readService("did", CommonUtility::sharedKeystoreGroup());
    ASSERT_EQ(36u, first.size());
    EXPECT_TRUE(CommonUtility::checkGUIDService());
    CommonUtility::registerUid();
    EXPECT_EQ(first, CommonUtility::readService("did", CommonUtility::sharedKeystoreGroup()));
    // "did" lives in the shared group only.
    EXPECT_EQ("", CommonUtility::readService("did", ""));

    Keychain::GenericPassword piece;
    piece.service = CommonUtility::kKeystoreService;
    // Pieces are numbered from 0, so 4 is the last of five. A GUID's groups have 8, 4, 4, 4 and 12
    // characters; with the four hyphens before it, the last begins at 8 + 4 + 4 + 4 + 4 = 24.
    piece.account = "com.corvane.kvq.keystoreservice.did.4";
    piece.accessGroup = CommonUtility::sharedKeystoreGroup();
    std::vector<uint8_t> data;
    ASSERT_TRUE(Keychain::Get()->genericPassword(&piece, &data));
    EXPECT_EQ(first.substr(24), std::string(data.begin(), data.end()));
    EXPECT_FALSE(piece.synchronizable);

    // No vendor identifier from the system: nothing stored.
    CommonUtility::registerInitVid();
    EXPECT_EQ("", CommonUtility::readService("ivd", ""));
    DeviceSettings::Get()->setVendorIdentifier("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    CommonUtility::registerInitVid();
    EXPECT_EQ("6F9619FF-8B86-D011-B42D-00C04FC964FF", CommonUtility::readService("ivd", ""));
    CommonUtility::registerAppUid();
    EXPECT_NE(CommonUtility::readService("app_did", ""), first);
    // A missing piece leaves the identifier empty.
    piece.account = "com.corvane.kvq.keystoreservice.did.2";
    // Removes the third piece alone; readService then returns nothing instead of a shortened
    // identifier.
    ASSERT_TRUE(Keychain::Get()->deleteGenericPassword(piece));
    EXPECT_EQ("", CommonUtility::readService("did", CommonUtility::sharedKeystoreGroup()));
}

// Each write of the keychain replaces its file: an identifier's five pieces are stored in one write
// (a first start registers its identifiers as the log-in page shows).
TEST_F(CommonUtilityTest, AnIdentifiersPiecesAreStoredInOneWriteOfTheKeychain) {
    ASSERT_TRUE(mRoot.Made());
    ASSERT_FALSE(CommonUtility::sharedKeystoreGroup().empty());
    // Done before the watch starts, so that making the file does not add to the count.
    ASSERT_TRUE(Keychain::Get()->flush());  // the keychain's file made
    const std::string folder = Keychain::Path().substr(0, Keychain::Path().rfind('/'));
    // Without IN_NONBLOCK the read loop would block after the last event; with it, read returns -1
    // and the loop ends.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // The folder is watched and not the file, because a rename over the file puts a new inode in
    // its place and a watch on the old one would miss later writes.
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    CommonUtility::registerUid();
    ASSERT_TRUE(Keychain::Get()->flush());
    int replaced = 0;
    // The buffer is read through inotify_event pointers, which needs that type's alignment.
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + got;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(at);
            if ((event->mask & IN_MOVED_TO) != 0) ++replaced;
            // Records vary in size: len bytes of file name follow the fixed part.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    EXPECT_EQ(1, replaced);
    EXPECT_EQ(36u, CommonUtility::readService("did", CommonUtility::sharedKeystoreGroup()).size());
}

TEST_F(CommonUtilityTest, DigestPathsAndDeviceFacts) {
    EXPECT_EQ("900150983CD24FB0D6963F7D28E17F72", CommonUtility::md5("abc"));
    EXPECT_EQ(mRoot.Path() + "/Library/VqNewKeyInfo.plist", CommonUtility::filePath("NewKey"));
    EXPECT_EQ("02:00:00:00:00:00", CommonUtility::getMacAddress());
    const std::string guid = CommonUtility::createGUID();
    EXPECT_EQ(36u, guid.size());
    EXPECT_EQ(std::string::npos, guid.find_first_of("abcdef"));
    EXPECT_NE(guid, CommonUtility::createGUID());
}

TEST_F(CommonUtilityTest, ScreenSizesAndRotations) {
    DeviceSettings::Get()->setScreen(1136, 640, 2.0f);
    const ui::Size ratio = CommonUtility::getSizeRatio(kOrientationLandscapeLeft);
    // 1136 x 640 pixels at scale 2 are 568 x 320 points, measured against 480 x 320: the long side
    // grows by 568 / 480 and by 88 points, the short side not at all. In portrait the same growth
    // moves to the height.
    EXPECT_FLOAT_EQ(568.0f / 480.0f, ratio.width);
    EXPECT_FLOAT_EQ(1.0f, ratio.height);
    const ui::Size diff = CommonUtility::getSizeDiff(kOrientationLandscapeRight);
    EXPECT_FLOAT_EQ(88.0f, diff.width);
    EXPECT_FLOAT_EQ(0.0f, diff.height);
    DeviceSettings::Get()->setScreen(640, 1136, 2.0f);
    const ui::Size portrait = CommonUtility::getSizeRatio(kOrientationPortrait);
    EXPECT_FLOAT_EQ(1.0f, portrait.width);
    EXPECT_FLOAT_EQ(568.0f / 480.0f, portrait.height);

    EXPECT_DOUBLE_EQ(0.0, CommonUtility::rotateAngleFromOrientation(1, 1));
    EXPECT_DOUBLE_EQ(M_PI, CommonUtility::rotateAngleFromOrientation(4, 3));
    EXPECT_DOUBLE_EQ(-M_PI / 2, CommonUtility::rotateAngleFromOrientation(1, 3));
    // The values 0 and, below, 7 lie outside the four orientations and give no turn.
    EXPECT_DOUBLE_EQ(0.0, CommonUtility::rotateAngleFromOrientation(0, 3));
    EXPECT_TRUE(CommonUtility::transformForOrientation(7).isIdentity());
    EXPECT_NEAR(-1.0f, CommonUtility::transformForOrientation(2).a, 1e-6);
    EXPECT_FLOAT_EQ(1.0f, CommonUtility::getColorFromRed(0, 0, 0, 255).a);
    // Alpha is given from 0 to 255, so 1 is nearly clear and not opaque.
    EXPECT_NEAR(1.0f / 255, CommonUtility::getColorFromRed(0, 0, 0, 1).a, 1e-6);
}

TEST_F(CommonUtilityTest, AlertRunsTheLatestCompletionOnce) {
    int first = 0;
    int second = 0;
    CommonUtility::showAlert(
        "t", "m", "", [&] { ++first; }, nullptr);
    ASSERT_EQ(1u, AlertView::visibleAlerts().size());
    AlertView* alert = AlertView::visibleAlerts().back();
    EXPECT_EQ(std::vector<std::string>{"确认"}, alert->buttonTitles());
    // A second alert replaces the shared completion.
    CommonUtility::showAlert(
        "t2", "m2", "OK", [&] { ++second; }, nullptr);
    ASSERT_EQ(2u, AlertView::visibleAlerts().size());
    // The shared completion is used up by the first press: the top alert runs second, and the
    // older alert then finds nothing to run. visibleAlerts is asked again before each press
    // because a pressed alert leaves the list.
    AlertView::visibleAlerts().back()->pressButton(0);
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
    AlertView::visibleAlerts().back()->pressButton(0);
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
}

TEST_F(CommonUtilityTest, ScreenshotsDimTheBackgroundOfAController) {
    auto controller = std::make_shared<ui::ViewController>();
    controller->view()->setBounds(ui::Rect{0, 0, 320, 480});
    // No picture of the screen: nothing is added.
    ui::SetScreenCapturer(nullptr);
    EXPECT_EQ(nullptr, CommonUtility::getScreenShotsImage(kOrientationPortrait));
    CommonUtility::setTransparentBackground(controller.get(), 0.5f, kOrientationPortrait);
    EXPECT_TRUE(controller->view()->subviews().empty());

    // Something must already be in the view to show that the picture is put behind it, at index 0.
    controller->view()->addSubview(std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}));
    ui::SetScreenCapturer([](Picture* picture) {
        *picture = Picture(640, 960);
        picture->pixels()[0] = 7;
        return true;
    });
    CommonUtility::setTransparentBackground(controller.get(), 0.5f, kOrientationPortrait);
    ASSERT_EQ(2u, controller->view()->subviews().size());
    auto* image = dynamic_cast<ui::ImageView*>(controller->view()->subviews()[0].get());
    ASSERT_NE(nullptr, image);  // at the back
    EXPECT_TRUE(image->clipsToBounds);
    EXPECT_EQ((ui::Rect{0, 0, 320, 480}), image->frame());
    ASSERT_TRUE(image->image);
    EXPECT_EQ(640, image->image->width());
    ASSERT_EQ(1u, image->subviews().size());
    // The dimming is a dark layer at the requested alpha, laid over the picture.
    EXPECT_FLOAT_EQ(0.5f, image->subviews()[0]->backgroundColor.a);
    EXPECT_FLOAT_EQ(0.0f, image->subviews()[0]->backgroundColor.r);

    // The status bar strip (20 points at scale 2) comes off the top.
    const std::shared_ptr<Picture> cropped = CommonUtility::getSubImage(*image->image, kOrientationPortrait);
    // With a 20 point bar at scale 2 this is 960 - 40 = 920.
    EXPECT_EQ(960 - int(DeviceSettings::Get()->statusBarHeight() * 2), cropped->height());
    // The capturer is shared by the process, so it is removed before later tests run.
    ui::SetScreenCapturer(nullptr);

    EXPECT_FLOAT_EQ(0.0f, CommonUtility::sizeWithText("", 12.0f).width);
    const ui::Size limited = CommonUtility::sizeWithText("a long line of text to wrap", 12.0f, ui::Size{50, 20}, 0);
    EXPECT_LE(limited.width, 50.0f);
    EXPECT_LE(limited.height, 20.0f);
}
