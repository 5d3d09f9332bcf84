#pragma once

// The textures the sprite texture cache holds decoded, by name: a frame's decodes are what it adds.
#include <set>
#include <string>
#include <vector>

#include "Zo2DSTextureCache.h"

namespace PageTest {

// The names of the cache's textures decoded now.
inline std::set<std::string> LoadedTextureNames() {
    std::set<std::string> names;
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    for (const auto& name : cache->mNameMap) {
        const ZoTexturePalette::TextureWrap* entry = cache->GetEntry(name.second);
        if (entry != nullptr && entry->mTexture != nullptr) names.insert(name.first);
    }
    return names;
}

// The textures decoded now that were not in before, in name order.
inline std::vector<std::string> TexturesLoadedSince(const std::set<std::string>& before) {
    std::vector<std::string> decoded;
    for (const std::string& name : LoadedTextureNames()) {
        if (before.count(name) == 0) decoded.push_back(name);
    }
    return decoded;
}

}  // namespace PageTest
