/*
 * Keeps the texture table in parallel vectors that share one index: the allocator hands the index
 * out, mFolders and mFiles hold the name, and mEntries holds the texture and its state. A name
 * enters through GetTextureID; its texture is made there or at the first GetTexture, in both cases
 * by CreateTexture followed by StoreTexture. Uses of managed entries are reported to the
 * TextureManager, whose update UpdateIdle runs. While draws are deferred, NoteDeferredLoad queues
 * indices and LoadDeferred later works through them within a pixel budget.
 */
#include "ZoTexturePalette.h"

#include <algorithm>
#include <cstddef>

#include "TextureManager.h"
#include "ZoIDAllocator.h"
#include "ZoSourceTexture.h"
#include "ZoTexture.h"

const ZoRTTI ZoTexturePalette::sRTTI("ZoTexturePalette", &ZoObjectRef::sRTTI);

namespace {

// Returned by reference for an index past the palette, so it has to outlive the call.
const std::string kNoName;

// A palette also works without a texture manager; uses then simply go unrecorded.
void ReportUse(uint32_t index) {
    if (TextureManager::sInstance) {
        TextureManager::sInstance->AddTexture(static_cast<int32_t>(index));
    }
}

}  // namespace

ZoTexturePalette::ZoTexturePalette(uint32_t capacity)
    : mAllocator(new ZoIDAllocator(capacity)), mFolders(capacity), mFiles(capacity), mEntries(capacity) {
    ZoTexture::CheckSupportPVR();
}

ZoTexturePalette::~ZoTexturePalette() {
    // Must come before the allocator is deleted, because it frees each index through it.
    DelTextureAll();
    ZoDeleteThis(mAllocator);
    mAllocator = nullptr;
}

const ZoRTTI* ZoTexturePalette::GetRTTI() const { return &sRTTI; }

// Overwrites the pointer without deleting what was there, so callers first check that the entry
// holds no texture.
void ZoTexturePalette::StoreTexture(uint32_t index, ZoTexture* texture) {
    TextureWrap& entry = mEntries[index];
    entry.mTexture = texture;
    texture->mID = index;
    entry.mIdleCount = 0;
    entry.mIdleTime = 0;
    entry.mPendingDelete = false;
}

uint32_t ZoTexturePalette::GetTextureID(const std::string& folder, const std::string& file, bool load, bool async) {
    // Only the joined path counts: "ui/" + "a" and "ui" + "/a" share one entry, which keeps the
    // split it was first given.
    const std::string key = folder + file;
    uint32_t index = kInvalidIndex;
    auto found = mNameMap.find(key);
    if (found != mNameMap.end() && found->second != kInvalidIndex) {
        index = found->second;
    } else {
        index = mAllocator->AllocID();
        if (index == ZoIDAllocator::kInvalidID || !IsIndex(index)) {
            return kInvalidIndex;
        }
        mNameMap[key] = index;
        mFolders[index] = folder;
        mFiles[index] = file;
        // The entry may have served a blank texture before, which leaves the flag off
        // (GetCommonTextureID).
        mEntries[index].mManaged = true;
    }
    TextureWrap& entry = mEntries[index];
    // Set for known names too, so the latest caller decides how the next CreateTexture of this
    // entry loads.
    entry.mAsync = async;
    if (load && !entry.mTexture) {
        ZoTexture* texture = CreateTexture(index);
        if (texture) {
            StoreTexture(index, texture);
            if (entry.mManaged) {
                ReportUse(index);
            }
        }
    }
    return index;
}

ZoTexture* ZoTexturePalette::CreateTexture(uint32_t index) {
    if (!IsIndex(index)) {
        return nullptr;
    }
    return ZoSourceTexture::Create(mFolders[index] + mFiles[index], false, true, mEntries[index].mAsync);
}

ZoTexture* ZoTexturePalette::GetTexture(uint32_t index) {
    if (!IsIndex(index)) {
        return nullptr;
    }
    TextureWrap& entry = mEntries[index];
    if (entry.mTexture) {
        // A use takes back a pending deferred delete. The other branch needs no reset, since
        // StoreTexture does it for a new texture.
        entry.mIdleCount = 0;
        entry.mIdleTime = 0;
        entry.mPendingDelete = false;
    } else {
        ResTexture(index);
    }
    if (entry.mManaged) {
        ReportUse(index);
    }
    return entry.mTexture;
}

ZoTexture* ZoTexturePalette::ResTexture(uint32_t index) {
    if (!IsIndex(index)) {
        return nullptr;
    }
    TextureWrap& entry = mEntries[index];
    if (!entry.mTexture) {
        if (mFiles[index].empty()) {
            return nullptr;
        }
        ZoTexture* texture = CreateTexture(index);
        if (texture) {
            StoreTexture(index, texture);
        }
    }
    return entry.mTexture;
}

// An entry without a file name is refused because ResTexture could never load it; it would only
// take up a place in the queue.
bool ZoTexturePalette::NoteDeferredLoad(uint32_t index) {
    if (!IsIndex(index) || mEntries[index].mTexture || mFiles[index].empty()) {
        return false;
    }
    if (std::find(mDeferredLoads.begin(), mDeferredLoads.end(), index) == mDeferredLoads.end()) {
        mDeferredLoads.push_back(index);
    }
    return true;
}

bool ZoTexturePalette::LoadDeferred(uint64_t pixelBudget) {
    uint64_t pixels = 0;
    size_t next = 0;
    // The budget is tested before each load, so the last texture may overshoot it. With a budget
    // of 100000 and textures of 256 x 256, the first brings 65536, the second 131072, and the loop
    // stops there.
    for (; next < mDeferredLoads.size() && pixels < pixelBudget; ++next) {
        // The index needs no range check here, as NoteDeferredLoad made it before queuing.
        if (mEntries[mDeferredLoads[next]].mTexture) {
            continue;
        }
        const ZoTexture* texture = ResTexture(mDeferredLoads[next]);
        if (texture) {
            pixels += uint64_t(texture->GetWidth()) * texture->GetHeight();
        }
    }
    // Everything passed over goes at once, loaded or not, so a file that fails is not tried again
    // on each call. The rest keep their order.
    mDeferredLoads.erase(mDeferredLoads.begin(), mDeferredLoads.begin() + static_cast<std::ptrdiff_t>(next));
    return !mDeferredLoads.empty();
}

void ZoTexturePalette::DelTexture(uint32_t index, bool immediate) {
    if (!IsIndex(index)) {
        return;
    }
    TextureWrap& entry = mEntries[index];
    // Neither way frees the index, so indices stored elsewhere keep meaning the same file.
    if (immediate) {
        ZoDeleteThis(entry.mTexture);
        entry.mTexture = nullptr;
    } else if (entry.mManaged) {
        entry.mPendingDelete = true;
        entry.mIdleTime = 0;
    }
}

void ZoTexturePalette::DelTextureAll() {
    for (uint32_t i = 0; i < mEntries.size(); ++i) {
        mAllocator->FreeID(i);
        ZoDeleteThis(mEntries[i].mTexture);
        mEntries[i].mTexture = nullptr;
        mFolders[i].clear();
        mFiles[i].clear();
    }
    // The names went with the entries; a mapping left behind would lead to an index that the
    // allocator can now give to another name.
    mNameMap.clear();
}

void ZoTexturePalette::UpdateIdle(bool) {
    if (TextureManager::sInstance) {
        TextureManager::sInstance->UpdateTexManager();
    }
}

bool ZoTexturePalette::GetGLChanged(uint32_t index) const { return IsIndex(index) && mEntries[index].mRecreated; }

void ZoTexturePalette::ResumeGLChanged(uint32_t index) {
    if (IsIndex(index)) {
        mEntries[index].mRecreated = false;
    }
}

const std::string& ZoTexturePalette::GetFolderName(uint32_t index) const {
    return IsIndex(index) ? mFolders[index] : kNoName;
}

const std::string& ZoTexturePalette::GetFileName(uint32_t index) const {
    return IsIndex(index) ? mFiles[index] : kNoName;
}

// Points into mEntries, which gets its size in the constructor and is not resized by the palette's
// methods, so the pointer holds while the palette lives.
ZoTexturePalette::TextureWrap* ZoTexturePalette::GetEntry(uint32_t index) {
    return IsIndex(index) ? &mEntries[index] : nullptr;
}
