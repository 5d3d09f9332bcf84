#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entity/Component/Component.h"

namespace Talum {
class Entity;
}

namespace VeyGame {

class VeyGameAI;
class VeyGameIA;

// Stands in for the round's presentation: on the round entity it hears what the rules post and
// answers on the next frame, never inside the post: 24 (ready-go) with 29, 28 (time over) with 30,
// 64 (missile launch) with 65 and 222 (chess show) with 220, each to the AI manager.
class RoundPresenterDouble : public Talum::Component {
public:
    static const Talum::RTTI sRTTI;
    static constexpr std::uint32_t kFamily = 7;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new RoundPresenterDouble(); }
    std::uint32_t GetFamily() const override { return kFamily; }
    void OnEvent(Talum::Event* event) override;

    // Posts the answers queued before this frame.
    void Flush();

    // Ids of the game events heard, in order.
    std::vector<std::int32_t> heard;
    // Off: nothing is answered.
    bool answering = true;

private:
    std::vector<std::int32_t> pending;
};

// The double of every effect entity the round makes: it keeps the ids it hears; the crash effect
// answers a smile change (56) with its end (57, mark 1) on the next frame.
class EffectDouble : public Talum::Component {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EffectDouble(); }
    std::uint32_t GetFamily() const override { return Talum::kFamilyVisual; }
    void OnEvent(Talum::Event* event) override;
    void Flush();

    std::vector<std::int32_t> heard;

private:
    bool crashOverDue = false;
};

// A touch fed to the round at a frame: kind 1 press, 2 release, 3 move; point in screen units.
struct ScriptedTouch {
    int frame;
    int kind;
    int x;
    int y;
    std::uint32_t id = 1;
};

// A timed round run headless: the round entity "VeyGamePlayer" with the driver, the input component
// and the presenter double, the effect entities' doubles and the item visual's double, stepped at
// 1/30 s. Needs the entity framework, the timed-mode tables and the player data in place (the
// board fixture's); makes the round timers when there are none.
class ScriptedRound {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    ScriptedRound();
    ~ScriptedRound();
    ScriptedRound(const ScriptedRound&) = delete;
    ScriptedRound& operator=(const ScriptedRound&) = delete;

    // Sets a kernel constant of the loaded tables (adds it when missing).
    static void SetKernel(int key, int value);
    // Registers the templates and prototypes the round needs (once per entity manager).
    static void RegisterTemplates();

    // StartStage(1) and the scene-loaded event, as the world loader does.
    void Start();
    // One frame: queued answers, due touches, timers, input, rules, item visuals, effects.
    void Step();
    void Steps(int count);
    // Steps until pred holds or limit frames have passed; true when it held.
    template <class Pred>
    bool StepUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    // Steps until the board rests (play status Input while Playing) or the limit passes.
    bool Settle(int limit = 600);

    // Posts a game event (kind 10) to the AI manager at once.
    void Post(std::int32_t id, void* data = nullptr);

    VeyGameAI* ai = nullptr;
    VeyGameIA* ia = nullptr;
    RoundPresenterDouble* presenter = nullptr;
    Talum::Entity* entity = nullptr;
    std::vector<ScriptedTouch> touches;
    int frame = 0;
};

}  // namespace VeyGame
