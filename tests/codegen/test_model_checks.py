"""The generator refuses a broken model: each case breaks one line of a copy of model/ and expects
the message to name the file and line, the entry and the key."""
import os
import shutil
import subprocess
import sys
import tempfile
import tomllib
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CODEGEN = os.path.join(ROOT, "tools", "codegen")
sys.path.insert(0, CODEGEN)

from mirolgen import render  # noqa: E402
from mirolgen.families import controllers, generate_all  # noqa: E402
from mirolgen.model import ModelError, load_model  # noqa: E402

VEREIN_DACHVERBAND = ('{ name = "dachverband", qt = "qlonglong", sql = "bigint", key = "foreign", '
                      'references = "Verein", index = true }')
DATUM_FROM = '{ name = "datumFrom", qt = "QDate", column = "datum", op = ">=" }'
MITGLIED_LAST_COLUMN = ('{ name = "hoechsterTitel", qt = "qlonglong", sql = "bigint", key = "foreign", '
                        'references = "FotographischerTitel" },')
AUSTRITT = '{ name = "datumAustritt", qt = "QDate", strategy = "none_unless_given" }'

# file, the text to break, the broken text, what the message says after "<file>:<line>: error: ".
CASES = [
    ("entities.toml", VEREIN_DACHVERBAND, VEREIN_DACHVERBAND.replace("index", "idnex"),
     'entity Verein, attribute dachverband, key "idnex": unknown key (did you mean "index"?)'),
    ("entities.toml", VEREIN_DACHVERBAND, VEREIN_DACHVERBAND.replace('"Verein"', '"Vereinn"'),
     'entity Verein, attribute dachverband, key "references": references "Vereinn", which is no entity'),
    ("entities.toml", VEREIN_DACHVERBAND, VEREIN_DACHVERBAND.replace("bigint", "int"),
     'entity Verein, attribute dachverband, key "sql": qlonglong is not stored as "int" (one of: bigint)'),
    ("entities.toml", VEREIN_DACHVERBAND, VEREIN_DACHVERBAND.replace("true", '"yes"'),
     "entity Verein, attribute dachverband, key \"index\": takes true or false, not 'yes'"),
    ("entities.toml", 'name = "Mitglied"\nexport = "business"\nprivileges_checked = true',
     'name = "Mitglied"\nexport = "business"\nprivileges_checkd = true',
     'entity Mitglied, key "privileges_checkd": unknown key (did you mean "privileges_checked"?)'),
    ("entities.toml", 'beside = ["WettbewerbDateigroesse.h"]\nimport_key = ["nummer"]',
     'beside = ["WettbewerbDateigroesse.h"]\nimport_key = ["numer"]',
     'entity Wettbewerb, key "import_key": import key "numer" is no column of Wettbewerb'),
    ("entities.toml", 'name = "Sparte"\nexport = "business"', 'name = "Sparte"',
     'entity Sparte, key "export": missing: every table names its export list (one of: technical, business, none)'),
    ("searchmodels.toml", DATUM_FROM, DATUM_FROM.replace(">=", "=>"),
     'search model WettbewerbsSucheSearchModel, criterion datumFrom, key "op": unknown operator "=>" '
     "(one of: = <> < <= > >=)"),
    ("searchmodels.toml", DATUM_FROM, DATUM_FROM.replace('"datum"', '"datun"'),
     'search model WettbewerbsSucheSearchModel, criterion datumFrom, key "column": column "datun" is no column '
     "of Wettbewerb"),
    ("searchmodels.toml", AUSTRITT, AUSTRITT.replace("none_unless_given", "True"),
     'search model MitgliedersucheSearchModel, criterion datumAustritt, key "strategy": unknown value "True" '
     "(one of: none_unless_given)"),
    ("searchmodels.toml", AUSTRITT, AUSTRITT.replace(" }", ', op = "<=" }'),
     'search model MitgliedersucheSearchModel, criterion datumAustritt, key "op": a criterion of strategy '
     '"none_unless_given" takes no operator'),
    ("searchmodels.toml", '{ name = "titel", qt = "QString" }', '{ name = "titel", qt = "QString", op = "=" }',
     'search model BilderSucheSearchModel, criterion titel, key "op": a QString criterion compares with LIKE '
     "and takes no operator"),
    ("views.toml", '{ name = "benutzerGuiBenutzer", qt = "bool", column = "benutzer.guiBenutzer" }',
     '{ name = "benutzerGuiBenutzer", qt = "bool", column = "benutzr.guiBenutzer" }',
     'join search model BenutzerListeJoinSearchModel, criterion benutzerGuiBenutzer, key "column": '
     'BenutzerListeJoinController reads it: "benutzr" is no table alias'),
    ("views.toml", 'name = "BilderListeJoinSearchModel"', 'name = "BilderListeJoinSearchModel"\nindex = 3',
     'join search model BilderListeJoinSearchModel, key "index": unknown key (known: attributes, count, name)'),
    ("views.toml", 'name = "BenutzerListeJoinModel"', 'name = "BenutzerListeJoinModel"\ncount = 38',
     'join model BenutzerListeJoinModel, key "count": says 38 attributes, the list makes 39'),
    ("views.toml", '"teilnehmerWertung.sparte = sparte.id"', '"teilnehmerWertung.spatre = sparte.id"',
     'join controller EinzelWertungsListeJoinController, key "joins": "teilnehmerWertung.spatre = sparte.id": '
     '"spatre" is no column of TeilnehmerWertung'),
    ("views.toml", '["settings.category = category.id"]', '["settings.category = categroy.id"]',
     'join controller EventLogSettingsListeJoinController, key "joins": "settings.category = categroy.id": '
     '"categroy" is no table alias'),
    ("views.toml", '{ select = "benutzer.guiBenutzer", attribute = "benutzerGuiBenutzer" }',
     '{ select = "benutzer.guiBenutzr", attribute = "benutzerGuiBenutzer" }',
     'join controller BenutzerListeJoinController, column attribute = "benutzerGuiBenutzer", key "select": '
     '"guiBenutzr" is no column of Benutzer'),
    ("controllers.toml", '["EventLogSearchModel"]\ninto_query_log = false', '["EventLogSearchModel"]\nwrite_to_database = false',
     'controller EventLog, key "write_to_database": unknown key (known: hand_written_operations, into_query_log, '
     "masked, permission_columns, search_models)"),
    ("controllers.toml", '[controller.Bild]\nsearch_models = ["BilderSucheSearchModel"]',
     '[controller.Bild]\nsearch_models = ["BildSucheSearchModel"]',
     'controller Bild, key "search_models": search model "BildSucheSearchModel" does not exist'),
    ("controllers.toml", 'masked = ["password"]', 'masked = ["passwort"]',
     'controller Benutzer, key "masked": "passwort" is no column of Benutzer'),
    ("controllers.toml", 'hand_written_operations = ["save"]', 'hand_written_operations = ["save", "remove"]',
     'controller BildDaten, key "hand_written_operations": operation "remove" is declared hand-written, but no '
     "file in src/controllers/ defines BildDatenController::remove"),
    ("controllers.toml", 'hand_written_operations = ["save"]', 'hand_written_operations = ["sav"]',
     'controller BildDaten, key "hand_written_operations": unknown operation "sav" (the operations of '
     "BildDatenController: findById, find, findExact, save, remove, removeAll)"),
]


def line_of(path, text):
    with open(path, encoding="utf-8") as f:
        content = f.read()
    return content[:content.index(text)].count("\n") + 1


class BrokenModel(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.model = os.path.join(self.dir, "model")
        shutil.copytree(os.path.join(ROOT, "model"), self.model)

    def tearDown(self):
        shutil.rmtree(self.dir)
        render._sections.cache_clear()

    def break_line(self, name, old, new):
        path = os.path.join(self.model, name)
        with open(path, encoding="utf-8") as f:
            content = f.read()
        self.assertEqual(content.count(old), 1, f"{name} holds {old!r} once")
        with open(path, "w", encoding="utf-8") as f:
            f.write(content.replace(old, new))
        return path

    def expect_error(self, path, line, message):
        with self.assertRaises(ModelError) as raised:
            generate_all(load_model(self.model))
        self.assertIn(f"{path}:{line}: error: {message}", str(raised.exception).splitlines())

    def test_the_model_as_it_stands_generates(self):
        self.assertIn("controllers/BildDatenController.cpp", generate_all(load_model(self.model)))

    def test_each_broken_line_names_file_line_entry_and_key(self):
        for name, old, new, message in CASES:
            with self.subTest(new):
                self.tearDown()
                self.setUp()
                path = self.break_line(name, old, new)
                # The line of the broken key: the line of the entry for entry keys of tables, the
                # attribute's own line for inline tables.
                self.expect_error(path, line_of(path, new.splitlines()[-1]), message)

    def test_a_new_column_of_a_table_needs_no_edit_of_the_views(self):
        # Every view that holds Mitglied grows by the column: its rows, its SELECT, its conversion.
        self.break_line("entities.toml", MITGLIED_LAST_COLUMN,
                        MITGLIED_LAST_COLUMN + '\n  { name = "spitzname", qt = "QString", sql = "varchar(40)" },')
        files = generate_all(load_model(self.model))
        self.assertIn("virtual QString getMitgliedSpitzname() const;", files["joins/FunktionstraegerJoinModel.h"])
        self.assertIn('{"mitglied.spitzname", ColumnType::String, ', files["joins/FunktionstraegerJoinController.cpp"])
        self.assertIn("`spitzname` varchar(40) NULL DEFAULT NULL", files["db/schema.sql"])

    def test_the_default_columns_and_conversions_are_the_tables(self):
        # Spelling the defaults out changes no generated byte.
        derived = generate_all(load_model(self.model))
        path = os.path.join(self.model, "views.toml")
        with open(path, "rb") as f:
            controllers = tomllib.load(f)["joincontroller"]
        with open(path, encoding="utf-8") as f:
            content = f.read()
        spelt = 0
        for c in controllers:
            lines = []
            if "columns" not in c:
                lines.append("columns = [" + ", ".join(f'{{ all = "{t["alias"]}" }}' for t in c["tables"]) + "]")
            if "conversions" not in c:
                lines.append("conversions = [" + ", ".join(f'{{ entity = "{t["entity"]}", alias = "{t["alias"]}" }}'
                                                           for t in c["tables"]) + "]")
            spelt += len(lines)
            content = content.replace(f'name = "{c["name"]}"\n', f'name = "{c["name"]}"\n' + "".join(
                line + "\n" for line in lines))
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
        self.assertEqual(spelt, 37)
        self.assertEqual(generate_all(load_model(self.model)), derived)

    def test_the_generator_stops_with_the_message(self):
        path = self.break_line("entities.toml", VEREIN_DACHVERBAND, VEREIN_DACHVERBAND.replace("index", "idnex"))
        run = subprocess.run([sys.executable, os.path.join(CODEGEN, "generate.py"), "--model", self.model, "--list"],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "")
        self.assertIn(f'{path}:{line_of(path, "idnex")}: error: entity Verein, attribute dachverband, key "idnex"',
                      run.stderr)

    def test_a_hand_written_operation_the_family_still_generates(self):
        # The hand-written remove exists, but a template change defines it again beside removeAll.
        path = self.break_line("controllers.toml", 'hand_written_operations = ["save"]',
                               'hand_written_operations = ["save", "remove"]')
        hand_written = os.path.join(self.dir, "src")
        os.makedirs(hand_written)
        with open(os.path.join(hand_written, "BildDatenControllerRemove.cpp"), "w", encoding="utf-8") as f:
            f.write("void BildDatenController::remove(DatabaseContext *ctx, BildDaten *object)\n{\n}\n")
        shutil.copy(os.path.join(ROOT, "src", "controllers", "BildDatenControllerSave.cpp"), hand_written)
        templates = os.path.join(self.dir, "templates")
        shutil.copytree(render._DIR, templates)
        cpp = os.path.join(templates, "Controller.cpp.tmpl")
        with open(cpp, encoding="utf-8") as f:
            text = f.read()
        with open(cpp, "w", encoding="utf-8") as f:
            f.write(text.replace("@@ removeAll\n", "@@ removeAll\n\nvoid ${cls}::remove(DatabaseContext *, ${entity} *)\n{\n}\n"))
        saved = render._DIR, controllers.HAND_WRITTEN_DIR
        render._DIR, controllers.HAND_WRITTEN_DIR = templates, hand_written
        render._sections.cache_clear()
        try:
            self.expect_error(path, line_of(path, "hand_written_operations = ["),
                              'controller BildDaten, key "hand_written_operations": operation "remove" is declared '
                              "hand-written, but the family still generates BildDatenController::remove")
            # Without the stray definition the family leaves remove to the hand-written file.
            shutil.copy(os.path.join(CODEGEN, "templates", "Controller.cpp.tmpl"), cpp)
            render._sections.cache_clear()
            source = generate_all(load_model(self.model))["controllers/BildDatenController.cpp"]
            self.assertNotIn("BildDatenController::remove(", source)
            self.assertNotIn("BildDatenController::save(", source)
            self.assertIn("BildDatenController::removeAll(", source)
        finally:
            render._DIR, controllers.HAND_WRITTEN_DIR = saved


if __name__ == "__main__":
    unittest.main()
