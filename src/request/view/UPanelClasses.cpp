#include "request/view/UPanelClasses.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Utv4Rovat.h"
#include "request/view/Utv4CegfFamily.h"
#include "request/view/Utv4Attachments.h"
#include "request/view/Utv4DataSheetPanels.h"
#include "request/view/Utv4Fejlec.h"
#include "request/view/Utv4GeneralPanels.h"
#include "request/view/Utv4GeneralPanels13.h"
#include "request/view/Utv4Nevfogl1.h"
#include "request/view/Utv4TaxPages.h"

#include <QHash>
#include <QLabel>

#include <array>
#include <utility>

namespace tv::request::view {

namespace {

// Enough class references for every panel name the lists use.
constexpr int StandInCapacity = 192;

// Refs, Names and Titles share one index, and the first Count slots are in use. The arrays have a
// fixed size because callers keep pointers into Refs, and each used Refs entry points at the bytes
// held in Names; a growing container would move them.
struct TStandInTable
{
    std::array<TtvStripeClassRef, StandInCapacity> Refs{};
    std::array<QByteArray, StandInCapacity> Names;
    std::array<QString, StandInCapacity> Titles;
    int Count = 0;
    QHash<QString, int> ByName;
    QHash<QString, TtvStripeClass> Registered;
};

TStandInTable &Table()
{
    static TStandInTable table;
    return table;
}

// Create is a plain function pointer and cannot carry the slot number, so each slot gets its own
// instance of this function with the number built in.
template<int I>
TtvStripe *CreateStandIn(QWidget *AOwner)
{
    return new TtvStandInSection(AOwner, I);
}

template<int I>
bool IsStandIn(const TtvStripe *Stripe)
{
    const auto *s = dynamic_cast<const TtvStandInSection *>(Stripe);
    return s && s->Index() == I;
}

template<int... I>
void FillFunctions(TStandInTable &T, std::integer_sequence<int, I...>)
{
    ((T.Refs[I].Create = &CreateStandIn<I>, T.Refs[I].IsInstance = &IsStandIn<I>), ...);
}

TStandInTable &FilledTable()
{
    // The static initialiser runs the filling once. Inside it the code must use Table(), since
    // calling FilledTable() would enter the initialisation of the same static again.
    static const bool filled = [] {
        FillFunctions(Table(), std::make_integer_sequence<int, StandInCapacity>());
        for (TtvStripeClass c : {
                 TtvFejlec::StaticStripeClass(),     TtvFejlecAlt::StaticStripeClass(),
                 TtvFejlecCegf::StaticStripeClass(), TtvAdatlap1B::StaticStripeClass(),
                 TtvAdatlap1V1::StaticStripeClass(), TtvAdatlap1V2::StaticStripeClass(),
                 TtvAdatlap1V3::StaticStripeClass(), TtvAdatlap1V4::StaticStripeClass(),
                 TtvAdatlap1V5::StaticStripeClass(), TtvAdatlap1V6::StaticStripeClass(),
                 TtvAdatlap1V7::StaticStripeClass(), TtvAdatlap2::StaticStripeClass(),
                 TtvAdatlap3::StaticStripeClass(),   TtvAdatlap5B::StaticStripeClass(),
                 TtvAdatlap5V::StaticStripeClass(),  TtvAdatlap8::StaticStripeClass(), TtvAdatlap6::StaticStripeClass(),
                 TtvAdatlap8C::StaticStripeClass(),  TtvAdatlap8T::StaticStripeClass(),
                 TtvAdatlap9::StaticStripeClass(),   TtvAlt1::StaticStripeClass(),
                 TtvAlt2::StaticStripeClass(),       TtvAlt3::StaticStripeClass(),
                 TtvAlt4::StaticStripeClass(),       TtvAlt5::StaticStripeClass(),
                 TtvAlt6::StaticStripeClass(),       TtvAlt7::StaticStripeClass(),
                 TtvAlt8::StaticStripeClass(),       TtvAlt9::StaticStripeClass(),
                 TtvAlt9Fixed::StaticStripeClass(),  TtvAlt10::StaticStripeClass(),
                 TtvAlt11::StaticStripeClass(),      TtvNevfogl1::StaticStripeClass(),
                 TtvAdatlap4N::StaticStripeClass()})
            Table().Registered.insert(QString::fromLatin1(c->Name), c);
        for (const auto &[name, stripeClass] : CegfPanelClasses())
            Table().Registered.insert(QString::fromLatin1(name), stripeClass);
        for (const auto &[name, stripeClass] : GeneralPanelClasses13())
            Table().Registered.insert(name, stripeClass);
        return true;
    }();
    (void)filled;
    return Table();
}

// "13 - Képviseletre jogosultak": the number before the dash, if any.
QString SectionNumberOf(const QString &Title)
{
    // Gives "13" for "13 - Képviseletre jogosultak", where the separator is at index 2. A title
    // without the separator, or starting with it, gives an empty number.
    const int dash = Title.indexOf(QStringLiteral(" - "));
    return dash > 0 ? Title.left(dash) : QString();
}

} // namespace

void RegisterPanelClass(const QString &Name, TtvStripeClass StripeClass)
{
    FilledTable().Registered.insert(Name, StripeClass);
}

TtvStripeClass PanelClass(const QString &Name, const QString &Title)
{
    TStandInTable &t = FilledTable();
    if (const auto it = t.Registered.constFind(Name); it != t.Registered.constEnd())
        return it.value();
    if (const auto it = t.ByName.constFind(Name); it != t.ByName.constEnd())
        return &t.Refs[static_cast<size_t>(it.value())];
    // Each unregistered name uses up a slot for good, so a larger set of names needs a larger
    // StandInCapacity.
    Q_ASSERT(t.Count < StandInCapacity);
    const auto index = static_cast<size_t>(t.Count++);
    t.Names[index] = Name.toUtf8();
    t.Titles[index] = Title.isEmpty() ? Name : Title;
    t.Refs[index].Name = t.Names[index].constData();
    t.ByName.insert(Name, static_cast<int>(index));
    return &t.Refs[index];
}

bool IsStandInClass(TtvStripeClass StripeClass)
{
    const TStandInTable &t = FilledTable();
    // Tests whether the address lies among the used slots: with Count = 3, Refs[0] to Refs[2]
    // qualify.
    return StripeClass >= t.Refs.data() && StripeClass < t.Refs.data() + t.Count;
}

TtvStandInSection::TtvStandInSection(QWidget *AOwner, int Index) : TtvBSection(AOwner), FIndex(Index)
{
    const QString &title = FilledTable().Titles[static_cast<size_t>(Index)];
    setObjectName(QString::fromUtf8(FilledTable().Names[static_cast<size_t>(Index)]));
    setMinimumHeight(75);
    resize(900 - 106, 96);
    SetSectionNumber(SectionNumberOf(title) + QLatin1Char('/'));
    // Printable labels: a stand-in band prints its title like a real panel.
    FTitle = new TtvLabel(this);
    FTitle->setText(title);
    FTitle->setGeometry(80, 8, 700, 20);
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);
    FChange = new TtvLabel(this);
    FChange->setText(QStringLiteral("A változás időpontja:          Törölve:"));
    FChange->setGeometry(80, 38, 420, 20);
    FFolytatás = new TtvCheckBox(this);
    FFolytatás->setObjectName(QStringLiteral("Folytatás"));
    FFolytatás->SetCaption(QStringLiteral("Folytatás:"));
    FFolytatás->setGeometry(80, 64, 150, 24);
}

TtvStripeClass TtvStandInSection::ClassType() const
{
    return &FilledTable().Refs[static_cast<size_t>(FIndex)];
}

void TtvStandInSection::AssignControls()
{
    TtvBSection::AssignControls();
    TtvNodeHandler *handler = NodeHandler();
    if (Alrovat()) {
        SetContinueCheckbox(FFolytatás);
        FFolytatás->setVisible(true);
        FChange->setVisible(true);
    } else {
        // Without an Alrovat the band stands for the whole section: its own handler becomes the
        // section's, and the continuation box and change line are hidden.
        SetSectionNodeHandler(handler);
        SetContinueCheckbox(nullptr);
        FFolytatás->setVisible(false);
        FChange->setVisible(false);
    }
}

void TtvStandInSection::UnassignControls()
{
    // The box is detached before the base class unbinds the band, the reverse of the order in
    // AssignControls.
    SetContinueCheckbox(nullptr);
    TtvBSection::UnassignControls();
}

} // namespace tv::request::view
