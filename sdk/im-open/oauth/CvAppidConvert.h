#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The two forms of an app id: the decimal form of the web services ("%u") and the IM-app form
// "Ko" plus 8 upper-case hexadecimal digits. One record of two 12-byte fields.
class CCvAppidConvert {
public:
    // Fills both fields from either form; 1 when the text was one of them, else 0 (fields cleared).
    int InitWithAppId(const char* text);
    // At most 10 digits (the empty text counts).
    static bool IsConnectionAppId(const char* text);
    // "Ko" and exactly 8 hexadecimal digits of either case.
    static bool IsRvoAppId(const char* text);

    // Pairs (IM-app number, decimal number) of apps whose two forms differ: read once from the
    // app-id table file, lines of two decimal numbers; "#" starts a comment.
    static const std::vector<std::pair<uint32_t, uint32_t>>& Table();
    // Tests: reads the table file again on next use.
    static void ReloadTableForTests();

    char connectionAppId[12] = {0};
    char rvoAppId[12] = {0};
};

// The converter callers use; every object shares the one process-wide record, so the last
// conversion wins.
class CvAppidConvert {
public:
    bool InitWithAppId(const std::string& appId);
    // Empty when the decimal field is empty.
    std::string GetConnectionAppId() const;
    std::string GetRvoAppId() const;
};
