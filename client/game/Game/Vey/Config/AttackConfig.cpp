/*
 * Fills two attack tables from one CSV stream and answers lookups in them. LoadCfg passes the same
 * open stream first to LoadCountConfig and then to LoadTypeConfig; each takes the next two lines,
 * so the order of the calls must match the file. The lookups read the maps and use a fallback when
 * a key is absent.
 */
#include "AttackConfig.h"

#include <algorithm>

#include "CsvStream.h"

namespace VeyGame {

namespace {

// The attack types that each field of the type line sets.
struct TypeField {
    int field;
    std::int32_t types[5];
    // Needed because short lists are padded with zeros: {9} is stored as 9, 0, 0, 0, 0, and
    // reading all five would overwrite type 0.
    int count;
};

constexpr TypeField kTypeFields[] = {
    {0, {0, 1, 2, 3, 4}, 5},
    {1, {5, 6, 7}, 3},
    {2, {9}, 1},
    {3, {12}, 1},
    {4, {10}, 1},
    {5, {11}, 1},
    {6, {16}, 1},
    {7, {13}, 1},
};

}  // namespace

void AttackConfig::LoadCfg(const std::string& path) {
    CsvStream csv;
    if (csv.Open(path) == 0) {
        return;
    }
    LoadCountConfig(csv);
    LoadTypeConfig(csv);
    csv.Close();
}

void AttackConfig::LoadCountConfig(CsvStream& csv) {
    attackByCount.clear();
    maxAttack = 0;
    csv.ReadLine();
    if (csv.ReadLine() == 0) {
        return;
    }
    // Two separators mean three fields, hence <=: "3,5,9" fills counts 1 to 3 and sets maxAttack
    // to 9, which GetAttacksByCnt(10) then returns.
    for (int k = 0; k <= csv.GetSeparatorCount(); ++k) {
        int value = 0;
        csv.QueryIntValue(k, value);
        attackByCount[k + 1] = value;
        maxAttack = std::max(maxAttack, value);
    }
}

void AttackConfig::LoadTypeConfig(CsvStream& csv) {
    attackByType.clear();
    csv.ReadLine();
    if (csv.ReadLine() == 0) {
        return;
    }
    // A field the line lacks leaves the previous field's value.
    int value = 0;
    for (const TypeField& entry : kTypeFields) {
        csv.QueryIntValue(entry.field, value);
        for (int t = 0; t < entry.count; ++t) {
            attackByType[PrimaryKey(entry.types[t])] = value;
        }
    }
}

int AttackConfig::GetAttacksByCnt(int count) const {
    const auto found = attackByCount.find(count);
    if (found != attackByCount.end()) {
        return found->second;
    }
    return count <= 0 ? 0 : maxAttack;
}

int AttackConfig::GetAttacksByType(PrimaryKey type) const {
    const auto found = attackByType.find(type);
    return found == attackByType.end() ? 0 : found->second;
}

}  // namespace VeyGame
