#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OqsValue.h"

// The codec's check: logs "exception.name= ZorSerializableException" and "exception.reason=
// <operation>, <line>: assert(<condition>) fail!" and lets the caller carry on. The operation is
// "-[<class> <selector>]" with the copy's class name.
void OqsAssertFailed(OqsCopy copy, const char* className, const char* selector, int line, const char* condition);
// Tests: how many checks have failed in this process.
uint64_t OqsAssertCount();
// "Pn" or "Pnq".
const char* OqsPrefix(OqsCopy copy);

// Buffer, size and cursor shared by both streams.
class PnOqsStream {
public:
    virtual ~PnOqsStream() = default;
    const uint8_t* streamBuffer() const { return mBuffer; }
    int32_t streamSize() const { return mSize; }
    int32_t cursor() const { return mCursor; }
    void setCursor(int32_t cursor) { mCursor = cursor; }
    OqsCopy copy() const { return mCopy; }
    // For logs: the bytes before the cursor and from it on, in hexadecimal.
    std::string description() const;

protected:
    explicit PnOqsStream(OqsCopy copy) : mCopy(copy) {}
    void Assert(const char* selector, int line, const char* condition) const;
    virtual const char* ClassName() const { return "OqsStream"; }

    OqsCopy mCopy;
    uint8_t* mBuffer = nullptr;
    int32_t mSize = 0;
    int32_t mCursor = 0;
};

// A growable writer of the tagged format. Owns its buffer.
class PnOqsOutputStream : public PnOqsStream {
public:
    // A 4096-byte buffer.
    explicit PnOqsOutputStream(OqsCopy copy = OqsCopy::kApp) : PnOqsOutputStream(4096, copy) {}
    // max(n, 1) bytes.
    PnOqsOutputStream(int32_t bufferSize, OqsCopy copy);
    ~PnOqsOutputStream() override;
    PnOqsOutputStream(const PnOqsOutputStream&) = delete;
    PnOqsOutputStream& operator=(const PnOqsOutputStream&) = delete;
    // A buffer of n + 64 bytes.
    static std::unique_ptr<PnOqsOutputStream> streamWithCapability(int32_t n, OqsCopy copy = OqsCopy::kApp);

    // A copy of the bytes written so far.
    std::vector<uint8_t> data() const;
    // False once a value could not be encoded: the encode as a whole has failed.
    bool failed() const { return mFailed; }

    void preventBufferOverflow(int32_t n);
    void writeInt1(int8_t value);
    void writeInt2(int16_t value);
    void writeInt4(int32_t value);
    void writeInt8(int64_t value);
    void writeBytes(const uint8_t* bytes, int32_t size);
    void fillWithZero(int32_t n);
    void writeTag(uint8_t tag, uint8_t type);
    void writeInt(int64_t value, uint8_t tag);
    void writeFloat(float value, uint8_t tag);
    void writeDouble(double value, uint8_t tag);

    // A null value writes nothing (and a required one logs the check).
    void writeNumber(const OqsValue& value, uint8_t tag, bool required);
    void writeString(const OqsValue& value, uint8_t tag, bool required);
    void writeData(const OqsValue& value, uint8_t tag, bool required);
    void writeObject(const OqsValue& value, uint8_t tag, bool required);
    void writeArray(const OqsValue& value, uint8_t tag, bool required);
    void writeDictionary(const OqsValue& value, uint8_t tag, bool required);
    void writeAnything(const OqsValue& value, uint8_t tag, bool required);

    void fail() { mFailed = true; }

private:
    const char* ClassName() const override;
    bool NullCheck(const OqsValue& value, bool required, const char* selector, int line);

    bool mFailed = false;
};

// A reader of the tagged format over bytes it keeps (not copied, never changed). Every read stays
// inside the bytes: a length, count or width larger than what remains makes the field yield no
// value and moves the cursor to the end.
class PnOqsInputStream : public PnOqsStream {
public:
    PnOqsInputStream(const std::vector<uint8_t>& data, OqsCopy copy = OqsCopy::kApp);
    PnOqsInputStream(const PnOqsInputStream&) = delete;
    PnOqsInputStream& operator=(const PnOqsInputStream&) = delete;

    // A copy of all the bytes.
    std::vector<uint8_t> data() const { return mData; }
    int32_t headType() const { return mHeadType; }
    int32_t headTag() const { return mHeadTag; }
    // False once a list element or map key yielded no value, or a record's declarations were
    // malformed: the decode as a whole has failed.
    bool failed() const { return mFailed; }
    void fail() { mFailed = true; }

    bool peakHead();
    bool readHead();
    int8_t readInt1();
    int16_t readInt2();
    int32_t readInt4();
    int64_t readInt8();
    float readFloat();
    double readDouble();
    // n bytes from the cursor; fewer remaining logs the check and gives what remains.
    std::vector<uint8_t> readBytes(int32_t n);
    std::vector<uint8_t> readDataWithSize(int32_t n) { return readBytes(n); }
    void skip(int32_t n);

    int64_t readInt(uint8_t tag);
    float readFloat(uint8_t tag);
    double readDouble(uint8_t tag);

    OqsValue readNumber(uint8_t tag, bool required);
    OqsValue readString(uint8_t tag, bool required);
    OqsValue readData(uint8_t tag, bool required);
    OqsValue readObject(uint8_t tag, bool required, const OqsClassInfo* recordClass);
    OqsValue readArray(uint8_t tag, bool required, const OqsDescriptorPtr& element);
    OqsValue readDictionary(uint8_t tag, bool required, const OqsDescriptorPtr& pair);
    OqsValue readAnything(uint8_t tag, bool required, const OqsDescriptorPtr& descriptor);

    int32_t remaining() const { return mSize > mCursor ? mSize - mCursor : 0; }

private:
    const char* ClassName() const override;
    bool Head(bool advance);
    // True when n bytes remain; else the cursor goes to the end (the read is cut short).
    bool Have(int64_t n);
    bool FieldPresent(uint8_t tag, bool required, const char* selector, int line);
    void SkipToStructEnd();

    std::vector<uint8_t> mData;
    int32_t mHeadType = 14;
    int32_t mHeadTag = 0;
    bool mFailed = false;
    bool mShort = false;  // the last primitive ran past the end
};

// The platform copy's names for the same streams.
class PnqOqsOutputStream : public PnOqsOutputStream {
public:
    PnqOqsOutputStream() : PnOqsOutputStream(4096, OqsCopy::kPlatform) {}
};

class PnqOqsInputStream : public PnOqsInputStream {
public:
    explicit PnqOqsInputStream(const std::vector<uint8_t>& data) : PnOqsInputStream(data, OqsCopy::kPlatform) {}
};
