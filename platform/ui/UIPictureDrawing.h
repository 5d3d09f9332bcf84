#pragma once

#include "UIGeometry.h"
#include "UIRenderer.h"
#include "UIView.h"

class Picture;

namespace ui {

// The picture's size in points (its pixels over its scale).
Size PictureSize(const Picture& picture);

// Where content of a size goes in bounds under mode; the aspect modes centre it.
Rect ContentRect(const Size& content, const Rect& bounds, ContentMode mode);

// Draws picture over dest (in the view's units, m to the screen), nine-sliced by its stretch caps:
// the caps keep their size and the point between them stretches; when dest is too small for the
// caps they are cut, never squashed (the left and top ones keep what fits). With clip, only what
// falls inside it is drawn, from the matching part of the picture.
void DrawPicture(Renderer& renderer, const Picture& picture, const Rect& dest, const Rect* clip, const Transform& m,
                 float alpha);

}  // namespace ui
