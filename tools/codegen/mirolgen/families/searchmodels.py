"""Search models: one item model of nullable typed criteria per model/searchmodels.toml entry."""
from ..render import each, render


def upper_first(name):
    return name[0].upper() + name[1:]


def _items(s):
    return [{"cls": s.name, "attr": a.name, "Attr": upper_first(a.name), "type": a.qt,
             "param": a.type.parameter(), "row": row} for row, a in enumerate(s.attributes)]


def _header(s):
    items = _items(s)
    comment = (render("SearchModel.h.tmpl", "comment_search", table=s.entity.table) if s.entity
               else render("SearchModel.h.tmpl", "comment_form"))
    return render("SearchModel.h.tmpl", cls=s.name, comment=comment,
                  accessors=each("SearchModel.h.tmpl", "accessors", items),
                  signals=each("SearchModel.h.tmpl", "signal", items),
                  members=each("SearchModel.h.tmpl", "member", items))


def _source(s):
    items = _items(s)

    def cpp(section):
        return each("SearchModel.cpp.tmpl", section, items)

    return render("SearchModel.cpp.tmpl", cls=s.name, count=len(items), accessors=cpp("accessor_definitions"),
                  setdata=cpp("set_case"), values=cpp("value_case"), copy=cpp("copy"), clear=cpp("clear"))


def generate(model):
    files = {}
    for s in model.searchmodels:
        files[f"searchmodels/{s.name}.h"] = _header(s)
        files[f"searchmodels/{s.name}.cpp"] = _source(s)
    return files
