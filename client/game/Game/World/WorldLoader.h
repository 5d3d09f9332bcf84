#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LoadType.h"

namespace VeyGame {

// A queued switch request.
struct WorldLoaderInfo {
    std::int32_t mLoadType = LOAD_NONE;
    bool mWithLoading = false;

    bool operator==(const WorldLoaderInfo& other) const {
        return mLoadType == other.mLoadType && mWithLoading == other.mWithLoading;
    }
};

// Switches worlds by load type: resets the old world, unloads what the new one does not list,
// loads the new world's resources, creates its entities and posts GameEvent_WorldLoaded to the entities. An
// immediate switch happens within one update; a screened one runs behind the shell's loading
// cover, removal and loading in two covered frames, and queues the requests made meanwhile.
// Owned by the game object. Main thread only.
class WorldLoader {
public:
    static const char* const SPLASH_ENTITY;
    static const char* const VEY_GAME_ENTITY;
    static const char* const LOGIN_ENTITY;
    static const char* const MAINWINDOW_ENTITY;
    static const char* const PETHOMEWINDOW_ENTITY;
    static const char* const PUZZLEWINDOW_ENTITY;
    static const char* const SERVERLIST_ENTITY;
    static const char* const ITEM_ENTITY;
    static const char* const ACCOUNTS_ENTITY;
    static const char* const WORLDINTRUD_ENTITY;
    static const char* const CHESS_ENTITY;
    static const char* const PUZZLEGAME_ENTITY;
    static const char* const PUZZLE_ACCOUNT_ENTITY;
    static const char* const WEEKGAME_ENTITY;
    // The wake-up account check's entity, alive for the whole run.
    static const char* const DETECTOR_ENTITY;

    // The names of the load types, as a run script gives them: "serverlist", "login", "intro",
    // "game" (the timed round), "gameres", "main" (the lobby), "puzzle" (the level map), "result"
    // (the timed round's result), "levelresult", "level" (a stage) and "week". TypeNamed gives
    // LOAD_NONE for any other name, NameOf null for a type without a name.
    static std::int32_t TypeNamed(const std::string& name);
    static const char* NameOf(std::int32_t type);
    // The entity whose life marks the world of that type as entered: its first; null for a type
    // that creates none.
    static const char* EntityOf(std::int32_t type);

    // Creates the wake-up account check's entity.
    void Initialize();
    // Requests a switch; see the class comment.
    void Load(std::int32_t type, bool screened);
    void EnterMain() { Load(LOAD_MAINWINDOW, true); }
    // Switches a fast-forwarding level replay back to normal speed first.
    void EnterPuzzle();
    void EnterGame() { Load(LOAD_GAME, true); }
    void EnterAccountsMenu() { Load(LOAD_ACCOUNTS, true); }
    void EnterPuzzleGame() { Load(LOAD_PUZZLEGAME, true); }
    void EnterWeekGame() { Load(LOAD_WEEKGAME, true); }

    // Once a frame while the game is not paused.
    void Update(float seconds);

    void AddNewLoadWorldTask(const WorldLoaderInfo& info);
    void HandleLoadWorldTask();
    void OnEventWorldRemove();
    // The new world's load, every step at once: its resource container, the lobby's global load,
    // its entities in order and the round's or the level's start.
    void OnEventWorldLoad();
    void OnLoadOver();
    void CheckLoading();

    // Whether the world of that type is entered: current, nothing pending, not screened and its
    // entity (EntityOf) live, its components finalised. A world whose entity has no template has
    // nothing more to wait for, nor has the log-in world without a game server (it shows the GUI
    // toolkit's sample page). When false and why is not null, why tells what is missing.
    bool IsEntered(std::int32_t type, std::string* why = nullptr) const;

    // True from a screened switch's removal of the old world until the last step of the new
    // one's load: the world is partly built, and input is not for it.
    bool IsBuildingWorld() const { return mOldWorldRemoved && mLoadStep < kLoadStepCount; }
    std::int32_t GetPendingType() const { return mPendingType; }
    std::int32_t GetCurrentType() const { return mCurrentType; }
    bool IsScreened() const { return mScreened; }
    const std::vector<WorldLoaderInfo>& GetTasks() const { return mTasks; }
    // Set by the caller of a switch for the new world's components; cleared after every switch
    // except one to the world introduction.
    std::int32_t GetEntryReason() const { return mEntryReason; }
    void SetEntryReason(std::int32_t reason) { mEntryReason = reason; }
    std::int32_t GetBackToLevelMap() const { return mBackToLevelMap; }
    void SetBackToLevelMap(std::int32_t value) { mBackToLevelMap = value; }

private:
    // The steps of a world's load, in their order; the first entity's step also starts the round
    // or the level. Behind the cover a screened switch runs one step a frame (a step that does
    // nothing for the world takes no frame). Behind the cover the frames' draws leave unloaded
    // textures to the last step, which loads them a share a frame once the world's pages have
    // drawn, so that no frame both builds pages and decodes what they show. That step always takes
    // a covered frame after the building steps, even when nothing was left to it yet: the pages the
    // last building step made first draw in the frame before it, and the frame that fades the cover
    // out finds their textures loaded.
    enum LoadStep : int {
        kStepContainer,
        kStepGlobalLoad,
        kStepFirstEntity,
        kStepSecondEntity,
        kStepTextures,
        kLoadStepCount,
    };
    // The pixels of textures the texture step loads in one covered frame; past it, the next
    // texture waits for the next frame (a texture larger than this has a frame of its own).
    static constexpr std::uint64_t kTexturePixelsPerFrame = 256 * 1024;

    bool StepApplies(int step) const;
    // Runs the step; whether it is over (the texture step may need more frames).
    bool RunLoadStep(int step);
    // Whether the frames' draws leave unloaded textures to the texture step (and draw the pages
    // under an opaque one too).
    static void DeferDrawLoads(bool deferred);
    // Runs the next step of the load under way (before the first, hands the heap the old world
    // freed back to the system); whether one is left to run.
    bool LoadNextStep();

    std::int32_t mPendingType = LOAD_NONE;
    std::int32_t mCurrentType = LOAD_NONE;
    bool mScreened = false;
    bool mOldWorldRemoved = false;
    // The next step of a screened switch's load; kLoadStepCount when none is under way.
    int mLoadStep = kLoadStepCount;
    std::vector<WorldLoaderInfo> mTasks;
    std::int32_t mEntryReason = 0;
    std::int32_t mBackToLevelMap = 0;
};

}  // namespace VeyGame
