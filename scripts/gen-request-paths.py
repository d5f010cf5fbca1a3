#!/usr/bin/env python3
"""Writes resources/ns/cegnyomtatvany_paths.tsv, the element paths of the request model with
the prefix of the schema module that declares each element, from the paths that fully built
requests of every kind and company form create (the dump of tv_dump_request_paths).

Rules, from the root down:
- "Nyomtatvány" is in the default namespace (no row);
- the request element and what no other module claims: the request kind's module (ck, vk, nk);
- a section element (one with the constant "rovat" attribute) and its sub-entries: the section's
  own module, "r" + number for general data ("r2"), "r" + two-digit number + company-form code
  for company-form sections ("1(09)" -> "r0109");
- the data sheet's own modules where it has them (ÁfaNyilatkozat afa, Mellékletek melleklet);
- an element that a common module declares (cegnyomtatvany_ns.tsv names it): that module
  (TagoltCím tc, Ország orszag, ...); its children inherit it unless declared elsewhere.

Usage: build/tools/tv_dump_request_paths > /tmp/paths.txt
       python3 scripts/gen-request-paths.py /tmp/paths.txt
       python3 scripts/gen-ns-resources.py
With --check, only compares: exits 1 when the committed table is not what the model builds.
"""

import pathlib
import re
import sys
import unicodedata

NS_DIR = pathlib.Path(__file__).resolve().parent.parent / "resources" / "ns"
KIND = {"CégbejegyzésiKérelem": "ck", "VáltozásbejegyzésiKérelem": "vk", "NévfoglalásiKérelem": "nk"}
DATA_SHEET = {"ÁfaNyilatkozat": "afa", "Mellékletek": "melleklet"}
# The rows the design gives; the generator must reproduce them.
TELLING = {
    "/Nyomtatvány/CégbejegyzésiKérelem": "ck",
    "/Nyomtatvány/CégbejegyzésiKérelem/Adatlap": "ck",
    "/Nyomtatvány/VáltozásbejegyzésiKérelem": "vk",
    "/Nyomtatvány/NévfoglalásiKérelem": "nk",
    "/Nyomtatvány/CégbejegyzésiKérelem/ÁltalánosAdatok/Cégforma": "r1",
    "/Nyomtatvány/CégbejegyzésiKérelem/ÁltalánosAdatok/Cégnév": "r2",
    "/Nyomtatvány/CégbejegyzésiKérelem/CégformátólFüggőAdatok/KftTagokAdatai": "r0109",
    "/Nyomtatvány/CégbejegyzésiKérelem/Adatlap/ÁfaNyilatkozat": "afa",
    "/Nyomtatvány/CégbejegyzésiKérelem/Adatlap/Mellékletek": "melleklet",
}
NAME = r"([A-Za-zÁÉÍÓÖŐÚÜŰáéíóöőúüű0-9-]+)"
# Common modules whose element the namespace table does not name: the element the module's
# file is named after (common/complex/tagoltCim declares TagoltCím, and so on).
MODULE_ELEMENTS = {
    "TagoltCím": "tc", "Ország": "orszag", "Név": "nev", "Nyelv": "nyelv", "EUID": "euid",
    "Tisztség": "tisztseg", "NyilvántartásiSzám": "nysz", "Pénznem": "pn",
    "Cégjegyzékszám": "cgjsz", "Kötvény": "kotveny", "Szövegesen": "szovegesen",
    "Névérték": "nevertek", "Korlátozás": "korlatozas",
}


def nfc(s):
    return unicodedata.normalize("NFC", s)


def modules():
    """Prefixes of the namespace list, and the element names the common modules declare."""
    prefixes, declared = set(), dict(MODULE_ELEMENTS)
    for line in (NS_DIR / "cegnyomtatvany_ns.tsv").read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        fields = [nfc(f.strip()) for f in line.split("\t")]
        prefix, basis = fields[0], fields[3] if len(fields) > 3 else ""
        prefixes.add(prefix)
        if re.fullmatch(r"r\d+", prefix):
            continue  # section modules go by the section's number
        for m in re.finditer(r"\belements? " + NAME + r"((?:, " + NAME + r")*)", basis):
            names = [m.group(1)] + [n.strip() for n in m.group(2).split(",") if n.strip()]
            for n in names:
                if n[:1].isupper():
                    declared.setdefault(n, prefix)
    return prefixes, declared


def section_prefix(rovat):
    m = re.fullmatch(r"(\d+)\((\d+)\)", rovat)
    if m:
        return "r%02d%s" % (int(m.group(1)), m.group(2))
    return "r" + rovat if rovat.isdigit() else None


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = "--check" in sys.argv[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    prefixes, declared = modules()
    sections = {}
    paths = []
    for line in pathlib.Path(args[0]).read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        path, _, rovat = nfc(line).partition("\t")
        paths.append(path)
        if rovat:
            sections[path] = rovat
    rows, missing = {}, set()
    for path in sorted(set(paths)):
        parts = path.split("/")[1:]
        inherited = None
        for depth in range(1, len(parts)):
            here = "/" + "/".join(parts[:depth + 1])
            name = parts[depth]
            if depth == 1:
                prefix = KIND[name]
            elif here in sections:
                prefix = section_prefix(sections[here])
                if prefix not in prefixes:
                    missing.add(f"{here} ({sections[here]})")
                    prefix = inherited
            elif name in DATA_SHEET:
                prefix = DATA_SHEET[name]
            elif name in declared:
                prefix = declared[name]
            else:
                prefix = inherited
            inherited = prefix
            rows[here] = prefix
    for path, prefix in TELLING.items():
        if rows.get(path) != prefix:
            sys.exit(f"gen-request-paths: {path} gives {rows.get(path)!r}, the design says {prefix!r}")
    out = ["# element path\tprefix of the schema module that declares the element",
           "# Generated by scripts/gen-request-paths.py from the element paths the request model builds."]
    out += [f"{p}\t{rows[p]}" for p in sorted(rows)]
    text = "\n".join(out) + "\n"
    target = NS_DIR / "cegnyomtatvany_paths.tsv"
    if check:
        if target.read_text(encoding="utf-8") != text:
            sys.exit("cegnyomtatvany_paths.tsv is not what the request model builds: "
                     "run scripts/gen-request-paths.py and scripts/gen-ns-resources.py")
        print("cegnyomtatvany_paths.tsv matches the request model")
        return
    target.write_text(text, encoding="utf-8")
    print(f"cegnyomtatvany_paths.tsv: {len(rows)} paths")
    for m in sorted(missing):
        print(f"no module for section {m}; it keeps its parent's prefix", file=sys.stderr)


if __name__ == "__main__":
    main()
