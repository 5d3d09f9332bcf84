#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ZoObjectRef.h"

class ZoIDAllocator;
class ZoTexture;

// A fixed table of textures addressed by index (the texture index that images, glyph pages and GUI
// pictures store). Maps folder + file name to an index and creates the ZoSourceTexture of that file
// when it is first needed. The palette owns every texture in it. Main thread only.
class ZoTexturePalette : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // The index of no texture; also the answer of a full palette.
    static constexpr uint32_t kInvalidIndex = 0xFFFFFFFFu;

    struct TextureWrap {
        // Takes part in window-based release (TextureManager).
        bool mManaged = true;
        // Loaded on a streaming worker.
        bool mAsync = false;
        ZoTexture* mTexture = nullptr;  // owned
        // Reset on every use; advanced by the game's resource manager.
        int32_t mIdleCount = 0;
        // Read by GetGLChanged, cleared by ResumeGLChanged.
        bool mRecreated = false;
        int32_t mIdleTime = 0;
        // Set by a deferred delete of a managed entry, cleared on use.
        bool mPendingDelete = false;
    };

    // capacity entries, all free. Also records whether the GL takes PVRTC textures.
    explicit ZoTexturePalette(uint32_t capacity);
    // Deletes every texture.
    ~ZoTexturePalette() override;

    ZoTexturePalette(const ZoTexturePalette&) = delete;
    ZoTexturePalette& operator=(const ZoTexturePalette&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // The index of folder + file (file without extension), reserving a free entry for a new name;
    // creates the texture when load is set. kInvalidIndex when the palette is full.
    uint32_t GetTextureID(const std::string& folder, const std::string& file, bool load, bool async);
    // A new source texture for the entry's folder + file (no mip-maps, pixels released after upload,
    // async by the entry's flag), owned by the caller.
    ZoTexture* CreateTexture(uint32_t index);
    // The entry's texture, created on first use; null for kInvalidIndex, an index past the palette
    // or an entry without a file name.
    ZoTexture* GetTexture(uint32_t index);
    // The entry's texture, created when missing and a file name is known; null otherwise.
    ZoTexture* ResTexture(uint32_t index);
    // immediate: deletes the texture; the entry keeps its name, so the next GetTexture reloads it.
    // Deferred: marks a managed entry pending delete.
    void DelTexture(uint32_t index, bool immediate);
    // Frees every entry and deletes every texture; the entries' flags stay.
    void DelTextureAll();
    // Lets the texture manager release what hidden windows no longer use; once a frame.
    void UpdateIdle(bool unused);
    bool GetGLChanged(uint32_t index) const;
    void ResumeGLChanged(uint32_t index);

    // While set, a draw that finds an entry's texture not loaded does not load it but notes the
    // entry, and draws without it: for frames nobody sees (a world built behind an opaque cover).
    // Clearing it keeps what was noted.
    void SetDrawLoadsDeferred(bool deferred) { mDrawLoadsDeferred = deferred; }
    bool AreDrawLoadsDeferred() const { return mDrawLoadsDeferred; }
    // For a draw: whether the entry's texture waits (loads deferred, a file named, no texture yet);
    // a waiting entry is noted once. Every image's draw asks: without deferral it costs one test.
    bool DefersDrawLoad(uint32_t index) { return mDrawLoadsDeferred && NoteDeferredLoad(index); }
    bool HasDeferredLoads() const { return !mDeferredLoads.empty(); }
    // Loads the noted entries in the order noted until their pixels reach pixelBudget (at least
    // one entry); whether any is left. An entry loaded meanwhile, or whose file does not load, is
    // dropped.
    bool LoadDeferred(uint64_t pixelBudget);

    uint32_t GetCapacity() const { return static_cast<uint32_t>(mEntries.size()); }
    // The folder and file name of an entry; empty for an index past the palette.
    const std::string& GetFolderName(uint32_t index) const;
    const std::string& GetFileName(uint32_t index) const;
    // The entry's state; null for an index past the palette.
    TextureWrap* GetEntry(uint32_t index);

    ZoIDAllocator* mAllocator;  // owned
    std::map<std::string, uint32_t> mNameMap;
    std::vector<std::string> mFolders;
    std::vector<std::string> mFiles;
    std::vector<TextureWrap> mEntries;

protected:
    // DefersDrawLoad's answer while loads are deferred.
    bool NoteDeferredLoad(uint32_t index);
    bool mDrawLoadsDeferred = false;
    std::vector<uint32_t> mDeferredLoads;
    // Stores a texture made for the entry: its ID becomes the index and the idle state is reset.
    void StoreTexture(uint32_t index, ZoTexture* texture);
    bool IsIndex(uint32_t index) const { return index < mEntries.size(); }
};
