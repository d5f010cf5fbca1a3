/*
 * Builds a tree of handlers over the XML of a model contract, fills in the counter-signing lawyer,
 * and makes the copy that is saved. TSzerződésminta ties itself to the root element and makes the
 * two sections; their constructors make the handlers below them, each level walking its child
 * elements with a position of its own. NewSZMModel starts from a type name, while OpenSZMModel
 * checks the root before it builds the same tree. FillCounterSigner travels from the root to the
 * closing provisions, which fill either plain elements or one Base64 text. CreateSZMXMLDocument
 * works on the document and needs no handler from here.
 */
#include "contract/Utv4SZM_XMLGenerator.h"

#include "contract/SZMBuild.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4CleanCopy.h"
#include "core/model/Utv4Common.h"
#include "core/model/VerString.h"

#include <QScopeGuard>

namespace tv::contract {

using namespace build;

// The string is made on the first call and lives until the program ends, so callers may keep the
// reference. NewSZMModel's root and OpenSZMModel's check both rest on this one value.
const QString &SZMRootName()
{
    static const QString name = u"SzerződésMinta"_s;
    return name;
}

const QString &XSINamespaceURI()
{
    static const QString uri = u"http://www.w3.org/2001/XMLSchema-instance"_s;
    return uri;
}

// ---------------------------------------------------------------------------------------
// TEllenjegyezte

namespace {
// The stored form is the Base64 of Windows-1250 bytes whatever the locale: older files,
// their upgrade and the RTF export read it so.
QString Encode(const QString &Text)
{
    // A character the code page lacks is stored as "?", one per code point.
    return EncodeBase64Text(Text, false);
}

// Empty when Text is not Base64.
bool TryDecode(const QString &Text, QString &Decoded)
{
    // The raise of the decoder is the test for Base64: no separate check of the text is made. An
    // empty Decoded alone does not tell failure from an empty text, so callers that care must look
    // at the result.
    try {
        Decoded = DecodeBase64Text(Text, false);
        return true;
    } catch (const Exception &) {
        Decoded.clear();
        return false;
    }
}
} // namespace

bool TEllenjegyezte::HoldsText() const
{
    // A text-only element, an empty one included: otherwise typing into an empty one
    // would never be stored.
    return XMLNode() && XMLNode().NodeType() == ntElement && IsTextValueNode(XMLNode());
}

// In Base64 mode "QUJD" is shown as "ABC", while a text that fails to decode is returned raw.
// SetXMLValueFromControl compares against this same result, so both directions must keep using it.
// A missing node gives an empty string.
QString TEllenjegyezte::DisplayText() const
{
    const QString text = XMLNode() ? XMLNode().Text() : QString();
    if (!FBase64EncodeText)
        return text;
    QString decoded;
    return TryDecode(text, decoded) ? decoded : text;
}

void TEllenjegyezte::SetControlValueFromXML()
{
    if (!FBase64EncodeText) {
        TtvParentedNodeHandler::SetControlValueFromXML();
        return;
    }
    // The control's change notification must not write the shown text back.
    FSettingDecodedValue = true;
    // The guard clears the flag on each way out, a raise included. A flag left standing would make
    // SetXMLValueFromControl ignore all later typing in Base64 mode.
    const auto settled = qScopeGuard([this] { FSettingDecodedValue = false; });
    // An empty element shows empty too, as plain elements do: a reused control would
    // otherwise keep its former text and write it back on binding.
    if (HoldsText() && XMLInputControl())
        XMLInputControl()->SetXMLValue(DisplayText());
}

// Writes the typed text back in the stored form. The early returns cover a missing node, a value
// being shown just now, an element with other than text content, and a missing control.
void TEllenjegyezte::SetXMLValueFromControl()
{
    if (!FBase64EncodeText) {
        TtvParentedNodeHandler::SetXMLValueFromControl();
        return;
    }
    if (!XMLNode() || SettingControlValue() || FSettingDecodedValue || !HoldsText() || !XMLInputControl())
        return;
    const QString typed = XMLInputControl()->GetXMLValue();
    // What the control shows already stands for the element (a text that is not
    // Base64 is shown, and kept, as it stands).
    if (typed == DisplayText())
        return;
    const QString encoded = Encode(typed);
    // Different typed texts can share one stored form, since several characters may become "?".
    // Handlers are told of a change only when the stored text really differs.
    if (XMLNode().Text() != encoded) {
        IXMLNode node = XMLNode();
        node.SetText(encoded);
        ChildNodeChanged();
    }
    // A character the code page lacks is stored as "?": show what is saved.
    QString stored;
    // For a typed "漢" the element gets "Pw==", which decodes to "?"; that differs from what was
    // typed, so the control is refreshed. The refresh sets FSettingDecodedValue and therefore does
    // not come back into this method as an edit.
    if (TryDecode(encoded, stored) && stored != typed)
        SetControlValueFromXML();
}

// Composes the counter-signature as one text and stores it encoded. It reads XMLNode() without a
// check, so the handler must already have its element.
void TEllenjegyezte::FillCounterSigner(const TCounterSigner &R)
{
    QString s;
    TryDecode(XMLNode().Text(), s);
    // A text that decodes to something is kept. Without a lawyer name nothing is composed, even if
    // the other fields are filled; with one, each empty field simply drops its line, so a name and
    // an ID alone give two lines parted by CR LF.
    if (s.isEmpty() && !R.LawyerName.isEmpty()) {
        s = u"Ellenjegyezte: "_s + R.LawyerName;
        if (!R.LawyerLocation.isEmpty())
            s += u"\r\nSzékhelye: "_s + R.LawyerLocation;
        if (!R.CountersignLocation.isEmpty())
            s += u"\r\nEllenjegyzés helye: "_s + R.CountersignLocation;
        if (!R.CountersignDate.isEmpty())
            s += u"\r\nEllenjegyzés dátuma: "_s + R.CountersignDate;
        if (!R.LawyerID.isEmpty())
            s += u"\r\nKASZ: "_s + R.LawyerID;
    }
    // A kept text passes through the encoder too, but it reaches the element only if the result
    // differs from what stands there. Filling twice with the same data thus reports no second
    // change.
    const QString text = s.isEmpty() ? QString() : Encode(s);
    if (XMLNode().Text() != text) {
        IXMLNode node = XMLNode();
        node.SetText(text);
        ChildNodeChanged();
    }
    // Called even when nothing was written, so that the control shows the element's present text.
    SetControlValueFromXML();
}

// ---------------------------------------------------------------------------------------
// Closing provisions

TZáróRendelkezések::TZáróRendelkezések(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    // The same pos goes through each call and last to CheckNoMoreChildren, so the order of these
    // lines is the order of the elements in the XML. Moving a line changes which documents can be
    // read and how new ones are laid out.
    int pos = 0;
    KözzétételMódja = Req(Child<TKözzétételMódja>(this, u"KözzétételMódja"_s, pos));
    Kelt = Plain(this, u"Kelt"_s, pos);
    Ellenjegyezte = Child<TEllenjegyezte>(this, u"Ellenjegyezte"_s, pos);
    KASZ = Plain(this, u"KASZ"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// The two modes store different things. In Base64 mode the lawyer's ID becomes a line of the
// common text and the KASZ element is left alone; in plain mode only the name and the ID are used,
// each in its own element.
void TZáróRendelkezések::FillCounterSigner(const TCounterSigner &R)
{
    if (Ellenjegyezte->Base64EncodeText()) {
        Ellenjegyezte->FillCounterSigner(R);
        return;
    }
    // Filled texts are never overwritten.
    if (Ellenjegyezte->XMLNode().Text().isEmpty()) {
        // Setting the element does not rely on the control following by itself: the next call
        // shows the new text.
        Ellenjegyezte->SetLeafText(R.LawyerName);
        Ellenjegyezte->SetControlValueFromXML();
    }
    if (KASZ->XMLNode().Text().isEmpty()) {
        KASZ->SetLeafText(R.LawyerID);
        KASZ->SetControlValueFromXML();
    }
}

// ---------------------------------------------------------------------------------------
// The two sections

TÁltalánosAdatok::TÁltalánosAdatok(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    // As in the closing provisions, the sequence of calls fixes the sequence of elements. A new
    // field needs its line at the place where its element stands, not at the end.
    int pos = 0;
    CégTípus = Req(Input(this, u"CégTípus"_s, pos));
    CégNeveÉsRövidNeve = Req(Child<TCégNeveÉsRövidNeve>(this, u"CégNeveÉsRövidNeve"_s, pos), u"A rovat kitöltése kötelező."_s);
    CégIdegenNeveÉsRövidNeve = Section<TAlrovat_CégIdegenNeveÉsRövidNeve>(this, u"CégIdegenNeveÉsRövidNeve"_s, pos, false);
    CégSzékhelye = Section<TAlrovat_Székhely>(this, u"CégSzékhelye"_s, pos, true);
    CégTelephelye = Section<TAlrovat_Cím>(this, u"CégTelephelye"_s, pos, false);
    CégFióktelepe = Section<TAlrovat_Cím>(this, u"CégFióktelepe"_s, pos, false);
    CégTevékenységiKöre = Req(Child<TCégTevékenységiKöre>(this, u"CégTevékenységiKöre"_s, pos));
    NomenklatúraMódosítás = Child<TNomenklatúraMódosítás>(this, u"NomenklatúraMódosítás"_s, pos);
    MűködésBefejezése = Section<TAlrovat_MűködésBefejezése>(this, u"MűködésBefejezése"_s, pos, true);
    TagokFelelőssége = Req(Child<TTagokFelelőssége>(this, u"TagokFelelőssége"_s, pos), u"A rovat kitöltése kötelező."_s);
    Könyvvizsgáló = Child<TKönyvvizsgáló>(this, u"Könyvvizsgáló"_s, pos);
    // These two dates are fields of the Könyvvizsgáló handler, so they can be made mandatory, with
    // messages of their own, only once it has been built.
    Könyvvizsgáló->MegbízásKezdete->MakeMandatory(u"A megbízás kezdetének megadása kötelező."_s);
    Könyvvizsgáló->MegbízásVége->MakeMandatory(u"A megbízás végének megadása kötelező."_s);
    TársaságVagyona = Req(Child<TTársaságVagyona>(this, u"TársaságVagyona"_s, pos));
    TagokTörzsbetétje = Section<TAlrovat_TagokTörzsbetétje>(this, u"TagokTörzsbetétje"_s, pos, true);
    NyereségFelosztása = Child<TNyereségFelosztása>(this, u"NyereségFelosztása"_s, pos);
    Cégvezető = Req(Child<TCégvezető>(this, u"Cégvezető"_s, pos));
    Cégjegyzés = Child<TCégjegyzés>(this, u"Cégjegyzés"_s, pos);
    ZáróRendelkezések = Req(Child<TZáróRendelkezések>(this, u"ZáróRendelkezések"_s, pos));
    // Has to stay last: pos must have passed all the known elements, or a known one would be taken
    // for a surplus.
    CheckNoMoreChildren(XMLNode(), pos);
}

TCégformátólFüggőAdatok::TCégformátólFüggőAdatok(ItvXMLHandlerComponent *Parent, const QString &Name, int &Position)
    : TtvParentedNodeHandler(Parent, Name, Position)
{
    // Handlers for all company forms are made here, whatever CégTípus says; nothing in this
    // constructor looks at the type. Section hands back a TRovat whatever its template argument,
    // while Child keeps the specific type, which is why the fields are declared in two ways.
    int pos = 0;
    KözkeresetiTársaságTagjai =
        Section<TAlrovat_KözkeresetiTársaságTagjai>(this, u"KözkeresetiTársaságTagjai"_s, pos, false);
    BetétiTársaságBeltagja = Section<TAlrovat_BetétiTársaságBeltagja>(this, u"BetétiTársaságBeltagja"_s, pos, false);
    BetétiTársaságKültagja = Section<TAlrovat_BetétiTársaságKültagja>(this, u"BetétiTársaságKültagja"_s, pos, false);
    KftTagokAdatai = Section<TAlrovat_KftTagokAdatai>(this, u"KftTagokAdatai"_s, pos, false);
    EcTagAdatai = Child<TEcTagAdatai>(this, u"EcTagAdatai"_s, pos);
    RészvényesekAdatai = Section<TAlrovat_RészvényesekAdatai>(this, u"RészvényesekAdatai"_s, pos, false);
    RészvényÁtruházás = Child<TRészvényÁtruházás>(this, u"RészvényÁtruházás"_s, pos);
    TagokGyűlése = Child<TTagokGyűlése>(this, u"TagokGyűlése"_s, pos);
    Közgyűlés = Child<TKözgyűlés>(this, u"Közgyűlés"_s, pos);
    IgazgatóságVezérigazgató = Child<TIgazgatóságVezérigazgató>(this, u"IgazgatóságVezérigazgató"_s, pos);
    BetétiTársaságÜzletvezetésKépviselet =
        Child<TBetétiTársaságÜzletvezetésKépviselet>(this, u"BetétiTársaságÜzletvezetésKépviselet"_s, pos);
    KözkeresetiTársaságÜzletvezetésKépviselet =
        Child<TKözkeresetiTársaságÜzletvezetésKépviselet>(this, u"KözkeresetiTársaságÜzletvezetésKépviselet"_s, pos);
    TársaságÜgyvezetője = Section<TAlrovat_TársaságÜgyvezetője>(this, u"TársaságÜgyvezetője"_s, pos, false);
    TársaságTaggyűlése = Child<TTársaságTaggyűlése>(this, u"TársaságTaggyűlése"_s, pos);
    TörzsbetétekHatárideje = Child<TTörzsbetétekHatárideje>(this, u"TörzsbetétekHatárideje"_s, pos);
    Pótbefizetés = Child<TPótbefizetés>(this, u"Pótbefizetés"_s, pos);
    Üzletrész = Child<TÜzletrész>(this, u"Üzletrész"_s, pos);
    KftÜzletrész = Child<TKftÜzletrész>(this, u"KftÜzletrész"_s, pos);
    ÜzletrészÁtruházás = Child<TÜzletrészÁtruházás>(this, u"ÜzletrészÁtruházás"_s, pos);
    FelügyelőBizottság = Child<TFelügyelőBizottság>(this, u"FelügyelőBizottság"_s, pos);
    CheckNoMoreChildren(XMLNode(), pos);
}

// ---------------------------------------------------------------------------------------
// The root

TSzerződésminta::TSzerződésminta(TtvDocument *Document) : TtvNodeHandler()
{
    // The document and the root element must be tied to this handler before the sections are made,
    // since they take it as their parent.
    SetOwnerDocument(Document);
    IXMLDocument xml = Document->XMLDocument();
    IXMLNode root = xml.DocumentElement();
    if (!root)
        root = xml.AddChild(SZMRootName(), SZMNamespaceURI());
    Document->RegisterNode(root, this);
    SetMandatory(true);
    // Whatever else stands in the root is left alone.
    int pos = 0;
    ÁltalánosAdatok = Child<TÁltalánosAdatok>(this, u"ÁltalánosAdatok"_s, pos);
    ÁltalánosAdatok->SetMandatory(true);
    CégformátólFüggőAdatok = Child<TCégformátólFüggőAdatok>(this, u"CégformátólFüggőAdatok"_s, pos);
    CégformátólFüggőAdatok->SetMandatory(true);
}

void TSzerződésminta::FillCounterSigner(const TCounterSigner &CounterSigner)
{
    ÁltalánosAdatok->ZáróRendelkezések->FillCounterSigner(CounterSigner);
}

// The returned pointer is not the caller's to delete, as the handler belongs to the document. The
// type can be written only after the constructor has run, because CégTípus is reached through the
// handlers it makes.
TSzerződésminta *NewSZMModel(TtvDocument *Document, const QString &TypeName)
{
    auto *model = new TSzerződésminta(Document);
    IXMLNode type = model->ÁltalánosAdatok->CégTípus->XMLNode();
    type.SetText(TypeName);
    return model;
}

// The root is checked before the constructor runs, as that would add a missing root instead of
// refusing the document. LocalName leaves out a prefix, so "x:SzerződésMinta" passes here too.
TSzerződésminta *OpenSZMModel(TtvDocument *Document)
{
    const IXMLNode root = Document->XMLDocument().DocumentElement();
    if (!root)
        throw Exception(u"Hibás dokumentum, nincs gyökérelem!"_s);
    if (root.LocalName() != SZMRootName())
        throw Exception(u"A gyökérelem nem \"%1\""_s.arg(SZMRootName()));
    return new TSzerződésminta(Document);
}

// An Exception raised on the way is turned into false, and its message is lost to the caller. The
// stamp goes on after the copy, so Target may hold content even when the result is false; go by
// the result.
bool CreateSZMXMLDocument(TtvDocument *Source, IXMLDocument Target)
{
    try {
        if (!CleanCopyDocument(Source, Target, SZMNamespaceURI(), XSINamespaceURI(), SZMSchemaLocation(),
                               SZMStylesheetHref()))
            return false;
        StampGeneratorComment(Target);
        return true;
    } catch (const Exception &) {
        return false;
    }
}

} // namespace tv::contract
