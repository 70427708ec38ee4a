"""Item models of typed nullable attributes: the one class shape that search models, join search
models and join models share (AttributeModel.*.tmpl); each family names the class, its attributes
and whether rows of a result are loaded into it (the silent load path)."""
from ..render import each, render, upper_first

H, CPP = "AttributeModel.h.tmpl", "AttributeModel.cpp.tmpl"


def attribute_model(folder, cls, attributes, comment, loadable=False):
    """{path: text} of one class; attributes: (name, ValueType) in row order."""
    items = [{"cls": cls, "attr": name, "Attr": upper_first(name), "type": t.qt, "param": t.parameter(), "row": row}
             for row, (name, t) in enumerate(attributes)]

    def h(section):
        return each(H, section, items)

    def cpp(section):
        return each(CPP, section, items)

    header = render(H, cls=cls, comment=comment, row_constants=h("row_constant"), accessors=h("accessors"),
                    signals=h("signal"), members=h("member"),
                    load_declaration=render(H, "load_declaration") if loadable else "")
    load = render(CPP, "load_definition", cls=cls, load_cases=cpp("load_case")) if loadable else ""
    source = render(CPP, cls=cls, count=len(items), values=cpp("value_case"), set_cases=cpp("set_case"),
                    load_definition=load, accessors=cpp("accessor_definitions"))
    return {f"{folder}/{cls}.h": header, f"{folder}/{cls}.cpp": source}
