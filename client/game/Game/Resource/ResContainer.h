#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PanelType.h"

namespace VeyGame {

// The keys under which the resource manager keeps the resource lists of each world.
namespace ResContainerKey {
extern const char* const GLOBAL;
extern const char* const LOGIN;
extern const char* const LOGIN_Festival;
extern const char* const MAINWINDOW;
extern const char* const PUZZLEWINDOW;
extern const char* const GAME;
extern const char* const ACCOUNT;
extern const char* const WORLDINTRUD;
extern const char* const PUZZLEACCOUNT;
extern const char* const PUZZLEGAME;
extern const char* const WEEKGAME;
}  // namespace ResContainerKey

// The id the engine's managers give a file or texture they do not list.
constexpr std::uint32_t kInvalidResId = 0xFFFFFFFFu;

// The sprite animation files a key lists, by their index in the actor file manager. Names files,
// owns none.
class ActorContainer {
public:
    // Looks every listed file up (without loading it); a file the manager does not list keeps the
    // invalid id.
    void InitContainer(const std::string& key);
    // Loads every listed file with texture loading held back; the ban is false afterwards.
    void Load();
    // Unloads every loaded actor file that neither this container nor other (may be null) lists.
    void RemoveOther(const ActorContainer* other);
    bool Holds(std::uint32_t id) const { return mIds.count(id) != 0; }
    const std::map<std::uint32_t, bool>& Ids() const { return mIds; }

private:
    std::map<std::uint32_t, bool> mIds;
    std::string mKey;
};

// The pages a key lists, by page type, each with whether Load creates it; a page its world never
// shows by itself may instead have its window place kept by Load, to be built when first asked for.
class PanelContainer {
public:
    void InitContainer(const std::string& key);
    // Creates the pages marked for creation, and keeps the window place of those marked for it
    // (PanelCenter::HoldPlace), in ascending type order, with texture loading held back; the ban
    // is false afterwards.
    void Load();
    // Deletes every page of type 1 to 180 that neither this container nor other (may be null)
    // lists.
    void RemoveOther(const PanelContainer* other);
    bool Holds(PanelType type) const { return mPanels.count(type) != 0; }
    const std::map<PanelType, bool>& Panels() const { return mPanels; }
    // Whether Load keeps the window place of the page of type instead of creating it.
    bool HoldsPlaceOf(PanelType type) const { return mHeldPlaces.count(type) != 0; }

private:
    std::map<PanelType, bool> mPanels;
    std::set<PanelType> mHeldPlaces;
    std::string mKey;
};

// The textures a key lists, by their slot in the 2D texture cache. Names slots, owns none.
class TextureContainer {
public:
    // Reserves (without loading) a slot for every listed texture; a full cache gives the invalid id.
    void InitContainer(const std::string& key);
    // Loads every listed texture that is not loaded.
    void Load();
    // Destroys every loaded texture that neither this container nor other (may be null) lists;
    // the slots keep their names.
    void RemoveOther(const TextureContainer* other);
    bool Holds(std::uint32_t id) const { return mIds.count(id) != 0; }
    const std::map<std::uint32_t, bool>& Ids() const { return mIds; }

private:
    std::map<std::uint32_t, bool> mIds;
    std::string mKey;
};

// Loads the network-loading indicator's spinner's sheet, which the global textures list, so that no world's
// switch removes it: done once at the start, so that every world's indicator draws it without decoding.
void LoadSpinnerSheet();
// That sheet by folder and file name, as the texture cache names it.
std::string SpinnerSheet();

// Starts decoding ahead (ZoImageLoader::DecodeAhead) the sheets that the world of key reads from its
// load to its first frame when it is built in one frame, so that the frame's reads find them
// decoded; nothing for a key with no such list or before the image loader exists.
void DecodeFirstFrameSheetsAhead(const std::string& key);
// Those sheets by folder and file name, as the texture cache names them.
std::vector<std::string> FirstFrameSheets(const std::string& key);

// The three lists of one key, built once when the bundle is made.
class KeyContainers {
public:
    explicit KeyContainers(const std::string& key);

    const std::string& GetKey() const { return mKey; }

    std::string mKey;
    ActorContainer mActors;
    PanelContainer mPanels;
    TextureContainer mTextures;
};

}  // namespace VeyGame
