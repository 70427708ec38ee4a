"""Import strategies and the import's dispatch over the tables.

A strategy is its ImportStrategySpec (src/impexp/ImportStrategy.h): the mandatory columns, a
reference or a plain attribute as the data model says, the defaults, the flags of model/imports.toml.
A table without a section has no strategy of its own; a section with ignore = true maps the table to
an IgnoreImportStrategy. Operations the model declares hand-written are defined in src/impexp/.

The dispatch is one row per concrete entity in the model's order, each made by the run-time's
makeDispatchRow<Entity, EntityController> (src/impexp/ControllerDispatcherRows.h).
"""
import glob
import os
import re

from ..render import cbool, each, render

H, CPP, DISPATCH = "ImportStrategies.h.tmpl", "ImportStrategies.cpp.tmpl", "ControllerDispatcher.cpp.tmpl"
HAND_WRITTEN_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "src", "impexp")


def _generated(model):
    return [s for s in model.importstrategies if not s.ignore]


def _overrides(s, template):
    parts = []
    if s.insert_always is not None:
        parts.append(render(template, "insert_always", cls=s.cls, value=cbool(s.insert_always)))
    if template == H:
        if "postProcessAfterWrite" in s.hand_written_operations:
            parts.append(render(H, "post_process"))
        if "postProcessAfterCommit" in s.hand_written_operations:
            parts.append(render(H, "after_commit"))
    return "".join(parts)


def _class_source(s):
    e = s.entity
    mandatory = [{"column": name, "reference": cbool(e.attribute(name).foreign)} for name in s.mandatory]
    defaults = [{"column": name, "value": e.attribute(name).type.literal_of(value)} for name, value in s.defaults.items()]
    definitions = ""
    if "checkAndConvertBeforeResolve" not in s.hand_written_operations:
        definitions += render(CPP, "check", cls=s.cls)
    definitions += _overrides(s, CPP)
    return render(CPP, "class", cls=s.cls, table=e.name,
                  mandatory=each(CPP, "mandatory", mandatory, ", ").rstrip("\n"),
                  root_only=cbool(s.root_only), import_tist=cbool(s.import_tist), owner_reference=s.owner_reference,
                  defaults=each(CPP, "default", defaults, ", ").rstrip("\n"), definitions=definitions)


def _check_hand_written(s, text):
    for op in s.hand_written_operations:
        pattern = re.compile(rf"^\S.*\b{s.cls}::{op}\(", re.MULTILINE)
        if pattern.search(text):
            raise s.where.error(f'operation "{op}" is declared hand-written, but the family still generates '
                                f"{s.cls}::{op}", "hand_written_operations")
        if not any(pattern.search(open(path, encoding="utf-8").read())
                   for path in glob.glob(os.path.join(HAND_WRITTEN_DIR, "*.cpp"))):
            raise s.where.error(f'operation "{op}" is declared hand-written, but no file in src/impexp/ defines '
                                f"{s.cls}::{op}", "hand_written_operations")


def generate(model):
    strategies = _generated(model)
    header = render(H, classes=each(H, "class", [{"cls": s.cls, "overrides": _overrides(s, H)} for s in strategies]))
    classes = "".join(_class_source(s) for s in strategies)
    for s in strategies:
        _check_hand_written(s, classes)
    masked = [{"table": e.name, "column": column} for e in model.concrete()
              for column in model.controller(e).masked]
    source = render(CPP, classes=classes,
                    entries=each(CPP, "entry", [{"table": s.entity_name, "cls": s.cls}
                                                for s in model.importstrategies]),
                    masked=each(CPP, "masked", masked, ", ").rstrip("\n"))
    concrete = model.concrete()
    dispatch = render(DISPATCH,
                      includes=each(DISPATCH, "include",
                                    [{"name": n} for e in concrete for n in (e.name, f"{e.name}Controller")]),
                      rows=each(DISPATCH, "row", [{"entity": e.name, "general_save": cbool(
                          "save" not in model.controller(e).hand_written_operations)} for e in concrete]))
    return {"import/ImportStrategies.h": header, "import/ImportStrategies.cpp": source,
            "import/ControllerDispatcher.cpp": dispatch}
