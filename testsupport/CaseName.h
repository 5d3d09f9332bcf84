#pragma once

#include <cctype>
#include <string>

namespace TestSupport {

// A test name made of a case's words: their letters and digits, each word capitalised.
inline std::string CaseName(const std::string& what) {
    std::string name;
    bool start = true;
    for (char c : what) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            start = true;
            continue;
        }
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        start = false;
    }
    return name;
}

}  // namespace TestSupport
