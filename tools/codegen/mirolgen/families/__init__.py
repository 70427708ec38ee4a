"""Every generated family registers here; each returns {relative path: text}."""
from . import controllers, datamodel, entities, schema, searchmodels

FAMILIES = [datamodel, schema, entities, searchmodels, controllers]


def generate_all(model):
    files = {}
    for family in FAMILIES:
        for path, text in family.generate(model).items():
            if path in files:
                raise ValueError(f"two families write {path}")
            files[path] = text
    return files
