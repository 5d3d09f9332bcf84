#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ZoBase.h"

class ZoIDAllocator;

// Learns which textures of the sprite texture cache each GUI window draws and, when a window is
// hidden, releases the textures that the recently shown windows no longer use. Driven from outside:
// the GUI toolkit starts and stops it and names the window being drawn, the game's windows report
// showing and hiding, and the palette's UpdateIdle runs it once a frame. Main thread only.
class TextureManager : public ZoBase {
public:
    static constexpr int32_t kWindowCount = 128;
    static constexpr int32_t kReleaseAge = 2;

    struct WindowVec {
        bool mShown = false;
        // Texture index -> texture index, for every texture the window drew.
        std::map<int32_t, int32_t> mTextures;
    };

    // The manager, null before Init and after ShutDown.
    static TextureManager* sInstance;
    // Creates the manager (128 window slots, release age 2) unless it exists.
    static void Init();
    static void ShutDown();

    TextureManager(int32_t windowCount, int32_t releaseAge);
    ~TextureManager();

    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // While recording, records the texture as drawn by the current window.
    void AddTexture(int32_t index);
    // Marks the window shown and queues it; a new name takes a free window slot (a name beyond the
    // 128 slots is not tracked).
    void OnShowWindow(const std::string& name);
    // With release: marks a known window hidden so that the next update releases textures; returns 1,
    // or -1 for an unknown name. Without release nothing changes and the result is 0.
    int32_t OnHideWindow(const std::string& name, bool release);
    // The window whose drawing follows; an unknown name records nothing.
    void SetCurrentRenderWindow(const std::string& name);
    // Switched on by the GUI desktop while it draws its windows.
    void SetRecording(bool recording) { mRecording = recording; }
    bool IsRecording() const { return mRecording; }

    // Ages the textures when newly shown windows have drawn, then releases old ones after a hide.
    void UpdateTexManager();
    // The textures drawn by the windows queued as shown (duplicates possible).
    void GetAllNewTexID(std::vector<int32_t>& out);
    // a followed by b.
    void UnionIDVec(std::vector<int32_t> a, std::vector<int32_t> b, std::vector<int32_t>& out);
    // Ages every tracked texture by one, then makes the given ones age 0.
    void UpdateTextureQueue(std::vector<int32_t> ids);
    // Deletes the cache's textures of age 2 or more (oldest first) and untracks them.
    void ReleaseTexSelectively();
    // The tracked (index, age) pairs, oldest first.
    void SortMapByValue(const std::map<int32_t, int32_t>& ages, std::vector<std::pair<int32_t, int32_t>>& out);
    // Untracks every texture; called when a scene is removed.
    void Reset();

    // Age of a texture index; -1 when untracked.
    int32_t GetTextureAge(int32_t index) const;

    std::map<std::string, int32_t> mWindowMap;
    std::vector<WindowVec> mWindows;
    bool mRecording;
    int32_t mCurrentWindow;
    int32_t mWindowCount;
    bool mWindowsShown;
    bool mWindowsHidden;
    std::vector<int32_t> mShownQueue;
    std::vector<int32_t> mHiddenList;
    ZoIDAllocator* mWindowAllocator;  // owned
    std::map<int32_t, int32_t> mTextureAges;
    int32_t mReleaseAge;
};

// Orders (index, age) pairs oldest first.
bool TextureReleaseComp(const std::pair<int32_t, int32_t>& a, const std::pair<int32_t, int32_t>& b);
