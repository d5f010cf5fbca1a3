/*
 * Parses an INI text once, in the constructor, into a list of sections with their entries, which
 * the lookups then search from the front. Repeated headings feed one section, so section names are
 * unique in the list, while repeated entries are all kept and the readers take the first.
 */
#include "platform/rtl/IniText.h"

namespace tv {

TIniText::TIniText(const QString &Text)
{
    QString text = Text;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    TSection *current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // A heading seen before reopens its section: entries under a second "[A]" or "[a]"
            // join the first.
            current = nullptr;
            for (auto &s : FSections)
                if (s.Name.compare(name, Qt::CaseInsensitive) == 0)
                    current = &s;
            if (!current) {
                FSections.append({name, {}});
                // Taken after the append, which may move the list's elements.
                current = &FSections.last();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Entries before the first heading and those without a name ("=x") are dropped; "a=b=c"
        // splits at the first "=" into "a" and "b=c".
        if (!current || eq <= 0)
            continue;
        current->Entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
}

const TIniText::TSection *TIniText::Find(const QString &Section) const
{
    for (const auto &s : FSections)
        if (s.Name.compare(Section, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QString TIniText::ReadString(const QString &Section, const QString &Name, const QString &Default) const
{
    if (const TSection *s = Find(Section))
        for (const auto &e : s->Entries)
            if (e.Name.compare(Name, Qt::CaseInsensitive) == 0)
                return e.Value;
    return Default;
}

bool TIniText::SectionExists(const QString &Section) const
{
    return Find(Section) != nullptr;
}

QStringList TIniText::Sections() const
{
    QStringList names;
    for (const auto &s : FSections)
        names.append(s.Name);
    return names;
}

QStringList TIniText::Names(const QString &Section) const
{
    QStringList names;
    if (const TSection *s = Find(Section))
        for (const auto &e : s->Entries)
            if (!names.contains(e.Name, Qt::CaseInsensitive))
                names.append(e.Name);
    return names;
}

} // namespace tv
