"""The multi-table views of model/views.toml: join search models, join models, join controllers.

Read and checked like the rest of the model (unknown keys, kinds, operators, and every name that
must refer to an entity, a column, an alias or another view entry); the families that generate
them take these objects and the value-type registry.
"""
import re

from .checks import BOOL, INT, STR, STRS, TABLES, Where, check_keys, check_unique
from .render import upper_first
from .valuetypes import VALUE_TYPES

JOINSEARCHMODEL_KEYS = {"name": STR, "count": INT, "attributes": TABLES}
JOINMODEL_KEYS = {"name": STR, "count": INT, "attributes": TABLES}
# A join model entry: a table entry { table, entity[, unstored] } or an attribute { name, qt }.
JOINMODEL_ENTRY_KEYS = {"table": STR, "entity": STR, "unstored": BOOL, "name": STR, "qt": (STR, tuple(VALUE_TYPES))}
LOG_FORMS = ("columns", "star_two_blanks", "star_one_blank")
JOINCONTROLLER_KEYS = {"name": STR, "search_model": STR, "join_model": STR, "tables": TABLES, "joins": STRS,
                       "columns": TABLES, "log_form": (STR, LOG_FORMS), "read_filter": STRS, "conversions": TABLES,
                       "entities": STR, "into_query_log": BOOL}
TABLE_KEYS = {"entity": STR, "alias": STR}
COLUMN_KEYS = {"select": STR, "attribute": STR, "all": STR}
_QUALIFIED = re.compile(r"^(\w+)\.(\w+)$")
_JOIN = re.compile(r"^(\S+) = (\S+)$")


class JoinSearchModel:
    def __init__(self, model, d, where, criterion):
        self.model = model
        self.where = where
        self.name = d["name"]
        self.count = d.get("count")
        self.attributes = [criterion(self, a, where.attribute(a["name"], "criterion")) for a in d.get("attributes", [])]


class JoinAttribute:
    """One attribute of a join model row: a column of one of its tables, or one without a column."""

    def __init__(self, name, qt, table="", source=None):
        self.name, self.qt, self.type = name, qt, VALUE_TYPES[qt]
        self.table = table          # the alias of the table entry it comes from ("" for its own)
        self.source = source        # the entity attribute it holds


class JoinModel:
    def __init__(self, model, d, where):
        self.model = model
        self.where = where
        self.name = d["name"]
        self.count = d.get("count")
        self.entries = list(d.get("attributes", []))

    def table_entries(self):
        return [e for e in self.entries if "table" in e]

    def attributes(self):
        """The row's attributes in index order, the table entries expanded."""
        result = []
        for e in self.entries:
            if "table" not in e:
                result.append(JoinAttribute(e["name"], e["qt"]))
                continue
            entity = self.model.entity(e["entity"])
            members = [a for a in entity.all_members() if a.stored]
            if e.get("unstored", False):
                members += [a for a in entity.all_members() if not a.stored]
            result += [JoinAttribute(e["table"] + upper_first(a.name), a.qt, e["table"], a) for a in members]
        return result


class JoinController:
    def __init__(self, model, d, where):
        self.model = model
        self.where = where
        self.name = d["name"]
        self.search_model_name = d.get("search_model", "")
        self.join_model_name = d.get("join_model", "")
        self.tables = list(d.get("tables", []))
        self.joins = list(d.get("joins", []))
        # Without a list of its own a view selects every table whole and converts every table as
        # itself, in the order of the FROM list.
        self.columns_given = "columns" in d
        self.columns = list(d["columns"]) if self.columns_given else [{"all": t["alias"]} for t in self.tables]
        self.log_form = d.get("log_form", "columns")
        self.read_filter = list(d.get("read_filter", []))
        self.conversions_given = "conversions" in d
        self.conversions = (list(d["conversions"]) if self.conversions_given
                            else [{"entity": t["entity"], "alias": t["alias"]} for t in self.tables])
        self.entities = d.get("entities", "")
        self.into_query_log = d.get("into_query_log", True)

    def alias_entities(self):
        return {t["alias"]: t["entity"] for t in self.tables}


def _tables(d, key):
    value = d.get(key)
    return [t for t in value if isinstance(t, dict)] if isinstance(value, list) else []


def read(model, problems, file, data, criterion_keys, criterion):
    """The view entries of one model file; False where an entry could not be read."""
    for d in data.get("joinsearchmodel", []):
        where = file_where(file, "[[joinsearchmodel]]", "join search model", d)
        ok = check_keys(problems, where, d, JOINSEARCHMODEL_KEYS, ("name",))
        for a in _tables(d, "attributes"):
            ok &= check_keys(problems, where.attribute(a.get("name", "?"), "criterion"), a, criterion_keys,
                             ("name", "qt"))
        if ok:
            model.joinsearchmodels.append(JoinSearchModel(model, d, where, criterion))
    for d in data.get("joinmodel", []):
        where = file_where(file, "[[joinmodel]]", "join model", d)
        ok = check_keys(problems, where, d, JOINMODEL_KEYS, ("name",))
        for e in _tables(d, "attributes"):
            sub = where.attribute(("table", e["table"]) if "table" in e else e.get("name", "?"),
                                  "table entry" if "table" in e else "attribute")
            required = ("table", "entity") if "table" in e else ("name", "qt")
            ok &= check_keys(problems, sub, e, {k: JOINMODEL_ENTRY_KEYS[k] for k in
                                                (("table", "entity", "unstored") if "table" in e else ("name", "qt"))},
                             required)
        if ok:
            model.joinmodels.append(JoinModel(model, d, where))
    for d in data.get("joincontroller", []):
        where = file_where(file, "[[joincontroller]]", "join controller", d)
        ok = check_keys(problems, where, d, JOINCONTROLLER_KEYS,
                        ("name", "search_model", "join_model", "tables", "log_form", "read_filter"))
        for key, keys, required, field in (("tables", TABLE_KEYS, ("entity", "alias"), "alias"),
                                           ("conversions", TABLE_KEYS, ("entity", "alias"), "alias"),
                                           ("columns", COLUMN_KEYS, (), None)):
            for t in _tables(d, key):
                ok &= check_keys(problems, column_where(where, key, t, field), t, keys, required)
        if ok:
            model.joincontrollers.append(JoinController(model, d, where))


def file_where(file, header, label, d):
    return Where(file, header, label, d.get("name"))


def column_where(where, key, t, field):
    label = {"tables": "table", "conversions": "conversion", "columns": "column"}[key]
    if field is None:
        field = next((k for k in ("attribute", "all", "select") if k in t), None)
    return where.attribute((field, t.get(field, "?")) if field else "?", label)


def check(model, p):
    check_unique(p, model.joinsearchmodels, "join search model")
    check_unique(p, model.joinmodels, "join model")
    check_unique(p, model.joincontrollers, "join controller")
    for s in model.joinsearchmodels:
        _check_count(p, s, len(s.attributes))
        for a in s.attributes:
            model.check_criterion_form(p, a, qualified=True)
    for m in model.joinmodels:
        ok = True
        for e in m.entries:
            if "table" in e and e["entity"] not in model.entity_names():
                p.add(m.where.attribute(("table", e["table"]), "table entry"), f'"{e["entity"]}" is no entity', "entity")
                ok = False
        if not ok:
            continue
        names = [a.name for a in m.attributes()]
        _check_count(p, m, len(names))
        for n in sorted({n for n in names if names.count(n) > 1}):
            p.add(m.where, f'two attributes are named "{n}"', "attributes")
    searchmodels = {s.name: s for s in model.joinsearchmodels}
    joinmodels = {m.name: m for m in model.joinmodels}
    for c in model.joincontrollers:
        _check_controller(model, p, c, searchmodels, joinmodels)


def _check_count(p, entry, actual):
    # The count is derived from the list; where the model states it anyway, it must agree.
    if entry.count is not None and entry.count != actual:
        p.add(entry.where, f"says {entry.count} attributes, the list makes {actual}", "count")


def _column(model, c, aliases, text):
    """The entity attribute an "alias.column" of the controller names, or an error text."""
    m = _QUALIFIED.match(text)
    if not m:
        return None, f'"{text}" is no alias.column'
    alias, column = m.groups()
    if alias not in aliases:
        return None, f'"{alias}" is no table alias'
    entity = model.entity(aliases[alias])
    a = next((a for a in entity.all_attributes() if a.column == column), None)
    if a is None:
        return None, f'"{column}" is no column of {entity.name}'
    return a, None


def _check_controller(model, p, c, searchmodels, joinmodels):
    entities = model.entity_names()
    aliases = c.alias_entities()
    for t in c.tables:
        if t["entity"] not in entities:
            p.add(column_where(c.where, "tables", t, "alias"), f'"{t["entity"]}" is no entity', "entity")
            return
    if len(aliases) != len(c.tables):
        p.add(c.where, "two tables share an alias", "tables")
    for join in c.joins:
        m = _JOIN.match(join)
        if not m:
            p.add(c.where.element(join), f'"{join}" is no "alias.column = alias.column"', "joins")
            continue
        for side in m.groups():
            error = _column(model, c, aliases, side)[1]
            if error:
                p.add(c.where.element(join), f'"{join}": {error}', "joins")
    search = searchmodels.get(c.search_model_name)
    if search is None:
        p.add(c.where, f'join search model "{c.search_model_name}" does not exist', "search_model")
    else:
        for a in search.attributes:
            if not a.searched:
                continue
            column, error = _column(model, c, aliases, a.column)
            if error:
                p.add(a.where, f"{c.name} reads it: {error}", "column")
            elif column.qt != a.qt:
                p.add(a.where, f'{c.name} reads it: {a.qt} criterion on the {column.qt} column "{a.column}"', "qt")
    joinmodel = joinmodels.get(c.join_model_name)
    if joinmodel is None:
        p.add(c.where, f'join model "{c.join_model_name}" does not exist', "join_model")
        return
    attributes = {a.name: a for a in joinmodel.attributes()}
    row_tables = {e["table"] for e in joinmodel.table_entries()}
    if not c.columns_given:
        for alias in sorted(set(aliases) - row_tables):
            p.add(c.where, f'selects every table whole (no columns given), but "{alias}" is no table entry of '
                  f"{joinmodel.name}", "columns")
    for col in c.columns if c.columns_given else []:
        where = column_where(c.where, "columns", col, None)
        if "all" in col:
            if set(col) != {"all"}:
                p.add(where, 'a column entry is either { all } or { select, attribute }', "all")
            elif col["all"] not in aliases or col["all"] not in row_tables:
                p.add(where, f'"{col["all"]}" is no table alias of both {c.name} and {joinmodel.name}', "all")
            continue
        if set(col) != {"select", "attribute"}:
            p.add(where, 'a column entry is either { all } or { select, attribute }', "select")
            continue
        if col["attribute"] not in attributes:
            p.add(where, f'"{col["attribute"]}" is no attribute of {joinmodel.name}', "attribute")
        if col["select"] != "NULL":
            column, error = _column(model, c, aliases, col["select"])
            if error:
                p.add(where, error, "select")
            elif col["attribute"] in attributes and attributes[col["attribute"]].qt != column.qt:
                p.add(where, f'the {column.qt} column fills the {attributes[col["attribute"]].qt} attribute', "select")
    for name in c.read_filter:
        if name not in entities:
            p.add(c.where, f'"{name}" is no entity', "read_filter")
        elif not model.entity(name).privileges_checked:
            p.add(c.where, f'{name} has no read permission to check (privileges_checked)', "read_filter")
    if not c.conversions_given:
        for alias in sorted(set(aliases) - row_tables):
            p.add(c.where, f'converts every table as itself (no conversions given), but "{alias}" is no table entry '
                  f"of {joinmodel.name}", "conversions")
    for conv in c.conversions if c.conversions_given else []:
        where = column_where(c.where, "conversions", conv, "alias")
        if conv["entity"] not in entities:
            p.add(where, f'"{conv["entity"]}" is no entity', "entity")
        elif conv["alias"] not in row_tables:
            p.add(where, f'"{conv["alias"]}" is no table entry of {joinmodel.name}', "alias")
