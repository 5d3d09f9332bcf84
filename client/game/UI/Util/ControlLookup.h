#pragma once

#include <string>

#include "ZoGUIControl.h"

namespace VeyGame {

// The descendant of root with that name when it is of class T (or derives from it); else null.
// A null root finds nothing.
template <class T>
T* FindControl(const ZoGUIControl* root, const std::string& name) {
    return root ? ZoDynamicCast<T>(root->RecChildByName(name)) : nullptr;
}

// Hides a control at once, without animation; null is ignored.
inline void HideControl(ZoGUIControl* control) {
    if (control != nullptr) {
        control->Hide(false);
    }
}

}  // namespace VeyGame
