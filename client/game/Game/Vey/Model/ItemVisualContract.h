#pragma once

#include <cstdint>

namespace Talum {
class Entity;
}

namespace VeyGame {

class Board;
class DeviceAdaptor;
class VeyGameConfig;

// The record every board item's visual shares, filled by the entity creator at round set-up.
struct ItemVisualHelper {
    Board* board = nullptr;                       // not owned
    const DeviceAdaptor* adaptation = nullptr;    // not owned
    const VeyGameConfig* config = nullptr;        // not owned
    std::uint32_t effectFileId = 0xFFFFFFFFu;     // "Effect.zoAction"
    std::uint32_t specialFileId = 0xFFFFFFFFu;    // "special_item.zoAction"
    std::uint32_t pvpEffectFileId = 0xFFFFFFFFu;  // "PVP_blik_eff.zoAction"
    unsigned crashEffectEntity = 0;
};

// What the timed board's rules use of a board item's visual component (family visual). Besides
// these calls the rules talk to it by events: they send item actions (110), special, focus and
// lock changes (113 to 115), placing and clearing (118, 119) and the ghost's burst kind (121); it
// answers from its frame update with the action ends (35 to 42), returned entities (75) and
// cleared locks (116).
class ItemVisualContract {
public:
    virtual ~ItemVisualContract() = default;

    // Shows (true) or ends the pressed look.
    virtual void SetFocus(bool focused) = 0;
    // True while an item action runs on the item.
    virtual bool IsActionRunning() const = 0;
    // The kind's sprite file and item type index (kind + 1).
    virtual void SetSpriteFile(std::int32_t fileId) = 0;
    virtual void SetItemTypeIndex(std::int32_t index) = 0;
    // Plays the named animation of the item's own file once ("normal").
    virtual void PlayAnim(const char* name) = 0;
    virtual void SetVisible(bool visible) = 0;

    static ItemVisualHelper sVisualHelper;

    // The item visual of an entity, under the visual family or the sprite visuals' family (8);
    // null when it has none.
    static ItemVisualContract* Of(const Talum::Entity* entity);
};

}  // namespace VeyGame
