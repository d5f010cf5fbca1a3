#pragma once

// The program's own data files (settings, client base) are kept enciphered with
// AES-128 under one 16-byte data-file key of the installation. The container:
//   block 0      a header block of fresh random bytes, enciphered alone; readers
//                never decipher it, its stored bytes chain the first data block;
//   blocks 1..k  the plaintext's full 16-byte blocks, CBC-chained;
//   last block   the remaining 0..15 bytes, zero filled, byte 15 = their count.
// So a file is always 32 + 16 * (n / 16) bytes long, an empty plaintext included.
// The XML documents stored this way are enciphered as UTF-8 with a UTF-8
// declaration; files of earlier versions are read in the code page they were
// really written in (see LoadEncipheredXML).
//
// Also here: the MD5 / SHA-1 digests that the settings store and the update cycle
// compare, and Base64 of strings in the Windows-1250 code page.

#include "platform/rtl/Exception.h"
#include "platform/xml/XMLDoc.h"

#include <QByteArray>
#include <QString>

#include <array>

class QIODevice;

namespace tv {

// A data file that is not in the container format.
class ECipherError : public Exception
{
public:
    using Exception::Exception;
};

// The 16-byte key of the data files.
class TDataFileKey
{
public:
    static constexpr int Size = 16;
    // Raises ECipherError unless Bytes holds exactly 16 bytes.
    explicit TDataFileKey(const QByteArray &Bytes);
    // 16 fresh bytes from the system's cryptographic random source.
    static TDataFileKey Generate();
    QByteArray Bytes() const;
    const unsigned char *Data() const { return FBytes.data(); }

private:
    TDataFileKey() = default;
    std::array<unsigned char, Size> FBytes{};
};

// The key kept in FileName; when the file does not exist it is created with a fresh
// key, readable and writable by its owner only. Raises Exception when the file cannot
// be read or created, or does not hold exactly 16 bytes (a key is never replaced
// silently: files written with it would become unreadable).
TDataFileKey ReadOrCreateKeyFile(const QString &FileName);

// The container of Plain, with HeaderBlock (16 bytes) as the header's plaintext.
// Writers pass fresh random bytes; a fixed block is for checking known answers.
QByteArray EncipherBytes(const QByteArray &Plain, const TDataFileKey &Key, const QByteArray &HeaderBlock);
// The plaintext of a container; bytes after the last full block are ignored.
// Raises ECipherError("Invalid file format") for fewer than two blocks or a final
// count above 15.
QByteArray DecipherBytes(const QByteArray &Data, const TDataFileKey &Key);

// Writes the bytes of Text enciphered, with a fresh header block, through a temporary
// file renamed over FileName, so a failed write leaves the previous file whole.
// Raises Exception when the file cannot be written.
void EncryptStringToFile(const QByteArray &Text, const QString &FileName, const TDataFileKey &Key);
// Deciphers FileName into Stream (open for writing, normally empty) from position 0
// and moves Stream back to position 0. Raises Exception when the file cannot be
// opened and ECipherError when it is not in the container format. Deciphering with
// another key gives no error by itself: the caller's parser rejects the garbage.
void DecryptFileToStream(const QString &FileName, QIODevice &Stream, const TDataFileKey &Key);

// The text of enciphered XML bytes in the encoding they were really written in:
// earlier versions wrote the Windows-1250 code page, declared "ISO-8859-2" (whose
// letters differ, e.g. at 0x8A), so such a declaration, or bytes that are not valid
// UTF-8, are read as Windows-1250; anything else as UTF-8.
QString DecodeStoredXML(const QByteArray &Bytes);
// Deciphers FileName and parses it (decoded as above); the document's encoding is
// set to UTF-8, the form it is saved in. Raises what DecryptFileToStream raises, and
// EXMLDocError when the plaintext is not XML.
IXMLDocument LoadEncipheredXML(const QString &FileName, const TDataFileKey &Key);
// Sets the document's encoding to UTF-8 and writes its unindented serialisation with
// EncryptStringToFile.
void SaveEncipheredXML(const IXMLDocument &Doc, const QString &FileName, const TDataFileKey &Key);

// Digests as upper-case hexadecimal text, two digits a byte. The stream ones read
// from position 0 to the end.
QString MD5HexOfStream(QIODevice &Stream);
QString MD5HexOfFile(const QString &FileName); // raises Exception when it cannot be read
QString SHA1HexOfStream(QIODevice &Stream);

// Base64 (standard alphabet, "=" padding, no line breaks) of the Windows-1250 bytes of
// S, and back. Base64DecodeString raises Exception on text that is not Base64.
QString Base64EncodeString(const QString &S);
QString Base64DecodeString(const QString &S);

} // namespace tv
