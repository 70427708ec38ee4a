"""db/schema.sql: one InnoDB table per concrete entity."""
from ..render import render

T = "schema.sql.tmpl"


def _table(e):
    attributes = e.all_attributes()
    # Every column is explicitly nullable, timestamps too: under the legacy timestamp rules a NULL
    # written into a plain timestamp column would silently become the current time.
    lines = [render(T, "primary_column" if a.primary else "column", column=a.column, sql=a.sql) for a in attributes]
    lines += [render(T, "key", column=a.column) for a in attributes if a.index]
    return render(T, "table", table=e.table, body=",\n".join(line.rstrip("\n") for line in lines))


def generate(model):
    tables = "\n".join(_table(e) for e in model.concrete())
    return {"db/schema.sql": render(T, version=model.version, tables=tables)}
