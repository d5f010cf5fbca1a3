#pragma once

// The line list a generated RTF document is written into: writers only append; one entry
// is one paragraph, a few paragraphs, or a control sequence alone. The file is the
// entries, each followed by CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tv::rtf {

class TLoRtfLines
{
public:
    void Add(const QString &Entry) { FEntries.append(Entry); }
    TLoRtfLines &operator<<(const QString &Entry)
    {
        Add(Entry);
        return *this;
    }
    qsizetype Count() const { return FEntries.size(); }
    bool IsEmpty() const { return FEntries.isEmpty(); }
    const QStringList &Entries() const { return FEntries; }
    // The file's bytes: every entry and CR LF, in Windows-1250 (the entries are ASCII).
    QByteArray Bytes() const;

private:
    QStringList FEntries;
};

} // namespace tv::rtf
