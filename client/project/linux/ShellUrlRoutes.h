#pragma once

#include <functional>
#include <string>
#include <vector>

// The URL schemes of the game from the bundle's "CFBundleURLTypes".
std::vector<std::string> ShellUrlSchemes();
// Registers the game as the in-process app of its schemes: URLs opened for it reach handler with
// the id of the app that opened them.
void ShellUrlRoutesStart(const std::function<bool(const std::string& url, const std::string& source)>& handler);
void ShellUrlRoutesStop();
