/*
 * Walks a tree of render objects. Searches visit children before the node itself, while updating
 * and drawing take the node first. Null entries in the child list are skipped throughout.
 */
#include "ZoNode.h"

#include <algorithm>

const ZoRTTI ZoNode::sRTTI("ZoNode", &ZoRenderObject::sRTTI);

ZoNode::~ZoNode() {
    for (ZoRenderObject* child : mChildren) {
        if (child) {
            // Cleared before the deletion so that the child cannot reach this node through its
            // parent while the loop is still walking the list.
            child->SetParent(nullptr);
            child->DeleteThis();
        }
    }
    mChildren.clear();
}

const ZoRTTI* ZoNode::GetRTTI() const { return &sRTTI; }

ZoRenderObject* ZoNode::GetObjectByName(const std::string& name) {
    for (ZoRenderObject* child : mChildren) {
        if (ZoRenderObject* found = child ? child->GetObjectByName(name) : nullptr) {
            return found;
        }
    }
    return ZoRenderObject::GetObjectByName(name);
}

void ZoNode::GetObjectByType(const ZoRTTI* type, ZoRenderObjectList& out) {
    for (ZoRenderObject* child : mChildren) {
        if (child) {
            child->GetObjectByType(type, out);
        }
    }
    ZoRenderObject::GetObjectByType(type, out);
}

void ZoNode::Update(float seconds) {
    ZoRenderObject::Update(seconds);
    for (ZoRenderObject* child : mChildren) {
        if (child) {
            child->Update(seconds);
        }
    }
}

void ZoNode::Render() {
    if (!mVisible) {
        return;
    }
    ZoRenderObject::Render();
    for (ZoRenderObject* child : mChildren) {
        if (child) {
            child->Render();
        }
    }
}

// The child must not be in the list already: there is no duplicate check, and the destructor
// deletes each entry.
void ZoNode::AddChild(ZoRenderObject* child) {
    if (!child) {
        return;
    }
    child->SetParent(this);
    mChildren.push_back(child);
}

// Ownership passes back to the caller. Do not call this from within Update or Render of the same
// node, since erasing invalidates their iterators.
void ZoNode::RemoveChildEntry(ZoRenderObject* child) {
    auto found = std::find(mChildren.begin(), mChildren.end(), child);
    if (found != mChildren.end()) {
        mChildren.erase(found);
    }
}
