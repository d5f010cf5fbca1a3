/*
 * Keeps a list of recently used file names, newest first, and mirrors it as actions in a menu
 * below an anchor action. Methods that change the list end in Changed, which rebuilds the menu
 * unless FUpdating holds it back. A rebuild throws away the old actions and makes new ones, each
 * carrying its list index, and a click travels from that index through MenuItemClick and DoClick
 * to the OnClick callback. The list can be stored as a section of an INI file or as a plain text
 * file with one name per line.
 */
#include "shell/MRUfiles.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/IniText.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

namespace tv::shell {

namespace {

// A file that cannot be opened reads as empty. A missing INI file thus loads as an empty list, and
// a first save starts from nothing.
QByteArray ReadBytes(const QString &FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// QSaveFile writes to a temporary file and replaces the target on commit, so when a step fails and
// this throws, the earlier file is still there.
void WriteBytes(const QString &FileName, const QByteArray &Bytes)
{
    QSaveFile f(FileName);
    // Unbuffered: a buffered QSaveFile can miss a short write and commit a truncated file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(Bytes) != Bytes.size() || !f.commit())
        throw Exception(QStringLiteral("A fájl nem írható: %1 (%2)").arg(FileName, f.errorString()));
}

// The name of a "[section]" line, or a null string for any other line.
QString SectionName(const QString &Line)
{
    const QString line = Line.trimmed();
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
        return line.mid(1, line.size() - 2).trimmed();
    return {};
}

} // namespace

TMRUFiles::TMRUFiles(QObject *Owner) : QObject(Owner) {}

TMRUFiles::~TMRUFiles()
{
    RemoveItems();
}

void TMRUFiles::Changed()
{
    if (FUpdating == 0)
        RebuildMenu();
}

// Moves a known name to the front instead of listing it twice, and makes room before it prepends.
// With FMaxEntries 4 and the list a, b, c, d, adding e drops d and gives e, a, b, c; adding c
// drops nothing and gives c, a, b, d.
void TMRUFiles::Add(const QString &FileName)
{
    if (FileName.isEmpty())
        return;
    FFiles.removeOne(FileName);
    while (!FFiles.isEmpty() && FFiles.size() >= FMaxEntries)
        FFiles.removeAt(qMin<qsizetype>(FMaxEntries - 1, FFiles.size() - 1));
    if (FMaxEntries > 0)
        FFiles.prepend(FileName);
    Changed();
}

void TMRUFiles::Remove(const QString &FileName)
{
    if (!FileName.isEmpty() && FFiles.removeOne(FileName))
        Changed();
}

// An empty old name makes this an Add and an empty new name a Remove. Otherwise the entry keeps
// its position, and an old name that is not listed changes nothing.
void TMRUFiles::Rename(const QString &OldName, const QString &NewName)
{
    if (OldName == NewName)
        return;
    if (OldName.isEmpty()) {
        Add(NewName);
        return;
    }
    if (NewName.isEmpty()) {
        Remove(OldName);
        return;
    }
    const qsizetype i = FFiles.indexOf(OldName);
    if (i >= 0) {
        FFiles[i] = NewName;
        Changed();
    }
}

// Keys are FPrefix with 1, 2, 3 and so on, and reading stops at the first missing or empty one:
// with 1, 2 and 4 present, the fourth is not read. Repeated names are taken once, at their first
// place.
void TMRUFiles::LoadFromIni(const QString &FileName, const QString &Section)
{
    const TIniText ini(QString::fromUtf8(ReadBytes(FileName)));
    FFiles.clear();
    for (int n = 1; n <= FMaxEntries; ++n) {
        const QString name = ini.ReadString(Section, FPrefix + QString::number(n));
        if (name.isEmpty())
            break;
        if (!FFiles.contains(name))
            FFiles.append(name);
    }
    Changed();
}

void TMRUFiles::SaveToIni(const QString &FileName, const QString &Section) const
{
    // Other sections of the file stay as they were; the section is written where it was,
    // or at the end.
    const QStringList lines = QString::fromUtf8(ReadBytes(FileName)).remove(QChar(0xFEFF)).split(QLatin1Char('\n'));
    QStringList section{QLatin1Char('[') + Section + QLatin1Char(']')};
    for (qsizetype n = 0; n < FFiles.size(); ++n)
        section.append(FPrefix + QString::number(n + 1) + QLatin1Char('=') + FFiles.at(n));
    QStringList out;
    // inSection is true from a header that matches, ignoring case, to the next header of another
    // name. Old lines in between are dropped, as the new section has already been put in their
    // place. Should the section occur twice, written keeps the new text from going in again.
    bool inSection = false;
    bool written = false;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString name = SectionName(line);
        if (!name.isNull()) {
            inSection = name.compare(Section, Qt::CaseInsensitive) == 0;
            if (inSection && !written) {
                out.append(section);
                written = true;
            }
            if (inSection)
                continue;
        }
        if (!inSection && !(line.isEmpty() && out.isEmpty()))
            out.append(line);
    }
    // Trailing blank lines go, so that repeated saves do not lengthen the file; the join below
    // adds the one final line end.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    if (!written)
        out.append(section);
    WriteBytes(FileName, (out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// Unlike LoadFromIni, a file that cannot be opened throws, and it does so before the list is
// cleared, so the current entries survive. Text mode turns the CR LF pairs written by SaveToFile
// into plain LF for the split.
void TMRUFiles::LoadFromFile(const QString &FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception(QStringLiteral("A fájl nem olvasható: %1 (%2)").arg(FileName, f.errorString()));
    FFiles.clear();
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        FFiles.append(line);
    Changed();
}

void TMRUFiles::SaveToFile(const QString &FileName) const
{
    QString text;
    for (const QString &name : FFiles)
        text += name + QStringLiteral("\r\n");
    WriteBytes(FileName, text.toUtf8());
}

// Lowering the limit cuts the oldest names from the end; a negative value is ignored.
void TMRUFiles::SetMaxEntries(int Value)
{
    if (Value == FMaxEntries || Value < 0)
        return;
    FMaxEntries = Value;
    while (FFiles.size() > FMaxEntries)
        FFiles.removeLast();
    Changed();
}

// Alters how entries look and not the list, so it calls RebuildMenu directly and does not wait for
// FUpdating.
void TMRUFiles::SetNumbered(bool Value)
{
    if (Value != FNumbered) {
        FNumbered = Value;
        RebuildMenu();
    }
}

void TMRUFiles::SetFullPath(bool Value)
{
    if (Value != FFullPath) {
        FFullPath = Value;
        RebuildMenu();
    }
}

void TMRUFiles::SetHint(const QString &Value)
{
    if (Value != FHint) {
        FHint = Value;
        RebuildMenu();
    }
}

void TMRUFiles::SetMenuItem(QMenu *Menu, QAction *Anchor)
{
    if (Menu == FMenu && Anchor == FMenuItem)
        return;
    RemoveItems();
    FMenu = Menu;
    FMenuItem = Anchor;
    RebuildMenu();
}

// Deleting an action also takes it out of the menu. The guarded pointers turn null if an action
// was destroyed elsewhere, and deleting null does nothing.
void TMRUFiles::RemoveItems()
{
    for (const QPointer<QAction> &item : std::as_const(FItems))
        delete item.data();
    FItems.clear();
}

void TMRUFiles::RebuildMenu()
{
    RemoveItems();
    if (!FMenu || !FMenuItem)
        return;
    // Read after RemoveItems, so the action following the anchor is never one of the items just
    // deleted. When the anchor is last, before stays null and insertAction appends.
    const QList<QAction *> actions = FMenu->actions();
    const qsizetype anchor = actions.indexOf(FMenuItem.data());
    if (anchor < 0)
        return;
    // Each new item goes right after the anchor, so inserting from the oldest leaves the
    // newest on top.
    QAction *before = anchor + 1 < actions.size() ? actions.at(anchor + 1) : nullptr;
    for (qsizetype i = FFiles.size() - 1; i >= 0; --i) {
        const QString &full = FFiles.at(i);
        QString text = FFullPath ? full : QFileInfo(full).fileName();
        // A single ampersand would mark a shortcut letter in a menu caption, so those in a file
        // name are doubled before the numbering adds its own.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QString caption;
        if (!FNumbered)
            caption = text;
        else if (i < 10)
            caption = QStringLiteral("&%1 %2").arg(i + 1).arg(text);
        else
            caption = QStringLiteral("  ") + text;
        auto *item = new QAction(caption, this);
        QString hint = FHint;
        // The full path replaces "%s" even when the caption shows just the file name.
        hint.replace(QStringLiteral("%s"), full);
        item->setStatusTip(hint);
        item->setData(int(i));
        // The callback gets the action before it is inserted, with caption, hint and index already
        // set, so it can still adjust them.
        DoMenuItem(int(i), item);
        connect(item, &QAction::triggered, this, [this, item] { MenuItemClick(item); });
        FMenu->insertAction(before, item);
        before = item;
        FItems.append(item);
    }
    // By now before is the newest entry, so the separator lands between the anchor and the list:
    // anchor, separator, newest to oldest, then the rest of the menu.
    if (!FFiles.isEmpty()) {
        auto *separator = new QAction(this);
        separator->setSeparator(true);
        FMenu->insertAction(before, separator);
        FItems.append(separator);
    }
}

void TMRUFiles::MenuItemClick(QAction *Item)
{
    if (Item)
        DoClick(Item->data().toInt());
}

// The range check matters because the list can shrink while FUpdating keeps the old menu items,
// leaving an index past the end.
void TMRUFiles::DoClick(int Index)
{
    if (OnClick && Index >= 0 && Index < FFiles.size())
        OnClick(this, FFiles.at(Index));
}

void TMRUFiles::DoMenuItem(int Index, QAction *MenuItem)
{
    if (OnMenuItem)
        OnMenuItem(this, Index, MenuItem);
}

} // namespace tv::shell
