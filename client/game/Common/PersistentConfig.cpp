/*
 * Mirrors a key:value text file in a sorted map. OpenConfig fixes the path and loads the lines,
 * later calls work on the map, and FlushConfig rewrites the file from it. A non-empty mPath means
 * a config is open, and mClean is false while saved pairs wait to be written. Escaping keeps
 * separators and line breaks out of the stored text, so splitting a line at ':' gives back its two
 * halves.
 */
#include "PersistentConfig.h"

#include <vector>

#include "ZoFile.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

constexpr const char* kUpdateFolder = "/Library/Application Support/Upgrade/";
constexpr std::size_t kMaxPathLength = 512;

bool NeedsEscape(char c) { return c == ':' || c == '\n' || c == '\r' || c == '%'; }

std::string Escape(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (NeedsEscape(c)) {
            const unsigned char u = static_cast<unsigned char>(c);
            out += '%';
            // The unsigned copy keeps both table indexes in 0 to 15; ':' is 0x3A, so it is stored
            // as %3A.
            out += kHex[u >> 4];
            out += kHex[u & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A '%' not followed by two hex digits stays as it stands.
std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test comes first, so both digits are read only when they exist; for %3A the
        // result is 3 * 16 + 10 = 58, a ':' again.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsSafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

PersistentConfig::~PersistentConfig() {
    if (!mClean) {
        CloseConfig();
    }
}

int PersistentConfig::OpenConfig(const std::string& name) {
    if (!mPath.empty()) {
        return 0;
    }
    if (!IsSafeName(name)) {
        ubxDebug("[OpenPersistentConfig] refused config name\n");
        return 0;
    }
    char folder[kMaxPathLength];
    const int result = ubxGetAppDirectory("/Documents/", "Config/", folder, sizeof(folder));
    if (result == 2) {
        ubxDebug("[OpenPersistentConfig] AppDirectory is too long, we need MAXPATHLENGTH to be bigger!!!\n");
        return 0;
    }
    if (result != 0) {
        ubxDebug("[OpenPersistentConfig] get AppDirectory failed!\n");
        return 0;
    }
    ubxCreateDirectories(folder);
    mValues.clear();
    mClean = true;
    mPath = std::string(folder) + name + ".cfg";

    ZoFile file;
    if (!file.Open(mPath, ZoFile::kRead, kUpdateFolder)) {
        // mPath is already set, so pairs can be saved and a later flush writes to this path.
        return 1;
    }
    file.Seek(0, ZoFile::FROM_START);
    std::string line;
    for (;;) {
        file.ReadLine(line);
        // A written line holds at least its ':', so an empty one is taken as the end; anything
        // after a blank line is not read.
        if (line.empty()) {
            break;
        }
        const std::vector<std::string> pieces = ZoStringUtil::Split(line, ':');
        if (pieces.size() == 2) {
            // emplace keeps the first of two lines with the same key.
            mValues.emplace(Unescape(pieces[0]), Unescape(pieces[1]));
        }
    }
    file.Close();
    return 1;
}

int PersistentConfig::SaveKeyValue(const std::string& key, const std::string& value, bool flush) {
    if (mPath.empty()) {
        return 0;
    }
    mValues[key] = value;
    // Marked before the flush, so a failed write leaves the pair pending for the next flush or
    // close.
    mClean = false;
    return flush ? FlushConfig() : 1;
}

int PersistentConfig::FlushConfig() {
    if (mPath.empty()) {
        return 0;
    }
    ZoFile file;
    if (!file.Open(mPath, ZoFile::kWrite, kUpdateFolder)) {
        ubxDebug("[OpenPersistentConfig] FlushConfig open ConfigFile:%s failed!\n", mPath.c_str());
        return 0;
    }
    file.Seek(0, ZoFile::FROM_START);
    for (const auto& pair : mValues) {
        file.WriteLine(Escape(pair.first) + ":" + Escape(pair.second));
    }
    file.Close();
    mClean = true;
    return 1;
}

std::string PersistentConfig::GetValueByKey(const std::string& key) const {
    if (mPath.empty()) {
        return std::string();
    }
    const auto it = mValues.find(key);
    return it == mValues.end() ? std::string() : it->second;
}

int PersistentConfig::CloseConfig() {
    if (mPath.empty()) {
        return 0;
    }
    if (!mClean) {
        // Writing has to come before the clearing below, since FlushConfig needs both mPath and
        // mValues.
        FlushConfig();
        mClean = true;
    }
    mValues.clear();
    mPath.clear();
    return 1;
}
