"""DataModelBuilder: builds the run-time description, one builder per entity."""
from ..render import HEADER, cbool, cstr, render


def _attribute(a):
    args = [cstr(a.name), cstr(a.column), cstr(a.qt), cstr(a.sql), cbool(a.primary), cbool(a.foreign),
            cbool(a.hidden), cstr(a.modifiers), cstr(a.references), cbool(a.index), str(a.index_prefix)]
    return "    e->addAttribute(new AttributeDescription(" + ", ".join(args) + "));\n"


def generate(model):
    declarations = "".join(f"    EntityDescription *build{e.name}();\n" for e in model.entities)
    calls = "".join(f"    d->addEntity(build{e.name}());\n" for e in model.entities)
    builders = "".join(
        render("datamodel_entity_builder.cpp.tmpl", name=e.name, codename=cstr(e.name), dbname=cstr(e.table),
               abstract=cbool(e.abstract), privileges=cbool(e.privileges_checked),
               attributes="".join(_attribute(a) for a in e.attributes))
        for e in model.entities)
    bases = "".join(
        f"    d->findEntityByName({cstr(e.name)})->setBaseEntity(d->getEntityByName({cstr(e.base_name)}));\n"
        for e in model.entities if e.base_name)
    roots = "".join(f"    d->findEntityByName({cstr(e.name)})->setBaseEntity(nullptr);\n"
                    for e in model.entities if not e.base_name)
    references = "".join(
        f"    link(d, {cstr(e.name)}, {cstr(a.name)}, {cstr(a.references) if a.foreign else 'QString()'});\n"
        for e in model.entities for a in e.attributes)
    keys = "".join(
        f"    setKey(d, {cstr(e.name)}, {{{', '.join(cstr(k) for k in e.import_key)}}});\n" for e in model.entities)
    return {
        "datamodel/DataModelBuilder.h": HEADER + render("DataModelBuilder.h.tmpl", declarations=declarations),
        "datamodel/DataModelBuilder.cpp": HEADER + render(
            "DataModelBuilder.cpp.tmpl", version=cstr(model.version),
            generator_version=cstr(model.generator_version), calls=calls, builders=builders, roots=roots,
            bases=bases, references=references, keys=keys),
    }
