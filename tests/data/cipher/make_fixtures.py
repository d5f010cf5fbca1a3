#!/usr/bin/env python3
"""Builds the enciphered fixtures with the openssl command-line tool, independently of
the program's own cipher code: every AES block operation is `openssl enc -aes-128-ecb
-nopad`, the chaining and the final block are done here.

Run from this folder: python3 make_fixtures.py
"""
import subprocess

KEY = bytes.fromhex("2b7e151628aed2a6abf7158809cf4f3c")
HEADER = bytes.fromhex("000102030405060708090a0b0c0d0e0f")


def aes(block, key):
    assert len(block) == 16
    return subprocess.run(
        ["openssl", "enc", "-aes-128-ecb", "-nopad", "-K", key.hex()],
        input=block, capture_output=True, check=True).stdout


def xor(a, b):
    return bytes(x ^ y for x, y in zip(a, b))


def encipher(plain, key, header, count=None):
    out = [aes(header, key)]
    full = len(plain) // 16
    for i in range(full):
        out.append(aes(xor(plain[16 * i:16 * i + 16], out[-1]), key))
    rest = plain[16 * full:]
    last = rest + bytes(15 - len(rest)) + bytes([len(rest) if count is None else count])
    out.append(aes(xor(last, out[-1]), key))
    return b"".join(out)


plain = "Tarvello kulcsteszt!".encode("ascii")  # one full block and four bytes
with open("known-answer.txt", "w") as f:
    f.write("# AES-128 blocks computed with openssl enc -aes-128-ecb -nopad (make_fixtures.py)\n")
    f.write("key=%s\nheader=%s\nplaintext=%s\nfile=%s\n"
            % (KEY.hex(), HEADER.hex(), plain.hex(), encipher(plain, KEY, HEADER).hex()))

# A file whose final block claims 16 remaining bytes.
with open("bad-count.dat", "wb") as f:
    f.write(encipher(b"", KEY, HEADER, count=16))

# A settings file as the earlier program wrote it: 2018 layout, declared ISO-8859-2,
# its bytes in the Windows-1250 code page (0x8A for the letter S with caron).
SETTINGS_KEY = bytes.fromhex("6b1f0e9c3a5d47e2b8c0f1a29d3e4c57")
old = ('<?xml version="1.0" encoding="ISO-8859-2"?>\r\n'
       '<Tarvello Verzió="4.10.3.0"><Ügyvédek><Ügyvéd><Név>Dr. Őrsi Ágnes Škoda Łukasz</Név>'
       '<Kamara><Név>Budapesti Ügyvédi Kamara</Név>'
       '<KamaraiNyilvántartásiSzám>1234</KamaraiNyilvántartásiSzám></Kamara>'
       '<Belépés>2001-02-03</Belépés></Ügyvéd></Ügyvédek></Tarvello>\r\n').encode("cp1250")
with open("../settings/test.key", "wb") as f:
    f.write(SETTINGS_KEY)
with open("../settings/tarvello-2018.dat", "wb") as f:
    f.write(encipher(old, SETTINGS_KEY, bytes.fromhex("f0e1d2c3b4a5968778695a4b3c2d1e0f")))
