#!/usr/bin/env python3
"""Generates the protocol records (C++ structs and unions with construct, pack and unpack) from the
schema files of client/game/Protocol/schema.

Usage: protogen.py --out DIR SCHEMA...

Each schema file NAME.schema becomes NAMERecords.h and NAMERecords.cpp in DIR; ProtocolRecords.h
includes them all. The schema format is described in client/game/Protocol/schema/README.md.
"""

import argparse
import os
import re
import shlex
import sys

SCALARS = {
    # name: (C++ type, width in bytes, signed)
    'u8': ('std::uint8_t', 1, False),
    'i8': ('std::int8_t', 1, True),
    'u16': ('std::uint16_t', 2, False),
    'i16': ('std::int16_t', 2, True),
    'u32': ('std::uint32_t', 4, False),
    'i32': ('std::int32_t', 4, True),
    'u64': ('std::uint64_t', 8, False),
    'i64': ('std::int64_t', 8, True),
    'f64': ('double', 8, None),
}

CPP_KEYWORDS = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t
char32_t class compl const constexpr const_cast continue decltype default delete do double dynamic_cast else
enum explicit export extern false float for friend goto if inline int long mutable namespace new noexcept not
not_eq nullptr operator or or_eq private protected public register reinterpret_cast return short signed sizeof
static static_assert static_cast struct switch template this thread_local throw true try typedef typeid
typename union unsigned using virtual void volatile wchar_t while xor xor_eq'''.split())

CODEC = '::PkgCS::'
IDENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')
TYPE_RE = re.compile(r'^(?P<base>[A-Za-z_][A-Za-z0-9_]*)(?:<(?P<size>\d+)>)?(?P<dims>(?:\[(?:<=)?\d+\])*)$')
DIM_RE = re.compile(r'\[(<=)?(\d+)\]')


class SchemaError(Exception):
    pass


def fail(where, message):
    raise SchemaError('%s: %s' % (where, message))


def parse_int(where, text):
    try:
        return int(text, 0)
    except ValueError:
        fail(where, 'not a number: %r' % text)


def check_ident(where, name):
    if not IDENT.match(name) or name in CPP_KEYWORDS:
        fail(where, 'not a usable name: %r' % name)


class TypeRef:
    """A field or member type: a base kind and zero or more array dimensions (outermost first)."""

    def __init__(self, where, text):
        m = TYPE_RE.match(text)
        if not m:
            fail(where, 'bad type %r' % text)
        self.where = where
        self.base = m.group('base')
        self.size = int(m.group('size')) if m.group('size') else None
        self.dims = [(int(n), bool(le)) for le, n in DIM_RE.findall(m.group('dims'))]
        if any(counted for _, counted in self.dims[1:]):
            fail(where, 'only the outermost dimension may be counted')
        if any(n <= 0 for n, _ in self.dims):
            fail(where, 'array dimensions must be positive')
        if self.base == 'bytes':
            if not self.dims:
                fail(where, 'bytes needs a dimension: bytes[N] or bytes[<=N]')
            self.base = 'u8'
        if self.base == 'string':
            if not self.size or self.size < 1:
                fail(where, 'string needs its size: string<N>')
        elif self.size is not None:
            fail(where, 'only string takes a <size>')
        self.kind = None   # scalar, string, record, union (alias resolves to scalar)
        self.target = None  # Record or Union
        self.scalar = None

    @property
    def counted(self):
        return bool(self.dims) and self.dims[0][1]

    def resolve(self, names):
        if self.base in SCALARS:
            self.kind, self.scalar = 'scalar', self.base
        elif self.base == 'string':
            self.kind = 'string'
        elif self.base in names:
            item = names[self.base]
            if isinstance(item, Alias):
                self.kind, self.scalar, self.target = 'scalar', item.scalar, item
            elif isinstance(item, Record):
                self.kind, self.target = 'record', item
            else:
                self.kind, self.target = 'union', item
        else:
            fail(self.where, 'unknown type %r' % self.base)


class Field:
    def __init__(self, where, name, type_ref):
        self.where = where
        self.name = name
        self.type = type_ref
        self.from_ = None
        self.cut = None
        self.cap = None
        self.count = None    # name of the count field
        self.select = None   # name of the selector field
        self.default = None
        self.count_field = None
        self.select_field = None


class Arm:
    def __init__(self, where, selectors, type_ref, member):
        self.where = where
        self.selectors = selectors
        self.type = type_ref
        self.member = member
        self.from_ = None
        self.cut = None
        self.cap = None
        self.pending = False
        self.type_name = None
        self.names = None      # the command names given with "named", one per selector
        self.commands = []     # (selector, name) pairs of a command table's named ids


class Alias:
    def __init__(self, where, name, scalar, group):
        self.where, self.name, self.scalar, self.group = where, name, scalar, group
        self.doc = []


class Composite:
    """What a record and a union share: where and in which group they stand, versions, the
    block-form flag, the doc lines and the values computed while the schema is checked."""

    def __init__(self, where, name, group):
        self.where, self.name, self.group = where, name, group
        self.base = 1
        self.declared = None
        self.blockforms = False
        self.doc = []
        self._version = None
        self._size = None
        self._init = None

    def qualified(self):
        return '::%s::%s' % (self.group.namespace, self.name)


class Record(Composite):
    def __init__(self, where, name, group):
        super().__init__(where, name, group)
        self.fields = []

    def parts(self):
        return self.fields


class Union(Composite):
    def __init__(self, where, name, group):
        super().__init__(where, name, group)
        self.arms = []
        self.commandtable = False

    def parts(self):
        """The arms that are not pending."""
        return [a for a in self.arms if not a.pending]

    def members(self):
        seen = {}
        for arm in self.arms:
            if not arm.pending and arm.member not in seen:
                seen[arm.member] = arm
        return list(seen.values())


class Group:
    def __init__(self, path):
        self.path = path
        self.stem = os.path.splitext(os.path.basename(path))[0]
        self.namespace = 'PkgCS'
        self.items = []

    @property
    def header(self):
        return self.stem + 'Records.h'

    @property
    def source(self):
        return self.stem + 'Records.cpp'


# ---------------------------------------------------------------------------------------------- parsing

def parse_modifiers(where, tokens, target, allowed):
    i = 0
    while i < len(tokens):
        word = tokens[i]
        if word not in allowed:
            fail(where, 'unexpected %r' % word)
        if word == 'pending':
            target.pending = True
            i += 1
            continue
        if word == 'list':
            # Inline count of the list notation: "list [u8|u16|u32] [count NAME]".
            width = 'u32'
            name = None
            i += 1
            if i < len(tokens) and tokens[i] in ('u8', 'u16', 'u32'):
                width = tokens[i]
                i += 1
            if i + 1 < len(tokens) and tokens[i] == 'count':
                name = tokens[i + 1]
                i += 2
            target.list = (width, name)
            continue
        if i + 1 >= len(tokens):
            fail(where, '%r needs a value' % word)
        value = tokens[i + 1]
        if word == 'from':
            target.from_ = parse_int(where, value)
        elif word == 'cut':
            target.cut = parse_int(where, value)
        elif word == 'cap':
            target.cap = parse_int(where, value)
        elif word == 'by':
            target.count = value
        elif word == 'select':
            target.select = value
        elif word == 'as':
            target.member = value
        elif word == 'named':
            target.names = value.split(',')
        elif word == '=':
            target.default = value
        i += 2


def parse_header(where, tokens, item, allowed_flags):
    i = 2
    while i < len(tokens):
        word = tokens[i]
        if word in ('base', 'version') and i + 1 < len(tokens):
            value = parse_int(where, tokens[i + 1])
            if word == 'base':
                item.base = value
            else:
                item.declared = value
            i += 2
        elif word in allowed_flags:
            setattr(item, word, True)
            i += 1
        else:
            fail(where, 'unexpected %r in heading' % word)


def parse_file(path):
    group = Group(path)
    current = None
    doc = []
    with open(path, encoding='utf-8') as f:
        lines = f.readlines()
    for number, raw in enumerate(lines, 1):
        where = '%s:%d' % (path, number)
        stripped = raw.strip()
        if stripped.startswith('#'):
            if current is None:
                doc.append(stripped[1:].strip())
            continue
        try:
            tokens = shlex.split(raw, comments=True)
        except ValueError as e:
            fail(where, str(e))
        if not tokens:
            doc = []
            continue
        head = tokens[0]
        if current is None:
            if head == 'namespace' and len(tokens) == 2:
                check_ident(where, tokens[1])
                group.namespace = tokens[1]
            elif head == 'alias' and len(tokens) == 3:
                check_ident(where, tokens[1])
                if tokens[2] not in SCALARS:
                    fail(where, 'an alias names a scalar type')
                alias = Alias(where, tokens[1], tokens[2], group)
                alias.doc = doc
                group.items.append(alias)
            elif head in ('record', 'union') and len(tokens) >= 2:
                check_ident(where, tokens[1])
                if head == 'record':
                    current = Record(where, tokens[1], group)
                    parse_header(where, tokens, current, ('blockforms',))
                else:
                    current = Union(where, tokens[1], group)
                    parse_header(where, tokens, current, ('blockforms', 'commandtable'))
                current.doc = doc
                group.items.append(current)
            else:
                fail(where, 'expected namespace, alias, record or union')
            doc = []
            continue
        if head == 'end' and len(tokens) == 1:
            current = None
            continue
        if isinstance(current, Record):
            parse_field(where, tokens, current)
        else:
            parse_arm(where, tokens, current)
    if current is not None:
        fail(path, '%s %s has no end' % (type(current).__name__.lower(), current.name))
    return group


def parse_field(where, tokens, record):
    if len(tokens) < 2:
        fail(where, 'a field is NAME TYPE [modifiers]')
    name = tokens[0]
    check_ident(where, name)
    field = Field(where, name, TypeRef(where, tokens[1]))
    field.list = None
    parse_modifiers(where, tokens[2:], field, ('from', 'cut', 'cap', 'by', 'select', 'list', '='))
    if field.list is not None:
        if not field.type.counted or field.count:
            fail(where, 'list takes a counted type T[<=N] and no "by"')
        width, count_name = field.list
        count_name = count_name or name + 'Count'
        check_ident(where, count_name)
        count = Field(where, count_name, TypeRef(where, width))
        count.from_ = field.from_
        count.list = None
        record.fields.append(count)
        field.count = count_name
    record.fields.append(field)


def parse_arm(where, tokens, union):
    if len(tokens) < 2:
        fail(where, 'a union arm is SELECTORS TYPE [modifiers]')
    selectors = [parse_int(where, s) for s in tokens[0].split(',') if s]
    if not selectors:
        fail(where, 'an arm needs at least one selector')
    arm = Arm(where, selectors, TypeRef(where, tokens[1]), None)
    parse_modifiers(where, tokens[2:], arm, ('from', 'cut', 'cap', 'as', 'named', 'pending'))
    union.arms.append(arm)


# ----------------------------------------------------------------------------------------- resolution

def resolve(groups):
    names = {}
    for group in groups:
        for item in group.items:
            if item.name in names:
                fail(item.where, '%s is already defined at %s' % (item.name, names[item.name].where))
            names[item.name] = item
    for group in groups:
        for item in group.items:
            if isinstance(item, Record):
                resolve_record(item, names)
            elif isinstance(item, Union):
                resolve_union(item, names)
    for group in groups:
        for item in group.items:
            if isinstance(item, (Record, Union)):
                version_of(item, [])
                check_version(item)
    return names


def resolve_record(record, names):
    seen = {}
    for field in record.fields:
        where = field.where
        if field.name in seen:
            fail(where, 'field %s appears twice' % field.name)
        field.type.resolve(names)
        t = field.type
        if t.kind == 'union':
            if t.dims and not t.counted:
                fail(where, 'union arrays must be counted')
            if not field.select:
                fail(where, 'a union field needs "select FIELD"')
            field.select_field = earlier_integer(record, seen, field.select, where, 'selector')
        elif field.select:
            fail(where, 'only union fields take "select"')
        if t.counted:
            if not field.count:
                fail(where, 'a counted array needs "by COUNT" or "list"')
            if '.' in field.count:
                field.count_field = nested_integer(record, seen, field.count, where, names)
            else:
                field.count_field = earlier_integer(record, seen, field.count, where, 'count')
        elif field.count:
            fail(where, '"by" belongs to counted arrays T[<=N]')
        if (field.cut is not None or field.cap is not None) and t.kind not in ('record', 'union'):
            fail(where, 'cut and cap apply to nested records and unions')
        if field.cut is not None and field.cap is not None:
            fail(where, 'give either cut or cap')
        check_forced_cut(field, where)
        if field.count_field is not None and '.' not in field.count:
            check_starts_before(record, field, field.count_field, where, 'count')
        elif field.count_field is not None:
            check_starts_before(record, field, seen[field.count.partition('.')[0]], where, 'count holder')
        if field.select_field is not None:
            check_starts_before(record, field, field.select_field, where, 'selector')
        if field.default is not None and t.kind not in ('scalar', 'string'):
            fail(where, 'defaults apply to numbers and strings')
        if field.default is not None and t.kind == 'scalar':
            if t.scalar == 'f64':
                try:
                    float(field.default)
                except ValueError:
                    fail(where, 'not a number: %r' % field.default)
            else:
                parse_int(where, field.default)
        if field.from_ is not None and field.from_ < 1:
            fail(where, 'versions start at 1')
        seen[field.name] = field


def check_forced_cut(part, where):
    """A nested record or union coded at a fixed cut-off (or one capped) below its base version
    could never be coded: refuse it here rather than fail on every package."""
    t = part.type
    if t.kind not in ('record', 'union'):
        return
    base = t.target.base
    if part.cut is not None and part.cut < base:
        fail(where, 'cut %d lies below the base version %d of %s' % (part.cut, base, t.target.name))
    if part.cap is not None and part.cap < base:
        fail(where, 'cap %d lies below the base version %d of %s' % (part.cap, base, t.target.name))


def check_starts_before(record, field, ref, where, role):
    """The count or selector of a field must be on the wire at every cut-off at which the field is:
    it may not join at a later version than the field it governs."""
    ref_from = ref.from_ if ref.from_ is not None else record.base
    field_from = field.from_ if field.from_ is not None else record.base
    if field_from < ref_from:
        fail(where, 'the %s %r joins at version %d, after %s (from %d)' % (role, ref.name, ref_from, field.name,
                                                                           field_from))


def earlier_integer(record, seen, name, where, role):
    if name not in seen:
        fail(where, 'the %s field %r must stand earlier in %s' % (role, name, record.name))
    ref = seen[name]
    if ref.type.kind != 'scalar' or ref.type.dims or ref.type.scalar == 'f64':
        fail(where, 'the %s field %r must be a plain integer' % (role, name))
    return ref


def nested_integer(record, seen, path, where, names):
    """A count held by an earlier nested record ("request.count"): a reply that echoes its request
    codes one entry per id of the request, with no count of its own."""
    head, _, name = path.partition('.')
    if head not in seen:
        fail(where, 'the count field %r must stand earlier in %s' % (path, record.name))
    holder = seen[head]
    if holder.type.kind != 'record' or holder.type.dims:
        fail(where, 'the count %r must be reached through a single nested record' % path)
    for f in holder.type.target.fields:
        if f.name == name:
            f.type.resolve(names)
            if f.type.kind != 'scalar' or f.type.dims or f.type.scalar == 'f64':
                fail(where, 'the count field %r must be a plain integer' % path)
            return f
    fail(where, '%s has no field %r' % (holder.type.target.name, name))


def resolve_union(union, names):
    members = {}
    selectors = set()
    for arm in union.arms:
        where = arm.where
        for s in arm.selectors:
            if s in selectors:
                fail(where, 'selector %d is used twice' % s)
            selectors.add(s)
        if arm.pending:
            if arm.type.base in names:
                fail(where, '%s is defined now: drop "pending"' % arm.type.base)
            if arm.type.dims or arm.member:
                fail(where, 'a pending arm names a record and nothing more')
            arm.type_name = arm.type.base
            continue
        arm.type.resolve(names)
        t = arm.type
        if t.counted or t.kind == 'union' or (t.dims and t.kind != 'scalar'):
            fail(where, 'an arm is a record, a number or a fixed array of numbers')
        if arm.member is None:
            if t.kind == 'record' or (t.kind == 'scalar' and t.target is not None and not t.dims):
                arm.member = t.base
            else:
                arm.member = 'value%d' % arm.selectors[0]
        check_ident(where, arm.member)
        if (arm.cut is not None or arm.cap is not None) and t.kind != 'record':
            fail(where, 'cut and cap apply to record arms')
        check_forced_cut(arm, where)
        if arm.member in members:
            other = members[arm.member]
            if other.type.base != t.base or other.type.dims != t.dims:
                fail(where, 'member %s already has another type' % arm.member)
        members[arm.member] = arm
    name_commands(union)


def command_name(type_name):
    """A command's default name: its record's or alias's name without the CS prefix."""
    if type_name.startswith('CS') and len(type_name) > 2 and type_name[2].isupper():
        type_name = type_name[2:]
    return type_name[0].upper() + type_name[1:]


def name_commands(union):
    """Names every id of a command table: by "named", else after the one record or alias it
    carries. A bare number stays unnamed unless named; ids that share a record must be named."""
    seen = {}
    for arm in union.arms:
        where = arm.where
        if arm.names is not None:
            if not union.commandtable:
                fail(where, '"named" names the ids of a command table')
            if len(arm.names) != len(arm.selectors):
                fail(where, '"named" needs one name per selector (%d)' % len(arm.selectors))
            names = arm.names
        elif not union.commandtable:
            continue
        elif arm.pending or arm.type.kind == 'record' or arm.type.target is not None:
            if len(arm.selectors) > 1:
                fail(where, 'commands %s share one record: name each with "named"'
                     % ','.join(str(s) for s in arm.selectors))
            names = [command_name(arm.type_name if arm.pending else arm.type.base)]
        else:
            continue
        for selector, name in zip(arm.selectors, names):
            check_ident(where, 'kCmd' + name)
            if name in seen:
                fail(where, 'the command name %s is used twice (also %d)' % (name, seen[name]))
            seen[name] = selector
            arm.commands.append((selector, name))


# ------------------------------------------------------------------------------- versions, sizes, init

def nested_version(type_ref, cut, cap):
    if type_ref.kind not in ('record', 'union') or cut is not None:
        return 1
    v = version_of(type_ref.target, [])
    return min(v, cap) if cap is not None else v


def version_of(item, stack):
    if item._version is not None:
        return item._version
    if item in stack:
        fail(item.where, '%s contains itself' % item.name)
    stack = stack + [item]
    v = item.base
    for part in item.parts():
        if part.from_:
            v = max(v, part.from_)
        if part.type.kind in ('record', 'union'):
            version_of(part.type.target, stack)
            v = max(v, nested_version(part.type, part.cut, part.cap))
    item._computed = v
    declared = item.declared if item.declared is not None else item.base
    item._version = max(declared, v)
    return item._version


def check_version(item):
    declared = item.declared if item.declared is not None else item.base
    if declared < item._computed:
        fail(item.where, '%s reaches version %d through its fields; declare "version %d"'
             % (item.name, item._computed, item._computed))
    if item.base > declared:
        fail(item.where, '%s: base version above its version' % item.name)


def versioned(item):
    return item.base > 1 or item._version > 1


def element_size(type_ref):
    if type_ref.kind == 'scalar':
        return SCALARS[type_ref.scalar][1]
    if type_ref.kind == 'string':
        return 4 + type_ref.size
    return size_of(type_ref.target)


def type_size(type_ref):
    n = element_size(type_ref)
    for dim, _ in type_ref.dims:
        n *= dim
    return n


def size_of(item):
    """Largest number of bytes that the item packs to at its current version."""
    if item._size is None:
        if isinstance(item, Record):
            item._size = sum(type_size(f.type) for f in item.fields)
        else:
            item._size = max([type_size(a.type) for a in item.arms if not a.pending] or [0])
    return item._size


def needs_init(type_ref, default=None):
    """Whether the type's defaults are anything but all-zero bytes."""
    if default is not None:
        if type_ref.kind == 'string':
            return default != ''
        return float(default) != 0 if type_ref.scalar == 'f64' else int(default, 0) != 0
    if type_ref.kind in ('record', 'union'):
        item = type_ref.target
        if item._init is None:
            item._init = False
            if isinstance(item, Record):
                item._init = any(needs_init(f.type, f.default) for f in item.fields)
            else:
                item._init = any(needs_init(a.type) for a in item.arms if not a.pending)
        return item._init
    return False


# ---------------------------------------------------------------------------------------- C++ emission

def cpp_type(type_ref):
    if type_ref.kind == 'scalar':
        return SCALARS[type_ref.scalar][0]
    if type_ref.kind == 'string':
        return 'char'
    return type_ref.target.qualified()


def cpp_dims(type_ref):
    dims = ''.join('[%d]' % n for n, _ in type_ref.dims)
    if type_ref.kind == 'string':
        dims += '[%d]' % type_ref.size
    return dims


def selector_expr(field):
    # 32-bit selectors are widened with their sign, narrower ones as they stand.
    width = SCALARS[field.type.scalar][1]
    if width == 4:
        return 'static_cast<long long>(static_cast<std::int32_t>(%s))' % field.name
    return 'static_cast<long long>(%s)' % field.name


def nested_cut(part, item):
    if part.cut is not None:
        return str(part.cut)
    if not versioned(item):
        return '1'
    if part.cap is not None:
        return '%sxpkCapCut(cutVer, %d)' % (CODEC, part.cap)
    return 'cutVer'


def call(expr):
    return 'if ((ret = %s) != %skXpkOk) return ret;' % (expr, CODEC)


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text=''):
        self.lines.append(('    ' * self.depth + text) if text else '')

    def open(self, text):
        self.line(text + ' {')
        self.depth += 1

    def close(self, suffix=''):
        self.depth -= 1
        self.line('}' + suffix)


def loop_var(level):
    return 'i%d' % level


def emit_value(w, field, expr, dims, level, op, item):
    """Pack or unpack one value (and the dimensions left of it) of a field."""
    t = field.type
    if dims:
        n, counted = dims[0]
        count = 'static_cast<std::size_t>(%s)' % field.count if counted else str(n)
        rest = dims[1:]
        if t.kind == 'scalar' and not rest:
            if op == 'pack':
                w.line(call('%sxpkWriteArray(buf, %s, %s)' % (CODEC, expr, count)))
            else:
                w.line(call('%sxpkReadArray(buf, %s, %s)' % (CODEC, expr, count)))
            return
        var = loop_var(level)
        w.open('for (std::size_t %s = 0; %s < %s; ++%s)' % (var, var, count, var))
        emit_value(w, field, '%s[%s]' % (expr, var), rest, level + 1, op, item)
        w.close()
        return
    if t.kind == 'scalar':
        if op == 'pack':
            w.line(call('%sxpkWrite(buf, %s)' % (CODEC, expr)))
        else:
            w.line(call('%sxpkRead(buf, &%s)' % (CODEC, expr)))
    elif t.kind == 'string':
        fn = 'xpkWriteString' if op == 'pack' else 'xpkReadString'
        w.line(call('%s%s(buf, %s, %d)' % (CODEC, fn, expr, t.size)))
    elif t.kind == 'record':
        w.line(call('%s.%s(buf, %s)' % (expr, op, nested_cut(field, item))))
    else:
        w.line(call('%s.%s(%s, buf, %s)' % (expr, op, selector_expr(field.select_field), nested_cut(field, item))))


def emit_default(w, field, full, level=0, expr=None, dims=None):
    """Set a field to its default; with full=False the bytes are already zero."""
    t = field.type
    expr = field.name if expr is None else expr
    dims = t.dims if dims is None else dims
    if level == 0 and full:
        # Zeroed first so that every byte of the field is defined, then the non-zero defaults.
        w.line('std::memset(static_cast<void*>(&%s), 0, sizeof %s);' % (field.name, field.name))
    if not needs_init(t, field.default):
        return
    if dims:
        var = loop_var(level)
        w.open('for (std::size_t %s = 0; %s < %d; ++%s)' % (var, var, dims[0][0], var))
        emit_default(w, field, full, level + 1, '%s[%s]' % (expr, var), dims[1:])
        w.close()
        return
    if t.kind == 'scalar':
        w.line('%s = static_cast<%s>(%s);' % (expr, cpp_type(t), field.default))
    elif t.kind == 'string':
        w.line('%sxpkSetString(%s, %d, %s);' % (CODEC, expr, t.size, cpp_string(field.default)))
    elif t.kind == 'record':
        w.line('%s.construct();' % expr)
    else:
        w.line('%s.construct(%s);' % (expr, selector_expr(field.select_field)))


def cpp_string(text):
    return '"%s"' % text.replace('\\', '\\\\').replace('"', '\\"')


def present(field, item):
    return field.from_ is not None and field.from_ > item.base and versioned(item)


def emit_record_header(w, r):
    for d in r.doc:
        w.line('// ' + d if d else '//')
    w.open('struct %s' % r.name)
    for f in r.fields:
        w.line('%s %s%s;' % (cpp_type(f.type), f.name, cpp_dims(f.type)))
    w.line()
    w.line('static constexpr unsigned int kBaseVersion = %d;' % r.base)
    w.line('static constexpr unsigned int kCurrentVersion = %d;' % r._version)
    w.line('// Largest encoding, at the current version with every array at its bound.')
    w.line('static constexpr std::size_t kMaxPackedSize = %d;' % size_of(r))
    w.line()
    w.line('int construct();')
    w.line('int pack(%sXpkWriteBuf& buf, unsigned int cutVer) const;' % CODEC)
    w.line('int unpack(%sXpkReadBuf& buf, unsigned int cutVer);' % CODEC)
    if r.blockforms:
        w.line('int pack(char* block, unsigned long size, unsigned long* used, unsigned int cutVer) const;')
        w.line('int unpack(const char* block, unsigned long size, unsigned long* used, unsigned int cutVer);')
    w.close(';')
    w.line()


def emit_version_step(w, item):
    if versioned(item):
        w.line('if (!%sxpkAdjustCut(&cutVer, kBaseVersion, kCurrentVersion)) return %skXpkErrVersion;'
               % (CODEC, CODEC))
    else:
        w.line('(void)cutVer;')


def emit_record_source(w, r):
    name = r.name
    w.open('int %s::construct()' % name)
    w.line('std::memset(static_cast<void*>(this), 0, sizeof *this);')
    for f in r.fields:
        emit_default(w, f, full=False)
    w.line('return %skXpkOk;' % CODEC)
    w.close()
    w.line()

    for op in ('pack', 'unpack'):
        if op == 'pack':
            w.open('int %s::pack(%sXpkWriteBuf& buf, unsigned int cutVer) const' % (name, CODEC))
        else:
            w.open('int %s::unpack(%sXpkReadBuf& buf, unsigned int cutVer)' % (name, CODEC))
        emit_version_step(w, r)
        if not r.fields:
            w.line('(void)buf;')
        w.line('int ret = %skXpkOk;' % CODEC)
        for f in r.fields:
            gated = present(f, r)
            if gated:
                w.open('if (cutVer >= %d)' % f.from_)
            if f.type.counted:
                w.line(call('%sxpkCheckCount(%s, %d)' % (CODEC, f.count, f.type.dims[0][0])))
            emit_value(w, f, f.name, f.type.dims, 0, op, r)
            if gated:
                if op == 'unpack':
                    w.close(' else {')
                    w.depth += 1
                    if f.type.counted:
                        # The array is absent but its count may have travelled: a count beyond the
                        # array must not reach the readers of the record.
                        w.line(call('%sxpkCheckCount(%s, %d)' % (CODEC, f.count, f.type.dims[0][0])))
                    emit_default(w, f, full=True)
                    w.close()
                else:
                    w.close()
        w.line('return ret;')
        w.close()
        w.line()

    if r.blockforms:
        w.open('int %s::pack(char* block, unsigned long size, unsigned long* used, unsigned int cutVer) const'
               % name)
        w.line('return %sxpkPackBlock(*this, block, size, used, cutVer);' % CODEC)
        w.close()
        w.line()
        w.open('int %s::unpack(const char* block, unsigned long size, unsigned long* used, unsigned int cutVer)'
               % name)
        w.line('return %sxpkUnpackBlock(*this, block, size, used, cutVer);' % CODEC)
        w.close()
        w.line()


def emit_union_header(w, u):
    for d in u.doc:
        w.line('// ' + d if d else '//')
    w.open('union %s' % u.name)
    for arm in u.members():
        w.line('%s %s%s;' % (cpp_type(arm.type), arm.member, cpp_dims(arm.type)))
    w.line()
    w.line('static constexpr unsigned int kBaseVersion = %d;' % u.base)
    w.line('static constexpr unsigned int kCurrentVersion = %d;' % u._version)
    w.line('// Largest encoding of any member.')
    w.line('static constexpr std::size_t kMaxPackedSize = %d;' % size_of(u))
    w.line()
    w.line('// Whether the selector picks a member; any other selector codes nothing.')
    w.line('static bool selects(long long selector);')
    w.line('int construct(long long selector);')
    w.line('int pack(long long selector, %sXpkWriteBuf& buf, unsigned int cutVer) const;' % CODEC)
    w.line('int unpack(long long selector, %sXpkReadBuf& buf, unsigned int cutVer);' % CODEC)
    if u.blockforms:
        w.line('int pack(long long selector, char* block, unsigned long size, unsigned long* used, '
               'unsigned int cutVer) const;')
        w.line('int unpack(long long selector, const char* block, unsigned long size, unsigned long* used, '
               'unsigned int cutVer);')
    w.close(';')
    w.line()
    if u.commandtable:
        w.line('// One row of the command table: the id, the record it carries and whether that record is')
        w.line('// described yet (an undescribed one travels as a head alone until its schema lands).')
        w.open('struct %sCommand' % u.name)
        w.line('std::uint32_t command;')
        w.line('const char* record;')
        w.line('bool described;')
        w.close(';')
        w.line('extern const %sCommand k%sCommands[];' % (u.name, u.name))
        w.line('extern const std::size_t k%sCommandCount;' % u.name)
        w.line()
        w.line('// The command ids by name, for senders and receivers alike.')
        for arm in u.arms:
            for selector, name in arm.commands:
                w.line('constexpr std::uint32_t kCmd%s = %d;' % (name, selector))
        w.line()
        write_command_arms(w, u)


def write_command_arms(w, u):
    """The commands and the body member of each record of a command table, by the record's type,
    so that a reader names its record and nothing else reads the body."""
    members = {}
    commands = {}
    selectors = {}
    order = []
    for arm in u.parts():
        if arm.type.kind != 'record' or cpp_dims(arm.type):
            continue
        key = cpp_type(arm.type)
        if key not in members:
            order.append(key)
            members[key] = set()
            commands[key] = []
            selectors[key] = 0
        members[key].add(arm.member)
        commands[key].extend(name for _, name in arm.commands)
        selectors[key] += len(arm.selectors)
    w.line('// The commands that carry Record and the body member that holds it; kCommand where one')
    w.line('// command alone carries it.')
    w.line('template <class Record>')
    w.line('struct %sArm;' % u.name)
    for key in order:
        names = commands[key]
        # A record some bare number carries as well is left out: no name would tell that id.
        if len(members[key]) != 1 or not names or len(names) != selectors[key]:
            continue
        w.line('template <>')
        w.open('struct %sArm<%s>' % (u.name, key))
        if len(names) == 1:
            w.line('static constexpr std::uint32_t kCommand = kCmd%s;' % names[0])
        w.line('static constexpr bool Carries(std::uint32_t command) {')
        w.line('    return %s;' % ' || '.join('command == kCmd%s' % n for n in names))
        w.line('}')
        w.line('static const %s& Of(const %s& body) { return body.%s; }' % (key, u.name, next(iter(members[key]))))
        w.close(';')
    w.line()
    # Records carried as plain numbers share their C++ type, so they are found by command.
    w.line('// The record a named command carries (a plain number as well), its largest encoding and the')
    w.line('// body member that holds it, by the command.')
    w.line('template <std::uint32_t Command>')
    w.line('struct %sAt;' % u.name)
    for arm in u.parts():
        if cpp_dims(arm.type) or arm.type.kind not in ('record', 'scalar'):
            continue
        for _, name in arm.commands:
            w.line('template <>')
            w.open('struct %sAt<kCmd%s>' % (u.name, name))
            w.line('using Record = %s;' % cpp_type(arm.type))
            w.line('static constexpr std::uint32_t kCommand = kCmd%s;' % name)
            w.line('static constexpr std::size_t kMaxPackedSize = %d;' % type_size(arm.type))
            w.line('static const Record& Of(const %s& body) { return body.%s; }' % (u.name, arm.member))
            w.close(';')
    w.line()


def arm_default(w, arm):
    t = arm.type
    if t.kind == 'record':
        w.line('%s.construct();' % arm.member)
    else:
        w.line('std::memset(static_cast<void*>(&%s), 0, sizeof %s);' % (arm.member, arm.member))


def arm_code(w, arm, op, u):
    t = arm.type
    cut = nested_cut(arm, u)
    if t.kind == 'record':
        w.line('return %s.%s(buf, %s);' % (arm.member, op, cut))
    elif t.dims:
        if len(t.dims) != 1:
            fail(arm.where, 'an array arm has one dimension')
        fn = 'xpkWriteArray' if op == 'pack' else 'xpkReadArray'
        w.line('return %s%s(buf, %s, %d);' % (CODEC, fn, arm.member, t.dims[0][0]))
    elif op == 'pack':
        w.line('return %sxpkWrite(buf, %s);' % (CODEC, arm.member))
    else:
        w.line('return %sxpkRead(buf, &%s);' % (CODEC, arm.member))


def emit_union_source(w, u):
    name = u.name
    live = [a for a in u.arms if not a.pending]

    w.open('bool %s::selects(long long selector)' % name)
    if live:
        w.open('switch (selector)')
        for arm in live:
            for s in arm.selectors:
                w.line('case %d:' % s)
        w.line('    return true;')
        w.line('default:')
        w.line('    return false;')
        w.close()
    else:
        w.line('(void)selector;')
        w.line('return false;')
    w.close()
    w.line()

    w.open('int %s::construct(long long selector)' % name)
    if live:
        w.open('switch (selector)')
        for arm in live:
            for s in arm.selectors:
                w.line('case %d:' % s)
            w.depth += 1
            arm_default(w, arm)
            w.line('break;')
            w.depth -= 1
        w.line('default:')
        w.line('    break;')
        w.close()
    else:
        w.line('(void)selector;')
    w.line('return %skXpkOk;' % CODEC)
    w.close()
    w.line()

    for op in ('pack', 'unpack'):
        if op == 'pack':
            w.open('int %s::pack(long long selector, %sXpkWriteBuf& buf, unsigned int cutVer) const'
                   % (name, CODEC))
        else:
            w.open('int %s::unpack(long long selector, %sXpkReadBuf& buf, unsigned int cutVer)' % (name, CODEC))
        emit_version_step(w, u)
        if live:
            w.open('switch (selector)')
            for arm in live:
                for s in arm.selectors:
                    w.line('case %d:' % s)
                w.depth += 1
                if arm.from_ is not None and arm.from_ > u.base and versioned(u):
                    if op == 'pack':
                        w.line('if (cutVer < %d) return %skXpkOk;' % (arm.from_, CODEC))
                    else:
                        w.open('if (cutVer < %d)' % arm.from_)
                        arm_default(w, arm)
                        w.line('return %skXpkOk;' % CODEC)
                        w.close()
                arm_code(w, arm, op, u)
                w.depth -= 1
            w.line('default:')
            w.line('    return %skXpkOk;' % CODEC)
            w.close()
        else:
            w.line('(void)selector;')
            w.line('(void)buf;')
            w.line('return %skXpkOk;' % CODEC)
        w.close()
        w.line()

    if u.blockforms:
        w.open('int %s::pack(long long selector, char* block, unsigned long size, unsigned long* used, '
               'unsigned int cutVer) const' % name)
        w.line('return %sxpkPackBlock(*this, selector, block, size, used, cutVer);' % CODEC)
        w.close()
        w.line()
        w.open('int %s::unpack(long long selector, const char* block, unsigned long size, unsigned long* used, '
               'unsigned int cutVer)' % name)
        w.line('return %sxpkUnpackBlock(*this, selector, block, size, used, cutVer);' % CODEC)
        w.close()
        w.line()

    if u.commandtable:
        w.open('const %sCommand k%sCommands[] =' % (name, name))
        for arm in u.arms:
            record = arm.type_name if arm.pending else (arm.type.base if arm.type.kind != 'scalar'
                                                        or arm.type.target else '')
            for s in arm.selectors:
                w.line('{%d, "%s", %s},' % (s, record, 'false' if arm.pending else 'true'))
        w.close(';')
        w.line('const std::size_t k%sCommandCount = sizeof k%sCommands / sizeof k%sCommands[0];'
               % (name, name, name))
        w.line()


def dependencies(item):
    deps = []
    for part in item.parts():
        if part.type.target is not None:
            deps.append(part.type.target)
    return deps


def ordered_items(group):
    """The group's items with every by-value dependency inside the group first."""
    order, done = [], set()

    def visit(item, stack):
        if item.name in done:
            return
        if item.name in stack:
            fail(item.where, 'circular dependency through %s' % item.name)
        if not isinstance(item, Alias):
            for dep in dependencies(item):
                if dep.group is group:
                    visit(dep, stack + [item.name])
        done.add(item.name)
        order.append(item)

    for item in group.items:
        visit(item, [])
    return order


def group_dependencies(group):
    deps = []
    for item in group.items:
        if isinstance(item, Alias):
            continue
        for dep in dependencies(item):
            if dep.group is not group and dep.group not in deps:
                deps.append(dep.group)
    return deps


def check_group_cycles(groups):
    state = {}

    def visit(g, stack):
        if state.get(g.stem) == 'done':
            return
        if g.stem in stack:
            fail(g.path, 'schema files depend on each other in a circle: %s' % ' -> '.join(stack + [g.stem]))
        for d in group_dependencies(g):
            visit(d, stack + [g.stem])
        state[g.stem] = 'done'

    for g in groups:
        visit(g, [])


# ------------------------------------------------------------------------------------------ test samples

def largest_arm(union):
    live = [a for a in union.arms if not a.pending]
    return max(live, key=lambda a: type_size(a.type)) if live else None


def count_values(record):
    """The value each count field takes in a sample: the smallest bound of the arrays it counts."""
    values = {}
    for f in record.fields:
        if f.type.counted and '.' not in f.count:
            bound = f.type.dims[0][0]
            values[f.count] = min(values.get(f.count, bound), bound)
    return values


def select_values(record):
    values = {}
    for f in record.fields:
        if f.type.kind == 'union' and f.select not in values:
            arm = largest_arm(f.type.target)
            values[f.select] = arm.selectors[0] if arm else 0
    return values


def emit_sample_value(w, t, expr, dims, level, seed):
    if dims:
        var = loop_var(level)
        w.open('for (std::size_t %s = 0; %s < %d; ++%s)' % (var, var, dims[0][0], var))
        emit_sample_value(w, t, '%s[%s]' % (expr, var), dims[1:], level + 1, '%s + %s' % (seed, var))
        w.close()
        return
    if t.kind == 'scalar':
        w.line('%s = static_cast<%s>(%s);' % (expr, cpp_type(t), seed))
    elif t.kind == 'string':
        w.line('sampleText(%s, %d, %s);' % (expr, t.size, seed))
    elif t.kind == 'record':
        w.line('sampleFill(%s, %s);' % (expr, seed))


def emit_samples(groups, out_dir):
    """Test helpers: sampleFill sets every field of a record to a value that differs from its
    neighbours, every string to its longest text, every count to its bound and every union to its
    largest member, so that a sample packs to the record's largest encoding."""
    items = [i for g in groups for i in g.items if isinstance(i, (Record, Union))]
    w = Writer()
    w.line('#pragma once')
    w.line()
    w.line('#include <cstddef>')
    w.line('#include <cstdint>')
    w.line('#include <cstring>')
    w.line()
    w.line('#include "ProtocolRecords.h"')
    w.line()
    w.line('namespace PkgCSTest {')
    w.line()
    w.line('// Fills a string field of `size` bytes with size - 1 letters that depend on the seed.')
    w.open('inline void sampleText(char* text, std::size_t size, std::uint32_t seed)')
    w.open('for (std::size_t i = 0; i + 1 < size; ++i)')
    w.line("text[i] = static_cast<char>('a' + (seed + i) % 26);")
    w.close()
    w.line('text[size - 1] = 0;')
    w.close()
    w.line()
    for item in items:
        if isinstance(item, Record):
            w.line('inline void sampleFill(%s& r, std::uint32_t seed);' % item.qualified())
        else:
            w.line('inline void sampleFill(%s& u, long long selector, std::uint32_t seed);' % item.qualified())
    w.line()
    for item in items:
        if isinstance(item, Record):
            counts, selects = count_values(item), select_values(item)
            w.open('inline void sampleFill(%s& r, std::uint32_t seed)' % item.qualified())
            w.line('std::memset(static_cast<void*>(&r), 0, sizeof r);')
            if not item.fields:
                w.line('(void)seed;')
            for k, f in enumerate(item.fields):
                seed = 'seed + %d' % (k * 37 + 1)
                t = f.type
                if f.name in counts or f.name in selects:
                    value = counts[f.name] if f.name in counts else selects[f.name]
                    w.line('r.%s = static_cast<%s>(%d);' % (f.name, cpp_type(t), value))
                elif t.kind == 'union':
                    expr = 'r.%s' % f.name
                    sel = selector_expr(f.select_field).replace('(%s)' % f.select_field.name,
                                                                '(r.%s)' % f.select_field.name)
                    if t.dims:
                        w.open('for (std::size_t i0 = 0; i0 < %d; ++i0)' % t.dims[0][0])
                        w.line('sampleFill(%s[i0], %s, %s + i0);' % (expr, sel, seed))
                        w.close()
                    else:
                        w.line('sampleFill(%s, %s, %s);' % (expr, sel, seed))
                else:
                    emit_sample_value(w, t, 'r.%s' % f.name, t.dims, 0, seed)
            w.close()
        else:
            w.open('inline void sampleFill(%s& u, long long selector, std::uint32_t seed)' % item.qualified())
            w.line('std::memset(static_cast<void*>(&u), 0, sizeof u);')
            live = [a for a in item.arms if not a.pending]
            if not live:
                w.line('(void)selector;')
                w.line('(void)seed;')
            else:
                w.open('switch (selector)')
                for arm in live:
                    for sel in arm.selectors:
                        w.line('case %d:' % sel)
                    w.depth += 1
                    emit_sample_value(w, arm.type, 'u.%s' % arm.member, arm.type.dims, 0, 'seed')
                    w.line('break;')
                    w.depth -= 1
                w.line('default:')
                w.line('    break;')
                w.close()
            w.close()
        w.line()
    w.line('}  // namespace PkgCSTest')
    write_if_changed(os.path.join(out_dir, 'ProtocolSamples.h'),
                     BANNER % 'every schema' + '\n'.join(w.lines) + '\n')


BANNER = '// Generated by tools/protogen from %s; edit the schema, not this file.\n'



def emit_group(group, out_dir):
    items = ordered_items(group)
    schema = os.path.basename(group.path)

    h = Writer()
    h.line('#pragma once')
    h.line()
    h.line('#include <cstddef>')
    h.line('#include <cstdint>')
    h.line()
    h.line('#include "XpkBuf.h"')
    for dep in group_dependencies(group):
        h.line('#include "%s"' % dep.header)
    h.line()
    h.line('namespace %s {' % group.namespace)
    h.line()
    for item in items:
        if isinstance(item, Alias):
            for d in item.doc:
                h.line('// ' + d if d else '//')
            h.line('using %s = %s;' % (item.name, SCALARS[item.scalar][0]))
            h.line()
        elif isinstance(item, Record):
            emit_record_header(h, item)
        else:
            emit_union_header(h, item)
    h.line('}  // namespace %s' % group.namespace)

    s = Writer()
    s.line('#include "%s"' % group.header)
    s.line()
    s.line('#include <cstring>')
    s.line()
    s.line('#include "XpkCodec.h"')
    s.line()
    s.line('namespace %s {' % group.namespace)
    s.line()
    for item in items:
        if isinstance(item, Record):
            emit_record_source(s, item)
        elif isinstance(item, Union):
            emit_union_source(s, item)
    s.line('}  // namespace %s' % group.namespace)

    write_if_changed(os.path.join(out_dir, group.header), BANNER % schema + '\n'.join(h.lines) + '\n')
    write_if_changed(os.path.join(out_dir, group.source), BANNER % schema + '\n'.join(s.lines) + '\n')


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', required=True, help='folder for the generated sources')
    parser.add_argument('schemas', nargs='+')
    args = parser.parse_args(argv)
    try:
        groups = [parse_file(p) for p in args.schemas]
        stems = [g.stem for g in groups]
        if len(set(stems)) != len(stems):
            raise SchemaError('two schema files share a name')
        resolve(groups)
        check_group_cycles(groups)
        os.makedirs(args.out, exist_ok=True)
        for g in groups:
            emit_group(g, args.out)
        all_h = BANNER % 'every schema' + '#pragma once\n\n' + ''.join(
            '#include "%s"\n' % g.header for g in groups)
        write_if_changed(os.path.join(args.out, 'ProtocolRecords.h'), all_h)
        emit_samples(groups, args.out)
    except SchemaError as e:
        print('protogen: error: %s' % e, file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
