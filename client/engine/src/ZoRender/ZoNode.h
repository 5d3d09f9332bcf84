#pragma once

#include <string>

#include "ZoRenderObject.h"

// A render object with an ordered list of children, which it owns and draws after itself.
class ZoNode : public ZoRenderObject {
public:
    static const ZoRTTI sRTTI;

    ZoNode() = default;
    // Clears each child's parent and deletes the child, in list order.
    ~ZoNode() override;

    const ZoRTTI* GetRTTI() const override;

    // Depth first: the first child (recursively) that answers, and this node only when none does.
    ZoRenderObject* GetObjectByName(const std::string& name) override;
    // Every descendant's matches before this node's own.
    void GetObjectByType(const ZoRTTI* type, ZoRenderObjectList& out) override;
    // This node's final values first, then each child's in list order.
    void Update(float seconds) override;
    // Nothing when invisible (the whole subtree is skipped); otherwise each child in list order.
    void Render() override;

    // Appends child to the list (the node now owns it) and makes this node its parent.
    void AddChild(ZoRenderObject* child);
    // Removes the first entry that points to child; the child is neither deleted nor told.
    void RemoveChildEntry(ZoRenderObject* child);

    // Owned, in drawing order. Code that builds a tree may append here and call SetParent itself.
    ZoRenderObjectList mChildren;
};
