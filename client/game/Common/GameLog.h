#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Singleton.h"
#include "ZoFontDraw.h"
#include "ZoFontInfo.h"
#include "ZoRectangle.h"

namespace VeyGame {

// One on-screen log panel: numbered lines drawn one under the other, the panel's height apart.
class GameScreenLog {
public:
    // rect in screen pixels: left, top, right, bottom.
    explicit GameScreenLog(const ZoRect& rect);

    // Line numbers start at 1; missing lines before it become empty. A number below 1 is ignored.
    void SetLog(int line, const std::string& text);
    // Nothing while hidden, before the system font is ready, or without lines.
    void Render();

    std::vector<std::string> mLines;
    ZoFontInfo mFontInfo;
    ZoFontDraw mFontDraw;
    bool mVisible;
    ZoRect mRect;
};

// The developer log: numbered text panels drawn over the game after the interface. It writes no
// files; it only makes the folder "Log/" under the caches folder. Main thread only.
class GameLog : public Talum::Singleton<GameLog> {
public:
    GameLog();
    ~GameLog() override;
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

    // A panel at x, y of width by height pixels under id, unless id already has one.
    void CreateScreenLog(int id, int x, int y, int width, int height);
    // Formats printf-style (a longer result is cut to 511 bytes) and sets the line of panel id;
    // nothing when there is no such panel.
    void SetScreenLog(int id, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void SetScreenLog(int id, int line, const std::string& text);
    // Every panel in ascending id order.
    void Render();

    // The panel of id, null when none (owned by the log).
    GameScreenLog* GetScreenLog(int id) const;

private:
    std::map<int, std::unique_ptr<GameScreenLog>> mPanels;
};

}  // namespace VeyGame
