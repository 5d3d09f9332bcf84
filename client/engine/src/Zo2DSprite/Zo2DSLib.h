#pragma once

// Starts and stops the whole 2D sprite library in one call each: the drawing utility, the render
// step, the four sprite file managers, the sprite texture cache, the file tables of the resource
// meta file "2DSResource.meta" and the art fonts. Main thread, after the renderer has started.
class Zo2DSLib {
public:
    // Creates what does not exist yet, appends the meta sections to the tables and loads the art
    // fonts. A missing or unreadable meta file leaves the tables empty; nothing is reported.
    static void Init();
    // Deletes every singleton of the library; each sInstance is null afterwards.
    static void ShutDown();
};
