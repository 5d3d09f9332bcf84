#pragma once

namespace Talum {
class Entity;
}

namespace VeyGame {

// What the round driver uses of the round's board scene, the visual component of the round entity
// "VeyGamePlayer". The scene lives above the rules, so the driver reaches it through this contract.
class RoundSceneContract {
public:
    virtual ~RoundSceneContract() = default;

    // Shows the board background for the round's kind, centred on the screen and scaled by the
    // device adaptation. Called once the round's resources are loaded.
    virtual void InitScene() = 0;

    // The round scene of an entity, under the visual family or the sprite visuals' family (8); null
    // when the entity has none.
    static RoundSceneContract* Of(const Talum::Entity* entity);
};

}  // namespace VeyGame
