#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "ActorPool.h"
#include "JqVisualComponent.h"
#include "ZoVector3.h"

namespace Talum {
class TransformComponent;
}

namespace VeyGame {

class ArrayActorRef;
class EnhanceActorRef;
class PullActorRef;

// The sprites of the smile-ray skill (entity "SmileRayEffectPlayer"): each shot is a beam from the
// display page's pet block panel to the target cell, which shrinks into the cell, and a smile at
// the cell. Main thread only; pools and the visual actor own every actor.
class SmileRayEffectVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    SmileRayEffectVisual() = default;
    ~SmileRayEffectVisual() override;
    SmileRayEffectVisual(const SmileRayEffectVisual&) = delete;
    SmileRayEffectVisual& operator=(const SmileRayEffectVisual&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new SmileRayEffectVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    Talum::TransformComponent* mTransform = nullptr;
    float mScale = 1.0f;
    std::vector<std::uint32_t> mFiles;
    ActorPool<EnhanceActorRef> mSmilePool;
    std::list<EnhanceActorRef*> mShooting;
    std::list<EnhanceActorRef*> mRecycle;
    ActorPool<PullActorRef> mBeamPool;
    std::list<PullActorRef*> mActiveBeams;
    std::list<PullActorRef*> mFinishedBeams;
    ZoVector3 mTarget;  // the beams' start: the pet block panel

private:
    void Shoot(float x, float y);
};

// The sprites of the snake skill (entity "SnakeSkillEffect"): a snake running along the waypoints
// of the chosen path, as far as the snake's length reaches. Main thread only.
class SnakeEffectVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    SnakeEffectVisual() = default;
    ~SnakeEffectVisual() override;
    SnakeEffectVisual(const SnakeEffectVisual&) = delete;
    SnakeEffectVisual& operator=(const SnakeEffectVisual&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new SnakeEffectVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // World points of path (1-based (row, column) waypoints) cut where a snake of length cells
    // ends: the cells counted along the legs, the last leg shortened by the excess.
    static std::vector<ZoVector3> SnakePoints(const std::vector<std::pair<int, int>>& path, int length);

    Talum::TransformComponent* mTransform = nullptr;
    float mScale = 1.0f;
    std::vector<std::uint32_t> mFiles;
    ActorPool<EnhanceActorRef> mSmilePool;  // unused by the snake, kept with the layout
    ActorPool<ArrayActorRef> mRunnerPool;
    std::list<ArrayActorRef*> mActive;
    std::list<ArrayActorRef*> mFinished;
    std::vector<ZoVector3> mPoints;  // shared by all runs

private:
    void Run(int path);
};

// The chess-board skill's sweep (entity "ChessSkillEffect"): up to seven row markers cross the
// board, alternately from the left and from the right, from the bottom row up. Main thread only.
class ChessSkillEffectVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;
    static const char* const ChessEffect_Anim;
    static constexpr unsigned kRowActors = 7;

    ChessSkillEffectVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new ChessSkillEffectVisual(); }
    // "Layer", "SpritePath", "SpriteName".
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;
    void OnDestroy() override;

    // Markers in play for the current sweep: no more than asked, than actors or than board rows.
    unsigned MarkersInPlay() const;

    unsigned mRowsToSweep = 0;
    int mRowsFinished = 0;
    std::vector<Zo2DSActorRef*> mRowActors;  // owned by the visual actor
    // One step clock for all sweeps.
    static float sStepTimer;

private:
    void Start(unsigned rows);
    std::uint32_t mFile = 0xFFFFFFFFu;
};

}  // namespace VeyGame
