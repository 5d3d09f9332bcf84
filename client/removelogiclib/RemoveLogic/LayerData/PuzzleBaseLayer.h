#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemData.h"

namespace VeyGame {

/// Takes the entries out of `map` into `spare` (at most `keep` are kept, each with its value
/// cleared by `clear`), leaving `map` empty: a map cleared and filled again every move then finds
/// its nodes, and the room their values had, instead of allocating them again.
template <typename Map, typename Clear>
void ClearKeepingNodes(Map& map, std::vector<typename Map::node_type>& spare, std::size_t keep, Clear clear) {
    while (!map.empty()) {
        typename Map::node_type node = map.extract(map.begin());
        if (spare.size() < keep) {
            clear(node.mapped());
            spare.push_back(std::move(node));
        }
    }
}

/// The value of `key` in `map` as `map[key]` gives it; a new entry takes a node from `spare` when
/// there is one, its value as `clear` left it (an empty value).
template <typename Map>
typename Map::mapped_type& EntryKeepingNodes(Map& map, std::vector<typename Map::node_type>& spare,
                                             const typename Map::key_type& key) {
    auto at = map.lower_bound(key);
    if (at != map.end() && !map.key_comp()(key, at->first)) return at->second;
    if (spare.empty()) return map.emplace_hint(at, key, typename Map::mapped_type())->second;
    typename Map::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    return map.insert(at, std::move(node))->second;
}

/// Common part of the three layers of the shown page: size and resolve packs. Cells are stored
/// row-major at index col + row x cols.
class PuzzleBaseLayer {
public:
    virtual ~PuzzleBaseLayer() = default;
    virtual int32_t GetRows() const { return mRows; }
    virtual int32_t GetCols() const { return mCols; }
    virtual void SetRows(int32_t rows) { mRows = rows; }
    virtual void SetCols(int32_t cols) { mCols = cols; }
    /// The current pack index (static and moving layers: then incremented).
    virtual int32_t GetResolvePackIndex() = 0;
    /// Decrements the pack index when it is above 0.
    virtual bool ReduceResolvePackIndex();
    virtual void AdditionResolveDatas(int32_t pack, int32_t row, int32_t col, int32_t attr) = 0;
    virtual std::map<int32_t, std::vector<PuzzleResolveData>>& GetResolveDatas() { return mResolvePacks; }
    virtual void ClearResolvePacks();

    bool InsideLayer(int32_t row, int32_t col) const { return row >= 0 && col >= 0 && row < mRows && col < mCols; }

protected:
    /// Index of (row, col), or -1 outside the layer or past `size` cells. Inline: every cell lookup
    /// of the rules passes here.
    int64_t CellIndex(int32_t row, int32_t col, std::size_t size) const {
        if (!InsideLayer(row, col)) return -1;
        const int64_t index = static_cast<int64_t>(col) + static_cast<int64_t>(row) * mCols;
        return index < static_cast<int64_t>(size) ? index : -1;
    }

    /// The pack `pack`, made empty when there is none yet (as mResolvePacks[pack]). A pack made anew
    /// gets room for the records of a common group at once instead of growing one by one.
    std::vector<PuzzleResolveData>& ResolvePack(int32_t pack) {
        constexpr std::size_t kPackRoom = 16;
        std::vector<PuzzleResolveData>& records = EntryKeepingNodes(mResolvePacks, mSparePacks, pack);
        if (records.capacity() == 0) records.reserve(kPackRoom);
        return records;
    }

    using ResolvePacks = std::map<int32_t, std::vector<PuzzleResolveData>>;

    int32_t mRows = 0;
    int32_t mCols = 0;
    ResolvePacks mResolvePacks;
    /// Nodes of packs cleared away, emptied, for the packs of the next moves.
    std::vector<ResolvePacks::node_type> mSparePacks;
    int32_t mResolvePackIndex = 0;
};

}  // namespace VeyGame
