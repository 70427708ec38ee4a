#!/usr/bin/env python3
"""Large seeds and the dictionary of the import's fuzz target, written at fuzz time (too large for the
repository): a realistic member file of about 1 MB, a schema line of one long chain of references,
a field of quotes and a long quoted field; the dictionary holds the format's words, the tables and
attributes of the data model and the pieces of reference chains.

    fuzz-inputs.py OUT     writes OUT/import/*.csv and OUT/import.dict
"""
import pathlib
import sys
import tomllib

ROOT = pathlib.Path(__file__).resolve().parent.parent
MB = 1 << 20


def members(size):
    """Clubs and members as the export writes them: umlauts, quotes, dates, leading zeros."""
    lines = [
        "\ufeffDatenmodellVersion;1.37",
        "GeneratorVersion;0.8",
        "GeschriebenAm;01.02.2026 10:00:00",
        "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv;ort;dachverband.vereinsNummerKomplett",
        "Daten;Verein;7;7;Fotoverband Österreich;false;Wien;",
    ]
    for club in range(1, 21):
        lines.append(f'Daten;Verein;{club:02d};7{club:02d};"Fotoklub Süd; Sektion {club}";false;Graz;7')
    lines.append(
        "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;jugend.type.name;"
        "jugend.name;vorname;nachname;strasse;plz;ort;telefon;datumGeburt"
    )
    first = ["Jürgen", "Björn", "Anna-Lena", "Zoë", "Renée", "Ödön"]
    last = ["Müller", "Gößwein", 'Strauß \\"Sepp\\"', "Łukasiewicz", "O'Brien", "Ähler"]
    m = 0
    text = "\n".join(lines) + "\n"
    chunks = [text]
    total = len(text.encode())
    while total < size:
        club = 1 + m % 20
        line = (
            f"Daten;Mitglied;7{club:02d};Club;{m // 20:03d};Jugend;{'Ja' if m % 7 == 0 else 'Nein'};"
            f"{first[m % len(first)]};{last[m % len(last)]};Hauptstraße {m % 200 + 1};{8010 + m % 90:04d};"
            f"Graz;+43-316-{m:06d};{1 + m % 28}.{1 + m % 12}.{1940 + m % 60}\n"
        )
        chunks.append(line)
        total += len(line.encode())
        m += 1
    return "".join(chunks).encode()


def chain(size):
    head = "DatenmodellVersion;1.37\nSchema;Verein;"
    links = (size - len(head)) // len("dachverband.")
    return (head + "dachverband." * links + "name\nDaten;Verein;x\n").encode()


def quotes(size):
    head = "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\nDaten;Verein;99;99;a"
    count = size - len(head) - 8
    return (head + '"' * (count - count % 2) + ";false\n").encode()


def quoted_field(size):
    head = 'Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\nDaten;Verein;98;98;"'
    piece = 'Grüße; \\"x\\"; '
    return (head + piece * ((size - len(head)) // len(piece.encode())) + '";false\n').encode()


def dictionary():
    words = {"Schema;", "Daten;", "DatenmodellVersion;", "GeneratorVersion;", "GeschriebenAm;", "1.37", "0.8",
             "01.02.2026 10:00:00", "3.4.1970", "true", "false", ";", ";;;;", '"', '\\"', '"";', "#", "\n", "\r\n",
             ".", "..", "\ufeff", "ü", "ß", "\u20ac", "\U0001f600"}
    raw = {b"\xef\xbb\xbf", b"\xff\xfe", b"\xfe\xff", b"\xff\xfe\x00\x00", b"\xfc", b"\xc3", b"\xe2\x82", b"\xed\xa0\x80",
           b"\xc0\xaf"}
    model = tomllib.loads((ROOT / "model" / "entities.toml").read_text(encoding="utf-8"))
    for entity in model["entity"]:
        words.add(entity["name"] + ";")
        for attribute in entity.get("attributes", []):
            if attribute.get("stored", True):
                words.add(attribute["name"])
                if attribute.get("key") == "foreign":
                    words.add(attribute["name"] + ".")
    entries = sorted(w.encode() for w in words) + sorted(raw)
    return "".join('"' + "".join(f"\\x{b:02x}" if b < 0x20 or b > 0x7e or b in b'"\\' else chr(b) for b in e) + '"\n'
                   for e in entries)


def main():
    out = pathlib.Path(sys.argv[1])
    seeds = out / "import"
    seeds.mkdir(parents=True, exist_ok=True)
    for name, make in (("members-1mb.csv", members), ("schema-chain-1mb.csv", chain), ("quotes-1mb.csv", quotes),
                       ("quoted-field-1mb.csv", quoted_field)):
        (seeds / name).write_bytes(make(MB))
    (out / "import.dict").write_text(dictionary(), encoding="ascii")


if __name__ == "__main__":
    main()
