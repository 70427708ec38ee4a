"""Templates: files in templates/ with ${placeholders}, the only place generated C++ and SQL is written.

A template file holds its main text and, after it, named sections for the pieces that repeat (one
per attribute, criterion, reference ...), each starting with a line "@@ <name>":

    ...main text with ${cases}...
    @@ case
        case ${row}:
            return ${value};

render("x.tmpl", cases=each("x.tmpl", "case", rows)) fills the main text; a section is filled the
same way. Templates carry no logic: what differs between members is chosen in the family (which
sections, which values) or decided at run time by the C++ the templates call.
"""
import functools
import os
import re
import string

_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "templates")
_SECTION = re.compile(r"^@@ (\w+)\n", re.MULTILINE)


@functools.lru_cache(maxsize=None)
def _sections(template):
    with open(os.path.join(_DIR, template), encoding="utf-8") as f:
        text = f.read()
    parts = _SECTION.split(text)
    sections = {"": string.Template(parts[0])}
    for name, body in zip(parts[1::2], parts[2::2]):
        if name in sections:
            raise ValueError(f"{template}: section {name} twice")
        sections[name] = string.Template(body)
    return sections


def render(template, section="", **values):
    """The main text of a template, or one of its sections, with the values put in."""
    try:
        text = _sections(template)[section].substitute(values)
    except KeyError as e:
        raise ValueError(f"{template} {section or '(main)'}: no value for {e}") from None
    # A whole file ends with one line end, whatever its last placeholder brought.
    return text.rstrip("\n") + "\n" if not section else text


def each(template, section, items, separator=None):
    """One section per item (a dict of values); with a separator, the lines are joined by it."""
    pieces = [render(template, section, **item) for item in items]
    if separator is None:
        return "".join(pieces)
    return separator.join(p.rstrip("\n") for p in pieces) + ("\n" if pieces else "")


def cstring(text):
    """A model name or text inside a C++ string literal (model texts are plain ASCII names)."""
    return text.replace("\\", "\\\\").replace('"', '\\"')


def cbool(value):
    return "true" if value else "false"


def upper_first(name):
    """An attribute name as its accessors spell it: "vorname" -> "Vorname"."""
    return name[0].upper() + name[1:]
