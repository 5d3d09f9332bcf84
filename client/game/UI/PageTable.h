#pragma once

#include <cstddef>
#include <string>

#include "PanelType.h"

class ZoGUIControl;

namespace VeyGame {

// One row of the page table: the page types it builds, the name the type has after "PanelType_",
// the layout its page loads and the maker that builds the page. A row is one type but for the
// numbered level maps, whose one row spans their types and names their layout by map number.
struct PageRow {
    PanelType first;
    PanelType last;
    const char* name;
    // The layout; the level maps' row gives its pattern, "%d" standing for the map number.
    const char* layout;
    ZoGUIControl* (*make)(PanelType type);
};

// The maker of a page through its binder class: Binder::CreateInstance() loads the layout with the
// binder's Create, which makes the page. A page without a binder class of its own is its own Binder.
template <class Binder>
ZoGUIControl* MakePage(PanelType) {
    return Binder::CreateInstance();
}

// The row of a binder class that loads its own layout, Binder::kLayout.
template <class Binder>
constexpr PageRow Row(PanelType type, const char* name) {
    return {type, type, name, Binder::kLayout, &MakePage<Binder>};
}

// Every page type the registry builds, each once, in ascending type order. The page framework
// registers its own pages' rows, and each feature library registers the rows of its pages at start
// (the app calls them): adding a page is its description, its class and one row in its feature's
// table. Main thread only.
struct PageTable {
    // Adds a feature's rows, an array the caller keeps for the run. False, with a log line and
    // nothing added, when a row's types run backwards or any of its types already has a row (in
    // this array or one registered before); registering the same array again adds nothing and is
    // true.
    static bool Register(const PageRow* rows, std::size_t count);
    template <std::size_t N>
    static bool Register(const PageRow (&rows)[N]) {
        return Register(rows, N);
    }

    const PageRow* begin() const;
    const PageRow* end() const;
    std::size_t size() const { return std::size_t(end() - begin()); }
};

// The row that builds type, valid until the next registration; null for a type without a row.
const PageRow* FindPageRow(PanelType type);

// The layout the page of type loads; empty for a type without a row.
std::string PageLayoutPath(PanelType type);

}  // namespace VeyGame
