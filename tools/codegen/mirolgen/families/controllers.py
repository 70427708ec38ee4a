"""Entity controllers: one stateless SQL controller per concrete entity.

A member is its table (TableSpec) and a few typed calls into src/controllers/ControllerSupport;
its differences come from model/controllers.toml: its search models (in operation order), whether
its statements become query-log rows, masked columns, the columns the permission checker decides
by, and operations written by hand beside the generated class (src/controllers/).
"""
import glob
import os
import re

from ..render import cbool, each, render, upper_first

H, CPP, PROBES = "Controller.h.tmpl", "Controller.cpp.tmpl", "ControllerProbes.cpp.tmpl"
# Where the hand-written operations are defined.
HAND_WRITTEN_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "src",
                                "controllers")


def columns(entity):
    """The table's columns in SELECT order: the attributes that are stored, inherited first."""
    return [a for a in entity.all_attributes() if a.stored]


def readers(entity):
    """findBy<Attribute>: one per own reference attribute, in attribute order."""
    return [a for a in entity.attributes if a.foreign]


def _reader(e, a):
    return {"cls": f"{e.name}Controller", "entity": e.name, "Attr": upper_first(a.name), "attr": a.name,
            "references": a.references}


def _criteria(sm):
    alias = sm.entity.table.lower()
    return each(CPP, "criterion", [
        {"index": i, "column": f"{alias}.{sm.entity.attribute(a.column).column}", "kind": a.condition, "op": a.op}
        for i, a in enumerate(sm.attributes) if a.searched])


def operations(model, e):
    """Every operation of the member in definition order: (name, the definitions that make it)."""
    cls, E = f"{e.name}Controller", e.name
    c = model.controller(e)
    base = {"cls": cls, "entity": E}
    ops = []
    if c.search_models:
        ops.append(("search", [render(CPP, "search", model=sm.name, criteria=_criteria(sm), **base)
                               for sm in c.search_models]))
    ops.append(("findById", [render(CPP, "findById", **base)]))
    ops += [(f"findBy{upper_first(a.name)}", [render(CPP, "reader", **_reader(e, a))]) for a in readers(e)]
    ops += [(name, [render(CPP, name, **base)]) for name in ("find", "findExact", "save", "remove", "removeAll")]
    return ops


def _header(model, e):
    cls, E = f"{e.name}Controller", e.name
    c = model.controller(e)
    forwards = {E} | {sm.name for sm in c.search_models} | {a.references for a in readers(e)}
    return render(H, cls=cls, entity=E, table=e.table,
                  forwards=each(H, "forward", [{"name": f} for f in sorted(forwards)]),
                  searches=each(H, "search", [{"entity": E, "model": sm.name} for sm in c.search_models]),
                  readers=each(H, "reader", [_reader(e, a) for a in readers(e)]))


def _source(model, e):
    cls, E = f"{e.name}Controller", e.name
    c = model.controller(e)
    masked = set(c.masked)
    includes = {E} | {sm.name for sm in c.search_models} | {a.references for a in readers(e)}
    column_specs = [{"column": a.column, "type": a.type.column, "masked": cbool(a.name in masked), "row": e.row_of(a)}
                    for a in columns(e)]
    ops = operations(model, e)
    _check_hand_written(c, cls, [name for name, _ in ops])
    body = "".join("".join(definitions) for name, definitions in ops if name not in c.hand_written_operations)
    text = render(CPP, cls=cls, entity=E, table=e.table, alias=e.table.lower(),
                  includes=each(CPP, "include", [{"name": i} for i in sorted(includes)]),
                  into_query_log=cbool(c.into_query_log), columns=each(CPP, "column", column_specs),
                  permission_type=E if e.privileges_checked else "", privileges_checked=cbool(e.privileges_checked),
                  permission_columns=each(CPP, "permission_column", [{"column": col} for col in c.permission_columns],
                                          ", ").rstrip("\n"),
                  operations=body)
    _check_not_generated(c, cls, text)
    return text


def _check_hand_written(c, cls, names):
    for op in c.hand_written_operations:
        if op not in names:
            raise c.where.error(f'unknown operation "{op}" (the operations of {cls}: {", ".join(names)})',
                                "hand_written_operations")
        if not _defined_by_hand(cls, op):
            raise c.where.error(f'operation "{op}" is declared hand-written, but no file in src/controllers/ '
                                f"defines {cls}::{op}", "hand_written_operations")


def _check_not_generated(c, cls, text):
    for op in c.hand_written_operations:
        if re.search(rf"^\S.*\b{cls}::{op}\(", text, re.MULTILINE):
            raise c.where.error(f'operation "{op}" is declared hand-written, but the family still generates '
                                f"{cls}::{op}", "hand_written_operations")


def _defined_by_hand(cls, op):
    pattern = re.compile(rf"^\S.*\b{cls}::{op}\(", re.MULTILINE)
    for path in glob.glob(os.path.join(HAND_WRITTEN_DIR, "*.cpp")):
        with open(path, encoding="utf-8") as f:
            if pattern.search(f.read()):
                return True
    return False


def generate(model):
    files = {}
    for e in model.concrete():
        files[f"controllers/{e.name}Controller.h"] = _header(model, e)
        files[f"controllers/{e.name}Controller.cpp"] = _source(model, e)
    files.update(probes(model))
    return files


def _probe(model, e):
    """One row of the test table: every operation of the member, reached through Persistent."""
    cls, E = f"{e.name}Controller", e.name
    searches = [{"cls": cls, "model": sm.name,
                 "criteria": each(PROBES, "criterion", [{"index": i, "column": a.column}
                                                        for i, a in enumerate(sm.attributes) if a.restricts_by_default],
                                  ", ").rstrip("\n"),
                 "attributes": each(PROBES, "attribute", [{"name": a.name} for a in sm.attributes], ", ").rstrip("\n")}
                for sm in model.controller(e).search_models]
    return render(PROBES, "probe", cls=cls, entity=E, readers=each(PROBES, "reader", [_reader(e, a) for a in readers(e)]),
                  searches=each(PROBES, "search", searches))


def probes(model):
    """controllerprobes/: a table of every member for tests that walk the whole family."""
    includes = set()
    for e in model.concrete():
        includes.update([e.name, f"{e.name}Controller"] + model.controller(e).search_model_names)
        includes.update(a.references for a in readers(e))
    rows = "".join(_probe(model, e) for e in model.concrete())
    return {"controllerprobes/ControllerProbes.cpp": render(
        PROBES, includes=each(PROBES, "include", [{"name": i} for i in sorted(includes)]), rows=rows)}
