#!/usr/bin/env python3
"""Writes the interface's object templates: every screen module in tools/ui_templates/ returns its
templates (UI root, tips, HUD, result and reward panels, floating texts, effect placeholders) and
this writes them under data/. Run from the repository root; the output is committed."""
import importlib
import json
import os
import pkgutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_templates  # noqa: E402


def write_template(path, tree):
    full = os.path.join('data', path + '.prefab.json')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(tree, f, indent=1)
        f.write('\n')


def module_templates():
    """The templates of every screen module in tools/ui_templates/ (all but the shared builders)."""
    for info in sorted(pkgutil.iter_modules(ui_templates.__path__), key=lambda m: m.name):
        if info.name == 'common':
            continue
        module = importlib.import_module('ui_templates.' + info.name)
        for path, tree in module.templates():
            write_template(path, tree)


if __name__ == '__main__':
    module_templates()
