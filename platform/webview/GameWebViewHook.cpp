/*
 * Keeps two process-wide pointers, null until set, through which one side leaves objects for the
 * other to fetch.
 */
#include "GameWebViewHook.h"

namespace GameWebViewHook {
namespace {

WebView* gView = nullptr;
GameWebViewEvents* gEvents = nullptr;

}  // namespace

void SetView(WebView* view) { gView = view; }
WebView* GetView() { return gView; }
void SetEvents(GameWebViewEvents* events) { gEvents = events; }
GameWebViewEvents* GetEvents() { return gEvents; }

}  // namespace GameWebViewHook
