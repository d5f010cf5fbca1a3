/*
 * Keeps a document's history and save data in a top-level comment, and shows a section's state on
 * a list item. The writer expects a node from the find-or-create step and saver and history values
 * that are already Base64; it packs them as "Name=value" lines between two markers. The reader
 * strips the markers, unpacks the lines and decodes the history back into a string list. The icon
 * handler is independent of this and only forwards states to the item it owns.
 */
#include "core/model/UVisualDocCommon.h"

#include "core/model/UDocUtilsPacking.h"
#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"

namespace tv {

namespace {

// Has to equal the marker IsFileInfoComment tests for: otherwise a written block would not be
// found again and a second one would be appended.
const QString Marker = QStringLiteral("RmlsZUluZm8=");
const QString CRLF = QStringLiteral("\r\n");

// Lines as a string list takes them from a text: broken at CR LF, CR or LF; a break
// at the very end ends the last line and starts no empty one.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is one break, so "a\r\nb" gives "a" and "b" with no empty line between them.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

// The value of the first "Name=value" line whose name matches, case aside.
QString ValueOf(const QStringList &lines, const QString &name)
{
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

} // namespace

QString EmptyFileInfoBlock()
{
    return Marker + Marker;
}

void FindOrCreateFileInfoNode(const IXMLDocument &Doc, IXMLNode &Node)
{
    // Cleared first, so a null Doc or a failure cannot leave the caller with a node from an
    // earlier call.
    Node = IXMLNode();
    if (!Doc)
        return;
    try {
        IXMLNodeList top = Doc.ChildNodes();
        // Searched from the end, so the last block wins when a document holds several.
        for (int i = top.Count() - 1; i >= 0; --i) {
            const IXMLNode n = top.Get(i);
            if (IsFileInfoComment(n)) {
                Node = n;
                return;
            }
        }
        IXMLDocument doc = Doc;
        IXMLNode comment = doc.CreateComment(EmptyFileInfoBlock());
        top.Add(comment);
        Node = comment;
    } catch (const Exception &) {
        // The block is written for the record only; a document without one still saves.
        Node = IXMLNode();
    }
}

void WriteFileInfo(const QString &Hash, const QString &Saver, const QString &History, const IXMLNode &Node)
{
    if (!Node)
        return;
    // Each value has to stay on one line, because the reader splits the unpacked text at line
    // breaks; Base64 without breaks keeps a history of many lines together.
    const QString text = QStringLiteral("Hash=") + Hash + CRLF + QStringLiteral("Saver=") + Saver + CRLF +
                         QStringLiteral("History=") + History + CRLF + QStringLiteral("UTF8=True") + CRLF;
    Node.SetText(Marker + PackText(text) + Marker);
}

QString EncodeFileInfoText(const QStringList &Lines)
{
    QString text;
    for (const QString &line : Lines)
        text += line + CRLF;
    // PackText goes through Windows-1250 later; Base64 of UTF-8 is plain ASCII and carries
    // characters that code page lacks.
    return EncodeBase64Text(text, true);
}

void ReadFileInfoHistory(const IXMLNode &Node, QStringList &History)
{
    const QString text = Node.Text();
    // With markers of 12 characters, an empty block gives 24 - 24 = 0 and a lone marker 12 - 24 =
    // -12.
    const qsizetype length = text.size() - 2 * Marker.size();
    // Nothing packed is this short: the block of a new document, or a lone marker.
    if (length <= 24)
        return;
    const QStringList lines = SplitLines(UnpackText(text.mid(Marker.size(), length)));
    // The name is matched in any case but the value exactly; a block without "UTF8=True" has its
    // history read as Windows-1250.
    const bool utf8 = ValueOf(lines, QStringLiteral("UTF8")) == QLatin1String("True");
    // History is assigned only after decoding has succeeded, so an exception leaves the caller's
    // lines untouched.
    History = SplitLines(DecodeBase64Text(ValueOf(lines, QStringLiteral("History")), utf8));
}

void AddHistoryLine(const QString &Text, QStringList &History)
{
    AddHistoryLine(Text, History, QDateTime::currentDateTime());
}

void AddHistoryLine(const QString &Text, QStringList &History, const QDateTime &At)
{
    History.append(HistoryTimestamp(At) + QLatin1Char(' ') + Text);
}

void AddHistoryCreated(QStringList &History)
{
    AddHistoryLine(QStringLiteral("Dokumentum létrehozva: ") + ProgramFileVersion(), History);
}

void AddHistoryCreatedOnline(QStringList &History)
{
    AddHistoryLine(QStringLiteral("Dokumentum létrehozva Online-ból: ") + ProgramFileVersion(), History);
}

void AddHistoryUpdated(const QString &OldVersion, QStringList &History)
{
    AddHistoryLine(QStringLiteral("Dokumentum frissítve: ") + OldVersion + QStringLiteral(" -> ") +
                       ProgramFileVersion(),
                   History);
}

QString HistorySavedText()
{
    return QStringLiteral("Mentés: ") + ProgramFileVersion();
}

TtvIconHandler::TtvIconHandler(QObject *AOwner) : QObject(AOwner) {}

TtvIconHandler::~TtvIconHandler()
{
    // From here on a state notification returns before it touches the list item, which is
    // destroyed with the members.
    FDestroying = true;
}

void TtvIconHandler::SetLVListItem(std::unique_ptr<ItvListItem> Value)
{
    FLVListItem = std::move(Value);
}

void TtvIconHandler::SetTVStateAndHint(TtvState State, const QString &Hint)
{
    // The hint is dropped along with the image, so Hint() never tells of a state that was not
    // shown.
    if (FDestroying || !FLVListItem)
        return;
    // Relies on the order of TtvState: tvsIrrelevant is 0 and gives -1, tvsError is 3 and gives 2.
    FLVListItem->SetImageIndex(int(State) - 1);
    FHint = Hint;
}

} // namespace tv
