/*
 * Spreads resource loading over frames with a bit mask of outstanding kinds and, for each kind, a
 * cursor that remembers how far it has come. The start-up, log-in and lobby entry points load what
 * is needed at once, add bits to the mask and choose between one item a frame and all at once.
 * ProcessGlobalLoad then reads that shared state and moves the kinds on in a fixed order: frame
 * files, music, sound effects, particles. Apart from this, the per-world bundles made by
 * Initialize are loaded and pruned by key, and idle textures can be dropped and later restored
 * through a remembered list of ids.
 */
#include "ResManager.h"

#include <algorithm>

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "PanelCenter.h"
#include "ParticleConfig.h"
#include "SoundConfig.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSTextureCache.h"
#include "ZoAudioManager.h"
#include "ZoBGMManagerNew.h"
#include "ZoConfig.h"
#include "ZoSFXManagerNew.h"
#include "ZoTexture.h"

namespace VeyGame {

namespace {

// Sound effects the first screens play, registered before the first frame.
constexpr std::int32_t kEarlySfx[] = {5, 6, 19};
// The texture group, loaded once the platform log-in succeeded.
constexpr std::uint32_t kTextureGroup = 0x80;
// The log-in page's page type.
constexpr PanelType kLoginPage = PanelType_Login;

// Both accessors give null while there is no audio manager, so callers test the result before
// registering a sound.
ZoBGMManagerNew* Music() { return ZoAudioManager::sInstance ? ZoAudioManager::sInstance->mBGMManager : nullptr; }
ZoSFXManagerNew* Effects() { return ZoAudioManager::sInstance ? ZoAudioManager::sInstance->mSFXManager : nullptr; }

void LoadGroups(const std::vector<std::uint32_t>& groups) {
    ConfigCenter* config = ConfigCenter::self;
    if (!config) return;
    for (std::uint32_t group : groups) config->LoadConfig(group);
}

}  // namespace

ResManager::ResManager()
    : mFrameCursor(0), mSfxCursor(0), mBgmCursor(0), mParticleCursor(0), mGlobalLoadMask(0), mAllAtOnce(false) {}

ResManager::~ResManager() {
    mContainers.clear();
    ParticleConfig::Release();
    ControlAdaptor::Release();
}

void ResManager::Initialize() {
    // The world-intro and weekly-contest keys have no bundle here, so LoadContainer and
    // RemoveContainerFor do nothing for them.
    const char* const keys[] = {
        ResContainerKey::GLOBAL,     ResContainerKey::LOGIN,         ResContainerKey::LOGIN_Festival,
        ResContainerKey::MAINWINDOW, ResContainerKey::PUZZLEWINDOW,  ResContainerKey::GAME,
        ResContainerKey::ACCOUNT,    ResContainerKey::PUZZLEACCOUNT, ResContainerKey::PUZZLEGAME};
    for (const char* key : keys) mContainers[key].reset(new KeyContainers(key));
}

void ResManager::ProcessInitialLoad(bool buildPages) {
    if (ConfigCenter* config = ConfigCenter::self) config->LoadEncryptorData();
    LoadGroups(ConfigCenter::StartupLoadOrder());
    LoadSpinnerSheet();
    ControlAdaptor::Initialize();
    if (buildPages) BuildStartPages();
    // Takes the music cursor to its end, so the music bit that ProcessLobbyLoad sets later finds
    // nothing left to register.
    ProcessBgmLoad(true);
    if (ZoSFXManagerNew* effects = Effects()) {
        // These go in by id without moving mSfxCursor; the staged step still starts at effect 1
        // and passes 5, 6 and 19 again in its turn.
        for (std::int32_t id : kEarlySfx) effects->AddSFX(SoundConfig::GetSfxSound(id), 0);
    }
    mGlobalLoadMask |= kSfxBit;
    mAllAtOnce = false;
    if (Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance) {
        frames->GetFileID("UI/Sprite/Menu/", "game_out_ui.zoSprite", true);
    }
}

void ResManager::BuildStartPages() {
    // Its textures load when it shows. The message box is not built here: the first message shown
    // builds it, so a run that shows none never holds it.
    const bool banned = ZoConfig::mTexLoadFobbiden;
    // The earlier value is put back instead of false, so a caller that already holds texture
    // loading back keeps it held back.
    ZoConfig::mTexLoadFobbiden = true;
    if (PanelCenter::self) PanelCenter::self->GetPanel(kLoginPage, true);
    ZoConfig::mTexLoadFobbiden = banned;
}

void ResManager::ProcessUpdateLoad(bool all) {
    if (all) {
        if (ConfigCenter* config = ConfigCenter::self) config->LoadEncryptorData();
    }
    LoadGroups(ConfigCenter::UpdateLoadOrder(all));
}

void ResManager::ProcessLoginLoad() {
    if (ConfigCenter* config = ConfigCenter::self) config->LoadConfig(kTextureGroup);
    // Bits are added, not assigned: sound effects still outstanding from the initial load stay
    // requested. Music is left out because the initial load has registered all of it.
    mGlobalLoadMask |= kLoginBit | kFrameBit | kLobbyBit | kParticleBit;
    // A flag left set by an earlier lobby load would make the next step run the frame files and
    // particles to their end in one frame.
    mAllAtOnce = false;
}

void ResManager::ProcessLobbyLoad() {
    mGlobalLoadMask |= kLoginBit | kFrameBit | kLobbyBit | kBgmBit | kSfxBit | kParticleBit;
    mAllAtOnce = true;
    ProcessGlobalLoad();
}

void ResManager::ProcessGlobalLoad() {
    // A step that loaded something ends the call in staged mode; a step that found nothing to do
    // falls through to the next, so finished kinds cost no frame.
    if (mGlobalLoadMask == 0) return;
    if (mGlobalLoadMask & kFrameBit) {
        // Compares files loaded, not the cursor, because the cursor also moves over files that
        // were loaded already and those must not use up the frame.
        const std::int32_t before = mFramesLoaded;
        ProcessFrameLoad(mAllAtOnce);
        if (mFramesLoaded != before && !mAllAtOnce) return;
    }
    if (mGlobalLoadMask & kBgmBit) {
        const std::int32_t before = mBgmCursor;
        ProcessBgmLoad(mAllAtOnce);
        if (mBgmCursor != before && !mAllAtOnce) return;
    }
    if (mGlobalLoadMask & kSfxBit) {
        const std::int32_t before = mSfxCursor;
        // All at once, the sound effects still go a few a frame: decoding every outstanding one
        // in the lobby's first frame cost about as much as building its pages, and a sound played
        // before its turn is registered when it plays.
        ProcessSfxLoad(mAllAtOnce ? kSfxPerFrameAtOnce : 1);
        if (mSfxCursor != before && !mAllAtOnce) return;
    }
    if (mGlobalLoadMask & kParticleBit) {
        const std::int32_t before = mParticleCursor;
        ProcessParticleLoad(mAllAtOnce);
        if (mParticleCursor != before && !mAllAtOnce) return;
    }
    // Reached with the bit still set when the steps run all at once and effects remain; the mask
    // must then survive for the next frame. Otherwise clearing it whole also drops the log-in and
    // lobby bits, which no step clears.
    if (mGlobalLoadMask & kSfxBit) return;
    mGlobalLoadMask = 0;
}

void ResManager::ProcessFrameLoad(bool all) {
    Zo2DSFrameFileMgr* frames = Zo2DSFrameFileMgr::sInstance;
    // The count is read afresh on each call, so files added to the table are picked up when the
    // bit is next requested. Without a manager it is 0 and the bit is cleared at once.
    const std::int32_t count = frames ? static_cast<std::int32_t>(frames->GetFileCount()) : 0;
    while (mFrameCursor < count) {
        const std::uint32_t index = static_cast<std::uint32_t>(mFrameCursor);
        ++mFrameCursor;
        // A file already loaded costs no frame.
        if (frames->Exsit(index, false)) continue;
        ZoConfig::mTexLoadFobbiden = true;
        frames->ResFile(index);
        ZoConfig::mTexLoadFobbiden = false;
        // Counted whether or not the file could be read, and the cursor is already past it, so a
        // failing file costs one frame and is not retried.
        ++mFramesLoaded;
        if (!all) break;
    }
    if (mFrameCursor >= count) mGlobalLoadMask &= ~kFrameBit;
}

void ResManager::ProcessBgmLoad(bool all) {
    // The cursor holds the last id registered, so ids run from 1 to kLastBgm and a cursor of 0
    // means none yet.
    while (mBgmCursor + 1 <= kLastBgm) {
        ++mBgmCursor;
        if (ZoBGMManagerNew* music = Music()) music->AddBGM(SoundConfig::GetBgmSound(mBgmCursor), 1);
        if (!all) break;
    }
    if (mBgmCursor >= kLastBgm) mGlobalLoadMask &= ~kBgmBit;
}

void ResManager::ProcessSfxLoad(std::int32_t most) {
    // With 8 a call, the 209 effects take 27 calls: 26 full ones reach 208 and the last registers
    // one.
    for (std::int32_t n = 0; n < most && mSfxCursor + 1 <= kLastSfx; ++n) {
        ++mSfxCursor;
        if (ZoSFXManagerNew* effects = Effects()) effects->AddSFX(SoundConfig::GetSfxSound(mSfxCursor), 0);
    }
    if (mSfxCursor >= kLastSfx) mGlobalLoadMask &= ~kSfxBit;
}

void ResManager::ProcessParticleLoad(bool all) {
    for (;;) {
        // The bit falls on the call that finds no template left, not on the one that loads the
        // last, so a staged run needs one more call to finish.
        if (mParticleCursor + 1 > kLastParticle) {
            mGlobalLoadMask &= ~kParticleBit;
            break;
        }
        ++mParticleCursor;
        ParticleConfig::GetTemplate(mParticleCursor);
        if (!all) break;
    }
}

void ResManager::LoadContainer(const std::string& key) {
    auto it = mContainers.find(key);
    if (it == mContainers.end()) return;
    it->second->mActors.Load();
    it->second->mPanels.Load();
    // Textures come last: the two loads before leave the texture ban false.
    it->second->mTextures.Load();
}

void ResManager::RemoveContainerFor(const std::string& key) {
    auto it = mContainers.find(key);
    if (it == mContainers.end()) return;
    // The key names the world whose resources stay, not the one being left. Without a global
    // bundle, null is passed and the global resources get no protection.
    const KeyContainers* global = GetContainers(ResContainerKey::GLOBAL);
    it->second->mActors.RemoveOther(global ? &global->mActors : nullptr);
    it->second->mPanels.RemoveOther(global ? &global->mPanels : nullptr);
    it->second->mTextures.RemoveOther(global ? &global->mTextures : nullptr);
}

const KeyContainers* ResManager::GetContainers(const std::string& key) const {
    auto it = mContainers.find(key);
    return it == mContainers.end() ? nullptr : it->second.get();
}

std::uint32_t ResManager::BytesPerPixel(std::uint32_t format) {
    static const std::uint32_t kBytes[] = {0, 1, 2, 2, 2, 2, 3, 4, 1, 1, 2, 0, 0, 0, 2, 2, 4, 4};
    return format < sizeof(kBytes) / sizeof(kBytes[0]) ? kBytes[format] : 0;
}

void ResManager::UnloadTextures(std::int32_t budgetBytes) {
    // Starts a new list, so ReloadTextures restores just what the latest call unloaded.
    mUnloadedTextures.clear();
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (!cache) return;
    std::vector<std::uint32_t> candidates;
    for (const auto& name : cache->mNameMap) {
        const std::uint32_t id = name.second;
        if (id == kInvalidResId) continue;
        const ZoTexturePalette::TextureWrap* slot = cache->GetEntry(id);
        if (slot && slot->mTexture && !cache->GetFileName(id).empty()) candidates.push_back(id);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [cache](std::uint32_t a, std::uint32_t b) {
        return cache->GetEntry(a)->mIdleCount > cache->GetEntry(b)->mIdleCount;
    });
    // 64-bit sizes: a few large textures must not wrap the total below the budget.
    std::uint64_t total = 0;
    for (std::uint32_t id : candidates) {
        const ZoTexturePalette::TextureWrap* slot = cache->GetEntry(id);
        // The texture is tested again because an id listed under two names would have lost it by
        // the second visit.
        if (!slot->mTexture || slot->mIdleCount <= kIdleThreshold) continue;
        const ZoTexture* texture = slot->mTexture;
        // The size has to be read before DelTexture destroys the texture. A format of 0 bytes per
        // pixel adds nothing, so such a texture goes without using up budget.
        const std::uint64_t size = std::uint64_t(texture->GetWidth()) * std::uint64_t(texture->GetHeight()) *
                                   BytesPerPixel(texture->GetFormat());
        cache->DelTexture(id, true);
        mUnloadedTextures.push_back(id);
        total += size;
        // Tested after the deletion, so the texture that crosses the budget goes too. A negative
        // budget stops after the first one; cast to unsigned it would become a huge limit.
        if (budgetBytes < 0 || total > std::uint64_t(budgetBytes)) break;
    }
}

void ResManager::ReloadTextures() {
    if (ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance) {
        for (std::uint32_t id : mUnloadedTextures) cache->ResTexture(id);
    }
    mUnloadedTextures.clear();
}

}  // namespace VeyGame
