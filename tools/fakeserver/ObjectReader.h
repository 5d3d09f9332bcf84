#pragma once

// The sample folder's JSON reader: strict parsing, and objects whose keys are read one by one, with
// the first fault remembered as "where.key what". Unknown keys and lists past their bound are faults,
// so that a misspelt key or an oversized list never passes silently.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <json/json.h>

// Parses text strictly (no comments, trailing commas or repeated keys) into root; false with the
// reader's first fault line in fault.
bool ParseSampleJson(const std::string& text, Json::Value& root, std::string* fault);

// Reads the keys of one JSON object, remembering the first fault in the caller's fault text.
class ObjectReader {
public:
    // value must outlive the reader; fault is the caller's and only its first fault is kept.
    ObjectReader(const Json::Value& value, std::string where, std::string* fault);

    void Text(const char* key, std::string& out);
    void Flag(const char* key, bool& out);
    // A whole number from 0 to T's largest.
    template <typename T>
    void Number(const char* key, T& out) {
        if (const Json::Value* v = Take(key)) Whole(*v, key, out);
    }
    // A whole number within a signed T's range, negative ones included.
    template <typename T>
    void Signed(const char* key, T& out) {
        static_assert(std::is_signed<T>::value, "Signed reads signed numbers");
        const Json::Value* v = Take(key);
        if (v == nullptr) return;
        if (!v->isIntegral() || !v->isInt64() || v->asInt64() < std::numeric_limits<T>::min() ||
            v->asInt64() > std::numeric_limits<T>::max()) {
            Fail(key, "must be a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                          std::to_string(std::numeric_limits<T>::max()));
            return;
        }
        out = static_cast<T>(v->asInt64());
    }
    // A list of at most most whole numbers from 0 to T's largest.
    template <typename T>
    void Numbers(const char* key, std::vector<T>& out, std::size_t most) {
        const Json::Value* v = Take(key);
        if (v == nullptr) return;
        if (!v->isArray() || v->size() > most) {
            Fail(key, "must be a list of at most " + std::to_string(most) + " numbers");
            return;
        }
        std::vector<T> read;
        for (const Json::Value& item : *v) {
            T number{};
            if (!Whole(item, key, number)) return;
            read.push_back(number);
        }
        out = std::move(read);
    }
    // The nested value under key, or null when absent.
    const Json::Value* Nested(const char* key) { return Take(key); }
    // Reads the nested object under key, when present, with read(its reader).
    template <typename Read>
    void Object(const char* key, Read read) {
        if (const Json::Value* v = Take(key)) {
            ObjectReader nested(*v, Where(key), mFault);
            read(nested);
            nested.Done();
        }
    }
    std::string Where(const char* key) const { return mWhere + "." + key; }

    // Call last: faults on the keys nobody asked for; true when no fault was found so far.
    bool Done();

private:
    const Json::Value* Take(const char* key);
    template <typename T>
    bool Whole(const Json::Value& v, const char* key, T& out) {
        static_assert(std::is_unsigned<T>::value, "Number reads unsigned numbers; Signed reads the others");
        if (!v.isIntegral() || (v.isInt64() && v.asInt64() < 0) ||
            v.asLargestUInt() > static_cast<Json::LargestUInt>(std::numeric_limits<T>::max())) {
            Fail(key, "must be a whole number from 0 to " + std::to_string(std::numeric_limits<T>::max()));
            return false;
        }
        out = static_cast<T>(v.asLargestUInt());
        return true;
    }
    void Fail(const char* key, const std::string& what);

    const Json::Value& mValue;
    std::string mWhere;
    std::string* mFault;
    std::set<std::string> mKnown;
};

// The entries of list (at most most of them, named where in faults), each an object read by one;
// out is left alone on a fault.
template <typename T, typename ReadOne>
void ReadEntries(const Json::Value* list, const std::string& where, std::size_t most, std::vector<T>& out,
                 std::string* fault, ReadOne one) {
    if (list == nullptr || !fault->empty()) return;
    if (!list->isArray() || list->size() > most) {
        *fault = where + " must be a list of at most " + std::to_string(most) + " entries";
        return;
    }
    std::vector<T> read;
    for (Json::ArrayIndex i = 0; i < list->size(); ++i) {
        T item;
        ObjectReader e((*list)[i], where + "[" + std::to_string(i) + "]", fault);
        one(e, item);
        if (!e.Done()) return;
        read.push_back(item);
    }
    out = std::move(read);
}

// A list of objects under key of r (at most most of them), each read by one.
template <typename T, typename ReadOne>
void ReadObjects(ObjectReader& r, const char* key, std::size_t most, std::vector<T>& out, std::string* fault,
                 ReadOne one) {
    ReadEntries(r.Nested(key), r.Where(key), most, out, fault, one);
}
