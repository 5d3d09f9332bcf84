#pragma once

#include <vector>

#include "Core/Singleton.h"
#include "Entity/Component/ComponentManager.h"
#include "JqVisualComponent.h"

class ZoNode;

namespace VeyGame {

class TouchNode;

// Keeps the sprite-visual components, ticks them, builds the display trees below and above the
// GUI from the six layers in depth order, draws them and offers touches front-most first.
class JqVisualManager : public Talum::ComponentManager<JqVisualComponent>, public Talum::Singleton<JqVisualManager> {
public:
    JqVisualManager();
    // Detaches the components' sprites before the trees go (the components own them).
    ~JqVisualManager() override;
    JqVisualManager(const JqVisualManager&) = delete;
    JqVisualManager& operator=(const JqVisualManager&) = delete;

    void AddComponent(JqVisualComponent* component);
    void RemoveComponent(JqVisualComponent* component);
    void Update(float seconds);
    // Sorts and draws the below-GUI tree.
    void Display();
    void DisplayAboveUI();
    void OnEvent(Talum::Event* event) override;
    void DoSortNodes();
    static bool VCSortPredicate(const JqVisualComponent* a, const JqVisualComponent* b);
    void MarkLayerDirty(int layer);
    // Layer node of the below-GUI (above = false) or above-GUI tree.
    ZoNode* GetLayerNode(int layer, bool above) const;
    const std::vector<JqVisualComponent*>& GetLayerList(int layer) const { return mLayers[layer]; }

private:
    void DetachLayer(int layer);

    TouchNode* mBelowRoot;                      // owned
    TouchNode* mAboveRoot;                      // owned
    ZoNode* mBelowLayers[kJqVisualLayerCount];  // owned by mBelowRoot
    ZoNode* mAboveLayers[kJqVisualLayerCount];  // owned by mAboveRoot
    bool mDirty[kJqVisualLayerCount];
    std::vector<JqVisualComponent*> mLayers[kJqVisualLayerCount];
};

}  // namespace VeyGame
