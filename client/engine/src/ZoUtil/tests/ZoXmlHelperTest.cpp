/*
 * Tests how values are turned into XML text and back, from single numbers up to vectors, colours,
 * lists and key data. Small templates import one value from a given text, starting from a known
 * value, so that a refused text shows as "unchanged". Number parsing is also compared with the
 * standard stream input as a reference. The round-trip tests export into one document, print and
 * parse it into a second one, and compare what is imported from there.
 */
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoXmlHelper.h"

namespace {

// Parses one XML text into a fresh document.
struct Doc {
    explicit Doc(const std::string& xml) { doc.Parse(xml.c_str()); }
    TiXmlDocument doc;
};

// Saves and parses the document again, as a file round trip would.
std::string Reparse(const TiXmlDocument& in, TiXmlDocument& out) {
    // The printer owns the text, so it must outlive the parse. A copy is returned for checks and
    // failure messages. The target should be a fresh document, since parsing adds to what it
    // holds.
    TiXmlPrinter printer;
    in.Accept(&printer);
    out.Parse(printer.CStr());
    return printer.CStr();
}

template <class T>
std::string Read(const char* text, T initial) {
    // The text is placed in the element unescaped, so it must not contain markup characters.
    Doc d(std::string("<V>") + text + "</V>");
    T value = initial;
    ZoXmlHelper::ImportValue(&d.doc, "V", value);
    std::ostringstream out;
    // The unary plus promotes uint8_t and bool to int. Without it a uint8_t of 44 would be printed
    // as a comma.
    out << +value;
    return out.str();
}

// The types differ in how they treat bad text. An 8-bit value is wrapped: "300" becomes 300 - 256
// = 44, " -1" becomes 255 and "abc" becomes 0. The wider integers keep their old value when the
// text is out of range or isn't a number, and the unsigned ones also refuse negative numbers.
// Without that refusal " -65535" would wrap to 1 in 16 bits. Trailing text is ignored, as in
// "12abc".
TEST(ZoXmlHelper, ScalarTextForms) {
    // Reading: each row starts from a known value so that "unchanged" shows.
    const struct {
        std::string got, expected;
    } reads[] = {
        {Read("True", false), "1"},
        {Read("true", false), "1"},
        {Read("TRUE", false), "1"},
        {Read("FALSE", true), "0"},
        {Read("yes", true), "1"},
        {Read("yes", false), "0"},
        {Read("300", uint8_t(7)), "44"},
        {Read("abc", uint8_t(7)), "0"},
        {Read(" -1", uint8_t(7)), "255"},
        {Read("12abc", uint16_t(7)), "12"},
        {Read("70000", uint16_t(7)), "7"},
        {Read("x1", uint16_t(7)), "7"},
        {Read("-1", uint16_t(7)), "7"},
        {Read(" -65535", uint16_t(7)), "7"},
        {Read("-0", uint16_t(7)), "0"},
        {Read("-1", uint32_t(7)), "7"},
        {Read("  4000000000", uint32_t(7)), "4000000000"},
        {Read("abc", uint32_t(7)), "7"},
        {Read("-5", int32_t(7)), "-5"},
        {Read("9999999999", int32_t(7)), "7"},
        {Read("1e-05", 7.0f), "1e-05"},
        {Read("0.5", 7.0f), "0.5"},
        {Read("2.5xyz", 7.0f), "2.5"},
        {Read("abc", 7.0f), "7"},
    };
    for (size_t i = 0; i < sizeof(reads) / sizeof(reads[0]); ++i) {
        // The row number is printed because the result alone doesn't show which text was read.
        EXPECT_EQ(reads[i].got, reads[i].expected) << "row " << i;
    }

    // Writing.
    const struct {
        std::string got, expected;
    } writes[] = {
        {ZoXmlHelper::ToText(true), "True"},        {ZoXmlHelper::ToText(false), "False"},
        {ZoXmlHelper::ToText(1.0f), "1"},           {ZoXmlHelper::ToText(0.5f), "0.5"},
        {ZoXmlHelper::ToText(2.5f), "2.5"},         {ZoXmlHelper::ToText(1e-05f), "1e-05"},
        {ZoXmlHelper::ToText(1.5e7f), "1.5e+07"},   {ZoXmlHelper::ToText(1.0f / 3.0f), "0.333333"},
        {ZoXmlHelper::ToText(int32_t(-12)), "-12"}, {ZoXmlHelper::ToText(uint32_t(4000000000u)), "4000000000"},
    };
    for (const auto& row : writes) {
        EXPECT_EQ(row.got, row.expected);
    }

    TiXmlDocument doc;
    TiXmlElement* e = ZoXmlHelper::ExportValue(&doc, "U8", uint8_t(200));
    ASSERT_NE(e, nullptr);
    // The byte is written as a number, not as the character with code 200.
    EXPECT_STREQ(e->GetText(), "200");
}

// What formatted stream input makes of text, starting from initial (unchanged when it fails).
template <class T>
T StreamReference(const char* text, T initial) {
    std::istringstream in(text);
    // The classic locale fixes the decimal point as a dot, whatever global locale is set.
    in.imbue(std::locale::classic());
    T parsed;
    in >> parsed;
    // A failed extraction may have stored zero or the nearest limit in the result, so the initial
    // value is returned instead.
    return in.fail() ? initial : parsed;
}

// Wraps the by-reference conversion so that it has the same form as StreamReference and the two
// can be compared directly.
template <class T>
T FromText(const char* text, T initial) {
    T value = initial;
    ZoXmlHelper::FromText(text, value);
    return value;
}

// Numbers read as stream input reads them, common spellings and odd ones alike (signed types here;
// unsigned ones refuse negative text on their own, above).
TEST(ZoXmlHelper, NumbersReadAsStreamInputReadsThem) {
    // The texts sit on the limits of the types: -32768 fits 16 bits and -32769 doesn't, and
    // 2147483648 is one too many for 32 bits. The 39-digit number starting with 340282356 lies
    // halfway between the largest float and 2^128, where rounding first leaves the float range.
    const char* const texts[] = {"1",
                                 "-1",
                                 "0",
                                 "-0",
                                 "+5",
                                 " 7",
                                 "\t8",
                                 "1.5",
                                 "-.5",
                                 "5.",
                                 ".",
                                 "-",
                                 "-x",
                                 "1e3",
                                 "1E-3",
                                 "1e",
                                 "1.5e",
                                 "1.5.2",
                                 "12abc",
                                 "0x10",
                                 "007",
                                 "",
                                 "3.40282347e38",
                                 "99999999999999999999999999999999999999999",
                                 "340282356779733661637539395458142568448",
                                 "0.000000000000000000000000000000000000000000001",
                                 "1.99999999999999999999",
                                 "-2147483648",
                                 "2147483648",
                                 "65535",
                                 "65536",
                                 "-32768",
                                 "-32769",
                                 "123456789.125"};
    for (const char* text : texts) {
        // The start value 7.25 equals none of the listed numbers, so a refused text can't be
        // mistaken for a parsed one. The comparison is exact, which also catches a difference in
        // rounding.
        EXPECT_EQ(StreamReference(text, 7.25f), FromText(text, 7.25f)) << '"' << text << '"';
        EXPECT_EQ(StreamReference(text, int32_t(7)), FromText(text, int32_t(7))) << '"' << text << '"';
        EXPECT_EQ(StreamReference(text, int16_t(7)), FromText(text, int16_t(7))) << '"' << text << '"';
    }
    // Negative texts are left out: stream input wraps them for unsigned types, while the helper
    // refuses them. 65536 separates the two widths, and 4294967296 fits neither.
    for (const char* text : {"1", "0", "+5", " 7", "12abc", "65535", "65536", "4294967295", "4294967296", "1.5"}) {
        EXPECT_EQ(StreamReference(text, uint16_t(7)), FromText(text, uint16_t(7))) << '"' << text << '"';
        EXPECT_EQ(StreamReference(text, uint32_t(7)), FromText(text, uint32_t(7))) << '"' << text << '"';
    }
}

// The returned pointer tells whether the element was found, not whether a value was read. A
// missing element gives null, and an empty one gives the element but still leaves the value alone.
TEST(ZoXmlHelper, MissingElementsAndAttributesLeaveValues) {
    Doc d("<Root><A>5</A><Empty/></Root>");
    TiXmlElement* root = d.doc.FirstChildElement();
    uint32_t n = 1;
    EXPECT_EQ(ZoXmlHelper::ImportValue(root, "Missing", n), nullptr);
    EXPECT_EQ(n, 1u);
    uint8_t small = 3;
    EXPECT_NE(ZoXmlHelper::ImportValue(root, "Empty", small), nullptr);
    EXPECT_EQ(small, 3);
    ZoColor c(0.1f, 0.2f, 0.3f, 0.4f);
    ZoXmlHelper::ImportValue(root, "Missing", c);
    ZoXmlHelper::ImportValue(root, "Empty", c);
    EXPECT_EQ(c, ZoColor(0.1f, 0.2f, 0.3f, 0.4f));

    // An empty key means the node itself.
    EXPECT_EQ(ZoXmlHelper::ImportValue(root->FirstChildElement("A"), "", n), root->FirstChildElement("A"));
    EXPECT_EQ(n, 5u);
    // A null parent is accepted and counts as nothing found.
    EXPECT_EQ(ZoXmlHelper::ImportValue(nullptr, "A", n), nullptr);
}

// The text is applied first and attributes then replace single components, so y="5" turns 1,2 into
// 1,5. Text with the wrong number of parts is ignored as a whole, though one trailing comma is
// allowed. An unreadable part of the text becomes 0, while an unreadable attribute leaves its
// component as it was.
TEST(ZoXmlHelper, VectorsFromTextThenAttributes) {
    const struct {
        const char* xml;
        ZoVector2 expected;
    } rows[] = {
        {"<V y=\"5\">1,2</V>", ZoVector2(1, 5)},
        {"<V>1,2,3</V>", ZoVector2(8, 9)},
        {"<V>1,2,</V>", ZoVector2(1, 2)},
        {"<V>a,2.5</V>", ZoVector2(0, 2.5f)},
        {"<V x=\"3\" y=\"bad\"/>", ZoVector2(3, 9)},
    };
    for (const auto& row : rows) {
        Doc d(row.xml);
        // The start values appear in no row, so a 8 or 9 in the result means that the component
        // was not touched.
        ZoVector2 v(8, 9);
        ZoXmlHelper::ImportValue(&d.doc, "V", v);
        EXPECT_EQ(v, row.expected) << row.xml;
    }
    Doc d3("<V z=\"7\">1,2,3</V>");
    ZoVector3 v3;
    ZoXmlHelper::ImportValue(&d3.doc, "V", v3);
    EXPECT_EQ(v3, ZoVector3(1, 2, 7));
}

TEST(ZoXmlHelper, CompositesRoundTrip) {
    TiXmlDocument out;
    // Without a value, ExportValue adds a plain element that serves as the parent for the others.
    TiXmlElement* root = ZoXmlHelper::ExportValue(&out, "Root");
    ZoXmlHelper::ExportValue(root, "Rect", ZoRect(-1, 2, 30, 40));
    TiXmlElement* color = ZoXmlHelper::ExportValue(root, "Color", ZoColor(0.25f, 0.5f, 0.75f, 1));
    ZoXmlHelper::ExportValue(root, "Pos", ZoVector3(1, 2, 3));
    // The four numbers are scale and offset for x, then scale and offset for y, all different so
    // that swapped components would show.
    ZoXmlHelper::ExportValue(root, "Unit", ZoGUIUnitVec2(0.5f, 2, 0.25f, -3));
    ZoXmlHelper::ExportAttri(root, "Small", int16_t(-7));

    // Alpha first, as files are written.
    ASSERT_NE(color->FirstAttribute(), nullptr);
    EXPECT_STREQ(color->FirstAttribute()->Name(), "A");

    TiXmlDocument in;
    const std::string text = Reparse(out, in);
    TiXmlElement* r = in.FirstChildElement("Root");
    ZoRect rect;
    ZoColor c;
    ZoVector3 p;
    ZoGUIUnitVec2 u;
    int16_t small = 0;
    ZoXmlHelper::ImportValue(r, "Rect", rect);
    ZoXmlHelper::ImportValue(r, "Color", c);
    ZoXmlHelper::ImportValue(r, "Pos", p);
    ZoXmlHelper::ImportValue(r, "Unit", u);
    ZoXmlHelper::ImportAttri(r, "Small", small);
    EXPECT_EQ(rect, ZoRect(-1, 2, 30, 40)) << text;
    EXPECT_EQ(c, ZoColor(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(p, ZoVector3(1, 2, 3));
    EXPECT_EQ(u, ZoGUIUnitVec2(0.5f, 2, 0.25f, -3));
    EXPECT_EQ(small, -7);

    // Child elements of a unit vector override its attributes.
    Doc d("<U xk=\"1\" xb=\"2\" yk=\"3\" yb=\"4\"><y k=\"9\"/></U>");
    // The starting attributes give 1, 2, 3, 4. The child y holds only k, so it replaces the 3 with
    // 9, and the 4 from yb stays.
    ZoXmlHelper::ImportValue(&d.doc, "U", u);
    EXPECT_EQ(u, ZoGUIUnitVec2(1, 2, 9, 4));
}

// Wide and narrow strings are stored differently as element text. A wide string has its spaces
// written as bars, so that condensing can't fold them, and reading turns them back. A narrow
// string is written as it is, so two spaces in a row come back as one.
TEST(ZoXmlHelper, StringsThroughASavedDocument) {
    TiXmlDocument out;
    TiXmlElement* root = ZoXmlHelper::ExportValue(&out, "Root");
    ZoXmlHelper::ExportValue(root, "Wide", std::wstring(L"a  b\u4E2D"));
    ZoXmlHelper::ExportValue(root, "Narrow", std::string("a  b"));
    ZoXmlHelper::ExportValue(root, "Empty", std::string());
    ZoXmlHelper::ExportAttri(root, "WideAttr", std::wstring(L"x y|z"));
    EXPECT_STREQ(root->FirstChildElement("Wide")->GetText(), "a||b\xE4\xB8\xAD");
    // An empty string makes an element without a text node. Reading it back therefore leaves the
    // target as it was, and the "kept" below survives instead of becoming empty.
    EXPECT_EQ(root->FirstChildElement("Empty")->FirstChild(), nullptr);

    TiXmlDocument in;
    Reparse(out, in);
    TiXmlElement* r = in.FirstChildElement("Root");
    std::wstring wide;
    std::string narrow, empty = "kept";
    std::wstring attr;
    ZoXmlHelper::ImportValue(r, "Wide", wide);
    ZoXmlHelper::ImportValue(r, "Narrow", narrow);
    ZoXmlHelper::ImportValue(r, "Empty", empty);
    ZoXmlHelper::ImportAttri(r, "WideAttr", attr);
    EXPECT_EQ(wide, L"a  b\u4E2D");
    // White-space condensing folds the narrow string's two spaces.
    EXPECT_EQ(narrow, "a b");
    EXPECT_EQ(empty, "kept");
    // Attributes keep spaces and bars as they are.
    EXPECT_EQ(attr, L"x y|z");

    // A literal is written as text, not as a bool.
    TiXmlElement* lit = ZoXmlHelper::ExportValue(root, "Lit", "abc");
    // A string literal converts to bool by a built-in conversion, which overload resolution
    // prefers to building a std::string. Without an overload of its own the literal would be
    // written as "True".
    EXPECT_STREQ(lit->GetText(), "abc");
}

// A list is stored under an element named after the key plus "Root", with one child per entry that
// carries the key itself. An empty list writes no element at all.
TEST(ZoXmlHelper, Lists) {
    TiXmlDocument out;
    TiXmlElement* root = ZoXmlHelper::ExportValue(&out, "Root");
    ZoXmlHelper::ExportArray(root, "Frame", std::vector<uint32_t>());
    EXPECT_EQ(root->FirstChild(), nullptr);
    ZoXmlHelper::ExportArray(root, "Frame", std::vector<uint32_t>{3, 4});
    TiXmlElement* list = root->FirstChildElement("FrameRoot");
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->FirstChildElement()->Value(), "Frame");

    // Importing appends to the vector and doesn't clear it first, so the 1 stays in front. A
    // caller that wants only the stored entries has to pass an empty vector.
    std::vector<uint32_t> frames{1};
    ZoXmlHelper::ImportArray(root, "Frame", frames);
    EXPECT_EQ(frames, (std::vector<uint32_t>{1, 3, 4}));
    ZoXmlHelper::ImportArray(root, "Missing", frames);
    EXPECT_EQ(frames.size(), 3u);

    // Entries are read whatever their names; absent colour attributes stay opaque white,
    // absent vector attributes zero.
    Doc d("<N><ColorRoot><C R=\"0\"/><Any A=\"0.5\"/></ColorRoot><ScaleRoot><S y=\"2\"/></ScaleRoot></N>");
    std::vector<ZoColor> colors;
    std::vector<ZoVector2> scales;
    // Each entry starts from its type's default before its attributes are applied: R="0" on opaque
    // white gives 0, 1, 1, 1, and A="0.5" gives 1, 1, 1, 0.5.
    ZoXmlHelper::ImportArray(d.doc.FirstChildElement(), "Color", colors);
    ZoXmlHelper::ImportArray(d.doc.FirstChildElement(), "Scale", scales);
    EXPECT_EQ(colors, (std::vector<ZoColor>{ZoColor(0, 1, 1, 1), ZoColor(1, 1, 1, 0.5f)}));
    EXPECT_EQ(scales, std::vector<ZoVector2>{ZoVector2(0, 2)});
}

TEST(ZoXmlHelper, ActorKeyDataRoundTrip) {
    ZoGUIActorKeyData keys;
    keys.mSoft = true;
    // The key lists have different lengths, since each is written and read on its own, and the
    // scale list is left empty on purpose.
    keys.mFrame = {0, 10};
    keys.mTrans = {ZoGUIUnitVec2(0, 1, 0, 2), ZoGUIUnitVec2(0.5f, 0, 0.5f, 0)};
    keys.mColor = {ZoColor::Red};
    keys.mAlpha = {1.0f, 0.25f};
    keys.mAngle = {ZoVector3(0, 0, 90)};

    TiXmlDocument out;
    TiXmlElement* e = ZoXmlHelper::ExportValue(&out, "Show", keys);
    EXPECT_STREQ(e->Attribute("Soft"), "True");
    EXPECT_STREQ(e->Attribute("Loop"), "False");
    // No scale keys: no ScaleRoot.
    EXPECT_EQ(e->FirstChildElement("ScaleRoot"), nullptr);
    // The child elements are collected in document order, so this pins the order of the lists in
    // written files as well as their names.
    std::vector<std::string> order;
    for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        order.push_back(c->Value());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"FrameRoot", "TransRoot", "ColorRoot", "AlphaRoot", "AngleRoot"}));

    TiXmlDocument in;
    Reparse(out, in);
    ZoGUIActorKeyData back;
    ZoXmlHelper::ImportValue(&in, "Show", back);
    // The fractions used, such as 0.25 and 0.5, survive as six-digit text, so an exact comparison
    // works.
    EXPECT_EQ(back, keys);
}

}  // namespace
