#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VeyGame {

class CsvStream;

// An attack type number as a map key.
struct PrimaryKey {
    std::int32_t type;

    explicit PrimaryKey(std::int32_t value = 0) : type(value) {}
    bool operator<(const PrimaryKey& other) const { return type < other.type; }
};

// The attack values of the timed mode's PvP and PvE rounds: by the number of erased items and by
// attack type. Read from a CSV file; the server's PvE attack data replaces both tables.
class AttackConfig {
public:
    AttackConfig() : maxAttack(0) {}

    // Reads the file (heading, counts, heading, types); a file that does not open leaves the tables.
    void LoadCfg(const std::string& path);
    // Reads two lines; the second holds the values of counts 1, 2, 3 and so on.
    void LoadCountConfig(CsvStream& csv);
    // Reads two lines; the second holds the eight type fields.
    void LoadTypeConfig(CsvStream& csv);

    // The count's value; a count not in the table gives 0 at or below 0, else the largest value.
    int GetAttacksByCnt(int count) const;
    // The type's value, or 0.
    int GetAttacksByType(PrimaryKey type) const;

    std::map<std::int32_t, std::int32_t> attackByCount;
    std::int32_t maxAttack;
    std::map<PrimaryKey, std::int32_t> attackByType;
};

}  // namespace VeyGame
