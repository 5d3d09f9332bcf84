#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Singleton.h"
#include "ResContainer.h"

namespace VeyGame {

// Decides what is loaded when: the configuration tables and first pages at start-up, the rest of
// the sound effects, sprite frame files and particle templates a little every frame, and the
// resource lists of each world by key. Can free texture memory for a page that needs much of it
// and bring the same textures back afterwards. Main thread only.
class ResManager : public Talum::Singleton<ResManager> {
public:
    // Bits of the global-load mask. kLoginBit and kLobbyBit are requested but no step handles them.
    static constexpr std::uint32_t kLoginBit = 0x1;
    static constexpr std::uint32_t kFrameBit = 0x2;
    static constexpr std::uint32_t kLobbyBit = 0x4;
    static constexpr std::uint32_t kBgmBit = 0x8;
    static constexpr std::uint32_t kSfxBit = 0x10;
    static constexpr std::uint32_t kParticleBit = 0x20;
    static constexpr std::int32_t kLastBgm = 6;
    static constexpr std::int32_t kLastSfx = 209;
    static constexpr std::int32_t kLastParticle = 5;
    // Sound effects registered per step while the steps run all at once.
    static constexpr std::int32_t kSfxPerFrameAtOnce = 8;
    // Only textures left unused for longer than this many idle steps are unloaded.
    static constexpr std::int32_t kIdleThreshold = 1000;

    ResManager();
    // Frees the bundles, then the particle templates (and the screen fitting once it exists).
    ~ResManager() override;
    ResManager(const ResManager&) = delete;
    ResManager& operator=(const ResManager&) = delete;

    // Builds the bundles of the nine keys that have lists.
    void Initialize();
    // Once, right after the frame entry point's start-up: tables, the log-in page, music and the
    // first sound effects; the other sound effects follow one a frame. Without buildPages the log-in
    // page waits for BuildStartPages: a start straight into a stage plays the stage without it. The
    // message box is built by the first message shown (PopupGUI::CreateMessageBox).
    void ProcessInitialLoad(bool buildPages = true);
    // The log-in page, built without its textures; nothing when built.
    void BuildStartPages();
    // After a resource update: with all every table group, otherwise only the late ones.
    void ProcessUpdateLoad(bool all);
    // After the platform log-in: the texture table, then frame files, sound effects and particle
    // templates one item a frame.
    void ProcessLoginLoad();
    // Entering the lobby: everything still outstanding in this one call but the sound effects,
    // which follow kSfxPerFrameAtOnce a frame.
    void ProcessLobbyLoad();
    // The staged step: one item of the first unfinished step, or every step to its end when the
    // all-at-once flag is set (the sound effects kSfxPerFrameAtOnce of them). Once a frame, and
    // once by the lobby's world switch.
    void ProcessGlobalLoad();
    void ProcessFrameLoad(bool all);
    void ProcessBgmLoad(bool all);
    // The next most sound effects.
    void ProcessSfxLoad(std::int32_t most);
    void ProcessParticleLoad(bool all);

    // Loads the lists of key; nothing for a key without a bundle.
    void LoadContainer(const std::string& key);
    // Unloads what neither key's lists nor the "Global" lists name; nothing for a key without a
    // bundle.
    void RemoveContainerFor(const std::string& key);
    // Destroys the longest-idle textures (idle count above 1000) until their size in bytes passes
    // budgetBytes; ReloadTextures brings exactly those back, in the same order.
    void UnloadTextures(std::int32_t budgetBytes);
    void ReloadTextures();
    void LoadTextureCfg(const std::string&) {}

    // Bytes per pixel of an engine pixel-format code; 0 for the compressed and unknown ones.
    static std::uint32_t BytesPerPixel(std::uint32_t format);

    const KeyContainers* GetContainers(const std::string& key) const;
    std::uint32_t GetGlobalLoadMask() const { return mGlobalLoadMask; }
    bool IsAllAtOnce() const { return mAllAtOnce; }
    std::int32_t GetFrameCursor() const { return mFrameCursor; }
    std::int32_t GetSfxCursor() const { return mSfxCursor; }
    std::int32_t GetBgmCursor() const { return mBgmCursor; }
    std::int32_t GetParticleCursor() const { return mParticleCursor; }
    const std::vector<std::uint32_t>& GetUnloadedTextures() const { return mUnloadedTextures; }

private:
    std::vector<std::uint32_t> mUnloadedTextures;
    std::int32_t mFrameCursor;
    std::int32_t mSfxCursor;
    std::int32_t mBgmCursor;
    std::int32_t mParticleCursor;
    // Frame files loaded by the staged step: skipping loaded ones costs no frame.
    std::int32_t mFramesLoaded = 0;
    std::uint32_t mGlobalLoadMask;
    bool mAllAtOnce;
    std::map<std::string, std::unique_ptr<KeyContainers>> mContainers;
};

}  // namespace VeyGame
