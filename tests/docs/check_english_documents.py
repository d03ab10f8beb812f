"""The English manual pages and guide (docs/en/) against their Spanish masters.

Usage: check_english_documents.py MODE SOURCE_DIR WORK_DIR [SPANISH_WORDS | ORDVECT_LAB]

MODE in-step: po4a writes every English document of po/docs/po4a.cfg into
  WORK_DIR from po/docs/en.po, without touching either: each must come out
  (en.po translates every paragraph of its master as the master is now) and
  be byte for byte the committed one.  Exits 77, a skip, without po4a.
MODE words: none of the English documents holds a word of SPANISH_WORDS
  (tests/data/spanish-words.json), leaving out what is shown as it is typed:
  in the guide, code (fenced, indented or between backquotes) and link
  targets; in the manual pages, comments and the words set in bold or
  italics, which are commands, options, methods and file names.
MODE manual: the English manual page of ordvect-lab names, in its COMMANDS,
  OPTIONS, METHODS and INPUT ORDERS, what the program's help in English
  names, and its prose names no option that neither help has (the Spanish
  names are there on purpose, as the other ones the program takes).
MODE structure: each English guide has the headings, list items and code
  blocks of its master, in the same order: po4a wraps a translated paragraph
  anew, and a line of it that starts with "- " or "2. " is a list item.
"""
import filecmp
import json
import os
import re
import shutil
import subprocess
import sys

CONFIG = "po/docs/po4a.cfg"


def translations(source):
    """The English documents that the configuration names, by master."""
    documents = {}
    with open(os.path.join(source, CONFIG), encoding="utf-8") as config:
        for line in config:
            match = re.match(r"\[type:\s*\w+\]\s+(\S+)\s+\$lang:(\S+)", line)
            if match:
                documents[match.group(1)] = match.group(2).replace("$lang", "en")
    return documents


def check_in_step(source, work):
    po4a = shutil.which("po4a")
    if not po4a:
        print("no po4a (Debian package po4a): the English documents are not checked")
        return 77
    shutil.rmtree(work, ignore_errors=True)
    out = os.path.join(work, "out")
    os.makedirs(out)
    run = subprocess.run(
        [po4a, "--force", "--no-update", "--srcdir", source, "--destdir", out,
         os.path.join(source, CONFIG)],
        cwd=work, capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout + run.stderr)
        return 1
    failures = []
    for master, english in translations(source).items():
        written = os.path.join(out, english)
        if not os.path.exists(written):
            failures.append(
                f"{master} has paragraphs that po/docs/en.po does not translate: run the target "
                f"update-documents, translate them in en.po and run it again\n  {run.stdout.strip()}")
        elif not filecmp.cmp(written, os.path.join(source, english), shallow=False):
            failures.append(
                f"{english} is not what po4a writes from po/docs/en.po and {master}: run the "
                "target update-documents")
    shutil.rmtree(work)
    print("\n".join(failures))
    return 1 if failures else 0


def markdown_prose(text):
    text = re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)
    text = re.sub(r"^    .*$", "", text, flags=re.M)
    text = re.sub(r"`[^`]*`", "", text)
    return re.sub(r"\]\([^)]*\)", "]", text)


def roff_prose(text):
    text = re.sub(r'^\.\\".*$', "", text, flags=re.M)
    text = re.sub(r"^\.(B|I|BR|RB|IR|RI|BI|IB)\s.*$", "", text, flags=re.M)
    return re.sub(r"\\f[BI].*?(\\f[RP]|$)", "", text, flags=re.M)


FLAG = re.compile(r"(?:^|[^A-Za-z0-9_-])(--?[a-z][a-z0-9-]*)")


def program_help(program, locale):
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("LANGUAGE", "LC_MESSAGES", "LANG")}
    environment["LC_ALL"] = locale
    return subprocess.run([program, "--help"], env=environment, capture_output=True,
                          text=True, check=True).stdout


def named_in_help(help_text):
    """The commands' block, the options' flags, the methods and the orders."""
    named = {"commands": set(), "options": set(), "methods": set(), "orders": set()}
    block = None
    for line in help_text.splitlines():
        if line.startswith("Workbench of"):
            block = "commands"
        heading = {"Options:": "options", "Methods:": "methods", "Input orders:": "orders"}
        block = heading.get(line, block)
        if not line and block != "commands":
            block = None
        if not line.startswith("  ") or block is None:
            continue
        if block == "commands" and line[2] != " ":
            named["commands"].add(line.split()[0])
        elif block == "options":
            named["options"].update(FLAG.findall(line[:24]))
        elif block == "methods":
            named["methods"].update(line.split())
        elif block == "orders":
            named["orders"].add(line.split()[0])
    return named


def named_in_manual(roff):
    """The tag (the line after .TP) of each item of those four sections."""
    sections = {"COMMANDS": "commands", "OPTIONS": "options", "METHODS": "methods",
                "INPUT ORDERS": "orders"}
    named = {kind: set() for kind in sections.values()}
    section, tag_next = None, False
    for line in roff.splitlines():
        if line.startswith(".SH "):
            section = sections.get(line[4:])
        is_tag, tag_next = tag_next, line.strip() == ".TP"
        if is_tag and section:
            tag = line.split(" ", 1)[1] if line.startswith(".") else line
            if section == "options":
                named[section].update(FLAG.findall(tag))
            else:
                named[section].add(tag.split()[0])
    return named


def plain_roff(text):
    text = re.sub(r"\\-", "-", text)
    return re.sub(r'\\f[BIRP]|"', "", text)


def check_manual(source, program):
    english = named_in_help(program_help(program, "en_US.UTF-8"))
    spanish_options = set(FLAG.findall(program_help(program, "C.UTF-8")))
    if english["commands"] != {"table", "sweep", "trace", "exercises", "page", "grade", "class"}:
        print(f"the help in English names the commands {sorted(english['commands'])}")
        return 1
    with open(os.path.join(source, "docs/en/ordvect-lab.1"), encoding="utf-8") as file:
        roff = plain_roff(file.read())
    manual = named_in_manual(roff)
    failures = []
    for kind, names in english.items():
        if manual[kind] != names:
            failures.append(f"{kind}: the English manual page lacks "
                            f"{sorted(names - manual[kind])} and has "
                            f"{sorted(manual[kind] - names)} that the help has not")
    for flag in sorted(set(FLAG.findall(roff)) - english["options"] - spanish_options):
        failures.append(f"{flag} is in the English manual page and in no help")
    print("\n".join(failures))
    return 1 if failures else 0


def markdown_blocks(text):
    """What starts each heading, list item and code fence, in order."""
    blocks, in_code = [], False
    for line in text.splitlines():
        if line.startswith("```"):
            in_code = not in_code
            blocks.append("```")
        elif not in_code:
            match = re.match(r"(#+ |\s*(?:[-*+]|\d+\.) )", line)
            if match:
                blocks.append(match.group(1))
    return blocks


def check_structure(source):
    failures = []
    for master, english in translations(source).items():
        if not english.endswith(".md"):
            continue
        with open(os.path.join(source, master), encoding="utf-8") as file:
            expected = markdown_blocks(file.read())
        with open(os.path.join(source, english), encoding="utf-8") as file:
            found = markdown_blocks(file.read())
        if found != expected:
            at = next((i for i, (a, b) in enumerate(zip(expected, found)) if a != b),
                      min(len(expected), len(found)))
            def block(blocks):
                return repr(blocks[at]) if at < len(blocks) else "nothing, the end"
            failures.append(f"{english}: block {at + 1} starts with {block(found)}, in {master} "
                            f"with {block(expected)} (a wrapped line that looks like a list "
                            "item? rephrase it so that no line starts so)")
    print("\n".join(failures))
    return 1 if failures else 0


def check_words(source, words_file):
    with open(words_file, encoding="utf-8") as file:
        words = json.load(file)
    failures = []
    for english in translations(source).values():
        with open(os.path.join(source, english), encoding="utf-8") as file:
            text = file.read()
        prose = markdown_prose(text) if english.endswith(".md") else roff_prose(text)
        # Lines joined, so that a word at a line's end is seen with its space.
        prose = " " + re.sub(r"\s+", " ", prose.lower()) + " "
        for word in words:
            at = prose.find(word)
            if at >= 0:
                failures.append(f"{english}: '{word}' in '...{prose[max(0, at - 40):at + 40]}...'")
    print("\n".join(failures))
    return 1 if failures else 0


def main():
    mode, source, work = sys.argv[1:4]
    if mode == "in-step":
        return check_in_step(source, work)
    if mode == "manual":
        return check_manual(source, sys.argv[4])
    if mode == "structure":
        return check_structure(source)
    if mode == "words":
        return check_words(source, sys.argv[4])
    print(f"unknown mode {mode}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
