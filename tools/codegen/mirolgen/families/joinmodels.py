"""Join models: one result row of a multi-table view each (model/views.toml); rows of a result set
are filled through the silent load path."""
from .attributemodels import attribute_model


def generate(model):
    files = {}
    for m in model.joinmodels:
        files.update(attribute_model("joins", m.name, [(a.name, a.type) for a in m.attributes()],
                                     "One result row of a multi-table view.", loadable=True))
    return files
