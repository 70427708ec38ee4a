"""DataModelBuilder: builds the run-time description, one builder per entity."""
from ..render import cbool, cstring, each, render

T = "DataModelBuilder.cpp.tmpl"


def _attribute(a):
    return {"name": cstring(a.name), "column": cstring(a.column), "qt": a.qt, "sql": cstring(a.sql),
            "primary": cbool(a.primary), "foreign": cbool(a.foreign), "hidden": cbool(a.hidden),
            "modifiers": cstring(a.modifiers), "references": cstring(a.references), "index": cbool(a.index),
            "index_prefix": a.index_prefix}


def _builder(e):
    return {"name": cstring(e.name), "table": cstring(e.table), "abstract": cbool(e.abstract),
            "privileges": cbool(e.privileges_checked), "attributes": each(T, "attribute", map(_attribute, e.attributes))}


def _link(e, a):
    return render(T, "reference" if a.foreign else "no_reference", name=cstring(e.name), attr=cstring(a.name),
                  references=cstring(a.references))


def generate(model):
    names = [{"name": cstring(e.name)} for e in model.entities]
    keys = [{"name": cstring(e.name), "names": each(T, "key_name", [{"attr": cstring(k)} for k in e.import_key], ", ")
             .rstrip("\n")} for e in model.entities]
    return {
        "datamodel/DataModelBuilder.h": render(
            "DataModelBuilder.h.tmpl", declarations=each("DataModelBuilder.h.tmpl", "declaration", names)),
        "datamodel/DataModelBuilder.cpp": render(
            T, version=cstring(model.version), generator_version=cstring(model.generator_version),
            calls=each(T, "call", names), builders=each(T, "builder", map(_builder, model.entities)),
            roots=each(T, "root", [{"name": cstring(e.name)} for e in model.entities if not e.base_name]),
            bases=each(T, "base", [{"name": cstring(e.name), "base": cstring(e.base_name)}
                                   for e in model.entities if e.base_name]),
            references="".join(_link(e, a) for e in model.entities for a in e.attributes),
            keys=each(T, "key", keys)),
    }
