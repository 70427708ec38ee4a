"""Every generated family registers here; each returns {relative path: text}."""
from . import datamodel, entities, schema

FAMILIES = [datamodel, schema, entities]


def generate_all(model):
    files = {}
    for family in FAMILIES:
        for path, text in family.generate(model).items():
            if path in files:
                raise ValueError(f"two families write {path}")
            files[path] = text
    return files
