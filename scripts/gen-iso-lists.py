#!/usr/bin/env python3
"""Writes the code lists that come from Debian's iso-codes package, in Hungarian:

  resources/codelists/CountryCodesAll.txt   ISO 3166-1 codes plus XK and CS, "CODE<TAB>name"
  resources/codelists/ISO4217MoneyIDs.txt   the program's ISO 4217 codes, "CODE=Name"
  resources/codelists/ISO639Languages.txt   ISO 639-1 languages, "name [code]"

All three are UTF-8 with a byte-order mark and CR LF line ends, the form the program reads.
The output is committed, so building the program never needs the package; run this again
(python3 scripts/gen-iso-lists.py) only to refresh the lists from a newer iso-codes.

Where the package has no entry for a code, or leaves its name untranslated, the name comes
from the tables below.
"""

import gettext
import json
import os
import sys
import unicodedata

ISO_JSON = "/usr/share/iso-codes/json"
ISO_MO = "/usr/share/locale/hu/LC_MESSAGES"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "codelists")

# The currency codes the program accepts, in order. Some are withdrawn (MRO, USS, VEF, XFU)
# but still appear in older filings, so they stay.
CURRENCY_CODES = """
AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN
BWP BYN BZD CAD CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP
ERN ETB EUR FJD FKP GBP GEL GHS GIP GMD GNF GTQ GYD HKD HNL HTG HUF IDR ILS INR IQD IRR ISK
JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK
MNT MOP MRO MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN
PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD SSP STN SYP SZL THB TJS TMT
TND TOP TRY TTD TWD TZS UAH UGX USD USN USS UYI UYU UZS VEF VND VUV WST XAF XAG XAU XBA XBB
XBC XBD XCD XDR XFU XOF XPD XPF XPT XTS XXX YER ZAR ZMW ZWL
""".split()

# Hungarian currency names the package lacks or leaves in English; XXX is worded as the
# program always showed it.
CURRENCY_NAMES = {
    "AZN": "azerbajdzsáni manat",
    "BOV": "bolíviai mvdol",
    "CHE": "WIR euró",
    "CHW": "WIR frank",
    "CLF": "chilei elszámolási egység (Unidad de Fomento)",
    "COU": "kolumbiai valós értékegység (Unidad de Valor Real)",
    "GNF": "guineai frank",
    "KMF": "comore-i frank",
    "LAK": "laoszi kip",
    "MRO": "mauritániai ouguiya",
    "MXV": "mexikói befektetési egység (UDI)",
    "USN": "USA dollár (következő napi)",
    "USS": "USA dollár (azonos napi)",
    "UYI": "uruguayi peso indexált egységben (UI)",
    "VEF": "venezuelai bolívar fuerte",
    "XFU": "UIC frank",
    "XXX": "nincs pénznem",
}

# Country codes outside ISO 3166-1 that the registry still uses.
EXTRA_COUNTRIES = {
    "XK": "Koszovó",
}


def translations(domain):
    with open(os.path.join(ISO_MO, domain + ".mo"), "rb") as f:
        return gettext.GNUTranslations(f)


def load(name, key):
    with open(os.path.join(ISO_JSON, name + ".json"), encoding="utf-8") as f:
        return json.load(f)[key]


def hungarian(tr, english):
    """The Hungarian name, or None when the package leaves it in English."""
    name = tr.gettext(english)
    return None if name == english else name


def write_list(filename, lines):
    data = "\ufeff" + "".join(line + "\r\n" for line in lines)
    with open(os.path.join(OUT, filename), "wb") as f:
        f.write(data.encode("utf-8"))
    print(f"{filename}: {len(lines)} lines")


def countries():
    tr = translations("iso_3166-1")
    entries = {}
    for e in load("iso_3166-1", "3166-1"):
        # The everyday name where the package translates one ("Bolívia" rather than
        # "Bolíviai Többnemzetiségű Állam"), otherwise the translated short name. Names
        # the package leaves as they are (Aruba, Belgium) are the same in Hungarian.
        name = None
        if "common_name" in e:
            name = hungarian(tr, e["common_name"])
        if name is None:
            name = tr.gettext(e["name"])
        entries[e["alpha_2"]] = name
    for code, name in EXTRA_COUNTRIES.items():
        assert code not in entries, code
        entries[code] = name
    # Serbia and Montenegro, withdrawn in 2006, from the package's list of former countries.
    tr3 = translations("iso_3166-3")
    cs = [e for e in load("iso_3166-3", "3166-3") if e.get("alpha_4") == "CSXX"]
    assert len(cs) == 1
    cs_name = hungarian(tr3, cs[0]["name"])
    assert cs_name == "Szerbia és Montenegró", cs_name

    codes = sorted(entries)
    # CS follows CZ rather than standing in code order.
    codes.insert(codes.index("CZ") + 1, "CS")
    entries["CS"] = cs_name
    return [f"{c}\t{entries[c]}" for c in codes]


def currencies():
    tr = translations("iso_4217")
    english = {e["alpha_3"]: e["name"] for e in load("iso_4217", "4217")}
    lines = []
    for code in CURRENCY_CODES:
        name = CURRENCY_NAMES.get(code)
        if name is None and code in english:
            name = hungarian(tr, english[code])
        if name is None:
            sys.exit(f"no Hungarian name for currency {code}: add it to CURRENCY_NAMES")
        lines.append(f"{code}={name[0].upper()}{name[1:]}")
    return lines


# Hungarian collation: the digraphs are letters of their own (c < cs, z < zs); a long vowel
# equals its short one unless the words are otherwise equal; o < ö and u < ü.
ALPHABET = ["a", "b", "c", "cs", "d", "dz", "dzs", "e", "f", "g", "gy", "h", "i", "j", "k",
            "l", "ly", "m", "n", "ny", "o", "ö", "p", "q", "r", "s", "sz", "t", "ty", "u", "ü",
            "v", "w", "x", "y", "z", "zs"]
PRIMARY = {letter: i + 100 for i, letter in enumerate(ALPHABET)}
LONG = {"á": "a", "é": "e", "í": "i", "ó": "o", "ő": "ö", "ú": "u", "ű": "ü"}
DIGRAPHS = ["dzs", "cs", "dz", "gy", "ly", "ny", "sz", "ty", "zs"]


def collation_key(text):
    primary, secondary, tertiary = [], [], []
    i = 0
    while i < len(text):
        ch = text[i]
        low = ch.lower()
        accent = 0
        if low in LONG:
            low, accent = LONG[low], 1
        elif low not in PRIMARY and unicodedata.decomposition(low):
            base = unicodedata.normalize("NFD", low)[0]
            if base in PRIMARY:
                low, accent = base, 2
        unit, length = low, 1
        rest = text[i:].lower()
        for d in DIGRAPHS:
            # A doubled digraph (ssz, ccs, ggy) is written short: it counts as two.
            if rest.startswith(d[0] + d):
                unit, length = d, 1
                break
            if rest.startswith(d):
                unit, length = d, len(d)
                break
        if unit in PRIMARY:
            primary.append(PRIMARY[unit])
        elif ch.isdigit():
            primary.append(60 + int(ch))  # digits before letters
        elif ch.isalpha():
            primary.append(1000 + ord(low))  # letters of no Hungarian word: last
        else:
            primary.append(ord(ch))  # blanks and punctuation first
        secondary.append(accent)
        tertiary.append(0 if ch == ch.lower() else 1)
        i += length
    return (primary, secondary, tertiary)


def languages():
    tr = translations("iso_639-2")
    lines = []
    for e in load("iso_639-2", "639-2"):
        if "alpha_2" not in e:
            continue
        name = hungarian(tr, e["name"])
        if name is None:
            sys.exit(f"no Hungarian name for language {e['alpha_2']}")
        lines.append((name, e["alpha_2"]))
    lines.sort(key=lambda p: (collation_key(p[0]), p[1]))
    return [f"{name} [{code}]" for name, code in lines]


def main():
    os.makedirs(OUT, exist_ok=True)
    write_list("CountryCodesAll.txt", countries())
    write_list("ISO4217MoneyIDs.txt", currencies())
    write_list("ISO639Languages.txt", languages())


if __name__ == "__main__":
    main()
