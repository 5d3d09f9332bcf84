#!/usr/bin/env python3
"""Checks of the table writer: the file layout it writes and the mistakes it refuses."""

import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_tables  # noqa: E402

SCHEMA = """
record Pair 40
  id    int32     0
  name  char[8]   4
  f     float     12
  arr   int32[6]  16
file Pair.bin Pair
"""


class WriterTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.schema = self.write('t.schema', SCHEMA)
        os.makedirs(os.path.join(self.dir.name, 'src'))

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        path = os.path.join(self.dir.name, name)
        with open(path, 'w') as handle:
            handle.write(text)
        return path

    def run_tool(self, csv_text):
        self.write('src/Pair.csv', csv_text)
        out = os.path.join(self.dir.name, 'out')
        code = gen_tables.main(['--schema', self.schema, '--src', os.path.join(self.dir.name, 'src'), '--out', out])
        path = os.path.join(out, 'Pair.bin')
        return code, (open(path, 'rb').read() if code == 0 else None)

    def test_header_and_records_are_little_endian(self):
        code, blob = self.run_tool('id,name,f,arr\n7,ab,2.5,1;2\n-1,,0,\n')
        self.assertEqual(0, code)
        self.assertEqual(140 + 2 * 40, len(blob))
        self.assertEqual(2, struct.unpack_from('<i', blob, 12)[0])
        self.assertEqual(40, struct.unpack_from('<i', blob, 4)[0])
        self.assertEqual((7, b'ab\0\0\0\0\0\0', 2.5, 1, 2, 0), struct.unpack_from('<i8sf3i', blob, 140))
        self.assertEqual(-1, struct.unpack_from('<i', blob, 180)[0])

    def test_directives_shape_fixtures(self):
        code, blob = self.run_tool('#! count -3\n#! trailing 5\nid\n1\n')
        self.assertEqual(0, code)
        self.assertEqual(-3, struct.unpack_from('<i', blob, 12)[0])
        self.assertEqual(140 + 40 + 5, len(blob))
        code, blob = self.run_tool('#! truncate 10\nid\n1\n')
        self.assertEqual(10, len(blob))

    def test_refuses_bad_sources(self):
        for text in ('id,name\n1,abcdefgh\n',   # text fills its field without a terminator
                     'id\n99999999999\n',        # out of range
                     'id\nx\n',                  # not a number
                     'id,arr\n1,1;2;3;4;5;6;7\n',  # too many elements
                     'id,nope\n1,2\n',            # unknown column
                     'id,name\n1,a,b\n'):          # more cells than columns: an unquoted ","?
            code, _ = self.run_tool(text)
            self.assertEqual(1, code, text)
        code, blob = self.run_tool('#! unterminated\nid,name\n1,abcdefgh\n')
        self.assertEqual(0, code)

    def test_refuses_bad_schemas(self):
        for text in ('record A 8\n  a int32 0\n  b int32 8\n',    # gap
                     'record A 8\n  a int32 0\n',                 # size not covered
                     'record A 8\n  a char[2] 0\n  b int32 2\n  c char[2] 6\n',  # misaligned
                     'record A 4\n  a int64 0\n',                 # unknown type
                     'file X.bin Missing\n'):
            path = self.write('bad.schema', text)
            self.assertRaises(gen_tables.SchemaError, gen_tables.parse_schema, path)

    def test_only_patterns_pick_sources(self):
        self.write('src/Other.csv', '#! record Pair\nid\n1\n')
        self.write('src/Pair.csv', 'id\n2\n')
        out = os.path.join(self.dir.name, 'out')
        code = gen_tables.main(['--schema', self.schema, '--src', os.path.join(self.dir.name, 'src'), '--out', out,
                                '--only', 'P*.csv'])
        self.assertEqual(0, code)
        self.assertEqual(['Pair.bin'], sorted(os.listdir(out)))

    def test_layout_test_includes_headers_and_nested_names(self):
        path = self.write('n.schema', 'header Extra.h\nrecord Outer::Inner 4\n  a int32 0\n')
        test = os.path.join(self.dir.name, 'layout.cpp')
        self.assertEqual(0, gen_tables.main(['--schema', path, '--layout-test', test]))
        text = open(test).read()
        self.assertIn('#include "Extra.h"', text)
        self.assertIn('TEST(TableSchemaTest, Outer_Inner)', text)
        self.assertIn('offsetof(Outer::Inner, a)', text)

    def test_stage_text_becomes_configuration_rows(self):
        schema = self.write('s.schema', 'record NewBoardConfig 32\n  mReserved int32 0\n  mKeyword char[6] 4\n'
                                        '  mCells char[9][2] 10\n  pad char[4] 28\n')
        stage = self.write('stage.txt', '# a stage\n#! count 5\nGRID|7|7\n\nrow1|a||b\n')
        out = os.path.join(self.dir.name, 'out')
        self.assertEqual(0, gen_tables.main(['--schema', schema, '--out', out,
                                             '--stage', stage + '=Stage/x_3_1.bin']))
        blob = open(os.path.join(out, 'Stage/x_3_1.bin'), 'rb').read()
        self.assertEqual(140 + 2 * 32, len(blob))
        self.assertEqual(5, struct.unpack_from('<i', blob, 12)[0])
        self.assertEqual((1, b'GRID\0\0', b'7\0', b'7\0', b'\0\0'), struct.unpack_from('<i6s2s2s2s', blob, 140))
        self.assertEqual((2, b'row1\0\0', b'a\0', b'\0\0', b'b\0'), struct.unpack_from('<i6s2s2s2s', blob, 172))
        bad = self.write('bad.txt', 'ROW1|1|2|3|4|5|6|7|8|9|10\n')
        self.assertEqual(1, gen_tables.main(['--schema', schema, '--out', out, '--stage', bad + '=b.bin']))

    def test_catalogue_names_the_named_rows_and_refuses_mistakes(self):
        schema = self.write('c.schema', SCHEMA + 'names Pair.bin label PairId\n')
        src = os.path.join(self.dir.name, 'src')
        cat = os.path.join(self.dir.name, 'cat')
        out = os.path.join(self.dir.name, 'out')
        self.write('src/Pair.csv', 'id,name,label\n7,ab,kPairSeven\n8,cd\n7,again,kPairSeven\n0x10,ef,kPairSixteen\n')
        self.assertEqual(0, gen_tables.main(['--schema', schema, '--src', src, '--catalogue', cat, '--out', out]))
        header = open(os.path.join(cat, 'PairId.h')).read()
        self.assertIn('enum PairId : std::int32_t {\n    kPairSeven = 7,\n    kPairSixteen = 16,\n};', header)
        # The names are not written into the table: three records of 40 bytes.
        self.assertEqual(140 + 4 * 40, os.path.getsize(os.path.join(out, 'Pair.bin')))
        for rows in ('7,ab,kPairSeven\n8,cd,kPairSeven\n',   # a name given two ids
                     '7,ab,kPairSeven\n7,cd,kPairOther\n',   # an id given two names
                     '7,ab,pairSeven\n'):                     # not a constant's name
            self.write('src/Pair.csv', 'id,name,label\n' + rows)
            self.assertEqual(1, gen_tables.main(['--schema', schema, '--src', src, '--catalogue', cat]), rows)
        path = self.write('bad.schema', SCHEMA + 'names Pair.bin name PairId\n')   # a field cannot name rows
        self.assertRaises(gen_tables.SchemaError, gen_tables.parse_schema, path)

    def test_the_icon_table_names_every_row_by_its_frame(self):
        # The icon table of the theme art: each row's name becomes the IconId of its frame number.
        icons = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'icons')
        cat = os.path.join(self.dir.name, 'cat')
        self.assertEqual(0, gen_tables.main(['--schema', os.path.join(icons, 'icons.schema'), '--src', icons,
                                             '--catalogue', cat]))
        header = open(os.path.join(cat, 'IconId.h')).read()
        with open(os.path.join(icons, 'IconKinds.csv')) as handle:
            rows = [line.strip().split(',') for line in handle if not line.startswith(('#', 'iconId'))]
        self.assertGreater(len(rows), 0)
        for icon, _size, _art, name in rows:
            self.assertIn(f'    {name} = {icon},\n', header)
        self.assertEqual(len(rows), header.count(' = '))

    def test_scramble_round_trip(self):
        text = b'0123456789abcdef0123456789ABCDEF'
        for order in range(0, 7):
            stored = gen_tables.scramble(text, order)
            self.assertEqual(sorted(text), sorted(stored))
            self.assertNotEqual(text, stored)


if __name__ == '__main__':
    unittest.main()
