// The XML and binary encodings of sprite values that the value helpers declare: outline settings
// and image file references (frame and actor references are in Zo2DSFrameRefCodec.cpp). They live
// in the sprite library so that the value helpers do not depend on it.

#include <cerrno>
#include <cstdlib>

#include <tinyxml.h>

#include "Zo2DSAssetFileMgr.h"
#include "Zo2DSFileRef.h"
#include "Zo2DSImageFileMgr.h"
#include "Zo2DSOLInfo.h"
#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

namespace {

// Stands for "no entry" among indices and for "no file" among Guids. An empty reference thus
// survives saving and loading, provided no table entry has this number as its Guid.
constexpr uint32_t kNone = 0xFFFFFFFFu;

// The table index of the first entry with that Guid; none without a manager.
uint32_t IndexOfGuid(const Zo2DSAssetFileMgr* mgr, uint32_t guid) { return mgr ? mgr->FindGuid(guid) : kNone; }

uint32_t GuidOfIndex(const Zo2DSAssetFileMgr* mgr, uint32_t index) {
    // An index past the table needs no test here, since GetGuid answers it with the same number.
    if (index == kNone || !mgr) {
        return kNone;
    }
    return mgr->GetGuid(index);
}

// A whole unsigned decimal number; false for anything else.
bool ParseGuid(const char* text, uint32_t& guid) {
    // strtoull would accept leading blanks and a sign, and it wraps negative numbers:
    // "-18446744073709551615" would come out as 1. Requiring a digit first rules this out, and the
    // empty text too.
    if (!text || *text < '0' || *text > '9') {
        return false;
    }
    // strtoull sets errno on overflow but does not reset it on success, so an older error would
    // otherwise be taken for a failure.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    // "12a" fails because the parse stops at the letter, and 4294967296 because it needs more than
    // 32 bits.
    if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFull) {
        return false;
    }
    guid = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

void Zo2DSFileRef::Import(const Zo2DSAssetFileMgr* mgr, TiXmlElement* element, const std::string& key,
                          uint32_t& index) {
    if (!element) {
        return;
    }
    const char* text = element->Attribute(key.c_str());
    if (!text) {
        return;
    }
    uint32_t guid = 0;
    // An unresolved reference overwrites the old index instead of leaving it. For example, "12"
    // becomes 3 when entry 3 is the first with Guid 12.
    index = ParseGuid(text, guid) ? IndexOfGuid(mgr, guid) : kNone;
}

void Zo2DSFileRef::Export(const Zo2DSAssetFileMgr* mgr, TiXmlElement* element, const std::string& key, uint32_t index) {
    ZoXmlHelper::ExportAttri(element, key, GuidOfIndex(mgr, index));
}

bool Zo2DSFileRef::Import(const Zo2DSAssetFileMgr* mgr, ZoStream* stream, uint32_t& index) {
    uint32_t guid = 0;
    if (!ZoBinHelper::ImportValue(stream, guid)) {
        return false;
    }
    // An unknown Guid still counts as read: the number has been taken from the stream, so the
    // caller can go on with the next value.
    index = IndexOfGuid(mgr, guid);
    return true;
}

void Zo2DSFileRef::Export(const Zo2DSAssetFileMgr* mgr, ZoStream* stream, uint32_t index) {
    ZoBinHelper::ExportValue(stream, GuidOfIndex(mgr, index));
}

// ---- Outline settings ----

TiXmlElement* ZoXmlHelper::ImportValue(TiXmlNode* node, const std::string& key, Zo2DSOLInfo& value) {
    TiXmlElement* e = ImportValue(node, key);
    if (!e) {
        return nullptr;
    }
    bool on = value.mOutline != 0;
    // The file holds a plain yes or no. When it is present the setting becomes 1 or 0; otherwise
    // the current number is kept.
    if (ImportValue(e, "Outline", on)) {
        value.mOutline = on ? 1 : 0;
    }
    ImportValue(e, "OutlineWidth", value.mWidth);
    ImportValue(e, "OutlineColor", value.mColor);
    return e;
}

TiXmlElement* ZoXmlHelper::ExportValue(TiXmlNode* node, const std::string& key, const Zo2DSOLInfo& value) {
    TiXmlElement* e = ExportValue(node, key);
    if (!e) {
        return nullptr;
    }
    ExportValue(e, "Outline", value.mOutline != 0);
    ExportValue(e, "OutlineWidth", value.mWidth);
    ExportValue(e, "OutlineColor", value.mColor);
    return e;
}

bool ZoBinHelper::ImportValue(ZoStream* stream, Zo2DSOLInfo& value) {
    bool on = value.mOutline != 0;
    const bool ok = ImportValue(stream, on);
    if (ok) {
        value.mOutline = on ? 1 : 0;
    }
    // Reading stops at the first value that fails, and the values read before it stay changed. The
    // order must match ExportValue.
    return ok && ImportValue(stream, value.mWidth) && ImportValue(stream, value.mColor);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const Zo2DSOLInfo& value) {
    ExportValue(stream, value.mOutline != 0);
    ExportValue(stream, value.mWidth);
    ExportValue(stream, value.mColor);
}

// ---- Image file references ----

void ZoXmlHelper::ImportImage(TiXmlElement* element, const std::string& key, uint32_t& index) {
    // The image manager must exist before references are read or written. Without it a present
    // reference is read as none and each export writes the number for "no file".
    Zo2DSFileRef::Import(Zo2DSImageFileMgr::sInstance, element, key, index);
}

void ZoXmlHelper::ExportImage(TiXmlElement* element, const std::string& key, uint32_t index) {
    Zo2DSFileRef::Export(Zo2DSImageFileMgr::sInstance, element, key, index);
}

bool ZoBinHelper::ImportImage(ZoStream* stream, uint32_t& index) {
    return Zo2DSFileRef::Import(Zo2DSImageFileMgr::sInstance, stream, index);
}

void ZoBinHelper::ExportImage(ZoStream* stream, uint32_t index) {
    Zo2DSFileRef::Export(Zo2DSImageFileMgr::sInstance, stream, index);
}
