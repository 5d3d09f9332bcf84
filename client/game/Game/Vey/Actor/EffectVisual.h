#pragma once

#include <list>

#include "ActorPool.h"
#include "JqVisualComponent.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {

// A sprite visual that plays short effects on pooled plain actors hung below its visual actor:
// 50 made when finalised, one more whenever the pool runs dry, never shrunk. An actor whose
// animation ended is hidden and goes back to the pool at the start of the next update. Main
// thread only; the pool and the visual actor own every actor.
class EffectVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;
    static constexpr int kPoolStart = 50;

    EffectVisual();
    ~EffectVisual() override = default;
    EffectVisual(const EffectVisual&) = delete;
    EffectVisual& operator=(const EffectVisual&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EffectVisual(); }
    // "Layer", "SpritePath", "SpriteName".
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnDestroy() override;
    void OnUpdate(float seconds) override;

    // An actor back in the pool after its animation ended.
    virtual void OnEffectAnimOver(Zo2DSActorRef* actor) { (void)actor; }

    // A shown actor out of the pool; the caller places it, plays it once and hangs it below the
    // visual actor.
    Zo2DSActorRef* GetIdleActor();
    // Actors made for the pool so far.
    int GetPoolSize() const { return mIdleActors.Made(); }
    std::size_t GetIdleCount() const { return mIdleActors.IdleCount(); }

protected:
    // Plays name of the action file on a pooled actor placed at (x, y) below the visual actor.
    Zo2DSActorRef* Burst(std::uint32_t file, const char* name, float x, float y);

    ActorPool<Zo2DSActorRef> mIdleActors;       // scaled by the device adaptation when made
    std::list<Zo2DSActorRef*> mFinishedActors;  // below the visual actor until the next update
};

}  // namespace VeyGame
