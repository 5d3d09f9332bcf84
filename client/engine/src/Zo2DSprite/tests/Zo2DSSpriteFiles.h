#pragma once

// Files for the sprite tests: a temporary folder, text and byte files, and PZD images made at test
// time (no binary fixture is checked in).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoStream.h"
#include "ZoTestGLContext.h"

namespace zo_sprite_test {

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/zosprXXXXXX";
        const char* made = mkdtemp(pattern);
        mPath = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder() {
        if (!mPath.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(mPath, ignored);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends with "/".
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

inline bool WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The rule of every binary sprite file: the whole twin loads; every cut of it (every step-th
// length, the empty file included) and the twin with one byte more are refused. load reads the
// file at the path given into a fresh file object and answers its LoadBin.
inline void ExpectTwinEndsExactly(const std::string& dir, const std::vector<uint8_t>& whole, size_t step,
                                  const std::function<bool(const std::string&)>& load) {
    const std::string path = dir + "twin-rule.bin";
    ASSERT_TRUE(WriteBytes(path, whole));
    EXPECT_TRUE(load(path)) << "the whole twin";
    for (size_t cut = 0; cut < whole.size(); cut += step) {
        ASSERT_TRUE(WriteBytes(path, std::vector<uint8_t>(whole.begin(), whole.begin() + cut)));
        EXPECT_FALSE(load(path)) << "cut at " << cut << " of " << whole.size();
    }
    std::vector<uint8_t> longer = whole;
    longer.push_back(0);
    ASSERT_TRUE(WriteBytes(path, longer));
    EXPECT_FALSE(load(path)) << "a byte past the end";
}

inline std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Writes path + ".pzd" (a 32-byte header, then an RGBA PNG) of texels, width x height row by row.
inline bool WritePZDTexels(const std::string& path, int32_t width, int32_t height,
                           const std::vector<ZoTestPixel>& texels) {
    if (texels.size() != static_cast<size_t>(width) * height) {
        return false;
    }
    std::vector<uint8_t> rgba(texels.size() * 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        rgba[4 * i] = texels[i].r;
        rgba[4 * i + 1] = texels[i].g;
        rgba[4 * i + 2] = texels[i].b;
        rgba[4 * i + 3] = texels[i].a;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string png = path + ".tmp.png";
    if (!ZoTestWritePNG(png, rgba.data(), width, height)) {
        return false;
    }
    std::vector<uint8_t> bytes(32, 0x5a);
    const std::vector<uint8_t> body = ReadBytes(png);
    std::remove(png.c_str());
    bytes.insert(bytes.end(), body.begin(), body.end());
    return WriteBytes(path + ".pzd", bytes);
}

// The same of one colour.
inline bool WritePZD(const std::string& path, int32_t width, int32_t height, ZoTestPixel colour) {
    return WritePZDTexels(path, width, height, std::vector<ZoTestPixel>(static_cast<size_t>(width) * height, colour));
}

// A stream over bytes in memory; reads deliver what is left, like a file at its end.
class ByteStream : public ZoStream {
public:
    ByteStream() = default;
    explicit ByteStream(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}

    using ZoStream::Read;
    using ZoStream::Write;
    unsigned long Read(void* buffer, unsigned long count) override {
        const unsigned long left = mBytes.size() - mPos;
        const unsigned long n = count < left ? count : left;
        if (n > 0) {
            std::memcpy(buffer, mBytes.data() + mPos, n);
        }
        mPos += n;
        return n;
    }
    unsigned long Write(void* data, unsigned long count) override {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        mBytes.insert(mBytes.end(), p, p + count);
        return count;
    }
    unsigned long Skip(unsigned long count) override {
        const unsigned long left = mBytes.size() - mPos;
        mPos += count < left ? count : left;
        return 0;
    }

    std::vector<uint8_t> mBytes;
    size_t mPos = 0;
};

inline std::string Fixture(const std::string& name) { return std::string(VEYGAME_TESTDATA_DIR) + "/sprite/" + name; }

}  // namespace zo_sprite_test
