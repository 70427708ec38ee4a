"""Search models: one item model of nullable typed criteria per model/searchmodels.toml entry."""
from ..render import HEADER, render

# Qt type -> (setter parameter, QVariant conversion in setData)
TYPES = {
    "QString": ("const QString &", "toString()"),
    "bool": ("bool", "toBool()"),
    "qlonglong": ("qlonglong", "toLongLong()"),
    "int": ("int", "toInt()"),
    "QDateTime": ("const QDateTime &", "toDateTime()"),
    "QDate": ("QDate", "toDate()"),
}


def upper_first(name):
    return name[0].upper() + name[1:]


def parameter(param):
    return f"{param}value" if param.endswith("&") else f"{param} value"


def _header(s):
    cls = s.name
    accessors, signals, members = [], [], []
    for a in s.attributes:
        attr, Attr, (param, _) = a.name, upper_first(a.name), TYPES[a.qt]
        accessors.append(f"    virtual bool has{Attr}() const;\n"
                         f"    virtual {a.qt} get{Attr}() const;\n"
                         f"    virtual void set{Attr}Null();\n"
                         f"    virtual void set{Attr}({parameter(param)});\n")
        signals.append(f"    void {attr}Changed({cls} *model);\n")
        members.append(f"    bool {attr}Null = true;\n    {a.qt} {attr}Value{{}};\n")
    searches = f" over {s.entity.table}" if s.entity else " form"
    return HEADER + render("SearchModel.h.tmpl", cls=cls, searches=searches, accessors="".join(accessors),
                           signals="".join(signals), members="".join(members))


def _source(s):
    cls = s.name
    accessors, setdata, values, copy, clear = [], [], [], [], []
    for row, a in enumerate(s.attributes):
        attr, Attr, (param, conversion) = a.name, upper_first(a.name), TYPES[a.qt]
        accessors.append(render("SearchModelAttribute.cpp.tmpl", cls=cls, attr=attr, Attr=Attr, type=a.qt,
                                param=parameter(param), row=row))
        setdata.append(f"    case {row}:\n"
                       f"        if (value.isValid())\n"
                       f"            set{Attr}(value.{conversion});\n"
                       f"        else\n"
                       f"            set{Attr}Null();\n"
                       f"        return true;\n")
        values.append(f"    case {row}:\n"
                      f"        return has{Attr}() ? QVariant::fromValue(get{Attr}()) : QVariant();\n")
        copy.append(f"    if (other->has{Attr}())\n"
                    f"        set{Attr}(other->get{Attr}());\n"
                    f"    else\n"
                    f"        set{Attr}Null();\n")
        clear.append(f"    set{Attr}Null();\n")
    if not s.attributes:
        copy.append("    Q_UNUSED(other);\n")
    return HEADER + render("SearchModel.cpp.tmpl", cls=cls, count=len(s.attributes), accessors="".join(accessors),
                           setdata="".join(setdata), values="".join(values), copy="".join(copy),
                           clear="".join(clear))


def generate(model):
    files = {}
    for s in model.searchmodels:
        files[f"searchmodels/{s.name}.h"] = _header(s)
        files[f"searchmodels/{s.name}.cpp"] = _source(s)
    return files
