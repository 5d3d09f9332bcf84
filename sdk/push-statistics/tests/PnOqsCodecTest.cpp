#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "OqsValue.h"
#include "OxnsRecords.h"
#include "PnOqsStream.h"
#include "TextCoding.h"

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

std::string OqsHex(const std::vector<uint8_t>& bytes) { return TextCoding::Hex(bytes, true); }

std::vector<uint8_t> Written(const std::function<void(PnOqsOutputStream&)>& write) {
    PnOqsOutputStream stream;
    write(stream);
    return stream.data();
}

OqsDescriptorPtr Of(OqsDescriptor::Kind kind) {
    auto d = std::make_shared<OqsDescriptor>();
    d->kind = kind;
    return d;
}

}  // namespace

TEST(PnOqsCodec, WorkedExamplesAndBoundariesEncodeByteForByte) {
    using W = std::function<void(PnOqsOutputStream&)>;
    const struct {
        const char* what;
        W write;
        const char* hex;
    } cases[] = {
        {"0 tag 0", [](PnOqsOutputStream& s) { s.writeInt(0, 0); }, "0C"},
        {"300 tag 1", [](PnOqsOutputStream& s) { s.writeInt(300, 1); }, "11012C"},
        {"-1 tag 3", [](PnOqsOutputStream& s) { s.writeInt(-1, 3); }, "30FF"},
        {"5 tag 20", [](PnOqsOutputStream& s) { s.writeInt(5, 20); }, "F01405"},
        {"2^31 tag 0", [](PnOqsOutputStream& s) { s.writeInt(2147483648LL, 0); }, "030000000080000000"},
        {"128 tag 2", [](PnOqsOutputStream& s) { s.writeInt(128, 2); }, "210080"},
        {"-129 tag 2", [](PnOqsOutputStream& s) { s.writeInt(-129, 2); }, "21FF7F"},
        {"32768 tag 2", [](PnOqsOutputStream& s) { s.writeInt(32768, 2); }, "2200008000"},
        {"127", [](PnOqsOutputStream& s) { s.writeInt(127, 0); }, "007F"},
        {"-128", [](PnOqsOutputStream& s) { s.writeInt(-128, 0); }, "0080"},
        {"32767", [](PnOqsOutputStream& s) { s.writeInt(32767, 0); }, "017FFF"},
        {"2^31-1", [](PnOqsOutputStream& s) { s.writeInt(2147483647, 0); }, "027FFFFFFF"},
        {"-2^31", [](PnOqsOutputStream& s) { s.writeInt(-2147483648LL, 0); }, "0280000000"},
        {"tag 14", [](PnOqsOutputStream& s) { s.writeInt(1, 14); }, "E001"},
        {"tag 15", [](PnOqsOutputStream& s) { s.writeInt(1, 15); }, "F00F01"},
        {"tag 255", [](PnOqsOutputStream& s) { s.writeInt(1, 255); }, "F0FF01"},
        {"string abc tag 2", [](PnOqsOutputStream& s) { s.writeString(OqsValue::String("abc"), 2, true); },
         "2603616263"},
        {"empty string", [](PnOqsOutputStream& s) { s.writeString(OqsValue::String(""), 0, true); }, "0600"},
        {"float 1.0", [](PnOqsOutputStream& s) { s.writeFloat(1.0f, 0); }, "043F800000"},
        {"double 1.0", [](PnOqsOutputStream& s) { s.writeDouble(1.0, 1); }, "153FF0000000000000"},
        {"list 1 2 tag 4",
         [](PnOqsOutputStream& s) {
             s.writeArray(OqsValue::List({OqsValue::Int(1), OqsValue::Int(2)}), 4, true);
         },
         "49000200010002"},
        {"byte list AB tag 6", [](PnOqsOutputStream& s) { s.writeData(OqsValue::Data({0xAB}), 6, true); },
         "6D000001AB"},
        {"map 1 to x tag 7",
         [](PnOqsOutputStream& s) {
             s.writeDictionary(OqsValue::Map({{OqsValue::Int(1), OqsValue::String("x")}}), 7, true);
         },
         "7800010001160178"},
        {"empty list", [](PnOqsOutputStream& s) { s.writeArray(OqsValue::List({}), 4, true); }, "490C"},
        {"empty map", [](PnOqsOutputStream& s) { s.writeDictionary(OqsValue::Map({}), 7, true); }, "780C"},
        {"empty byte list", [](PnOqsOutputStream& s) { s.writeData(OqsValue::Data({}), 6, true); }, "6D000C"},
        {"null optional", [](PnOqsOutputStream& s) { s.writeString(OqsValue(), 3, false); }, ""},
    };
    for (const auto& c : cases) {
        std::string expected = c.hex;
        expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
        EXPECT_EQ(expected, OqsHex(Written(c.write))) << c.what;
    }
}

TEST(PnOqsCodec, IntegersOfEveryFormReadBackSignExtended) {
    const int64_t values[] = {0,         1,        -1,     127,        128,          -128,          -129,
                              32767,     32768,    -32769, 2147483647, 2147483648LL, -2147483648LL, -2147483649LL,
                              INT64_MAX, INT64_MIN};
    for (int64_t v : values) {
        PnOqsInputStream in(Written([v](PnOqsOutputStream& s) { s.writeInt(v, 200); }));
        EXPECT_EQ(v, in.readInt(200)) << v;
        PnOqsInputStream number(Written([v](PnOqsOutputStream& s) { s.writeInt(v, 3); }));
        EXPECT_EQ(v, number.readNumber(3, true).intValue()) << v;
    }
    PnOqsInputStream floats(Bytes({0x04, 0x3F, 0x80, 0, 0, 0x15, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(1.0, floats.readNumber(0, true).doubleValue());
    EXPECT_EQ(1.0, floats.readNumber(1, true).doubleValue());
}

TEST(PnOqsCodec, ADoubleOutsideTheIntegersSaturatesItsIntegerForm) {
    struct Row {
        double value;
        int64_t expected;
    };
    const Row rows[] = {
        {-5.83432e+20, std::numeric_limits<int64_t>::min()},
        {1e30, std::numeric_limits<int64_t>::max()},
        {9223372036854775808.0, std::numeric_limits<int64_t>::max()},
        {std::nan(""), 0},
        {-2.75, -2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.expected, OqsValue::Double(row.value).intValue()) << row.value;
        EXPECT_EQ(row.expected, OqsValue::Float(static_cast<float>(row.value)).intValue()) << row.value;
    }
}

TEST(PnOqsCodec, StringsAreMeasuredInBytesAndInvalidUtf8ReadsEmpty) {
    const std::string s255(255, 'a'), s256(256, 'b'), wide = "\xE4\xB8\xAD\xE6\x96\x87";  // two characters, 6 bytes
    const std::vector<uint8_t> short255 =
        Written([&](PnOqsOutputStream& s) { s.writeString(OqsValue::String(s255), 1, true); });
    ASSERT_EQ(257u, short255.size());
    EXPECT_EQ(0x16, short255[0]);
    EXPECT_EQ(0xFF, short255[1]);
    const std::vector<uint8_t> long256 =
        Written([&](PnOqsOutputStream& s) { s.writeString(OqsValue::String(s256), 1, true); });
    ASSERT_EQ(261u, long256.size());
    EXPECT_EQ("1700000100", OqsHex({long256.begin(), long256.begin() + 5}));
    EXPECT_EQ("0606E4B8ADE69687",
              OqsHex(Written([&](PnOqsOutputStream& s) { s.writeString(OqsValue::String(wide), 0, true); })));
    for (const std::string& text : {s255, s256, wide}) {
        PnOqsInputStream in(Written([&](PnOqsOutputStream& s) { s.writeString(OqsValue::String(text), 1, true); }));
        EXPECT_EQ(text, in.readString(1, true).text());
    }
    // Bad bytes read as the empty string and the next field still reads.
    PnOqsInputStream bad(Bytes({0x06, 0x02, 0xC3, 0x28, 0x10, 0x07}));
    OqsValue value = bad.readString(0, true);
    ASSERT_EQ(OqsValue::kString, value.kind());
    EXPECT_EQ("", value.text());
    EXPECT_EQ(7, bad.readInt(1));
}

TEST(PnOqsCodec, AnAbsentFieldConsumesNothingAndAnUnusableTypeYieldsNoValue) {
    PnOqsInputStream in(Bytes({0x20, 0x05}));
    const uint64_t asserts = OqsAssertCount();
    EXPECT_TRUE(in.readNumber(1, false).isNull());
    EXPECT_EQ(asserts, OqsAssertCount());
    EXPECT_TRUE(in.readString(1, true).isNull());
    EXPECT_EQ(asserts + 1, OqsAssertCount());  // one check for the missing required field
    EXPECT_EQ(0, in.cursor());
    EXPECT_TRUE(in.readString(2, false).isNull());  // an integer head where a string is asked for
    PnOqsInputStream end(Bytes({}));
    EXPECT_TRUE(end.readNumber(0, false).isNull());
    EXPECT_FALSE(end.peakHead());
    EXPECT_EQ(14, end.headType());
}

TEST(PnOqsCodec, UnknownFieldsOfANestedRecordAreSkippedToItsEnd) {
    // Field 5: a PnAppInfo holding its four fields, then unknown fields of every kind (an int, a
    // short and a long string, a float, a double, a list, a map, a byte list and a nested record),
    // then field 6 of the outer record.
    std::vector<uint8_t> bytes = Bytes({0x5A, 0x00, 0x05, 0x16, 0x01, 'k', 0x26, 0x00, 0x30, 0x01});
    const std::vector<uint8_t> unknown = Written([](PnOqsOutputStream& s) {
        s.writeInt(70000, 4);
        s.writeString(OqsValue::String("x"), 5, false);
        s.writeString(OqsValue::String(std::string(300, 'y')), 6, false);
        s.writeFloat(2.5f, 7);
        s.writeDouble(2.5, 8);
        s.writeArray(OqsValue::List({OqsValue::String("a"), OqsValue::Int(9)}), 9, false);
        s.writeDictionary(OqsValue::Map({{OqsValue::String("k"), OqsValue::List({})}}), 10, false);
        s.writeData(OqsValue::Data({1, 2, 3}), 11, false);
        s.writeObject(OqsValue::Record(std::make_shared<PnAppInfo>()), 12, false);
        s.writeInt(0, 13);
        s.writeInt(-5, 44);
    });
    bytes.insert(bytes.end(), unknown.begin(), unknown.end());
    bytes.push_back(0x0B);
    bytes.push_back(0x66);  // field 6: "ok"
    bytes.push_back(0x02);
    bytes.push_back('o');
    bytes.push_back('k');

    PnOqsInputStream in(bytes);
    OqsValue nested = in.readObject(5, true, PnAppInfo::oqsClass());
    ASSERT_EQ(OqsValue::kRecord, nested.kind());
    auto info = std::dynamic_pointer_cast<PnAppInfo>(nested.record());
    EXPECT_EQ(5u, info->oqs_accessId());
    EXPECT_EQ("k", info->oqs_accessKey());
    EXPECT_EQ(1, info->oqs_keyEncrypted());
    EXPECT_EQ("ok", in.readString(6, true).text());
    EXPECT_FALSE(in.failed());

    // An empty nested record: struct begin and end, defaults kept.
    PnOqsInputStream empty(Bytes({0x5A, 0x0B}));
    auto blank = std::dynamic_pointer_cast<PnAppInfo>(empty.readObject(5, true, PnAppInfo::oqsClass()).record());
    ASSERT_TRUE(blank);
    EXPECT_EQ(0u, blank->oqs_accessId());
    EXPECT_EQ(2, empty.cursor());
}

TEST(PnOqsCodec, CountsBeyondTheBytesLeftFailWithoutReserving) {
    auto element = Of(OqsDescriptor::kNumber);
    // A list that claims 2^31 elements in a handful of bytes.
    PnOqsInputStream huge(Bytes({0x49, 0x02, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x01}));
    EXPECT_TRUE(huge.readArray(4, true, element).isNull());
    EXPECT_TRUE(huge.failed());
    // A long string whose length runs past the end, a negative one, a cut-off 2-byte head.
    for (const auto& bytes : {Bytes({0x07, 0x00, 0x00, 0x10, 0x00, 'a'}), Bytes({0x07, 0xFF, 0xFF, 0xFF, 0xFF}),
                              Bytes({0x06, 0x05, 'a'})}) {
        PnOqsInputStream in(bytes);
        EXPECT_TRUE(in.readString(0, true).isNull());
        EXPECT_LE(in.cursor(), in.streamSize());
    }
    PnOqsInputStream cut(Bytes({0xF0}));
    EXPECT_FALSE(cut.peakHead());
    PnOqsInputStream skip(Bytes({0x5A, 0x6D, 0x00, 0x03, 0x7F, 0x01}));  // a nested byte list longer than the bytes
    EXPECT_EQ(OqsValue::kRecord, skip.readObject(5, true, PnAppInfo::oqsClass()).kind());
    EXPECT_EQ(skip.streamSize(), skip.cursor());
}

TEST(PnOqsCodec, RandomAndCutShortBytesStayInsideTheBuffer) {
    PnOxnsReconnectRsp reply;
    auto message = std::make_shared<PnOxnsPushMsg>();
    message->setOqs_title("hello");
    message->setOqs_ttl(-3);
    reply.setOqs_confVersion(7);
    reply.setOqs_appOfflinePushMsgList({message, message});
    reply.setOqs_timeUs(123456789012LL);
    const std::vector<uint8_t> whole = reply.toData().value();
    for (size_t n = 0; n < whole.size(); ++n) {
        PnOxnsReconnectRsp cutShort;
        cutShort.fromData(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n)));
    }
    std::mt19937 random(53);
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes(random() % 48);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        PnOxnsReconnectRsp rsp;
        rsp.fromData(bytes);
        PnOxnsRegisterReq req;
        req.fromData(bytes);
    }
    auto back = OqsFromData<PnOxnsReconnectRsp>(whole);
    ASSERT_TRUE(back);
    ASSERT_EQ(2u, back->oqs_appOfflinePushMsgList().size());
    EXPECT_EQ("hello", back->oqs_appOfflinePushMsgList()[1]->oqs_title());
    EXPECT_EQ(-3, back->oqs_appOfflinePushMsgList()[1]->oqs_ttl());
    EXPECT_EQ(123456789012LL, back->oqs_timeUs());
}

TEST(PnOqsCodec, ContainerDescriptorsParse) {
    OqsDescriptorPtr map = PnOqsPair::pairFromExtStr("M09ONSStringVONSString");
    ASSERT_TRUE(map && map->kind == OqsDescriptor::kPair);
    EXPECT_EQ(OqsDescriptor::kString, map->key->kind);
    ASSERT_EQ(OqsDescriptor::kPair, map->value->kind);
    EXPECT_FALSE(map->value->key);
    EXPECT_EQ(OqsDescriptor::kString, map->value->value->kind);
    EXPECT_FALSE(PnOqsPair::analyzeExtStr("Xabc"));

    PnOqsInputStream in(Written([](PnOqsOutputStream& s) {
        s.writeDictionary(OqsValue::Map({{OqsValue::String("a"), OqsValue::List({OqsValue::String("b")})},
                                         {OqsValue::String("a"), OqsValue::List({})}}),
                          3, true);
    }));
    OqsValue read = in.readAnything(3, true, map);
    ASSERT_EQ(1u, read.entries().size());  // a later equal key replaces the earlier one
    EXPECT_TRUE(read.entries()[0].second.list().empty());
}
