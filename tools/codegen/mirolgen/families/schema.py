"""db/schema.sql: one InnoDB table per concrete entity."""
from ..render import render


def _column(a):
    if a.primary:
        return f"  `{a.column}` bigint AUTO_INCREMENT PRIMARY KEY"
    # Every timestamp is explicitly nullable: under the legacy timestamp rules a NULL
    # written into a plain timestamp column would silently become the current time.
    null = "NULL DEFAULT NULL"
    return f"  `{a.column}` {a.sql} {null}"


def _table(e):
    attributes = e.all_attributes()
    lines = [_column(a) for a in attributes]
    lines += [f"  KEY `{a.column}` (`{a.column}`)" for a in attributes if a.index]
    return render("schema_table.sql.tmpl", table=e.table, body=",\n".join(lines))


def generate(model):
    tables = "\n".join(_table(e) for e in model.concrete())
    return {"db/schema.sql": render("schema.sql.tmpl", version=model.version, tables=tables)}
