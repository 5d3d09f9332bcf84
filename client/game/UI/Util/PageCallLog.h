#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace VeyGame {

// The operations a page was asked for, oldest first, written as "Name" or "Name(arguments)". The
// pages that so far only take orders keep one, so that their drivers can be checked.
class PageCallLog {
public:
    void Record(std::string call) { mCalls.push_back(std::move(call)); }
    // Records "name" or "name(a,b,...)": numbers in decimal, bools as 1 or 0, texts as they are.
    template <class... Args>
    void RecordCall(const char* name, const Args&... args) {
        std::ostringstream call;
        call << name;
        if constexpr (sizeof...(Args) > 0) {
            const char* separator = "(";
            ((call << separator << Text(args), separator = ","), ...);
            call << ")";
        }
        Record(call.str());
    }
    // How often exactly this call (name and arguments) was recorded.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(mCalls.begin(), mCalls.end(), call));
    }
    bool Has(const std::string& call) const { return Count(call) > 0; }
    void ClearCalls() { mCalls.clear(); }

    std::vector<std::string> mCalls;

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "1" : "0";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else {
            return std::string(value);
        }
    }
};

}  // namespace VeyGame
