#!/usr/bin/env python3
"""Generates the model-driven code families from model/.

  generate.py --model DIR --out DIR       write every family's files (only those that changed)
  generate.py --model DIR --list          print the files it would write, one per line
  generate.py --model DIR --print FILE    print one generated file (e.g. db/schema.sql)
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mirolgen.model import ModelError, load_model  # noqa: E402
from mirolgen.families import generate_all  # noqa: E402


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--model", required=True)
    p.add_argument("--out")
    p.add_argument("--list", action="store_true")
    p.add_argument("--print", dest="print_file")
    args = p.parse_args()

    try:
        files = generate_all(load_model(args.model))
    except ModelError as e:
        print(e, file=sys.stderr)
        return 1
    if args.list:
        print("\n".join(sorted(files)))
        return 0
    if args.print_file:
        sys.stdout.write(files[args.print_file])
        return 0
    if not args.out:
        p.error("--out, --list or --print is required")
    for rel, text in files.items():
        path = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
