#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Core/Singleton.h"
#include "Entity/Component/ComponentManager.h"
#include "Entity/Component/InterAction/IAComponent.h"
#include "Entity/Component/InterAction/IAData.h"

namespace Talum {

// Routes touches to interaction components, highest depth first, and recognises taps. It keeps
// the touches that are down whether or not the game is paused, so a touch that went down during
// a pause is still known when it moves or goes up. Created and deleted by the application.
class IAManager : public ComponentManager<IAComponent>, public Singleton<IAManager> {
public:
    // A tap ends within this many seconds of going down...
    static constexpr float kTapTime = 0.2f;
    // ...and less than this squared distance (30 game points) from where it went down.
    static constexpr float kTapDistanceSquared = 900.0f;

    IAManager();

    // Components register here, not in the id map; one per entity id. Not owned.
    void AddComponent(IAComponent* component);
    void RemoveComponent(IAComponent* component);

    // Ages the tap candidates, re-sorts after a change and updates the live components.
    void Update(float seconds);
    // Touches in game points; paused is the listener's pause flag.
    void OnMouseDown(uint32_t id, const Vec2D<int32_t>& current, const Vec2D<int32_t>& previous, bool paused);
    void OnMouseMove(uint32_t id, const Vec2D<int32_t>& current, const Vec2D<int32_t>& previous, bool paused);
    void OnMouseUp(uint32_t id, const Vec2D<int32_t>& current, const Vec2D<int32_t>& previous, bool paused);
    // Finds the touch down with record's id and takes record's positions; with remove it leaves
    // the list. True when found.
    bool AdjustInputID(const InputData& record, bool remove);
    static bool IASortPredicate(const IAComponent* a, const IAComponent* b);
    // Along the component list while the event propagates: entity events to the whole entity,
    // others to the component unless its entity is dead.
    void OnEvent(Event* event) override;

    // The order changes at the next Update.
    void SetNeedSort() { mNeedSort = true; }
    const std::vector<IAComponent*>& GetComponentList() const { return mComponentList; }
    const std::vector<InputData>& GetInputs() const { return mInputs; }
    const std::map<uint32_t, float>& GetHoldTimes() const { return mHoldTimes; }

private:
    // Delivers a raw touch event (type 2) with record as data.
    void SendInput(int32_t id, InputData& record);

    bool mNeedSort;
    // The components of the update pass under way (removed ones nulled), and whether one runs.
    std::vector<IAComponent*> mPass;
    bool mInPass;
    std::vector<InputData> mInputs;
    std::vector<IAComponent*> mComponentList;
    std::map<uint32_t, float> mHoldTimes;
    std::map<uint32_t, Vec2D<int32_t>> mDownPositions;
};

}  // namespace Talum
