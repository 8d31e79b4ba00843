#!/usr/bin/env python3
"""Fills translations into resources/i18n/dustvane_<lang>.ts from a JSON file, so nobody edits the XML by hand.

    python3 scripts/i18n.py fill texts.json     # writes the translations, checks their placeholders
    python3 scripts/i18n.py missing > todo.json  # lists every entry still without a translation, as such a JSON file
    python3 scripts/i18n.py resolve [build]      # settles conflicted .ts files of a merge (see below)

The JSON file maps context -> source text -> language -> translation:

    {"CleanupPage": {"Clean %1": {"de": "%1 bereinigen", "fr": "Nettoyer %1", ...},
                     "%n file(s)": {"de": ["%n Datei", "%n Dateien"], "ja": ["%n 個のファイル"], ...}}}

A text with a count (translated with the n argument, "%n file(s)") takes a list of plural forms, as many as the
language has (one for zh_CN, zh_TW, ja, ko; three for ru; two for the others). "en" may be given for such texts
only: the English file holds just the plural forms. Every translation must carry the same placeholders as its
source (%1, %2, %n, %Ln...). Run `cmake --build build --target update_translations` first, so that the .ts files
know the new texts; an entry the .ts file does not have is an error.

`fill` rewrites only the translations it is given, in lupdate's own layout, and leaves every other byte of the file
as lupdate wrote it: a change that adds N texts changes N entries per file, so branches that add texts in different
places merge cleanly.

`resolve` is for a merge that stopped on conflicts in the .ts files (resolve the conflicts in the sources first). It
takes the other branch's version of each conflicted file, lets lupdate (the update_translations target of the given
build folder, "build" by default) add the texts that only this branch knows, and merges entry by entry against the
common ancestor: this branch's translation is written wherever only this branch added or changed it, the other's stays
wherever only the other changed it. An entry that both branches changed differently keeps the other's and is listed,
to be settled by hand with `fill`. The files are staged either way.
"""

import html
import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["en", "zh_CN", "zh_TW", "ja", "ko", "es", "fr", "de", "pt_BR", "ru"]
PROJECT_DIR = Path(__file__).resolve().parent.parent
I18N_DIR = PROJECT_DIR / "resources" / "i18n"
PLACEHOLDER = re.compile(r"%L?(?:n|\d+)")

# The pieces of a .ts file as lupdate writes them (one context per block, one message per block).
CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)
MESSAGE = re.compile(r"<message(?P<attrs>[^>]*)>(?P<body>.*?)</message>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r'<translation(?: type="(?P<type>[^"]*)")?>(?P<body>.*?)</translation>'
                         r'|<translation(?: type="(?P<type2>[^"]*)")?/>', re.S)
NUMERUSFORM = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)


def ts_path(lang, folder=I18N_DIR):
    return Path(folder) / f"dustvane_{lang}.ts"


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def escape(text):
    """Escapes a text as lupdate does in its .ts files."""
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


class Entry:
    """One live message of a .ts file: where its translation element sits in the file's text, and what it holds."""

    def __init__(self, context, source, plural, span, kind, forms):
        self.context = context
        self.source = source
        self.plural = plural
        self.span = span          # (start, end) of the <translation> element in the file's text
        self.kind = kind          # the translation's type attribute: "", "unfinished", "obsolete", "vanished"
        self.forms = forms        # the translation text, or the plural forms


def entries(text):
    """Every live message of a .ts file's text, in file order."""
    found = []
    for context in CONTEXT.finditer(text):
        name = html.unescape(context.group(1))
        body_start = context.start(2)
        for message in MESSAGE.finditer(context.group(2)):
            source = SOURCE.search(message.group("body"))
            translation = TRANSLATION.search(message.group("body"))
            if source is None or translation is None:
                continue
            kind = translation.group("type") or translation.group("type2") or ""
            if kind in ("obsolete", "vanished"):
                continue
            plural = 'numerus="yes"' in message.group("attrs")
            inner = translation.group("body") or ""
            forms = ([html.unescape(f) for f in NUMERUSFORM.findall(inner)] if plural else html.unescape(inner))
            offset = body_start + message.start("body")
            found.append(Entry(name, html.unescape(source.group(1)), plural,
                               (offset + translation.start(), offset + translation.end()), kind, forms))
    return found


def translation_element(entry, value):
    """The <translation> element holding `value`, indented as lupdate indents it."""
    if not entry.plural:
        return f"<translation>{escape(value)}</translation>"
    forms = "".join(f"            <numerusform>{escape(form)}</numerusform>\n" for form in value)
    return f"<translation>\n{forms}        </translation>"


def check(entry, value, where):
    """The problems of `value` as the translation of `entry`; empty when it can be written."""
    if entry.plural:
        if not isinstance(value, list):
            return [f"{where}: a text with a count needs a list of {len(entry.forms)} plural forms"]
        if len(value) != len(entry.forms):
            return [f"{where}: {len(value)} plural forms given, the language has {len(entry.forms)}"]
        texts = value
    else:
        if not isinstance(value, str):
            return [f"{where}: a text without a count needs a single string"]
        texts = [value]
    problems = []
    for text in texts:
        if not text.strip():
            problems.append(f"{where}: empty translation")
        if placeholders(text) != placeholders(entry.source):
            problems.append(f"{where}: placeholders {placeholders(text)} differ from the source's "
                            f"{placeholders(entry.source)} in {text!r}")
    return problems


def fill_text(text, lang, wanted, problems, file_name):
    """`text` with the translations of `wanted` ((context, source) -> value) written in; returns (text, count)."""
    index = {(e.context, e.source): e for e in entries(text)}
    edits = []
    for (context, source), value in wanted.items():
        where = f"{lang}: {context} / {source!r}"
        entry = index.get((context, source))
        if entry is None:
            problems.append(f"{where}: not in {file_name} (run the update_translations target first; "
                            "the English file holds only texts with a count)")
            continue
        found = check(entry, value, where)
        if found:
            problems.extend(found)
            continue
        edits.append((entry.span, translation_element(entry, value)))
    for (start, end), element in sorted(edits, reverse=True):
        text = text[:start] + element + text[end:]
    return text, len(edits)


def by_language(wanted_json, problems):
    """lang -> {(context, source): value} from the JSON file's mapping."""
    result = {}
    for context, texts in wanted_json.items():
        for source, translations in texts.items():
            for lang, value in translations.items():
                if lang not in LANGUAGES:
                    problems.append(f"{context} / {source!r}: unknown language {lang!r}")
                    continue
                result.setdefault(lang, {})[(context, source)] = value
    return result


def fill(json_file, folder=I18N_DIR):
    problems = []
    wanted = by_language(json.loads(Path(json_file).read_text(encoding="utf-8")), problems)
    for lang, texts in wanted.items():
        path = ts_path(lang, folder)
        original = path.read_text(encoding="utf-8")
        text, changed = fill_text(original, lang, texts, problems, path.name)
        ET.fromstring(text.encode("utf-8"))  # never leave a file lupdate can't read
        if text != original:
            path.write_text(text, encoding="utf-8")
        print(f"{path.name}: {changed} translation(s) written")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def missing(folder=I18N_DIR):
    todo = {}
    for lang in LANGUAGES:
        for entry in entries(ts_path(lang, folder).read_text(encoding="utf-8")):
            if entry.kind != "unfinished":
                continue
            blank = [""] * len(entry.forms) if entry.plural else ""
            todo.setdefault(entry.context, {}).setdefault(entry.source, {})[lang] = blank
    json.dump(todo, sys.stdout, ensure_ascii=False, indent=2)
    print()
    return 0


def git(*args, check_result=True):
    return subprocess.run(["git", *args], cwd=PROJECT_DIR, check=check_result, capture_output=True,
                          text=True).stdout


def resolve(build_dir="build"):
    conflicted = [line for line in git("diff", "--name-only", "--diff-filter=U", "--", "resources/i18n").split()
                  if line.endswith(".ts")]
    if not conflicted:
        print("no conflicted .ts files")
        return 0
    def finished(stage, name):
        # A file the ancestor did not have yet (stage 1 missing) has no finished translations to compare with.
        text = git("show", f":{stage}:{name}", check_result=False)
        return {(e.context, e.source): e.forms for e in entries(text) if e.kind == ""}

    base, ours, theirs = {}, {}, {}
    for name in conflicted:
        lang = Path(name).stem.removeprefix("dustvane_")
        base[lang], ours[lang], theirs[lang] = finished(1, name), finished(2, name), finished(3, name)
        (PROJECT_DIR / name).write_text(git("show", f":3:{name}"), encoding="utf-8")
    build = Path(build_dir)
    if not build.is_absolute():
        build = PROJECT_DIR / build
    subprocess.run(["cmake", "--build", str(build), "--target", "update_translations"], check=True)
    problems = []
    for name in conflicted:
        lang = Path(name).stem.removeprefix("dustvane_")
        path = PROJECT_DIR / name
        text = path.read_text(encoding="utf-8")
        live = entries(text)
        open_entries = {(e.context, e.source) for e in live if e.kind == "unfinished"}
        live_keys = {(e.context, e.source) for e in live}
        wanted = {}
        for key, mine in ours[lang].items():
            if key not in live_keys:  # a text the merged sources no longer have
                continue
            before, other = base[lang].get(key), theirs[lang].get(key)
            if key in open_entries or (mine != before and other == before):
                wanted[key] = mine
            elif mine != before and other != mine:
                problems.append(f"{path.name}: {key[0]} / {key[1]!r}: changed on both branches; the other "
                                f"branch's {other!r} is kept, this branch had {mine!r}")
        text, changed = fill_text(text, lang, wanted, problems, path.name)
        path.write_text(text, encoding="utf-8")
        git("add", name)
        print(f"{path.name}: {changed} translation(s) of this branch kept")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    args = argv[1:]
    folder = I18N_DIR
    if len(args) >= 2 and args[0] == "--dir":  # for the tests: .ts files in another folder
        folder, args = Path(args[1]), args[2:]
    if len(args) == 2 and args[0] == "fill":
        return fill(args[1], folder)
    if len(args) == 1 and args[0] == "missing":
        return missing(folder)
    if len(args) in (1, 2) and args[0] == "resolve":
        return resolve(*args[1:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
