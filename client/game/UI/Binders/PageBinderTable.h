#pragma once

#include <vector>

class ZoGUIControl;

namespace VeyGame {

// A binder the build wrote from a page description, with what it binds: a window's layout or a
// template's rows.
struct BinderEntry {
    // The layout below the resource folder, or null for a template's binder.
    const char* layout;
    // The template's name, or null for a window's binder.
    const char* templateName;
    // A fresh binder's Bind below root.
    bool (*bind)(ZoGUIControl* root);
};

// Every page binder, in the descriptions' order, each window before its templates.
const std::vector<BinderEntry>& AllBinders();

}  // namespace VeyGame
