"""Every generated family registers here; each returns {relative path: text}."""
from . import (controllers, datamodel, entities, exporttables, importstrategies, joincontrollers, joinmodels,
               joinsearchmodels, schema, searchmodels)

FAMILIES = [datamodel, schema, entities, searchmodels, controllers, joinsearchmodels, joinmodels, joincontrollers,
            importstrategies, exporttables]


def generate_all(model):
    files = {}
    for family in FAMILIES:
        for path, text in family.generate(model).items():
            if path in files:
                raise ValueError(f"two families write {path}")
            files[path] = text
    return files
