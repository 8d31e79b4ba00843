#!/usr/bin/env python3
"""Fills translations into resources/i18n/dustvane_<lang>.ts from a JSON file, so nobody edits the XML by hand.

    python3 scripts/i18n.py fill texts.json     # writes the translations, checks their placeholders
    python3 scripts/i18n.py missing > todo.json  # lists every entry still without a translation, as such a JSON file

The JSON file maps context -> source text -> language -> translation:

    {"CleanupPage": {"Clean %1": {"de": "%1 bereinigen", "fr": "Nettoyer %1", ...},
                     "%n file(s)": {"de": ["%n Datei", "%n Dateien"], "ja": ["%n 個のファイル"], ...}}}

A text with a count (translated with the n argument, "%n file(s)") takes a list of plural forms, as many as the
language has (one for zh_CN, zh_TW, ja, ko; three for ru; two for the others). "en" may be given for such texts
only: the English file holds just the plural forms. Every translation must carry the same placeholders as its
source (%1, %2, %n, %Ln...). Run `cmake --build build --target update_translations` first, so that the .ts files
know the new texts; an entry the .ts file does not have is an error.
"""

import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["en", "zh_CN", "zh_TW", "ja", "ko", "es", "fr", "de", "pt_BR", "ru"]
I18N_DIR = Path(__file__).resolve().parent.parent / "resources" / "i18n"
PLACEHOLDER = re.compile(r"%L?(?:n|\d+)")


def ts_path(lang):
    return I18N_DIR / f"dustvane_{lang}.ts"


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def load(lang):
    return ET.parse(ts_path(lang))


def save(tree, lang):
    root = tree.getroot()
    ET.indent(root, space="    ")
    body = ET.tostring(root, encoding="unicode")
    ts_path(lang).write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                             encoding="utf-8")


def messages(tree):
    """Yields (context name, message element) for every live message of a .ts file."""
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            yield name, message


def is_plural(message):
    return message.get("numerus") == "yes"


def fill_message(message, value, where):
    """Writes `value` into the message; returns a list of problems."""
    source = message.findtext("source", default="")
    translation = message.find("translation")
    if translation is None:
        translation = ET.SubElement(message, "translation")
    problems = []
    if is_plural(message):
        forms = translation.findall("numerusform")
        if not isinstance(value, list):
            return [f"{where}: a text with a count needs a list of {len(forms)} plural forms"]
        if len(value) != len(forms):
            return [f"{where}: {len(value)} plural forms given, the language has {len(forms)}"]
        for form, text in zip(forms, value):
            form.text = text
        texts = value
    else:
        if not isinstance(value, str):
            return [f"{where}: a text without a count needs a single string"]
        translation.text = value
        texts = [value]
    for text in texts:
        if not text.strip():
            problems.append(f"{where}: empty translation")
        if placeholders(text) != placeholders(source):
            problems.append(f"{where}: placeholders {placeholders(text)} differ from the source's "
                            f"{placeholders(source)} in {text!r}")
    if not problems:
        translation.attrib.pop("type", None)
    return problems


def fill(json_file):
    wanted = json.loads(Path(json_file).read_text(encoding="utf-8"))
    problems = []
    by_language = {}
    for context, texts in wanted.items():
        for source, translations in texts.items():
            for lang, value in translations.items():
                if lang not in LANGUAGES:
                    problems.append(f"{context} / {source!r}: unknown language {lang!r}")
                    continue
                by_language.setdefault(lang, []).append((context, source, value))
    for lang, entries in by_language.items():
        tree = load(lang)
        index = {(context, message.findtext("source", default="")): message for context, message in messages(tree)}
        changed = 0
        for context, source, value in entries:
            where = f"{lang}: {context} / {source!r}"
            message = index.get((context, source))
            if message is None:
                problems.append(f"{where}: not in {ts_path(lang).name} (run the update_translations target first; "
                                "the English file holds only texts with a count)")
                continue
            found = fill_message(message, value, where)
            problems.extend(found)
            changed += not found
        save(tree, lang)
        print(f"{ts_path(lang).name}: {changed} translation(s) written")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def missing():
    todo = {}
    for lang in LANGUAGES:
        for context, message in messages(load(lang)):
            translation = message.find("translation")
            if translation is not None and translation.get("type") != "unfinished":
                continue
            source = message.findtext("source", default="")
            count = len(translation.findall("numerusform")) if translation is not None else 0
            todo.setdefault(context, {}).setdefault(source, {})[lang] = [""] * count if is_plural(message) else ""
    json.dump(todo, sys.stdout, ensure_ascii=False, indent=2)
    print()
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "fill":
        return fill(argv[2])
    if len(argv) == 2 and argv[1] == "missing":
        return missing()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
