"""Join search models: the criteria of one multi-table search each (model/views.toml), beside the
single-table search models in their layer."""
from .attributemodels import attribute_model


def generate(model):
    files = {}
    for s in model.joinsearchmodels:
        files.update(attribute_model("searchmodels", s.name, [(a.name, a.type) for a in s.attributes],
                                     "Criteria of one multi-table search."))
    return files
