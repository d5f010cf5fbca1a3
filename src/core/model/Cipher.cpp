/*
 * Turns bytes into the enciphered container and back, and builds the storage of keys and XML
 * documents on that. Saving runs from the document through its bytes and EncipherBytes to a
 * replaced file; loading runs back through DecipherBytes and DecodeStoredXML. The AES class
 * handles separate blocks, so the chaining is written out in the two container functions, which
 * must stay mirror images of each other. Failures are reported by exceptions, and the key is
 * passed in on each call.
 */
#include "core/model/Cipher.h"

#include "platform/rtl/Base64.h"
#include "platform/rtl/CodePage.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>

namespace tv {

namespace {

constexpr int BlockSize = 16;

QString InvalidFileFormat()
{
    return QStringLiteral("Invalid file format");
}

// Single-block AES-128; the container's chaining is done by the callers.
class TAesBlocks
{
public:
    // The context is a member, so it is freed even when this constructor throws. ECB takes no
    // initial vector, hence the null argument.
    TAesBlocks(const TDataFileKey &Key, bool Encrypt) : FCtx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free)
    {
        if (!FCtx || EVP_CipherInit_ex(FCtx.get(), EVP_aes_128_ecb(), nullptr, Key.Data(), nullptr, Encrypt ? 1 : 0) != 1)
            throw Exception(QStringLiteral("A titkosító nem indítható el."));
        // With padding on, deciphering would hold back the last block and Run would find the
        // length too short.
        EVP_CIPHER_CTX_set_padding(FCtx.get(), 0);
    }
    // Out and In hold Count whole blocks; they may be the same buffer.
    void Run(unsigned char *Out, const unsigned char *In, int Count)
    {
        // ECB carries nothing over between calls, so one object can serve a loop of single blocks
        // as well as one long run.
        int len = 0;
        if (EVP_CipherUpdate(FCtx.get(), Out, &len, In, Count * BlockSize) != 1 || len != Count * BlockSize)
            throw Exception(QStringLiteral("A titkosítás nem sikerült."));
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> FCtx;
};

void XorBlock(unsigned char *Target, const unsigned char *Other)
{
    for (int i = 0; i < BlockSize; ++i)
        Target[i] ^= Other[i];
}

unsigned char *Bytes(QByteArray &A)
{
    return reinterpret_cast<unsigned char *>(A.data());
}

const unsigned char *Bytes(const QByteArray &A)
{
    return reinterpret_cast<const unsigned char *>(A.constData());
}

QByteArray ReadWholeFile(const QString &FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("A fájl nem nyitható meg: %1 (%2)").arg(FileName, f.errorString()));
    // On a read error readAll still returns the bytes it got, so the error state is checked before
    // they are taken for the whole file.
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("A fájl nem olvasható: %1 (%2)").arg(FileName, f.errorString()));
    return data;
}

QString HexOfStream(QIODevice &Stream, QCryptographicHash::Algorithm Algorithm)
{
    QCryptographicHash hash(Algorithm);
    Stream.seek(0);
    hash.addData(&Stream);
    // toHex gives lower-case letters; digests are compared as text, so their case must be uniform.
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

QString Windows1250ToString(const QByteArray &Bytes)
{
    return FromWindows1250(Bytes);
}

QByteArray StringToWindows1250(const QString &S)
{
    return ToWindows1250(S);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Key

TDataFileKey::TDataFileKey(const QByteArray &Bytes)
{
    // The copy below takes Size bytes whatever the array holds, so the length must be settled
    // first.
    if (Bytes.size() != Size)
        throw ECipherError(QStringLiteral("Az adatfájlok kulcsa nem %1 bájt hosszú.").arg(Size));
    std::memcpy(FBytes.data(), Bytes.constData(), Size);
}

TDataFileKey TDataFileKey::Generate()
{
    TDataFileKey key;
    if (RAND_bytes(key.FBytes.data(), Size) != 1)
        throw Exception(QStringLiteral("Nem sikerült véletlen kulcsot előállítani."));
    return key;
}

QByteArray TDataFileKey::Bytes() const
{
    return QByteArray(reinterpret_cast<const char *>(FBytes.data()), Size);
}

// Creates the key if the file is absent, otherwise reads it. A failed creation is not yet an
// error: if the file exists by then, control falls through to the reading part and that key is
// used.
TDataFileKey ReadOrCreateKeyFile(const QString &FileName)
{
    if (!QFile::exists(FileName)) {
        const TDataFileKey key = TDataFileKey::Generate();
        QFile f(FileName);
        // NewOnly: a key another instance has just created is read, never replaced.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            const bool written = f.write(key.Bytes()) == TDataFileKey::Size && f.flush();
            f.close();
            if (!written) {
                // A partly written key left behind would be found at the next call and refused for
                // its length, so it is removed.
                f.remove();
                throw Exception(QStringLiteral("Az adatfájlok kulcsa nem írható: %1").arg(FileName));
            }
            return key;
        }
        // Still no file, so the open failed for a reason other than an existing key.
        if (!QFile::exists(FileName))
            throw Exception(QStringLiteral("Az adatfájlok kulcsa nem hozható létre: %1 (%2)").arg(FileName, f.errorString()));
    }
    const QByteArray bytes = ReadWholeFile(FileName);
    if (bytes.size() != TDataFileKey::Size)
        throw Exception(QStringLiteral("Az adatfájlok kulcsát tartalmazó fájl hibás (%1 bájtnak kell lennie): %2")
                            .arg(TDataFileKey::Size)
                            .arg(FileName));
    return TDataFileKey(bytes);
}

// ---------------------------------------------------------------------------------------
// Container

QByteArray EncipherBytes(const QByteArray &Plain, const TDataFileKey &Key, const QByteArray &HeaderBlock)
{
    if (HeaderBlock.size() != BlockSize)
        throw ECipherError(QStringLiteral("A fejlécblokk nem 16 bájt hosszú."));
    // For 20 bytes of plaintext full is 1 and rest is 4, which gives 16 * 3 = 48 bytes: header,
    // one full block and the last block. A multiple of 16 still gets a last block, with a count of
    // 0.
    const qsizetype full = Plain.size() / BlockSize;
    const int rest = int(Plain.size() % BlockSize);

    QByteArray out(BlockSize * (full + 2), '\0');
    unsigned char *o = Bytes(out);
    std::memcpy(o, HeaderBlock.constData(), BlockSize);
    std::memcpy(o + BlockSize, Plain.constData(), size_t(Plain.size()));
    // The rest is at most 15 bytes, so the last byte of the final block is free for the count.
    // With 20 bytes, the text ends at offset 35, offsets 36 to 46 stay zero and offset 47 holds 4.
    o[BlockSize * (full + 2) - 1] = static_cast<unsigned char>(rest);

    TAesBlocks aes(Key, true);
    aes.Run(o, o, 1);
    // Must run forwards: each block is mixed with the block before it, which has to be ciphertext
    // by then. Block 1 takes the enciphered header, so a different header changes all the blocks
    // after it.
    for (qsizetype i = 1; i < full + 2; ++i) {
        unsigned char *block = o + BlockSize * i;
        XorBlock(block, block - BlockSize);
        aes.Run(block, block, 1);
    }
    return out;
}

QByteArray DecipherBytes(const QByteArray &Data, const TDataFileKey &Key)
{
    const qsizetype blocks = Data.size() / BlockSize;
    // The smallest container is a header and a last block, 32 bytes. Below that there would be no
    // count byte to read.
    if (blocks < 2)
        throw ECipherError(InvalidFileFormat());
    // Decipher every data block in one go, then undo the chaining with the stored
    // ciphertext of the block before.
    QByteArray plain(Data.constData() + BlockSize, BlockSize * (blocks - 1));
    TAesBlocks aes(Key, false);
    aes.Run(Bytes(plain), Bytes(plain), int(blocks - 1));
    const unsigned char *c = Bytes(Data);
    unsigned char *p = Bytes(plain);
    // Data block i follows stored block i, so equal indexes pair each block with its predecessor's
    // ciphertext. Data itself is left untouched; deciphering was done in a copy.
    for (qsizetype i = 0; i < blocks - 1; ++i)
        XorBlock(p + BlockSize * i, c + BlockSize * i);
    // The count is the last deciphered byte. For 48 stored bytes, blocks is 3 and plain has 32
    // bytes, so the count is at offset 31; a value of 4 cuts the result to 16 + 4 = 20 bytes.
    const int rest = p[BlockSize * (blocks - 1) - 1];
    if (rest >= BlockSize)
        throw ECipherError(InvalidFileFormat());
    plain.truncate(BlockSize * (blocks - 2) + rest);
    return plain;
}

void EncryptStringToFile(const QByteArray &Text, const QString &FileName, const TDataFileKey &Key)
{
    QByteArray header(BlockSize, '\0');
    if (RAND_bytes(Bytes(header), BlockSize) != 1)
        throw Exception(QStringLiteral("Nem sikerült véletlen fejlécblokkot előállítani."));
    // The random header makes two savings of the same text differ in every block, not just the
    // first.
    const QByteArray data = EncipherBytes(Text, Key, header);
    QSaveFile f(FileName);
    // Unbuffered: a short write (full disk) must show here, before commit; a buffered
    // one is flushed inside commit, which then replaces the file with the truncated
    // temporary all the same.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(data) != data.size() || !f.commit())
        throw Exception(QStringLiteral("A fájl nem írható: %1 (%2)").arg(FileName, f.errorString()));
}

void DecryptFileToStream(const QString &FileName, QIODevice &Stream, const TDataFileKey &Key)
{
    // The whole file is deciphered before the stream is touched, so an unreadable file leaves the
    // stream as it was.
    const QByteArray plain = DecipherBytes(ReadWholeFile(FileName), Key);
    Stream.seek(0);
    if (Stream.write(plain) != plain.size())
        throw Exception(QStringLiteral("A visszafejtett adat nem írható: %1").arg(Stream.errorString()));
    Stream.seek(0);
}

// ---------------------------------------------------------------------------------------
// XML documents

QString DecodeStoredXML(const QByteArray &Bytes)
{
    // The pattern is anchored at the start and cannot run past the first ">", so the same words
    // further down in the document do not count.
    static const QRegularExpression declaredLatin2(
        QStringLiteral("^<\\?xml[^>]*?encoding\\s*=\\s*[\"']ISO-8859-2[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    // The declaration is ASCII in every encoding these files were written in.
    const QString head = QString::fromLatin1(Bytes.left(200));
    if (declaredLatin2.match(head).hasMatch())
        return Windows1250ToString(Bytes);
    // Stateless makes a character cut off at the end an error instead of input kept for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(Bytes);
    // Windows-1250 accented letters seldom form valid UTF-8: the byte E1 for "á" followed by a
    // plain letter is already an error, and the text is then read in the old code page.
    if (utf8.hasError())
        return Windows1250ToString(Bytes);
    return text;
}

IXMLDocument LoadEncipheredXML(const QString &FileName, const TDataFileKey &Key)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    DecryptFileToStream(FileName, stream, Key);
    IXMLDocument doc = IXMLDocument::LoadFromXML(DecodeStoredXML(stream.data()));
    // A document read from an old file may still carry its former declaration; from here on it
    // states the encoding it will be written in.
    doc.SetEncoding(QStringLiteral("UTF-8"));
    return doc;
}

void SaveEncipheredXML(const IXMLDocument &Doc, const QString &FileName, const TDataFileKey &Key)
{
    IXMLDocument doc = Doc;
    doc.SetEncoding(QStringLiteral("UTF-8"));
    // The bytes must be UTF-8, or DecodeStoredXML would misread them at the next load; that is why
    // the encoding is set first.
    EncryptStringToFile(doc.SaveToBytes(TXMLIndent::None), FileName, Key);
}

// ---------------------------------------------------------------------------------------
// Digests and Base64

QString MD5HexOfStream(QIODevice &Stream)
{
    return HexOfStream(Stream, QCryptographicHash::Md5);
}

QString MD5HexOfFile(const QString &FileName)
{
    // Reads the file into memory first, so that an unreadable file raises instead of giving the
    // digest of no bytes.
    return QString::fromLatin1(QCryptographicHash::hash(ReadWholeFile(FileName), QCryptographicHash::Md5).toHex().toUpper());
}

QString SHA1HexOfStream(QIODevice &Stream)
{
    return HexOfStream(Stream, QCryptographicHash::Sha1);
}

QString Base64EncodeString(const QString &S)
{
    // Encodes the code page's bytes, not UTF-8: "á" goes in as the single byte E1 and gives
    // "4Q==".
    return QString::fromLatin1(StringToWindows1250(S).toBase64());
}

QString Base64DecodeString(const QString &S)
{
    // Letters outside Latin-1 become "?", which the strict decoder rejects as well.
    const std::optional<QByteArray> decoded = DecodeBase64(S.toLatin1());
    if (!decoded)
        throw Exception(QStringLiteral("Érvénytelen Base64 szöveg."));
    return Windows1250ToString(*decoded);
}

} // namespace tv
