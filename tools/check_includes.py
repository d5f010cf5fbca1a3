#!/usr/bin/env python3
"""Checks every quoted #include under src/ against the layer table in docs/ARCHITECTURE.md.

Usage: check_includes.py ROOT           check the tree at ROOT
       check_includes.py --self-test    plant an upward include in a copy and expect a failure
"""
import os
import re
import shutil
import sys
import tempfile

ROW = re.compile(r'^\|\s*`([^`]+)`\s*\|\s*`[^`]+`\s*\|(.*)\|\s*$')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_table(root):
    """Folder -> set of folders it may include from, itself included."""
    allowed = {}
    with open(os.path.join(root, 'docs', 'ARCHITECTURE.md'), encoding='utf-8') as f:
        for line in f:
            m = ROW.match(line)
            if not m:
                continue
            folder, rest = m.group(1), m.group(2)
            if 'every folder above' in rest:
                uses = set(allowed)
            else:
                uses = set(re.findall(r'`([^`]+)`', rest))
            allowed[folder] = uses | {folder}
    return allowed


def owner(path, folders):
    """The longest table folder that holds PATH (relative to src/), or None."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(root):
    allowed = read_table(root)
    if not allowed:
        return ['docs/ARCHITECTURE.md has no layer table']
    src = os.path.join(root, 'src')
    faults = []
    for dirpath, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, src).replace(os.sep, '/')
            here = owner(rel, allowed)
            if here is None:
                faults.append(f'src/{rel}: folder has no row in the layer table')
                continue
            with open(full, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or '/' not in m.group(1):
                        continue  # a file beside it, or a generated header
                    target = owner(m.group(1), allowed)
                    if target is None:
                        if os.path.exists(os.path.join(src, m.group(1))):
                            faults.append(f'src/{rel}:{number}: {m.group(1)} lies in no listed folder')
                        continue
                    if target not in allowed[here]:
                        faults.append(f'src/{rel}:{number}: {here} may not include {m.group(1)}')
    return faults


def self_test(root):
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copytree(os.path.join(root, 'docs'), os.path.join(tmp, 'docs'))
        os.makedirs(os.path.join(tmp, 'src', 'core', 'model'))
        os.makedirs(os.path.join(tmp, 'src', 'request'))
        with open(os.path.join(tmp, 'src', 'request', 'R.h'), 'w') as f:
            f.write('#pragma once\n')
        with open(os.path.join(tmp, 'src', 'core', 'model', 'M.cpp'), 'w') as f:
            f.write('#include "request/R.h"\n')
        os.makedirs(os.path.join(tmp, 'src', 'shell'))
        os.makedirs(os.path.join(tmp, 'src', 'founding_export'))
        with open(os.path.join(tmp, 'src', 'shell', 'S.h'), 'w') as f:
            f.write('#pragma once\n')
        with open(os.path.join(tmp, 'src', 'founding_export', 'E.cpp'), 'w') as f:
            f.write('#include "shell/S.h"\n')
        faults = check(tmp)
        for planted in ('core/model may not include request/R.h', 'founding_export may not include shell/S.h'):
            if not any(planted in x for x in faults):
                print('a planted upward include was not found:', planted, faults)
                return 1
    print('planted upward includes found')
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == '--self-test':
        return self_test(sys.argv[2])
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    faults = check(root)
    for fault in faults:
        print(fault)
    print(f'{len(faults)} include faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
