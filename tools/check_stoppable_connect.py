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
scope whose body calls one, directly or through another such function (a member function of the
class when called by its bare name, else any function of that name). Findings: a connect
(connect(...), QObject::connect(...)) whose slot is such a function (&TWnd::Handler), a lambda
whose body calls one, or a lambda kept under a name in the same file that does. Passing: a slot
made by Stoppable, a handler that only follows the typing (its body within TFollowingChanges),
and the signals the gate stops before the handler runs: a push or tool button's press (every
press, by the mouse, a key or the program, settles the window's fields first) and the dialog's
own accept. The folder (default: the checkout of this file) is read through "git ls-files" when
it is a git checkout, else whole. Exit code 1 and one line a finding, at the line of the connect;
2 when no file was checked at all.
"""
import os
import re
import sys

import cpp_sources

SCOPE = ('ledger/', 'calculators/', 'frameworks/windows/', 'frameworks/lists/',
         'foundation/app/windows/')

READER = re.compile(r'(?<![\w.>:])Taken\w*\s*(?:<[^<>;()]*>\s*)?\(')
# A frame's event (OnChange, OnYearChanging) runs the handler its window gave it:
# "Period->OnChange = [this](TTaxationPeriodFrame*) { ... };".
EVENT_CALL = re.compile(r'(?<![\w.>:])(?P<name>On[A-Z]\w*)\s*\(')
EVENT_SET = re.compile(r'(?:->|\.)\s*(?P<name>On[A-Z]\w*)\s*=\s*')
# What runs inside the wrapper ends its stops there.
WRAPPED = re.compile(r'(?<![\w.>:])(?:RunHeld|Stoppable)\s*\(')
# A following view reads the last taken value and never stops.
FOLLOWING = re.compile(r'\bTFollowingChanges\b')
CONNECT = re.compile(r'(?<![\w.>])(?:QObject\s*::\s*)?connect\s*\(')
# Signals whose handler runs only once the window's fields are settled (the gate's button hook).
GATED_SIGNAL = re.compile(r'&\s*(?:QPushButton|QToolButton)\s*::\s*(?:clicked|pressed|released)'
                          r'\s*$')
# "void TWnd::Handler(...) const {", the class and the name.
DEFINITION = re.compile(r'(?<![\w.>:])(?:(?P<cls>[A-Za-z_]\w*)\s*::\s*)?(?P<name>~?[A-Za-z_]\w*)'
                        r'\s*\((?P<params>[^(){};]*(?:\([^(){};]*\)[^(){};]*)*)\)\s*'
                        r'(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?'
                        r'(?:->\s*[\w:<>&*\s]+?)?(?::[^{};]*?)?\{')
# A lambda kept under a name: "const auto follow = [this, &period] {" (its parameters optional).
NAMED_LAMBDA = re.compile(r'\bauto\s*&?\s*(?P<name>[A-Za-z_]\w*)\s*=\s*\[[^\[\]{};]*\]\s*'
                          r'(?:\([^(){}]*\)\s*)?(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{')
LAMBDA = re.compile(r'\[[^\[\]{};]*\]\s*(?:\([^(){}]*(?:\([^(){}]*\)[^(){}]*)*\)\s*)?'
                    r'(?:mutable\s*)?(?:->\s*[\w:<>]+\s*)?\{')
MEMBER = re.compile(r'&\s*(?P<cls>[A-Za-z_]\w*)\s*::\s*(?P<name>[A-Za-z_]\w*)')
CALL = re.compile(r'(?P<recv>(?:->|\.|::)\s*)?(?<![\w])(?P<name>[A-Za-z_]\w*)\s*\(')
KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'static_cast',
            'const_cast', 'reinterpret_cast', 'dynamic_cast', 'qobject_cast', 'new', 'delete',
            'throw', 'connect', 'emit'}


def in_scope(path):
    return (path.startswith(SCOPE) and path.endswith(('.cpp', '.h')) and '/tests/' not in path)


def matching(text, start, opening, closing):
    """The offset just past the bracket that closes the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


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


def definitions(path, text):
    """(class or None, name, body, offset of the body) of each function text defines."""
    found = []
    for m in DEFINITION.finditer(text):
        name = m.group('name')
        if name in KEYWORDS:
            continue
        body_start = m.end() - 1
        body_end = matching(text, body_start, '{', '}')
        cls = m.group('cls')
        found.append((cls, name, text[body_start:body_end], body_start, body_end))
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
                      r'(?:const\s+)?(?P<name>[A-Za-z_]\w*)\s*(?=[,;=){])')
# The readers' own code: where a field's text is checked and read.
READERS_OWN = ('frameworks/windows/InputGuard.cpp', 'frameworks/windows/WholeNumberBox.cpp')


class Readers:
    """The functions of the scope that can read a guarded field."""

    def __init__(self, sources):
        self.defs = {path: definitions(path, text) for path, text in sources.items()}
        self.bases = {}
        self.types = {}  # a name declared of a class type -> those types
        for text in sources.values():
            for m in CLASS.finditer(text):
                self.bases.setdefault(m.group('cls'), set()).update(
                    re.findall(r'(?:public|protected|private)?\s*([A-Za-z_]\w*)\s*(?:,|$)',
                               m.group('bases').strip()))
            for m in DECLARED.finditer(text):
                self.types.setdefault(m.group('name'), set()).add(m.group('type'))
        self.by_key = {}  # (class, name) -> [body]
        for path, defs in self.defs.items():
            if path in READERS_OWN:
                continue
            for cls, name, body, start, _ in defs:
                cls = cls or enclosing_class(defs, start - 1)
                self.by_key.setdefault((cls, name), []).append(body)
        # The handlers each event is given: a lambda's body, or a member function.
        self.handlers = {}
        for path, text in sources.items():
            for m in EVENT_SET.finditer(text):
                rhs = text[m.end():]
                cls = enclosing_class(self.defs[path], m.start())
                lam = LAMBDA.match(rhs)
                member = MEMBER.match(rhs)
                if lam:
                    body = rhs[lam.end() - 1:matching(rhs, lam.end() - 1, '{', '}')]
                    self.handlers.setdefault(m.group('name'), []).append((cls, body, None))
                elif member:
                    self.handlers.setdefault(m.group('name'), []).append(
                        (member.group('cls'), None, member.group('name')))
        self.events = set()
        self.keys = set()
        grown = True
        while grown:
            grown = False
            for event, handlers in self.handlers.items():
                if event not in self.events and any(
                        self.reads(body, cls) if body is not None else (cls, name) in self.keys
                        for cls, body, name in handlers):
                    self.events.add(event)
                    grown = True
            for (cls, name), bodies in self.by_key.items():
                if (cls, name) in self.keys:
                    continue
                if any(self.reads(body, cls) for body in bodies):
                    self.keys.add((cls, name))
                    grown = True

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

    def reads(self, body, cls):
        """Whether body reads a guarded field, directly or through a reader, outside a view
        that follows the typing."""
        if FOLLOWING.search(body):
            return False
        body = unwrapped(body)
        if READER.search(body):
            return True
        if any(m.group('name') in self.events for m in EVENT_CALL.finditer(body)):
            return True
        for m in CALL.finditer(body):
            name = m.group('name')
            if name in KEYWORDS:
                continue
            recv = m.group('recv')
            if not recv or body[max(0, m.start() - 6):m.start()].rstrip().endswith('this->'):
                if cls and self.member_reads(cls, name):
                    return True
                if (None, name) in self.keys:
                    return True
                continue
            if recv.startswith('::'):
                owner = re.search(r'([A-Za-z_]\w*)\s*$', body[:m.start()])
                if owner and self.member_reads(owner.group(1), name):
                    return True
                continue
            # obj->Name(), obj.Name(): by the type obj is declared of, where the scope tells it.
            owner = re.search(r'([A-Za-z_]\w*)\s*(?:\(\s*\))?\s*$', body[:m.start()])
            if owner and any(self.member_reads(t, name)
                             for t in self.types.get(owner.group(1), ())):
                return True
        return False


def unwrapped(body):
    """body with the arguments of the wrapper's calls blanked."""
    while True:
        m = WRAPPED.search(body)
        if not m:
            return body
        end = matching(body, m.end() - 1, '(', ')')
        body = body[:m.start()] + ' ' * (end - m.start()) + body[end:]


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def slot_reads(readers, path, text, slot, cls, offset):
    """Whether the slot text of a connect at offset reaches a reader."""
    if re.match(r'(?:::\s*)?Stoppable\s*\(', slot):
        return False
    member = MEMBER.fullmatch(slot)
    if member:
        return (member.group('cls'), member.group('name')) in readers.keys
    lam = LAMBDA.match(slot)
    if lam:
        return readers.reads(slot[lam.end() - 1:], cls)
    named = re.fullmatch(r'[A-Za-z_]\w*', slot)
    if named:
        # The last lambda of that name kept before the connect.
        body = None
        for m in NAMED_LAMBDA.finditer(text, 0, offset):
            if m.group('name') == slot:
                body = text[m.end() - 1:matching(text, m.end() - 1, '{', '}')]
        return body is not None and readers.reads(body, cls)
    return False


def check(root):
    paths = cpp_sources.files(root, in_scope)
    sources = {}
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            sources[path] = cpp_sources.blanked(f.read())
    readers = Readers(sources)
    findings = []
    for path, text in sources.items():
        for m in CONNECT.finditer(text):
            end = matching(text, m.end() - 1, '(', ')')
            args = split_arguments(text[m.end():end - 1])
            if len(args) < 3:
                continue
            signal = args[1]
            slot = args[3] if len(args) >= 4 and not args[3].startswith('Qt::') else args[2]
            if GATED_SIGNAL.search(signal):
                continue
            cls = enclosing_class(readers.defs[path], m.start())
            if slot_reads(readers, path, text, slot, cls, m.start()):
                findings.append((path, line_of(text, m.start()),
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
