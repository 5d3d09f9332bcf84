// Reading back a keyed archive and a binary property list of 10^3 to 10^6 objects: the time per
// object stays flat as the count grows. The bytes are written by the small writer below: the
// library's own binary writer takes minutes for a million objects.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <plist/plist.h>

#include "KeyedArchiver.h"
#include "PlistJson.h"
#include "PlistValue.h"

namespace {

// The binary form of a tree of texts, unsigned numbers, references, arrays and dictionaries, each
// node an object of its own (nothing shared), references and offsets eight bytes wide.
class BinaryWriter {
public:
    // The result is the eight-byte header, the objects, the offset table and a 32-byte trailer.
    // The offsets gathered here are not cleared, so each tree needs a fresh writer, as both
    // callers make with a temporary.
    std::vector<uint8_t> Write(plist_t root) {
        // The header goes in before the first object, so that a position in the buffer is also the
        // offset from the start of the file.
        mBody.assign({'b', 'p', 'l', 'i', 's', 't', '0', '0'});
        const uint64_t top = Add(root);
        // Taken after the last object and before the first offset: this is where the table begins,
        // and the trailer must name it.
        const uint64_t table = mBody.size();
        for (uint64_t offset : mOffsets) Number(offset, 8);
        // Six zero bytes, two sizes and three eight-byte numbers make up the trailer's 32 bytes. A
        // reader finds it by counting back from the end, so nothing may follow it.
        mBody.insert(mBody.end(), 6, 0);
        mBody.push_back(8);  // offset size
        mBody.push_back(8);  // reference size
        Number(mOffsets.size(), 8);
        Number(top, 8);
        Number(table, 8);
        return mBody;
    }

private:
    // Most significant byte first, as the format demands: Number(0x0102, 4) appends 00 00 01 02.
    // Higher bytes of a value too wide for the width are dropped.
    void Number(uint64_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) mBody.push_back(uint8_t(value >> (8 * i)));
    }
    // The kind sits in the high four bits and the count in the low four. The low value 15 means
    // that an integer object with the count follows, so 14 is the largest count held inline. A
    // text of 5 bytes starts with 0x55; an array of 20 starts with 0xAF 0x13 and then 20 in eight
    // bytes.
    void Marker(uint8_t kind, uint64_t count) {
        if (count < 15) {
            mBody.push_back(uint8_t(kind | count));
            return;
        }
        mBody.push_back(uint8_t(kind | 0x0F));
        mBody.push_back(0x13);
        Number(count, 8);
    }
    // Objects are written children first; a container's references are filled in afterwards.
    uint64_t Add(plist_t node) {
        // Local to each call, because the recursion below fills a list of its own for every nested
        // container.
        std::vector<uint64_t> refs;
        const plist_type type = plist_get_node_type(node);
        if (type == PLIST_ARRAY) {
            ForEachPlistItem(node, [&](plist_t item) { refs.push_back(Add(item)); });
        } else if (type == PLIST_DICT) {
            std::vector<std::string> keys;
            std::vector<uint64_t> values;
            ForEachPlistEntry(node, [&](const char* key, plist_t item) {
                // The key is copied into a string, since it is needed again after the walk, when
                // the key objects are written.
                keys.push_back(key);
                values.push_back(Add(item));
            });
            // The format wants all key references first and then all values in the same order. For
            // two entries that is k0 k1 v0 v1, though the value objects already lie earlier in the
            // buffer.
            for (const std::string& key : keys) refs.push_back(Text(key));
            refs.insert(refs.end(), values.begin(), values.end());
        }
        // The number is taken only now because the children have claimed theirs during the
        // recursion. The root therefore gets the highest number, not 0, and the trailer has to
        // carry it.
        const uint64_t index = mOffsets.size();
        mOffsets.push_back(mBody.size());
        switch (type) {
            case PLIST_STRING: {
                uint64_t length = 0;
                const char* text = plist_get_string_ptr(node, &length);
                Marker(0x50, length);
                mBody.insert(mBody.end(), text, text + length);
                break;
            }
            case PLIST_UINT: {
                uint64_t value = 0;
                plist_get_uint_val(node, &value);
                mBody.push_back(0x13);
                Number(value, 8);
                break;
            }
            case PLIST_UID: {
                uint64_t value = 0;
                plist_get_uid_val(node, &value);
                // The low four bits hold the byte count less one, so 0x83 announces four bytes.
                // That limits references to 32 bits, ample for the 2,000,004 entries of the
                // largest archive.
                mBody.push_back(0x83);
                Number(value, 4);
                break;
            }
            case PLIST_ARRAY:
                Marker(0xA0, refs.size());
                for (uint64_t ref : refs) Number(ref, 8);
                break;
            case PLIST_DICT:
                // The count is of pairs, while refs holds a key and a value for each, hence the
                // half.
                Marker(0xD0, refs.size() / 2);
                for (uint64_t ref : refs) Number(ref, 8);
                break;
            default:
                break;
        }
        return index;
    }
    // Writes a key as a text object and returns its number. A key that recurs in many dictionaries
    // is written anew each time.
    uint64_t Text(const std::string& text) {
        const uint64_t index = mOffsets.size();
        mOffsets.push_back(mBody.size());
        Marker(0x50, text.size());
        mBody.insert(mBody.end(), text.begin(), text.end());
        return index;
    }

    std::vector<uint8_t> mBody;
    // Entry i is the position in mBody of object i's marker byte; an object's number is its index
    // here.
    std::vector<uint64_t> mOffsets;
};

// The caller owns the returned record until it hands it to a container. The class chain holds just
// the name itself, with no parent classes.
plist_t ClassRecord(const char* name) {
    plist_t record = plist_new_dict();
    plist_t chain = plist_new_array();
    plist_array_append_item(chain, plist_new_string(name));
    plist_dict_set_item(record, "$classes", chain);
    plist_dict_set_item(record, "$classname", plist_new_string(name));
    return record;
}

// A keyed archive whose root is an array of count objects of a class of their own, each with a
// text and a number: 2 * count + 4 entries.
std::vector<uint8_t> ArchiveOf(int64_t count) {
    plist_t objects = plist_new_array();
    // References are positions in this array, so the order of the appends matters: 0 is the null
    // text, 1 the root, 2 and 3 the class records.
    plist_array_append_item(objects, plist_new_string("$null"));
    plist_t root = plist_new_dict();
    plist_t members = plist_new_array();
    // The dictionary takes over the node itself, so members can still be filled through this
    // pointer in the loop below.
    plist_dict_set_item(root, "objects", members);
    plist_dict_set_item(root, "$class", plist_new_uid(2));
    plist_array_append_item(objects, root);
    plist_array_append_item(objects, ClassRecord("Array"));
    plist_array_append_item(objects, ClassRecord("Entry"));
    for (int64_t i = 0; i < count; ++i) {
        // Each object takes two places, itself and then its text: i = 0 uses 4 and 5, i = 1 uses 6
        // and 7. The two appends at the end of the loop must keep that order.
        const uint64_t entry = 4 + 2 * uint64_t(i);
        plist_array_append_item(members, plist_new_uid(entry));
        plist_t object = plist_new_dict();
        plist_dict_set_item(object, "name", plist_new_uid(entry + 1));
        plist_dict_set_item(object, "value", plist_new_uint(uint64_t(i)));
        plist_dict_set_item(object, "$class", plist_new_uid(3));
        plist_array_append_item(objects, object);
        plist_array_append_item(objects, plist_new_string(("entry " + std::to_string(i)).c_str()));
    }
    plist_t archive = plist_new_dict();
    plist_dict_set_item(archive, "$version", plist_new_uint(uint64_t(KeyedArchiver::kVersion)));
    plist_dict_set_item(archive, "$archiver", plist_new_string(KeyedArchiver::kArchiverName));
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(1));
    plist_dict_set_item(archive, "$top", top);
    plist_dict_set_item(archive, "$objects", objects);
    std::vector<uint8_t> bytes = BinaryWriter().Write(archive);
    // Frees the whole tree, since every node made above hangs from archive; the bytes are a
    // separate copy.
    plist_free(archive);
    return bytes;
}

void BM_KeyedArchiveRead(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ArchiveOf(state.range(0));
    for (auto _ : state) {
        PlistValue root;
        // The size is compared too, so that an archive read only in part does not pass as a
        // result. The root is made and destroyed within the loop, so its release is timed as well.
        if (!KeyedUnarchiver::unarchiveObjectWithData(bytes, &root) || root.array().size() != size_t(state.range(0))) {
            state.SkipWithError("archive not read");
        }
        benchmark::DoNotOptimize(root);
    }
    // Gives a rate of objects per second, which can be compared directly across the counts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_KeyedArchiveRead)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// One list holding one array of count texts, read and turned into values.
void BM_PropertyListRead(benchmark::State& state) {
    plist_t array = plist_new_array();
    for (int64_t i = 0; i < state.range(0); ++i) {
        plist_array_append_item(array, plist_new_string(("item " + std::to_string(i)).c_str()));
    }
    const std::vector<uint8_t> written = BinaryWriter().Write(array);
    plist_free(array);
    const std::string bytes(written.begin(), written.end());
    for (auto _ : state) {
        plist_t node = ParsePlistBytes(bytes, "benchmark");
        if (!node) state.SkipWithError("list not read");
        // The conversion to JSON and the freeing of the nodes both count towards the measured
        // time, along with the parse.
        benchmark::DoNotOptimize(PlistToJson(node));
        plist_free(node);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_PropertyListRead)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
