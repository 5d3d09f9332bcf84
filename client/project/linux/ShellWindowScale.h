#pragma once

// Where the game's picture lies in a window whose shape may differ from the picture's: scaled to the
// largest size that keeps its aspect and centred, with bars on the sides it leaves free.
struct ShellPictureRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// The picture's rectangle in a window, both sizes in the same units (window units for the mouse,
// drawable pixels for the blit). Empty when either size is not positive.
ShellPictureRect ShellFitPicture(float windowWidth, float windowHeight, float pictureWidth, float pictureHeight);

// The size in pixels a window first takes for a picture of design size: the design size where the
// usable area of the screen holds it, else the design size scaled down, aspect kept, until it fits.
// A usable size of 0 (unknown) takes the design size.
void ShellChooseWindowSize(int designWidth, int designHeight, int usableWidth, int usableHeight, int* width,
                           int* height);
