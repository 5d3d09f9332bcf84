/*
 * Passes a script's touches and picture requests on to the application's delegate, and maps render
 * points back to view points.
 */
#include "AppScriptHost.h"

#include "AppDelegate.h"
#include "ScreenGeometry.h"
#include "ViewController.h"

bool AppScriptHost::TakesTouches() const { return mDelegate->isInteractive(); }

// Handed over as a batch of one; TakesTouches is not checked here.
void AppScriptHost::Touch(const ShellTouch& touch) { mDelegate->viewController()->touchedProcess(&touch, 1); }

// True means only that the frame was queued; a failed write shows up later in PicturesNotWritten.
bool AppScriptHost::WriteFrame(const std::string& path) { return mDelegate->takeLastFrame(path); }

std::vector<std::string> AppScriptHost::PicturesNotWritten(bool wait) { return mDelegate->picturesNotWritten(wait); }

void AppScriptHost::ToViewPoint(float x, float y, float* viewX, float* viewY) const {
    // The touch path's way back: view points times the scale, less the render origin.
    float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GetRenderRectInPixels(rect);
    // A scale not above zero counts as 1, avoiding a division by zero. With scale 2 and origin 10,
    // x = 30 gives 20.
    const float scale = GetScreen().scale > 0.0f ? GetScreen().scale : 1.0f;
    *viewX = (x + rect[0]) / scale;
    *viewY = (y + rect[1]) / scale;
}
