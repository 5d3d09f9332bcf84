/*
 * Pins down the byte layout ZoBinHelper writes and how its readers behave on whole and on cut-off
 * data. The tests write into a ZoMemStream, then compare mBytes with literal bytes or read the
 * values back in the order they were written, since the data carries no names. A scalar is a width
 * tag of 1, 2 or 4 followed by its bytes, low byte first; a string is an untagged four-byte length
 * and its text; a list is a tagged count and its entries.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoBinHelper.h"
#include "ZoMemStream.h"
#include "ZoMemoryReader.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ZoBinHelper, WrittenBytes) {
    // Each row pairs one write with its exact bytes; what only labels a failed comparison. For
    // example 513 is 0x0201, so it becomes the tag 02 and then 01 02.
    const struct {
        const char* what;
        std::function<void(ZoStream*)> write;
        // Composites have no tag of their own: a rect is four tagged int32 values, 20 bytes in
        // all. Opaque red gives two ones before two zeros, so alpha and red precede green and
        // blue. A string's length counts UTF-8 bytes, which is why one wide character gives 3, and
        // an empty list still writes its tag and a zero count.
        Bytes bytes;
    } rows[] = {
        {"u16 513", [](ZoStream* s) { ZoBinHelper::ExportValue(s, uint16_t(513)); }, {0x02, 0x01, 0x02}},
        {"s32 -1", [](ZoStream* s) { ZoBinHelper::ExportValue(s, int32_t(-1)); }, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"true", [](ZoStream* s) { ZoBinHelper::ExportValue(s, true); }, {0x01, 0x01}},
        {"u8 200", [](ZoStream* s) { ZoBinHelper::ExportValue(s, uint8_t(200)); }, {0x01, 0xC8}},
        {"s16 -2", [](ZoStream* s) { ZoBinHelper::ExportValue(s, int16_t(-2)); }, {0x02, 0xFE, 0xFF}},
        {"float 1", [](ZoStream* s) { ZoBinHelper::ExportValue(s, 1.0f); }, {0x04, 0x00, 0x00, 0x80, 0x3F}},
        {"opaque red",
         [](ZoStream* s) { ZoBinHelper::ExportValue(s, ZoColor::Red); },
         {0x04, 0x00, 0x00, 0x80, 0x3F, 0x04, 0x00, 0x00, 0x80, 0x3F,
          0x04, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}},
        {"empty string", [](ZoStream* s) { ZoBinHelper::ExportValue(s, std::string()); }, {0x00, 0x00, 0x00, 0x00}},
        {"abc", [](ZoStream* s) { ZoBinHelper::ExportValue(s, "abc"); }, {0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'}},
        {"wide",
         [](ZoStream* s) { ZoBinHelper::ExportValue(s, std::wstring(L"\u4E2D")); },
         {0x03, 0x00, 0x00, 0x00, 0xE4, 0xB8, 0xAD}},
        {"empty list",
         [](ZoStream* s) { ZoBinHelper::ExportArray(s, std::vector<float>()); },
         {0x04, 0x00, 0x00, 0x00, 0x00}},
        {"u32 list",
         [](ZoStream* s) { ZoBinHelper::ExportArray(s, std::vector<uint32_t>{7}); },
         {0x04, 0x01, 0x00, 0x00, 0x00, 0x04, 0x07, 0x00, 0x00, 0x00}},
        {"rect",
         [](ZoStream* s) { ZoBinHelper::ExportValue(s, ZoRect(1, 2, 3, -1)); },
         {0x04, 1, 0, 0, 0, 0x04, 2, 0, 0, 0, 0x04, 3, 0, 0, 0, 0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"gui unit vec2 order xk xb yk yb",
         [](ZoStream* s) { ZoBinHelper::ExportValue(s, ZoGUIUnitVec2(1, 0, 0, 1)); },
         {0x04, 0, 0, 0x80, 0x3F, 0x04, 0, 0, 0, 0, 0x04, 0, 0, 0, 0, 0x04, 0, 0, 0x80, 0x3F}},
    };
    for (const auto& row : rows) {
        ZoMemStream s;
        row.write(&s);
        EXPECT_EQ(s.mBytes, row.bytes) << row.what;
    }
}

TEST(ZoBinHelper, ReaderTakesItsOwnWidthWithoutCheckingTheTag) {
    ZoMemStream s;
    // The stream holds 02 01 02, then 01 09, then 01 01: seven bytes, enough for the wider read to
    // succeed by running into the second value.
    ZoBinHelper::ExportValue(&s, uint16_t(513));
    ZoBinHelper::ExportValue(&s, uint8_t(9));
    ZoBinHelper::ExportValue(&s, uint8_t(1));
    uint32_t wide = 0;
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, wide));
    // One tag byte and four value bytes are consumed whatever the tag says. The type read must
    // therefore match the type written, because a mismatch still returns true.
    EXPECT_EQ(s.mPos, 5u);
    // Tag 2, bytes 01 02, then the next value's tag 01 and its byte 09.
    EXPECT_EQ(wide, 0x09010201u);
}

TEST(ZoBinHelper, SixteenBitValuesReadLittleEndian) {
    // Bytes as written by hand, so that a reader and a writer sharing one byte order cannot hide it.
    ZoMemStream s;
    // The pairs are 513, -2, 0x1234 and -32768. Each has two different bytes, so reading them in
    // the wrong order would change the result.
    s.mBytes = {0x02, 0x01, 0x02, 0x02, 0xFE, 0xFF, 0x02, 0x34, 0x12, 0x02, 0x00, 0x80};
    uint16_t u = 0;
    int16_t negative = 0;
    uint16_t u2 = 0;
    int16_t lowest = 0;
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, u));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, negative));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, u2));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, lowest));
    EXPECT_EQ(513, u);
    EXPECT_EQ(-2, negative);
    EXPECT_EQ(0x1234, u2);
    EXPECT_EQ(INT16_MIN, lowest);
}

TEST(ZoBinHelper, ValuesRoundTrip) {
    ZoGUIActorKeyData keys;
    keys.mSoft = true;
    // The lists differ in length, three frames against one or two entries elsewhere, so each has
    // to come back with its own count.
    keys.mFrame = {0, 5, 10};
    keys.mTrans = {ZoGUIUnitVec2(0.5f, 1, 0.25f, -2)};
    keys.mScale = {ZoVector2(1, 2), ZoVector2(3, 4)};
    keys.mAlpha = {0.5f};
    keys.mColor = {ZoColor(0.1f, 0.2f, 0.3f, 0.4f)};
    keys.mAngle = {ZoVector3(1, 2, 3)};

    ZoMemStream s;
    ZoBinHelper::ExportValue(&s, keys);
    ZoBinHelper::ExportValue(&s, std::wstring(L"a b\u00E9"));
    ZoBinHelper::ExportValue(&s, ZoColor(0.1f, 0.2f, 0.3f, 0.4f));
    ZoBinHelper::ExportValue(&s, -1234.5f);

    ZoGUIActorKeyData keysIn;
    std::wstring wideIn;
    ZoColor colorIn;
    float floatIn = 0;
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, keysIn));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, wideIn));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, colorIn));
    EXPECT_TRUE(ZoBinHelper::ImportValue(&s, floatIn));
    EXPECT_EQ(keysIn, keys);
    EXPECT_EQ(wideIn, L"a b\u00E9");
    EXPECT_EQ(colorIn, ZoColor(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(floatIn, -1234.5f);
    // The readers took exactly the bytes written; a remainder after one value would shift all that
    // follow it.
    EXPECT_EQ(s.mPos, s.mBytes.size());
}

TEST(ZoBinHelper, ListsAppendAfterFormerEntries) {
    ZoMemStream s;
    ZoBinHelper::ExportArray(&s, std::vector<ZoVector2>{ZoVector2(1, 2)});
    std::vector<ZoVector2> list{ZoVector2(9, 9)};
    // A caller that wants only the stream's entries has to empty the list first.
    EXPECT_TRUE(ZoBinHelper::ImportArray(&s, list));
    EXPECT_EQ(list, (std::vector<ZoVector2>{ZoVector2(9, 9), ZoVector2(1, 2)}));
}

TEST(ZoBinHelper, StreamStringMembers) {
    ZoMemStream s;
    s.Write(std::string("hello"));
    // The stream's own string methods share the layout of ZoBinHelper strings: the length 5 in
    // four bytes, without a tag.
    EXPECT_EQ(s.mBytes, (Bytes{5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'}));
    std::string in = "old";
    s.Read(in);
    EXPECT_EQ(in, "hello");
    // Nothing left: even the length is missing, so the text comes back empty.
    s.Read(in);
    EXPECT_EQ(in, "");
}

TEST(ZoBinHelper, ShortStreamsStopCleanly) {
    // A scalar wholly past the end keeps its value; a partial one keeps the bytes that did not come.
    {
        ZoMemStream s;
        uint32_t v = 0xAABBCCDD;
        EXPECT_FALSE(ZoBinHelper::ImportValue(&s, v));
        EXPECT_EQ(v, 0xAABBCCDDu);
        ZoMemStream partial(Bytes{0x04, 0x11, 0x22});
        // v still holds 0xAABBCCDD after the failed read above. The bytes 11 and 22 replace its
        // low bytes DD and CC while AA BB stay, so a false result does not mean an untouched
        // value.
        EXPECT_FALSE(ZoBinHelper::ImportValue(&partial, v));
        EXPECT_EQ(v, 0xAABB2211u);
        float f = 2.5f;
        ZoMemStream tagOnly(Bytes{0x04});
        EXPECT_FALSE(ZoBinHelper::ImportValue(&tagOnly, f));
        EXPECT_EQ(f, 2.5f);
    }
    // A string length far past the data: what arrived is kept and reading stops.
    {
        // The length reads as 4294967280 with only three bytes behind it. The bound on mReads
        // requires the reader to give up soon after the data ends instead of asking on until the
        // length is met.
        ZoMemStream s(Bytes{0xF0, 0xFF, 0xFF, 0xFF, 'x', 'y', 'z'});
        std::string text = "old";
        EXPECT_FALSE(ZoBinHelper::ImportValue(&s, text));
        EXPECT_EQ(text, "xyz");
        EXPECT_LT(s.mReads, 5u);
        ZoMemStream cut(Bytes{0x03, 0x00});
        text = "old";
        // Only two of the four length bytes exist. Unlike a scalar, the string does not keep its
        // former value but is emptied.
        EXPECT_FALSE(ZoBinHelper::ImportValue(&cut, text));
        EXPECT_EQ(text, "");
    }
    // A list count far past the data: the entries that arrived whole are appended, no more.
    {
        // The count is 4294967295, followed by the entries 1 and 2 and one byte of a third. The
        // partial entry is dropped, although a lone scalar would have kept that byte.
        ZoMemStream s(Bytes{0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 1, 0, 0, 0, 0x04, 2, 0, 0, 0, 0x04, 3});
        std::vector<uint32_t> list{100};
        EXPECT_FALSE(ZoBinHelper::ImportArray(&s, list));
        EXPECT_EQ(list, (std::vector<uint32_t>{100, 1, 2}));
        EXPECT_LT(s.mReads, 10u);

        // Only the first of a colour's four floats is there, so the entry is not whole and nothing
        // is appended.
        ZoMemStream colors(Bytes{0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x04, 0, 0, 0, 0});
        std::vector<ZoColor> colorList;
        EXPECT_FALSE(ZoBinHelper::ImportArray(&colors, colorList));
        EXPECT_TRUE(colorList.empty());

        // The count itself is cut after one of its four bytes, so list keeps the three entries it
        // had from the read above.
        ZoMemStream noCount(Bytes{0x04, 0x05});
        EXPECT_FALSE(ZoBinHelper::ImportArray(&noCount, list));
        EXPECT_EQ(list.size(), 3u);
    }
    // A key set cut inside its lists keeps the lists read so far.
    {
        ZoMemStream s;
        ZoGUIActorKeyData keys;
        keys.mLoop = true;
        keys.mFrame = {1, 2};
        keys.mAlpha = {0.5f};
        ZoBinHelper::ExportValue(&s, keys);
        s.mBytes.resize(s.mBytes.size() - 3);
        ZoGUIActorKeyData in;
        EXPECT_FALSE(ZoBinHelper::ImportValue(&s, in));
        EXPECT_TRUE(in.mLoop);
        EXPECT_EQ(in.mFrame, keys.mFrame);
    }
}

// A reader over memory reads its values in place: at every length the bytes are cut to, it reads
// what a stream without lent bytes reads, value for value, and fails where that one fails.
TEST(ZoBinHelper, BytesReadInPlaceGiveWhatAStreamGives) {
    ZoGUIActorKeyData keys;
    keys.mLoop = true;
    keys.mFrame = {1, 2};
    keys.mAlpha = {0.5f};
    ZoMemStream written;
    ZoBinHelper::ExportValue(&written, uint32_t(0xA1B2C3D4));
    ZoBinHelper::ExportValue(&written, std::string("text"));
    ZoBinHelper::ExportValue(&written, true);
    ZoBinHelper::ExportValue(&written, keys);
    ZoBinHelper::ExportValue(&written, std::string());
    ZoBinHelper::ExportValue(&written, -2.5f);
    ZoBinHelper::ExportValue(&written, uint16_t(0xBEEF));
    ZoBinHelper::ExportValue(&written, uint8_t(0x7A));

    struct Values {
        bool ok[8] = {};
        // The numbers, strings and flag start at values other than the written ones, so a read
        // that leaves its target alone can be told from one that succeeds.
        uint32_t number = 0x11111111;
        std::string text = "old";
        bool flag = false;
        ZoGUIActorKeyData keys;
        std::string empty = "old";
        float real = 1.0f;
        uint16_t half = 0x1111;
        uint8_t byte = 0x22;
    };
    // Reading goes on after a failure, so the results also cover values that start beyond the cut.
    auto readAll = [](ZoStream* stream) {
        Values v;
        v.ok[0] = ZoBinHelper::ImportValue(stream, v.number);
        v.ok[1] = ZoBinHelper::ImportValue(stream, v.text);
        v.ok[2] = ZoBinHelper::ImportValue(stream, v.flag);
        v.ok[3] = ZoBinHelper::ImportValue(stream, v.keys);
        v.ok[4] = ZoBinHelper::ImportValue(stream, v.empty);
        v.ok[5] = ZoBinHelper::ImportValue(stream, v.real);
        v.ok[6] = ZoBinHelper::ImportValue(stream, v.half);
        v.ok[7] = ZoBinHelper::ImportValue(stream, v.byte);
        return v;
    };
    // The cuts run from no bytes to all of them. At 3, for instance, number gets its tag and the
    // bytes D4 C3, which makes 0x1111C3D4 of 0x11111111.
    for (std::size_t cut = 0; cut <= written.mBytes.size(); ++cut) {
        const Bytes bytes(written.mBytes.begin(), written.mBytes.begin() + cut);
        ZoMemStream stream(bytes);
        // This reader works on the memory of bytes, which therefore has to outlive it.
        ZoMemoryReader inPlace(bytes.data(), bytes.size());
        const Values expected = readAll(&stream);
        const Values got = readAll(&inPlace);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(expected.ok[i], got.ok[i]) << "value " << i << " cut at " << cut;
        EXPECT_EQ(expected.number, got.number) << cut;
        EXPECT_EQ(expected.text, got.text) << cut;
        EXPECT_EQ(expected.flag, got.flag) << cut;
        EXPECT_EQ(expected.keys, got.keys) << cut;
        EXPECT_EQ(expected.empty, got.empty) << cut;
        EXPECT_EQ(expected.real, got.real) << cut;
        EXPECT_EQ(expected.half, got.half) << cut;
        EXPECT_EQ(expected.byte, got.byte) << cut;
        // Even a failed read uses up what is left, so later reads find nothing to take for a
        // value.
        EXPECT_EQ(0u, inPlace.Left()) << cut;
    }
    // The loop only shows that both readers agree; this ties the result to the values actually
    // written.
    const Values whole = readAll(&written);
    EXPECT_EQ(keys, whole.keys);
    EXPECT_EQ(-2.5f, whole.real);
    EXPECT_EQ(0xBEEF, whole.half);
    EXPECT_EQ(0x7A, whole.byte);
}

}  // namespace
