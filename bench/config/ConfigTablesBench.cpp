// The configuration centre loading its tables group by group, against the bare cost of reading the
// same table files into one buffer each with one read.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "XpkBinLoader.h"

namespace {

// The table files of the groups below, as the centre names them.
const char* const kTableFiles[] = {
    "TextConfig.bin", "C_GameConfig.bin", "AdaptorConfig.bin", "SoundDataConfig.bin", "ShareDataConfig.bin",
    "LBSMessageCfg.bin", "RankDataCp.bin", "RankMaskCostCp.bin", "RankDataKo.bin", "RankMaskCostKo.bin",
    "AchievementSpecialConfig.bin", "AchievementSpCSConfig.bin", "PVPConversation.bin", "PVPPredefine.bin",
    "BattleConfig.bin", "SkillCfg_C.bin", "PetSkillGridCfg_C.bin", "PetSkillCondition_C.bin", "PetSkillEffect_C.bin",
    "PetSkillLevelCfg_C.bin", "SnakeEffectData_C.bin", "PetTypeCfg_C.bin", "ShieldData.bin", "LoginTipData.bin",
    "StoreBuyScore_C.bin", "BackFlowPlayerRewardCfg.bin", "NewGuideLoginGift.bin", "PuzzleBigMapItem.bin",
    "PuzzleStageItem.bin", "SmallMapInfo.bin", "MapLevelInfo.bin", "MapLevelRoadInfo.bin", "MapBackInfo.bin",
    "MapActorInfo.bin", "MapLockInfo.bin", "MapCloudInfo.bin",
    // the timed mode's set (group 0x8) through its file-path table
    "C_FilePathConfig.bin", "VG_BoardInfo.bin", "VG_Dispel.bin", "VG_Chess.bin", "VG_Skin.bin", "VG_ComboScore.bin",
    "VG_Level.bin", "VG_Item.bin", "VG_PuzzleProp.bin", "VG_PuzzleBuyLastStep.bin", "VG_StageScore.bin", "VG_Shop.bin",
    "VG_PuzzleShopProp.bin", "VG_Exp.bin", "VG_RankLevel.bin", "VG_Diamond.bin", "VG_Kernel.bin", "VG_Generate.bin",
    "VG_Iap.bin", "VG_ComboTime.bin", "VG_SendMessage.bin", "VG_Achievement.bin", "VG_Pve.bin", "VG_RandomItem.bin",
    "VG_RandomItemType.bin", "VG_RandomItemProperty.bin", "VG_RandomItemPrice.bin", "VG_PuzzlePass.bin",
    "VG_PuzzleStageGoldBonus.bin", "VG_PuzzleGoldBonus.bin", "VG_PuzzleFirstFinishReward.bin",
    "VG_StageRandomItem.bin"};

// Files outside the generated folder that the groups read (the timed mode's attack table).
const char* const kOtherFiles[] = {"Config/AttackConfig.csv"};

// The table paths are relative, so the working directory has to be the resources folder. The
// change holds for the whole process, not just for the calling benchmark.
bool EnterResources() { return chdir(VEYGAME_RESOURCES_DIR) == 0; }

// Every iteration builds a new centre and a new loader, so no table loaded in one pass is there
// for the next. Making and destroying both is part of the measured time.
void BM_CentreLoadsItsTables(benchmark::State& state) {
    if (!EnterResources()) {
        state.SkipWithError("no resources folder");
        return;
    }
    std::size_t peak = 0;
    for (auto _ : state) {
        VeyGame::ConfigCenter centre;
        // The centre lives on the stack of this iteration, and the global pointer is set before
        // the first load and cleared before the object goes out of scope, so that it never
        // outlasts it.
        VeyGame::ConfigCenter::self = &centre;
        VeyGame::XpkBinLoader::Create();
        for (std::uint32_t bit : VeyGame::ConfigCenter::StartupLoadOrder()) {
            centre.LoadConfig(bit);
        }
        benchmark::DoNotOptimize(centre.IsUsable());
        // Read before the loader is deleted, as the figure belongs to that loader; the maximum
        // carries it across iterations.
        peak = std::max(peak, VeyGame::XpkBinLoader::self->GetPeakBufferBytes());
        delete VeyGame::XpkBinLoader::self;
        VeyGame::XpkBinLoader::self = nullptr;
        VeyGame::ConfigCenter::self = nullptr;
    }
    state.counters["peak_bytes_held"] = static_cast<double>(peak);
}
BENCHMARK(BM_CentreLoadsItsTables)->Unit(benchmark::kMicrosecond);

void BM_ReadFilesIntoOneBufferEach(benchmark::State& state) {
    if (!EnterResources()) {
        state.SkipWithError("no resources folder");
        return;
    }
    std::size_t peak = 0;
    std::size_t total = 0;
    // The paths are put together ahead of the loop to keep the string work out of the timing.
    std::vector<std::string> paths;
    for (const char* name : kTableFiles) {
        paths.push_back(std::string("GenedBin/client/") + name);
    }
    paths.insert(paths.end(), std::begin(kOtherFiles), std::end(kOtherFiles));
    for (auto _ : state) {
        // Reset on each pass so that the counter gives the bytes of one pass, however many
        // iterations run.
        total = 0;
        for (const std::string& path : paths) {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            if (file == nullptr) {
                // A file that does not open is passed over without an error and shows only as a
                // smaller bytes_read.
                continue;
            }
            std::fseek(file, 0, SEEK_END);
            const long size = std::ftell(file);
            // Without going back to the start, the read would begin at the end of the file and
            // return nothing.
            std::fseek(file, 0, SEEK_SET);
            // This form of new leaves the bytes uninitialised, so no clearing is added to the cost
            // of the read. The buffer is released before the next file is opened.
            std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(size)]);
            benchmark::DoNotOptimize(std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file));
            std::fclose(file);
            // With one buffer alive at a time, the peak is the largest single file: sizes of 100,
            // 300 and 200 bytes give a peak of 300 and a total of 600.
            peak = std::max(peak, static_cast<std::size_t>(size));
            total += static_cast<std::size_t>(size);
        }
    }
    state.counters["peak_bytes_held"] = static_cast<double>(peak);
    state.counters["bytes_read"] = static_cast<double>(total);
}
// The same unit as the centre's benchmark, so the two times can be set side by side.
BENCHMARK(BM_ReadFilesIntoOneBufferEach)->Unit(benchmark::kMicrosecond);

}  // namespace
