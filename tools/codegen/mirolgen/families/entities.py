"""The entity classes: one class per entity of the model; the root (Persistent) and every class on it."""
from ..render import each, render, upper_first


def _values(e, row, a):
    return {"name": e.name, "attr": a.name, "Attr": upper_first(a.name), "type": a.qt,
            "param": a.type.parameter(), "row": row}


def _class(e):
    root = e.base is None
    first = e.first_row()
    items = [_values(e, r, a) for r, a in enumerate(e.members, first)]

    def h(section):
        return each("entity.h.tmpl", section, items)

    def cpp(section):
        return each("entity.cpp.tmpl", section, items)

    common = {"name": e.name, "first_row": first, "row_count": first + len(items)}
    header_values = dict(common, accessors=h("accessors"), signals=h("signal"), fields=h("field"),
                         row_constants=each("entity.h.tmpl", "row_constant",
                                            [{"attr": a.name, "row": r} for r, a in enumerate(e.all_members())]))
    source_values = dict(common, map_reads=cpp("map_read"), set_cases=cpp("set_case"), value_cases=cpp("value_case"),
                         read_cases=cpp("read_case"), map_writes=cpp("map_write"), clears=cpp("clear"),
                         copies=cpp("copy"), load_cases=cpp("load_case"), accessors=cpp("accessor_definitions"))
    if root:
        header = render("entity_root.h.tmpl", **header_values)
        source = render("entity_root.cpp.tmpl", **source_values)
    else:
        header = render("entity.h.tmpl", base=e.base.name, last_inherited=first - 1, last_row=first + len(items) - 1,
                        beside=each("entity.h.tmpl", "beside", [{"header": b} for b in e.beside]), **header_values)
        source = render("entity.cpp.tmpl", base=e.base.name, **source_values)
    return {f"entities/{e.name}.h": header, f"entities/{e.name}.cpp": source}


def generate(model):
    files = {}
    for e in model.entities:
        if not e.hand_written_class:
            files.update(_class(e))
    files["entities/EntityClasses.h"] = render(
        "EntityClasses.h.tmpl", includes=each("EntityClasses.h.tmpl", "include", [{"name": e.name} for e in model.entities]),
        list=each("EntityClasses.h.tmpl", "entry", [{"name": e.name} for e in model.entities], " \\\n"))
    return files
