/*
 * Lets features switch worlds, pause the round and reach version texts and textures without
 * holding the game object. Each call looks up Game::self or ResManager::self afresh, and without
 * that object setters do nothing and getters return a neutral value. No state is kept here.
 */
#include "GameWorldHooks.h"

#include "FrameWork.h"
#include "Game.h"
#include "ResManager.h"
#include "WorldLoader.h"

namespace VeyGame {

namespace {
// The game object's loader; null without a game object.
WorldLoader* Loader() { return Game::self != nullptr ? Game::self->GetWorldLoader() : nullptr; }
}  // namespace

// Made on the first call and kept until the program ends, so the game object only registers and
// withdraws it and never deletes it.
GameWorldHooks& GameWorldHooks::Instance() {
    static GameWorldHooks hooks;
    return hooks;
}

void GameWorldHooks::Load(std::int32_t type, bool screened) {
    if (WorldLoader* loader = Loader()) loader->Load(type, screened);
}

void GameWorldHooks::EnterPuzzle() {
    if (WorldLoader* loader = Loader()) loader->EnterPuzzle();
}

// LOAD_NONE also stands for a missing game object, so callers need no separate test for one.
std::int32_t GameWorldHooks::CurrentType() const {
    const WorldLoader* loader = Loader();
    return loader != nullptr ? loader->GetCurrentType() : LOAD_NONE;
}

std::int32_t GameWorldHooks::EntryReason() const {
    const WorldLoader* loader = Loader();
    return loader != nullptr ? loader->GetEntryReason() : 0;
}

void GameWorldHooks::SetEntryReason(std::int32_t reason) {
    if (WorldLoader* loader = Loader()) loader->SetEntryReason(reason);
}

std::int32_t GameWorldHooks::BackToLevelMap() const {
    const WorldLoader* loader = Loader();
    return loader != nullptr ? loader->GetBackToLevelMap() : 0;
}

void GameWorldHooks::SetBackToLevelMap(std::int32_t value) {
    if (WorldLoader* loader = Loader()) loader->SetBackToLevelMap(value);
}

bool GameWorldHooks::StandAlone() const { return Game::self != nullptr && Game::self->mStandAlone != 0; }

void GameWorldHooks::ClearStandAlone() {
    if (Game::self != nullptr) Game::self->mStandAlone = 0;
}

bool GameWorldHooks::IsPaused() const { return Game::self != nullptr && Game::self->mPaused; }

// GamePause quiets the audio but sets no flag, so mPaused is set here. Game::Pause would stop the
// audio instead, and ResumeRound could not take it up again through GameResume.
void GameWorldHooks::PauseRound() {
    if (Game::self == nullptr) return;
    Game::self->GamePause();
    Game::self->mPaused = true;
}

void GameWorldHooks::ResumeRound() {
    if (Game::self == nullptr) return;
    Game::self->GameResume();
    Game::self->mPaused = false;
}

void GameWorldHooks::TimePause() {
    if (Game::self != nullptr) Game::self->TimePause();
}

void GameWorldHooks::TimeResume() {
    if (Game::self != nullptr) Game::self->TimeResume();
}

std::string GameWorldHooks::Version() const { return Game::self != nullptr ? Game::self->GetVersion() : std::string(); }

// Gives the text last read, not the file's present content; after new resources are installed,
// call LoadUpdateVersion first.
std::string GameWorldHooks::UpdateVersion() const {
    return Game::self != nullptr ? Game::self->GetUpdateVersion() : std::string();
}

void GameWorldHooks::LoadUpdateVersion() {
    if (Game::self != nullptr) Game::self->LoadUpateVersion();
}

void GameWorldHooks::SetChooseServer(const std::string& server) {
    if (Game::self != nullptr) Game::self->SetChooseServer(server);
}

// The loading and texture calls from here on depend on the resource manager alone and work without
// a game object.
void GameWorldHooks::ProcessLoginLoad() {
    if (ResManager::self != nullptr) ResManager::self->ProcessLoginLoad();
}

void GameWorldHooks::ProcessUpdateLoad(bool all) {
    if (ResManager::self != nullptr) ResManager::self->ProcessUpdateLoad(all);
}

void GameWorldHooks::UnloadTextures(std::int32_t budgetBytes) {
    if (ResManager::self != nullptr) ResManager::self->UnloadTextures(budgetBytes);
}

void GameWorldHooks::ReloadTextures() {
    if (ResManager::self != nullptr) ResManager::self->ReloadTextures();
}

std::int64_t GameWorldHooks::FrameNow() const { return ubxFrameWorkNow(); }

}  // namespace VeyGame
