#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SampleSpriteScene.h"
#include "ZoTestGLContext.h"
#include "ZoVector3.h"

namespace Talum {
class Entity;
}

namespace VeyGame {

class BattleFxWorld;

// A timed battle drawn headless: the battle fixtures and templates (BattleFxWorld), a GL context of
// the given size on Mesa, the sample sprite set and the sprite-visual manager, and a stand-in for
// the display page that answers the position queries with fixed points of a 640 x 960 screen. For
// the visual scenario and the benchmark; main thread only.
class BattleStage {
public:
    BattleStage(int width, int height);
    ~BattleStage();
    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    bool IsValid() const { return mValid; }
    Talum::Entity* Create(const char* templateName);
    // One frame: rules (AI manager), visuals and drawing, dt seconds.
    void Frame(float dt);
    // Draws the current state without advancing it.
    void Draw();
    // Writes the view as <folder>/<name>.png; false when it cannot.
    bool Save(const std::string& folder, const std::string& name) const;
    // A point of the panels the stand-in page answers.
    static ZoVector3 Panel(const std::string& name);

    std::unique_ptr<BattleFxWorld> fx;

private:
    ZoTestGLContext mGL;
    // Remembers the working folder before the world moves it.
    SampleSpriteScene mScene;
    bool mValid = false;
};

}  // namespace VeyGame
