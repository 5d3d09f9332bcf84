#pragma once

#include <cstdint>
#include <string>

#include "JqVisualComponent.h"

class Zo2DSActorRef;

namespace VeyGame {

// The level entity's visual component: one of three backdrop pictures and a drifting cloud that
// depends on the stage number. The cloud actor is a child of the component's own sprite, drawn
// with it and owned by it.
class PuzzleGameVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;
    static const char* const BACKGROUNDSPRITENAME;
    static const char* const CloudActorPath;
    static const char* const CloudActorFile;
    static const char* const CloudActorName;

    PuzzleGameVisual() = default;
    ~PuzzleGameVisual() override = default;

    void OnEvent(Talum::Event* event) override { JqVisualComponent::OnEvent(event); }
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleGameVisual(); }
    // The base reads the node (the backdrop's frame file), then the cloud actor file is loaded and
    // the cloud actor made a child of the own sprite.
    void OnCreate(TiXmlNode* settings) override;
    // Registers with the visual manager and draws the backdrop with the linear texture filter.
    void OnFinalize() override;
    void OnUpdate(float seconds) override { JqVisualComponent::OnUpdate(seconds); }

    // The backdrop for a stage: a picture drawn from the game's shared generator, the entity at the
    // screen's centre at the fit scale, and cloud ceil(stage / 30) playing when the file has it.
    void InitPuzzleScene(std::int32_t act, std::int32_t stage);

    // The cloud's actor name for a stage ("yun" and ceil(stage / 30)).
    static std::string CloudNameForStage(std::int32_t stage);

    Zo2DSActorRef* mCloudActor = nullptr;  // owned by the own sprite
    std::int32_t mCloudFileId = -1;
};

}  // namespace VeyGame
