"""Tiny template helpers: templates are files in templates/ with ${placeholders}."""
import os
import string

_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "templates")
HEADER = "// Generated from model/ by tools/codegen. Do not edit.\n"


def render(template, **values):
    with open(os.path.join(_DIR, template), encoding="utf-8") as f:
        return string.Template(f.read()).substitute(values)


def cstr(text):
    """A C++ QStringLiteral for a model text (model texts are plain ASCII names)."""
    return 'QStringLiteral("' + text.replace("\\", "\\\\").replace('"', '\\"') + '")'


def cbool(value):
    return "true" if value else "false"
