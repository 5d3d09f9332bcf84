#pragma once

#include "ZoStream.h"

// A reading stream over another that remembers whether any read came short, so that loaders of
// binary sprite files stop at the end of the data whatever a count in the file says.
class Zo2DSReadStream : public ZoStream {
public:
    // source is not owned and must outlive this stream.
    explicit Zo2DSReadStream(ZoStream* source) : mSource(source), mShort(false) {}

    using ZoStream::Read;
    using ZoStream::Write;
    unsigned long Read(void* buffer, unsigned long count) override {
        unsigned long got = mSource->Read(buffer, count);
        if (got < count) {
            mShort = true;
        }
        return got;
    }
    // Reading only: nothing is written.
    unsigned long Write(void*, unsigned long) override { return 0; }
    unsigned long Skip(unsigned long count) override { return mSource->Skip(count); }

    // True once a read returned fewer bytes than asked for.
    bool WasShort() const { return mShort; }
    // The rule of every binary sprite file: its data must end exactly where its counts say. False
    // when a read came short or a byte is left after the last value (that byte is consumed).
    bool EndedExactly() {
        char extra;
        return !mShort && mSource->Read(&extra, 1) == 0;
    }

private:
    ZoStream* mSource;
    bool mShort;
};
