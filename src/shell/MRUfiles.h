#pragma once

// The recently used document files, newest first: shown as actions after an anchor in
// a menu and kept in an INI file ("[MRU]" with File1 … File9, File1 the newest).
// Names compare exactly: on this file system names differing in case are two files.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

namespace tv::shell {

class TMRUFiles : public QObject
{
    Q_OBJECT

public:
    explicit TMRUFiles(QObject *Owner = nullptr);
    ~TMRUFiles() override;

    const QStringList &Files() const { return FFiles; }

    void Add(const QString &FileName);
    void Remove(const QString &FileName);
    void Rename(const QString &OldName, const QString &NewName);

    // A missing or unreadable file gives an empty list.
    void LoadFromIni(const QString &FileName, const QString &Section);
    // Replaces the section, keeping the rest of the file; throws EInOutError when the
    // file cannot be written.
    void SaveToIni(const QString &FileName, const QString &Section) const;
    // The list as plain text, one name a line.
    void LoadFromFile(const QString &FileName);
    void SaveToFile(const QString &FileName) const;

    int MaxEntries() const { return FMaxEntries; }
    void SetMaxEntries(int Value);
    bool Numbered() const { return FNumbered; }
    void SetNumbered(bool Value);
    bool FullPath() const { return FFullPath; }
    void SetFullPath(bool Value);
    QString Hint() const { return FHint; }
    void SetHint(const QString &Value);
    QString Prefix() const { return FPrefix; }
    void SetPrefix(const QString &Value) { FPrefix = Value; }
    // The anchor: the items follow it in Menu.
    QAction *MenuItem() const { return FMenuItem; }
    void SetMenuItem(QMenu *Menu, QAction *Anchor);

    // The entry's file name.
    std::function<void(TMRUFiles *Sender, const QString &FileName)> OnClick;
    std::function<void(TMRUFiles *Sender, int Index, QAction *MenuItem)> OnMenuItem;

protected:
    virtual void DoClick(int Index);
    virtual void DoMenuItem(int Index, QAction *MenuItem);

private:
    void Changed();
    void RebuildMenu();
    void RemoveItems();
    void MenuItemClick(QAction *Item);

    QStringList FFiles;
    int FMaxEntries = 9;
    QPointer<QMenu> FMenu;
    QPointer<QAction> FMenuItem;
    bool FNumbered = true;
    bool FFullPath = true;
    QString FHint = QStringLiteral("%s megnyitása");
    QString FPrefix = QStringLiteral("File");
    QList<QPointer<QAction>> FItems;
    int FUpdating = 0;
};

} // namespace tv::shell
