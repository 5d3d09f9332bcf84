/*
 * Checks how font choices and text styles are read from and written to XML and the binary stream.
 * The XML tests parse short snippets and pin down which source wins when text, attributes and
 * child elements set the same value. The round-trip tests export filled objects, import them into
 * fresh ones and compare. The binary test does so through an in-memory stream, and also checks
 * sizes, byte positions and a read past the end.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoFontDraw.h"
#include "ZoFontInfo.h"
#include "ZoStream.h"
#include "ZoXmlHelper.h"

namespace {

// Bytes written are kept; reads take them from the front.
class ByteStream : public ZoStream {
public:
    // Near the end this returns fewer bytes than asked, and 0 once all are used, so an importer
    // can notice that the data has run out.
    unsigned long Read(void* buffer, unsigned long count) override {
        const unsigned long n = std::min<unsigned long>(count, mBytes.size() - mPos);
        std::memcpy(buffer, mBytes.data() + mPos, n);
        mPos += n;
        return n;
    }
    unsigned long Write(void* data, unsigned long count) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        mBytes.insert(mBytes.end(), p, p + count);
        return count;
    }
    unsigned long Skip(unsigned long count) override {
        const unsigned long n = std::min<unsigned long>(count, mBytes.size() - mPos);
        mPos += n;
        return n;
    }
    std::vector<uint8_t> mBytes;
    size_t mPos = 0;
};

// The returned element belongs to doc, so doc must outlive its use.
TiXmlElement* Parse(TiXmlDocument& doc, const char* xml) {
    doc.Parse(xml);
    return doc.RootElement();
}

}  // namespace

// Later tests lean on these values: a ZoFontDraw starts from them, and whatever the XML leaves out
// or gives in unreadable form is expected to keep them.
TEST(ZoFontCodec, DefaultsAreThoseOfTheSettings) {
    EXPECT_EQ(ZoFontInfo(0, 12, 0, 0), ZoFontInfo::Default);
    const ZoFontDraw& d = ZoFontDraw::Default;
    EXPECT_EQ(0u, d.mDrawFlag);
    EXPECT_EQ(ZoColor(1, 1, 1, 1), d.mNormalColor);
    EXPECT_EQ(ZoColor(0, 0, 0, 1), d.mShadowColor);
    EXPECT_EQ(ZoColor(0, 0, 0, 1), d.mStrokeColor);
    EXPECT_EQ(2u, d.mShadowWidth);
    EXPECT_EQ(1u, d.mStrokeWidth);
}

TEST(ZoFontCodec, FontInfoTextWinsOnlyWithFourPiecesAndAttributesFollowIt) {
    struct Row {
        const char* xml;
        ZoFontInfo expected;
    };
    // Face, size and outline all differ from the defaults, so a value left alone can be told from
    // one that was reset.
    const ZoFontInfo start(7, 8, 9, 0);
    const Row rows[] = {
        {"<F>1,20,2,1</F>", ZoFontInfo(1, 20, 2, 1)},
        {"<F size=\"30\">1,20,2,1</F>", ZoFontInfo(1, 30, 2, 1)},
        // Any other count ends the reading: the attributes are not read.
        {"<F size=\"20\">1,2,3</F>", start},
        {"<F face=\"3\" outline=\"1\" artfile=\"1\"/>", ZoFontInfo(3, 8, 1, 1)},
        {"<F size=\"x\"/>", start},
    };
    // Each row starts from a fresh copy of start. In the second row the text sets size 20 and the
    // attribute then makes it 30; in the fourth there is no text, so size stays 8. The import
    // returns non-null even for the rows that change nothing.
    for (const Row& row : rows) {
        TiXmlDocument doc;
        ZoFontInfo info = start;
        ASSERT_NE(nullptr, ZoXmlHelper::ImportValue(Parse(doc, row.xml), "", info)) << row.xml;
        EXPECT_EQ(row.expected, info) << row.xml;
    }
}

TEST(ZoFontCodec, FontDrawPackedColoursChildrenAndTextInTheirOrder) {
    TiXmlDocument doc;
    // Attribute, child and text all give the normal colour: the text comes last and wins.
    TiXmlElement* e = Parse(doc,
                            "<D DrawFlag=\"1\" VertGrap=\"-3\" ShadowOrien=\"5\" NormalColor=\"4278190335\" "
                            "ShadowColor=\"4278255360\">17,4,4294901760,0,16777215"
                            "<NormalColor A=\"1\" R=\"0\" G=\"1\" B=\"0\"/><StrokeColor A=\"0.5\" R=\"1\" G=\"1\" "
                            "B=\"1\"/></D>");
    ZoFontDraw draw;
    ASSERT_NE(nullptr, ZoXmlHelper::ImportValue(e, "", draw));
    // The text's 17 replaces the 1 of the DrawFlag attribute.
    EXPECT_EQ(17u, draw.mDrawFlag);
    EXPECT_EQ(4, draw.mHorzGrap);
    // The five text pieces hold no vertical gap or shadow orientation, so the attributes stand.
    EXPECT_EQ(-3, draw.mVertGrap);
    EXPECT_EQ(5u, draw.mShadowOrien);
    // Packed colours read as 0xAARRGGBB: 4294901760 is 0xFFFF0000, opaque red, and 16777215 is
    // 0x00FFFFFF, white with alpha 0.
    EXPECT_EQ(ZoColor(1, 0, 0, 1), draw.mNormalColor);
    EXPECT_EQ(ZoColor(0, 0, 0, 0), draw.mShadowColor);
    EXPECT_EQ(ZoColor(1, 1, 1, 0), draw.mStrokeColor);

    // Without text, the packed attribute gives the colour and the child element overrides it.
    TiXmlDocument doc2;
    ZoFontDraw d2;
    ZoXmlHelper::ImportValue(
        Parse(doc2, "<D ShadowColor=\"4278255360\" NormalColor=\"-\"><StrokeColor R=\"0.5\"/></D>"), "", d2);
    EXPECT_EQ(ZoColor(0, 1, 0, 1), d2.mShadowColor);
    EXPECT_EQ(ZoColor::White, d2.mNormalColor) << "an unreadable packed colour changes nothing";
    // Only R is given; the other channels come out as in the default stroke colour.
    EXPECT_EQ(ZoColor(0.5f, 0, 0, 1), d2.mStrokeColor);

    // Text pieces are clamped into the unsigned range.
    TiXmlDocument doc3;
    ZoFontDraw d3;
    ZoXmlHelper::ImportValue(Parse(doc3, "<D>0,0,-5,99999999999,4294967295.9</D>"), "", d3);
    // -5 becomes 0 and 99999999999 becomes 4294967295, which is 0xFFFFFFFF, opaque white;
    // 4294967295.9 ends at the same value.
    EXPECT_EQ(ZoColor(0, 0, 0, 0), d3.mNormalColor);
    EXPECT_EQ(ZoColor(1, 1, 1, 1), d3.mShadowColor);
    EXPECT_EQ(ZoColor(1, 1, 1, 1), d3.mStrokeColor);
}

TEST(ZoFontCodec, XmlRoundTrip) {
    // All four values differ from the defaults, so one lost on the way would show in the
    // comparison.
    ZoFontInfo info(2, 24, 1, 1);
    ZoFontDraw draw;
    draw.mDrawFlag = 17;
    draw.mHorzGrap = -1;
    draw.mVertGrap = 3;
    // Fractions such as 0.5 and 0.25 are exact both in binary and in short decimal text, so
    // rounding does not disturb the comparison.
    draw.mNormalColor = ZoColor(0.5f, 0.25f, 1, 1);
    draw.mShadowColor = ZoColor(0, 0, 1, 0.5f);
    draw.mStrokeColor = ZoColor(1, 0, 0, 1);
    draw.mShadowOrien = 6;
    draw.mShadowWidth = 3;
    draw.mStrokeWidth = 2;

    TiXmlDocument doc;
    TiXmlElement* root = new TiXmlElement("Root");
    // The document takes ownership of root and deletes it, so the test must not.
    doc.LinkEndChild(root);
    ZoXmlHelper::ExportValue(root, "Font", info);
    ZoXmlHelper::ExportValue(root, "Draw", draw);
    EXPECT_STREQ("24", root->FirstChildElement("Font")->Attribute("size"));

    ZoFontInfo info2;
    ZoFontDraw draw2;
    ZoXmlHelper::ImportValue(root, "Font", info2);
    ZoXmlHelper::ImportValue(root, "Draw", draw2);
    EXPECT_EQ(info, info2);
    EXPECT_EQ(draw, draw2);
}

TEST(ZoFontCodec, BinaryFormsAre20And90BytesAndRoundTrip) {
    ZoFontInfo info(1, 40, 2, 1);
    ZoFontDraw draw;
    draw.mDrawFlag = 16;
    draw.mHorzGrap = 2;
    draw.mShadowOrien = 3;
    draw.mNormalColor = ZoColor(0, 1, 0, 1);

    ByteStream stream;
    ZoBinHelper::ExportValue(&stream, info);
    // Each number takes five bytes, a tag and a four-byte value, so the four font fields make 20.
    EXPECT_EQ(20u, stream.mBytes.size());
    ZoBinHelper::ExportValue(&stream, draw);
    // The style adds 90 bytes: six numbers make 30, and three colours of four channels make 60.
    EXPECT_EQ(110u, stream.mBytes.size());
    // Six tagged numbers first, then the colours, alpha first.
    const uint8_t* bytes = stream.mBytes.data() + 20;
    EXPECT_EQ(4, bytes[0]);
    // The value's low byte comes first, right after its tag.
    EXPECT_EQ(16, bytes[1]);
    // The fourth number starts at byte 3 x 5 = 15 with its tag, so byte 16 is the low byte of
    // mShadowOrien.
    EXPECT_EQ(3, bytes[16]);
    EXPECT_EQ(4, bytes[30]) << "the normal colour's alpha tag follows the six numbers";

    ZoFontInfo info2;
    ZoFontDraw draw2;
    // Imports must follow the order of the exports, as both objects share one stream.
    EXPECT_TRUE(ZoBinHelper::ImportValue(&stream, info2));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&stream, draw2));
    EXPECT_EQ(info, info2);
    EXPECT_EQ(draw, draw2);
    // All 110 bytes are used up by now, so the next import must fail and leave its target as it
    // was.
    ZoFontInfo past = info;
    EXPECT_FALSE(ZoBinHelper::ImportValue(&stream, past));
    EXPECT_EQ(info, past);
}
