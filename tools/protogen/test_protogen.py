#!/usr/bin/env python3
"""Checks that the generator refuses schema mistakes that would otherwise produce wrong records."""

import contextlib
import io
import os
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import protogen  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# A command id typed as a number where the client or the fake server should name it
# (PkgCS::kCmdNAME): a local constant, or a number handed to the hub's registration, request or
# loading calls or to the fake server's replies and packages.
TYPED_COMMAND = re.compile(r'\bkCmd\w*\s*=\s*\d|\b(?:AddNotification|Send|SendWithFailSlot|SendCompressedReq|'
                           r'ShowLoading|HideLoading|AddReply|SetReply|ClearReply|ReceivedOf|Push|Package)\(\s*\d|'
                           r'\bAnswer\(\s*\w+,\s*\d')


def typed_commands(folder):
    """file:line of every command number typed by hand in the product sources under folder."""
    found = []
    for base, dirs, names in os.walk(folder):
        dirs[:] = [d for d in dirs if d != 'tests']
        for name in names:
            if name.endswith(('.cpp', '.h')):
                path = os.path.join(base, name)
                with open(path, encoding='utf-8') as f:
                    for number, line in enumerate(f, 1):
                        if TYPED_COMMAND.search(line):
                            found.append('%s:%d' % (os.path.relpath(path, folder), number))
    return found


class GeneratorTest(unittest.TestCase):
    def generate(self, *schemas):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for i, text in enumerate(schemas):
                path = os.path.join(folder, 'G%d.schema' % i)
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(text)
                paths.append(path)
            out = os.path.join(folder, 'out')
            errors = io.StringIO()
            with contextlib.redirect_stderr(errors):
                code = protogen.main(['--out', out] + paths)
            files = {}
            if code == 0:
                for name in os.listdir(out):
                    with open(os.path.join(out, name), encoding='utf-8') as f:
                        files[name] = f.read()
            return code, errors.getvalue(), files

    def refuses(self, message, *schemas):
        code, errors, _ = self.generate(*schemas)
        self.assertEqual(1, code)
        self.assertIn(message, errors)

    def test_refuses_mistakes(self):
        cases = [
            ('declare "version 9"', 'record A\n  x u32 from 9\nend\n'),
            ('declare "version 12"', 'record B version 12\n  x u32\nend\nrecord A\n  b B\nend\n'),
            ('must stand earlier', 'record A\n  xs u32[<=4] by n\n  n i32\nend\n'),
            ('must be a plain integer', 'record A\n  n string<4>\n  xs u32[<=4] by n\nend\n'),
            ('unknown type', 'record A\n  x Missing\nend\n'),
            ('needs "select FIELD"', 'union U\n  1 u32\nend\nrecord A\n  u U\nend\n'),
            ('selector 1 is used twice', 'union U\n  1 u32\n  1 u64\nend\n'),
            ('drop "pending"', 'record R\n  x u32\nend\nunion U\n  1 R pending\nend\n'),
            ('already defined', 'record A\nend\nrecord A\nend\n'),
            ('only the outermost dimension', 'record A\n  n u8\n  x u32[2][<=3] by n\nend\n'),
            ('has no end', 'record A\n  x u32\n'),
            ('not a usable name', 'record A\n  class u32\nend\n'),
            ('has no field', 'record R\n  n i32\nend\nrecord A\n  r R\n  xs u32[<=4] by r.m\nend\n'),
            ('single nested record', 'record R\n  n i32\nend\nrecord A\n  r R[2]\n  xs u32[<=4] by r.n\nend\n'),
            ('must stand earlier', 'record R\n  n i32\nend\nrecord A\n  xs u32[<=4] by r.n\n  r R\nend\n'),
            ('below the base version 8', 'record R base 8 version 8\n  x u32\nend\n'
                                         'record A version 8\n  r R cut 5\nend\n'),
            ('below the base version 8', 'record R base 8 version 8\n  x u32\nend\n'
                                         'record A version 8\n  r R cap 7\nend\n'),
            ('below the base version 4', 'record R base 4 version 4\n  x u32\nend\n'
                                         'union U version 4\n  1 R cut 3\nend\n'),
            ("count 'n' joins at version 20", 'record A version 20\n  n i32 from 20\n'
                                               '  xs u32[<=4] by n from 10\nend\n'),
            ("count 'n' joins at version 20", 'record A version 20\n  n i32 from 20\n  xs u32[<=4] by n\nend\n'),
            ("selector 'k' joins at version 9", 'union U\n  1 u32\nend\n'
                                                 'record A version 9\n  k i32 from 9\n  u U select k\nend\n'),
            ('share one record', 'record R\nend\nunion U commandtable\n  1,2 R\nend\n'),
            ('one name per selector', 'record R\nend\nunion U commandtable\n  1,2 R named A\nend\n'),
            ('used twice', 'record CSR\nend\nrecord R\nend\nunion U commandtable\n  1 CSR\n  2 R\nend\n'),
            ('names the ids of a command table', 'union U\n  1 u32 named A\nend\n'),
        ]
        for message, schema in cases:
            with self.subTest(message):
                self.refuses(message, schema)

    def test_files_in_a_circle(self):
        self.refuses('in a circle', 'record A\n  b B\nend\nrecord D\nend\n', 'record B\n  d D\nend\n')

    def test_list_declares_its_count_and_pending_arms_stay_in_the_table(self):
        code, errors, files = self.generate(
            'record A version 3\n  items u16[<=4] list u8 from 3\nend\n'
            'union Body version 5 commandtable\n  1 A\n  2 Later pending\nend\n')
        self.assertEqual(0, code, errors)
        header = files['G0Records.h']
        self.assertIn('std::uint8_t itemsCount;', header)
        self.assertIn('std::uint16_t items[4];', header)
        self.assertIn('static constexpr std::size_t kMaxPackedSize = 9;', header)
        source = files['G0Records.cpp']
        self.assertIn('{2, "Later", false},', source)
        self.assertNotIn('case 2:', source)

    def test_command_table_names_every_id(self):
        code, errors, files = self.generate(
            'record CSPingReq\nend\nrecord CSListNtf\nend\nalias CSBeat u64\n'
            'union Body commandtable\n  1 CSBeat\n  7 CSPingReq\n  8,9 CSListNtf named FriendListNtf,NearListNtf\n'
            '  10 u32\n  11 u32 named DuplicateNtf\n  12 CSLaterRes pending\nend\n')
        self.assertEqual(0, code, errors)
        header = files['G0Records.h']
        for name, command in [('Beat', 1), ('PingReq', 7), ('FriendListNtf', 8), ('NearListNtf', 9),
                              ('DuplicateNtf', 11), ('LaterRes', 12)]:
            self.assertIn('constexpr std::uint32_t kCmd%s = %d;' % (name, command), header)
        self.assertEqual(6, header.count('constexpr std::uint32_t kCmd'))  # the bare 10 has no name

    def test_count_held_by_a_nested_record(self):
        code, errors, files = self.generate(
            'record Req\n  n i32\n  ids u64[<=10] by n\nend\n'
            'record Res\n  request Req\n  results u32[<=10] by request.n\nend\n')
        self.assertEqual(0, code, errors)
        source = files['G0Records.cpp']
        self.assertIn('xpkCheckCount(request.n, 10)', source)
        self.assertIn('static_cast<std::size_t>(request.n)', source)
        samples = files['ProtocolSamples.h']
        self.assertIn('r.n = static_cast<std::int32_t>(10);', samples)


class TypedCommandTest(unittest.TestCase):
    def test_the_check_tells_names_from_numbers(self):
        cases = [
            ('constexpr unsigned kCmdMailList = 204;', True),
            ('    AddNotification(253, &GameNetHandler::NotifyBaseInfo);', True),
            ('    return Send(705, &req, sizeof req, nullptr, nullptr);', True),
            ('    GameNetHandlerUtil::ShowLoading( 737);', True),
            ('    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, nullptr, nullptr);', False),
            ('    AddNotification(PkgCS::kCmdAttributeNtf, &GameNetHandler::NotifyBaseInfo);', False),
            ('    server.AddReply(1225, [data](Request request) {', True),
            ('        return Steps{Answer(request, 1226, fill)};', True),
            ('    return Package(PkgCS::kCmdKickOffNtf, 0, openId, fill);', False),
            ('    platform->JqSendToKoWithPhoto(1, bytes, length);', False),
        ]
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, 'tests'))
            for i, (line, typed) in enumerate(cases):
                with open(os.path.join(folder, 'F%d.cpp' % i), 'w', encoding='utf-8') as f:
                    f.write(line + '\n')
            with open(os.path.join(folder, 'tests', 'T.cpp'), 'w', encoding='utf-8') as f:
                f.write(cases[0][0] + '\n')
            found = typed_commands(folder)
        self.assertEqual(sorted('F%d.cpp:1' % i for i, (_, typed) in enumerate(cases) if typed), sorted(found))

    def test_the_client_and_the_fake_server_name_every_command(self):
        for folder in (('client', 'game'), ('tools', 'fakeserver')):
            with self.subTest(folder[-1]):
                self.assertEqual([], typed_commands(os.path.join(ROOT, *folder)))


if __name__ == '__main__':
    unittest.main()
