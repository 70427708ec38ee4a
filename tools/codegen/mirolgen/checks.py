"""Where a model entry stands, and the strict check of its keys.

Every complaint names the file and line, the entry and the key, as a compiler does:
  model/entities.toml:142: error: entity Mitglied, attribute nummer, key "idnex": unknown key (did you mean "index"?)
"""
import difflib
import re


class ModelError(Exception):
    pass


class ModelFile:
    """One file of model/: its path as given and its lines, to find an entry's line again."""

    def __init__(self, path, text):
        self.path = path
        self.lines = text.splitlines()

    def _block(self, header, name):
        """First and end line index of the table under `header` (with `name = "<name>"`, if given)."""
        headers = header if isinstance(header, tuple) else (header,)
        starts = [i for i, line in enumerate(self.lines) if line.strip() in headers]
        for start in starts:
            end = start + 1
            while end < len(self.lines) and not self.lines[end].lstrip().startswith("["):
                end += 1
            if name is None or any(_names(line, "name", name) for line in self.lines[start:end]):
                return start, end
        return None

    def line(self, header, name=None, sub=None, key=None, item=None):
        """1-based line of an entry, of its attribute `sub`, of `key` in either, or of the text `item` of
        that key's list; 0 when not found."""
        block = self._block(header, name)
        if block is None:
            return 0
        start, end = block
        found = start
        if name is not None:
            found = next((i for i in range(start, end) if _names(self.lines[i], "name", name)), start)
        if sub is not None:
            # Attributes are inline tables, one a line: the key stands on the attribute's line.
            field, value = sub if isinstance(sub, tuple) else ("name", sub)
            return next((i for i in range(found + 1, end) if _names(self.lines[i], field, value)), found) + 1
        if key is not None:
            pattern = re.compile(rf"^\s*{re.escape(key)}\s*=")
            found = next((i for i in range(start, end) if pattern.search(self.lines[i])), found)
        if item is not None:
            # A list of texts may span lines: the text stands on its own line or on the key's.
            quoted = f'"{item}"'
            found = next((i for i in range(found, end) if quoted in self.lines[i]), found)
        return found + 1


def _names(line, key, value):
    return re.search(rf'\b{key}\s*=\s*"{re.escape(value)}"', line) is not None


class Where:
    """An entry of a model file (and one of its attributes), for messages."""

    def __init__(self, file, header, label, name=None, sub=None, sub_label="attribute", item=None):
        self.file, self.header, self.label, self.name = file, header, label, name
        self.sub, self.sub_label, self.item = sub, sub_label, item

    def attribute(self, sub, label="attribute"):
        return Where(self.file, self.header, self.label, self.name, sub, label)

    def element(self, item):
        """The entry, with the line of one text of a key's list (a join condition)."""
        return Where(self.file, self.header, self.label, self.name, self.sub, self.sub_label, item)

    def message(self, text, key=None):
        line = self.file.line(self.header, self.name, self.sub, key, self.item)
        entry = self.label + (f" {self.name}" if self.name else "")
        if self.sub is not None:
            entry += f", {self.sub_label} " + (f'{self.sub[0]} = "{self.sub[1]}"' if isinstance(self.sub, tuple)
                                                else self.sub)
        if key is not None:
            entry += f', key "{key}"'
        return f"{self.file.path}:{line}: error: {entry}: {text}"

    def error(self, text, key=None):
        return ModelError(self.message(text, key))


class Problems:
    """Collects every complaint of a pass; raises them together."""

    def __init__(self):
        self.messages = []

    def add(self, where, text, key=None):
        self.messages.append(where.message(text, key))

    def raise_if_any(self):
        if self.messages:
            raise ModelError("\n".join(self.messages))


# Field kinds of the key tables below.
STR, BOOL, INT, STRS, TABLES, TABLE = ("text", "true or false", "a whole number", "a list of texts", "a list of tables",
                                     "a table")


def _is(kind, value):
    if kind == STR:
        return isinstance(value, str)
    if kind == BOOL:
        return isinstance(value, bool)
    if kind == INT:
        return isinstance(value, int) and not isinstance(value, bool)
    if kind == STRS:
        return isinstance(value, list) and all(isinstance(v, str) for v in value)
    if kind == TABLES:
        return isinstance(value, list) and all(isinstance(v, dict) for v in value)
    if kind == TABLE:
        return isinstance(value, dict)
    raise ValueError(kind)


def check_keys(problems, where, data, keys, required=()):
    """Unknown keys, values of the wrong kind and missing required keys of one table.

    keys: {key: kind, or (kind, allowed values)}. Returns False when the table cannot be read further.
    """
    ok = True
    for key, value in data.items():
        spec = keys.get(key)
        if spec is None:
            close = difflib.get_close_matches(key, keys, n=1)
            hint = f' (did you mean "{close[0]}"?)' if close else f" (known: {', '.join(sorted(keys))})"
            problems.add(where, f"unknown key{hint}", key)
            ok = False
            continue
        kind, allowed = spec if isinstance(spec, tuple) else (spec, None)
        if not _is(kind, value):
            problems.add(where, f"takes {kind}, not {value!r}", key)
            ok = False
        elif allowed is not None and value not in allowed:
            problems.add(where, f'unknown value "{value}" (one of: {", ".join(allowed)})', key)
            ok = False
    for key in required:
        if key not in data:
            problems.add(where, "missing", key)
            ok = False
    return ok


def check_unique(problems, entries, label):
    """A second entry of the same name, for entries with `name` and `where`."""
    seen = set()
    for e in entries:
        if e.name in seen:
            problems.add(e.where, f"a second {label} of this name", "name")
        seen.add(e.name)
