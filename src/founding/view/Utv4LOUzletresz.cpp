/*
 * Shows and edits the size of a business share, either one held separately or shares held jointly,
 * where each joint share also has its holders' names and a common representative. Fixed row tables
 * give the controls and their places; the constructors build them and look them up by name.
 * SetNodeHandler then takes the XML element, AssignControls binds the controls to it, and
 * UnassignControls releases them and forgets the element. Joint shares nest two levels deep: a
 * container repeats the share rows, and each share row has its own container repeating the name
 * rows, so the three calls are passed down from the outer stripe to the inner ones.
 */
#include "founding/view/Utv4LOUzletresz.h"

#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/ULOStripes.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include <QPushButton>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The second column is the object name by which the constructor finds the control again, so a name
// changed here must be changed there too. The last column, where present, names the child element
// the control edits.
const TtvPanelRow sOnallo[] = {
    {K::Label, "tvlblOnalloUzletresz", "Önálló üzletrész esetén az üzletrész mértéke: ", QRect(6, 8, 300, 17)},
    {K::NumEdit, "tvneOnalloUzletresz", "Százalékos adattal megadva", QRect(310, 4, 50, 23), "ÜzletrészMértéke"},
    {K::Label, "tvlblSzazalek", "% ", QRect(364, 8, 20, 17)},
};

// No element name is given for the memo, because it edits the row's own element and not a child of
// it; AssignControls binds it by hand.
const TtvPanelRow sTagNev[] = {
    {K::Button, "btnNev", "Név:", QRect(6, 4, 80, 25)},
    {K::Memo, "tvmemNev", "", QRect(92, 4, 520, 24)},
};

// The names start below the label line, which ends at 36 + 17 = 53.
constexpr int cNamesTop = 56;
constexpr int cRowWidth = 648;

const TtvPanelRow sKozos[] = {
    {K::Label, "tvlblUzletreszMerteke", "Üzletrész mértéke: ", QRect(6, 8, 140, 17)},
    {K::NumEdit, "tvneUzletreszMerteke", "Százalékos adattal megadva", QRect(150, 4, 50, 23), "ÜzletrészMértéke"},
    {K::Label, "tvlblSzazalek", "% ", QRect(204, 8, 20, 17)},
    {K::Label, "tvlblJogosultak", "Üzletrész jogosultjainak neve: ", QRect(6, 36, 230, 17)},
    {K::Info, "tvInfoJogosultak", "Közös üzletrész jogosultjainak száma szerint bővítendő. ", QRect(240, 36, 0, 0)},
};

const TtvPanelRow sKozosUzletresz[] = {
    {K::Label, "tvlblKozosUzletresz", "Közös üzletrész esetén ", QRect(6, 6, 180, 17)},
    {K::Info, "tvInfoKozosUzletresz", "Közös üzletrész esetén kötelezően kitöltendő ", QRect(190, 6, 0, 0)},
};

// The first share row starts below the heading, which ends at 6 + 17 = 23.
constexpr int cSharesTop = 28;

// Looks among the direct children only, so an equally named control inside a nested row or stripe
// is not picked up. The result is null when the name or the type does not match a row of the
// table.
template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

} // namespace

// The length limit counts the decimal sign as well: 33.33 fills the five characters and 100 fits,
// while 100.00 would need six.
void MakePercentBox(TtvNumEdit *Edit)
{
    Edit->setAlignment(Qt::AlignCenter);
    Edit->SetDecimalPointAllowed(true);
    Edit->SetMaxFracDigits(2);
    Edit->setMaxLength(5);
}

// ---------------------------------------------------------------------------------------
// TtvLOUzletreszOnallo

TtvLOUzletreszOnallo::TtvLOUzletreszOnallo(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sOnallo, QSize(400, 31))
{
    setObjectName(u"tvLOUzletreszOnallo"_s);
    SetPaperGround(this);
    tvlblOnalloUzletresz = Control<TtvLabel>("tvlblOnalloUzletresz");
    tvneOnalloUzletresz = Control<TtvNumEdit>("tvneOnalloUzletresz");
    tvlblSzazalek = Control<TtvLabel>("tvlblSzazalek");
    MakePercentBox(tvneOnalloUzletresz);
}

// An element of another type leaves the pointer null, and AssignControls then binds nothing.
void TtvLOUzletreszOnallo::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FÖnálló = dynamic_cast<TÖnálló *>(Value);
}

void TtvLOUzletreszOnallo::AssignControls()
{
    if (!FÖnálló)
        return;
    AssignRows(FÖnálló);
    FControlsAssigned = true;
}

// The rows are released while the element is still known; clearing the pointer first would leave
// them bound.
void TtvLOUzletreszOnallo::UnassignControls()
{
    FControlsAssigned = false;
    if (FÖnálló)
        UnassignRows(FÖnálló);
    FÖnálló = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLORSUzletreszTagNev

TtvLORSUzletreszTagNev::TtvLORSUzletreszTagNev(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSUzletreszTagNev"_s);
    resize(cRowWidth, 34);
    BuildPanel(this, sTagNev);
    btnNev = Named<QPushButton>(this, "btnNev");
    tvmemNev = Named<TtvMemo>(this, "tvmemNev");
    tvmemNev->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemNev->SetAutoHeight(true);
    connect(btnNev, &QPushButton::clicked, this, [this] { btnNevClick(); });
    PlaceButtons();
}

void TtvLORSUzletreszTagNev::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FCJSzovegCJSzöveg = dynamic_cast<TCJSzovegCJSzöveg *>(Value);
}

void TtvLORSUzletreszTagNev::AssignControls()
{
    TCJSzovegCJSzöveg *name = FCJSzovegCJSzöveg;
    if (!name)
        return;
    name->SetXMLInputControl(tvmemNev);
    // The memo shows its state at once.
    name->ChildNodeChanged();
}

void TtvLORSUzletreszTagNev::UnassignControls()
{
    // The element is let go only if this row's memo is still its input control, so a binding made
    // since by another control is kept.
    if (TCJSzovegCJSzöveg *name = FCJSzovegCJSzöveg; name && name->XMLInputControl() == tvmemNev)
        name->SetXMLInputControl(nullptr);
    FCJSzovegCJSzöveg = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

void TtvLORSUzletreszTagNev::btnNevClick()
{
    // Remembers the element the click was for, so that it can be compared with the row's current
    // one after the picker returns. A row bound to another element in the meantime is not written
    // to.
    THandlerPointer<TCJSzovegCJSzöveg> name = FCJSzovegCJSzöveg;
    TTSzemély picked;
    if (!name || !PickTSzemély(name, picked))
        return;
    // The row may have been unbound while the picker ran.
    if (!name || name != FCJSzovegCJSzöveg)
        return;
    // An empty element holds no text node to set: the leaf text is written.
    name->SetLeafText(picked.Név);
}

// ---------------------------------------------------------------------------------------
// TtvLORSUzletreszKozos

TtvLORSUzletreszKozos::TtvLORSUzletreszKozos(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSKozosUzletresz"_s);
    // A provisional size; the final height is set below, once the names and the representative are
    // in place.
    resize(LOStripeWidth, cNamesTop + 34);
    BuildPanel(this, sKozos);
    tvlblUzletreszMerteke = Named<TtvLabel>(this, "tvlblUzletreszMerteke");
    tvneUzletreszMerteke = Named<TtvNumEdit>(this, "tvneUzletreszMerteke");
    tvlblSzazalek = Named<TtvLabel>(this, "tvlblSzazalek");
    tvlblJogosultak = Named<TtvLabel>(this, "tvlblJogosultak");
    tvInfoJogosultak = Named<TtvInfo>(this, "tvInfoJogosultak");
    MakePercentBox(tvneUzletreszMerteke);

    tvLORSCUzletreszTagNev = new TtvLORepeatStripeContainer(this);
    tvLORSCUzletreszTagNev->setObjectName(u"tvLORSCUzletreszTagNev"_s);
    tvLORSCUzletreszTagNev->setGeometry(0, cNamesTop, cRowWidth, 34);
    tvLORSUzletreszTagNev = new TtvLORSUzletreszTagNev(tvLORSCUzletreszTagNev);
    tvLORSCUzletreszTagNev->SetRSWarningNaming(u"A közös üzletrész jogosultjának"_s);
    tvLORSCUzletreszTagNev->SetFirstChild(tvLORSUzletreszTagNev);

    // The representative below the names moves down as they grow.
    tvLOCommonTermeszetesSzemelyKozosKepviselo = new TtvLOCommonTermeszetesSzemely(this);
    tvLOCommonTermeszetesSzemelyKozosKepviselo->setObjectName(u"tvLOCommonTermeszetesSzemelyKozosKepviselo"_s);
    // Placed by the container's actual height, after its first row is in: with a single row of 34
    // the representative starts at 56 + 34 = 90.
    tvLOCommonTermeszetesSzemelyKozosKepviselo->move(0, cNamesTop + tvLORSCUzletreszTagNev->height());
    tvLOCommonTermeszetesSzemelyKozosKepviselo->tvlblDescription->setText(u"Közös képviselő: "_s);
    resize(LOStripeWidth,
           tvLOCommonTermeszetesSzemelyKozosKepviselo->y() + tvLOCommonTermeszetesSzemelyKozosKepviselo->height() + 4);
    PlaceButtons();
}

void TtvLORSUzletreszKozos::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FKözös = dynamic_cast<TKözös *>(Value);
    // The joint share's element is split here: the holders' list goes to the names container,
    // together with the sequence its rows repeat, and the representative goes to the stripe below.
    if (TKözös *share = FKözös) {
        tvLORSCUzletreszTagNev->SetNamedSequence(share->Jogosultak->TagNév);
        tvLORSCUzletreszTagNev->SetNodeHandler(share->Jogosultak);
        tvLOCommonTermeszetesSzemelyKozosKepviselo->SetNodeHandler(share->KözösKépviselő);
    }
}

void TtvLORSUzletreszKozos::AssignControls()
{
    TKözös *share = FKözös;
    if (!share)
        return;
    AssignPanel(this, sKozos, share);
    // The size shows its state at once.
    share->ÜzletrészMértéke->ChildNodeChanged();
    tvLORSCUzletreszTagNev->AssignControls();
    tvLOCommonTermeszetesSzemelyKozosKepviselo->AssignControls();
    // Set last, when the panel and both nested parts are bound; UnassignControls relies on it to
    // know that there is something to release.
    FAssigned = true;
}

void TtvLORSUzletreszKozos::UnassignControls()
{
    // The flag makes a second call, or one without a preceding AssignControls, skip the release.
    // The nested parts are released in the reverse order of binding, and even if the share's
    // element is already null; only the panel's own rows need that element.
    if (FAssigned) {
        FAssigned = false;
        tvLOCommonTermeszetesSzemelyKozosKepviselo->UnassignControls();
        tvLORSCUzletreszTagNev->UnassignControls();
        if (FKözös)
            UnassignPanel(this, sKozos, FKözös.data());
    }
    FKözös = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOUzletreszKozosUzletresz

TtvLOUzletreszKozosUzletresz::TtvLOUzletreszKozosUzletresz(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOUzletreszKozosUzletresz"_s);
    resize(LOStripeWidth, cSharesTop + 34);
    SetPaperGround(this);
    BuildPanel(this, sKozosUzletresz);
    tvlblKozosUzletresz = Named<TtvLabel>(this, "tvlblKozosUzletresz");
    tvInfoKozosUzletresz = Named<TtvInfo>(this, "tvInfoKozosUzletresz");
    tvLORSCKozosUzletresz = new TtvLORepeatStripeContainer(this);
    tvLORSCKozosUzletresz->setObjectName(u"tvLORSCKozosUzletresz"_s);
    // The row is made apart and settled at its own height first; the panel then takes it.
    tvLORSKozosUzletresz = new TtvLORSUzletreszKozos();
    tvLORSCKozosUzletresz->SetRSWarningNaming(u"A közös üzletrész"_s);
    tvLORSCKozosUzletresz->SetFirstChild(tvLORSKozosUzletresz);
    // The container and then this stripe take their height from the finished row, so a change in
    // the row's layout needs no change here.
    tvLORSCKozosUzletresz->setGeometry(0, cSharesTop, LOStripeWidth, tvLORSKozosUzletresz->height());
    resize(LOStripeWidth, cSharesTop + tvLORSKozosUzletresz->height());
}

void TtvLOUzletreszKozosUzletresz::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FLOKözösÜzletrész = dynamic_cast<TKözösÜzletrész *>(Value);
    if (TKözösÜzletrész *shares = FLOKözösÜzletrész) {
        // The container gets the sequence of shares to repeat and the element that holds it; the
        // rows bind when AssignControls is passed on to the container.
        tvLORSCKozosUzletresz->SetNamedSequence(shares->Üzletrész);
        tvLORSCKozosUzletresz->SetNodeHandler(shares);
    }
}

void TtvLOUzletreszKozosUzletresz::AssignControls()
{
    if (FLOKözösÜzletrész)
        tvLORSCKozosUzletresz->AssignControls();
}

void TtvLOUzletreszKozosUzletresz::UnassignControls()
{
    // Passed on without checking the element, unlike in AssignControls, so the rows are released
    // even when the pointer is already null.
    tvLORSCKozosUzletresz->UnassignControls();
    FLOKözösÜzletrész = nullptr;
    TtvStripe::UnassignControls();
}

} // namespace tv::founding::view
