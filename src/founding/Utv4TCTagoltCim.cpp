/*
 * Maps an address element of eleven leaves to and from a TCím record. The row table creates the
 * leaves, CreateChildNodes limits their text lengths, and GetCím and SetCím copy them one by one.
 * A further part has to be entered in the table, in Clear and in both copy methods.
 */
#include "founding/Utv4TCTagoltCim.h"

namespace tv::founding {

namespace {

using T = TTCTagoltCím;

// Hely is the only mandatory part; an address with nothing but a place name meets this table.
constexpr TLOChildRow Rows[] = {
    LOOptional<&T::Ország>(u"Ország"),
    LOOptional<&T::Irsz>(u"Irsz"),
    LOMandatory<&T::Hely>(u"Hely", u"A helységnév megadása kötelező."),
    LOOptional<&T::Kerület>(u"Ker"),
    LOOptional<&T::Terület>(u"Terület"),
    LOOptional<&T::Jelleg>(u"Jelleg"),
    LOOptional<&T::Hsz>(u"Hsz"),
    LOOptional<&T::Épület>(u"Épület"),
    LOOptional<&T::Lépcsőház>(u"Lépcsőház"),
    LOOptional<&T::Szint>(u"Szint"),
    LOOptional<&T::Ajtó>(u"Ajtó"),
};

} // namespace

TLOChildTable TTCTagoltCím::ChildTable() const
{
    return Rows;
}

// The leaves exist only after the base call, so the limits follow it. Ország gets none, as its own
// class tests the format.
void TTCTagoltCím::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    Irsz->SetMaxLength(20);
    Hely->SetMaxLength(64);
    Kerület->SetMaxLength(64);
    Terület->SetMaxLength(64);
    Jelleg->SetMaxLength(32);
    Hsz->SetMaxLength(50);
    Épület->SetMaxLength(16);
    Lépcsőház->SetMaxLength(16);
    Szint->SetMaxLength(16);
    Ajtó->SetMaxLength(16);
}

// Clears the leaves directly without calling the base Clear. The casts give the list one element
// type, since Ország is of another class than the rest. Clearing goes on after the first success.
bool TTCTagoltCím::Clear()
{
    bool cleared = false;
    for (TtvNodeHandler *h : {static_cast<TtvNodeHandler *>(Ország), static_cast<TtvNodeHandler *>(Irsz),
                              static_cast<TtvNodeHandler *>(Hely), static_cast<TtvNodeHandler *>(Kerület),
                              static_cast<TtvNodeHandler *>(Terület), static_cast<TtvNodeHandler *>(Jelleg),
                              static_cast<TtvNodeHandler *>(Hsz), static_cast<TtvNodeHandler *>(Épület),
                              static_cast<TtvNodeHandler *>(Lépcsőház), static_cast<TtvNodeHandler *>(Szint),
                              static_cast<TtvNodeHandler *>(Ajtó)})
        if (h && h->Clear())
            cleared = true;
    return cleared;
}

// Overwrites all eleven fields, so the record need not be emptied beforehand. Texts are passed on
// untrimmed.
void TTCTagoltCím::GetCím(TCím &Cím)
{
    Cím.Ország = Ország->NodeText();
    Cím.Irsz = Irsz->NodeText();
    Cím.Hely = Hely->NodeText();
    Cím.Kerület = Kerület->NodeText();
    Cím.Terület = Terület->NodeText();
    Cím.Jelleg = Jelleg->NodeText();
    Cím.Hsz = Hsz->NodeText();
    Cím.Épület = Épület->NodeText();
    Cím.Lépcsőház = Lépcsőház->NodeText();
    Cím.Szint = Szint->NodeText();
    Cím.Ajtó = Ajtó->NodeText();
}

// Empty fields are written too, so no part of an earlier address survives. A record with only Hely
// set leaves the other ten leaves empty.
void TTCTagoltCím::SetCím(const TCím &Cím)
{
    Ország->SetLeafText(Cím.Ország);
    Irsz->SetLeafText(Cím.Irsz);
    Hely->SetLeafText(Cím.Hely);
    Kerület->SetLeafText(Cím.Kerület);
    Terület->SetLeafText(Cím.Terület);
    Jelleg->SetLeafText(Cím.Jelleg);
    Hsz->SetLeafText(Cím.Hsz);
    Épület->SetLeafText(Cím.Épület);
    Lépcsőház->SetLeafText(Cím.Lépcsőház);
    Szint->SetLeafText(Cím.Szint);
    Ajtó->SetLeafText(Cím.Ajtó);
}

} // namespace tv::founding
