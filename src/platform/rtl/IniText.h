#pragma once

// A read-only INI text: "[section]" lines and "name=value" entries, names of sections
// and entries compared without regard to case, the first of equal names winning, as the
// Windows profile routines read them. Lines starting with ";" and lines without "=" are
// skipped; names and values are trimmed. The caller decodes the bytes.

#include <QList>
#include <QString>
#include <QStringList>

namespace tv {

class TIniText
{
public:
    TIniText() = default;
    explicit TIniText(const QString &Text);

    // The value, or Default when the section or the entry is missing.
    QString ReadString(const QString &Section, const QString &Name, const QString &Default = QString()) const;
    bool SectionExists(const QString &Section) const;
    QStringList Sections() const;
    // The entry names of a section, in file order.
    QStringList Names(const QString &Section) const;

private:
    struct TEntry
    {
        QString Name;
        QString Value;
    };
    struct TSection
    {
        QString Name;
        QList<TEntry> Entries;
    };
    const TSection *Find(const QString &Section) const;
    QList<TSection> FSections;
};

} // namespace tv
