#pragma once

#include <cstdint>
#include <string>

class WebView;

// What the game hears from the in-game web view.
class GameWebViewEvents {
public:
    virtual ~GameWebViewEvents() {}
    // A request whose URL holds the game's marker; the load goes ahead either way.
    virtual void OnWebRequest(const std::string& url) = 0;
    virtual void OnWebFinish() = 0;
    virtual void OnWebFail(int32_t code) = 0;
};

// Where the shell hands its in-game web view to the game at launch, so the game never includes a
// shell header. Neither pointer is owned; both may be null. Main thread.
namespace GameWebViewHook {

void SetView(WebView* view);
WebView* GetView();
void SetEvents(GameWebViewEvents* events);
GameWebViewEvents* GetEvents();

}  // namespace GameWebViewHook
