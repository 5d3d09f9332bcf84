#pragma once

#include <cstdio>
#include <string>

#include "ShellSettings.h"

// What the program does with its command line before anything starts.
constexpr int kShellRunProgram = -1;

// Reads argv into settings: "--help" or "-h" prints the usage on out and "--version" the version,
// both ending the program with 0; a bad option, an option missing its value or a resources folder
// that cannot be used is told on err and ends it with a non-zero code. Relative path options are
// made absolute against the folder the program started in (it changes into the resources folder
// later). Returns kShellRunProgram when the program should run, else the exit code.
int ShellReadCommandLine(int argc, char** argv, ShellSettings* settings, FILE* out, FILE* err);

// Why folder cannot serve as the resources folder, or empty when it can: it must be a readable
// folder holding a readable "ZoEngine.zoConfig".
std::string ShellResourcesProblem(const std::string& folder);
