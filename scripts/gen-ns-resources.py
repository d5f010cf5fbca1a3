#!/usr/bin/env python3
"""Writes the readable namespace and path-prefix resources of the clean export.

- resources/ns/cegnyomtatvany_ns.json (CEGNYOMTATVANY_NS) from cegnyomtatvany_ns.tsv:
  prefix -> namespace URI, in the order of the table.
- resources/ns/cegnyomtatvany_pm.json (CEGNYOMTATVANY_PM) from cegnyomtatvany_paths.tsv and
  resources/ns/letesitookirat_pm.json (LETESITOOKIRAT_PM) from letesitookirat_paths.tsv:
  path hash (upper-case hexadecimal, no leading zeros) -> prefix.

letesitookirat_ns.json (LETESITOOKIRAT_NS) is kept by hand; it is only checked here.
The build packs the JSON files into zlib streams (resources/CMakeLists.txt).

Run from anywhere: python3 scripts/gen-ns-resources.py
"""

import json
import pathlib
import sys
import unicodedata

NS_DIR = pathlib.Path(__file__).resolve().parent.parent / "resources" / "ns"
SCHEMA_HOST = "http://schema.e-cegjegyzek.hu/"
M = 0xFFFFFFFF


def rot(x, k):
    return ((x << k) | (x >> (32 - k))) & M


def mix(a, b, c):
    a = (a - c) & M; a ^= rot(c, 4); c = (c + b) & M
    b = (b - a) & M; b ^= rot(a, 6); a = (a + c) & M
    c = (c - b) & M; c ^= rot(b, 8); b = (b + a) & M
    a = (a - c) & M; a ^= rot(c, 16); c = (c + b) & M
    b = (b - a) & M; b ^= rot(a, 19); a = (a + c) & M
    c = (c - b) & M; c ^= rot(b, 4); b = (b + a) & M
    return a, b, c


def final(a, b, c):
    c ^= b; c = (c - rot(b, 14)) & M
    a ^= c; a = (a - rot(c, 11)) & M
    b ^= a; b = (b - rot(a, 25)) & M
    c ^= b; c = (c - rot(b, 16)) & M
    a ^= c; a = (a - rot(c, 4)) & M
    b ^= a; b = (b - rot(a, 14)) & M
    c ^= b; c = (c - rot(b, 24)) & M
    return a, b, c


def path_hash(path):
    """lookup3 hashlittle over the UTF-16LE bytes, initial value 0, registers seeded
    with DEADBEEF + 4 x the length in bytes (the program's TXSDPathPrefixes.PathHash)."""
    k = path.encode("utf-16-le")
    n = len(k)
    a = b = c = (0xDEADBEEF + 4 * n) & M
    i = 0
    while n > 12:
        a = (a + int.from_bytes(k[i:i + 4], "little")) & M
        b = (b + int.from_bytes(k[i + 4:i + 8], "little")) & M
        c = (c + int.from_bytes(k[i + 8:i + 12], "little")) & M
        a, b, c = mix(a, b, c)
        n -= 12
        i += 12
    if n == 0:
        return c
    t = k[i:i + n] + bytes(12 - n)
    a = (a + int.from_bytes(t[0:4], "little")) & M
    b = (b + int.from_bytes(t[4:8], "little")) & M
    c = (c + int.from_bytes(t[8:12], "little")) & M
    return final(a, b, c)[2]


def rows(name):
    """The tab-separated rows of a table, comment lines (#) and blank lines skipped."""
    for number, line in enumerate((NS_DIR / name).read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            yield number, [unicodedata.normalize("NFC", f.strip()) for f in line.split("\t")]


def fail(message):
    sys.exit("gen-ns-resources: " + message)


def check_namespaces(name, members):
    seen_prefixes, seen_uris = set(), set()
    for prefix, uri in members:
        if not prefix or prefix in seen_prefixes:
            fail(f"{name}: empty or repeated prefix {prefix!r}")
        if uri in seen_uris:
            fail(f"{name}: two prefixes share {uri}")
        if not uri.startswith(SCHEMA_HOST) or not uri.endswith("#"):
            fail(f"{name}: {prefix}: {uri} is not a module namespace of the registry's schema host")
        seen_prefixes.add(prefix)
        seen_uris.add(uri)
    return seen_prefixes


def write_json(name, members):
    # One member a line, order kept, so the files stay readable and diff well.
    body = ",\n".join(f"  {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}"
                      for k, v in members)
    text = "{\n" + body + "\n}\n" if members else "{}\n"
    (NS_DIR / name).write_text(text, encoding="utf-8")
    print(f"{name}: {len(members)} members")


def path_prefixes(table, prefixes):
    members, by_hash = [], {}
    for number, fields in rows(table):
        if len(fields) < 2:
            fail(f"{table}:{number}: expected path and prefix")
        path, prefix = fields[0], fields[1]
        if prefix not in prefixes:
            fail(f"{table}:{number}: prefix {prefix!r} is not in the namespace list")
        h = path_hash(path)
        if h in by_hash:
            if by_hash[h] != (path, prefix):
                print(f"{table}:{number}: {path} has the hash of {by_hash[h][0]}; the first stays",
                      file=sys.stderr)
            continue
        by_hash[h] = (path, prefix)
        members.append((format(h, "X"), prefix))
    return members


def main():
    request_ns = []
    for number, fields in rows("cegnyomtatvany_ns.tsv"):
        if len(fields) < 2:
            fail(f"cegnyomtatvany_ns.tsv:{number}: expected prefix and namespace URI")
        request_ns.append((fields[0], fields[1]))
    request_prefixes = check_namespaces("cegnyomtatvany_ns.tsv", request_ns)
    write_json("cegnyomtatvany_ns.json", request_ns)
    write_json("cegnyomtatvany_pm.json", path_prefixes("cegnyomtatvany_paths.tsv", request_prefixes))

    founding_ns = list(json.loads((NS_DIR / "letesitookirat_ns.json").read_text(encoding="utf-8")).items())
    founding_prefixes = check_namespaces("letesitookirat_ns.json", founding_ns)
    write_json("letesitookirat_pm.json", path_prefixes("letesitookirat_paths.tsv", founding_prefixes))


if __name__ == "__main__":
    main()
