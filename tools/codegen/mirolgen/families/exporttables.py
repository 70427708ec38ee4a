"""The table lists of the database-wide exports (src/impexp/ExportTables.h): every table whose
`export` in model/entities.toml says "technical" or "business", in the order of the names, each with
the reader of all its rows. A table with columns of picture bytes is read without them; the writer
fetches them row by row into their files.
"""
from ..render import each, render

CPP = "ExportTables.cpp.tmpl"


def _bytes_columns(e):
    return [a.column for a in e.all_attributes() if a.qt == "QByteArray"]


def _table(e):
    return {"entity": e.name, "reader": f"&read{e.name}" if _bytes_columns(e) else f"&readAll<{e.name}Controller>"}


def generate(model):
    tables = sorted((e for e in model.concrete() if e.export != "none"), key=lambda e: e.name)
    readers = [{"entity": e.name, "columns": ", ".join(f'QStringLiteral("{c}")' for c in _bytes_columns(e))}
               for e in tables if _bytes_columns(e)]
    return {"impexp/ExportTables.cpp": render(
        CPP, includes=each(CPP, "include", [{"entity": e.name} for e in tables]),
        readers=each(CPP, "reader", readers),
        technical=each(CPP, "table", [_table(e) for e in tables if e.export == "technical"]),
        business=each(CPP, "table", [_table(e) for e in tables if e.export == "business"]))}
