#include "ZoProgramBinaryCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#include <unistd.h>

#include "ZoShader.h"
#include "ZoShaderProgram.h"
#include "ubxFile.h"

namespace {

// A file: the magic, the layout's version and the binary's format, then four counted byte strings
// (the driver's identity, the vertex text, the pixel text, the binary), each count a 32-bit number.
// All numbers little-endian.
constexpr char kMagic[4] = {'V', 'G', 'P', 'B'};
constexpr uint32_t kLayoutVersion = 1;

// Vendor, renderer and version of the current context: a binary is only offered back to the
// driver that wrote it (which checks its own build too).
std::string DriverIdentity() {
    std::string identity;
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const char* text = reinterpret_cast<const char*>(glGetString(name));
        identity += text ? text : "";
        identity += '\n';
    }
    return identity;
}

void PutNumber(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

void PutBytes(std::vector<uint8_t>& out, const void* data, size_t size) {
    PutNumber(out, uint32_t(size));
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// Reads a file's fields in order; any read past the end fails, and so does every later one.
class Reader {
public:
    Reader(const std::vector<uint8_t>& bytes, size_t from) : mBytes(bytes), mAt(from) {}
    bool Number(uint32_t* value) {
        if (!mOk || mBytes.size() - mAt < 4) return mOk = false;  // mAt never passes the end
        *value = uint32_t(mBytes[mAt]) | uint32_t(mBytes[mAt + 1]) << 8 | uint32_t(mBytes[mAt + 2]) << 16 |
                 uint32_t(mBytes[mAt + 3]) << 24;
        mAt += 4;
        return true;
    }
    // The next counted string, as a place in the file.
    bool Bytes(const uint8_t** data, size_t* size) {
        uint32_t count = 0;
        if (!Number(&count) || mBytes.size() - mAt < count) return mOk = false;
        *data = mBytes.data() + mAt;
        *size = count;
        mAt += count;
        return true;
    }
    bool Matches(const std::string& expected) {
        const uint8_t* data = nullptr;
        size_t size = 0;
        return Bytes(&data, &size) && size == expected.size() && std::equal(data, data + size, expected.begin());
    }
    bool AtEnd() const { return mOk && mAt == mBytes.size(); }

private:
    const std::vector<uint8_t>& mBytes;
    size_t mAt;
    bool mOk = true;
};

bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Written beside the file and renamed over it, so that a reader never sees half a file; the part's
// name is the process's own, as two programs may store the same binary at once.
void WriteFile(const std::string& folder, const std::string& path, const std::vector<uint8_t>& bytes) {
    if (ubxCreateDirectories(folder.c_str()) != 0) return;
    const std::string part = path + "." + std::to_string(getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            out.close();
            std::remove(part.c_str());
            return;
        }
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) std::remove(part.c_str());
}

// The stored binary of the two texts for this driver, or false.
bool TakeStored(const std::string& path, const std::string& identity, const std::string& vertex,
                const std::string& pixel, ZoShaderProgram* program) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, &bytes) || bytes.size() < sizeof kMagic || !std::equal(kMagic, kMagic + 4, bytes.begin())) {
        return false;
    }
    Reader reader(bytes, sizeof kMagic);
    uint32_t version = 0;
    uint32_t format = 0;
    const uint8_t* binary = nullptr;
    size_t size = 0;
    if (!reader.Number(&version) || version != kLayoutVersion || !reader.Number(&format) ||
        !reader.Matches(identity) || !reader.Matches(vertex) || !reader.Matches(pixel) ||
        !reader.Bytes(&binary, &size) || !reader.AtEnd()) {
        return false;
    }
    return program->LinkBinary(format, binary, size);
}

// 64-bit FNV-1a: names the file of a pair of texts (the file itself holds the texts).
uint64_t Hash(const std::string& text, uint64_t hash = 14695981039346656037ull) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

ZoProgramBinaryCache::ZoProgramBinaryCache(std::string folder) : mFolder(std::move(folder)) {
    if (!mFolder.empty() && mFolder.back() == '/') mFolder.pop_back();
}

std::string ZoProgramBinaryCache::FileFor(const char* vertexText, const char* pixelText) const {
    if (mFolder.empty()) return std::string();
    const std::string vertex = vertexText ? vertexText : "";
    const std::string pixel = pixelText ? pixelText : "";
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin",
                  static_cast<unsigned long long>(Hash(pixel, Hash(std::string(1, '\0'), Hash(vertex)))));
    return mFolder + "/" + name;
}

ZoShaderProgram* ZoProgramBinaryCache::Link(const char* vertexText, const char* pixelText, Source* source) const {
    if (source) *source = Source::kCompiled;
    const bool cached = !mFolder.empty() && ZoShaderProgram::DriverHasBinaries();
    const std::string path = cached ? FileFor(vertexText, pixelText) : std::string();
    const std::string identity = cached ? DriverIdentity() : std::string();
    const std::string vertex = vertexText ? vertexText : "";
    const std::string pixel = pixelText ? pixelText : "";
    if (cached) {
        ZoShaderProgram* stored = new ZoShaderProgram();
        if (TakeStored(path, identity, vertex, pixel, stored)) {
            if (source) *source = Source::kStored;
            return stored;
        }
        // A refused binary may leave the program object in any state: a fresh one is compiled.
        ZoDeleteThis(stored);
    }
    ZoVShader* vertexShader = new ZoVShader();
    vertexShader->CompilerFromText(vertexText);
    ZoPShader* pixelShader = new ZoPShader();
    pixelShader->CompilerFromText(pixelText);
    ZoShaderProgram* program = new ZoShaderProgram();
    program->SetVShader(vertexShader);
    program->SetPShader(pixelShader);
    // Linking binds through the state cache and leaves no program bound.
    program->DoLink();
    if (!program->IsLinked()) return program;
    program->ReleaseShaders();
    uint32_t format = 0;
    std::vector<uint8_t> binary;
    if (cached && program->GetBinary(&format, &binary)) {
        std::vector<uint8_t> file(kMagic, kMagic + 4);
        PutNumber(file, kLayoutVersion);
        PutNumber(file, format);
        PutBytes(file, identity.data(), identity.size());
        PutBytes(file, vertex.data(), vertex.size());
        PutBytes(file, pixel.data(), pixel.size());
        PutBytes(file, binary.data(), binary.size());
        WriteFile(mFolder, path, file);
    }
    return program;
}
