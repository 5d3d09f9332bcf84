#!/usr/bin/env python3
"""Writes and reads keyed archives with plistlib, independently of the C++ coder.

write PATH: writes a keyed object "Sample" with every kind of value.
read PATH:  prints the decoded archive as sorted JSON (data as hexadecimal, URLs as {"url": ...}).
"""
import json
import plistlib
import sys

UID = plistlib.UID


def write(path):
    objects = ["$null"]

    def add(value):
        objects.append(value)
        return UID(len(objects) - 1)

    def record(name):
        return add({"$classname": name, "$classes": [name]})

    root = {}
    root_uid = add(root)
    sample = record("Sample")
    text = add("héllo")
    blob = add(b"\x00\x01\xff")
    link = add({"base": UID(0), "relative": add("https://veygame.invalid/a?b=1"), "$class": record("URL")})
    listed = add({"objects": [add(7), add("two"), UID(0)], "$class": record("Array")})
    table = add({"keys": [add("k")], "objects": [add(-3)], "$class": record("Dictionary")})
    root.update({"$class": sample, "name": text, "count": 42, "negative": -5, "ratio": 0.5, "flag": True,
                 "blob": blob, "link": link, "list": listed, "table": table, "nothing": UID(0)})
    archive = {"$version": 100000, "$archiver": "KeyedArchive", "$top": {"root": root_uid}, "$objects": objects}
    with open(path, "wb") as out:
        plistlib.dump(archive, out, fmt=plistlib.FMT_BINARY)


def read(path):
    with open(path, "rb") as source:
        archive = plistlib.load(source)
    objects = archive["$objects"]

    def resolve(value):
        if isinstance(value, UID):
            if value.data == 0:
                return None
            value = objects[value.data]
        if isinstance(value, dict) and "$class" in value:
            name = objects[value["$class"].data]["$classname"]
            if name == "Array":
                return [resolve(item) for item in value["objects"]]
            if name == "Dictionary":
                return {resolve(k): resolve(o) for k, o in zip(value["keys"], value["objects"])}
            if name == "URL":
                return {"url": resolve(value["relative"])}
            fields = {k: resolve(v) for k, v in value.items() if not k.startswith("$")}
            fields["class"] = name
            return fields
        if isinstance(value, bytes):
            return {"data": value.hex()}
        return value

    result = {"archiver": archive["$archiver"], "version": archive["$version"], "null": objects[0],
              "root": resolve(archive["$top"]["root"])}
    print(json.dumps(result, sort_keys=True, ensure_ascii=False))


if __name__ == "__main__":
    {"write": write, "read": read}[sys.argv[1]](sys.argv[2])
