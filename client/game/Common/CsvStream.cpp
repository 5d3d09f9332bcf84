/*
 * Keeps one current line and the positions of its commas, and cuts fields out of it on request.
 * ReadLine gathers a whole line and passes it to ParseLine; both query methods then get a column's
 * range from FieldBounds, so they answer for the line parsed last.
 */
#include "CsvStream.h"

#include "DecimalText.h"

namespace VeyGame {

int CsvStream::Open(const std::string& path) {
    mFile.Close();
    return mFile.Open(path.c_str(), "rt") ? 1 : 0;
}

int CsvStream::Close() {
    mFile.Close();
    return 0;
}

void CsvStream::ParseLine(const std::string& text) {
    // The line ends at its first zero byte, as a C string would.
    const std::size_t zero = text.find('\0');
    mLine.assign(text, 0, zero);
    // At most two end characters are removed, enough for "\r\n".
    for (int i = 0; i < 2 && !mLine.empty(); ++i) {
        const char last = mLine.back();
        if (last != '\n' && last != '\r') {
            break;
        }
        mLine.pop_back();
    }
    mCommas.clear();
    for (std::size_t i = 0; i < mLine.size(); ++i) {
        if (mLine[i] == ',') {
            mCommas.push_back(i);
        }
    }
}

int CsvStream::ReadLine() {
    for (;;) {
        if (!mFile.IsOpen() || mFile.IsEnd() || mFile.IsError()) {
            return 0;
        }
        // The file stream hands out a long line in pieces; join them so a long line stays one
        // record instead of becoming a bogus second row.
        std::string text;
        std::string piece;
        do {
            if (!mFile.ReadLine(piece)) {
                break;
            }
            // A piece that does not end in a line feed is continued by the next one, unless the
            // file has ended.
            text += piece;
        } while (!piece.empty() && piece.back() != '\n' && !mFile.IsEnd());
        ParseLine(text);
        if (!mLine.empty()) {
            // A line gathered when a read error struck may be incomplete, so it is not reported.
            return mFile.IsError() ? 0 : 1;
        }
    }
}

bool CsvStream::FieldBounds(int column, std::size_t& begin, std::size_t& end) const {
    // There is one more column than commas: "a,b," has commas at 1 and 3, and column 2 is the
    // empty range from 4 to 4.
    if (column < 0 || column > GetSeparatorCount()) {
        return false;
    }
    const std::size_t index = static_cast<std::size_t>(column);
    begin = index == 0 ? 0 : mCommas[index - 1] + 1;
    end = index < mCommas.size() ? mCommas[index] : mLine.size();
    return true;
}

int CsvStream::QueryIntValue(int column, int& value) const {
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!FieldBounds(column, begin, end)) {
        return 0;
    }
    value = DecimalToInt(mLine.data() + begin, end - begin);
    return 1;
}

int CsvStream::QueryStringValue(int column, std::string& value) const {
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!FieldBounds(column, begin, end)) {
        return 0;
    }
    // The length check keeps a lone quote from serving as both ends.
    if (end - begin >= 2 && mLine[begin] == '"' && mLine[end - 1] == '"') {
        ++begin;
        --end;
    }
    value.assign(mLine, begin, end - begin);
    return 1;
}

}  // namespace VeyGame
