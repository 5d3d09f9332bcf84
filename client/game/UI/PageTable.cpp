/*
 * Keeps one sorted table of page rows, filled by Register and read by FindPageRow and
 * PageLayoutPath. Since no two rows may share a type, the first match in a lookup is the only one.
 * The rows are copied into the table, while the address of each source array is remembered to
 * recognise a repeated registration.
 */
#include "PageTable.h"

#include <algorithm>
#include <set>
#include <vector>

#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The registered rows in ascending type order, and the arrays they came from.
std::vector<PageRow>& Rows() {
    // Made on first call, so registration works even during static initialisation.
    static std::vector<PageRow> rows;
    return rows;
}

std::set<const PageRow*>& Registered() {
    static std::set<const PageRow*> arrays;
    return arrays;
}

// Both ends are inclusive: 58 to 157 overlaps 157 to 180, but not 158 to 180.
bool Overlap(const PageRow& a, const PageRow& b) { return a.first <= b.last && b.first <= a.last; }

}  // namespace

bool PageTable::Register(const PageRow* rows, std::size_t count) {
    if (Registered().count(rows) != 0) return true;
    std::vector<PageRow>& table = Rows();
    // All rows are checked before the insert below, so a refused array leaves the table as it was.
    for (std::size_t i = 0; i < count; ++i) {
        const PageRow& row = rows[i];
        if (row.last < row.first) {
            ubxDebug("PageTable: the row of %s runs backwards; its table is not registered\n", row.name);
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlap(row, rows[j])) {
                ubxDebug("PageTable: %s and %s share a type; their table is not registered\n", rows[j].name, row.name);
                return false;
            }
        }
        for (const PageRow& other : table) {
            if (Overlap(row, other)) {
                ubxDebug("PageTable: %s has a row already (%s); its table is not registered\n", row.name, other.name);
                return false;
            }
        }
    }
    table.insert(table.end(), rows, rows + count);
    std::sort(table.begin(), table.end(), [](const PageRow& a, const PageRow& b) { return a.first < b.first; });
    Registered().insert(rows);
    return true;
}

const PageRow* PageTable::begin() const { return Rows().data(); }
const PageRow* PageTable::end() const { return Rows().data() + Rows().size(); }

const PageRow* FindPageRow(PanelType type) {
    for (const PageRow& row : PageTable()) {
        if (type >= row.first && type <= row.last) return &row;
    }
    return nullptr;
}

std::string PageLayoutPath(PanelType type) {
    const PageRow* row = FindPageRow(type);
    if (row == nullptr) return {};
    if (row->first == row->last) return row->layout;
    std::string path = row->layout;
    const std::size_t number = path.find("%d");
    // Numbers count from 1 at the row's first type: in a row starting at 58, type 60 becomes "3".
    // Only the first "%d" is replaced.
    if (number != std::string::npos) path.replace(number, 2, std::to_string(type - row->first + 1));
    return path;
}

}  // namespace VeyGame
