// The XML and binary encodings of the font settings, members of ZoXmlHelper and ZoBinHelper.

#include <cstdlib>
#include <string>
#include <vector>

#include "ZoBinHelper.h"
#include "ZoFontDraw.h"
#include "ZoFontInfo.h"
#include "ZoStringUtil.h"
#include "ZoXmlHelper.h"

namespace {

// 0xAARRGGBB, one byte a channel.
ZoColor UnpackColor(uint32_t packed) {
    // Scales 0 to 255 onto 0.0 to 1.0. For example 0xFF804000 gives red 128/255, about 0.5, green
    // 64/255, about 0.25, blue 0 and alpha 1.
    const float k = 1.0f / 255.0f;
    return ZoColor(float((packed >> 16) & 0xFF) * k, float((packed >> 8) & 0xFF) * k, float(packed & 0xFF) * k,
                   float((packed >> 24) & 0xFF) * k);
}

// A text piece read as a double and brought into the unsigned 32-bit range (fraction dropped).
uint32_t PieceToPacked(const std::string& piece) {
    // An opaque colour such as 4278190080 (0xFF000000) does not fit a signed 32-bit integer, while
    // a double holds each 32-bit value exactly.
    const double v = std::atof(piece.c_str());
    // Written as a negation so that NaN lands here too, along with negatives, zero and text that
    // is no number.
    if (!(v > 0.0)) {
        return 0;
    }
    // Converting a double beyond the target's range is undefined in C++, so large values are
    // capped first.
    if (v >= 4294967295.0) {
        return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(v);
}

// A packed colour attribute; an absent or unreadable one leaves the colour as it is.
void ImportPackedAttri(TiXmlElement* element, const char* key, ZoColor& color) {
    if (!element->Attribute(key)) {
        return;
    }
    // The reader leaves its value alone on bad text; two different starting values tell us.
    uint32_t a = 0;
    uint32_t b = 1;
    ZoXmlHelper::ImportAttri(element, key, a);
    ZoXmlHelper::ImportAttri(element, key, b);
    // Readable text gives both variables the same number, while bad text leaves them at 0 and 1,
    // so the colour is kept.
    if (a == b) {
        color = UnpackColor(a);
    }
}

}  // namespace

// Reads the text form first, then the attributes. The text "2,24,1,0" means face 2, size 24,
// outline 1 and art file 0. Returns null, with value untouched, when the lookup finds no element.
TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoFontInfo& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (!e) {
        return nullptr;
    }
    if (const char* text = e->GetText()) {
        const std::vector<std::string> pieces = ZoStringUtil::Split(text, ',');
        // Text that does not split into four pieces ends the import here: value stays as it was
        // and the attributes are not read.
        if (pieces.size() != 4) {
            return e;
        }
        value.mFace = static_cast<uint32_t>(std::atoi(pieces[0].c_str()));
        value.mSize = std::atoi(pieces[1].c_str());
        value.mOutline = std::atoi(pieces[2].c_str());
        value.mArtFile = static_cast<uint32_t>(std::atoi(pieces[3].c_str()));
    }
    // These come after the text, so a readable attribute replaces the number given there.
    ImportAttri(e, "face", value.mFace);
    ImportAttri(e, "size", value.mSize);
    ImportAttri(e, "outline", value.mOutline);
    ImportAttri(e, "artfile", value.mArtFile);
    return e;
}

// A colour can come from three places, read in this order: a packed attribute, a child element of
// the same name, and the text. The later one wins. Fields given nowhere keep the values the caller
// put in.
TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoFontDraw& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (!e) {
        return nullptr;
    }
    ImportAttri(e, "DrawFlag", value.mDrawFlag);
    ImportAttri(e, "HorzGrap", value.mHorzGrap);
    ImportAttri(e, "VertGrap", value.mVertGrap);
    ImportAttri(e, "ShadowOrien", value.mShadowOrien);
    ImportAttri(e, "ShadowWidth", value.mShadowWidth);
    ImportAttri(e, "StrokeWidth", value.mStrokeWidth);

    ImportPackedAttri(e, "NormalColor", value.mNormalColor);
    ImportPackedAttri(e, "ShadowColor", value.mShadowColor);
    ImportPackedAttri(e, "StrokeColor", value.mStrokeColor);

    ImportValue(e, "NormalColor", value.mNormalColor);
    ImportValue(e, "ShadowColor", value.mShadowColor);
    ImportValue(e, "StrokeColor", value.mStrokeColor);

    if (const char* text = e->GetText()) {
        const std::vector<std::string> pieces = ZoStringUtil::Split(text, ',');
        // The short text form carries only the flag, the horizontal gap and the three colours.
        // With another number of pieces it is ignored and what was read above stands.
        if (pieces.size() == 5) {
            value.mDrawFlag = static_cast<uint32_t>(std::atoi(pieces[0].c_str()));
            value.mHorzGrap = std::atoi(pieces[1].c_str());
            // Colours go through PieceToPacked, since atoi could not hold values above 2147483647.
            value.mNormalColor = UnpackColor(PieceToPacked(pieces[2]));
            value.mShadowColor = UnpackColor(PieceToPacked(pieces[3]));
            value.mStrokeColor = UnpackColor(PieceToPacked(pieces[4]));
        }
    }
    return e;
}

// Writes attributes only, never the comma text. The names must stay equal to those ImportValue
// looks up, or saved settings would not be read back.
TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoFontInfo& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "face", value.mFace);
    ExportAttri(e, "size", value.mSize);
    ExportAttri(e, "outline", value.mOutline);
    ExportAttri(e, "artfile", value.mArtFile);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoFontDraw& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "DrawFlag", value.mDrawFlag);
    ExportAttri(e, "HorzGrap", value.mHorzGrap);
    ExportAttri(e, "VertGrap", value.mVertGrap);
    ExportAttri(e, "ShadowOrien", value.mShadowOrien);
    ExportAttri(e, "ShadowWidth", value.mShadowWidth);
    ExportAttri(e, "StrokeWidth", value.mStrokeWidth);
    // Colours are written as child elements, not as packed attributes; ImportValue accepts both.
    ExportValue(e, "NormalColor", value.mNormalColor);
    ExportValue(e, "ShadowColor", value.mShadowColor);
    ExportValue(e, "StrokeColor", value.mStrokeColor);
    return e;
}

// The chain stops at the first failed read and returns false; fields read before that point
// already hold their new values.
bool ZoBinHelper::ImportValue(ZoStream* stream, ZoFontInfo& value) {
    return ImportValue(stream, value.mFace) && ImportValue(stream, value.mSize) &&
           ImportValue(stream, value.mOutline) && ImportValue(stream, value.mArtFile);
}

// The data has no field names, so this order must match the order ExportValue writes. Moving one
// field here would shift the meaning of those after it.
bool ZoBinHelper::ImportValue(ZoStream* stream, ZoFontDraw& value) {
    return ImportValue(stream, value.mDrawFlag) && ImportValue(stream, value.mHorzGrap) &&
           ImportValue(stream, value.mVertGrap) && ImportValue(stream, value.mShadowOrien) &&
           ImportValue(stream, value.mShadowWidth) && ImportValue(stream, value.mStrokeWidth) &&
           ImportValue(stream, value.mNormalColor) && ImportValue(stream, value.mShadowColor) &&
           ImportValue(stream, value.mStrokeColor);
}

// The order of these calls is the format: face, size, outline, art file. Change it only together
// with ImportValue.
void ZoBinHelper::ExportValue(ZoStream* stream, const ZoFontInfo& value) {
    ExportValue(stream, value.mFace);
    ExportValue(stream, value.mSize);
    ExportValue(stream, value.mOutline);
    ExportValue(stream, value.mArtFile);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoFontDraw& value) {
    // The colours go last on the wire although they sit between the gaps and the shadow in memory.
    ExportValue(stream, value.mDrawFlag);
    ExportValue(stream, value.mHorzGrap);
    ExportValue(stream, value.mVertGrap);
    ExportValue(stream, value.mShadowOrien);
    ExportValue(stream, value.mShadowWidth);
    ExportValue(stream, value.mStrokeWidth);
    ExportValue(stream, value.mNormalColor);
    ExportValue(stream, value.mShadowColor);
    ExportValue(stream, value.mStrokeColor);
}
