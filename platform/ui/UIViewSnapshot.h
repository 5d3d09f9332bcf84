#pragma once

#include <functional>

class Picture;

namespace ui {

class View;

// Draws a view tree into a picture of its frame's size times scale pixels, rows top first. The
// shell connects one that draws with the engine; tests may connect their own.
using ViewDrawer = std::function<bool(View& view, float scale, Picture* picture)>;
void SetViewDrawer(ViewDrawer drawer);

// A picture of view as it looks now, at scale pixels per point: through the connected drawer, else
// from the views' own colours and pictures (backgrounds, borders and image content; no text).
// False, the picture left alone, for a view without area or a scale not above 0.
bool RenderViewToPicture(View& view, float scale, Picture* picture);

}  // namespace ui
