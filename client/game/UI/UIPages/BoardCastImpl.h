#pragma once

#include <vector>

#include "ActivityRecords.h"
#include "BoardCastUI.h"

class ZoGUILabel;

namespace VeyGame {

class MainWindowComp;

// Broadcast notices: lower priority values first.
bool PriorityCompare(const PkgCS::Notice& a, const PkgCS::Notice& b);

// The broadcast strip (page type 34): the player's broadcast notices scroll through it one after
// another, each for its passes, and each finished one is reported seen to the server (480).
// Started by the request hub after each notice reply, stopped at log-out. Main thread only.
class BoardCastImpl : public BoardCastUI {
public:
    static const ZoRTTI sRTTI;
    // Seconds between two steps of the text.
    static constexpr float kStepSeconds = 0.05f;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // One step of the text every kStepSeconds; an empty queue hides the strip.
    void Update(float seconds) override;

    // Queues the first three broadcast notices not queued yet and starts the front one.
    void Start();
    // Hides the strip and forgets its running notice; the queue stays.
    void Stop();
    void StartNextOneItem();

    // The lobby that shows the strip, not owned.
    MainWindowComp* mMainWindowComp = nullptr;
    std::vector<PkgCS::Notice> mNotices;
    // Design pixels a step for speed index 0, 1 and 2.
    float mSpeeds[3] = {4.0f, 8.0f, 12.0f};
    bool mRunning = false;
    // Time since the last step; one strip, one clock.
    static float sElapsed;

protected:
    // Fits the text's clip panel to the screen's width and hides the strip.
    void OnBound() override;

private:
    void Step();
    // Puts the text at the right edge of its clip panel.
    void Rewind();
};

}  // namespace VeyGame
