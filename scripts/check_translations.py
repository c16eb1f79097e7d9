#!/usr/bin/env python3
"""Checks Qt Linguist files just brought up to date with the sources: every text translated and
finished, and each translation keeping what the program relies on (an access key where the
source has one, every %1 %2 ... of the source, no access key doubled within one menu)."""
import re
import sys
import xml.etree.ElementTree as ET

# Menus whose entries share one context: their access keys must differ within each.
MENU_CONTEXTS = {
    "Menu bar", "File menu", "Edit menu", "Format menu", "Effect menu", "Filter menu",
    "Help menu", "Line styles", "Fill styles", "Resize menu", "Flip menu", "Rotate menu",
}


def access_key(text):
    """The letter after the last single '&' ('&&' is a literal ampersand), lower case, as the
    menus keep only the last one; None if none."""
    key = None
    i = 0
    while i < len(text):
        if text[i] == "&":
            if i + 1 < len(text) and text[i + 1] == "&":
                i += 2
                continue
            if i + 1 < len(text):
                key = text[i + 1].lower()
        i += 1
    return key


def main(paths):
    problems = []
    for path in paths:
        root = ET.parse(path).getroot()
        language = root.get("language", path)
        count = 0
        for context in root.iter("context"):
            name = context.findtext("name")
            keys = {}
            for message in context.iter("message"):
                count += 1
                source = message.findtext("source") or ""
                tr = message.find("translation")
                text = (tr.text or "") if tr is not None else ""
                kind = tr.get("type") if tr is not None else None
                where = f"{language} [{name}] {source!r}"
                if kind in ("unfinished", "vanished", "obsolete") or not text:
                    problems.append(f"{where}: {'missing' if not text else kind}")
                    continue
                for arg in sorted(set(re.findall(r"%\d", source))):
                    if arg not in text:
                        problems.append(f"{where}: translation {text!r} lost {arg}")
                if access_key(source) and not access_key(text):
                    problems.append(f"{where}: translation {text!r} has no access key")
                if name in MENU_CONTEXTS and access_key(text):
                    key = access_key(text)
                    if key in keys:
                        problems.append(
                            f"{where}: access key '{key}' of {text!r} also in {keys[key]!r}")
                    keys[key] = text
        print(f"{language}: {count} texts")
        if count == 0:
            problems.append(f"{language}: no texts at all")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
