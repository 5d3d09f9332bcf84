/*
 * Forwards each cover request to the shell's registered call, if there is one, and sets the stored
 * status back to 0 until CurrentStatus next polls the shell.
 */
#include "LoadingScene.h"

namespace VeyGame {

namespace {

LoadingScene::Cover& Registered() {
    static LoadingScene::Cover cover;
    return cover;
}

}  // namespace

bool LoadingScene::sLoadingHandled = false;
std::int32_t LoadingScene::sLoadingStatus = 0;

void LoadingScene::SetCover(const Cover& cover) { Registered() = cover; }

void LoadingScene::FadeInLoading() {
    // Takes down an earlier cover first; as this clears sLoadingHandled, the flag can only be set
    // after it.
    HideLoading();
    sLoadingHandled = true;
    if (Registered().fadeIn) Registered().fadeIn();
    sLoadingStatus = 0;
}

void LoadingScene::HideLoading() {
    sLoadingHandled = false;
    if (Registered().hide) Registered().hide();
    sLoadingStatus = 0;
}

void LoadingScene::FadeOutLoading() {
    if (Registered().fadeOut) Registered().fadeOut();
    sLoadingStatus = 0;
}

std::int32_t LoadingScene::CurrentStatus() {
    if (Registered().status) sLoadingStatus = Registered().status();
    return sLoadingStatus;
}

}  // namespace VeyGame
