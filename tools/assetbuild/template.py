"""A small template language with Python expressions; assets/README.md lists its tags."""

import re
from collections import deque
from typing import NamedTuple

from .sources import SourceError, blaming, read_text

_TAG = re.compile(r"(\{\{.*?\}\}|\{%.*?%\}|\{#.*?#\})", re.DOTALL)


class _Token(NamedTuple):
    kind: str  # "text", "value" or a statement's keyword
    text: str
    place: str  # file:line


def _tokens(path):
    line = 1
    for piece in _TAG.split(read_text(path)):
        place = f"{path}:{line}"
        line += piece.count("\n")
        if piece.startswith("{#"):
            continue
        if not _TAG.fullmatch(piece):
            yield _Token("text", piece, place)
        elif piece.startswith("{{"):
            yield _Token("value", piece[2:-2], place)
        else:
            keyword, rest = re.match(r"-?\s*(\w*)\s*(.*?)-?$", piece[2:-2], re.DOTALL).groups()
            yield _Token(keyword, rest, place)


def _show(value):
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(value)


def _expression(source, place):
    with blaming(place):
        code = compile(f"({source}\n)", "expression", "eval")

    def evaluate(scope):
        with blaming(place):
            return eval(code, scope)

    return evaluate


def _assignment(target, place):
    """A function that binds a value to `target`, which may be a tuple of names."""
    with blaming(place):
        code = compile(f"{target.strip()} = _value", "assignment", "exec")

    def assign(scope, value):
        scope["_value"] = value
        with blaming(place):
            exec(code, scope)

    return assign


def _split(token, pattern, form):
    match = re.fullmatch(pattern, token.text.strip(), re.DOTALL)
    if not match:
        raise SourceError(token.place, f"expected '{token.kind} {form}'")
    return match.groups()


class _Parser:
    """Compiles one file. Every node becomes a function from a scope (a dict) to text."""

    def __init__(self, templates, path):
        self._templates = templates
        self._path = path
        self._tokens = deque(_tokens(path))

    def block(self, opener=None, closers=()):
        """Parses up to one of `closers`; returns the block and the token that closed it."""
        nodes, closer = [], None
        while self._tokens and not closer:
            token = self._tokens.popleft()
            if token.kind in closers:
                closer = token
            elif parse := getattr(self, f"_parse_{token.kind}", None):
                nodes.append(parse(token))
            else:
                raise SourceError(token.place, f"unexpected '{token.kind}'")
        if opener and not closer:
            raise SourceError(opener.place, f"'{opener.kind}' has no '{closers[-1]}'")
        return (lambda scope: "".join([node(scope) or "" for node in nodes])), closer

    def _parse_text(self, token):
        return lambda scope: token.text

    def _parse_value(self, token):
        value = _expression(token.text, token.place)
        return lambda scope: _show(value(scope))

    def _parse_set(self, token):
        target, source = _split(token, r"(.+?)=(.+)", "name = value")
        assign, value = _assignment(target, token.place), _expression(source, token.place)
        return lambda scope: assign(scope, value(scope))

    def _parse_for(self, token):
        target, source = _split(token, r"(.+?)\sin\s(.+)", "name in values")
        assign = _assignment(target, token.place)
        values = _expression(f"list(({source}))", token.place)
        body, _ = self.block(token, ("endfor",))

        def loop(scope):
            pieces = []
            for value in values(scope):
                assign(scope, value)
                pieces.append(body(scope))
            return "".join(pieces)

        return loop

    def _parse_if(self, token):
        condition = _expression(token.text, token.place)
        then, closer = self.block(token, ("elif", "else", "endif"))
        if closer.kind == "endif":
            return lambda scope: condition(scope) and then(scope)
        if closer.kind == "elif":
            otherwise = self._parse_if(closer)
        else:
            otherwise, _ = self.block(closer, ("endif",))
        return lambda scope: then(scope) if condition(scope) else otherwise(scope)

    def _parse_macro(self, token):
        name, parameters = _split(token, r"(\w+)\s*\((.*)\)", "name(parameters)")
        # A lambda with the same parameters gives macros Python's own defaults and keywords.
        binder = _expression(f"lambda {parameters}: locals()", token.place)
        body, _ = self.block(token, ("endmacro",))

        def define(scope):
            bind = binder(scope)
            bind.__qualname__ = name
            scope[name] = lambda *args, **named: body(scope | bind(*args, **named)).strip()

        return define

    def _parse_include(self, token):
        name = _expression(token.text, token.place)

        def include(scope):
            with blaming(token.place):
                return self._templates.render(self._templates.find(name(scope), self._path), scope)

        return include

    def _parse_import(self, token):
        include = self._parse_include(token)

        def keep_definitions(scope):
            include(scope)

        return keep_definitions


class Templates:
    """Compiles each file once. Names are sought beside the asking file, then in `folders`."""

    def __init__(self, folders):
        self._folders = folders
        self._compiled = {}

    def find(self, name, asker):
        for folder in [asker.parent, *self._folders]:
            if (folder / name).is_file():
                return folder / name
        raise FileNotFoundError(f"cannot find {name}")

    def render(self, path, scope):
        if path not in self._compiled:
            self._compiled[path], _ = _Parser(self, path).block()
        return self._compiled[path](scope)
