#include "ZoProgramBinaryCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include "ZoGLStateCache.h"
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

// Reads the file's binary of the two texts for this driver into bytes (binary and size point into
// them), or false.
bool ReadStored(const std::string& path, const std::string& identity, const std::string& vertex,
                const std::string& pixel, std::vector<uint8_t>* bytes, uint32_t* format, const uint8_t** binary,
                size_t* size) {
    if (!ReadFile(path, bytes) || bytes->size() < sizeof kMagic || !std::equal(kMagic, kMagic + 4, bytes->begin())) {
        return false;
    }
    Reader reader(*bytes, sizeof kMagic);
    uint32_t version = 0;
    return reader.Number(&version) && version == kLayoutVersion && reader.Number(format) && reader.Matches(identity) &&
           reader.Matches(vertex) && reader.Matches(pixel) && reader.Bytes(binary, size) && reader.AtEnd();
}

// The stored binary of the two texts for this driver linked into program, or false.
bool TakeStored(const std::string& path, const std::string& identity, const std::string& vertex,
                const std::string& pixel, ZoShaderProgram* program) {
    std::vector<uint8_t> bytes;
    uint32_t format = 0;
    const uint8_t* binary = nullptr;
    size_t size = 0;
    return ReadStored(path, identity, vertex, pixel, &bytes, &format, &binary, &size) &&
           program->LinkBinary(format, binary, size);
}

// A program compiled and linked from the two texts in the current context; unlinked, with its
// shaders, when they do not compile or link. Linking binds through the state cache and leaves no
// program bound.
ZoShaderProgram* Compile(const char* vertexText, const char* pixelText) {
    ZoVShader* vertexShader = new ZoVShader();
    vertexShader->CompilerFromText(vertexText);
    ZoPShader* pixelShader = new ZoPShader();
    pixelShader->CompilerFromText(pixelText);
    ZoShaderProgram* program = new ZoShaderProgram();
    program->SetVShader(vertexShader);
    program->SetPShader(pixelShader);
    program->DoLink();
    if (program->IsLinked()) program->ReleaseShaders();
    return program;
}

void Store(const std::string& folder, const std::string& path, uint32_t format, const std::string& identity,
           const std::string& vertex, const std::string& pixel, const std::vector<uint8_t>& binary) {
    std::vector<uint8_t> file(kMagic, kMagic + 4);
    PutNumber(file, kLayoutVersion);
    PutNumber(file, format);
    PutBytes(file, identity.data(), identity.size());
    PutBytes(file, vertex.data(), vertex.size());
    PutBytes(file, pixel.data(), pixel.size());
    PutBytes(file, binary.data(), binary.size());
    WriteFile(folder, path, file);
}

ZoProgramBinaryCache::ScratchContext& ScratchRunner() {
    static ZoProgramBinaryCache::ScratchContext runner;
    return runner;
}

std::string TextOf(const char* text) { return text ? text : ""; }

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
    const std::string vertex = TextOf(vertexText);
    const std::string pixel = TextOf(pixelText);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin",
                  static_cast<unsigned long long>(Hash(pixel, Hash(std::string(1, '\0'), Hash(vertex)))));
    return mFolder + "/" + name;
}

void ZoProgramBinaryCache::SetScratchContext(ScratchContext scratch) { ScratchRunner() = std::move(scratch); }

size_t ZoProgramBinaryCache::StoreAhead(const std::vector<Texts>& pairs) const {
    if (mFolder.empty() || !ScratchRunner() || !ZoShaderProgram::DriverHasBinaries()) return 0;
    const std::string identity = DriverIdentity();
    std::vector<Texts> missing;
    for (const Texts& texts : pairs) {
        // A file the driver would refuse after all is replaced by the Link that meets it.
        std::vector<uint8_t> bytes;
        uint32_t format = 0;
        const uint8_t* binary = nullptr;
        size_t size = 0;
        if (!ReadStored(FileFor(texts.first, texts.second), identity, TextOf(texts.first), TextOf(texts.second), &bytes,
                        &format, &binary, &size)) {
            missing.push_back(texts);
        }
    }
    // Nothing could be kept: each Link compiles, as without a folder.
    if (missing.empty() || ubxCreateDirectories(mFolder.c_str()) != 0) return 0;
    size_t count = 0;
    // The scratch context's state is its own: the state cache forgets what it knew of the view's
    // around it.
    ZoGLStateCache::Invalidate();
    const bool ran = ScratchRunner()([&] {
        for (const Texts& texts : missing) {
            ZoShaderProgram* program = Compile(texts.first, texts.second);
            uint32_t format = 0;
            std::vector<uint8_t> binary;
            if (program->IsLinked() && program->GetBinary(&format, &binary)) {
                Store(mFolder, FileFor(texts.first, texts.second), format, identity, TextOf(texts.first),
                      TextOf(texts.second), binary);
                ++count;
            }
            ZoDeleteThis(program);
        }
    });
    ZoGLStateCache::Invalidate();
#if defined(__GLIBC__)
    // What the compiler took is free again, but the C library keeps freed heap: it goes back to
    // the system now instead of staying resident for the run.
    if (ran) malloc_trim(0);
#endif
    return count;
}

ZoShaderProgram* ZoProgramBinaryCache::Link(const char* vertexText, const char* pixelText, Source* source) const {
    if (source) *source = Source::kCompiled;
    const bool cached = !mFolder.empty() && ZoShaderProgram::DriverHasBinaries();
    const std::string path = cached ? FileFor(vertexText, pixelText) : std::string();
    const std::string identity = cached ? DriverIdentity() : std::string();
    const std::string vertex = TextOf(vertexText);
    const std::string pixel = TextOf(pixelText);
    if (cached) {
        ZoShaderProgram* stored = new ZoShaderProgram();
        if (TakeStored(path, identity, vertex, pixel, stored)) {
            if (source) *source = Source::kStored;
            return stored;
        }
        // A refused binary may leave the program object in any state: a fresh one is compiled.
        ZoDeleteThis(stored);
    }
    uint32_t format = 0;
    std::vector<uint8_t> binary;
    ZoShaderProgram* program = Compile(vertexText, pixelText);
    if (!program->IsLinked()) return program;
    if (cached && program->GetBinary(&format, &binary)) Store(mFolder, path, format, identity, vertex, pixel, binary);
    return program;
}
