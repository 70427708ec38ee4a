"""The entity classes: one class per entity of the model, on Persistent or on its base entity."""
from ..render import HEADER, render

# Per Qt type: the setter's parameter, the initialiser of the stored value, the QVariant conversion.
_TYPES = {
    "qlonglong": ("qlonglong ", " = 0", "toLongLong()"),
    "int": ("int ", " = 0", "toInt()"),
    "double": ("double ", " = 0", "toDouble()"),
    "bool": ("bool ", " = false", "toBool()"),
    "QString": ("const QString &", "", "toString()"),
    "QDate": ("QDate ", "", "toDate()"),
    "QDateTime": ("const QDateTime &", "", "toDateTime()"),
    "QByteArray": ("const QByteArray &", "", "toByteArray()"),
}


def _upper(name):
    return name[0].upper() + name[1:]


def _map_conversion(a):
    # Dates reach the map constructor as text from the import files.
    return "mapDate(*v)" if a.qt == "QDate" else "v->" + _TYPES[a.qt][2]


def _class(e):
    base = e.base
    first = len(base.all_members())
    rows = list(enumerate(e.members, first))
    accessors_h = "".join(
        render("entity_accessors.h.tmpl", Attr=_upper(a.name), type=a.qt, param=_TYPES[a.qt][0]) for _, a in rows)
    signals = "".join(f"    void {a.name}Changed({e.name} *);\n" for _, a in rows)
    fields = "".join(f"    bool m_{a.name}Null = true;\n    {a.qt} m_{a.name}{_TYPES[a.qt][1]};\n" for _, a in rows)
    row_constants = "".join(f"        static constexpr int {a.name} = {r};\n" for r, a in enumerate(e.all_members()))
    beside = "".join(f'\n#include "{h}"\n' for h in e.beside)
    header = HEADER + render(
        "entity.h.tmpl", name=e.name, base=base.name, last_inherited=first - 1, first_row=first,
        last_row=first + len(rows) - 1, accessors=accessors_h, signals=signals, fields=fields, beside=beside,
        row_constants=row_constants)

    def lines(fmt):
        return "".join(fmt.format(row=r, Attr=_upper(a.name), attr=a.name, to=_TYPES[a.qt][2],
                                  map_to=_map_conversion(a)) for r, a in rows)

    source = HEADER + render(
        "entity.cpp.tmpl", name=e.name, base=base.name, row_count=first + len(rows), first_row=first,
        map_reads=lines('    if (auto *v = mapValue(map, QStringLiteral("{attr}")))\n'
                        '        {name}::set{Attr}({map_to});\n'
                        '    else\n'
                        '        {name}::set{Attr}Null();\n'.replace("{name}", e.name)),
        set_cases=lines("    case {row}:\n"
                        "        value.isValid() ? set{Attr}(value.{to}) : set{Attr}Null();\n"
                        "        return true;\n"),
        value_cases=lines("    case {row}:\n"
                          "        return has{Attr}() ? QVariant::fromValue(get{Attr}()) : QVariant();\n"),
        map_writes=lines('    map[QStringLiteral("{attr}")] = attributeValue({row});\n'),
        clears=lines("    set{Attr}Null();\n"),
        copies=lines("    other->has{Attr}() ? set{Attr}(other->get{Attr}()) : set{Attr}Null();\n"),
        accessors="".join(render("entity_accessors.cpp.tmpl", name=e.name, Attr=_upper(a.name), attr=a.name,
                                 type=a.qt, param=_TYPES[a.qt][0], row=r) for r, a in rows))
    return {f"entities/{e.name}.h": header, f"entities/{e.name}.cpp": source}


def generate(model):
    files = {}
    for e in model.entities:
        if not e.hand_written:
            files.update(_class(e))
    includes = "".join(f'#include "{e.name}.h"\n' for e in model.entities)
    listed = " \\\n".join(f"    X({e.name})" for e in model.entities)
    files["entities/EntityClasses.h"] = HEADER + render("EntityClasses.h.tmpl", includes=includes, list=listed)
    return files
