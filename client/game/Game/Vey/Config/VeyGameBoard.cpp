// Board layout, pieces, skins and new-board generation.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ConfigCenter.h"
#include "ConfigText.h"
#include "DeviceAdaptor.h"
#include "VeyGameTableRead.h"

namespace VeyGame {

void VeyGameConfig::LoadGridConfig() {
    ReadSingle("BoardInfo", boardInfo);
    touchParams[0] = 0.0f;
    touchParams[1] = boardInfo.touchMotion1;
    touchParams[2] = boardInfo.touchMotion2;
    // The angle is turned from degrees into radians and kept as a slope: 45 is stored as about 1.0
    // and 30 as about 0.577.
    touchParams[3] = std::tan(boardInfo.slideAngle * 3.1415927f / 180.0f);
    touchParams[4] = boardInfo.slideDistance;

    LoadRows("DispelFile", comboAdds);
}

// Call this once after each LoadGridConfig. The cell sizes are computed from the unchanged design
// values, but the origin is overwritten in place, so a second call would adapt an already adapted
// origin. Both parameters are ignored.
void VeyGameConfig::AdoptGridConfig(int, int) {
    const DeviceAdaptor* adaptor = ConfigCenter::self != nullptr ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    // Without a device adaptation the design pixels are the screen's.
    const float scale = adaptor != nullptr ? adaptor->GetScale() : 1.0f;
    cellWidth = scale * static_cast<float>(boardInfo.cellWidth);
    cellHeight = scale * static_cast<float>(boardInfo.cellHeight);
    if (adaptor != nullptr) {
        const AdaptorPoint corner = adaptor->GetAdaptorPos(boardInfo.originX, boardInfo.originY);
        boardInfo.originX = static_cast<std::int32_t>(corner.x);
        boardInfo.originY = static_cast<std::int32_t>(corner.y);
    }
}

// Gives the centre of the cell as (x, y), although the arguments are row first. With origin x 10
// and cell width 80, column 2 gives 10 + 160 + 40 = 210.
std::pair<float, float> VeyGameConfig::GridToWorld(int row, int column) const {
    return {static_cast<float>(boardInfo.originX) + static_cast<float>(column) * cellWidth + cellWidth / 2,
            static_cast<float>(boardInfo.originY) + static_cast<float>(row) * cellHeight + cellHeight / 2};
}

std::pair<int, int> VeyGameConfig::WorldToGrid(int x, int y) const {
    // No layout loaded: no cell to divide by.
    if (x < boardInfo.originX || y < boardInfo.originY || cellWidth <= 0.0f || cellHeight <= 0.0f) {
        // Such points must be turned away before the division: one pixel left of the origin would
        // be -1 / 80, which truncates to column 0.
        return {-1, -1};
    }
    // The result is (row, column), so y comes first. There is no upper limit here; a point beyond
    // the last cell gives an index outside the board, which the caller has to check.
    return {static_cast<int>(static_cast<float>(y - boardInfo.originY) / cellHeight),
            static_cast<int>(static_cast<float>(x - boardInfo.originX) / cellWidth)};
}

void VeyGameConfig::LoadItemConfig() {
    ReadTable<ChessUnit>("ChessConfig", [this](const ChessUnit& unit) {
        // The first row with an id wins. Testing before the allocation also keeps a repeated load
        // from replacing, and so leaking, records whose pointers GetItem has handed out.
        if (items.count(unit.id) != 0) {
            return;
        }
        items[unit.id] =
            new ChessData{unit.id, FixedText(unit.name), FixedText(unit.actionFolder), FixedText(unit.actionFile)};
    });
}

const VeyGameConfig::ChessData* VeyGameConfig::GetItem(int id) const {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

void VeyGameConfig::LoadSkinModules() {
    // Reloading ends the life of the elements, so pointers from GetSkinModule must not be kept
    // across this call.
    skinModules.clear();
    ReadTable<SkinUnit>("SkinConfig", [this](const SkinUnit& unit) {
        skinModules.push_back(FileLocation{FixedText(unit.folder), FixedText(unit.fileName)});
    });
}

const VeyGameConfig::FileLocation* VeyGameConfig::GetSkinModule(int index) const {
    if (skinModules.empty()) {
        return nullptr;
    }
    if (index >= 0 && static_cast<std::size_t>(index) < skinModules.size()) {
        return &skinModules[static_cast<std::size_t>(index)];
    }
    // An index out of range falls back to the first skin; null is returned only when no skin is
    // loaded.
    return &skinModules.front();
}

VeyGameConfig::GenerateConfig VeyGameConfig::MakeGenerateRule(std::int32_t valueBelow, std::int32_t minValue4,
                                                              const char* weights) {
    GenerateConfig rule{valueBelow, minValue4, {}};
    // Empty fields between commas are skipped, as the tables have always been read.
    std::string text(weights);
    // Running sums are stored so that one roll can pick an entry: "10,20,30" becomes 10, 30, 60. A
    // skipped empty field moves later weights forward, so "10,,30" becomes 10, 40.
    std::int32_t sum = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        if (comma > at) {
            sum += std::atoi(text.substr(at, comma - at).c_str());
            rule.cumulativeWeights.push_back(sum);
        }
        // After the last field this is size + 1, which ends the loop; the <= above lets a text
        // without a trailing comma keep its last field.
        at = comma + 1;
    }
    return rule;
}

void VeyGameConfig::LoadGenerateConfig() {
    generateRules.clear();
    ReadTable<GenerateUnit>("GenerateConfig", [this](const GenerateUnit& unit) {
        generateRules.push_back(MakeGenerateRule(unit.valueBelow, unit.minValue4, FixedText(unit.weights).c_str()));
    });
}

int VeyGameConfig::GetInitItemNum(int achValue3, int achValue4) const {
    for (const GenerateConfig& rule : generateRules) {
        // A rule with minValue4 below 1 never matches. With valueBelow 1000 and minValue4 5, the
        // values 500 and 5 give 6, while 1000 and 5 fail this rule.
        if (rule.valueBelow > achValue3 && rule.minValue4 >= 1 && rule.minValue4 <= achValue4) {
            return 6;
        }
    }
    return 7;
}

int VeyGameConfig::GetInitBlockNum(int achValue3, int roll) const {
    for (const GenerateConfig& rule : generateRules) {
        if (rule.valueBelow <= achValue3) {
            continue;
        }
        for (std::size_t i = 0; i < rule.cumulativeWeights.size(); ++i) {
            // With sums 10, 30, 60 a roll of 9 gives 1, 10 gives 2 and 59 gives 3. A roll of 60
            // exceeds this rule and goes on to the next one that fits, so the order of the table's
            // rows matters; 1 is the result when none is left.
            if (rule.cumulativeWeights[i] > roll) {
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 1;
}

}  // namespace VeyGame
