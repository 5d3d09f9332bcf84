#pragma once

#include <cstdint>

#include "ZoBinHelper.h"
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

    // A counted list in the binary sprite files: a count, then that many items, each made by
    // make() and read by its LoadBin; every complete item goes to keep (which takes it over). The
    // count is believed only as far as the data goes: an item cut short is deleted and the answer
    // is false.
    template <class Make, class Keep>
    bool ReadList(Make make, Keep keep) {
        uint32_t count = 0;
        if (!ZoBinHelper::ImportValue(this, count)) {
            return false;
        }
        for (uint32_t i = 0; i < count; ++i) {
            auto* item = make();
            item->LoadBin(this);
            if (mShort) {
                delete item;
                return false;
            }
            keep(item);
        }
        return true;
    }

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
