"""Loads and checks the declarative data model in model/*.toml."""
import glob
import os
import tomllib

QT_SQL = {
    "qlonglong": ("bigint",),
    "QString": tuple(f"varchar({n})" for n in (10, 20, 30, 40, 50, 80, 100, 200, 255)),
    "QDateTime": ("timestamp",),
    "QDate": ("date",),
    "bool": ("bool",),
    "int": ("int",),
    "double": ("double",),
    "QByteArray": ("longblob",),
}


class ModelError(Exception):
    pass


class Attribute:
    def __init__(self, entity, d):
        self.entity = entity
        self.name = d["name"]
        self.column = d.get("column", self.name)
        self.qt = d["qt"]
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
        self.extra = {k: v for k, v in d.items() if k not in _ATTR_KEYS}

    @property
    def primary(self):
        return self.key == "primary"

    @property
    def foreign(self):
        return self.key == "foreign"


_ATTR_KEYS = {"name", "column", "qt", "sql", "key", "references", "index", "modifiers", "hidden", "index_prefix",
              "code_type", "stored"}
# What an attribute without a column may not have.
_COLUMN_ONLY = ("column", "sql", "key", "references", "index", "modifiers", "hidden", "index_prefix", "code_type")


class Entity:
    def __init__(self, model, d):
        self.model = model
        self.name = d["name"]
        self.table = d.get("table", self.name)
        self.abstract = d.get("abstract", False)
        self.privileges_checked = d.get("privileges_checked", False)
        self.base_name = d.get("base", "")
        self.import_key = list(d.get("import_key", []))
        self.hand_written = d.get("hand_written", False)
        self.beside = list(d.get("beside", []))
        # Every own attribute of the entity class, in row order; `attributes` are its columns,
        # which the description and the schema see.
        self.members = [Attribute(self, a) for a in d.get("attributes", [])]
        self.attributes = [a for a in self.members if a.stored]
        self._raw_attributes = d.get("attributes", [])
        self.extra = {k: v for k, v in d.items() if k not in _ENTITY_KEYS}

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

    def attribute(self, name):
        for a in self.all_attributes():
            if a.name == name:
                return a
        raise ModelError(f"{self.name} has no attribute {name}")


_ENTITY_KEYS = {"name", "table", "abstract", "privileges_checked", "base", "import_key", "attributes", "hand_written",
                "beside"}


class SearchAttribute:
    """One criterion of a search model: the column it restricts and its default comparison."""

    def __init__(self, model, d):
        self.model = model
        self.name = d["name"]
        self.qt = d["qt"]
        self.searched = d.get("search", True)
        self.column = d.get("column", self.name) if self.searched else ""
        self.op = d.get("op", "=")
        self.strategy = d.get("strategy", "")
        self.extra = {k: v for k, v in d.items() if k not in _SEARCH_ATTR_KEYS}


_SEARCH_ATTR_KEYS = {"name", "qt", "search", "column", "op", "strategy"}


class SearchModel:
    """A search model: criteria of one single-table search of its entity (none: a form model only)."""

    def __init__(self, model, d):
        self.model = model
        self.name = d["name"]
        self.entity_name = d.get("entity", "")
        self.attributes = [SearchAttribute(self, a) for a in d.get("attributes", [])]
        self.extra = {k: v for k, v in d.items() if k not in ("name", "entity", "attributes")}

    @property
    def entity(self):
        return self.model.entity(self.entity_name) if self.entity_name else None


class Model:
    def __init__(self, meta, entities, searchmodels=(), controllers=None):
        self.version = meta["version"]
        self.generator_version = meta["generator_version"]
        self.entities = [Entity(self, e) for e in entities]
        self._by_name = {e.name: e for e in self.entities}
        self.searchmodels = [SearchModel(self, s) for s in searchmodels]
        self._searchmodel_by_name = {s.name: s for s in self.searchmodels}
        # The entity controllers: entity name -> the controller section of that entity.
        self.controllers = dict(controllers or {})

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

    def concrete(self):
        return [e for e in self.entities if not e.abstract]

    def check(self):
        for e in self.entities:
            if len(self._by_name) != len(self.entities):
                raise ModelError("duplicate entity names")
            names = [a.name for a in e.all_members()]
            if len(set(names)) != len(names):
                raise ModelError(f"{e.name}: duplicate attribute names")
            stored = [a.stored for a in e.members]
            if stored != sorted(stored, reverse=True):
                raise ModelError(f"{e.name}: attributes without a column must follow the columns")
            for raw, a in zip(e._raw_attributes, e.members):
                if a.qt not in QT_SQL:
                    raise ModelError(f"{e.name}.{a.name}: unknown Qt type {a.qt}")
                if not a.stored and any(k in raw for k in _COLUMN_ONLY):
                    raise ModelError(f"{e.name}.{a.name}: an attribute without a column has no column fields")
            for a in e.attributes:
                if a.sql not in QT_SQL.get(a.qt, ()):
                    raise ModelError(f"{e.name}.{a.name}: {a.qt} does not pair with {a.sql}")
                if a.foreign != bool(a.references):
                    raise ModelError(f"{e.name}.{a.name}: a reference needs key = \"foreign\"")
                if a.references:
                    self.entity(a.references)
                if a.code_type and a.references != "CodeValue":
                    raise ModelError(f"{e.name}.{a.name}: only a reference to CodeValue takes a code list")
            for k in e.import_key:
                e.attribute(k)
        if len(self._searchmodel_by_name) != len(self.searchmodels):
            raise ModelError("duplicate search model names")
        for s in self.searchmodels:
            if s.entity is None and any(a.searched for a in s.attributes):
                raise ModelError(f"{s.name}: criteria need an entity to search")
            for a in s.attributes:
                if a.qt not in QT_SQL or a.qt in ("double", "QByteArray"):
                    raise ModelError(f"{s.name}.{a.name}: no criterion of type {a.qt}")
                if a.searched:
                    s.entity.attribute(a.column)
                if a.strategy not in ("", "True"):
                    raise ModelError(f"{s.name}.{a.name}: unknown strategy {a.strategy}")
        for name, c in self.controllers.items():
            self.entity(name)
            for s in c.get("search_models", []):
                if self.searchmodel(s).entity_name != name:
                    raise ModelError(f"{name}: search model {s} searches another entity")


def load_model(directory):
    meta = None
    entities = []
    searchmodels = []
    controllers = {}
    for path in sorted(glob.glob(os.path.join(directory, "*.toml"))):
        with open(path, "rb") as f:
            data = tomllib.load(f)
        if "model" in data:
            meta = data["model"]
        entities.extend(data.get("entity", []))
        searchmodels.extend(data.get("searchmodel", []))
        controllers.update(data.get("controller", {}))
    if meta is None:
        raise ModelError("no [model] table with version and generator_version")
    model = Model(meta, entities, searchmodels, controllers)
    model.check()
    return model
