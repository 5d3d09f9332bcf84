#include "ZoXmlFile.h"

#include <cctype>
#include <cstring>
#include <string>

#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// The parser takes "<" followed by a letter, "_" or any byte from 127 up as an element.
bool StartsName(unsigned char c) { return c == '_' || c >= 127 || (c < 127 && isalpha(c)); }

bool StartsWith(const char* p, const char* end, const char* key) {
    const size_t length = strlen(key);
    return static_cast<size_t>(end - p) >= length && memcmp(p, key, length) == 0;
}

bool StartsWithNoCase(const char* p, const char* end, const char* key) {
    const size_t length = strlen(key);
    if (static_cast<size_t>(end - p) < length) return false;
    for (size_t i = 0; i < length; ++i) {
        if (tolower(static_cast<unsigned char>(p[i])) != key[i]) return false;
    }
    return true;
}

// Position after the first occurrence of key at or after p, or end.
const char* After(const char* p, const char* end, const char* key) {
    const size_t length = strlen(key);
    while (p + length <= end) {
        p = static_cast<const char*>(memchr(p, key[0], static_cast<size_t>(end - p)));
        if (p == nullptr || p + length > end) break;
        if (memcmp(p, key, length) == 0) return p + length;
        ++p;
    }
    return end;
}

// Ends CR LF and lone CR lines with LF, as the parser's file loading does.
// Turns "\r\n" and lone "\r" into "\n" in place; most files have none, and are left as they are.
void NormalizeNewlines(std::string& text) {
    size_t from = text.find('\r');
    if (from == std::string::npos) {
        return;
    }
    size_t to = from;
    for (; from < text.size(); ++from) {
        if (text[from] == '\r') {
            text[to++] = '\n';
            if (from + 1 < text.size() && text[from + 1] == '\n') ++from;
        } else {
            text[to++] = text[from];
        }
    }
    text.resize(to);
}

}  // namespace

int ZoXmlNestingDepth(const char* text, size_t size, int limit) {
    const char* p = text;
    const char* end = text + size;
    int depth = 0;
    int deepest = 0;
    while (p < end) {
        p = static_cast<const char*>(memchr(p, '<', static_cast<size_t>(end - p)));
        if (p == nullptr) break;
        if (StartsWith(p, end, "<!--")) {
            p = After(p + 4, end, "-->");
        } else if (StartsWith(p, end, "<![CDATA[")) {
            p = After(p + 9, end, "]]>");
        } else if (StartsWith(p, end, "</")) {
            p = After(p + 2, end, ">");
            if (depth > 0) --depth;
        } else if (p + 1 < end && StartsName(static_cast<unsigned char>(p[1]))) {
            // A start tag; quoted attribute values may hold ">" and "/".
            ++p;
            char quote = 0;
            bool empty = false;
            while (p < end) {
                const char c = *p++;
                if (quote != 0) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    empty = p - 2 >= text && p[-2] == '/';
                    break;
                }
            }
            if (!empty && ++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return deepest;
            }
        } else {
            // Declarations, processing instructions and "<!" forms end at the first ">". The
            // declaration's reader honours quotes, so a ">" inside quotes there is ambiguous.
            const bool declaration = StartsWithNoCase(p, end, "<?xml");
            const char* close = After(p + 1, end, ">");
            if (declaration) {
                char quote = 0;
                for (const char* q = p; q < close; ++q) {
                    if (quote != 0) {
                        if (*q == quote) quote = 0;
                    } else if (*q == '"' || *q == '\'') {
                        quote = *q;
                    }
                }
                if (quote != 0) return -1;
            }
            p = close;
        }
    }
    return deepest;
}

bool ZoXmlEndsInsideCharacter(const char* text) {
    // A character is at most four bytes long, so only the last three bytes can start one that
    // runs past the end. The parser may stand on any byte (names advance one byte at a time), so
    // each of them is asked, not only those where a character would begin.
    const size_t length = strlen(text);
    const size_t from = length > 3 ? length - 3 : 0;
    for (size_t i = from; i < length; ++i) {
        const int step = TiXmlBase::utf8ByteTable[static_cast<unsigned char>(text[i])];
        if (i + static_cast<size_t>(step) > length) return true;
    }
    return false;
}

bool ZoXmlLoadFile(TiXmlDocument& document, const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
    if (file == nullptr) {
        return false;
    }
    // A folder opens too, but its size reads as a huge number and reading it fails.
    const long size = ubxFileGetSize(file);
    if (size <= 0 || size > kZoXmlMaxFileBytes) {
        ubxLog("ZoXml: \"%s\" is not a plain file of 1 to %ld bytes (size %ld)", path.c_str(), kZoXmlMaxFileBytes,
               size);
        ubxFileClose(file);
        return false;
    }
    std::string text(static_cast<size_t>(size), '\0');
    const size_t got = ubxFileRead(&text[0], 1, text.size(), file);
    const bool readError = ubxFileError(file) != 0;
    ubxFileClose(file);
    if (got != text.size() || readError) {
        ubxLog("ZoXml: \"%s\" could not be read (%zu of %ld bytes)", path.c_str(), got, size);
        return false;
    }
    const int depth = ZoXmlNestingDepth(text.data(), text.size(), kZoXmlMaxDepth);
    if (depth < 0 || depth > kZoXmlMaxDepth) {
        ubxLog("ZoXml: \"%s\" refused: %s", path.c_str(),
               depth < 0 ? "ambiguous declaration" : "elements nest too deep");
        return false;
    }
    if (ZoXmlEndsInsideCharacter(text.c_str())) {
        ubxLog("ZoXml: \"%s\" refused: its text ends inside a multi-byte character", path.c_str());
        return false;
    }
    document.Clear();
    NormalizeNewlines(text);
    // Nothing reads the nodes' rows and columns, and tracking them costs a fifth of the parse.
    document.SetTabSize(0);
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

bool ZoXmlSaveFile(const TiXmlDocument& document, const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "w", nullptr);
    FILE* stream = ubxFileGetFILE(file);
    if (!stream) {
        ubxFileClose(file);
        return false;
    }
    bool saved = document.SaveFile(stream);
    // SaveFile does not report write errors of the stream itself.
    if (ubxFileFlush(file) != 0 || ubxFileError(file) != 0) {
        saved = false;
    }
    ubxFileClose(file);
    return saved;
}
