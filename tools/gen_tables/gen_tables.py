#!/usr/bin/env python3
"""Writes the game's generated tables ("GenedBin/client/*.bin") from CSV sources and a schema.

    gen_tables.py --schema tables.schema --src SRC --out OUT [--only PATTERN ...] [--digests ROOT]
                  [--digest-order K] [--digest-filler N] [--layout-test FILE] [--stamp FILE]
                  [--stage TEXT=FILE ...] [--stage-dir DIR] [--catalogue DIR]

Every "*.csv" below SRC (or only those whose file name matches one of the --only patterns) becomes the ".bin" file at the same place below OUT. The record type is the
schema's type for the file name, or the one a "#! record <Name>" directive names.

Directives (lines starting with "#!"), for test fixtures:
    #! record <Name>     record type of this file
    #! count <N>         header count written in place of the number of rows (may be negative)
    #! trailing <N>      N zero bytes after the records
    #! truncate <N>      keep only the first N bytes of the file
    #! unterminated      texts may fill their whole field (no terminator)

--digests writes the two data-file digest files below ROOT for the tables written (digests.md).

Stored stages: --stage TEXT=FILE writes the readable stage TEXT (one configuration row per line,
"keyword|cell|...", at most nine cells of at most 255 bytes; blank lines and lines starting with "#"
are skipped) as the table FILE below OUT, one NewBoardConfig record per row; --stage-dir DIR does so
for every "*.txt" below DIR, keeping the relative name with ".bin". The directives above apply.
--layout-test writes a C++ test comparing the schema's layouts with the record types in code.

Catalogues: a schema line "names <FileName> <column> <Enum>" makes <column> of the file's source the
names the code gives its rows (the row's first field is the number named); the column is not written
into the table. --catalogue DIR writes DIR/<Enum>.h from the sources below --src: one enumerator per
named row, in row order. A name given to two rows, a number given two names, or a name that is not
a constant's name ("k" and a capital) is refused.
"""

import argparse
import csv
import fnmatch
import hashlib
import io
import os
import re
import struct
import sys

HEADER_SIZE = 140
FORMAT_VERSION = 1
TYPE_RE = re.compile(r'^(int32|uint32|float|char)(?:\[(\d+)\])?(?:\[(\d+)\])?$')
STAGE_RECORD = 'NewBoardConfig'
STAGE_CELLS = 9
MD5_FILE = 'UI/Module/Menu/game_bg001.zoModule.bin'
SECOND_FILE = 'UI/Sprite/Menu/load_zhitiaox.zoSprite.bin'


NAME_RE = re.compile(r'^k[A-Z][A-Za-z0-9]*$')


class SchemaError(Exception):
    pass


class Names:
    """A "names" line: the source column naming the rows of a table, and the enum it makes."""

    def __init__(self, column, enum, line):
        self.column, self.enum, self.line = column, enum, line


class Field:
    def __init__(self, name, base, count, offset, line, width=None):
        self.name, self.base, self.count, self.offset, self.line = name, base, count, offset, line
        self.is_array = count is not None and base != 'char'
        if base == 'char' and count is None:
            raise SchemaError('line %d: char needs a length' % line)
        if width is not None and base != 'char':
            raise SchemaError('line %d: only char takes two lengths' % line)
        # char[N][W]: N texts of W bytes each, given in one cell separated by "|".
        self.texts = count if width is not None else None
        self.width = width if width is not None else count
        self.elements = count if count is not None else 1
        self.size = (self.texts or 1) * self.width if base == 'char' else self.elements * 4


class Record:
    def __init__(self, name, size, line):
        self.name, self.size, self.line, self.fields = name, size, line, []

    def check(self):
        at = 0
        for f in self.fields:
            if f.offset != at:
                raise SchemaError('record %s: field %s at %d, expected %d' % (self.name, f.name, f.offset, at))
            if f.base != 'char' and f.offset % 4:
                raise SchemaError('record %s: field %s not 4-byte aligned' % (self.name, f.name))
            at += f.size
        if at != self.size:
            raise SchemaError('record %s: fields cover %d bytes, size says %d' % (self.name, at, self.size))


def parse_schema(path):
    records, files, order, headers, current = {}, {}, [], [], None
    names = {}
    with open(path, encoding='utf-8') as handle:
        for number, raw in enumerate(handle, 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if words[0] == 'record' and len(words) == 3:
                if words[1] in records:
                    raise SchemaError('line %d: record %s twice' % (number, words[1]))
                current = Record(words[1], int(words[2]), number)
                records[current.name] = current
            elif words[0] == 'header' and len(words) == 2:
                headers.append(words[1])
                current = None
            elif words[0] == 'file' and len(words) == 3:
                if words[2] not in records:
                    raise SchemaError('line %d: unknown record %s' % (number, words[2]))
                if words[1] in files:
                    raise SchemaError('line %d: file %s twice' % (number, words[1]))
                files[words[1]] = words[2]
                order.append(words[1])
            elif words[0] == 'names' and len(words) == 4:
                if words[1] not in files:
                    raise SchemaError('line %d: names for unknown file %s' % (number, words[1]))
                if words[1] in names:
                    raise SchemaError('line %d: names for %s twice' % (number, words[1]))
                names[words[1]] = Names(words[2], words[3], number)
                current = None
            elif len(words) == 3 and current is not None and raw[:1].isspace():
                match = TYPE_RE.match(words[1])
                if not match:
                    raise SchemaError('line %d: unknown type %s' % (number, words[1]))
                count = int(match.group(2)) if match.group(2) else None
                width = int(match.group(3)) if match.group(3) else None
                current.fields.append(Field(words[0], match.group(1), count, int(words[2]), number, width))
            else:
                raise SchemaError('line %d: cannot read "%s"' % (number, line))
    for record in records.values():
        record.check()
    for base, named in names.items():
        if named.column in {f.name for f in records[files[base]].fields}:
            raise SchemaError('line %d: %s is a field of %s' % (named.line, named.column, files[base]))
    return records, files, order, headers, names


def encode_scalar(base, cell, where):
    cell = cell.strip()
    try:
        if base == 'float':
            return struct.pack('<f', float(cell) if cell else 0.0)
        value = int(cell, 0) if cell else 0
    except ValueError:
        raise SchemaError('%s: "%s" is not a number' % (where, cell))
    low, high = (-2 ** 31, 2 ** 31 - 1) if base == 'int32' else (0, 2 ** 32 - 1)
    if not low <= value <= high:
        raise SchemaError('%s: %d out of range for %s' % (where, value, base))
    return struct.pack('<i' if base == 'int32' else '<I', value)


def encode_record(record, row, where, unterminated):
    out = bytearray()
    for f in record.fields:
        cell = row.get(f.name, '')
        at = '%s field %s' % (where, f.name)
        if f.base == 'char':
            texts = cell.split('|') if f.texts is not None else [cell]
            if f.texts is not None and len(texts) > f.texts:
                raise SchemaError('%s: %d texts for %d' % (at, len(texts), f.texts))
            texts += [''] * ((f.texts or 1) - len(texts))
            for text in texts:
                data = text.encode('utf-8')
                limit = f.width if unterminated else f.width - 1
                if len(data) > limit:
                    raise SchemaError('%s: text of %d bytes does not fit %d' % (at, len(data), limit))
                out += data + b'\0' * (f.width - len(data))
        elif f.is_array:
            parts = [p for p in cell.split(';')] if cell.strip() else []
            if len(parts) > f.elements:
                raise SchemaError('%s: %d elements for %d' % (at, len(parts), f.elements))
            parts += [''] * (f.elements - len(parts))
            for p in parts:
                out += encode_scalar(f.base, p, at)
        else:
            out += encode_scalar(f.base, cell, at)
    return bytes(out)


def header(record, count, position):
    name = record.name.encode('ascii')[:35]
    head = struct.pack('<iiii', FORMAT_VERSION, record.size, len(record.fields), count)
    head += name + b'\0' * (36 - len(name))
    head += struct.pack('<i', position)
    head += b'\0' * (HEADER_SIZE - len(head))
    return head


def read_source(path):
    """The lines of a source without comments, and its directives."""
    with open(path, encoding='utf-8', newline='') as handle:
        lines = handle.read().splitlines()
    options = {}
    body = []
    for line in lines:
        if line.startswith('#!'):
            words = line[2:].split()
            options[words[0]] = words[1] if len(words) > 1 else True
        elif not line.startswith('#'):
            body.append(line)
    return body, options


def finish_blob(record, count, position, data, options):
    blob = header(record, count, position) + data + b'\0' * int(options.get('trailing', 0))
    if 'truncate' in options:
        blob = blob[:int(options['truncate'])]
    return blob


def build_stage(path, records):
    """A stored stage: one NewBoardConfig record per row of the readable stage text."""
    if STAGE_RECORD not in records:
        raise SchemaError('the schema has no record %s' % STAGE_RECORD)
    record = records[STAGE_RECORD]
    body, options = read_source(path)
    data = b''
    rows = 0
    for number, line in enumerate(body, 1):
        if not line.strip() or line.strip().startswith('#'):
            continue
        fields = line.split('|')
        if len(fields) > 1 + STAGE_CELLS:
            raise SchemaError('%s line %d: more than %d cells' % (path, number, STAGE_CELLS))
        rows += 1
        # The first word is not read by the game; it carries the row's number.
        row = {'mReserved': str(rows), 'mKeyword': fields[0], 'mCells': '|'.join(fields[1:])}
        data += encode_record(record, row, '%s line %d' % (path, number), 'unterminated' in options)
    return finish_blob(record, int(options.get('count', rows)), 0, data, options)


def write_blob(out, rel, blob):
    target = os.path.join(out, rel)
    os.makedirs(os.path.dirname(target) or '.', exist_ok=True)
    with open(target, 'wb') as handle:
        handle.write(blob)


def source_rows(path):
    """The rows of a source as {column: cell}; a row with more cells than columns is refused (an
    unquoted "," in a text would cut the text short)."""
    body, options = read_source(path)
    rows = list(csv.DictReader(io.StringIO('\n'.join(body))))
    for i, row in enumerate(rows):
        if None in row:
            raise SchemaError('%s row %d: more cells than columns (quote a text with ",")' % (path, i + 2))
    return rows, options


def build_table(path, records, files, order, names=None):
    base = os.path.basename(path)[:-4] + '.bin'
    rows, options = source_rows(path)
    name = options.get('record', files.get(base))
    if name not in records:
        raise SchemaError('%s: no record type for %s' % (path, base))
    record = records[name]
    named = (names or {}).get(base)
    if rows:
        unknown = set(rows[0].keys()) - {f.name for f in record.fields} - ({named.column} if named else set())
        if unknown:
            raise SchemaError('%s: columns not in %s: %s' % (path, name, ', '.join(sorted(unknown))))
    data = b''.join(encode_record(record, row, '%s row %d' % (path, i + 2), 'unterminated' in options)
                    for i, row in enumerate(rows))
    count = int(options.get('count', len(rows)))
    position = order.index(base) + 1 if base in order else 0
    return finish_blob(record, count, position, data, options)


def catalogue(path, record, named):
    """The text of the catalogue header of the source's named rows."""
    rows, _ = source_rows(path)
    key = record.fields[0]
    if key.base == 'char' or key.is_array:
        raise SchemaError('%s: the first field of %s is no number to name' % (path, record.name))
    given, named_ids, lines = {}, {}, []
    for i, row in enumerate(rows):
        where = '%s row %d' % (path, i + 2)
        name = (row.get(named.column) or '').strip()
        if not name:
            continue
        if not NAME_RE.match(name):
            raise SchemaError('%s: "%s" is not a constant\'s name (k and a capital)' % (where, name))
        cell = (row.get(key.name) or '').strip()
        try:
            value = int(cell, 0)
        except ValueError:
            raise SchemaError('%s: "%s" is not a number' % (where, cell))
        if name in given and given[name] != value:
            raise SchemaError('%s: %s names %d and %d' % (where, name, given[name], value))
        if value in named_ids and named_ids[value] != name:
            raise SchemaError('%s: %d is named %s and %s' % (where, value, named_ids[value], name))
        if name in given:
            continue
        given[name] = value
        named_ids[value] = name
        lines.append('    %s = %d,' % (name, value))
    source = os.path.basename(path)
    out = ['// Written by tools/gen_tables/gen_tables.py from %s (its column "%s"); do not edit.' % (source, named.column),
           '#pragma once', '', '#include <cstdint>', '', 'namespace VeyGame {', '',
           '// The rows of %s that the code names, by the number of their "%s".' % (source, key.name),
           'enum %s : std::int32_t {' % named.enum] + lines + ['};', '', '}  // namespace VeyGame']
    return '\n'.join(out) + '\n'


def write_text_if_changed(path, text):
    """Leaves an unchanged file alone, so that what includes it is not rebuilt."""
    if os.path.exists(path) and open(path, encoding='utf-8').read() == text:
        return
    os.makedirs(os.path.dirname(path) or '.', exist_ok=True)
    with open(path, 'w', encoding='utf-8') as handle:
        handle.write(text)


def scramble(text, order_index):
    """Stored order of a digest text or block (digests.md)."""
    if len(text) % 4:
        raise SchemaError('a scrambled block must divide into four quarters')
    q = len(text) // 4
    parts = [text[i * q:(i + 1) * q] for i in range(4)]
    shift = 0 if order_index == 0 else 1 + (order_index - 1) % 3
    return b''.join(parts[(j + shift) % 4][::-1] for j in range(4))


def write_digests(root, written, order, order_index, filler):
    entries = []
    for rel, blob in written:
        base = os.path.basename(rel)
        file_id = order.index(base) + 1 if base in order else 1000 + len(entries)
        entries.append((file_id, hashlib.md5(blob).hexdigest().encode('ascii'),
                        hashlib.md5(rel.encode('utf-8')).hexdigest().encode('ascii')))
    md5_list = struct.pack('<hh', filler, order_index) + bytes((i * 37 + 11) & 0xFF for i in range(filler))
    md5_list += struct.pack('<H', len(entries))
    for file_id, digest, _ in entries:
        md5_list += struct.pack('<H', file_id) + scramble(digest, order_index)
    second = scramble(b''.join(s for _, _, s in entries), order_index) if entries else b''
    for rel, data in ((MD5_FILE, md5_list), (SECOND_FILE, second)):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as handle:
            handle.write(data)


def write_layout_test(path, records, headers):
    # One table of rows per record, walked by one checker: a pair of assertions per field would
    # make this the slowest object of the build to compile.
    out = ['// Generated by tools/gen_tables/gen_tables.py from tables.schema; do not edit.',
           '#include <gtest/gtest.h>', '', '#include <cstddef>', '#include <initializer_list>', '',
           '#include "ConfigTableRecords.h"']
    out += ['#include "%s"' % h for h in headers]
    out += ['', 'namespace VeyGame {', 'namespace {', '',
            'struct FieldLayout {',
            '    const char* name;',
            '    std::size_t expectedOffset;',
            '    std::size_t offset;',
            '    std::size_t expectedSize;',
            '    std::size_t size;',
            '};', '',
            'void CheckLayout(std::size_t expectedSize, std::size_t size, std::initializer_list<FieldLayout> fields) {',
            '    EXPECT_EQ(expectedSize, size);',
            '    for (const FieldLayout& f : fields) {',
            '        EXPECT_EQ(f.expectedOffset, f.offset) << f.name;',
            '        EXPECT_EQ(f.expectedSize, f.size) << f.name;',
            '    }',
            '}', '',
            '}  // namespace', '']
    for record in sorted(records.values(), key=lambda r: r.line):
        out.append('TEST(TableSchemaTest, %s) {' % record.name.replace('::', '_'))
        out.append('    CheckLayout(%du, sizeof(%s), {' % (record.size, record.name))
        for f in record.fields:
            out.append('        {"%s", %du, offsetof(%s, %s), %du, sizeof(%s::%s)},'
                       % (f.name, f.offset, record.name, f.name, f.size, record.name, f.name))
        out.append('    });')
        out.append('}')
        out.append('')
    out.append('}  // namespace VeyGame')
    write_text_if_changed(path, '\n'.join(out) + '\n')


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--schema', required=True)
    parser.add_argument('--src')
    parser.add_argument('--out')
    parser.add_argument('--only', action='append', default=[])
    parser.add_argument('--digests')
    parser.add_argument('--digest-order', type=int, default=0)
    parser.add_argument('--digest-filler', type=int, default=0)
    parser.add_argument('--layout-test')
    parser.add_argument('--stamp')
    parser.add_argument('--stage', action='append', default=[])
    parser.add_argument('--stage-dir')
    parser.add_argument('--catalogue')
    args = parser.parse_args(argv)
    try:
        records, files, order, headers, catalogues = parse_schema(args.schema)
        if args.catalogue:
            if not args.src:
                raise SchemaError('--catalogue needs --src')
            for base, named in sorted(catalogues.items()):
                text = catalogue(os.path.join(args.src, base[:-4] + '.csv'), records[files[base]], named)
                write_text_if_changed(os.path.join(args.catalogue, named.enum + '.h'), text)
        if args.layout_test:
            write_layout_test(args.layout_test, records, headers)
        written = []
        if args.src and (args.out or not args.catalogue):
            if not args.out:
                raise SchemaError('--src needs --out')
            for folder, _, names in sorted(os.walk(args.src)):
                for name in sorted(names):
                    if not name.endswith('.csv'):
                        continue
                    if args.only and not any(fnmatch.fnmatch(name, p) for p in args.only):
                        continue
                    source = os.path.join(folder, name)
                    rel = os.path.relpath(source, args.src)[:-4] + '.bin'
                    blob = build_table(source, records, files, order, catalogues)
                    write_blob(args.out, rel, blob)
                    written.append((rel.replace(os.sep, '/'), blob))
        if (args.stage or args.stage_dir) and not args.out:
            raise SchemaError('--stage and --stage-dir need --out')
        for pair in args.stage:
            source, sep, rel = pair.partition('=')
            if not sep or not rel:
                raise SchemaError('--stage needs TEXT=FILE, not "%s"' % pair)
            write_blob(args.out, rel, build_stage(source, records))
        if args.stage_dir:
            for folder, _, names in sorted(os.walk(args.stage_dir)):
                for name in sorted(names):
                    if name.endswith('.txt'):
                        source = os.path.join(folder, name)
                        rel = os.path.relpath(source, args.stage_dir)[:-4] + '.bin'
                        write_blob(args.out, rel, build_stage(source, records))
        if args.digests:
            write_digests(args.digests, written, order, args.digest_order, args.digest_filler)
        if args.stamp:
            with open(args.stamp, 'w') as handle:
                handle.write('ok\n')
    except (SchemaError, OSError) as error:
        print('gen_tables: %s' % error, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
