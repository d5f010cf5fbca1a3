#!/usr/bin/env python3
"""Writes the RTF templates of the side documents from their declarative source.

Usage: gen-templates.py SOURCE OUTDIR    writes OUTDIR/<NAME> (RTF) and OUTDIR/<NAME>.txt
       gen-templates.py --list SOURCE    prints the template names, one a line

SOURCE is a file or a folder, whose *.txt files are read in name order as one source
(a block of one file may be taken in by a template of another).

The source (UTF-8) is made of sections:

  [block NAME]        paragraphs that templates and other blocks take in
  [template NAME]     one template: "use BLOCK" lines and "set key = words" lines;
                      the blocks' "{{key}}" are the template's words; a "fragment" line
                      makes it paragraphs alone, without the document's head and end,
                      for the program to put into another template

Inside a block, a line that starts with "." opens a paragraph: ".l", ".c", ".r" or ".j"
(alignment), optionally followed by the font size in half points and "+" for space
after ("c32+"). A line starting with blanks continues the paragraph (joined by a blank);
"include NAME" takes in another block. Within text: **bold**, //italic//, __underline__,
{tab}, {br} (line break), {rtf:RAW|PLAIN} (RAW, which may hold braces but no "|",
written as it stands, PLAIN in the text version), {{key}}. Placeholders are written
with their letters: <cjLakóhelyIrsz>.

Font 0 is the text's, font 1 the Symbol font of bullets. The RTF is 7-bit: code-page-1250 letters as lower-case "\\'hh", others as "\\uN?".
"""

import re
import sys
from pathlib import Path

HEADER = (
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038"
    "{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f1\\ftech\\fcharset2\\fprq2 Symbol;}}\n"
    "{\\*\\generator Tarvello}\n"
    "\\paperw11907\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418\\widowctrl\n"
    "{\\footer\\qc{\\endash  {\\field{\\*\\fldinst {PAGE}}{\\fldrslt {Refresh >F9<}}} \\endash}\\par}\n"
)


def escape_char(ch):
    o = ord(ch)
    if ch in "\\{}":
        return "\\" + ch
    if 0x20 <= o < 0x7F:
        return ch
    try:
        b = ch.encode("cp1250")
        if len(b) == 1 and b[0] >= 0x80:
            return "\\'%02x" % b[0]
    except UnicodeEncodeError:
        pass
    units = ch.encode("utf-16-le")
    out = ""
    for i in range(0, len(units), 2):
        u = units[i] | (units[i + 1] << 8)
        if u >= 0x8000:
            u -= 0x10000
        out += "\\u%d?" % u
    return out


def escape(text):
    return "".join(escape_char(c) for c in text)


def read_source(path):
    path = Path(path)
    files = sorted(path.glob("*.txt")) if path.is_dir() else [path]
    return Source([(f.name, f.read_text(encoding="utf-8")) for f in files])


class Source:
    def __init__(self, files):
        self.blocks = {}
        self.templates = {}
        for fname, text in files:
            self.read(fname, text)

    def read(self, fname, text):
        current = None
        for n, raw in enumerate(text.splitlines(), 1):
            lineno = "%s:%d" % (fname, n)
            line = raw.rstrip()
            if not line or line.lstrip().startswith("#"):
                continue
            m = re.fullmatch(r"\[(block|template) ([A-Za-z0-9_\-]+)\]", line)
            if m:
                kind, name = m.groups()
                current = []
                target = self.blocks if kind == "block" else self.templates
                if name in target:
                    sys.exit("%s: %s %s twice" % (lineno, kind, name))
                target[name] = current
                continue
            if current is None:
                sys.exit("%s: text outside a section" % lineno)
            current.append((lineno, line))

    def template_vars(self, name):
        uses, words, fragment = [], {}, False
        for lineno, line in self.templates[name]:
            if line.strip() == "fragment":
                fragment = True
                continue
            m = re.fullmatch(r"use ([A-Za-z0-9_\-]+)", line.strip())
            if m:
                uses.append(m.group(1))
                continue
            m = re.fullmatch(r"set ([A-Za-z0-9_]+) =\s*(.*)", line.strip())
            if m:
                words[m.group(1)] = m.group(2)
                continue
            sys.exit("%s: not a template line: %s" % (lineno, line))
        return uses, words, fragment

    def paragraphs(self, block, words, seen=()):
        if block not in self.blocks:
            sys.exit("no block %s" % block)
        if block in seen:
            sys.exit("block %s takes itself in" % block)
        result = []
        for lineno, line in self.blocks[block]:
            if line.startswith("include "):
                result.extend(self.paragraphs(line.split()[1], words, seen + (block,)))
                continue
            if line.startswith("."):
                m = re.match(r"\.([lcrj])(\d*)(\+?)(?: (.*))?$", line)
                if not m:
                    sys.exit("%s: bad paragraph: %s" % (lineno, line))
                align, size, after, text = m.groups()
                result.append([align, int(size) if size else 24, bool(after), text or "", lineno])
                continue
            if line.startswith(" ") and result:
                result[-1][3] += " " + line.strip()
                continue
            sys.exit("%s: neither a paragraph nor its continuation: %s" % (lineno, line))
        # Words last, so that a block can hold a template's words.
        for p in result:
            def word(m, lineno=p[4]):
                if m.group(1) not in words:
                    sys.exit("%s: no word {{%s}}" % (lineno, m.group(1)))
                return words[m.group(1)]
            # An empty word leaves no double blank; raw RTF keeps its blanks.
            text = re.sub(r"\{\{([A-Za-z0-9_]+)\}\}", word, p[3])
            parts = re.split(r"(\{rtf:[^|}]*\|[^}]*\})", text)
            p[3] = "".join(t if i % 2 else re.sub(r" {2,}", " ", t) for i, t in enumerate(parts))
        return result


TOKEN = re.compile(r"\*\*|//|__|\{tab\}|\{br\}|\{rtf:([^|]*)\|([^}]*)\}|<{1,2}[^<>\s]+>{1,2}")


def render(text, lineno):
    """The paragraph's RTF and plain text."""
    rtf, plain = [], []
    state = {"**": False, "//": False, "__": False}
    codes = {"**": ("\\b ", "\\b0 "), "//": ("\\i ", "\\i0 "), "__": ("\\ul ", "\\ulnone ")}
    pos = 0
    for m in TOKEN.finditer(text):
        rtf.append(escape(text[pos:m.start()]))
        plain.append(text[pos:m.start()])
        tok = m.group(0)
        if tok in codes:
            state[tok] = not state[tok]
            rtf.append(codes[tok][0 if state[tok] else 1])
        elif tok == "{tab}":
            rtf.append("\\tab ")
            plain.append("\t")
        elif tok == "{br}":
            rtf.append("\\line ")
            plain.append("\n")
        elif tok.startswith("{rtf:"):
            rtf.append(m.group(1))
            plain.append(m.group(2))
        else:
            # A placeholder: letters escaped, the angle brackets kept.
            rtf.append(escape(tok))
            plain.append(tok)
        pos = m.end()
    rtf.append(escape(text[pos:]))
    plain.append(text[pos:])
    if any(state.values()):
        sys.exit("%s: an emphasis is left open" % lineno)
    if re.search(r"[<>]", re.sub(r"<{1,2}[^<>\s]+>{1,2}", "", "".join(plain))):
        sys.exit("%s: a '<' that opens no placeholder" % lineno)
    return "".join(rtf), "".join(plain)


def build(source, name):
    uses, words, fragment = source.template_vars(name)
    paragraphs = []
    for block in uses:
        paragraphs.extend(source.paragraphs(block, words))
    rtf_lines = [] if fragment else [HEADER.rstrip("\n")]
    plain_lines = []
    for align, size, after, text, lineno in paragraphs:
        body, plain = render(text, lineno)
        spacing = "\\sa240" if after else "\\sa0"
        rtf_lines.append("\\pard\\plain\\q%s%s\\f0\\fs%d %s\\par" % (align, spacing, size, body))
        plain_lines.append(plain)
    if not fragment:
        rtf_lines.append("}")
    rtf = "\r\n".join(rtf_lines) + "\r\n"
    rtf.encode("ascii")
    return rtf, "\n".join(plain_lines) + "\n"


def main(argv):
    if len(argv) == 3 and argv[1] == "--list":
        src = read_source(argv[2])
        print("\n".join(n.upper() for n in src.templates))
        return 0
    if len(argv) != 3:
        sys.exit(__doc__)
    src = read_source(argv[1])
    out = Path(argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for name in src.templates:
        rtf, plain = build(src, name)
        (out / name.upper()).write_bytes(rtf.encode("ascii"))
        (out / (name.upper() + ".txt")).write_bytes(plain.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
