#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FeaturePages.h"
#include "GameUITestSupport.h"
#include "PageTable.h"
#include "PanelCenter.h"

namespace {

using VeyGame::PageRow;
using VeyGame::PageTable;
using VeyGame::PanelType;

// What a page description says of its page: the type its first line names, the layout it writes
// and the window name and class of its window line.
struct Description {
    std::string file;
    int type = 0;
    std::string layout;
    std::string window;
    std::string pageClass;
};

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The descriptions that name a page type; the others (the message box) are made outside the
// registry.
std::vector<Description> Descriptions() {
    const std::filesystem::path folder = std::string(VEYGAME_PAGES_DIR);
    const std::regex head("^# Page (type )?([0-9]+),.*");
    std::vector<Description> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".page") continue;
        const std::vector<std::string> lines = Lines(entry.path());
        std::smatch match;
        if (lines.empty() || !std::regex_match(lines[0], match, head)) continue;
        Description page;
        page.file = std::filesystem::relative(entry.path(), folder).string();
        page.type = std::stoi(match[2]);
        page.layout = "UI/Layout/" + std::filesystem::path(page.file).replace_extension(".zoLayout").string();
        for (const std::string& line : lines) {
            if (line.rfind("window ", 0) != 0) continue;
            std::istringstream words(line.substr(7));
            words >> page.window >> page.pageClass;
            break;
        }
        found.push_back(page);
    }
    return found;
}

std::string TypeCell(const PageRow& row) {
    return row.first == row.last ? std::to_string(row.first)
                                 : std::to_string(row.first) + " to " + std::to_string(row.last);
}

std::string LayoutCell(const PageRow& row) {
    std::string layout = row.layout;
    const std::size_t number = layout.find("%d");
    if (number != std::string::npos) layout.replace(number, 2, "<n>");
    return layout;
}

// The page table with every feature's rows, over a phone desktop where its pages can be built.
class PageTableTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        VeyGame::RegisterFeaturePages();
    }
};

// Every type the features and the framework registered has one row: the rows ascend and none
// overlaps the next. A table with a type that has a row already, or a row that runs backwards, is
// refused whole; the same table registered again adds nothing.
TEST_F(PageTableTest, EveryTypeIsRegisteredOnceAndATableOverARegisteredTypeIsRefused) {
    const PageTable table;
    ASSERT_GT(table.size(), 0u);
    for (const PageRow* row = table.begin(); row != table.end(); ++row) {
        EXPECT_LE(row->first, row->last) << row->name;
        if (row != table.begin()) {
            EXPECT_LT((row - 1)->last, row->first) << (row - 1)->name << " and " << row->name;
        }
    }
    const std::size_t before = table.size();
    VeyGame::RegisterFeaturePages();
    EXPECT_EQ(before, table.size()) << "the features registered again";

    static const PageRow kFresh = {PanelType(166), PanelType(166), "Fresh", "UI/Layout/Fresh.zoLayout", nullptr};
    static const PageRow kRefused[][2] = {
        // A type of the lobby's (with a fresh one, which must not get in either).
        {kFresh, {VeyGame::PanelType_MainWindow, VeyGame::PanelType_MainWindow, "Lobby", "", nullptr}},
        // Inside the numbered level maps' row.
        {kFresh,
         {PanelType(VeyGame::PanelType_FirstLevelMap + 3), PanelType(VeyGame::PanelType_FirstLevelMap + 3), "Map", "",
          nullptr}},
        // Twice in one table.
        {kFresh, kFresh},
        // Backwards.
        {kFresh, {PanelType(39), PanelType(33), "Backwards", "", nullptr}},
    };
    for (const auto& rows : kRefused) {
        EXPECT_FALSE(PageTable::Register(rows)) << rows[1].name;
        EXPECT_EQ(before, table.size()) << rows[1].name;
        EXPECT_EQ(nullptr, VeyGame::FindPageRow(PanelType(166))) << rows[1].name;
    }
}

TEST_F(PageTableTest, EveryTypeADescriptionNamesHasOneRowThatLoadsThatDescriptionsLayout) {
    std::map<int, std::string> named;
    for (const Description& page : Descriptions()) {
        const auto [other, first] = named.emplace(page.type, page.file);
        EXPECT_TRUE(first) << page.file << " and " << other->second << " both name type " << page.type;
        const PanelType type = PanelType(page.type);
        ASSERT_NE(nullptr, VeyGame::FindPageRow(type))
            << page.file << " names type " << page.type << ", which the page table lacks";
        EXPECT_EQ(page.layout, VeyGame::PageLayoutPath(type)) << page.file;
    }
    // The reverse: each row's type has its description (the numbered small maps' row, its first map).
    for (const PageRow& row : PageTable()) {
        EXPECT_EQ(1u, named.count(row.first)) << "no description names type " << row.first << " (" << row.name << ")";
    }
}

TEST_F(PageTableTest, TheIndexListsEveryRowOnceInTableOrderWithItsDescriptionsWindow) {
    std::map<int, Description> described;
    for (const Description& page : Descriptions()) described.emplace(page.type, page);
    std::vector<std::string> expected;
    for (const PageRow& row : PageTable()) {
        const Description& page = described[row.first];
        expected.push_back("| " + TypeCell(row) + " | " + row.name + " | " + LayoutCell(row) + " | " + page.window +
                           " | `VeyGame::" + page.pageClass + "` |");
    }
    std::vector<std::string> listed;
    const std::regex typeRow("^\\| [0-9]+( to [0-9]+)? \\|.*");
    for (const std::string& line : Lines(std::string(VEYGAME_PAGES_DIR) + "/INDEX.md")) {
        if (std::regex_match(line, typeRow)) listed.push_back(line);
    }
    // Row by row, so that a failure names the line INDEX.md must have.
    for (std::size_t i = 0; i < std::max(expected.size(), listed.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(no row)";
        const std::string have = i < listed.size() ? listed[i] : "(no row)";
        EXPECT_EQ(want, have) << "INDEX.md's type row " << i + 1;
    }
}

TEST_F(PageTableTest, EveryRowBuildsThePageClassItsDescriptionNames) {
    std::map<int, Description> described;
    for (const Description& page : Descriptions()) described.emplace(page.type, page);
    VeyGame::PanelCenter* pages = VeyGame::PanelCenter::self;
    for (const PageRow& row : PageTable()) {
        ZoGUIControl* page = pages->GetPanel(row.first, true);
        ASSERT_NE(nullptr, page) << "type " << row.first << " builds nothing";
        EXPECT_STREQ(described[row.first].pageClass.c_str(), page->GetRTTI()->GetName()) << "type " << row.first;
        pages->DelPanel(row.first);
        Frame();
    }
}

}  // namespace
