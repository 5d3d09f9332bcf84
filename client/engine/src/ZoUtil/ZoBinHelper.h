#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoColor.h"
#include "ZoGUIActorKeyData.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIUnit.h"
#include "ZoRectangle.h"
#include "ZoStream.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

// Sprite values (Zo2DSprite); their encodings are defined in the Zo2DSprite module.
class Zo2DSOLInfo;

// Font settings (ZoFont); their encodings are defined in the ZoFont module.
class ZoFontInfo;
class ZoFontDraw;

// The engine's values on a byte stream: the encoding of every ".bin" twin.
//
// Little-endian throughout. A scalar is a tag byte (its width: 1, 2 or 4) and its bytes; the
// reader skips the tag without looking at it and takes its own type's width. A string is an
// untagged 32-bit byte length and the bytes. Composites are their fields in a fixed order
// (a colour goes alpha first). A list is a tagged 32-bit count and the entries.
//
// Readers return true when every byte they asked for arrived. Bytes that do not arrive leave
// the matching bytes of the destination as they were, so a value read wholly past the end keeps
// its former value; list and string readers stop at the first short read, keeping what was read.
// The stream is not owned and must not be null.
class ZoBinHelper {
public:
    static bool ImportValue(ZoStream* stream, bool& value);
    static bool ImportValue(ZoStream* stream, uint8_t& value);
    static bool ImportValue(ZoStream* stream, uint16_t& value);
    static bool ImportValue(ZoStream* stream, int16_t& value);
    static bool ImportValue(ZoStream* stream, uint32_t& value);
    static bool ImportValue(ZoStream* stream, int32_t& value);
    static bool ImportValue(ZoStream* stream, float& value);
    static bool ImportValue(ZoStream* stream, std::string& value);
    // UTF-8 on the stream.
    static bool ImportValue(ZoStream* stream, std::wstring& value);
    static bool ImportValue(ZoStream* stream, ZoRect& value);
    static bool ImportValue(ZoStream* stream, ZoColor& value);
    static bool ImportValue(ZoStream* stream, ZoVector2& value);
    static bool ImportValue(ZoStream* stream, ZoVector3& value);
    static bool ImportValue(ZoStream* stream, ZoGUIUnit& value);
    static bool ImportValue(ZoStream* stream, ZoGUIUnitVec2& value);
    // Appends to the six key lists of value.
    static bool ImportValue(ZoStream* stream, ZoGUIActorKeyData& value);

    static void ExportValue(ZoStream* stream, bool value);
    static void ExportValue(ZoStream* stream, uint8_t value);
    static void ExportValue(ZoStream* stream, uint16_t value);
    static void ExportValue(ZoStream* stream, int16_t value);
    static void ExportValue(ZoStream* stream, uint32_t value);
    static void ExportValue(ZoStream* stream, int32_t value);
    static void ExportValue(ZoStream* stream, float value);
    static void ExportValue(ZoStream* stream, const std::string& value);
    // Keeps a literal from turning into a bool.
    static void ExportValue(ZoStream* stream, const char* value);
    static void ExportValue(ZoStream* stream, const std::wstring& value);
    static void ExportValue(ZoStream* stream, const ZoRect& value);
    static void ExportValue(ZoStream* stream, const ZoColor& value);
    static void ExportValue(ZoStream* stream, const ZoVector2& value);
    static void ExportValue(ZoStream* stream, const ZoVector3& value);
    static void ExportValue(ZoStream* stream, const ZoGUIUnit& value);
    static void ExportValue(ZoStream* stream, const ZoGUIUnitVec2& value);
    static void ExportValue(ZoStream* stream, const ZoGUIActorKeyData& value);

    // Reads a count and appends that many entries to list (former entries stay in front). Each
    // entry starts from T's default (opaque white for colours, zero otherwise). Stops at the
    // first entry that does not arrive whole: a count larger than the data allocates nothing
    // for the missing entries.
    template <class T>
    static bool ImportArray(ZoStream* stream, std::vector<T>& list) {
        uint32_t count = 0;
        if (!ImportValue(stream, count)) {
            return false;
        }
        for (uint32_t i = 0; i < count; ++i) {
            T entry = T();
            if (!ImportValue(stream, entry)) {
                return false;
            }
            list.push_back(entry);
        }
        return true;
    }

    template <class T>
    static void ExportArray(ZoStream* stream, const std::vector<T>& list) {
        ExportValue(stream, static_cast<uint32_t>(list.size()));
        for (const T& entry : list) {
            ExportValue(stream, entry);
        }
    }

    // The string form, also behind ZoStream's string members. The reader empties text first,
    // stops at the first short read and never allocates more than has arrived.
    static bool ReadString(ZoStream* stream, std::string& text);
    static void WriteString(ZoStream* stream, const std::string& text);

    // ---- Sprite values (defined in Zo2DSprite) ----
    // Outline flag, width, colour: 24 bytes.
    static bool ImportValue(ZoStream* stream, Zo2DSOLInfo& value);
    static void ExportValue(ZoStream* stream, const Zo2DSOLInfo& value);
    // Sprite file references as a tagged Guid (see ZoXmlHelper::ImportFrame); reading loads no file.
    static bool ImportFrame(ZoStream* stream, uint32_t& index);
    static bool ImportImage(ZoStream* stream, uint32_t& index);
    static bool ImportActor(ZoStream* stream, uint32_t& index);
    static void ExportFrame(ZoStream* stream, uint32_t index);
    static void ExportImage(ZoStream* stream, uint32_t index);
    static void ExportActor(ZoStream* stream, uint32_t index);
    // Frame-file reference, then the frame id: 10 bytes.
    static bool ImportValue(ZoStream* stream, ZoGUIFrameRef& value);
    static void ExportValue(ZoStream* stream, const ZoGUIFrameRef& value);
    // The reference, then the colour: 30 bytes.
    static bool ImportValue(ZoStream* stream, ZoGUIFrameRefWrap& value);
    static void ExportValue(ZoStream* stream, const ZoGUIFrameRefWrap& value);

    // ---- Font settings (defined in ZoFont) ----
    // Face, size, outline, art file: 20 bytes.
    static bool ImportValue(ZoStream* stream, ZoFontInfo& value);
    // Flags, gaps, shadow direction and width, stroke width, then the three colours: 90 bytes.
    static bool ImportValue(ZoStream* stream, ZoFontDraw& value);
    static void ExportValue(ZoStream* stream, const ZoFontInfo& value);
    static void ExportValue(ZoStream* stream, const ZoFontDraw& value);
};
