/*
 * Decides which cached textures to release by ageing them in window showings, not in seconds.
 * Drawing fills a set of textures per window slot; showing a window queues its slot, and the next
 * update with drawn textures ages everything tracked and resets the queued windows' textures to 0.
 * Hiding only raises a flag, and the update then deletes what has reached the release age. With an
 * age of 2, a texture last used by window A goes at a hide after B and C were shown and drawn in
 * separate updates without it.
 */
#include "TextureManager.h"

#include <algorithm>

#include "Zo2DSTextureCache.h"
#include "ZoIDAllocator.h"

TextureManager* TextureManager::sInstance = nullptr;

void TextureManager::Init() {
    if (!sInstance) {
        sInstance = new TextureManager(kWindowCount, kReleaseAge);
    }
}

void TextureManager::ShutDown() {
    delete sInstance;
    sInstance = nullptr;
}

// Negative counts are clamped to 0 before the conversion to an unsigned type, where -1 would
// become a huge size.
TextureManager::TextureManager(int32_t windowCount, int32_t releaseAge)
    : mWindows(static_cast<size_t>(std::max(windowCount, 0))),
      mRecording(false),
      mCurrentWindow(-1),
      mWindowCount(std::max(windowCount, 0)),
      mWindowsShown(false),
      mWindowsHidden(false),
      mWindowAllocator(new ZoIDAllocator(static_cast<unsigned long>(std::max(windowCount, 0)))),
      mReleaseAge(releaseAge) {}

TextureManager::~TextureManager() {
    ZoDeleteThis(mWindowAllocator);
    mWindowAllocator = nullptr;
}

void TextureManager::AddTexture(int32_t index) {
    if (!mRecording || mCurrentWindow < 0 || mCurrentWindow >= mWindowCount) {
        return;
    }
    // Key and value are the same index, so drawing a texture again in later frames adds no entry.
    mWindows[static_cast<size_t>(mCurrentWindow)].mTextures[index] = index;
}

void TextureManager::OnShowWindow(const std::string& name) {
    mWindowsShown = true;
    int32_t slot = -1;
    auto found = mWindowMap.find(name);
    if (found != mWindowMap.end()) {
        slot = found->second;
    } else {
        // Hiding leaves the name in the map, so a window shown again skips this and gets its old
        // slot with the textures recorded there.
        const uint32_t id = mWindowAllocator->AllocID();
        if (id == ZoIDAllocator::kInvalidID || id >= static_cast<uint32_t>(mWindowCount)) {
            return;
        }
        slot = static_cast<int32_t>(id);
        mWindowMap[name] = slot;
    }
    mWindows[static_cast<size_t>(slot)].mShown = true;
    mShownQueue.push_back(slot);
}

int32_t TextureManager::OnHideWindow(const std::string& name, bool release) {
    if (!release) {
        return 0;
    }
    auto found = mWindowMap.find(name);
    if (found == mWindowMap.end()) {
        return -1;
    }
    mWindows[static_cast<size_t>(found->second)].mShown = false;
    mHiddenList.push_back(found->second);
    mWindowsHidden = true;
    return 1;
}

void TextureManager::SetCurrentRenderWindow(const std::string& name) {
    auto found = mWindowMap.find(name);
    // -1 makes AddTexture ignore what is drawn until a known window is named.
    mCurrentWindow = found != mWindowMap.end() ? found->second : -1;
}

void TextureManager::UpdateTexManager() {
    // Ageing comes before releasing, so textures of a newly drawn window are back at 0 when
    // another window is hidden in the same frame.
    if (mWindowsShown) {
        std::vector<int32_t> collected;
        GetAllNewTexID(collected);
        // Windows shown but not drawn yet report nothing: keep them for the next frame.
        if (!collected.empty()) {
            UpdateTextureQueue(collected);
            mShownQueue.clear();
            mWindowsShown = false;
        }
    }
    if (mWindowsHidden) {
        ReleaseTexSelectively();
    }
}

// out is added to, not cleared, so each round joins one more window to the result so far.
void TextureManager::GetAllNewTexID(std::vector<int32_t>& out) {
    for (int32_t slot : mShownQueue) {
        std::vector<int32_t> drawn;
        for (const auto& texture : mWindows[static_cast<size_t>(slot)].mTextures) {
            drawn.push_back(texture.second);
        }
        std::vector<int32_t> joined;
        UnionIDVec(out, drawn, joined);
        out.swap(joined);
    }
}

// The inputs are copies, so out may be the same vector as a or b. Repeated ids stay: {3, 5} and
// {5} give {3, 5, 5}.
void TextureManager::UnionIDVec(std::vector<int32_t> a, std::vector<int32_t> b, std::vector<int32_t>& out) {
    out = std::move(a);
    out.insert(out.end(), b.begin(), b.end());
}

void TextureManager::UpdateTextureQueue(std::vector<int32_t> ids) {
    for (auto& age : mTextureAges) {
        if (age.second >= 0) {
            ++age.second;
        }
    }
    // The reset must follow the ageing, or textures in use would start at 1. Ages {0, 1, -1}
    // become {1, 2, -1} unless listed in ids; a duplicate id just sets 0 twice.
    for (int32_t id : ids) {
        mTextureAges[id] = 0;
    }
}

bool TextureReleaseComp(const std::pair<int32_t, int32_t>& a, const std::pair<int32_t, int32_t>& b) {
    // The comparison must be strict, since std::stable_sort requires that equal ages compare false
    // both ways.
    return a.second > b.second;
}

void TextureManager::SortMapByValue(const std::map<int32_t, int32_t>& ages,
                                    std::vector<std::pair<int32_t, int32_t>>& out) {
    out.clear();
    for (const auto& age : ages) {
        if (age.second >= 0) {
            out.push_back(age);
        }
    }
    // Equal ages keep the map's ascending index order: {3: 1, 5: 4, 9: 4} gives (5, 4), (9, 4),
    // (3, 1).
    std::stable_sort(out.begin(), out.end(), TextureReleaseComp);
}

// Works on all tracked textures, whichever window was hidden. The sorted copy lets the loop stop
// at the first entry that is too young.
void TextureManager::ReleaseTexSelectively() {
    std::vector<std::pair<int32_t, int32_t>> sorted;
    SortMapByValue(mTextureAges, sorted);
    for (const auto& entry : sorted) {
        if (entry.second < mReleaseAge) {
            break;
        }
        if (Zo2DSTextureCache::sInstance) {
            // The entry keeps its name, so the next use loads the file again.
            Zo2DSTextureCache::sInstance->DelTexture(static_cast<uint32_t>(entry.first), true);
        }
        // The entry stays in the map as -1, which ageing and sorting skip until a window draws the
        // texture again.
        mTextureAges[entry.first] = -1;
    }
    mHiddenList.clear();
    mWindowsHidden = false;
}

void TextureManager::Reset() {
    for (auto& age : mTextureAges) {
        age.second = -1;
    }
}

int32_t TextureManager::GetTextureAge(int32_t index) const {
    auto found = mTextureAges.find(index);
    return found != mTextureAges.end() ? found->second : -1;
}
