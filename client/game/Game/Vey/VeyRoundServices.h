#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Singleton.h"
#include "VeyGameTypes.h"

namespace VeyGame {

// The timed round's debug recorder. So far it keeps the board to resume: cells in row order with
// remainCols columns.
class Recorder : public Talum::Singleton<Recorder> {
public:
    std::vector<GridInfo> remainCells;
    int remainCols = 0;
};

// The timed round's service factory. So far it counts its start-up.
class VeyGameAngle : public Talum::Singleton<VeyGameAngle> {
public:
    void Initialize() { ++mInitializeCalls; }
    std::int32_t mInitializeCalls = 0;
};

// The timed round's global pet-skill data. So far it holds the gold-increase value that the
// gold-increase pet skill checks.
class SkillGlabolData : public Talum::Singleton<SkillGlabolData> {
public:
    std::int32_t mGoldIncrease = 0;
};

// Base of the timed round's skill factories, kept by name for the whole run.
class BaseFactory {
public:
    virtual ~BaseFactory() {}

    // Deletes every registered factory and empties the registry.
    static void Release();

    // Owned factories by name.
    static std::map<std::string, BaseFactory*> s_Factorys;
};

}  // namespace VeyGame
