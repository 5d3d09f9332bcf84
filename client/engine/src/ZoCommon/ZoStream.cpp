#include "ZoStream.h"

// The string Read and Write members belong to the binary value encoding and live with it.

int ZoStream::ReadLine(std::string& line) {
    line.clear();
    for (;;) {
        char byte = 0;
        if (Read(&byte, 1) == 0) byte = 0;
        if (byte == '\n') return 10;
        if (byte == 0) return 0;
        line.push_back(byte);
    }
}

void ZoStream::WriteLine(const std::string& line) {
    std::string text(line);
    text.push_back('\n');
    Write(&text[0], text.size());
}
