/*
 * Parses a sample text strictly and reads JSON objects key by key into the caller's variables.
 * Each read goes through Take, which notes the key, and a value of the wrong type goes to Fail,
 * which writes to one fault text shared with nested readers. Done comes last, since it faults on
 * keys not noted by then.
 */
#include "ObjectReader.h"

#include <memory>

bool ParseSampleJson(const std::string& text, Json::Value& root, std::string* fault) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        // The reader's first line names the line and column.
        *fault = "does not parse: " + errors.substr(0, errors.find('\n', errors.find('\n') + 1));
        while (!fault->empty() && fault->back() == '\n') fault->pop_back();
        return false;
    }
    return true;
}

ObjectReader::ObjectReader(const Json::Value& value, std::string where, std::string* fault)
    : mValue(value), mWhere(std::move(where)), mFault(fault) {
    if (!value.isObject()) Fail("", "must be an object");
}

void ObjectReader::Text(const char* key, std::string& out) {
    if (const Json::Value* v = Take(key)) {
        if (v->isString()) {
            out = v->asString();
        } else {
            Fail(key, "must be a text");
        }
    }
}

void ObjectReader::Flag(const char* key, bool& out) {
    if (const Json::Value* v = Take(key)) {
        if (v->isBool()) {
            out = v->asBool();
        } else {
            Fail(key, "must be true or false");
        }
    }
}

bool ObjectReader::Done() {
    if (mValue.isObject()) {
        for (const std::string& name : mValue.getMemberNames()) {
            if (mKnown.count(name) == 0) Fail(name.c_str(), "is not a known key");
        }
    }
    // The fault text is shared, so this is also false after a fault of another reader on it.
    return mFault->empty();
}

const Json::Value* ObjectReader::Take(const char* key) {
    // Noted before the lookup. An absent key gives null, and the caller's variable then keeps its
    // value.
    mKnown.insert(key);
    if (!mValue.isObject() || !mValue.isMember(key)) return nullptr;
    return &mValue[key];
}

void ObjectReader::Fail(const char* key, const std::string& what) {
    if (!mFault->empty()) return;
    *mFault = (key[0] == '\0' ? mWhere : mWhere + "." + key) + " " + what;
}
