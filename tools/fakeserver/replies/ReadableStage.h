#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CSPKG.h"

// A level stage as the readable stage files of the rules' tests write it (one "KEY|field|..." line
// each), read only as far as the server sends it: the stage configuration (751) and the stage
// summary (1217). The cells stay the texts the client's cell parser reads.
struct ReadableStage {
    struct Condition {
        std::uint16_t type = 0;
        std::uint32_t value1 = 0;
        std::uint32_t value2 = 0;
    };
    struct Setting {
        std::uint16_t key = 0;
        std::uint16_t value = 0;
    };

    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    std::uint16_t chessCount = 0;
    std::uint16_t boardType = 0;  // 0 square, 1 tall, 2 time limit, 3 soda
    std::uint16_t sodaLine = 0;
    std::string newGuide;
    std::uint32_t scores[3] = {0, 0, 0};
    std::vector<Setting> settings;
    std::vector<Condition> conditions;
    std::vector<std::string> cells;  // rows x columns, row by row

    // Reads a stage file's text; false with a line in error when a board line is missing or the
    // board is larger than the configuration record holds.
    bool Parse(const std::string& text, std::string* error);
    bool Load(const std::string& path, std::string* error);

    // The stage's configuration (751's record) with a boss entry.
    void FillConfig(PkgCS::StageConfigNewData& config, std::uint32_t bossId) const;
    // The stage's summary: id, guide flag, stars, conditions, boss and board type.
    void FillSummary(PkgCS::StageSimpleInfo& info, std::uint16_t stageId, bool guide, std::uint32_t bossId) const;
};
