#pragma once

#include <string>
#include <vector>

#include "Core/FileStream.h"

namespace VeyGame {

// Reads a comma-separated text file line by line and hands out the fields of the current line by
// column: field 0 is the text before the first comma, field k the text after comma k-1. No header,
// no quoting of separators, no escapes; a field wrapped in double quotes loses them.
class CsvStream {
public:
    CsvStream() = default;
    CsvStream(const CsvStream&) = delete;
    CsvStream& operator=(const CsvStream&) = delete;

    // Closes any open file, then opens path for text reading (update folder first, then the
    // resources). 1 when open, else 0.
    int Open(const std::string& path);
    // Always 0.
    int Close();
    // Reads the next non-empty line, skipping empty ones; a physical line of any length is one
    // record. 1 when a line was read, 0 at the end of the file or on a read error.
    int ReadLine();
    // Stores the field's decimal value (atoi's reading, saturated to the int range) and returns 1;
    // 0 and value untouched for a column outside the line.
    int QueryIntValue(int column, int& value) const;
    // Stores the field's text and returns 1; 0 and value untouched for a column outside the line.
    int QueryStringValue(int column, std::string& value) const;

    // Commas in the current line.
    int GetSeparatorCount() const { return static_cast<int>(mCommas.size()); }
    // The current line without its line end.
    const std::string& GetLine() const { return mLine; }

    // Splits text as the current line (commas counted, the line end removed).
    void ParseLine(const std::string& text);

private:
    bool FieldBounds(int column, std::size_t& begin, std::size_t& end) const;

    std::string mLine;
    std::vector<std::size_t> mCommas;
    Talum::FileStream mFile;
};

}  // namespace VeyGame
