#pragma once

// The page harness outside a test for the level-mode benchmarks: signed in, in the lobby, able to
// go into level mode and back, each frame finished as the display would.

#include <algorithm>
#include <chrono>

#include <GLES2/gl2.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PuzzleWindowComp.h"
#include "WorldLoader.h"

namespace LevelModeBench {

template <class T>
T* ComponentOf(const char* entityName) {
    Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity(entityName);
    if (entity == nullptr) return nullptr;
    Talum::Component* component = entity->GetComponent(T::kFamily);
    return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
}

// The page harness outside a test: signed in, in the lobby, able to go into level mode and back.
class LevelModeRun : public PageTest::PageHarness {
public:
    bool Start() {
        SetUp();
        return SignIn() && EnterLobby();
    }
    void Stop() { TearDown(); }
    void TestBody() override {}
    // The frames are timed as the display draws them: every pixel filled, not the tests' one-pixel view.
    bool FillsPixels() const override { return true; }
    void ForgetEvents() { ClearEvents(); }

    // A frame as the display shows it: the drawing finished, as the buffer swap would have it
    // (without it the software renderer keeps every frame's commands queued).
    void Frame() {
        Frames(1);
        glFinish();
    }

    bool EnterLobby() { return static_cast<bool>(EnterWorld(VeyGame::LOAD_MAINWINDOW)) && static_cast<bool>(Settle()); }

    // Presses the lobby's level entry and runs frames until the scroll map is in front; the slowest
    // frame's seconds, or a negative value when level mode did not open.
    double OpenLevelMode() {
        auto* lobby = ComponentOf<VeyGame::MainWindowComp>("MainWindow");
        if (lobby == nullptr) return -1.0;
        lobby->EnterPuzzle(0);
        double slowest = 0.0;
        for (int i = 0; i < 400; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            auto* level = ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow");
            if (level != nullptr && !Loader().IsScreened() &&
                level->mCurWndType == VeyGame::PuzzleWindowComp::kWndScrollMap) {
                return slowest;
            }
        }
        return -1.0;
    }
    // Back to the lobby the way the map's back step takes it.
    bool LeaveLevelMode() {
        auto* level = ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow");
        if (level == nullptr) return false;
        level->RollBack();
        for (int i = 0; i < 400; ++i) {
            Frame();
            if (Loader().GetCurrentType() == VeyGame::LOAD_MAINWINDOW && !Loader().IsScreened() &&
                ComponentOf<VeyGame::MainWindowComp>("MainWindow") != nullptr) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace LevelModeBench
