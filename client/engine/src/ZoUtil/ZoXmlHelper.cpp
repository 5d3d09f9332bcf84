/*
 * Converts between XML elements or attributes and the engine's numbers, strings and GUI value
 * types. Reading finds the element or attribute, takes its text and hands it to a parser that
 * leaves the caller's value alone when the text is missing, so defaults are set before the import.
 * Writing turns the value into text, then appends a new child element or sets an attribute. The
 * composite types are built from these scalar overloads, and a missing element travels through
 * them as a null pointer that reads and writes nothing. Names used by an import and its matching
 * export must stay the same.
 */
#include "ZoXmlHelper.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "ZoStringUtil.h"

namespace {

// Standard formatted stream input of T: leading white space skipped, reading stops at the first
// character that cannot continue the number. Text that does not start with a number of T, or a
// number outside T's range, leaves value unchanged.
// The usual spelling of a number of T read without a stream, which costs a locale and a buffer
// for every value of a layout: an optional '-' (not for unsigned T), digits and, for a floating T,
// a fraction. False, with value unchanged, for anything else (white space, '+', an exponent, a
// number outside T's range); the stream then reads the text, so both paths give the same value.
template <class T>
bool QuickRead(const char* text, T& value) {
    // Scans ahead to find where the number ends, so text has to be NUL-terminated. What follows
    // the number is ignored, as stream input does: "12px" read as an integer gives 12.
    const char* end = text;
    if (*end == '-') {
        // A minus sign is left to StreamRead, which has its own rule for negative text and
        // unsigned types.
        if constexpr (std::is_unsigned_v<T>) {
            return false;
        }
        ++end;
    }
    const char* digits = end;
    while (*end >= '0' && *end <= '9') {
        ++end;
    }
    // A floating number needs a digit on at least one side of the point: "5." and ".5" are
    // accepted, a lone "." or "-" is not.
    bool any = end > digits;
    if constexpr (std::is_floating_point_v<T>) {
        if (*end == '.') {
            const char* fraction = ++end;
            while (*end >= '0' && *end <= '9') {
                ++end;
            }
            any = any || end > fraction;
        }
        // The scan stops before the exponent, so converting now would take only the part in front
        // of it: "1e3" would give 1. The stream reads it as 1000.
        if (*end == 'e' || *end == 'E') {
            return false;
        }
    }
    if (!any) {
        return false;
    }
    T parsed;
    const std::from_chars_result read = std::from_chars(text, end, parsed);
    // A number too large for T ends here, such as "70000" for uint16_t. The stream then rejects it
    // too, and value stays as it was.
    if (read.ec != std::errc() || read.ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

// Tries QuickRead first and builds a stream only for text it declines. A null text is the normal
// sign of a missing element or attribute and changes nothing.
template <class T>
void StreamRead(const char* text, T& value) {
    if (!text || QuickRead(text, value)) {
        return;
    }
    std::istringstream in(text);
    // A new stream takes the global locale, which may use a decimal comma or digit grouping. The
    // classic locale keeps the reading of a file independent of it.
    in.imbue(std::locale::classic());
    if constexpr (std::is_unsigned_v<T>) {
        // Stream input takes "-1" as the largest unsigned number; a negative number is outside
        // the range of an unsigned type (only "-0" is not).
        in >> std::ws;
        // Peeking needs the white space gone, so it is skipped just before. "-0" then stores 0,
        // while "-5" leaves value unchanged.
        if (in.peek() == '-') {
            long long negative = 0;
            in >> negative;
            if (!in.fail() && negative == 0) {
                value = 0;
            }
            return;
        }
    }
    // Read into a local because a failed extraction still writes to its target: "70000" for
    // uint16_t stores 65535 and sets the fail bit, and "abc" stores 0. Copying only on success
    // keeps the caller's default.
    T parsed;
    in >> parsed;
    if (!in.fail()) {
        value = parsed;
    }
}

// The classic locale matches the one StreamRead uses. Under another locale 1234567 could be
// written with grouping marks, and reading would stop at the first of them.
template <class T>
std::string StreamWrite(T value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// A text child of element holding text; an empty text adds nothing.
void SetText(TiXmlElement* element, const std::string& text) {
    // An element written from an empty string therefore has no text, and importing it later leaves
    // the target's old value in place instead of clearing it. The new text node belongs to the
    // element once linked.
    if (element && !text.empty()) {
        element->LinkEndChild(new TiXmlText(text));
    }
}

// TinyXML returns text only when it is the element's first child, so an empty element, or one that
// starts with another element, gives null just as a missing element does.
const char* GetText(TiXmlElement* element) { return element ? element->GetText() : nullptr; }

// The returned pointer refers to the attribute's own storage, so it is to be used before the
// attribute is changed or the element deleted. An attribute that is present but empty gives "",
// not null.
const char* GetAttribute(TiXmlElement* element, const std::string& key) {
    return element ? element->Attribute(key.c_str()) : nullptr;
}

// Undoes SpacesToBars for wide element text. A bar survives TinyXML's default condensing of white
// space, which would turn a run of spaces into one.
std::wstring BarsToSpaces(std::wstring text) {
    for (wchar_t& c : text) {
        if (c == L'|') {
            c = L' ';
        }
    }
    return text;
}

// Bars are not escaped, so one that is already in the text reads back as a space: "a|b c" is
// written as "a|b|c" and returns as "a b c".
std::wstring SpacesToBars(std::wstring text) {
    for (wchar_t& c : text) {
        if (c == L' ') {
            c = L'|';
        }
    }
    return text;
}

// Reads "a,b" (or "a,b,c") into out when the text has exactly count pieces.
bool ReadPieces(const char* text, size_t count, float* out) {
    if (!text) {
        return false;
    }
    const std::vector<std::string> pieces = ZoStringUtil::Split(text, ',');
    // The count is checked before anything is written, so out is either filled completely or
    // untouched. Split drops an empty last piece, so "1,2," still counts as two, while "1,,3"
    // counts as three.
    if (pieces.size() != count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // A piece without a number becomes 0 rather than failing the whole text: "1,,3" gives 1,
        // 0, 3.
        out[i] = static_cast<float>(std::strtod(pieces[i].c_str(), nullptr));
    }
    return true;
}

// The element `key` of node (node itself for an empty key) with its text read into value as
// FromText reads it; value is unchanged where the element or its text is missing.
template <class T>
TiXmlElement* ImportScalar(TiXmlNode* node, const std::string& key, T& value) {
    // The type of value selects the FromText overload and with it the parsing rules. The element
    // is returned even when its text could not be parsed, so a non-null result does not prove that
    // value was set.
    TiXmlElement* e = ZoXmlHelper::ImportValue(node, key);
    ZoXmlHelper::FromText(GetText(e), value);
    return e;
}

// A new child element `key` of node holding text.
TiXmlElement* ExportText(TiXmlNode* node, const std::string& key, const std::string& text) {
    TiXmlElement* e = ZoXmlHelper::ExportValue(node, key);
    SetText(e, text);
    return e;
}

}  // namespace

// ---- scalar text ----

std::string ZoXmlHelper::ToText(bool value) { return value ? "True" : "False"; }

std::string ZoXmlHelper::ToText(uint32_t value) { return StreamWrite(value); }

std::string ZoXmlHelper::ToText(int32_t value) { return StreamWrite(value); }

// Reading back may give a slightly different number: 0.1234567 is written as "0.123457". A value
// such as 1234567 becomes "1.23457e+06", which QuickRead declines and the stream path reads.
std::string ZoXmlHelper::ToText(float value) {
    // Six significant digits, exponent form for very small or large magnitudes.
    return StreamWrite(static_cast<double>(value));
}

// Only these exact spellings count. Other text, such as "1" or " True" with a leading space, keeps
// the old value.
void ZoXmlHelper::FromText(const char* text, bool& value) {
    if (!text) {
        return;
    }
    if (!std::strcmp(text, "True") || !std::strcmp(text, "true") || !std::strcmp(text, "TRUE")) {
        value = true;
    } else if (!std::strcmp(text, "False") || !std::strcmp(text, "false") || !std::strcmp(text, "FALSE")) {
        value = false;
    }
}

void ZoXmlHelper::FromText(const char* text, uint8_t& value) {
    if (!text) {
        return;
    }
    // atoi semantics (0 without digits), keeping the low 8 bits; strtol avoids atoi's
    // undefined overflow.
    const long parsed = std::strtol(text, nullptr, 10);
    // Out-of-range numbers wrap: "300" gives 44 (300 - 256) and "-1" gives 255. Text without
    // digits gives 0, unlike the wider integer overloads, which keep the old value for such text.
    value = static_cast<uint8_t>(static_cast<unsigned long>(parsed) & 0xFFu);
}

void ZoXmlHelper::FromText(const char* text, uint16_t& value) { StreamRead(text, value); }

void ZoXmlHelper::FromText(const char* text, uint32_t& value) { StreamRead(text, value); }

void ZoXmlHelper::FromText(const char* text, int16_t& value) { StreamRead(text, value); }

void ZoXmlHelper::FromText(const char* text, int32_t& value) { StreamRead(text, value); }

void ZoXmlHelper::FromText(const char* text, float& value) { StreamRead(text, value); }

// ---- element values: reading ----

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key) {
    if (!node) {
        return nullptr;
    }
    // An empty key means the node itself, which lets a caller that already holds the element use
    // the same overloads. ToElement gives null when the node is not an element, as for a document.
    if (key.empty()) {
        return node->ToElement();
    }
    // Only direct children are searched, and the first match wins, so later elements of the same
    // name are ignored.
    return node->FirstChildElement(key.c_str());
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, bool& value) {
    return ImportScalar(node, key, value);
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, uint8_t& value) {
    return ImportScalar(node, key, value);
}

// From here on the numeric overloads keep the old value when the number does not fit, where the
// uint8_t one keeps its low 8 bits.
TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, uint16_t& value) {
    return ImportScalar(node, key, value);
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, uint32_t& value) {
    return ImportScalar(node, key, value);
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, int32_t& value) {
    return ImportScalar(node, key, value);
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, float& value) {
    return ImportScalar(node, key, value);
}

// The text replaces value as it stands. An element without text keeps the old string.
TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, std::string& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (const char* text = GetText(e)) {
        value = text;
    }
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, std::wstring& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (const char* text = GetText(e)) {
        value = BarsToSpaces(ZoStringUtil::UTF8ToUnicode(text));
    }
    return e;
}

// Each side is read on its own, so an attribute that is absent leaves just that side unchanged. No
// null check is needed, since ImportAttri accepts a null element.
TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoRect& value) {
    TiXmlElement* e = ImportValue(node, key);
    ImportAttri(e, "LT", value.left);
    ImportAttri(e, "TP", value.top);
    ImportAttri(e, "RT", value.right);
    ImportAttri(e, "BM", value.bottom);
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoColor& value) {
    TiXmlElement* e = ImportValue(node, key);
    ImportAttri(e, "A", value.a);
    ImportAttri(e, "R", value.r);
    ImportAttri(e, "G", value.g);
    ImportAttri(e, "B", value.b);
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoVector2& value) {
    TiXmlElement* e = ImportValue(node, key);
    // Stays uninitialised unless ReadPieces succeeds, so it may be used only inside the branch.
    float v[2];
    if (ReadPieces(GetText(e), 2, v)) {
        value.x = v[0];
        value.y = v[1];
    }
    // Attributes come after the text and override it one component at a time: text "1,2" with x
    // set to "5" gives x = 5 and y = 2.
    ImportAttri(e, "x", value.x);
    ImportAttri(e, "y", value.y);
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoVector3& value) {
    TiXmlElement* e = ImportValue(node, key);
    float v[3];
    // The text form needs exactly three pieces; "1,2" is ignored as a whole, and only the
    // attributes can then change value.
    if (ReadPieces(GetText(e), 3, v)) {
        value.x = v[0];
        value.y = v[1];
        value.z = v[2];
    }
    ImportAttri(e, "x", value.x);
    ImportAttri(e, "y", value.y);
    ImportAttri(e, "z", value.z);
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoGUIUnit& value) {
    TiXmlElement* e = ImportValue(node, key);
    ImportAttri(e, "k", value.k);
    ImportAttri(e, "b", value.b);
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoGUIUnitVec2& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (!e) {
        return nullptr;
    }
    // Two forms are accepted. The flat attributes are read first and the child elements "x" and
    // "y" second, so a child wins where both are given: xk of "2" and a child x whose k is "3"
    // leave value.x.k at 3.
    ImportAttri(e, "xk", value.x.k);
    ImportAttri(e, "xb", value.x.b);
    ImportAttri(e, "yk", value.y.k);
    ImportAttri(e, "yb", value.y.b);
    ImportValue(e, "x", value.x);
    ImportValue(e, "y", value.y);
    return e;
}

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, ZoGUIActorKeyData& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (!e) {
        return nullptr;
    }
    // The names here have to match those in the ExportValue overload for the same type, or data
    // written there would not be found again.
    ImportAttri(e, "Soft", value.mSoft);
    ImportAttri(e, "Loop", value.mLoop);
    ImportArray(e, "Frame", value.mFrame);
    ImportArray(e, "Trans", value.mTrans);
    ImportArray(e, "Color", value.mColor);
    ImportArray(e, "Scale", value.mScale);
    ImportArray(e, "Alpha", value.mAlpha);
    ImportArray(e, "Angle", value.mAngle);
    return e;
}

// ---- element values: writing ----

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key) {
    // Checked before the element is created, because only a successful link gives the new element
    // an owner.
    if (!node) {
        return nullptr;
    }
    // This appends without looking for an existing element of the same name. Exporting a key twice
    // leaves two elements, of which ImportValue reads the first.
    TiXmlNode* added = node->LinkEndChild(new TiXmlElement(key));
    return added ? added->ToElement() : nullptr;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, bool value) {
    return ExportText(node, key, ToText(value));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, uint8_t value) {
    // Widened to select the 32-bit overload, so that 65 is written as "65". A uint8_t put into a
    // stream directly would come out as the character "A".
    return ExportText(node, key, ToText(static_cast<uint32_t>(value)));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, uint16_t value) {
    return ExportText(node, key, ToText(static_cast<uint32_t>(value)));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, uint32_t value) {
    return ExportText(node, key, ToText(value));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, int32_t value) {
    return ExportText(node, key, ToText(value));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, float value) {
    return ExportText(node, key, ToText(value));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const std::string& value) {
    return ExportText(node, key, value);
}

// Without this overload a string literal would convert to bool in preference to std::string and be
// written as "True". A null pointer is treated as an empty string and gives an element without
// text.
TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const char* value) {
    return ExportValue(node, key, std::string(value ? value : ""));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const std::wstring& value) {
    // The reverse of the wide-string import: spaces become bars, then the result is encoded as
    // UTF-8.
    return ExportText(node, key, ZoStringUtil::UnicodeToUTF8(SpacesToBars(value)));
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoRect& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "LT", value.left);
    ExportAttri(e, "TP", value.top);
    ExportAttri(e, "RT", value.right);
    ExportAttri(e, "BM", value.bottom);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoColor& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "A", value.a);
    ExportAttri(e, "R", value.r);
    ExportAttri(e, "G", value.g);
    ExportAttri(e, "B", value.b);
    return e;
}

// Writes attributes only. The "1,2" text form is accepted on import but not produced here.
TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoVector2& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "x", value.x);
    ExportAttri(e, "y", value.y);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoVector3& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "x", value.x);
    ExportAttri(e, "y", value.y);
    ExportAttri(e, "z", value.z);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIUnit& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "k", value.k);
    ExportAttri(e, "b", value.b);
    return e;
}

// Writes the flat attribute form, one element without children, which the import reads before it
// looks for child elements.
TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIUnitVec2& value) {
    TiXmlElement* e = ExportValue(node, key);
    ExportAttri(e, "xk", value.x.k);
    ExportAttri(e, "xb", value.x.b);
    ExportAttri(e, "yk", value.y.k);
    ExportAttri(e, "yb", value.y.b);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIActorKeyData& value) {
    TiXmlElement* e = ExportValue(node, key);
    if (!e) {
        return nullptr;
    }
    ExportAttri(e, "Soft", value.mSoft);
    ExportAttri(e, "Loop", value.mLoop);
    ExportArray(e, "Frame", value.mFrame);
    ExportArray(e, "Trans", value.mTrans);
    ExportArray(e, "Color", value.mColor);
    ExportArray(e, "Scale", value.mScale);
    ExportArray(e, "Alpha", value.mAlpha);
    ExportArray(e, "Angle", value.mAngle);
    return e;
}

// ---- attributes ----

void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, bool& value) {
    FromText(GetAttribute(element, key), value);
}

void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, uint8_t& value) {
    FromText(GetAttribute(element, key), value);
}

void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, uint16_t& value) {
    FromText(GetAttribute(element, key), value);
}

void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, uint32_t& value) {
    FromText(GetAttribute(element, key), value);
}

void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, int16_t& value) {
    FromText(GetAttribute(element, key), value);
}

void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, int32_t& value) {
    FromText(GetAttribute(element, key), value);
}

void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, float& value) {
    FromText(GetAttribute(element, key), value);
}

// An empty attribute does clear value, because its text is "" and not null. The element overload
// differs: there an empty text keeps the old string.
void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, std::string& value) {
    if (const char* text = GetAttribute(element, key)) {
        value = text;
    }
}

// No bar conversion takes place for attributes, so a "|" stays a "|" here, unlike in element text.
void ZoXmlHelper::ImportAttri(TiXmlElement* element, const std::string& key, std::wstring& value) {
    if (const char* text = GetAttribute(element, key)) {
        value = ZoStringUtil::UTF8ToUnicode(text);
    }
}

// The typed attribute overloads turn their value into text and end in the std::string overload,
// which holds the one null check for the element.
void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, bool value) {
    ExportAttri(element, key, ToText(value));
}

void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, uint8_t value) {
    ExportAttri(element, key, ToText(static_cast<uint32_t>(value)));
}

void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, uint16_t value) {
    ExportAttri(element, key, ToText(static_cast<uint32_t>(value)));
}

void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, uint32_t value) {
    ExportAttri(element, key, ToText(value));
}

// Widened as a signed number, so a negative value keeps its sign: -5 is written as "-5".
void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, int16_t value) {
    ExportAttri(element, key, ToText(static_cast<int32_t>(value)));
}

void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, int32_t value) {
    ExportAttri(element, key, ToText(value));
}

void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, float value) {
    ExportAttri(element, key, ToText(value));
}

void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, const std::string& value) {
    if (element) {
        // Setting replaces the value of an attribute that already exists, so a repeated export
        // does not pile up duplicates as elements do.
        element->SetAttribute(key, value);
    }
}

// Keeps a char pointer from converting to bool, as the ExportValue overload does. Null sets the
// attribute to an empty string.
void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, const char* value) {
    ExportAttri(element, key, std::string(value ? value : ""));
}

// Spaces are written unchanged, which matches the attribute import; adding the bar conversion on
// one side only would alter the text on a round trip.
void ZoXmlHelper::ExportAttri(TiXmlElement* element, const std::string& key, const std::wstring& value) {
    ExportAttri(element, key, ZoStringUtil::UnicodeToUTF8(value));
}
