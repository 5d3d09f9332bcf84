#pragma once

// The line that tells when the first frame is drawn, for whoever times a start (the start-up
// benchmark, which starts the program and the bare EGL program with the variable set): with the
// environment variable set to anything but nothing, the program writes the line on standard output
// once its first frame is drawn, and the bare program once its one clear is.
constexpr char kShellFirstFrameVariable[] = "VEYGAME_FIRST_FRAME_LINE";
constexpr char kShellFirstFrameLine[] = "first frame drawn";
