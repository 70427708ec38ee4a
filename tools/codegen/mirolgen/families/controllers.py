"""Entity controllers: one stateless SQL controller per concrete entity.

A member's differences come from model/controllers.toml: its search models (in operation order),
whether its statements may become query-log rows, masked columns, the columns the permission
checker decides by, and operations written by hand beside the generated class (src/controllers/).
"""
from ..render import HEADER, render
from .searchmodels import upper_first

COLUMN_TYPES = {
    "qlonglong": "LongLong", "int": "Int", "double": "Double", "bool": "Bool", "QString": "String",
    "QDateTime": "DateTime", "QDate": "Date", "QByteArray": "ByteArray",
}
# Qt type -> converter of a result field
CONVERTERS = {
    "qlonglong": "SQLToQtConverter::toLongLong({f}.data())",
    "int": "SQLToQtConverter::toInt({f}.data())",
    "double": "SQLToQtConverter::toDouble({f}.data())",
    "bool": "SQLToQtConverter::toBool({f}.data())",
    # With the field's length: a text may hold a zero character.
    "QString": "QString::fromUtf8({f}.data(), qsizetype({f}.length()))",
    "QDateTime": "SQLToQtConverter::toQDateTime({f}.data())",
    "QDate": "SQLToQtConverter::toQDate({f}.data())",
    "QByteArray": "SQLToQtConverter::toQByteArray({f}.data(), int({f}.length()))",
}
STRATEGIES = {
    "qlonglong": "LongLong", "int": "Int", "bool": "Bool", "QString": "String", "QDate": "Date",
    "QDateTime": "DateTime",
}
SECTION_KEYS = {"search_models", "write_to_database", "masked", "permission_columns", "hand_written"}


def columns(entity):
    """The table's columns in SELECT order: the attributes that are stored, inherited first."""
    return [a for a in entity.all_attributes() if a.stored]


def readers(entity):
    """findBy<Attribute>: one per own reference attribute, in attribute order."""
    return [a for a in entity.attributes if a.foreign and a.stored]


def section(model, entity):
    s = model.controllers.get(entity.name, {})
    unknown = set(s) - SECTION_KEYS
    if unknown:
        raise ValueError(f"controller {entity.name}: unknown keys {sorted(unknown)}")
    return s


def _criteria(sm):
    lines = []
    alias = sm.entity.table.lower()
    for i, a in enumerate(sm.attributes):
        if not a.searched:
            continue
        kind = "True" if a.strategy == "True" else STRATEGIES[a.qt]
        lines.append(f'        {{{i}, "{alias}.{a.column}", StrategyKind::{kind}, "{a.op}"}},\n')
    return "".join(lines)


def _header(model, e, s):
    cls, E = f"{e.name}Controller", e.name
    forwards = {E}
    searches = []
    for name in s.get("search_models", []):
        forwards.add(name)
        searches.append(f"    virtual std::vector<{E} *> search(StatementContext *ctx, {name} *model);\n"
                        f"    virtual std::vector<{E} *> search(StatementContext *ctx, {name} *model,\n"
                        f"                                    std::map<int, QueryConditionStrategy *> &strategies);\n")
    reader_decls = []
    for a in readers(e):
        forwards.add(a.references)
        reader_decls.append(f"    virtual std::vector<{E} *> findBy{upper_first(a.name)}(StatementContext *ctx, "
                            f"{a.references} *{a.name});\n")
    private = ""
    if "save" in s.get("hand_written", []):
        private = "    // Written by hand beside the generated class.\n"
    return HEADER + render(
        "Controller.h.tmpl", cls=cls, entity=E, table=e.table,
        forwards="".join(f"class {f};\n" for f in sorted(forwards)), searches="".join(searches),
        readers="".join(reader_decls), private=private)


def _source(model, e, s):
    cls, E = f"{e.name}Controller", e.name
    cols = columns(e)
    masked = set(s.get("masked", []))
    permission_columns = s.get("permission_columns", [])
    checked = e.privileges_checked
    if checked != bool(permission_columns):
        raise ValueError(f"{e.name}: a checked entity names the columns its permission check reads")
    for c in list(masked) + permission_columns:
        e.attribute(c)
    includes = {E}
    column_specs, from_row, values = [], [], []
    for i, a in enumerate(cols):
        Attr = upper_first(a.name)
        mask = ", true" if a.name in masked else ""
        column_specs.append(f'                                    {{"{a.column}", ColumnType::{COLUMN_TYPES[a.qt]}{mask}}},\n')
        field = f"row.at({i})"
        from_row.append(f"    if ({field}.is_null())\n"
                        f"        object->set{Attr}Null();\n"
                        f"    else\n"
                        f"        object->set{Attr}({CONVERTERS[a.qt].format(f=field)});\n")
        values.append(f"    case {i}:\n"
                      f"        return object->has{Attr}() ? QVariant::fromValue(object->get{Attr}()) : QVariant();\n")
    search_defs = []
    for name in s.get("search_models", []):
        includes.add(name)
        sm = model.searchmodel(name)
        search_defs.append(render(
            "ControllerSearch.cpp.tmpl", cls=cls, entity=E, model=name, criteria=_criteria(sm),
            search_filter="    controllers::filterReadable(ctx, table(), objects, false);\n" if checked else ""))
    reader_defs = []
    for a in readers(e):
        includes.add(a.references)
        reader_defs.append(
            f"\nstd::vector<{E} *> {cls}::findBy{upper_first(a.name)}(StatementContext *ctx, {a.references} *{a.name})\n"
            f"{{\n"
            f"    std::map<QString, QVariant> attrs;\n"
            f"    if (!controllers::byReference({a.name}, \"{a.name}\", attrs))\n"
            f"        return {{}};\n"
            f"    return find(ctx, attrs);\n"
            f"}}\n")
    write_check = "    controllers::checkWritable(ctx, table(), *this, object);\n" if checked else ""
    save_def = ""
    if "save" not in s.get("hand_written", []):
        save_def = (f"\nvoid {cls}::save(StatementContext *ctx, {E} *object)\n"
                    f"{{\n{write_check}"
                    f"    controllers::saveRow(ctx, table(), object, [object](int column) {{ return columnValue(object, column); }});\n"
                    f"}}\n")
    find_filter_columns = find_filter = ""
    if checked:
        find_filter_columns = ("    if (!skipPermissionCheck)\n"
                               "        controllers::addPermissionColumns(table(), wanted);\n")
        find_filter = ("    if (!skipPermissionCheck)\n"
                       "        controllers::filterReadable(ctx, table(), objects, throwIfFiltered);\n")
    return HEADER + render(
        "Controller.cpp.tmpl", cls=cls, entity=E, table=e.table, alias=e.table.lower(),
        includes="".join(f'#include "{i}.h"\n' for i in sorted(includes)),
        write_to_database="true" if s.get("write_to_database", True) else "false",
        columns="".join(column_specs), permission_type=E if checked else "",
        permission_columns=", ".join(f'QStringLiteral("{c}")' for c in permission_columns),
        from_row="".join(from_row), column_values="".join(values), search_defs="".join(search_defs),
        reader_defs="".join(reader_defs), find_filter_columns=find_filter_columns, find_filter=find_filter,
        save_def=save_def, write_check=write_check)


def generate(model):
    files = {}
    for e in model.concrete():
        s = section(model, e)
        files[f"controllers/{e.name}Controller.h"] = _header(model, e, s)
        files[f"controllers/{e.name}Controller.cpp"] = _source(model, e, s)
    files.update(probes(model))
    return files


def _probe(model, e, s):
    """One row of the test table: every operation of the member, reached through Persistent."""
    cls, E = f"{e.name}Controller", e.name
    readers_ = "".join(
        f'         {{"{a.name}", [](DatabaseContext *c, qlonglong ref) {{ {a.references} r; r.setId(ref); '
        f'return upcast({cls}().findBy{upper_first(a.name)}(c, &r)); }}}},\n'
        for a in readers(e))
    searches = []
    for name in s.get("search_models", []):
        sm = model.searchmodel(name)
        criteria = ", ".join(
            f'{{{i}, "{a.column}"}}' for i, a in enumerate(sm.attributes) if a.searched and a.strategy != "True")
        searches.append(
            f'         {{"{name}", {{{criteria}}},\n'
            f'          [](DatabaseContext *c, const Criteria &values) {{ {name} m; fill(m, values); '
            f'return upcast({cls}().search(c, &m)); }}}},\n')
    return (f'    {{"{E}", "{cls}",\n'
            f'     [](DatabaseContext *c, Persistent *o) {{ {cls}().save(c, static_cast<{E} *>(o)); }},\n'
            f'     [](DatabaseContext *c, Persistent *o) {{ {cls}().remove(c, static_cast<{E} *>(o)); }},\n'
            f'     [](DatabaseContext *c, qlonglong id) -> Persistent * {{ return {cls}().findById(c, id); }},\n'
            f'     [](DatabaseContext *c, std::map<QString, QVariant> attrs, bool only, std::set<QString> cols,\n'
            f'        bool skip, bool throwIfFiltered) {{\n'
            f'         return upcast({cls}().find(c, attrs, only, cols, skip, throwIfFiltered));\n'
            f'     }},\n'
            f'     {{\n{readers_}     }},\n'
            f'     {{\n{"".join(searches)}     }}}},\n')


def probes(model):
    """controllerprobes/: a table of every member for tests that walk the whole family."""
    includes = set()
    for e in model.concrete():
        s = section(model, e)
        includes.update([e.name, f"{e.name}Controller"] + s.get("search_models", []))
        includes.update(a.references for a in readers(e))
    rows = "".join(_probe(model, e, section(model, e)) for e in model.concrete())
    return {"controllerprobes/ControllerProbes.cpp": HEADER + render(
        "ControllerProbes.cpp.tmpl", includes="".join(f'#include "{i}.h"\n' for i in sorted(includes)), rows=rows)}
