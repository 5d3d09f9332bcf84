#include "PnOqsStream.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "PnOqsObject.h"
#include "TextCoding.h"
#include "ubxDebug.h"

namespace {

std::atomic<uint64_t> gAssertCount{0};

// The wire types.
enum : uint8_t {
    kInt8 = 0,
    kInt16 = 1,
    kInt32 = 2,
    kInt64 = 3,
    kFloat = 4,
    kDouble = 5,
    kString1 = 6,
    kString4 = 7,
    kMap = 8,
    kList = 9,
    kStructBegin = 10,
    kStructEnd = 11,
    kZero = 12,
    kSimpleList = 13,
};

}  // namespace

const char* OqsPrefix(OqsCopy copy) { return copy == OqsCopy::kApp ? "Pn" : "Pnq"; }

void OqsAssertFailed(OqsCopy copy, const char* className, const char* selector, int line, const char* condition) {
    ++gAssertCount;
    ubxLog("exception.name= %s", "ZorSerializableException");
    ubxLog("exception.reason= -[%s%s %s], %d: assert(%s) fail!", OqsPrefix(copy), className, selector, line, condition);
}

uint64_t OqsAssertCount() { return gAssertCount.load(); }

void PnOqsStream::Assert(const char* selector, int line, const char* condition) const {
    OqsAssertFailed(mCopy, ClassName(), selector, line, condition);
}

std::string PnOqsStream::description() const {
    if (mCursor > mSize) Assert("description", __LINE__, "_cursor <= originData.length");
    const int32_t cut = mCursor < mSize ? mCursor : mSize;
    const std::string before = mBuffer ? TextCoding::Hex(mBuffer, static_cast<size_t>(cut)) : std::string();
    const std::string after =
        mBuffer ? TextCoding::Hex(mBuffer + cut, static_cast<size_t>(mSize - cut)) : std::string();
    return "<" + before + "> ^cursor <" + after + ">";
}

// ---- Output ----

PnOqsOutputStream::PnOqsOutputStream(int32_t bufferSize, OqsCopy copy) : PnOqsStream(copy) {
    mSize = bufferSize > 1 ? bufferSize : 1;
    mBuffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(mSize)));
    if (!mBuffer) mSize = 0;
}

PnOqsOutputStream::~PnOqsOutputStream() { std::free(mBuffer); }

const char* PnOqsOutputStream::ClassName() const { return "OqsOutputStream"; }

std::unique_ptr<PnOqsOutputStream> PnOqsOutputStream::streamWithCapability(int32_t n, OqsCopy copy) {
    return std::unique_ptr<PnOqsOutputStream>(new PnOqsOutputStream(n + 64, copy));
}

std::vector<uint8_t> PnOqsOutputStream::data() const {
    if (!mBuffer || mCursor <= 0) return std::vector<uint8_t>();
    return std::vector<uint8_t>(mBuffer, mBuffer + mCursor);
}

void PnOqsOutputStream::preventBufferOverflow(int32_t n) {
    if (mSize == 0) {
        Assert("preventBufferOverflow:", __LINE__, "_streamSize != 0");
        mFailed = true;
        return;
    }
    int64_t capacity = mSize;
    while (capacity - mCursor < n) capacity *= 2;
    if (capacity > INT32_MAX) {
        Assert("preventBufferOverflow:", __LINE__, "_streamBuffer");
        mFailed = true;
        return;
    }
    uint8_t* grown = static_cast<uint8_t*>(std::realloc(mBuffer, static_cast<size_t>(capacity)));
    if (!grown) {
        Assert("preventBufferOverflow:", __LINE__, "_streamBuffer");
        mFailed = true;
        return;
    }
    mBuffer = grown;
    mSize = static_cast<int32_t>(capacity);
}

void PnOqsOutputStream::writeInt1(int8_t value) {
    preventBufferOverflow(1);
    if (mFailed) return;
    mBuffer[mCursor++] = static_cast<uint8_t>(value);
}

void PnOqsOutputStream::writeInt2(int16_t value) {
    preventBufferOverflow(2);
    if (mFailed) return;
    const uint16_t u = static_cast<uint16_t>(value);
    mBuffer[mCursor++] = static_cast<uint8_t>(u >> 8);
    mBuffer[mCursor++] = static_cast<uint8_t>(u);
}

void PnOqsOutputStream::writeInt4(int32_t value) {
    preventBufferOverflow(4);
    if (mFailed) return;
    const uint32_t u = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) mBuffer[mCursor++] = static_cast<uint8_t>(u >> shift);
}

void PnOqsOutputStream::writeInt8(int64_t value) {
    preventBufferOverflow(8);
    if (mFailed) return;
    const uint64_t u = static_cast<uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) mBuffer[mCursor++] = static_cast<uint8_t>(u >> shift);
}

void PnOqsOutputStream::writeBytes(const uint8_t* bytes, int32_t size) {
    if (size <= 0) return;
    preventBufferOverflow(size);
    if (mFailed) return;
    std::memcpy(mBuffer + mCursor, bytes, static_cast<size_t>(size));
    mCursor += size;
}

void PnOqsOutputStream::fillWithZero(int32_t n) {
    if (n <= 0) return;
    preventBufferOverflow(n);
    if (mFailed) return;
    std::memset(mBuffer + mCursor, 0, static_cast<size_t>(n));
    mCursor += n;
}

void PnOqsOutputStream::writeTag(uint8_t tag, uint8_t type) {
    if (tag < 15) {
        writeInt1(static_cast<int8_t>(type | (tag << 4)));
    } else {
        preventBufferOverflow(2);
        writeInt1(static_cast<int8_t>(0xF0 | type));
        writeInt1(static_cast<int8_t>(tag));
    }
}

void PnOqsOutputStream::writeInt(int64_t value, uint8_t tag) {
    if (value == 0) {
        writeTag(tag, kZero);
    } else if (value >= -128 && value <= 127) {
        writeTag(tag, kInt8);
        writeInt1(static_cast<int8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        writeTag(tag, kInt16);
        writeInt2(static_cast<int16_t>(value));
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        writeTag(tag, kInt32);
        writeInt4(static_cast<int32_t>(value));
    } else {
        writeTag(tag, kInt64);
        writeInt8(value);
    }
}

void PnOqsOutputStream::writeFloat(float value, uint8_t tag) {
    writeTag(tag, kFloat);
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeInt4(static_cast<int32_t>(bits));
}

void PnOqsOutputStream::writeDouble(double value, uint8_t tag) {
    writeTag(tag, kDouble);
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeInt8(static_cast<int64_t>(bits));
}

bool PnOqsOutputStream::NullCheck(const OqsValue& value, bool required, const char* selector, int line) {
    if (!value.isNull()) return true;
    if (required) Assert(selector, line, "required == __objc_no");
    return false;
}

void PnOqsOutputStream::writeNumber(const OqsValue& value, uint8_t tag, bool required) {
    if (!NullCheck(value, required, "writeNumber:tag:required:", __LINE__)) return;
    if (value.kind() != OqsValue::kNumber) {
        Assert("writeNumber:tag:required:", __LINE__, "[number isKindOfClass:[NSNumber class]]");
        mFailed = true;
        return;
    }
    if (value.numberType() == 'd')
        writeDouble(value.doubleValue(), tag);
    else if (value.numberType() == 'f')
        writeFloat(static_cast<float>(value.doubleValue()), tag);
    else
        writeInt(value.intValue(), tag);
}

void PnOqsOutputStream::writeString(const OqsValue& value, uint8_t tag, bool required) {
    if (!NullCheck(value, required, "writeString:tag:required:", __LINE__)) return;
    if (value.kind() != OqsValue::kString) {
        Assert("writeString:tag:required:", __LINE__, "[string isKindOfClass:[NSString class]]");
        mFailed = true;
        return;
    }
    const std::string& text = value.text();
    if (text.size() > static_cast<size_t>(INT32_MAX) - 16) {
        mFailed = true;
        return;
    }
    const int32_t n = static_cast<int32_t>(text.size());
    if (n < 256) {
        writeTag(tag, kString1);
        writeInt1(static_cast<int8_t>(static_cast<uint8_t>(n)));
    } else {
        writeTag(tag, kString4);
        writeInt4(n);
    }
    writeBytes(reinterpret_cast<const uint8_t*>(text.data()), n);
}

void PnOqsOutputStream::writeData(const OqsValue& value, uint8_t tag, bool required) {
    if (!NullCheck(value, required, "writeData:tag:required:", __LINE__)) return;
    if (value.kind() != OqsValue::kData) {
        Assert("writeData:tag:required:", __LINE__, "[data isKindOfClass:[NSData class]]");
        mFailed = true;
        return;
    }
    if (value.data().size() > static_cast<size_t>(INT32_MAX) - 16) {
        mFailed = true;
        return;
    }
    writeTag(tag, kSimpleList);
    writeTag(0, kInt8);
    writeInt(static_cast<int64_t>(value.data().size()), 0);
    writeBytes(value.data().data(), static_cast<int32_t>(value.data().size()));
}

void PnOqsOutputStream::writeObject(const OqsValue& value, uint8_t tag, bool required) {
    if (!NullCheck(value, required, "writeObject:tag:required:", __LINE__)) return;
    if (value.kind() != OqsValue::kRecord || value.record()->copy() != mCopy) {
        Assert("writeObject:tag:required:", __LINE__,
               mCopy == OqsCopy::kApp ? "[object isKindOfClass:[PnOqsObject class]]"
                                      : "[object isKindOfClass:[PnqOqsObject class]]");
        mFailed = true;
        return;
    }
    PnOqsOutputStream packed(4096, mCopy);
    value.record()->__pack(packed);
    if (packed.failed()) {
        mFailed = true;
        return;
    }
    writeTag(tag, kStructBegin);
    writeBytes(packed.streamBuffer(), packed.cursor());
    writeTag(0, kStructEnd);
}

void PnOqsOutputStream::writeArray(const OqsValue& value, uint8_t tag, bool required) {
    if (!NullCheck(value, required, "writeArray:tag:required:", __LINE__)) return;
    if (value.kind() != OqsValue::kList) {
        Assert("writeArray:tag:required:", __LINE__, "[array isKindOfClass:[NSArray class]]");
        mFailed = true;
        return;
    }
    writeTag(tag, kList);
    writeInt(static_cast<int64_t>(value.list().size()), 0);
    for (const OqsValue& element : value.list()) writeAnything(element, 0, true);
}

void PnOqsOutputStream::writeDictionary(const OqsValue& value, uint8_t tag, bool required) {
    if (!NullCheck(value, required, "writeDictionary:tag:required:", __LINE__)) return;
    if (value.kind() != OqsValue::kMap) {
        Assert("writeDictionary:tag:required:", __LINE__, "[dictionary isKindOfClass:[NSDictionary class]]");
        mFailed = true;
        return;
    }
    writeTag(tag, kMap);
    writeInt(static_cast<int64_t>(value.entries().size()), 0);
    for (const auto& entry : value.entries()) {
        writeAnything(entry.first, 0, true);
        writeAnything(entry.second, 1, true);
    }
}

void PnOqsOutputStream::writeAnything(const OqsValue& value, uint8_t tag, bool required) {
    switch (value.kind()) {
        case OqsValue::kMap:
            writeDictionary(value, tag, required);
            return;
        case OqsValue::kList:
            writeArray(value, tag, required);
            return;
        case OqsValue::kNumber:
            writeNumber(value, tag, required);
            return;
        case OqsValue::kRecord:
            writeObject(value, tag, required);
            return;
        case OqsValue::kString:
            writeString(value, tag, required);
            return;
        case OqsValue::kData:
            writeData(value, tag, required);
            return;
        case OqsValue::kNull:
            break;
    }
    Assert("writeAnything:tag:required:", __LINE__, "0");
}

// ---- Input ----

PnOqsInputStream::PnOqsInputStream(const std::vector<uint8_t>& data, OqsCopy copy) : PnOqsStream(copy), mData(data) {
    mBuffer = mData.empty() ? nullptr : mData.data();
    mSize = mData.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(mData.size());
}

const char* PnOqsInputStream::ClassName() const { return "OqsInputStream"; }

bool PnOqsInputStream::Have(int64_t n) {
    if (n >= 0 && mCursor >= 0 && n <= static_cast<int64_t>(remaining())) return true;
    mCursor = mSize;
    mShort = true;
    return false;
}

bool PnOqsInputStream::Head(bool advance) {
    if (mCursor < 0 || mCursor >= mSize) return false;
    const uint8_t b = mBuffer[mCursor];
    int32_t length = 1;
    int32_t tag = b >> 4;
    if (b >= 0xF0) {
        // A two-byte head cut off at the end is no head.
        if (mCursor + 1 >= mSize) return false;
        tag = mBuffer[mCursor + 1];
        length = 2;
    }
    mHeadType = b & 0x0F;
    mHeadTag = tag;
    if (advance) mCursor += length;
    return true;
}

bool PnOqsInputStream::peakHead() { return Head(false); }
bool PnOqsInputStream::readHead() { return Head(true); }

int8_t PnOqsInputStream::readInt1() {
    if (!Have(1)) return 0;
    return static_cast<int8_t>(mBuffer[mCursor++]);
}

int16_t PnOqsInputStream::readInt2() {
    if (!Have(2)) return 0;
    const uint16_t u = static_cast<uint16_t>((mBuffer[mCursor] << 8) | mBuffer[mCursor + 1]);
    mCursor += 2;
    return static_cast<int16_t>(u);
}

int32_t PnOqsInputStream::readInt4() {
    if (!Have(4)) return 0;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u = (u << 8) | mBuffer[mCursor++];
    return static_cast<int32_t>(u);
}

int64_t PnOqsInputStream::readInt8() {
    if (!Have(8)) return 0;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u = (u << 8) | mBuffer[mCursor++];
    return static_cast<int64_t>(u);
}

float PnOqsInputStream::readFloat() {
    const uint32_t bits = static_cast<uint32_t>(readInt4());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double PnOqsInputStream::readDouble() {
    const uint64_t bits = static_cast<uint64_t>(readInt8());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<uint8_t> PnOqsInputStream::readBytes(int32_t n) {
    if (n <= 0) return std::vector<uint8_t>();
    if (n > remaining()) {
        Assert("readBytes:", __LINE__, "_cursor + length <= _streamSize");
        mShort = true;
        n = remaining();
    }
    std::vector<uint8_t> bytes(mBuffer + mCursor, mBuffer + mCursor + n);
    mCursor += n;
    return bytes;
}

void PnOqsInputStream::skip(int32_t n) {
    if (n <= 0) return;
    mCursor = n > remaining() ? mSize : mCursor + n;
}

int64_t PnOqsInputStream::readInt(uint8_t tag) {
    if (!readHead()) {
        mShort = true;
        return 0;
    }
    if (mHeadTag != tag) Assert("readInt:", __LINE__, "_headTag == tag");
    switch (mHeadType) {
        case kInt8:
            return readInt1();
        case kInt16:
            return readInt2();
        case kInt32:
            return readInt4();
        case kInt64:
            return readInt8();
        case kZero:
            return 0;
        default:
            Assert("readInt:", __LINE__, "0");
            return 0;
    }
}

float PnOqsInputStream::readFloat(uint8_t tag) {
    readHead();
    if (mHeadTag != tag) Assert("readFloat:", __LINE__, "_headTag == tag");
    if (mHeadType != kFloat) Assert("readFloat:", __LINE__, "_headType == (4)");
    return readFloat();
}

double PnOqsInputStream::readDouble(uint8_t tag) {
    readHead();
    if (mHeadTag != tag) Assert("readDouble:", __LINE__, "_headTag == tag");
    if (mHeadType != kDouble) Assert("readDouble:", __LINE__, "_headType == (5)");
    return readDouble();
}

bool PnOqsInputStream::FieldPresent(uint8_t tag, bool required, const char* selector, int line) {
    if (peakHead() && mHeadTag == tag) {
        readHead();
        mShort = false;
        return true;
    }
    if (required) Assert(selector, line, "required == __objc_no");
    return false;
}

OqsValue PnOqsInputStream::readNumber(uint8_t tag, bool required) {
    if (!FieldPresent(tag, required, "readNumber:required:", __LINE__)) return OqsValue();
    OqsValue value;
    switch (mHeadType) {
        case kInt8:
            value = OqsValue::Int(readInt1());
            break;
        case kInt16:
            value = OqsValue::Int(readInt2());
            break;
        case kInt32:
            value = OqsValue::Int(readInt4());
            break;
        case kInt64:
            value = OqsValue::Int(readInt8());
            break;
        case kFloat:
            value = OqsValue::Float(readFloat());
            break;
        case kDouble:
            value = OqsValue::Double(readDouble());
            break;
        case kZero:
            value = OqsValue::Int(0);
            break;
        default:
            Assert("readNumber:required:", __LINE__, "0");
            return OqsValue();
    }
    return mShort ? OqsValue() : value;
}

OqsValue PnOqsInputStream::readString(uint8_t tag, bool required) {
    if (!FieldPresent(tag, required, "readString:required:", __LINE__)) return OqsValue();
    int64_t length;
    if (mHeadType == kString4) {
        length = readInt4();
    } else if (mHeadType == kString1) {
        length = static_cast<uint8_t>(readInt1());
    } else {
        Assert("readString:required:", __LINE__, "0");
        return OqsValue();
    }
    if (mShort || !Have(length)) return OqsValue();
    const uint8_t* bytes = mBuffer + mCursor;
    mCursor += static_cast<int32_t>(length);
    if (!TextCoding::IsValidUtf8(bytes, static_cast<size_t>(length))) return OqsValue::String(std::string());
    return OqsValue::String(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)));
}

OqsValue PnOqsInputStream::readData(uint8_t tag, bool required) {
    if (!FieldPresent(tag, required, "readData:required:", __LINE__)) return OqsValue();
    if (mHeadType != kSimpleList) Assert("readData:required:", __LINE__, "_headType == (13)");
    readHead();
    if (mHeadType != kInt8 || mHeadTag != 0)
        Assert("readData:required:", __LINE__, "_headType == (0) && _headTag == 0");
    const int64_t count = readInt(0);
    if (mShort || !Have(count)) return OqsValue();
    std::vector<uint8_t> bytes(mBuffer + mCursor, mBuffer + mCursor + count);
    mCursor += static_cast<int32_t>(count);
    return OqsValue::Data(bytes);
}

OqsValue PnOqsInputStream::readArray(uint8_t tag, bool required, const OqsDescriptorPtr& element) {
    if (!FieldPresent(tag, required, "readArray:required:description:", __LINE__)) return OqsValue();
    if (mHeadType != kList) Assert("readArray:required:description:", __LINE__, "_headType == (9)");
    const int64_t count = readInt(0);
    if (mShort) return OqsValue();
    std::vector<OqsValue> list;
    if (count <= 0) return OqsValue::List(list);
    // Every element takes at least one byte: a count beyond the bytes left cannot be whole, and
    // nothing is reserved for it.
    if (count > remaining()) {
        mCursor = mSize;
        mFailed = true;
        return OqsValue();
    }
    list.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        OqsValue item = readAnything(0, true, element);
        if (item.isNull()) {
            mFailed = true;
            return OqsValue();
        }
        list.push_back(item);
    }
    return OqsValue::List(list);
}

OqsValue PnOqsInputStream::readDictionary(uint8_t tag, bool required, const OqsDescriptorPtr& pair) {
    if (!FieldPresent(tag, required, "readDictionary:required:description:", __LINE__)) return OqsValue();
    if (mHeadType != kMap) Assert("readDictionary:required:description:", __LINE__, "_headType == (8)");
    const int64_t count = readInt(0);
    if (mShort) return OqsValue();
    OqsValue::Entries entries;
    if (count > 0 && count > remaining() / 2) {
        mCursor = mSize;
        mFailed = true;
        return OqsValue();
    }
    for (int64_t i = 0; i < count; ++i) {
        OqsValue key = readAnything(0, true, pair ? pair->key : nullptr);
        if (key.isNull()) {
            mFailed = true;
            return OqsValue();
        }
        OqsValue value = readAnything(1, true, pair ? pair->value : nullptr);
        if (value.isNull()) continue;
        bool replaced = false;
        for (auto& entry : entries) {
            if (entry.first.equals(key)) {
                entry.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) entries.emplace_back(key, value);
    }
    return OqsValue::Map(entries);
}

void PnOqsInputStream::SkipToStructEnd() {
    int depth = 1;
    while (depth > 0) {
        if (!readHead()) return;  // the bytes ended first: keep what was read
        switch (mHeadType) {
            case kInt8:
                skip(1);
                break;
            case kInt16:
                skip(2);
                break;
            case kInt32:
            case kFloat:
                skip(4);
                break;
            case kInt64:
            case kDouble:
                skip(8);
                break;
            case kString1:
                skip(static_cast<uint8_t>(readInt1()));
                break;
            case kString4: {
                const int32_t n = readInt4();
                if (n < 0)
                    mCursor = mSize;
                else
                    skip(n);
                break;
            }
            case kMap:
            case kList:
                readInt(0);
                break;
            case kStructBegin:
                ++depth;
                break;
            case kStructEnd:
                --depth;
                break;
            case kZero:
                break;
            case kSimpleList: {
                readHead();
                if (mHeadType != kInt8 || mHeadTag != 0)
                    Assert("readObject:required:description:", __LINE__, "_headType == (0) && _headTag == 0");
                const int64_t n = readInt(0);
                if (n < 0 || n > remaining())
                    mCursor = mSize;
                else
                    skip(static_cast<int32_t>(n));
                break;
            }
            default:
                Assert("readObject:required:description:", __LINE__, "0");
                break;
        }
    }
    if (mHeadType != kStructEnd) Assert("readObject:required:description:", __LINE__, "_headType == (11)");
}

OqsValue PnOqsInputStream::readObject(uint8_t tag, bool required, const OqsClassInfo* recordClass) {
    if (!FieldPresent(tag, required, "readObject:required:description:", __LINE__)) return OqsValue();
    if (mHeadType != kStructBegin) Assert("readObject:required:description:", __LINE__, "_headType == (10)");
    if (!recordClass || !recordClass->make) {
        Assert("readObject:required:description:", __LINE__, "[obj respondsToSelector:@selector(__unpack:)]");
        SkipToStructEnd();
        return OqsValue();
    }
    std::shared_ptr<PnOqsObject> record = recordClass->make();
    if (peakHead() && mHeadType == kStructEnd && mHeadTag == 0) {
        readHead();
        return OqsValue::Record(record);
    }
    record->__unpack(*this);
    SkipToStructEnd();
    return OqsValue::Record(record);
}

OqsValue PnOqsInputStream::readAnything(uint8_t tag, bool required, const OqsDescriptorPtr& descriptor) {
    if (!descriptor) {
        Assert("readAnything:required:description:", __LINE__, "0");
        return OqsValue();
    }
    switch (descriptor->kind) {
        case OqsDescriptor::kPair:
            if (descriptor->key) return readDictionary(tag, required, descriptor);
            return readArray(tag, required, descriptor->value);
        case OqsDescriptor::kNumber:
            return readNumber(tag, required);
        case OqsDescriptor::kString:
            return readString(tag, required);
        case OqsDescriptor::kRecord:
            return readObject(tag, required, descriptor->recordClass);
        case OqsDescriptor::kData:
            return readData(tag, required);
    }
    Assert("readAnything:required:description:", __LINE__, "0");
    return OqsValue();
}
