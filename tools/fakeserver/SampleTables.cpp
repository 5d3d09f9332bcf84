/*
 * Reads four CSV tables of whole numbers into keyed maps and lists, which the lookup methods then
 * search without changing them. Load parses each file through ReadTable and ReadCell, fills a
 * local object and takes it over only when all four tables have read. Game loads one shared
 * instance on first use. The pointer lookups point into the tables' own storage and give null when
 * nothing matches.
 */
#include "SampleTables.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using Row = std::vector<std::vector<std::int32_t>>;

// One cell's values: "a;b;c", an empty cell none. False when a value is not a whole number.
bool ReadCell(const std::string& cell, std::vector<std::int32_t>& out) {
    out.clear();
    if (cell.empty()) return true;
    std::istringstream parts(cell);
    std::string part;
    // A closing ";" adds no value ("1;2;" gives 1 and 2), but a gap inside, as in "1;;2", yields
    // an empty part and fails the cell.
    while (std::getline(parts, part, ';')) {
        char* end = nullptr;
        const long value = std::strtol(part.c_str(), &end, 10);
        // strtol stops at the first foreign character, so "12x" leaves end on the "x". An empty
        // part would pass that test as 0, hence its own check.
        if (part.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
        out.push_back(static_cast<std::int32_t>(value));
    }
    return true;
}

// The rows of a table file below its header (comment lines "#" left out), each cell's values; the
// cells of the columns named text are left empty. False with the line that does not read.
bool ReadTable(const std::string& path, std::size_t columns, std::vector<Row>& rows, std::string* error) {
    std::ifstream file(path);
    if (!file) {
        *error = path + ": cannot be read";
        return false;
    }
    std::string line;
    bool header = true;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        // With CRLF line ends the last cell would otherwise keep the "\r" and fail as a number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        Row row;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            row.emplace_back();
            if (!ReadCell(cell, row.back())) {
                *error = path + ":" + std::to_string(number) + ": \"" + cell + "\" is not a number";
                return false;
            }
        }
        // getline gives no cell after a final comma: "1,2," splits into two, and the empty third
        // is added here so the column count holds.
        if (!line.empty() && line.back() == ',') row.emplace_back();
        if (row.size() != columns) {
            *error = path + ":" + std::to_string(number) + ": " + std::to_string(row.size()) + " cells, not " +
                     std::to_string(columns);
            return false;
        }
        // Rows are appended to what the caller passes, so Load clears the list between tables.
        rows.push_back(row);
    }
    return true;
}

std::int32_t First(const std::vector<std::int32_t>& cell) { return cell.empty() ? 0 : cell[0]; }

}  // namespace

bool SampleTables::Load(const std::string& folder, std::string* error) {
    SampleTables t;
    std::string fault;
    std::vector<Row> rows;
    if (!ReadTable(folder + "/VG_Kernel.csv", 2, rows, &fault)) {
        if (error != nullptr) *error = fault;
        return false;
    }
    // A repeated key takes the value of its last row, whereas the step offers and round props
    // below keep the first.
    for (const Row& row : rows) t.kernel[First(row[0])] = First(row[1]);
    rows.clear();
    if (!ReadTable(folder + "/VG_PuzzleBuyLastStep.csv", 3, rows, &fault)) {
        if (error != nullptr) *error = fault;
        return false;
    }
    for (const Row& row : rows) {
        // Kind 2 is stored under kMovesOffer; Offer does no such mapping on lookup.
        const std::int32_t kind = First(row[0]) == 2 ? kMovesOffer : First(row[0]);
        if (t.stepOffers.count(kind) != 0) continue;  // the first list of a kind holds
        std::vector<StepOffer>& offers = t.stepOffers[kind];
        const std::vector<std::int32_t>& groups = row[2];
        // Offers come in threes, five at most, and an incomplete last group is dropped: 7 values
        // give the groups at 0 and 3.
        for (std::size_t g = 0; g + 2 < groups.size() && g < 15; g += 3) {
            // A group with a negative middle value is left out and the later ones move up, so
            // Offer's index counts only the offers kept.
            if (groups[g + 1] >= 0) offers.push_back(StepOffer{groups[g], groups[g + 1], groups[g + 2]});
        }
    }
    rows.clear();
    if (!ReadTable(folder + "/VG_PuzzleShopProp.csv", 5, rows, &fault)) {
        if (error != nullptr) *error = fault;
        return false;
    }
    for (const Row& row : rows) {
        ShopProp prop;
        prop.propId = First(row[1]);
        prop.currency = First(row[2]);
        prop.price = row[4].size() > 0 ? row[4][0] : 0;
        // A single price serves for repeats too.
        prop.repeatPrice = row[4].size() > 1 ? row[4][1] : prop.price;
        for (std::size_t k = 0; k < row[3].size() && k < row[4].size(); ++k) {
            // Counts pair with prices by position: counts "1;3" with prices "10;25" give packs 1
            // for 10 and 3 for 25. The sign is tested before the cast, which would turn -1 into a
            // huge count.
            if (row[3][k] > 0) prop.packs.push_back(ShopPack{static_cast<std::uint32_t>(row[3][k]), row[4][k]});
        }
        t.shopProps.push_back(prop);
    }
    rows.clear();
    if (!ReadTable(folder + "/VG_Shop.csv", 4, rows, &fault)) {
        if (error != nullptr) *error = fault;
        return false;
    }
    for (const Row& row : rows) {
        RoundProp prop;
        prop.price = row[2].size() > 0 ? row[2][0] : 0;
        prop.discounted = row[2].size() > 1 ? row[2][1] : prop.price;
        t.roundProps.emplace(First(row[1]), prop);  // the first row of an item holds
    }
    *this = t;
    return true;
}

const SampleTables::RoundProp* SampleTables::RoundItem(std::int32_t propId) const {
    const auto found = roundProps.find(propId);
    return found != roundProps.end() ? &found->second : nullptr;
}

const SampleTables::ShopPack* SampleTables::ShopProp::PackOf(std::uint32_t count) const {
    for (const ShopPack& pack : packs) {
        if (pack.count == count && count > 0) return &pack;
    }
    return nullptr;
}

// An absent key gives -1, which a caller can't tell from a stored -1; an empty value cell was
// stored as 0.
std::int32_t SampleTables::Kernel(std::int32_t key) const {
    const auto found = kernel.find(key);
    return found != kernel.end() ? found->second : -1;
}

const SampleTables::ShopProp* SampleTables::Prop(std::int32_t propId) const {
    for (const ShopProp& prop : shopProps) {
        if (prop.propId == propId) return &prop;
    }
    return nullptr;
}

// bought is a zero-based index: 0 gives the first offer, and with two offers kept, 2 gives null.
const SampleTables::StepOffer* SampleTables::Offer(std::int32_t kind, std::uint32_t bought) const {
    const auto found = stepOffers.find(kind);
    if (found == stepOffers.end() || bought >= found->second.size()) return nullptr;
    return &found->second[bought];
}

const SampleTables& SampleTables::Game() {
    // Initialised once, even with several threads calling. After a failed load the tables stay as
    // constructed and no later call tries again.
    static const SampleTables tables = [] {
        SampleTables t;
        std::string error;
        if (!t.Load(VEYGAME_SAMPLE_TABLES_DIR, &error)) std::fprintf(stderr, "sample tables: %s\n", error.c_str());
        return t;
    }();
    return tables;
}
