#!/usr/bin/env python3
"""Fails when a plain connect hands a signal to a handler that can read a guarded field.

    tools/check_stoppable_connect.py [folder]

A read of a field that holds a text its check refused stops the action under way (TActionStop,
InputGuard.h). The stop must end in the program's code: a handler the window bases' gate does not
stop before it runs (a choice the program makes, a spin box's typed value, a timer, a combo box's
Enter) is connected through Stoppable (foundation/app/windows/StoppableSlot.h), which ends the
stop at the connect and puts the control back. A plain connect of such a handler lets the stop
unwind through Qt's code to the application's last resort, with the control showing what the
window does not hold.

Scope: the sources (not the tests) of ledger/, calculators/, frameworks/windows,
frameworks/lists and foundation/app/windows. A reader is one of the typed fields' readers
(TakenText, TakenAmount, TakenValue, TakenDate, ... : every Taken... call) or a function of the
scope whose body calls one, directly, through another such function (a member function of the
class when called by its bare name, of the type an object is declared of or made as, else any
function of that name) or through a callable kept under a name (a frame's event, a callback
member, a local lambda or member function pointer) that was given one. Findings: a connect
(connect(...), QObject::connect(...)) whose slot is such a function (&TWnd::Handler, also of a
base, or one that reads for a window derived from TWnd: its bare calls go to the overrides of the
window it runs for), a lambda whose body calls one, a callable kept under a name that does, or a
member function pointer taken from a table of commands that holds one. Passing: a slot made by
Stoppable, a handler that only follows the typing (its body within TFollowingChanges), and the
signals the gate stops before the handler runs: a command button's press (a push or tool button
that is not made checkable, by the signal's class or the sender's declared type; every press, by
the mouse, a key or the program, settles the window's fields first). The folder (default: the
checkout of this file) is read through "git ls-files" when it is a git checkout, else whole.
Exit code 1 and one line a finding, at the line of the connect; 2 when no file was checked at
all.
"""
import os
import re
import sys

import cpp_sources

SCOPE = ('ledger/', 'calculators/', 'frameworks/windows/', 'frameworks/lists/',
         'foundation/app/windows/')

READER = re.compile(r'(?<![\w.>:])Taken\w*\s*(?:<[^<>;()]*>\s*)?\(')
# A callable kept under a name runs what it was given: a frame's event
# ("Period->OnChange = [this](TTaxationPeriodFrame*) { ... };"), a callback member
# ("FOnShow = &TWnd::ShowKind;"), a local ("const auto follow = [this] { ... };",
# "std::function<void()> later = ...", "const auto handler = &TWnd::Recount;").
KEPT = re.compile(r'(?P<local>\b(?:auto|std\s*::\s*function\s*<[^;{}]*>)\s*&?\s*)?'
                  r'(?<![\w])(?P<name>[A-Za-z_]\w*)\s*=(?!=)\s*')
# What runs inside the wrapper ends its stops there.
WRAPPED = re.compile(r'(?<![\w.>:])(?:RunHeld|Stoppable)\s*\(')
# A following view reads the last taken value and never stops.
FOLLOWING = re.compile(r'\bTFollowingChanges\b')
CONNECT = re.compile(r'(?<![\w.>])(?:QObject\s*::\s*)?connect\s*\(')
# The other ways a handler is handed on to run later, with no gate before it: a timer's single
# shot (its handler the last argument) and a queued call (the second: a member function pointer,
# a callable or the method's name).
SINGLE_SHOT = re.compile(r'(?<![\w.>])QTimer\s*::\s*singleShot\s*\(')
INVOKE = re.compile(r'(?<![\w.>])QMetaObject\s*::\s*invokeMethod\s*\(')
# The string-based connect: "SIGNAL(clicked())", "SLOT(Recount())".
SIGNAL_MACRO = re.compile(r'SIGNAL\s*\(\s*(?P<name>[A-Za-z_]\w*)\s*\(')
SLOT_MACRO = re.compile(r'SLOT\s*\(\s*(?P<name>[A-Za-z_]\w*)\s*\([^()]*\)\s*\)')
# A bound member function or callable: "std::bind(&TWnd::Handler, this, ...)".
BIND = re.compile(r'(?:std\s*::\s*)?bind\s*\(')
# A function object made in place: "Recounter{this}", "Recounter(this)".
FUNCTOR = re.compile(r'(?P<cls>[A-Z]\w*)\s*(?:\{|\()')
# A function object's call operator: "void operator()() const {", "void TRecount::operator()(int)".
CALL_OPERATOR = re.compile(r'(?<![\w.>:])(?:(?P<cls>[A-Za-z_]\w*)\s*::\s*)?operator\s*\(\s*\)\s*'
                           r'\([^(){};]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?\{')
# A class's body: "struct Recounter {", "class TWnd : public TBaseForm {".
CLASS_BODY = re.compile(r'\b(?:class|struct)\s+(?:[A-Z_]+\s+)?(?P<cls>[A-Za-z_]\w*)\s*'
                        r'(?:final\s*)?(?::[^{;]*)?\{')
# A signal and its class: "&QAbstractButton::clicked",
# "&std::remove_pointer_t<decltype(box)>::clicked" (the class of what box holds).
SIGNAL = re.compile(r'&\s*(?:(?P<cls>[A-Za-z_]\w*)|[\w:]*<\s*decltype\s*\(\s*\*?\s*'
                    r'(?P<held>[A-Za-z_]\w*)\s*\)\s*>)\s*::\s*(?P<name>[A-Za-z_]\w*)\s*$')
# A command button's press runs its handler only once the window's fields are settled (the gate's
# button hook); a checkable one is an option, whose press settles nothing.
GATED_SIGNALS = ('clicked', 'pressed', 'released')
COMMAND_BUTTONS = ('QPushButton', 'QToolButton')
CHECKABLE = re.compile(r'(?<![\w.>:])(?P<name>[A-Za-z_]\w*)\s*->\s*setCheckable\s*\(\s*true\s*\)')
# "void TWnd::Handler(...) const {", the class and the name.
DEFINITION = re.compile(r'(?<![\w.>:])(?:(?P<cls>[A-Za-z_]\w*)\s*::\s*)?(?P<name>~?[A-Za-z_]\w*)'
                        r'\s*\((?P<params>[^(){};]*(?:\([^(){};]*\)[^(){};]*)*)\)\s*'
                        r'(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?'
                        r'(?:->\s*[\w:<>&*\s]+?)?(?::[^{};]*?)?\{')
# A lambda's specifiers, "noexcept" among them: a promise not to throw ends a stop in
# std::terminate, which no more keeps it out of Qt's code.
LAMBDA = re.compile(r'\[[^\[\]{};]*\]\s*(?:\([^(){}]*(?:\([^(){}]*\)[^(){}]*)*\)\s*)?'
                    r'(?:(?:mutable|constexpr|consteval)\s*)*(?:noexcept\s*(?:\([^()]*\)\s*)?)?'
                    r'(?:->\s*[\w:<>]+\s*)?\{')
MEMBER = re.compile(r'&\s*(?P<cls>[A-Za-z_]\w*)\s*::\s*(?P<name>[A-Za-z_]\w*)')
CALL = re.compile(r'(?P<recv>(?:->|\.|::)\s*)?(?<![\w])(?P<name>[A-Za-z_]\w*)\s*\(')
# The object a member is called on, just before the call: "frame->", "Period()->".
OWNER = re.compile(r'([A-Za-z_]\w*)\s*$')
OWNER_CALLED = re.compile(r'([A-Za-z_]\w*)\s*(?:\(\s*\))?\s*$')
KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'static_cast',
            'const_cast', 'reinterpret_cast', 'dynamic_cast', 'qobject_cast', 'new', 'delete',
            'throw', 'connect', 'emit'}


def in_scope(path):
    return (path.startswith(SCOPE) and path.endswith(('.cpp', '.h')) and '/tests/' not in path)


def split_arguments(text):
    """The top-level arguments of a call's argument text."""
    args, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c == ',' and depth == 0:
            args.append(text[start:i])
            start = i + 1
    args.append(text[start:])
    return [a.strip() for a in args]


# What may stand just before a name that is called inside an expression, never before one that
# is defined: "on ? QString() : Read([&] {" looks like a constructor with its initialisers.
EXPRESSION_BEFORE = re.compile(r'(?:[?=(,!|+\-/%^]|\breturn)\s*$')


def definitions(path, text):
    """(class or None, name, body, offset of the body) of each function text defines; a call
    operator defined in its class's body is of that class."""
    found = []
    for m in DEFINITION.finditer(text):
        name = m.group('name')
        if name in KEYWORDS or EXPRESSION_BEFORE.search(text, max(0, m.start() - 16), m.start()):
            continue
        body_start = m.end() - 1
        body_end = cpp_sources.after(text, body_start)
        cls = m.group('cls')
        found.append((cls, name, text[body_start:body_end], body_start, body_end))
    bodies = [(c.group('cls'), c.end() - 1, cpp_sources.after(text, c.end() - 1))
              for c in CLASS_BODY.finditer(text)]
    for m in CALL_OPERATOR.finditer(text):
        body_start = m.end() - 1
        body_end = cpp_sources.after(text, body_start)
        cls = m.group('cls') or next((c for c, start, end in sorted(
            bodies, key=lambda b: -b[1]) if start < m.start() < end), None)
        found.append((cls, 'operator()', text[body_start:body_end], body_start, body_end))
    return found


def enclosing_class(defs, offset):
    """The class of the function definition the offset lies in (the innermost), or None."""
    best = None
    for cls, _, _, start, end in defs:
        if start <= offset < end and (best is None or start > best[1]):
            best = (cls, start)
    return best[0] if best else None


# "class TWnd : public TBaseForm, ..." and its bases.
CLASS = re.compile(r'\b(?:class|struct)\s+(?:[A-Z_]+\s+)?(?P<cls>[A-Za-z_]\w*)\s*(?:final\s*)?:'
                   r'(?P<bases>[^{;]*)\{')
# "TTaxationPeriodFrame* Period", "TTaxationPeriodFrame& period": a name of a known type.
DECLARED = re.compile(r'(?<![\w:])(?P<type>[A-Z]\w*)\s*(?:<[^<>;(){}]*>\s*)?[*&]\s*'
                      r'(?:const\s+)?(?P<name>[A-Za-z_]\w*)\s*(?=[,;=){]|:(?!:))')
# "const Recounter recounter{this};": an object of a known type held by value.
VALUE_DECLARED = re.compile(r'(?<![\w:<,])(?:const\s+)?(?P<type>[A-Z]\w*)\s+(?P<name>[a-z_]\w*)'
                            r'\s*(?=[{(=;])')
# "auto* box = new QSpinBox(...)", "auto* frame = NewNamed<TFrame>(...)",
# "auto* edit = qobject_cast<QLineEdit*>(...)": a local of the type that made it.
MADE = re.compile(r'\bauto\s*[*&]?\s*(?:const\s*[*&]?\s*)?(?P<name>[A-Za-z_]\w*)\s*=\s*'
                  r'(?:Named\s*\(\s*)?(?:new\s+(?P<new>[A-Z]\w*)|[\w:]+\s*<\s*(?:const\s+)?'
                  r'(?P<made>[A-Z]\w*)\s*\*?\s*>\s*\()')
# The readers' own code: where a field's text is checked and read.
READERS_OWN = ('frameworks/windows/InputGuard.cpp', 'frameworks/windows/WholeNumberBox.cpp')


class Readers:
    """The functions of the scope that can read a guarded field, and the callables kept under a
    name that can."""

    def __init__(self, sources):
        self.defs = {path: definitions(path, text) for path, text in sources.items()}
        self.bases = {}
        self.types = {}  # a name declared of a class type -> those types, in any file
        self.file_types = {}  # path -> {name: types} declared in that file
        self.checkable = {}  # path -> the names of buttons made checkable there
        for path, text in sources.items():
            for m in CLASS.finditer(text):
                self.bases.setdefault(m.group('cls'), set()).update(
                    re.findall(r'(?:public|protected|private)?\s*([A-Za-z_]\w*)\s*(?:,|$)',
                               m.group('bases').strip()))
            here = self.file_types.setdefault(path, {})
            for m in DECLARED.finditer(text):
                here.setdefault(m.group('name'), set()).add(m.group('type'))
            for m in VALUE_DECLARED.finditer(text):
                here.setdefault(m.group('name'), set()).add(m.group('type'))
            for m in MADE.finditer(text):
                here.setdefault(m.group('name'), set()).add(m.group('new') or m.group('made'))
            for name, types in here.items():
                self.types.setdefault(name, set()).update(types)
            self.checkable[path] = {m.group('name') for m in CHECKABLE.finditer(text)}
        self.derived = {}  # a class -> the classes derived from it directly
        for cls, bases in self.bases.items():
            for base in bases:
                self.derived.setdefault(base, set()).add(cls)
        self.families = {}
        self.dispatched = {}  # (class of the object, member function) -> whether it can read
        self.cuts = 0
        self.by_key = {}  # (class, name) -> [body]
        for path, defs in self.defs.items():
            if path in READERS_OWN:
                continue
            for cls, name, body, start, _ in defs:
                cls = cls or enclosing_class(defs, start - 1)
                self.by_key.setdefault((cls, name), []).append(body)
        # The callables kept under a name: (the file for a local, else None, name) -> [(class,
        # lambda body or None, member function name or None)].
        self.kept = {}
        self.prepared = {}  # a body -> its calls (calls)
        for path, text in sources.items():
            for m in KEPT.finditer(text):
                lam = LAMBDA.match(text, m.end())
                member = MEMBER.match(text, m.end())
                if lam:
                    kept = (None, text[lam.end() - 1:cpp_sources.after(text, lam.end() - 1)], None)
                elif member and re.match(r'\s*[;,)}]', text[member.end():member.end() + 40]):
                    kept = (member.group('cls'), None, member.group('name'))
                else:
                    continue
                cls = kept[0] or enclosing_class(self.defs[path], m.start())
                scope = (path if m.group('local') else None, m.group('name'))
                self.kept.setdefault(scope, []).append((cls,) + kept[1:])
        self.kept_reads = set()
        self.keys = set()
        grown = True
        while grown:
            grown = False
            for scope, handlers in self.kept.items():
                if scope not in self.kept_reads and any(
                        self.reads(body, cls, scope[0])
                        if body is not None else self.member_reads(cls, name)
                        for cls, body, name in handlers):
                    self.kept_reads.add(scope)
                    grown = True
            for (cls, name), bodies in self.by_key.items():
                if (cls, name) in self.keys:
                    continue
                if any(self.reads(body, cls) for body in bodies):
                    self.keys.add((cls, name))
                    grown = True

    def family(self, cls):
        """The class and every class derived from it: what an object of cls may be."""
        if cls not in self.families:
            found, order = {cls}, [cls]
            while order:
                for derived in self.derived.get(order.pop(), ()):
                    if derived not in found:
                        found.add(derived)
                        order.append(derived)
            self.families[cls] = sorted(found, key=str)
        return self.families[cls]

    def runs_as(self, obj, name, stack):
        """Whether the member function name, called on an object of class obj, can read: its
        nearest definition with the bare calls in it going to obj's own (overriding) ones."""
        defined = next((c for c in self.lineage(obj) if (c, name) in self.by_key), None)
        if defined is None:
            return False
        key = (obj, name)
        if key in self.dispatched:
            return self.dispatched[key]
        if key in stack:
            self.cuts += 1  # a call back into a caller: a "no" found meanwhile is not final
            return False
        stack.add(key)
        cuts = self.cuts
        found = any(self.body_runs_as(body, obj, None, stack)
                    for body in self.by_key[(defined, name)])
        stack.discard(key)
        if found or cuts == self.cuts:
            self.dispatched[key] = found
        return found

    def body_runs_as(self, body, obj, path, stack):
        """Whether body, run for an object of class obj, can read."""
        if self.reads(body, obj, path):
            return True
        calls = self.calls(body)
        return isinstance(calls, list) and obj is not None and any(
            how == 'own' and self.runs_as(obj, name, stack) for name, how, _ in calls)

    def slot_reads_as(self, cls, name=None, body=None, path=None):
        """Whether a slot, the member function name of cls or a lambda's body in a function
        of cls, can read for any object cls may be (a virtual handler overridden below)."""
        if cls is None:
            return body is not None and self.reads(body, None, path)
        return any(self.runs_as(obj, name, set()) if body is None else
                   self.body_runs_as(body, obj, path, set()) for obj in self.family(cls))

    def lineage(self, cls):
        """The class and its bases, nearest first."""
        seen, order = set(), [cls]
        while order:
            c = order.pop(0)
            if c in seen:
                continue
            seen.add(c)
            yield c
            order.extend(sorted(self.bases.get(c, ())))

    def member_reads(self, cls, name):
        """Whether the member function name of cls (or of the nearest base defining it) reads."""
        for c in self.lineage(cls):
            if (c, name) in self.by_key:
                return (c, name) in self.keys
        return False

    def kept_read(self, path, name):
        """Whether a callable kept under name, a local of path or a member, reads."""
        return (path, name) in self.kept_reads or (None, name) in self.kept_reads

    def types_of(self, path, name):
        """The types name is declared of: in path or its header or source, else anywhere."""
        stem = os.path.splitext(path)[0]
        here = set()
        for pair in (stem + '.cpp', stem + '.h'):
            here |= self.file_types.get(pair, {}).get(name, set())
        return here or self.types.get(name, set())

    def command_button(self, cls):
        return any(c in COMMAND_BUTTONS for c in self.lineage(cls))

    def gated(self, path, signal, sender):
        """Whether the gate settles the window before a handler of signal of sender runs: a
        press of a command button, by the class the signal names or the sender's declared type
        (all of them, where a name is declared of several)."""
        m = SIGNAL.search(signal) or SIGNAL_MACRO.match(signal)
        if not m or m.group('name') not in GATED_SIGNALS:
            return False
        held = re.search(r'([A-Za-z_]\w*)\s*$', sender)
        if held and held.group(1) in self.checkable.get(path, ()):
            return False
        cls = m.groupdict().get('cls')
        if cls and self.command_button(cls):
            return True
        types = self.types_of(path, m.groupdict().get('held') or (held.group(1) if held else ''))
        return bool(types) and all(self.command_button(t) for t in types)

    def calls(self, body):
        """What reads needs of body, worked out once: None when it only follows the typing, True
        when it reads directly, else its calls as (name, how: 'own', 'static' or 'object',
        the class or object named before the call)."""
        if body in self.prepared:
            return self.prepared[body]
        found = None
        if not FOLLOWING.search(body):
            body = unwrapped(body)
            found = True if READER.search(body) else []
        for m in CALL.finditer(body) if found == [] else ():
            name = m.group('name')
            if name in KEYWORDS:
                continue
            recv = m.group('recv')
            if not recv or body[max(0, m.start() - 6):m.start()].rstrip().endswith('this->'):
                found.append((name, 'own', None))
            elif recv.startswith('::'):
                owner = OWNER.search(body, max(0, m.start() - 200), m.start())
                found.append((name, 'static', owner.group(1) if owner else None))
            else:
                owner = OWNER_CALLED.search(body, max(0, m.start() - 200), m.start())
                found.append((name, 'object', owner.group(1) if owner else None))
        self.prepared[body] = found
        return found

    def reads(self, body, cls, path=None):
        """Whether body reads a guarded field, directly or through a reader, outside a view
        that follows the typing."""
        calls = self.calls(body)
        if calls is None or calls is True:
            return bool(calls)
        for name, how, owner in calls:
            if self.kept_read(path, name):
                return True
            if how == 'own':
                if (cls and self.member_reads(cls, name)) or (None, name) in self.keys:
                    return True
            elif how == 'static':
                if owner and self.member_reads(owner, name):
                    return True
            # obj->Name(), obj.Name(): by the type obj is declared of, where the scope tells it,
            # or any class derived from it (a virtual handler called through a base pointer).
            elif owner and any(self.member_reads(c, name) for t in self.types.get(owner, ())
                               for c in self.family(t)):
                return True
        return False


def unwrapped(body):
    """body with the arguments of the wrapper's calls blanked."""
    while True:
        m = WRAPPED.search(body)
        if not m:
            return body
        end = cpp_sources.after(body, m.end() - 1)
        body = body[:m.start()] + ' ' * (end - m.start()) + body[end:]


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


# "for (const TCommand& command : kCommands)": the element type and the range.
RANGE_FOR = re.compile(r'\bfor\s*\(\s*(?:const\s+)?(?P<type>[A-Za-z_]\w*)\s*&?\s*'
                       r'(?P<name>[A-Za-z_]\w*)\s*:\s*(?P<range>[A-Za-z_][\w:]*)')
# "constexpr TCommand kCommands[] = {", "const std::array<TCommand, 2> kCommands{".
TABLE = re.compile(r'\b(?P<table>[A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)?=?\s*\{')


def table_members(text, element, offset):
    """The member functions named in the table of element (a range-for's variable before
    offset): the range's own initializer in the file, else every table of that element type
    there (a range handed in by its caller)."""
    loop = None
    for m in RANGE_FOR.finditer(text, 0, offset):
        if m.group('name') == element:
            loop = m
    if not loop:
        return []
    own, typed = None, []
    for m in TABLE.finditer(text):
        statement = text[max(text.rfind(';', 0, m.start()), text.rfind('}', 0, m.start()),
                             text.rfind('{', 0, m.start())) + 1:m.start()]
        brace = m.end() - 1
        members = [(c.group('cls'), c.group('name'))
                   for c in MEMBER.finditer(text, brace, cpp_sources.after(text, brace))]
        if m.group('table') == loop.group('range').split('::')[-1]:
            own = (own or []) + members
        elif re.search(r'\b%s\b' % re.escape(loop.group('type')), statement):
            typed += members
    return typed if own is None else own


def receiver_classes(readers, path, receiver, cls):
    """The classes a receiver named by the text may be of: this, or its declared type."""
    receiver = receiver.strip()
    if receiver in ('', 'this'):
        return [cls] if cls else []
    held = re.search(r'([A-Za-z_]\w*)\s*$', receiver)
    return sorted(readers.types_of(path, held.group(1))) if held else []


def slot_reads(readers, path, text, slot, cls, offset, receiver='this'):
    """Whether the slot text of a connect at offset reaches a reader."""
    if re.match(r'(?:::\s*)?Stoppable\s*\(', slot):
        return False
    named = SLOT_MACRO.fullmatch(slot)
    if named:
        return any(readers.slot_reads_as(c, named.group('name'))
                   for c in receiver_classes(readers, path, receiver, cls))
    bound = BIND.match(slot)
    if bound and cpp_sources.after(slot, bound.end() - 1) == len(slot):
        target = split_arguments(slot[bound.end():-1])[0]
        return slot_reads(readers, path, text, target, cls, offset)
    functor = FUNCTOR.match(slot)
    if functor and not LAMBDA.match(slot) and cpp_sources.after(
            slot, functor.end() - 1) == len(slot):
        return readers.slot_reads_as(functor.group('cls'), 'operator()')
    if re.fullmatch(r'[A-Za-z_]\w*', slot) and any(
            readers.slot_reads_as(t, 'operator()') for t in readers.types_of(path, slot)):
        return True
    member = MEMBER.fullmatch(slot)
    if member:
        return readers.slot_reads_as(member.group('cls'), member.group('name'))
    lam = LAMBDA.match(slot)
    if lam:
        return readers.slot_reads_as(cls, body=slot[lam.end() - 1:], path=path)
    if re.fullmatch(r'[A-Za-z_]\w*', slot):
        return readers.kept_read(path, slot)
    # A member function pointer kept in a table: "command.Click", "command->Click".
    field = re.fullmatch(r'(?P<obj>[A-Za-z_]\w*)\s*(?:\.|->)\s*(?P<field>[A-Za-z_]\w*)', slot)
    if field:
        return readers.kept_read(path, field.group('field')) or any(
            readers.slot_reads_as(c, n) for c, n in table_members(text, field.group('obj'), offset))
    return False


def handed_on(text, raw):
    """(offset, receiver, slot, sender, signal) of each handler text hands to a signal, a single
    shot or a queued call; a queued call's method named by a string as SLOT(name())."""
    for m in CONNECT.finditer(text):
        end = cpp_sources.after(text, m.end() - 1)
        args = split_arguments(text[m.end():end - 1])
        if len(args) < 3:
            continue
        if len(args) >= 4 and not args[3].startswith('Qt::'):
            yield m.start(), args[2], args[3], args[0], args[1]
        else:
            yield m.start(), 'this', args[2], args[0], args[1]
    for m in SINGLE_SHOT.finditer(text):
        end = cpp_sources.after(text, m.end() - 1)
        args = split_arguments(text[m.end():end - 1])
        if len(args) >= 2:
            yield m.start(), args[-2] if len(args) >= 3 else 'this', args[-1], '', ''
    for m in INVOKE.finditer(text):
        end = cpp_sources.after(text, m.end() - 1)
        args = split_arguments(text[m.end():end - 1])
        if len(args) < 2:
            continue
        method = args[1]
        if method.startswith('"'):
            # The name, from the source as written (the literal is blanked in text).
            at = text.index(method, m.end())
            method = 'SLOT(%s())' % raw[at + 1:at + len(method) - 1].strip()
        yield m.start(), args[0], method, '', ''


def check(root):
    paths = cpp_sources.files(root, in_scope)
    sources, raws = {}, {}
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            raws[path] = f.read()
            sources[path] = cpp_sources.blanked(raws[path])
    readers = Readers(sources)
    findings = []
    for path, text in sources.items():
        for offset, receiver, slot, sender, signal in handed_on(text, raws[path]):
            if sender and readers.gated(path, signal, sender):
                continue
            cls = enclosing_class(readers.defs[path], offset)
            if slot_reads(readers, path, text, slot, cls, offset, receiver):
                findings.append((path, line_of(text, offset),
                                 'a plain connect to a handler that reads a guarded field: a '
                                 'stop in it passes through Qt; connect it through Stoppable'))
    return len(paths), findings


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    count, findings = check(root)
    if count == 0:
        print('check_stoppable_connect: no file to check under ' + root)
        return 2
    for path, line, what in sorted(set(findings)):
        print('%s:%d: %s' % (path, line, what))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
