#pragma once

#include <string>

#include "App/App.h"

namespace VeyGame {

// The entity framework with the item visual's double and the "VeyItem" template, the timed-mode
// tables of a fixture root (the working folder moves there), the player data and the round
// statistics; everything is released again by the destructor.
class HeadlessWorld {
public:
    explicit HeadlessWorld(const std::string& root);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // Adds the double's prototype and the "VeyItem" template to the entity manager.
    static void RegisterItemTemplate();

    Talum::App app;

private:
    std::string oldDir;
};

}  // namespace VeyGame
