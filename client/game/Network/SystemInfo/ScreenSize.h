#pragma once

// size[0], size[1] := the main screen's width and height in pixels (0 x 0 without a screen).
void GetScreenSize(float* size);
