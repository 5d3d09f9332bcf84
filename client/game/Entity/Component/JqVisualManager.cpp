/*
 * Keeps one component list per layer and rebuilds a layer's part of the two display trees when
 * that layer is marked dirty. AddComponent and RemoveComponent maintain the lists, MarkLayerDirty
 * asks for a rebuild, and DoSortNodes sorts a dirty layer by depth and hangs the visible sprites
 * under its below-GUI or above-GUI node. Display and OnEvent sort first, but DisplayAboveUI draws
 * its tree as it stands, so Display has to run earlier in the frame. The nodes merely borrow the
 * sprites, which is why these are detached and not deleted.
 */
#include "JqVisualManager.h"

#include <algorithm>

#include "Entity/Entity.h"
#include "Event/Event.h"
#include "TouchNode.h"

namespace VeyGame {

JqVisualManager::JqVisualManager()
    : Talum::ComponentManager<JqVisualComponent>(kFamilyJqVisual),
      mBelowRoot(new TouchNode()),
      mAboveRoot(new TouchNode()) {
    for (int layer = 0; layer < kJqVisualLayerCount; ++layer) {
        mBelowLayers[layer] = new ZoNode();
        mAboveLayers[layer] = new ZoNode();
        mBelowRoot->AddChild(mBelowLayers[layer]);
        mAboveRoot->AddChild(mAboveLayers[layer]);
        mDirty[layer] = false;
    }
}

JqVisualManager::~JqVisualManager() {
    for (int layer = 0; layer < kJqVisualLayerCount; ++layer) {
        DetachLayer(layer);
    }
    mBelowRoot->DeleteThis();
    mAboveRoot->DeleteThis();
}

void JqVisualManager::MarkLayerDirty(int layer) {
    if (layer >= 0 && layer < kJqVisualLayerCount) {
        mDirty[layer] = true;
    }
}

ZoNode* JqVisualManager::GetLayerNode(int layer, bool above) const {
    if (layer < 0 || layer >= kJqVisualLayerCount) {
        return nullptr;
    }
    return above ? mAboveLayers[layer] : mBelowLayers[layer];
}

void JqVisualManager::AddComponent(JqVisualComponent* component) {
    if (component == nullptr || component->GetEntity() == nullptr) {
        return;
    }
    Talum::ComponentManager<JqVisualComponent>::AddComponent(component);
    // The layer is used as an index without a check and relies on the component clamping it to
    // 0..5.
    std::vector<JqVisualComponent*>& list = mLayers[component->GetLayer()];
    if (std::find(list.begin(), list.end(), component) == list.end()) {
        list.push_back(component);
    }
    MarkLayerDirty(component->GetLayer());
}

// Searches the list of the component's current layer alone, so the layer must still be the one it
// was added under. The sprite leaves its node at once and the layer is not marked dirty, because
// the remaining children keep their order.
void JqVisualManager::RemoveComponent(JqVisualComponent* component) {
    if (component == nullptr) {
        return;
    }
    Talum::ComponentManager<JqVisualComponent>::RemoveComponent(component);
    std::vector<JqVisualComponent*>& list = mLayers[component->GetLayer()];
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
    if (ZoNode* sprite = component->GetSprite()) {
        for (ZoNode* node : {mBelowLayers[component->GetLayer()], mAboveLayers[component->GetLayer()]}) {
            if (sprite->GetParent() == node) {
                node->RemoveChildEntry(sprite);
                sprite->SetParent(nullptr);
            }
        }
    }
}

void JqVisualManager::Update(float seconds) {
    Talum::ComponentManager<JqVisualComponent>::Update(seconds);
    mBelowRoot->Update(seconds);
    mAboveRoot->Update(seconds);
}

// Strictly less: equal depths compare false both ways, so the stable sort keeps their insertion
// order.
bool JqVisualManager::VCSortPredicate(const JqVisualComponent* a, const JqVisualComponent* b) {
    return a->GetDepth() < b->GetDepth();
}

void JqVisualManager::DetachLayer(int layer) {
    for (ZoNode* node : {mBelowLayers[layer], mAboveLayers[layer]}) {
        for (ZoRenderObject* child : node->mChildren) {
            child->SetParent(nullptr);
        }
        node->mChildren.clear();
    }
}

void JqVisualManager::DoSortNodes() {
    for (int layer = 0; layer < kJqVisualLayerCount; ++layer) {
        if (!mDirty[layer]) {
            continue;
        }
        DetachLayer(layer);
        std::vector<JqVisualComponent*>& list = mLayers[layer];
        // The list itself is sorted, hidden components included, because OnEvent walks it in this
        // order.
        std::stable_sort(list.begin(), list.end(), VCSortPredicate);
        for (JqVisualComponent* component : list) {
            if (!component->WasVisible()) {
                continue;
            }
            // Depth 499 goes under the below-GUI node, depth 500 under the above-GUI one.
            ZoNode* node = component->GetDepth() < kJqVisualAboveGuiDepth ? mBelowLayers[layer] : mAboveLayers[layer];
            node->AddChild(component->GetSprite());
        }
        mDirty[layer] = false;
    }
}

void JqVisualManager::Display() {
    DoSortNodes();
    mBelowRoot->Render();
}

void JqVisualManager::DisplayAboveUI() { mAboveRoot->Render(); }

void JqVisualManager::OnEvent(Talum::Event* event) {
    if (event == nullptr) {
        return;
    }
    // Sorting puts the highest depth at the end of a list, so the reverse walk offers the event to
    // depth 700 before depth 100 of the same layer.
    DoSortNodes();
    for (int layer = kJqVisualLayerCount - 1; layer >= 0; --layer) {
        // A copy: a handler may hide, remove or add components while the layers are walked.
        const std::vector<JqVisualComponent*> list = mLayers[layer];
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!event->mPropagate) {
                return;
            }
            JqVisualComponent* component = *it;
            const std::vector<JqVisualComponent*>& live = mLayers[layer];
            // The pointer is looked up before it is used, since a component removed by an earlier
            // handler may already be deleted.
            if (std::find(live.begin(), live.end(), component) == live.end()) {
                continue;
            }
            Talum::Entity* entity = component->GetEntity();
            if (entity != nullptr && entity->GetState() == Talum::Entity::kStateDead) {
                continue;
            }
            component->OnEvent(event);
        }
    }
}

}  // namespace VeyGame
