/*
 * Shows the count, nominal value and currency of a kind of shares and puts the total into words.
 * Each change of an edit runs through LeadingInteger and ShareTotal, and EditsChange writes the
 * memo when the result is positive. The share-class stripe embeds this stripe and gives it its own
 * handler, so both work on different children of one element. Children are found by name on
 * binding and looked up again on unbinding, which therefore needs the old handler still in place.
 */
#include "request/view/Utv4Reszveny.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/model/UDocUtilsPacking.h"
#include "request/view/Utv4CegfRows.h"

#include <limits>

namespace tv::request {

namespace {

TtvLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Geometry,
                    bool Framed = false)
{
    auto *l = new TtvLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setText(Caption);
    l->setGeometry(Geometry);
    if (Framed) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
    }
    return l;
}

template<class T>
T *MakeInput(QWidget *Parent, const char *Name, const QRect &Geometry)
{
    auto *e = new T(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(Geometry);
    return e;
}

// A null handler is passed over, so an element that lacks one of the children leaves just that
// control unbound.
void Bind(TtvNodeHandler *Handler, ItvXMLInputControl *Control)
{
    if (Handler)
        Handler->SetXMLInputControl(Control);
}

// Lets go only while the handler still points at this control; one taken over by another control
// in the meantime keeps its new link.
void Unbind(TtvNodeHandler *Handler, ItvXMLInputControl *Control)
{
    if (Handler && Handler->XMLInputControl() == Control)
        Handler->SetXMLInputControl(nullptr);
}

// The children of Handler named in Names, searched with one running index.
std::array<TtvNodeHandler *, 4> Children(TtvNodeHandler *Handler, const std::array<QString, 4> &Names)
{
    // Value-initialised, so a null handler yields four null pointers, which Bind and Unbind skip.
    std::array<TtvNodeHandler *, 4> found{};
    if (!Handler)
        return found;
    int index = 0;
    for (size_t i = 0; i < Names.size(); ++i)
        found[i] = Handler->GetChild(Names[i], index);
    return found;
}

// The positions matter: binding and unbinding address the children by index 0 to 3, so a change of
// order here has to be made there too.
const std::array<QString, 4> &ShareNames()
{
    static const std::array<QString, 4> names{QStringLiteral("Darab"), QStringLiteral("Névérték"),
                                              QStringLiteral("Pénznem"), QStringLiteral("Szövegesen")};
    return names;
}

const std::array<QString, 4> &ShareClassNames()
{
    static const std::array<QString, 4> names{QStringLiteral("Részvényfajta"), QStringLiteral("Részvényosztály"),
                                              QStringLiteral("Sorozatszám"), QStringLiteral("Név")};
    return names;
}

} // namespace

// Digits are subtracted as they come: "+42" goes from 0 to -4 to -42 and is returned as 42, while
// "-42" is returned as it stands. Only spaces and tabs are skipped in front.
std::optional<qint64> LeadingInteger(const QString &Text)
{
    qsizetype i = 0;
    while (i < Text.size() && (Text.at(i) == u' ' || Text.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < Text.size() && (Text.at(i) == u'+' || Text.at(i) == u'-')) {
        negative = Text.at(i) == u'-';
        ++i;
    }
    // Accumulated as a negative number, so that the smallest value fits too.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < Text.size() && Text.at(i) >= u'0' && Text.at(i) <= u'9'; ++i) {
        const int digit = Text.at(i).unicode() - u'0';
        // Tests before multiplying, so the step below cannot overflow. With -922337203685477580
        // collected so far, a next digit 8 still fits and gives the lowest value exactly, whereas
        // a 9 makes the limit -922337203685477579 and the text is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The lowest value has no positive counterpart in 64 bits, so 9223372036854775808 is accepted
    // only with a minus sign.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

// Fractions are dropped before the multiplication: "3" and "1000,50" give 3000. An empty box
// counts as 0 and gives a total of 0, which is different from no result.
std::optional<qint64> ShareTotal(const QString &Count, const QString &NominalValue)
{
    const std::optional<qint64> count = LeadingInteger(Count);
    const std::optional<qint64> nominal = LeadingInteger(NominalValue);
    if (!count || !nominal)
        return std::nullopt;
    qint64 product = 0;
    // Reports a product that does not fit instead of overflowing, which is undefined behaviour for
    // signed numbers.
    if (__builtin_mul_overflow(*count, *nominal, &product))
        return std::nullopt;
    return product;
}

// --- TtvReszveny

TtvReszveny::TtvReszveny(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(585, 107);
    // The framed headings overlap by one pixel so that neighbours share a border: the first covers
    // x 0 to 194 and the second starts at 194.
    tvLabel1 = MakeLabel(this, "tvLabel1", QStringLiteral("Darabszám"), {0, 0, 195, 24}, true);
    tvLabel2 = MakeLabel(this, "tvLabel2", QStringLiteral("Névérték"), {194, 0, 196, 24}, true);
    tvLabel3 = MakeLabel(this, "tvLabel3", QStringLiteral("Pénznem"), {389, 0, 150, 24}, true);
    tvNumEdit1 = MakeInput<TtvNumEdit>(this, "tvNumEdit1", {4, 28, 187, 22});
    tvNumEdit2 = MakeInput<TtvNumEdit>(this, "tvNumEdit2", {198, 28, 188, 22});
    tvNumEdit2->SetDecimalPointAllowed(true);
    tvEdit1 = MakeInput<TtvEdit>(this, "tvEdit1", {393, 28, 60, 22});
    tvEdit1->setMaxLength(3);
    SetUpperCase(tvEdit1);
    tvLabel4 = MakeLabel(this, "tvLabel4", QStringLiteral("azaz"), {545, 30, 40, 18});
    tvMemo1 = MakeInput<TtvMemo>(this, "tvMemo1", {0, 56, 585, 48});
    // The currency edit is included because its text ends the memo's wording. The textChanged
    // signal also fires for text set by the program, so filling the edits on binding recomputes
    // the words as well.
    for (TtvEdit *edit : {static_cast<TtvEdit *>(tvNumEdit1), static_cast<TtvEdit *>(tvNumEdit2), tvEdit1})
        GuardedConnect(edit, &QLineEdit::textChanged, this, [this] { EditsChange(); });
}

// With "2", "500" and "HUF" the memo gets the words for 1000, a blank and "HUF". Without a
// positive total it keeps the text it has.
void TtvReszveny::EditsChange()
{
    const std::optional<qint64> total = ShareTotal(tvNumEdit1->text(), tvNumEdit2->text());
    if (!total || *total <= 0)
        return;
    tvMemo1->setPlainText(AmountInWords(*total) + QLatin1Char(' ') + tvEdit1->text());
}

void TtvReszveny::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Has to precede the base class call, because Unbind reaches the old children through
    // NodeHandler().
    Unbind();
    TtvStripe::SetNodeHandler(Value);
    const auto found = Children(Value, ShareNames());
    Bind(found[0], tvNumEdit1);
    Bind(found[1], tvNumEdit2);
    Bind(found[2], tvEdit1);
    Bind(found[3], tvMemo1);
}

void TtvReszveny::Unbind()
{
    const auto found = Children(NodeHandler(), ShareNames());
    // The qualification is needed: inside the class the member Unbind hides the free function of
    // the same name.
    tv::request::Unbind(found[3], tvMemo1);
    tv::request::Unbind(found[2], tvEdit1);
    tv::request::Unbind(found[1], tvNumEdit2);
    tv::request::Unbind(found[0], tvNumEdit1);
}

void TtvReszveny::UnassignControls()
{
    Unbind();
    TtvStripe::UnassignControls();
}

// --- TtvReszvenyX

TtvReszvenyX::TtvReszvenyX(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(585, 227);
    MakeLabel(this, "tvLabel1", QStringLiteral("Részvényfajta:"), {0, 4, 130, 18});
    tvEdit1 = MakeInput<TtvEdit>(this, "tvEdit1", {136, 2, 449, 22});
    MakeLabel(this, "tvLabel2", QStringLiteral("Részvényosztály:"), {0, 32, 130, 18});
    tvEdit2 = MakeInput<TtvEdit>(this, "tvEdit2", {136, 30, 449, 22});
    tvEdit2->setMaxLength(254);
    MakeLabel(this, "tvLabel3", QStringLiteral("Sorozatszám:"), {0, 60, 130, 18});
    tvEdit3 = MakeInput<TtvEdit>(this, "tvEdit3", {136, 58, 449, 22});
    tvReszveny1 = new TtvReszveny(this);
    tvReszveny1->setObjectName(QStringLiteral("tvReszveny1"));
    // The embedded stripe is 107 high, so it ends at 195, just above the name row at 201.
    tvReszveny1->move(0, 88);
    MakeLabel(this, "tvLabel4", QStringLiteral("Megnevezés:"), {0, 203, 130, 18});
    tvEdit4 = MakeInput<TtvEdit>(this, "tvEdit4", {136, 201, 449, 22});
}

void TtvReszvenyX::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    Unbind();
    TtvStripe::SetNodeHandler(Value);
    const auto found = Children(Value, ShareClassNames());
    Bind(found[0], tvEdit1);
    Bind(found[1], tvEdit2);
    Bind(found[2], tvEdit3);
    // The same handler goes to the embedded stripe, which picks its own four children from it.
    tvReszveny1->SetNodeHandler(Value);
    Bind(found[3], tvEdit4);
}

void TtvReszvenyX::Unbind()
{
    const auto found = Children(NodeHandler(), ShareClassNames());
    tv::request::Unbind(found[3], tvEdit4);
    // Skipped while the embedded stripe has no handler, as on the very first binding. The whole
    // method releases in the reverse order of SetNodeHandler.
    if (tvReszveny1->NodeHandler())
        tvReszveny1->UnassignControls();
    tv::request::Unbind(found[2], tvEdit3);
    tv::request::Unbind(found[1], tvEdit2);
    tv::request::Unbind(found[0], tvEdit1);
}

void TtvReszvenyX::UnassignControls()
{
    Unbind();
    TtvStripe::UnassignControls();
}

} // namespace tv::request
