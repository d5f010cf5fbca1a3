/*
 * Declares the handler classes through which the rest of the program reaches the chapters of a
 * founding document. A document class is little more than a set of pointers plus a ChildTable
 * override, and the table returned there connects each pointer with its XML element.
 * TLétesítőOkirat sits on top, creates the one document class that fits the type and keeps the
 * person lists shared by the whole tree. Code that knows the type uses the typed field; other code
 * goes through DocumentTypeElement(), and a handler inside the tree starts from RootOf.
 */
#pragma once

// The founding-document root and its nine document types. The root holds the form-filler
// data and exactly one document element, whose name gives the company type; each document
// class binds its chapters in schema order.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LOXMLAtruhazas.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLFelosztas.h"
#include "founding/Utv4LOXMLFelugyeloBizottsag.h"
#include "founding/Utv4LOXMLGyules.h"
#include "founding/Utv4LOXMLIdo.h"
#include "founding/Utv4LOXMLKepviselet.h"
#include "founding/Utv4LOXMLKitolto.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding/Utv4LOXMLPotbefizetes.h"
#include "founding/Utv4LOXMLTEAOR.h"
#include "founding/Utv4LOXMLTEAORInternal.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLToke.h"
#include "founding/Utv4LOXMLUzletresz.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "founding/Utv4LOXMLVezeto.h"

#include <memory>

#ifndef Q_MOC_RUN

namespace tv::founding {

// "BtTársaságiSzerződés"
class TBtTársaságiSzerződés : public TLOParentedNodeHandler
{
public:
    // The initialisers of these fields run after the base class constructor, and a virtual
    // ChildTable call made in that constructor would not reach the override. The chapters can
    // therefore be bound only once the object is fully built, and until then the pointers are
    // null.
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    // Beltagok and Kültagok have the same type, so only the element names in the table keep them
    // apart; the compiler would not notice if they were swapped.
    TBTTagok *Beltagok = nullptr;
    TBTTagok *Kültagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TVagyon *Vagyon = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    TMegbízatás *ÜgyvezetésKépviselet = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    // Declared with the general handler class, so users of this field see only what every parented
    // handler offers.
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    // Adding a chapter takes a field here and a row in the matching table; a field without a row
    // stays null.
    TLOChildTable ChildTable() const override;
};

// "KftTársaságiSzerződés"
class TKftTársaságiSzerződés : public TLOParentedNodeHandler
{
public:
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TKFTTagok *Tagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    // Its element is spelled "Törzstőke"; the table, not the field name, decides what is read and
    // written.
    TTörzsTőke *TörzsTőke = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TKözösÜzletrész *KözösÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    // Bound to the element "TagGyűlés", again with different capitals.
    TTaggyűlés *Taggyűlés = nullptr;
    TKFTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    // Not the plain TCégvezetők of the Bt and KKT contracts, so code written for one cannot take
    // the other without a common base.
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "ESzKftAlapítóOkirat"
class TEgyszemélyesKftAlapítóOkirat : public TLOParentedNodeHandler
{
public:
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    // A single founder instead of a Tagok list, so code that walks the members of a Kft needs its
    // own branch for this class.
    TEKFTTag *Alapító = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TTörzsTőke *TörzsTőke = nullptr;
    // A type of its own for a single owner, not the TNyereségFelosztás used by the Kft contract,
    // though the element name is the same.
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TKFTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "ZrtAlapszabály"
class TZrtAlapszabály : public TLOParentedNodeHandler
{
public:
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    // The element and field are called Részvényesek, while the types with several owners elsewhere
    // call theirs Tagok.
    TZRTTagok *Részvényesek = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TAlapTőke *AlapTőke = nullptr;
    TRészvény *Részvény = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TRészvényÁtruházás *RészvényÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    TKözgyűlés *Közgyűlés = nullptr;
    TZRTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "EszZrtAlapszabály"
class TEgyszemélyesZrtAlapszabály : public TLOParentedNodeHandler
{
public:
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    // One shareholder, where TZrtAlapszabály has the Részvényesek collection.
    TEZRTTag *Részvényes = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    // This class and the next differ from the TAlapTőke and TRészvény of TZrtAlapszabály, even
    // though the elements are named alike.
    TEZRTAlapTőke *AlapTőke = nullptr;
    TEZRTRészvény *Részvény = nullptr;
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TZRTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "KKTTársaságiSzerződés"
class TKKTTársaságiSzerződés : public TLOParentedNodeHandler
{
public:
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    // One collection for all members; the division into Beltagok and Kültagok exists only in the
    // Bt contract.
    TKKTTagok *Tagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TVagyon *Vagyon = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    // The same TMegbízatás type as in the Bt contract, and optional in both; the other document
    // types have a mandatory chapter of another class under this name.
    TMegbízatás *ÜgyvezetésKépviselet = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "EgyéniCégAlapítóOkirat"
class TEgyéniCégAlapítóOkirat : public TLOParentedNodeHandler
{
public:
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    // A single member, named Tag and not Alapító as in the other one-person deeds.
    TECTag *Tag = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TECTőke *Tőke = nullptr;
    TECNyereségFelosztás *NyereségFelosztás = nullptr;
    TECÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "VégrehajtóiIrodaAlapítóOkirat"
class TVégrehajtóiIrodaAlapítóOkirat : public TLOParentedNodeHandler
{
public:
    // The two VégrehajtóiIroda classes use this type for ÁltalánosAdatok in place of
    // TÁltalánosAdatok.
    TVHIÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TVHITagok *Tagok = nullptr;
    // One activity instead of the TevékenységiKörök collection, so code that lists activities must
    // treat this class separately.
    TTevékenység *Főtevékenység = nullptr;
    // The same TTörzsTőke class as in the Kft types, but the field is spelled with a small t, like
    // its element.
    TTörzsTőke *Törzstőke = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TKözösÜzletrész *KözösÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    TVHITaggyűlés *TagGyűlés = nullptr;
    TVHIÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "EszVégrehajtóiIrodaAlapítóOkirat"
class TEszVégrehajtóiIrodaAlapítóOkirat : public TLOParentedNodeHandler
{
public:
    TVHIÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TEVHITag *Alapító = nullptr;
    TTevékenység *Főtevékenység = nullptr;
    TTörzsTőke *Törzstőke = nullptr;
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    // The type name really begins with a small e after the T; it is distinct from TVHIÜgyvezetés.
    TeVHIÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    // There is no EgyüttesKépviselet field in this class, and its table has no such row either.
    TLOChildTable ChildTable() const override;
};

// The namespace of founding documents and the location of their schema.
QString LONamespaceURI();
// The value is the address of the schema alone; the constructor puts the namespace before it when
// it writes the schemaLocation attribute.
QString LOSchemaLocation();
// The document element's name of a type; empty for tlotUnknown.
QString LOTypeElementName(TLOType Type);

// The root "LétesítőOkirat": builds a new document of a type, or binds the loaded one
// (whose type is then read from the file), element by element in schema order.
class TLétesítőOkirat : public TtvNodeHandler
{
public:
    // Raises "Hibás dokumentum típus." for a new document without a type, and
    // "Hibás XML elem" for a foreign root, a file whose type cannot be told, and any
    // element that no handler claims.
    TLétesítőOkirat(TtvDocument *ADocument, TLOType ALOType);
    // Defined in the source file, where it releases the two person lists.
    ~TLétesítőOkirat() override;

    // For a loaded document this is the type found in the file, which can differ from the one
    // given to the constructor. It is set once during construction and not changed afterwards.
    TLOType LOType() const { return FLOType; }
    // Every natural, resp. legal, person of the document; a handler leaves its list when
    // its document lets go of it.
    TNodeHandlerList &TermészetesSzemélyekNHList() { return *FTermészetesSzemélyekNHList; }
    // The reference, like that of the other list, is valid only as long as this root lives.
    TNodeHandlerList &NemTermészetesSzemélyekNHList() { return *FNemTermészetesSzemélyekNHList; }
    // The document element's handler, whatever the type.
    TLOParentedNodeHandler *DocumentTypeElement() const { return FDocumentTypeElement; }

    // First child of the root, created for every type before the document element.
    TNyomtatványkitöltőAdatok *NyomtatványkitöltőAdatok = nullptr;

    // The constructor fills exactly one of these nine pointers, the one belonging to LOType(), and
    // the rest stay null. Test the pointer or the type before following one.
    TBtTársaságiSzerződés *BtTársaságiSzerződés = nullptr;
    TKftTársaságiSzerződés *KftTársaságiSzerződés = nullptr;
    // Named after its element, unlike EgyszemélyesZrtAlapszabály below, whose element is
    // "EszZrtAlapszabály".
    TEgyszemélyesKftAlapítóOkirat *ESzKftAlapítóOkirat = nullptr;
    TZrtAlapszabály *ZrtAlapszabály = nullptr;
    TEgyszemélyesZrtAlapszabály *EgyszemélyesZrtAlapszabály = nullptr;
    TKKTTársaságiSzerződés *KKTTársaságiSzerződés = nullptr;
    TEgyéniCégAlapítóOkirat *EgyéniCégAlapítóOkirat = nullptr;
    TVégrehajtóiIrodaAlapítóOkirat *VégrehajtóiIrodaAlapítóOkirat = nullptr;
    TEszVégrehajtóiIrodaAlapítóOkirat *EszVégrehajtóiIrodaAlapítóOkirat = nullptr;

private:
    // Settled before any child is created, so handlers that reach the root while being built can
    // already ask for the type.
    TLOType FLOType = tlotUnknown;
    // The root owns the list objects themselves. They are created at the very start of the
    // constructor, and the accessors rely on their being non-null.
    std::unique_ptr<TNodeHandlerList> FTermészetesSzemélyekNHList;
    std::unique_ptr<TNodeHandlerList> FNemTermészetesSzemélyekNHList;
    // A second pointer to the handler held in one of the nine typed fields, not a separate object.
    // It is null only while the constructor runs, because construction fails if no document
    // element was created.
    TLOParentedNodeHandler *FDocumentTypeElement = nullptr;
};

// The root above Handler, if any: the handler of the topmost element reached through
// handlers, when it is the root. Every person of a document asks, while it is built.
TLétesítőOkirat *RootOf(TtvNodeHandler *Handler);

} // namespace tv::founding

#endif // Q_MOC_RUN
