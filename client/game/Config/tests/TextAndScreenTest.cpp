/*
 * Checks the text table, the adaptation of the 640 x 960 design to other screens, and the share
 * rectangles built on that adaptation. Each table test enters a fixture folder and loads groups by
 * bit: 0x1 for texts, 0x4 for the device adaptor, 0x20 for share data. Share data is loaded
 * together with the other two or after them, as its rectangles depend on the current scale and
 * offsets. The last test patches a copied table to reach values the fixture does not hold.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "DeviceAdaptor.h"
#include "ShareConfig.h"
#include "TranslationConfig.h"
#include "XpkBinLoader.h"
#include "ZoMathWrap.h"
#include "ZoRender.h"

namespace VeyGame {
namespace {

class TextAndScreenTest : public ConfigTest {};

TEST_F(TextAndScreenTest, TranslationsAndHelpTexts) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x1);
    const TranslationConfig& t = *centre.GetTranslationConfig();
    EXPECT_EQ("second", t.GetTranslation(100100));  // the later record wins
    // 300000 and 400001 are the nearest ids outside the help range, so they are still ordinary
    // lookups.
    EXPECT_EQ("below the help range", t.GetTranslation(300000));
    EXPECT_EQ("above the help range", t.GetTranslation(400001));
    EXPECT_EQ("", t.GetTranslation(300005));  // help texts are no lookup
    EXPECT_EQ("", t.GetTranslation(100200));  // selector 1 is skipped
    EXPECT_EQ("taken with -1", t.GetTranslation(100201));
    EXPECT_EQ("", t.GetTranslation(999999));
    EXPECT_EQ((std::vector<std::string>{"help one", "help two", "help three"}), t.GetHelpTexts());
}

TEST_F(TextAndScreenTest, AMissingTextIsLoggedOncePerId) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x1);
    const TranslationConfig& t = *centre.GetTranslationConfig();
    testing::internal::CaptureStderr();
    t.GetTranslation(999998);
    t.GetTranslation(999998);
    t.GetTranslation(100100);
    t.GetTranslation(300005);  // the help range is never looked up
    const std::string log = testing::internal::GetCapturedStderr();
    // This check has to stand beside the next one: with no message at all, find and rfind would
    // both return npos and agree.
    EXPECT_NE(std::string::npos, log.find("text id 999998 is missing")) << log;
    EXPECT_EQ(log.find("text id"), log.rfind("text id")) << "once: " << log;
}

void ExpectRect(const AdaptorRect& r, float left, float top, float right, float bottom) {
    EXPECT_FLOAT_EQ(left, r.left);
    EXPECT_FLOAT_EQ(top, r.top);
    EXPECT_FLOAT_EQ(right, r.right);
    EXPECT_FLOAT_EQ(bottom, r.bottom);
}

TEST_F(TextAndScreenTest, AdaptationToScreenShapes) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x4);  // no renderer: 640 x 960
    DeviceAdaptor& a = *centre.GetDeviceAdaptor();
    EXPECT_EQ(2, a.GetCurrentType());  // "any" (type 4) accepts it too, but later
    EXPECT_FLOAT_EQ(1.0f, a.GetScale());
    ExpectRect(a.GetContentRect(), 0, 0, 640, 960);
    ExpectRect(a.GetBaseRect(), 0, 0, 640, 960);
    ExpectRect(a.GetScreenRect(), 0, 0, 640, 960);
    // At scale 1 and with no screen offset, table position 0, 0 still lands on 36, 88. The share
    // rectangles below start from the same point.
    EXPECT_FLOAT_EQ(36.0f, a.GetAdaptorPos(0, 0).x);
    EXPECT_FLOAT_EQ(88.0f, a.GetAdaptorPos(0, 0).y);

    ASSERT_TRUE(a.Adaptor(640, 1136));
    // Adaptor picks the record for the new size; ComputeScale then has to run before scale,
    // offsets and rectangles are read.
    a.ComputeScale();
    EXPECT_EQ(1, a.GetCurrentType());
    EXPECT_EQ("tall", a.GetAdaptor().name);  // the first record of a type is kept
    EXPECT_FLOAT_EQ(1.0f, a.GetScale());
    // The scale stays 1, so the spare height is split in two: (1136 - 960) / 2 = 88.
    EXPECT_FLOAT_EQ(88.0f, a.GetOffsetY());
    ExpectRect(a.GetContentRect(), 0, 88, 640, 1048);
    ExpectRect(a.GetBaseRect(), 0, 88, 640, 1048);
    EXPECT_FLOAT_EQ(320.0f, a.GetFullAdaptorPos(320, 480).x);
    EXPECT_FLOAT_EQ(568.0f, a.GetFullAdaptorPos(320, 480).y);

    ASSERT_TRUE(a.Adaptor(1536, 2048));
    a.ComputeScale();
    EXPECT_EQ(3, a.GetCurrentType());
    // The smaller ratio wins: 1536 / 640 = 2.4, 2048 / 960 = 2.1333. The design is then 1365.33
    // wide, and half of the remaining 170.67 gives the 85.3333 offset below.
    EXPECT_NEAR(2.13333f, a.GetScale(), 1e-4);
    EXPECT_NEAR(85.3333f, a.GetOffsetX(), 1e-3);
    EXPECT_FLOAT_EQ(0.0f, a.GetOffsetY());
    // This size follows the width ratio 2.4, not the common scale 2.1333.
    EXPECT_FLOAT_EQ(2.4f * 100, a.GetFullAdaptor2Size(100, 10).x);
}

TEST_F(TextAndScreenTest, LoadAdaptsToTheRenderersResolution) {
    // The renderer has to be in place before the load, which takes the resolution from it.
    ZoRender::sInstance = new ZoRender();
    ZoRender::sInstance->mResolutionW = 1536;
    ZoRender::sInstance->mResolutionH = 2048;
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x4);
    ZoDeleteThis(ZoRender::sInstance);
    // Back to no renderer, the state in which other tests expect 640 x 960.
    ZoRender::sInstance = nullptr;
    EXPECT_EQ(3, centre.GetDeviceAdaptor()->GetCurrentType());
    EXPECT_EQ(1536, centre.GetDeviceAdaptor()->GetScreenWidth());
}

TEST_F(TextAndScreenTest, SizeRuleAndEmptyTables) {
    DeviceAdaptor::AdaptorData record = {1, "r", 0, 0, 0, 640, 960, 0.0f, 9.0f, true, 640, 960};
    EXPECT_FALSE(DeviceAdaptor::CanAdaptorData(640, 1136, record));  // 640 is not above 640
    EXPECT_TRUE(DeviceAdaptor::CanAdaptorData(641, 1136, record));
    // The same 640 x 1136 is now accepted, so the size rule alone had refused it.
    record.sizeRule = false;
    EXPECT_TRUE(DeviceAdaptor::CanAdaptorData(640, 1136, record));
    EXPECT_FALSE(DeviceAdaptor::CanAdaptorData(640, 0, record));  // no division by a zero height

    // Without records: the 640 x 960 design at the origin, and no division by zero anywhere.
    DeviceAdaptor empty;
    EXPECT_FALSE(empty.Adaptor(0, 0));
    // Runs although no record was chosen; the results still have to be finite numbers.
    empty.ComputeScale();
    EXPECT_EQ(640, empty.GetAdaptor().designW);
    EXPECT_TRUE(std::isfinite(empty.GetScale()));
    EXPECT_TRUE(std::isfinite(empty.GetOffsetX()) && std::isfinite(empty.GetOffsetY()));
    EXPECT_TRUE(std::isfinite(empty.GetAxisFactorX()));
}

TEST_F(TextAndScreenTest, ShareRectanglesFollowTheAdaptation) {
    ConfigCenter& centre = Enter("full");
    centre.LoadConfig(0x1 | 0x4 | 0x20);
    const ShareConfig& share = *centre.GetShareConfig();
    const ShareMsg* pass = share.GetMsg(2);
    ASSERT_NE(nullptr, pass);
    // Position 0, 0 maps to 36, 88; a width of 100 and a height of 50 give the far corner 136,
    // 138.
    EXPECT_EQ(ZoRect(36, 88, 136, 138), pass->captureRect);
    EXPECT_EQ(100, pass->captureWidth);
    EXPECT_EQ(50, pass->captureHeight);
    EXPECT_EQ("second", pass->Title());
    EXPECT_EQ("http://127.0.0.1/c", pass->chatLink);
    EXPECT_EQ("second five", share.GetMsg(5)->tag);
    EXPECT_EQ(nullptr, share.GetMsg(4));

    centre.GetDeviceAdaptor()->Adaptor(640, 1136);
    centre.GetDeviceAdaptor()->ComputeScale();
    // captureRect is a stored value worked out at load, so the share table is loaded again after
    // the change of screen.
    centre.LoadConfig(0x20);
    const ShareMsg* whole = centre.GetShareConfig()->GetMsg(3);
    ASSERT_NE(nullptr, whole);
    EXPECT_EQ(ZoRect(0, 88, 640, 1048), whole->captureRect);
    EXPECT_EQ(640, whole->captureWidth);
    EXPECT_EQ(960, whole->captureHeight);

    ShareImgSrcData picture;
    ShareConfig::LoadImgSrcData("GenedBin/client/LBSMessageCfg.bin", picture);
    // A 140-byte header and two 8-byte records. The function takes the file's bytes whatever they
    // are, so a table serves as the picture.
    EXPECT_EQ(140 + 16, picture.size);
    ShareConfig::LoadImgSrcData("missing.jpg", picture);
    // A failed load clears the old picture instead of leaving its size and data behind.
    EXPECT_EQ(0, picture.size);
    EXPECT_EQ(nullptr, picture.data);
}

// Positions and sizes of a share rectangle come from the table as they stand: the rectangle is
// made of clamped pixels, never of a sum that wraps.
TEST_F(TextAndScreenTest, ShareRectanglesOfOutOfRangeValuesSaturate) {
    const int32_t max = ZoMathWrap::kMaxPixel;
    struct Case {
        std::int32_t x, y, width, height;
        ZoRect rect;
    };
    // Position and size are clamped one by one and then added, so the far edge can reach twice
    // kMaxPixel. In the last case a width of -1 gives 36 - 1 = 35, left of the left edge.
    const Case cases[] = {
        {0, 0, 100, 50, ZoRect(36, 88, 136, 138)},
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, ZoRect(max, max, 2 * max, 2 * max)},
        {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, ZoRect(-max, -max, -2 * max, -2 * max)},
        {0, 0, -1, INT32_MAX, ZoRect(36, 88, 35, 88 + max)},
    };
    EnterCopy("full");
    const std::string path = "GenedBin/client/ShareDataConfig.bin";
    const std::string original = FileBytes(path);
    size_t record = XpkBinLoader::kHeaderSize;
    while (record + sizeof(ShareDataConfig) <= original.size()) {
        ShareDataConfig row;
        // Copied out because a record inside the string need not be aligned for its type.
        std::memcpy(&row, &original[record], sizeof row);
        if (row.id == 2) break;
        record += sizeof(ShareDataConfig);
    }
    // Fails if the search ran off the end without finding id 2, so the patch below stays inside
    // the file.
    ASSERT_LE(record + sizeof(ShareDataConfig), original.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        std::string bytes = original;
        const std::int32_t values[] = {c.x, c.y, c.width, c.height};
        // Writes four fields in one go, which relies on x, y, width and height being neighbours in
        // this order.
        std::memcpy(&bytes[record + offsetof(ShareDataConfig, x)], values, sizeof values);
        WriteFileBytes(path, bytes);
        // A new centre for each case, so that nothing of the last load is left. Messages fetched
        // from the old one must not be used after this.
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        ConfigCenter::Create();
        ConfigCenter::self->LoadConfig(0x1 | 0x4 | 0x20);
        const ShareMsg* msg = ConfigCenter::self->GetShareConfig()->GetMsg(2);
        ASSERT_NE(nullptr, msg);
        EXPECT_EQ(c.rect, msg->captureRect);
        // In the last case the bound is max(35 - 36, -1) = -1, so a negative width must not turn
        // positive.
        EXPECT_LE(msg->captureWidth, std::max(c.rect.right - c.rect.left, c.width));
    }
}

}  // namespace
}  // namespace VeyGame
