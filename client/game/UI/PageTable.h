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

// Every page type the registry builds, each once, in ascending type order. Adding a page is its
// description, its class and one row here.
struct PageTable {
    const PageRow* begin() const;
    const PageRow* end() const;
    std::size_t size() const { return std::size_t(end() - begin()); }
};

// The row that builds type; null for a type without a page class.
const PageRow* FindPageRow(PanelType type);

// The layout the page of type loads; empty for a type without a row.
std::string PageLayoutPath(PanelType type);

}  // namespace VeyGame
