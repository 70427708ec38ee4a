"""The value types an attribute, a criterion or a list column may have: one registry for every family.

A family never spells a type's C++ by itself: it asks the registry for the parameter form and the
run-time enumerators, and the run-time C++ behind those enumerators does the work once:
  ColumnType (src/controllers/ControllerSupport.h) reads a field of a result row and writes a value
    as an SQL literal;
  StrategyKind (same header) is the condition a criterion of the type makes unless the caller
    passes a strategy of its own.
Conversions from a QVariant are `value.value<T>()` in the templates; dates of an import map are
read by `mapAttribute<T>` (src/common/AttributeRows.h).

A new type is one row here, plus its enumerators in C++ if it brings a new column or condition.
"""
from dataclasses import dataclass

# The comparisons a typed condition takes; a text criterion compares with LIKE and takes none.
COMPARISONS = ("=", "<>", "<", "<=", ">", ">=")


@dataclass(frozen=True)
class ValueType:
    qt: str                   # the Qt type, as the model and the generated code spell it
    sql: tuple                # the column types it is stored in
    param: str                # how a setter takes it ("const QString &", "qlonglong")
    column: str               # ColumnType enumerator: how a row's field is read, how a value becomes a literal
    condition: str = ""       # StrategyKind enumerator of its default criterion; "": no criterion of this type
    operators: tuple = ()     # the operators that default criterion takes ("=" when the model names none)

    def parameter(self, name="value"):
        """The declaration of a parameter of this type: "const QString &value", "int value"."""
        return f"{self.param}{name}" if self.param.endswith("&") else f"{self.param} {name}"

    @property
    def searchable(self):
        return bool(self.condition)

    def literal_of(self, value):
        """The C++ QVariant of a model value (an import default) of this type; None when it is none."""
        if self.qt == "bool" and isinstance(value, bool):
            return f"QVariant({'true' if value else 'false'})"
        if self.qt in ("int", "qlonglong") and isinstance(value, int) and not isinstance(value, bool):
            return f"QVariant({self.qt}({value}))"
        if self.qt == "double" and isinstance(value, (int, float)) and not isinstance(value, bool):
            return f"QVariant(double({float(value)!r}))"
        if self.qt == "QString" and isinstance(value, str) and value.isascii() and value.isprintable():
            escaped = value.replace("\\", "\\\\").replace('"', '\\"')
            return f'QVariant(QStringLiteral("{escaped}"))'
        return None


VALUE_TYPES = {t.qt: t for t in (
    ValueType("qlonglong", ("bigint",), "qlonglong", "LongLong", "LongLong", COMPARISONS),
    ValueType("int", ("int",), "int", "Int", "Int", COMPARISONS),
    ValueType("double", ("double",), "double", "Double"),
    ValueType("bool", ("bool",), "bool", "Bool", "Bool", ("=", "<>")),
    ValueType("QString", tuple(f"varchar({n})" for n in (10, 20, 30, 40, 50, 80, 100, 200, 255)),
              "const QString &", "String", "String"),
    ValueType("QDate", ("date",), "QDate", "Date", "Date", COMPARISONS),
    ValueType("QDateTime", ("timestamp",), "const QDateTime &", "DateTime", "DateTime", COMPARISONS),
    ValueType("QByteArray", ("longblob",), "const QByteArray &", "ByteArray"),
)}


def value_type(qt):
    return VALUE_TYPES[qt]
