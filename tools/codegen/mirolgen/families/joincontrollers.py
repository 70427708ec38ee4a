"""Join controllers: one multi-table search per model/views.toml entry.

A member is its view (joins::ViewSpec: tables, join conditions, SELECT columns with the row
attributes they fill, criteria, read checks, log form, conversion pairs) and a few typed calls into
src/joins/JoinSupport; the statement, the rows, the read filter and the conversions live there once.
"""
from ..render import cbool, cstring, each, render, upper_first

H, CPP, PROBES = "JoinController.h.tmpl", "JoinController.cpp.tmpl", "JoinProbes.cpp.tmpl"
LOG_FORMS = {"columns": "Columns", "star_two_blanks": "StarTwoBlanks", "star_one_blank": "StarOneBlank"}


def _joinmodel(model, c):
    return next(m for m in model.joinmodels if m.name == c.join_model_name)


def _searchmodel(model, c):
    return next(s for s in model.joinsearchmodels if s.name == c.search_model_name)


def select_columns(model, c):
    """The SELECT list: (select text, row attribute index, JoinAttribute) in order."""
    attributes = _joinmodel(model, c).attributes()
    index = {a.name: i for i, a in enumerate(attributes)}
    result = []
    for col in c.columns:
        if "all" in col:
            alias = col["all"]
            result += [(f"{alias}.{a.source.column}", i, a) for i, a in enumerate(attributes)
                       if a.table == alias and a.source.stored]
        else:
            i = index[col["attribute"]]
            result.append((col["select"], i, attributes[i]))
    return result


def conversion_pairs(model, c, conv):
    """(entity attribute row, row attribute index) for every column of the conversion's entity."""
    attributes = {a.name: i for i, a in enumerate(_joinmodel(model, c).attributes())}
    entity = model.entity(conv["entity"])
    pairs = []
    for a in entity.all_members():
        if not a.stored:
            continue
        name = conv["alias"] + upper_first(a.name)
        if name not in attributes:
            raise c.where.error(f'converting {entity.name}: {c.join_model_name} has no attribute "{name}"',
                                "conversions")
        pairs.append((entity.row_of(a), attributes[name]))
    return pairs


def read_checks(model, c):
    """Per checked entity: (entity attribute row, SELECT column) of every column that holds one."""
    column_of = {i: k for k, (_, i, _) in enumerate(select_columns(model, c))}
    checks = []
    for name in c.read_filter:
        conv = next((v for v in c.conversions if v["entity"] == name), None)
        if conv is None:
            raise c.where.error(f"the read check of {name} needs its conversion", "read_filter")
        checks.append((name, [(e, column_of[j]) for e, j in conversion_pairs(model, c, conv) if j in column_of]))
    return checks


def entities_text(c):
    return c.entities or ",".join(t["entity"] for t in c.tables)


def _pairs(pairs):
    return ", ".join(render(CPP, "pair", entity=e, join=j).strip() for e, j in pairs)


def _header(model, c):
    convs = [{"entity": v["entity"], "join_model": c.join_model_name} for v in c.conversions]
    forwards = sorted({c.search_model_name, c.join_model_name} | {v["entity"] for v in c.conversions})
    return render(H, cls=c.name, search_model=c.search_model_name, join_model=c.join_model_name,
                  tables=", ".join(f'{t["entity"]} {t["alias"]}' for t in c.tables),
                  forwards=each(H, "forward", [{"name": n} for n in forwards]),
                  conversions=each(H, "conversion", convs))


def _source(model, c):
    sm = _searchmodel(model, c)
    includes = sorted({c.search_model_name, c.join_model_name} | {v["entity"] for v in c.conversions})
    columns = [{"select": cstring(s), "type": a.type.column, "attribute": i} for s, i, a in select_columns(model, c)]
    criteria = [{"index": i, "column": cstring(a.column), "kind": a.condition, "op": cstring(a.op)}
                for i, a in enumerate(sm.attributes) if a.searched]
    checks = [{"entity": name, "pairs": _pairs(pairs)} for name, pairs in read_checks(model, c)]
    pairs = [{"pairs": _pairs(conversion_pairs(model, c, v))} for v in c.conversions]
    convs = [{"cls": c.name, "entity": v["entity"], "join_model": c.join_model_name, "index": k}
             for k, v in enumerate(c.conversions)]
    return render(CPP, cls=c.name, search_model=c.search_model_name, join_model=c.join_model_name,
                  includes=each(CPP, "include", [{"name": n} for n in includes]),
                  entities=cstring(entities_text(c)), into_query_log=cbool(c.into_query_log),
                  log_form=LOG_FORMS[c.log_form],
                  tables=each(CPP, "table", [{"entity": t["entity"], "alias": t["alias"]} for t in c.tables],
                              ", ").rstrip("\n"),
                  joins=each(CPP, "join", [{"join": cstring(j)} for j in c.joins]),
                  columns=each(CPP, "column", columns), criteria=each(CPP, "criterion", criteria),
                  read_checks=each(CPP, "read_check", checks), conversion_pairs=each(CPP, "conversion_pairs", pairs),
                  conversions=each(CPP, "conversion", convs))


def _probe(model, c):
    return render(PROBES, "controller", cls=c.name, search_model=c.search_model_name, join_model=c.join_model_name)


def _model_probe(name, attributes, loadable):
    load = render(PROBES, "load", cls=name).strip() if loadable else "nullptr"
    return render(PROBES, "model", cls=name, count=len(attributes), load=load,
                  attributes=each(PROBES, "attribute", [{"name": a, "qt": t.qt} for a, t in attributes],
                                  ", ").rstrip("\n"))


def probes(model):
    """joinprobes/: a table of every join search model, join model and join controller for tests
    that walk the whole families."""
    names = ({s.name for s in model.joinsearchmodels} | {m.name for m in model.joinmodels}
             | {c.name for c in model.joincontrollers})
    models = [_model_probe(s.name, [(a.name, a.type) for a in s.attributes], False) for s in model.joinsearchmodels]
    models += [_model_probe(m.name, [(a.name, a.type) for a in m.attributes()], True) for m in model.joinmodels]
    return {"joinprobes/JoinProbes.cpp": render(
        PROBES, includes=each(PROBES, "include", [{"name": n} for n in sorted(names)]), models="".join(models),
        controllers="".join(_probe(model, c) for c in model.joincontrollers))}


def generate(model):
    files = {}
    for c in model.joincontrollers:
        files[f"joins/{c.name}.h"] = _header(model, c)
        files[f"joins/{c.name}.cpp"] = _source(model, c)
    files.update(probes(model))
    return files
