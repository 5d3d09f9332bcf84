/*
 * Builds a small art font on disk and checks that its images serve as glyphs in lookup, measuring
 * and drawing. The fixture writes the picture and the image list, registers the list with
 * Zo2DSImageFileMgr and then names it in ZoConfig::mArtFontVec. Glyph rectangles and advances stay
 * in picture pixels; the requested size is applied when text is measured or drawn.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "ZoFontTestScene.h"
#include "ZoFontTextureArt.h"

namespace {

// An art font made at test time: a white 128 x 128 picture, and an image
// file cutting three glyphs out of it: image 0 (10 x 40), 'A' (30 x 40) and 'B' (20 x 40).
class ZoFontArtTest : public ZoFontTest {
protected:
    // The base set-up has to run first: it creates the image file manager used below and clears
    // the art font list that is filled at the end.
    void SetUp() override {
        ZoFontTest::SetUp();
        char pattern[] = "/tmp/ZoFontArtXXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array and
        // mDir can only be taken from it afterwards.
        ASSERT_NE(nullptr, mkdtemp(pattern));
        mDir = std::string(pattern) + "/";

        // The engine's PZD image: a 32-byte header, then a PNG.
        std::vector<uint8_t> white(128 * 128 * 4, 255);
        ASSERT_TRUE(ZoTestWritePNG(mDir + "Glyphs.png", white.data(), 128, 128));
        FILE* png = std::fopen((mDir + "Glyphs.png").c_str(), "rb");
        FILE* pzd = std::fopen((mDir + "Glyphs.pzd").c_str(), "wb");
        ASSERT_NE(nullptr, png);
        ASSERT_NE(nullptr, pzd);
        const std::vector<uint8_t> header(32, 0x5a);
        std::fwrite(header.data(), 1, header.size(), pzd);
        // c is an int so that a 0xFF byte in the PNG stays distinct from EOF; in a char the copy
        // could stop early.
        for (int c = std::fgetc(png); c != EOF; c = std::fgetc(png)) {
            std::fputc(c, pzd);
        }
        // Closing writes out buffered bytes, so both files are complete before the engine opens
        // them.
        std::fclose(png);
        std::fclose(pzd);

        // An image's ID is the character code it stands for: 65 is 'A' and 66 is 'B'. All three
        // are 40 pixels high, which makes the scale at size 20 exactly one half.
        const std::string xml = "<SCTexList SCTexIndex=\"0\"><SCTex Path=\"" + mDir +
                                "\" File=\"Glyphs\"/></SCTexList>"
                                "<ImageList>"
                                "<Image ID=\"0\" Name=\"zero\" SrcX=\"0\" SrcY=\"0\" SrcW=\"10\" SrcH=\"40\"/>"
                                "<Image ID=\"65\" Name=\"A\" SrcX=\"10\" SrcY=\"0\" SrcW=\"30\" SrcH=\"40\"/>"
                                "<Image ID=\"66\" Name=\"B\" SrcX=\"40\" SrcY=\"0\" SrcW=\"20\" SrcH=\"40\"/>"
                                "</ImageList>";
        FILE* f = std::fopen((mDir + "Art.xml").c_str(), "w");
        ASSERT_NE(nullptr, f);
        std::fputs(xml.c_str(), f);
        std::fclose(f);

        TiXmlElement section("Module");
        TiXmlElement entry("Meta");
        entry.SetAttribute("Guid", "7");
        // Path and File joined give the same string that is listed below as art face 0.
        entry.SetAttribute("Path", mDir.c_str());
        entry.SetAttribute("File", "Art.xml");
        // TinyXML inserts a copy of the element, so entry may stay a local variable.
        section.InsertEndChild(entry);
        Zo2DSImageFileMgr::sInstance->LoadMeta(&section);
        // Face 1 names a file that was never registered, for the lookup that must find nothing.
        ZoConfig::mArtFontVec = {mDir + "Art.xml", mDir + "Missing.xml"};
    }
    void TearDown() override {
        ZoFontTest::TearDown();
        std::remove((mDir + "Glyphs.png").c_str());
        std::remove((mDir + "Glyphs.pzd").c_str());
        std::remove((mDir + "Art.xml").c_str());
        // The directory goes last, since remove only deletes an empty one.
        std::remove(mDir.c_str());
    }

    std::string mDir;
    // The final 1 selects the art font list instead of the system one.
    const ZoFontInfo kArt = ZoFontInfo(0, 20, 0, 1);
};

}  // namespace

TEST_F(ZoFontArtTest, GlyphsAreImagesScaledToTheSize) {
    const ZoFontTexture::CharInfo* a = mFont->GetCharInfo(kArt, 'A');
    ASSERT_NE(nullptr, a);
    // SrcX 10 plus SrcW 30 gives the right edge 40: the rectangle is a cut in the picture, not yet
    // scaled to size 20.
    EXPECT_EQ(ZoRect(10, 0, 40, 40), a->mGlyphRect);
    EXPECT_EQ(ZoRect::Empty, a->mStrokeRect);
    EXPECT_EQ(30, a->mAdvance);
    EXPECT_EQ(0, a->mBearingX);
    EXPECT_EQ(0, a->mTop);
    EXPECT_NE(ZoTexturePalette::kInvalidIndex, a->mTexIndex);
    // 40 pixels high at size 20: s = 0.5, so advance 30 becomes 15.
    EXPECT_EQ(15 + 10, mFont->MearsureSizeW(L"AB", kArt, ZoFontDraw()));
    EXPECT_EQ(20, mFont->GetLineHeight(kArt));
    EXPECT_EQ(20 + 1, mFont->MearsureSizeH(
                          L"AB", kArt,
                          [] {
                              ZoFontDraw d;
                              d.mVertGrap = 1;
                              return d;
                          }(),
                          ZoRect(0, 0, 100, 100), false));

    // Codes past the asset table take image 0; codes without an image have no glyph.
    const ZoFontTexture::CharInfo* far = mFont->GetCharInfo(kArt, 2000);
    ASSERT_NE(nullptr, far);
    EXPECT_EQ(ZoRect(0, 0, 10, 40), far->mGlyphRect);
    EXPECT_EQ(nullptr, mFont->GetCharInfo(kArt, 'C'));
    // An art font whose file is not listed, and a face past the list, give nothing.
    EXPECT_EQ(nullptr, mFont->GetCharInfo(ZoFontInfo(1, 20, 0, 1), 'A'));
    EXPECT_EQ(nullptr, mFont->GetCharInfo(ZoFontInfo(5, 20, 0, 1), 'A'));
}

TEST_F(ZoFontArtTest, ArtGlyphsDrawScaledWithEightStrokeCopies) {
    ClearView();
    ZoFontDraw draw;
    draw.mNormalColor = ZoColor(0, 1, 0, 1);
    const ZoVector2 end = mFont->DrawLine(L"A", kArt, draw, ZoVector2(10, 10));
    // The pen moves by the scaled advance: 10 + 30 * 0.5 = 25.
    EXPECT_EQ(ZoVector2(25, 10), end);
    Zo2DSRenderStep::sInstance->RenderImmediate();
    // The white glyph, tinted green, covers 15 x 20 pixels from (10, 10).
    const ZoTestPixel green = {0, 255, 0, 255};
    EXPECT_EQ(green, mGL.ReadPixel2D(11, 11));
    // The last covered pixel: 15 columns from 10 end at 24, and 20 rows from 10 end at 29. The two
    // black checks lie just past the right and bottom edges.
    EXPECT_EQ(green, mGL.ReadPixel2D(24, 29));
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 255}), mGL.ReadPixel2D(26, 11));
    EXPECT_EQ((ZoTestPixel{0, 0, 0, 255}), mGL.ReadPixel2D(11, 31));

    const ZoFontInfo outlined(0, 20, 2, 1);
    mFont->DrawLine(L"A", outlined, draw, ZoVector2(50, 50));
    // The stroke copies (TexEnv 3) around the glyph (TexEnv 1), all with the linear filter.
    ASSERT_EQ(2u, Zo2DSRenderStep::sInstance->GetHAPackCount());
    const Zo2DSRenderStep::Pack& stroke = Zo2DSRenderStep::sInstance->GetHAPack(0);
    const Zo2DSRenderStep::Pack& glyph = Zo2DSRenderStep::sInstance->GetHAPack(1);
    ASSERT_EQ(8u, stroke.mElementCount);
    ASSERT_EQ(1u, glyph.mElementCount);
    EXPECT_EQ(3u, stroke.mTexEnv);
    EXPECT_EQ(1u, glyph.mTexEnv);
    EXPECT_EQ(1u, stroke.mFilter);
    EXPECT_EQ(1u, glyph.mFilter);
    // The outline of 2 moves the copies by whole screen pixels, not scaled by one half like the
    // glyph: the first starts at 50 - 2 and the last at 50 + 2.
    EXPECT_EQ(48.0f, Zo2DSRenderStep::sInstance->GetElementVertex(stroke, 0).x);
    EXPECT_EQ(48.0f, Zo2DSRenderStep::sInstance->GetElementVertex(stroke, 0).y);
    EXPECT_EQ(52.0f, Zo2DSRenderStep::sInstance->GetElementVertex(stroke, 7).x);
    EXPECT_EQ(52.0f, Zo2DSRenderStep::sInstance->GetElementVertex(stroke, 7).y);
    EXPECT_EQ(50.0f, Zo2DSRenderStep::sInstance->GetElementVertex(glyph, 0).x);
}
