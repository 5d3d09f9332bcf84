#pragma once

// The drawn faces of the pages' panels and pictures, for the page tests: a control that stands for a card,
// a board, a mat or a road shows a frame of the pages' sprite files, not a flat fill.
#include <cstdint>

#include <gtest/gtest.h>

#include "Zo2DSAssetFileMgr.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "ZoGUIControl.h"
#include "ZoGUIFrameRef.h"

namespace PageTest {

// The sprite file of the notice panels' faces (a card, a board under its title strip, a picture's mat, a
// boss's card) and the pet map's road pieces.
inline constexpr const char* kNoticePanels = "NoticePanels.zoSprite";

// The frame called name of the sprite file under "UI/Sprite/Menu/", or the invalid frame.
inline ZoGUIFrameRef NamedMenuFrame(const char* file, const char* name) {
    Zo2DSFrameFileMgr* files = Zo2DSFrameFileMgr::sInstance;
    const std::uint32_t index = files->GetFileID("UI/Sprite/Menu/", file, true);
    if (index == Zo2DSAssetFileMgr::kInvalidIndex || files->GetFile(index) == nullptr) return ZoGUIFrameRef::Invalid;
    const int frame = files->GetFile(index)->GetAssetID(name);
    return frame < 0 ? ZoGUIFrameRef::Invalid : ZoGUIFrameRef(index, std::uint32_t(frame));
}

// Whether the control shows the frame called name of that file as its one background picture, untinted,
// with no flat colour filled under it.
inline ::testing::AssertionResult ShowsFace(const ZoGUIControl* control, const char* file, const char* name) {
    if (control == nullptr) return ::testing::AssertionFailure() << "no control";
    const ZoGUIFrameRef face = NamedMenuFrame(file, name);
    if (face == ZoGUIFrameRef::Invalid)
        return ::testing::AssertionFailure() << file << " has no frame \"" << name << "\"";
    if (control->mBackFrames.size() != 1)
        return ::testing::AssertionFailure()
               << control->mName << " shows " << control->mBackFrames.size() << " pictures";
    const ZoGUIFrameRefWrap& shown = control->mBackFrames[0];
    if (shown.mFrame != face)
        return ::testing::AssertionFailure()
               << control->mName << " shows frame " << shown.mFrame.mFrameID << " of file " << shown.mFrame.mFrameFile
               << ", not \"" << name << "\" of " << file;
    if (shown.mColor.r != 1.0f || shown.mColor.g != 1.0f || shown.mColor.b != 1.0f)
        return ::testing::AssertionFailure() << control->mName << " tints its face";
    if (control->mDrawColor) return ::testing::AssertionFailure() << control->mName << " fills a flat colour as well";
    return ::testing::AssertionSuccess();
}

}  // namespace PageTest
