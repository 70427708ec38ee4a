"""Search models: one item model of nullable typed criteria per model/searchmodels.toml entry."""
from .attributemodels import attribute_model


def _comment(s):
    if s.entity:
        return f"Criteria of one search over {s.entity.table}."
    return "Criteria of one search form."


def generate(model):
    files = {}
    for s in model.searchmodels:
        files.update(attribute_model("searchmodels", s.name, [(a.name, a.type) for a in s.attributes], _comment(s)))
    return files
