#pragma once

#include <string>

#include "ZoGUIControl.h"

// What a page binder (written by the build from a page description) uses to find its controls:
// each by its name below its parent, as a direct child first and else anywhere below it (the
// toolkit may put a control of its own between them), of the class the description gives. The
// first control that is not there, or is of another class, stops the binding with one log line
// naming it by its path; the ones after it are not looked up and stay null.
class ZoGUIBinding {
public:
    // owner names the page or template in the log line; root is what the binder binds below.
    ZoGUIBinding(const char* owner, ZoGUIControl* root);

    template <class T>
    void Bind(T*& slot, ZoGUIControl* parent, const char* name) {
        slot = nullptr;
        if (!mProblem.empty()) {
            return;
        }
        ZoGUIControl* found = Find(parent, name);
        slot = ZoDynamicCast<T>(found);
        if (slot == nullptr) {
            Fail(parent, name, found, T::sRTTI.GetName());
        }
    }

    bool Ok() const { return mProblem.empty(); }
    // Empty while every control was found; else the logged line, e.g.
    // "LevelAccoun: no ZoGUIButton AdaptorPanel/pan_succeedBtn/btn_Back".
    const std::string& Problem() const { return mProblem; }

private:
    static ZoGUIControl* Find(ZoGUIControl* parent, const char* name);
    void Fail(ZoGUIControl* parent, const char* name, ZoGUIControl* found, const char* wanted);

    const char* mOwner;
    ZoGUIControl* mRoot;
    std::string mProblem;
};
