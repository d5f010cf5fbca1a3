/*
 * Keeps the user's client database as one shared XML document in memory and writes it enciphered
 * to disk. LoadClientBase must run first, because it sets both the file name and the document that
 * the other functions use. Saving or importing an entry follows one path: FindClientEntry looks
 * for the same person or firm by formatted text, AppendClientEntry or CopyClientEntry moves the
 * fields, and SaveClientBase writes the whole document. The append and copy functions change
 * memory only, so their callers have to save.
 */
#include "core/clients/ClientBase.h"

#include "core/model/Cipher.h"
#include "core/model/StoredSettings.h"
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"

#include <QFile>

namespace tv {

namespace {

IXMLDocument GClientBase;
QString GFileName;

const QString &RootName()
{
    static const QString n = QStringLiteral("Ügyféladatbázis");
    return n;
}
const QString &PersonName()
{
    static const QString n = QStringLiteral("Személymutató");
    return n;
}
const QString &FirmName()
{
    static const QString n = QStringLiteral("Cégmutató");
    return n;
}

// Reading never adds elements to the source.
QString ChildText(const IXMLNode &Parent, const QString &Name)
{
    // A null parent or a missing child gives an empty string, so callers can copy from incomplete
    // entries without checks of their own.
    const IXMLNode c = Parent ? FindChildElement(Parent, Name) : IXMLNode();
    if (!c)
        return {};
    try {
        return c.Text();
    } catch (const Exception &) {
        // An element whose text can't be read counts as empty instead of stopping the copy.
        return {};
    }
}

IXMLNode ChildPath(const IXMLNode &Parent, const QString &A, const QString &B)
{
    const IXMLNode a = Parent ? FindChildElement(Parent, A) : IXMLNode();
    return a ? FindChildElement(a, B) : IXMLNode();
}

// The formatted text serves as the identity of an entry when duplicates are sought. Elements of
// other names give an empty text.
QString EntryText(const IXMLNode &Entry)
{
    if (Entry.LocalName() == PersonName())
        return FormatNaturalPersonNode(Entry);
    if (Entry.LocalName() == FirmName())
        return FormatCompanyNode(Entry);
    return {};
}

void CopyFields(const IXMLNode &Source, const IXMLNode &Target, const QStringList &Fields, const QStringList &Addresses)
{
    // Looked up in order first, so a new entry gets its children in this order.
    for (const QString &f : Fields)
        (void)Target.ChildNodes().GetOrCreate(f);
    for (const QString &a : Addresses)
        (void)Target.ChildNodes().GetOrCreate(a).ChildNodes().GetOrCreate(QStringLiteral("TagoltCím"));
    // TagoltCím holds child elements rather than text, so it is left out here and filled by
    // CopyChildTexts afterwards. It still belongs in the list of fields, as that fixes its place
    // among the children. A field missing from the source is written as empty, which clears an
    // older value in the target.
    for (const QString &f : Fields)
        if (f != u"TagoltCím")
            Target.ChildNodes().GetOrCreate(f).SetText(ChildText(Source, f));
}

} // namespace

IXMLDocument &ClientBaseDocument()
{
    return GClientBase;
}

const QString &ClientBaseFileName()
{
    return GFileName;
}

void LoadClientBase()
{
    GFileName = ConfigFolder() + QStringLiteral("Cb.dat");
    // Dropped before reading, so that a failed load leaves no document and the check at the end
    // makes a new one.
    GClientBase = IXMLDocument();
    if (QFile::exists(GFileName)) {
        try {
            IXMLDocument loaded = LoadEncipheredXML(GFileName, DataFileKey());
            // Another data file enciphered with the same key (the settings) deciphers as
            // well: taking it for the base would write persons into it on the next save.
            const IXMLNode root = loaded.DocumentElement();
            // The exception lands in the handler below, so a foreign file is put aside just like a
            // damaged one.
            if (!root || root.NodeName() != RootName())
                throw Exception(QStringLiteral("A fájl nem ügyféladatbázis."));
            // Taken over only after the root has been checked; until then the shared document
            // stays empty.
            GClientBase = loaded;
        } catch (const Exception &e) {
            // Never overwritten: the unreadable file is kept aside and the user told.
            const QString movedTo = SetAsideUnreadableFile(GFileName, e.Message());
            ShowDataFileSetAside(GFileName, movedTo, e.Message());
        }
    }
    // Covers both a missing file and one just put aside. It has to come after the putting aside,
    // since NewClientBase saves under the same file name.
    if (!GClientBase || !GClientBase.DocumentElement())
        NewClientBase();
}

void NewClientBase()
{
    // Only adds what is missing: a document that is already there is kept, and so is its root with
    // the entries in it.
    if (!GClientBase)
        GClientBase = IXMLDocument::Create(QStringLiteral("1.0"), QStringLiteral("UTF-8"));
    GClientBase.SetEncoding(QStringLiteral("UTF-8"));
    if (!GClientBase.ChildNodes().FindNode(RootName()))
        GClientBase.AddChild(RootName());
    SaveClientBase();
}

void SaveClientBase()
{
    // The version is stamped on the root at every save, so the file carries the version of the
    // program that wrote it last.
    GClientBase.DocumentElement().SetAttribute(QStringLiteral("Verzió"), ProgramFileVersion());
    SaveEncipheredXML(GClientBase, GFileName, DataFileKey());
}

void ClearClientBase()
{
    GClientBase = IXMLDocument();
    // The name goes too, so nothing can be saved again until LoadClientBase has set it.
    GFileName.clear();
}

void ReloadClientBase()
{
    // Changes not yet saved are lost, which ImportClientBase relies on to undo a half-finished
    // merge.
    ClearClientBase();
    LoadClientBase();
}

void ImportClientBase(const QString &FileName)
{
    try {
        const IXMLDocument imported = LoadEncipheredXML(FileName, DataFileKey());
        const IXMLNode root = imported.DocumentElement();
        // As at loading: another data file under the same key (the settings) deciphers too.
        if (!root || root.NodeName() != RootName())
            throw Exception(QStringLiteral("A fájl nem ügyféladatbázis."));
        for (IXMLNode entry = root.FirstChild(); entry; entry = entry.NextSibling()) {
            const QString name = entry.LocalName();
            // Each appended entry is searched along with the rest from then on. If the imported
            // file holds the same person twice, the first is added and the second is found and
            // skipped.
            if ((name == PersonName() || name == FirmName()) && IsNewClientEntry(entry))
                AppendClientEntry(entry);
        }
        // One save after the loop, so a failure on the way leaves the file on disk without the
        // entries merged so far.
        SaveClientBase();
    } catch (const Exception &) {
        ReloadClientBase();
        ShowFileDamagedOrForeign();
        return;
    }
    ShowLoadCompleted();
}

IXMLNode FindClientEntry(const IXMLNode &Entry)
{
    const QString name = Entry.LocalName();
    // Without this check, elements of other kinds would all have the same empty text and match one
    // another.
    if (name != PersonName() && name != FirmName())
        return {};
    const QString text = EntryText(Entry);
    // Entry itself is passed over, so an entry that is already in the base is compared only with
    // the others. The element name must agree too: a person never matches a firm with the same
    // text.
    for (IXMLNode e = GClientBase.DocumentElement().FirstChild(); e; e = e.NextSibling())
        if (e != Entry && e.NodeType() == ntElement && e.LocalName() == name && EntryText(e) == text)
            return e;
    return {};
}

bool IsNewClientEntry(const IXMLNode &Entry)
{
    return !FindClientEntry(Entry);
}

void AppendClientEntry(const IXMLNode &Entry)
{
    const IXMLNode target = GClientBase.DocumentElement().AddChild(Entry.LocalName());
    CopyClientEntry(Entry, target);
}

void CopyClientEntry(const IXMLNode &Source, const IXMLNode &Target)
{
    const QString name = Source.LocalName();
    if (name == PersonName())
        CopyPersonEntry(Source, Target);
    else if (name == FirmName())
        CopyFirmEntry(Source, Target);
}

void CopyPersonEntry(const IXMLNode &Source, const IXMLNode &Target)
{
    static const QStringList fields{QStringLiteral("Név"),
                                    QStringLiteral("SzületésiIdő"),
                                    QStringLiteral("AnyjaNeve"),
                                    QStringLiteral("AdóazonosítóJel"),
                                    QStringLiteral("KülföldiAdóazonosítóJel"),
                                    QStringLiteral("Ország")};
    static const QStringList addresses{QStringLiteral("Lakóhely"), QStringLiteral("KülföldiLakóhely")};
    CopyFields(Source, Target, fields, addresses);
    // CopyFields has already created both addresses, filled or not. Only an address present in the
    // source has its parts copied.
    for (const QString &a : addresses)
        if (const IXMLNode src = ChildPath(Source, a, QStringLiteral("TagoltCím")))
            CopyChildTexts(src, Target.ChildNodes().GetOrCreate(a).ChildNodes().GetOrCreate(QStringLiteral("TagoltCím")));
}

void CopyFirmEntry(const IXMLNode &Source, const IXMLNode &Target)
{
    static const QStringList fields{QStringLiteral("Cégjegyzékszám"),
                                    QStringLiteral("NyilvántartásiSzám"),
                                    QStringLiteral("KülföldiNyilvántartásiSzám"),
                                    QStringLiteral("KülföldiNyilvántartóHatóságNeve"),
                                    QStringLiteral("EUID"),
                                    QStringLiteral("NincsEUID"),
                                    QStringLiteral("Név"),
                                    QStringLiteral("TagoltCím"),
                                    QStringLiteral("Adószám"),
                                    QStringLiteral("KülföldiAdószám"),
                                    QStringLiteral("Ország")};
    // A firm's data lies one level down, under CégAzonosító. If the source has none, the null node
    // makes CopyFields write empty fields.
    const IXMLNode srcId = Source ? FindChildElement(Source, QStringLiteral("CégAzonosító")) : IXMLNode();
    const IXMLNode id = Target.ChildNodes().GetOrCreate(QStringLiteral("CégAzonosító"));
    CopyFields(srcId, id, fields, {});
    if (srcId)
        if (const IXMLNode address = FindChildElement(srcId, QStringLiteral("TagoltCím")))
            CopyChildTexts(address, id.ChildNodes().GetOrCreate(QStringLiteral("TagoltCím")));
}

void CopyChildTexts(const IXMLNode &Source, const IXMLNode &Target)
{
    // Goes one level deep. Text elements and empty ones are copied, an element with children of
    // its own gives an empty text, and nodes that aren't elements are skipped.
    for (IXMLNode c = Source.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            Target.ChildNodes().GetOrCreate(c.LocalName()).SetText(c.IsTextElement() || !c.HasChildNodes() ? c.Text() : QString());
}

bool TaxIdsDiffer(const IXMLNode &A, const IXMLNode &B, QString &TextA, QString &TextB)
{
    const auto taxText = [](const IXMLNode &e) -> QString {
        const QString country = ChildText(e, QStringLiteral("Ország")).trimmed();
        const QString foreign = ChildText(e, QStringLiteral("KülföldiAdóazonosítóJel")).trimmed();
        // A country or a foreign number is enough to switch to the foreign form: "123" with "AT"
        // gives "123 (AT)". Only when both are blank does the domestic number count. Both texts
        // are returned even if they agree.
        if (country.isEmpty() && foreign.isEmpty())
            return ChildText(e, QStringLiteral("AdóazonosítóJel")).trimmed();
        return foreign + QStringLiteral(" (") + country + QLatin1Char(')');
    };
    TextA = taxText(A);
    TextB = taxText(B);
    return TextA.trimmed() != TextB.trimmed();
}

bool IsPersonDataComplete(const QString &Name, const QString &MotherName, const QString &Address,
                          const QString &ForeignAddress)
{
    // Either address will do, and a value of blanks only counts as empty.
    return !Name.trimmed().isEmpty() && !MotherName.trimmed().isEmpty()
        && (!Address.trimmed().isEmpty() || !ForeignAddress.trimmed().isEmpty());
}

bool IsFirmDataComplete(const QString &Name, const QString &Address, const QString &TaxNumber,
                        const QString &ForeignTaxNumber, const QString &Country)
{
    // A foreign tax number counts only together with its country; a domestic one is enough by
    // itself.
    return !Name.trimmed().isEmpty() && !Address.trimmed().isEmpty()
        && (!TaxNumber.trimmed().isEmpty() || (!ForeignTaxNumber.trimmed().isEmpty() && !Country.trimmed().isEmpty()));
}

void SaveEntryToClientBase(const IXMLNode &Entry)
{
    const IXMLNode found = FindClientEntry(Entry);
    if (!found) {
        AppendClientEntry(Entry);
        SaveClientBase();
        ShowPersonSavedToDatabase();
        return;
    }
    QString newText, oldText;
    // Entry is passed first, so its text is the new one. When the tax texts agree, the entry
    // counts as already stored and no other field is compared or updated. When the user declines,
    // nothing is written.
    if (TaxIdsDiffer(Entry, found, newText, oldText)) {
        if (ConfirmOverwriteTaxId(oldText, newText)) {
            CopyClientEntry(Entry, found);
            SaveClientBase();
        }
        return;
    }
    ShowPersonAlreadyInDatabase();
}

} // namespace tv
