#include "ZoGUIBinding.h"

#include "ubxDebug.h"

ZoGUIBinding::ZoGUIBinding(const char* owner, ZoGUIControl* root) : mOwner(owner), mRoot(root) {
    if (root == nullptr) {
        mProblem = std::string(owner) + ": nothing to bind";
        ubxLog("%s", mProblem.c_str());
    }
}

ZoGUIControl* ZoGUIBinding::Find(ZoGUIControl* parent, const char* name) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (ZoGUIControl* child : parent->mChildren) {
        if (child != nullptr && child->mName == name) {
            return child;
        }
    }
    return parent->RecChildByName(name);
}

void ZoGUIBinding::Fail(ZoGUIControl* parent, const char* name, ZoGUIControl* found, const char* wanted) {
    std::string path = name;
    for (ZoGUIControl* up = parent; up != nullptr && up != mRoot; up = up->mParent) {
        path = up->mName + "/" + path;
    }
    mProblem = std::string(mOwner) + ": no " + wanted + " " + path;
    if (found != nullptr) {
        mProblem += std::string(" (a ") + found->GetRTTI()->GetName() + " there)";
    }
    ubxLog("%s", mProblem.c_str());
}
