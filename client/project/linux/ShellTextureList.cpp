/*
 * Takes a snapshot of the occupied entries of the sprite texture cache, sorts it by computed size
 * and prints it as text. The snapshot holds plain pointers into the cache, so the cache must not
 * change until the writing ends. Without a cache the file is still written, with just its closing
 * line of zeros.
 */
#include "ShellTextureList.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "Zo2DSTextureCache.h"
#include "ZoTexture.h"

namespace {

struct Listed {
    uint32_t index;
    const ZoTexture* texture;
    uint64_t bytes;
};

// The pixel size is taken as bits for a compressed format and as bytes otherwise: 512 x 512 texels
// at 4 bits make 131072 bytes, at 4 bytes 1048576.
uint64_t BytesOf(const ZoTexture& texture) {
    const ZoPixelFormat format = texture.GetFormat();
    const uint64_t texels = uint64_t{texture.GetWidth()} * texture.GetHeight();
    return format.IsCompressed() ? texels * format.GetPixelSize() / 8 : texels * format.GetPixelSize();
}

}  // namespace

bool WriteTextureList(const std::string& path) {
    std::vector<Listed> listed;
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (cache != nullptr) {
        for (uint32_t index = 0; index < cache->GetCapacity(); ++index) {
            const ZoTexture* texture = cache->GetEntry(index)->mTexture;
            if (texture != nullptr) listed.push_back({index, texture, BytesOf(*texture)});
        }
    }
    // Stable, so that textures of equal size stay in the order of their entries.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.bytes > b.bytes; });
    FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) return false;
    uint64_t total = 0;
    for (const Listed& entry : listed) {
        const ZoTexture& texture = *entry.texture;
        std::fprintf(
            out, "%4" PRIu32 " %5" PRIu32 " x %-5" PRIu32 " image %5" PRIu32 " x %-5" PRIu32 " %9" PRIu64 " %s%s\n",
            entry.index, texture.GetWidth(), texture.GetHeight(), texture.GetImageWidth(), texture.GetImageHeight(),
            entry.bytes, cache->GetFolderName(entry.index).c_str(), cache->GetFileName(entry.index).c_str());
        total += entry.bytes;
    }
    std::fprintf(out, "%zu textures, %" PRIu64 " bytes\n", listed.size(), total);
    // Buffered text may reach the disk only at the close, so a full disk can first show here.
    return std::fclose(out) == 0;
}
