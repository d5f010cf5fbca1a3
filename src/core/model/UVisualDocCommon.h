#pragma once

// What the document views share: the file-information comment that saved requests and
// model contracts carry as their last top-level node (a digest of the saved XML, the
// saver and the document's history, packed between two markers), the history lines,
// and the icon handler that shows a section's validation state on its list item.

#include "core/model/Utv4Intf.h"
#include "platform/xml/XMLDoc.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace tv {

// The empty block of a new document: the two markers with nothing between them.
QString EmptyFileInfoBlock();

// The last top-level file-information comment of Doc, or a new empty one appended as
// the last top-level node. Never raises: on failure Node is null.
void FindOrCreateFileInfoNode(const IXMLDocument &Doc, IXMLNode &Node);

// Fills Node with the block of the four lines Hash, Saver, History (the last two
// already Base64, see EncodeFileInfoText) and "UTF8=True". A null Node is left alone.
void WriteFileInfo(const QString &Hash, const QString &Saver, const QString &History, const IXMLNode &Node);

// The Saver or History value of a block: Base64 of the UTF-8 bytes of Lines, each
// followed by CR LF.
QString EncodeFileInfoText(const QStringList &Lines);

// Reads the history of a block into History (replacing its lines). A block without
// payload leaves History as it is. Raises tv::Exception for a payload that is not
// Base64 or not a zlib stream, and for a History value that is not Base64.
void ReadFileInfoHistory(const IXMLNode &Node, QStringList &History);

// Appends "yyyy.MM.dd hh:mm:ss " + Text, stamped with the local time (or At).
void AddHistoryLine(const QString &Text, QStringList &History);
void AddHistoryLine(const QString &Text, QStringList &History, const QDateTime &At);
void AddHistoryCreated(QStringList &History);
void AddHistoryCreatedOnline(QStringList &History);
void AddHistoryUpdated(const QString &OldVersion, QStringList &History);
// The event text of a save, to be added with AddHistoryLine.
QString HistorySavedText();

// The list item whose image an icon handler drives; the widget binding lives with
// the editor controls.
class ItvListItem
{
public:
    virtual ~ItvListItem() = default;
    // -1 shows no image; 0, 1, 2 the OK, warning and error images.
    virtual void SetImageIndex(int Index) = 0;
    virtual int ImageIndex() const = 0;
};

// Follows one handler's state (subscribe it with StateChangeNotification) and shows it
// on its list item: tvsIrrelevant no image, tvsOK 0, tvsWarning 1, tvsError 2.
class TtvIconHandler final : public QObject, public IStateHandler
{
public:
    explicit TtvIconHandler(QObject *AOwner = nullptr);
    ~TtvIconHandler() override;

    // The item it drives, owned by the handler.
    ItvListItem *LVListItem() const { return FLVListItem.get(); }
    void SetLVListItem(std::unique_ptr<ItvListItem> Value);
    // The hint of the last state shown.
    const QString &Hint() const { return FHint; }

    QObject *GetComponent() override { return this; }
    void SetTVStateAndHint(TtvState State, const QString &Hint) override;

private:
    std::unique_ptr<ItvListItem> FLVListItem;
    QString FHint;
    bool FDestroying = false;
};

} // namespace tv
