#pragma once

namespace VeyGame {

// Pointer to the value stored under key, or null: the tables answer lookups without errors.
template <class Map, class Key>
auto FindEntry(Map& map, const Key& key) -> decltype(&map.begin()->second) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace VeyGame
