#pragma once

// SIGINT and SIGTERM ask the run loop to stop after the frame in hand, so that a run ends as a
// closed window does: the last frame written when one was asked for, the engine shut down, exit 0.
// Installed before the window, they also stand in for the handlers the window library would add.
void ShellCatchStopSignals();
// True once SIGINT or SIGTERM arrived (or RequestShellStop was called).
bool ShellStopRequested();
// What the signal handlers do; for tests and for code that ends the run itself.
void RequestShellStop(bool stop = true);
