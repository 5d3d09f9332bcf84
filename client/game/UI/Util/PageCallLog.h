#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace VeyGame {

// The operations a page was asked for, oldest first, written as "Name" or "Name(arguments)". The
// pages that so far only take orders keep one, so that their drivers can be checked.
class PageCallLog {
public:
    void Record(std::string call) { mCalls.push_back(std::move(call)); }
    // How often exactly this call (name and arguments) was recorded.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(mCalls.begin(), mCalls.end(), call));
    }
    bool Has(const std::string& call) const { return Count(call) > 0; }
    void ClearCalls() { mCalls.clear(); }

    std::vector<std::string> mCalls;
};

}  // namespace VeyGame
