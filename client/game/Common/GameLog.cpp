/*
 * Keeps text lines in panels keyed by id and draws the stored text again on each Render. A panel
 * has to be created first, since text for an unknown id is dropped. Formatted text passes through
 * the string overload to the panel's SetLog, which replaces that line.
 */
#include "GameLog.h"

#include <cstdarg>
#include <cstdio>

#include "SystemUtil.h"
#include "ZoFontImpl.h"
#include "ZoVector2.h"
#include "ubxFile.h"

namespace VeyGame {

GameScreenLog::GameScreenLog(const ZoRect& rect) : mFontInfo(0, 16, 0, 0), mVisible(true), mRect(rect) {
    mFontDraw.mDrawFlag = 1;
    mFontDraw.mShadowOrien = 0;
    mFontDraw.mShadowWidth = 2;
    mFontDraw.mStrokeWidth = 1;
}

void GameScreenLog::SetLog(int line, const std::string& text) {
    if (line < 1) {
        return;
    }
    if (mLines.size() < std::size_t(line)) {
        mLines.resize(std::size_t(line));
    }
    mLines[std::size_t(line) - 1] = text;
}

void GameScreenLog::Render() {
    if (!mVisible || !SystemUtil::IsSystemFontReady() || mLines.empty() || ZoFontImpl::sInstance == nullptr) {
        return;
    }
    // The rectangle's height is one line's pitch: with top 100 and bottom 120, the third line
    // spans 140 to 160, below mRect.
    const std::int32_t pitch = mRect.bottom - mRect.top;
    for (std::size_t i = 0; i < mLines.size(); ++i) {
        const std::int32_t top = mRect.top + std::int32_t(i) * pitch;
        ZoFontImpl::sInstance->DrawTextA(mLines[i], mFontInfo, mFontDraw,
                                         ZoRect(mRect.left, top, mRect.right, top + pitch), true, false, ZoVector2());
    }
}

GameLog::GameLog() {
    char folder[256];
    if (ubxGetAppDirectory("/Library/Caches/", "Log/", folder, sizeof folder) == 0) {
        ubxCreateDirectories(folder);
    }
}

GameLog::~GameLog() {}

void GameLog::CreateScreenLog(int id, int x, int y, int width, int height) {
    if (mPanels.count(id) != 0) {
        return;
    }
    // The entry is filled as soon as it is inserted; Render dereferences each one without a null
    // check.
    mPanels[id].reset(new GameScreenLog(ZoRect(x, y, x + width, y + height)));
}

void GameLog::SetScreenLog(int id, int line, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format != nullptr ? format : "", args);
    va_end(args);
    // The explicit std::string selects the other overload; passing the char array would call this
    // one again without end.
    SetScreenLog(id, line, std::string(text));
}

void GameLog::SetScreenLog(int id, int line, const std::string& text) {
    if (GameScreenLog* panel = GetScreenLog(id)) {
        panel->SetLog(line, text);
    }
}

void GameLog::Render() {
    for (auto& entry : mPanels) {
        entry.second->Render();
    }
}

GameScreenLog* GameLog::GetScreenLog(int id) const {
    auto it = mPanels.find(id);
    return it != mPanels.end() ? it->second.get() : nullptr;
}

}  // namespace VeyGame
