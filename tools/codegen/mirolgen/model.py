"""Loads the declarative data model in model/*.toml and checks it strictly.

An unknown key, a value of the wrong kind, an unknown type or operator, or a name that refers to
nothing stops the generator with the file, line, entry and key (see checks.py).
"""
import glob
import os
import tomllib

from . import views
from .checks import BOOL, INT, STR, STRS, TABLE, TABLES, ModelError, ModelFile, Problems, Where, check_keys, check_unique
from .valuetypes import VALUE_TYPES

__all__ = ["ModelError", "load_model", "Model"]

# The keys of each kind of table; a tuple (kind, values) allows only those values.
MODEL_KEYS = {"version": STR, "generator_version": STR}
# The lists of the database-wide exports a table may belong to; "none": in neither.
EXPORT_LISTS = ("technical", "business", "none")
ENTITY_KEYS = {"name": STR, "table": STR, "abstract": BOOL, "privileges_checked": BOOL, "base": STR,
               "import_key": STRS, "attributes": TABLES, "hand_written_class": BOOL, "beside": STRS,
               "export": (STR, EXPORT_LISTS)}
ATTRIBUTE_KEYS = {"name": STR, "qt": (STR, tuple(VALUE_TYPES)), "column": STR, "sql": STR,
                  "key": (STR, ("primary", "foreign")), "references": STR, "index": BOOL, "modifiers": STR,
                  "hidden": BOOL, "index_prefix": INT, "code_type": STR, "stored": BOOL}
# What an attribute without a column may not have.
COLUMN_ONLY = ("column", "sql", "key", "references", "index", "modifiers", "hidden", "index_prefix", "code_type")
SEARCHMODEL_KEYS = {"name": STR, "entity": STR, "attributes": TABLES}
# strategy: the criterion's default condition when it is not the one of its type.
STRATEGIES = {"none_unless_given": "NoneUnlessGiven"}
CRITERION_KEYS = {"name": STR, "qt": (STR, tuple(VALUE_TYPES)), "search": BOOL, "column": STR, "op": STR,
                  "strategy": (STR, tuple(STRATEGIES))}
CONTROLLER_KEYS = {"search_models": STRS, "into_query_log": BOOL, "masked": STRS, "permission_columns": STRS,
                   "hand_written_operations": STRS}
IMPORTSTRATEGY_KEYS = {"mandatory": STRS, "insert_always": BOOL, "import_tist": BOOL, "defaults": TABLE,
                       "root_only": BOOL, "ignore": BOOL, "hand_written_operations": STRS, "owner_reference": STR}
# The operations of an import strategy that a member may write by hand.
IMPORTSTRATEGY_OPERATIONS = ("checkAndConvertBeforeResolve", "postProcessAfterWrite", "postProcessAfterCommit")
FILE_KEYS = {"model": "a table", "entity": "a list of tables", "searchmodel": "a list of tables",
             "controller": "a table of tables", "joinsearchmodel": "a list of tables", "joinmodel": "a list of tables",
             "joincontroller": "a list of tables", "importstrategy": "a table of tables"}


def _is_kind(kind, value):
    if kind == "a list of tables":
        return isinstance(value, list) and all(isinstance(v, dict) for v in value)
    if kind == "a table of tables":
        return isinstance(value, dict) and all(isinstance(v, dict) for v in value.values())
    return isinstance(value, dict)


class Attribute:
    def __init__(self, entity, d, where):
        self.entity = entity
        self.where = where
        self.name = d["name"]
        self.column = d.get("column", self.name)
        self.qt = d["qt"]
        self.type = VALUE_TYPES[self.qt]
        # False: an attribute of the entity class only, without a column.
        self.stored = d.get("stored", True)
        self.sql = d.get("sql", "")
        self.key = d.get("key", "")
        self.references = d.get("references", "")
        self.index = d.get("index", False)
        self.modifiers = d.get("modifiers", "")
        self.hidden = d.get("hidden", False)
        self.index_prefix = d.get("index_prefix", -1)
        self.code_type = d.get("code_type", "")
        self.raw = d

    @property
    def primary(self):
        return self.key == "primary"

    @property
    def foreign(self):
        return self.key == "foreign"


class Entity:
    def __init__(self, model, d, where):
        self.model = model
        self.where = where
        self.name = d["name"]
        self.table = d.get("table", self.name)
        self.abstract = d.get("abstract", False)
        self.privileges_checked = d.get("privileges_checked", False)
        self.base_name = d.get("base", "")
        self.import_key = list(d.get("import_key", []))
        # The whole class is written by hand in src/entities/; the family generates nothing for it.
        self.hand_written_class = d.get("hand_written_class", False)
        self.beside = list(d.get("beside", []))
        self.export = d.get("export", "")
        # Every own attribute of the entity class, in row order; `attributes` are its columns,
        # which the description and the schema see.
        self.members = [Attribute(self, a, where.attribute(a["name"])) for a in d.get("attributes", [])]
        self.attributes = [a for a in self.members if a.stored]

    @property
    def base(self):
        return self.model.entity(self.base_name) if self.base_name else None

    def all_attributes(self):
        """Inherited attributes first, as the run-time description answers them."""
        inherited = self.base.all_attributes() if self.base else []
        return inherited + self.attributes

    def all_members(self):
        """Every attribute of the entity class, inherited first: its model rows."""
        inherited = self.base.all_members() if self.base else []
        return inherited + self.members

    def first_row(self):
        """The row of the class's first own attribute."""
        return len(self.base.all_members()) if self.base else 0

    def row_of(self, attribute):
        return self.all_members().index(attribute)

    def find_attribute(self, name):
        return next((a for a in self.all_attributes() if a.name == name), None)

    def attribute(self, name):
        a = self.find_attribute(name)
        if a is None:
            raise ModelError(f"{self.name} has no attribute {name}")
        return a


class Criterion:
    """One criterion of a search model: the column it restricts and its default condition."""

    def __init__(self, model, d, where):
        self.model = model
        self.where = where
        self.name = d["name"]
        self.qt = d["qt"]
        self.type = VALUE_TYPES[self.qt]
        self.searched = d.get("search", True)
        self.column = d.get("column", self.name) if self.searched else ""
        self.op = d.get("op", "=")
        self.strategy = d.get("strategy", "")
        self.raw = d

    @property
    def condition(self):
        """StrategyKind of the condition a search makes unless the caller passes a strategy."""
        return STRATEGIES[self.strategy] if self.strategy else self.type.condition

    @property
    def restricts_by_default(self):
        return self.searched and not self.strategy


class SearchModel:
    """A search model: criteria of one single-table search of its entity (none: a form model only)."""

    def __init__(self, model, d, where):
        self.model = model
        self.where = where
        self.name = d["name"]
        self.entity_name = d.get("entity", "")
        self.attributes = [Criterion(self, a, where.attribute(a["name"], "criterion"))
                           for a in d.get("attributes", [])]

    @property
    def entity(self):
        return self.model.entity(self.entity_name) if self.entity_name else None


class Controller:
    """What model/controllers.toml says of one entity's controller (all defaults without a section)."""

    def __init__(self, model, entity_name, d, where):
        self.model = model
        self.where = where
        self.entity_name = entity_name
        self.search_model_names = list(d.get("search_models", []))
        self.into_query_log = d.get("into_query_log", True)
        self.masked = list(d.get("masked", []))
        self.permission_columns = list(d.get("permission_columns", []))
        self.hand_written_operations = list(d.get("hand_written_operations", []))

    @property
    def search_models(self):
        return [self.model.searchmodel(n) for n in self.search_model_names]


class ImportStrategy:
    """What model/imports.toml says of one table's import strategy."""

    def __init__(self, model, entity_name, d, where):
        self.model = model
        self.where = where
        self.entity_name = entity_name
        self.mandatory = list(d.get("mandatory", []))
        # None: the member does not answer insertAlways itself.
        self.insert_always = d.get("insert_always")
        self.import_tist = d.get("import_tist", False)
        self.defaults = dict(d.get("defaults", {}))
        self.root_only = d.get("root_only", False)
        self.owner_reference = d.get("owner_reference", "")
        self.ignore = d.get("ignore", False)
        self.hand_written_operations = list(d.get("hand_written_operations", []))
        self.raw = d

    @property
    def entity(self):
        return self.model.entity(self.entity_name)

    @property
    def cls(self):
        return "IgnoreImportStrategy" if self.ignore else f"{self.entity_name}ImportStrategy"


class Model:
    def __init__(self, files):
        """files: [(ModelFile, parsed dict)] in a fixed order."""
        problems = Problems()
        meta = None
        self.entities, self.searchmodels, self._controllers = [], [], {}
        self.joinsearchmodels, self.joinmodels, self.joincontrollers = [], [], []
        self.importstrategies = []
        for file, data in files:
            for key, value in list(data.items()):
                where = Where(file, (f"[{key}]", f"[[{key}]]"), f"table {key}")
                if key not in FILE_KEYS:
                    problems.add(where, f'unknown table (known: {", ".join(sorted(FILE_KEYS))})')
                elif not _is_kind(FILE_KEYS[key], value):
                    problems.add(where, f"must be {FILE_KEYS[key]}")
                    del data[key]
            if "model" in data:
                if meta is not None:
                    problems.add(Where(file, "[model]", "model"), "a second [model] table")
                meta = data["model"]
                check_keys(problems, Where(file, "[model]", "model"), meta, MODEL_KEYS, ("version", "generator_version"))
            for d in data.get("entity", []):
                where = Where(file, "[[entity]]", "entity", d.get("name"))
                if self._readable(problems, where, d, ENTITY_KEYS, ATTRIBUTE_KEYS, "attribute"):
                    self.entities.append(Entity(self, d, where))
            for d in data.get("searchmodel", []):
                where = Where(file, "[[searchmodel]]", "search model", d.get("name"))
                if self._readable(problems, where, d, SEARCHMODEL_KEYS, CRITERION_KEYS, "criterion"):
                    self.searchmodels.append(SearchModel(self, d, where))
            views.read(self, problems, file, data, CRITERION_KEYS, Criterion)
            for name, d in data.get("controller", {}).items():
                where = Where(file, f"[controller.{name}]", f"controller {name}")
                if check_keys(problems, where, d, CONTROLLER_KEYS):
                    if name in self._controllers:
                        problems.add(where, "a second section for the same entity")
                    self._controllers[name] = Controller(self, name, d, where)
            for name, d in data.get("importstrategy", {}).items():
                where = Where(file, f"[importstrategy.{name}]", f"import strategy {name}")
                if check_keys(problems, where, d, IMPORTSTRATEGY_KEYS):
                    if any(s.entity_name == name for s in self.importstrategies):
                        problems.add(where, "a second section for the same table")
                    self.importstrategies.append(ImportStrategy(self, name, d, where))
        if meta is None:
            raise ModelError("model: no [model] table with version and generator_version")
        problems.raise_if_any()
        self.version = meta["version"]
        self.generator_version = meta["generator_version"]
        self._by_name = {e.name: e for e in self.entities}
        self._searchmodel_by_name = {s.name: s for s in self.searchmodels}
        self.check()

    @staticmethod
    def _readable(problems, where, d, keys, attribute_keys, label):
        ok = check_keys(problems, where, d, keys, ("name",))
        for a in d.get("attributes", []) if isinstance(d.get("attributes"), list) else []:
            if isinstance(a, dict):
                ok &= check_keys(problems, where.attribute(a.get("name", "?"), label), a, attribute_keys,
                                 ("name", "qt"))
        return ok

    def searchmodel(self, name):
        try:
            return self._searchmodel_by_name[name]
        except KeyError:
            raise ModelError(f"unknown search model {name}") from None

    def entity(self, name):
        try:
            return self._by_name[name]
        except KeyError:
            raise ModelError(f"unknown entity {name}") from None

    def controller(self, entity):
        """The controller section of a concrete entity (defaults where it has none)."""
        c = self._controllers.get(entity.name)
        return c if c is not None else Controller(self, entity.name, {}, entity.where)

    def entity_names(self):
        return set(self._by_name)

    def concrete(self):
        return [e for e in self.entities if not e.abstract]

    def check(self):
        p = Problems()
        self._check_entities(p)
        p.raise_if_any()
        self._check_searchmodels(p)
        self._check_controllers(p)
        self._check_importstrategies(p)
        views.check(self, p)
        p.raise_if_any()

    def _check_entities(self, p):
        check_unique(p, self.entities, "entity")
        roots = [e for e in self.entities if not e.base_name]
        if len(roots) != 1:
            for e in roots[1:]:
                p.add(e.where, f"names no base; only {roots[0].name} is the root of every entity class")
        for e in self.entities:
            if e.base_name and e.base_name not in self._by_name:
                p.add(e.where, f'base "{e.base_name}" is no entity', "base")
        if p.messages:
            return
        for e in self.entities:
            chain, b = [e.name], e.base
            while b is not None and b.name not in chain:
                chain.append(b.name)
                b = b.base
            if b is not None:
                p.add(e.where, f"its bases form a cycle: {' -> '.join(chain + [b.name])}", "base")
        if p.messages:
            return
        for e in self.entities:
            names = [a.name for a in e.all_members()]
            for a in e.members:
                if names.count(a.name) > 1:
                    p.add(a.where, "a second attribute of this name in the class or its bases", "name")
            stored = [a.stored for a in e.members]
            if stored != sorted(stored, reverse=True):
                p.add(e.where, "attributes without a column must follow the columns", "attributes")
            for a in e.members:
                self._check_attribute(p, a)
            for k in e.import_key:
                if e.find_attribute(k) is None:
                    p.add(e.where, f'import key "{k}" is no column of {e.name}', "import_key")
            # Every table is in exactly one export list, so a new table cannot miss the "all data" export.
            if e.abstract and e.export:
                p.add(e.where, "an abstract entity has no table to export", "export")
            elif not e.abstract and not e.export:
                p.add(e.where, f'missing: every table names its export list (one of: {", ".join(EXPORT_LISTS)})',
                      "export")

    def _check_attribute(self, p, a):
        if not a.stored:
            for k in COLUMN_ONLY:
                if k in a.raw:
                    p.add(a.where, "an attribute without a column (stored = false) has no column fields", k)
            return
        if a.sql not in a.type.sql:
            p.add(a.where, f'{a.qt} is not stored as "{a.sql}" (one of: {", ".join(a.type.sql)})', "sql")
        if a.foreign != bool(a.references):
            p.add(a.where, 'a reference needs key = "foreign" and references = <entity>',
                  "references" if a.references else "key")
        if a.references and a.references not in self._by_name:
            p.add(a.where, f'references "{a.references}", which is no entity', "references")
        if a.code_type and a.references != "CodeValue":
            p.add(a.where, "only a reference to CodeValue takes a code list", "code_type")

    def _check_searchmodels(self, p):
        check_unique(p, self.searchmodels, "search model")
        for s in self.searchmodels:
            if s.entity_name and s.entity_name not in self._by_name:
                p.add(s.where, f'entity "{s.entity_name}" is no entity', "entity")
                continue
            for a in s.attributes:
                self._check_criterion(p, s, a)

    def _check_criterion(self, p, s, a):
        if not self.check_criterion_form(p, a, qualified=False) or not a.searched:
            return
        if s.entity is None:
            p.add(a.where, "a criterion needs the search model's entity to search", "name")
            return
        column = s.entity.find_attribute(a.column)
        if column is None:
            p.add(a.where, f'column "{a.column}" is no column of {s.entity.name}',
                  "column" if "column" in a.raw else "name")
        elif column.qt != a.qt:
            p.add(a.where, f'{a.qt} criterion on the {column.qt} column "{a.column}"', "qt")

    def check_criterion_form(self, p, a, qualified):
        """What a criterion says of itself (type, operator, strategy); False when it cannot search."""
        raw = a.raw
        if not a.type.searchable:
            p.add(a.where, f"no criterion is of type {a.qt}", "qt")
            return False
        if not a.searched:
            for k in ("column", "op", "strategy"):
                if k in raw:
                    p.add(a.where, "a criterion no search reads (search = false) takes no such key", k)
            return True
        if qualified and "column" not in raw:
            p.add(a.where, "a criterion of a join search model names its alias.column", "column")
        if "op" in raw:
            if a.strategy:
                p.add(a.where, f'a criterion of strategy "{a.strategy}" takes no operator', "op")
            elif not a.type.operators:
                p.add(a.where, f"a {a.qt} criterion compares with LIKE and takes no operator", "op")
            elif a.op not in a.type.operators:
                p.add(a.where, f'unknown operator "{a.op}" (one of: {" ".join(a.type.operators)})', "op")
        return True

    def _check_controllers(self, p):
        for name, c in self._controllers.items():
            e = self._by_name.get(name)
            if e is None or e.abstract:
                p.add(c.where, f"{name} is no concrete entity")
                continue
            for s in c.search_model_names:
                sm = self._searchmodel_by_name.get(s)
                if sm is None:
                    p.add(c.where, f'search model "{s}" does not exist', "search_models")
                elif sm.entity_name != name:
                    p.add(c.where, f'search model "{s}" searches {sm.entity_name or "nothing"}, not {name}',
                          "search_models")
            for key in ("masked", "permission_columns"):
                for col in getattr(c, key):
                    if e.find_attribute(col) is None:
                        p.add(c.where, f'"{col}" is no column of {name}', key)
            if e.privileges_checked != bool(c.permission_columns):
                p.add(c.where, "an entity with privileges_checked names the columns its permission check "
                      "reads, and only such an entity", "permission_columns")
        for e in self.concrete():
            if e.privileges_checked and e.name not in self._controllers:
                p.add(e.where, "an entity with privileges_checked needs permission_columns in its controller "
                      "section", "privileges_checked")


    def _check_importstrategies(self, p):
        for s in self.importstrategies:
            e = self._by_name.get(s.entity_name)
            if e is None:
                p.add(s.where, f"{s.entity_name} is no entity")
                continue
            if s.ignore:
                for key in s.raw:
                    if key != "ignore":
                        p.add(s.where, "a table whose lines are dropped (ignore = true) takes no other key", key)
                continue
            if e.abstract:
                p.add(s.where, f"{s.entity_name} has no table: its lines can only be dropped (ignore = true)")
                continue
            for name in s.mandatory:
                if e.find_attribute(name) is None:
                    p.add(s.where, f'"{name}" is no column of {e.name}', "mandatory")
            if len(set(s.mandatory)) != len(s.mandatory):
                p.add(s.where, "a column named twice", "mandatory")
            for name, value in s.defaults.items():
                a = e.find_attribute(name)
                if a is None:
                    p.add(s.where, f'"{name}" is no column of {e.name}', "defaults")
                elif a.foreign or not a.type.literal_of(value):
                    p.add(s.where, f'{value!r} is no value of the {a.qt} column "{name}"', "defaults")
            if s.owner_reference:
                a = e.find_attribute(s.owner_reference)
                if a is None or not a.foreign:
                    p.add(s.where, f'"{s.owner_reference}" is no reference of {e.name}', "owner_reference")
            if s.import_tist and (e.find_attribute("import_tist") is None
                                  or e.find_attribute("import_tist").qt != "QDateTime"):
                p.add(s.where, f"{e.name} has no time-stamp column import_tist", "import_tist")
            for op in s.hand_written_operations:
                if op not in IMPORTSTRATEGY_OPERATIONS:
                    p.add(s.where, f'unknown operation "{op}" (one of: {", ".join(IMPORTSTRATEGY_OPERATIONS)})',
                          "hand_written_operations")

    def importstrategy(self, entity):
        """The import strategy section of a table, or None when the table has none."""
        return next((s for s in self.importstrategies if s.entity_name == entity.name), None)


def load_model(directory):
    files = []
    for path in sorted(glob.glob(os.path.join(directory, "*.toml"))):
        with open(path, "rb") as f:
            raw = f.read()
        file = ModelFile(path, raw.decode("utf-8"))
        try:
            data = tomllib.loads(raw.decode("utf-8"))
        except tomllib.TOMLDecodeError as e:
            raise ModelError(f"{path}: error: {e}") from None
        files.append((file, data))
    return Model(files)
