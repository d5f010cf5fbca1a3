// The person, firm and agent stripes the company-form panels embed, made by class name,
// and the options a panel row gives them. Without the stripes' units every such band
// stays empty.

#include "request/view/Utv4CegfRows.h"

#if __has_include("request/view/Utv4TermSzemely.h")

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Label.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4Potlap_common.h"
#include "request/view/Utv4TermSzemely.h"

#include <algorithm>
#include <utility>

namespace tv::request {

namespace {


// The key is spelled from the type's own token, so the text searched for and the class created
// cannot drift apart. It carries no namespace, and a renamed class changes the name that rows must
// give.
#define TV_EMBEDDED(T) std::pair<const char *, TtvStripeClass>{#T, T::StaticStripeClass()}

const std::pair<const char *, TtvStripeClass> *Embedded(size_t &Count)
{
    // Filled on the first call, not at program start, so no stripe class is asked for while other
    // static objects may still be unbuilt.
    static const std::pair<const char *, TtvStripeClass> classes[] = {
        TV_EMBEDDED(TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito),
        TV_EMBEDDED(TtvTermSzemelyXAdoNincsKulfoldiAzonosito),
        TV_EMBEDDED(TtvTermSzemelyXSzuletesiIdoAdo),
        TV_EMBEDDED(TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito),
        TV_EMBEDDED(TtvTermSzemelyAdoCsakMagyarAzonosito),
        TV_EMBEDDED(TtvTermSzemelyMegbizott),
        TV_EMBEDDED(TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito),
        TV_EMBEDDED(TtvNemTermSzemelyXAdo),
        TV_EMBEDDED(TtvNemTermSzemelyX),
        TV_EMBEDDED(TtvNemTermSzemelyMegbizott),
        TV_EMBEDDED(TtvKulfoldiVallalkozasMegbizott),
    };
    Count = std::size(classes);
    return classes;
}

#undef TV_EMBEDDED

// Translates the row's agent bits into the stripes' own set. With both bits set both kinds are
// returned; a bit without a line here is dropped silently.
TMegbízottak AgentsOf(unsigned Agents)
{
    TMegbízottak kinds = 0;
    if (Agents & caKézbesítési)
        kinds |= cmtKézbesítési;
    if (Agents & caKiskorú)
        kinds |= cmtKiskorú;
    return kinds;
}

void SetCaption(TtvStripe *Stripe, const char *Name, const char *Caption)
{
    // A row without this caption leaves the stripe's own text alone.
    if (!Caption)
        return;
    // Restricted to direct children, so a box of the same name nested deeper in the stripe is not
    // re-captioned.
    auto *box = Stripe->findChild<TtvCheckBox *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    if (!box)
        return;
    box->SetCaption(QString::fromUtf8(Caption));
    // A longer caption widens the box as far as the stripe allows.
    const int wanted = box->fontMetrics().horizontalAdvance(box->Caption()) + box->BoxSize() + 16;
    // Widens to the wanted width but stops at the stripe's right edge: a box 200 wide at x 30 that
    // wants 320 in a stripe of 300 gets min(320, 270) = 270.
    box->resize(std::min(std::max(box->width(), wanted), Stripe->width() - box->x()), box->height());
}

} // namespace

// The comparison is exact, case included. The new stripe is created with Owner; an unknown name
// gives null, which the caller has to expect.
TtvStripe *MakeEmbeddedStripe(const char *ClassName, QWidget *Owner)
{
    size_t count = 0;
    const auto *classes = Embedded(count);
    for (size_t i = 0; i < count; ++i)
        if (qstrcmp(classes[i].first, ClassName) == 0)
            return classes[i].second->Create(Owner);
    return nullptr;
}

void ConfigureEmbeddedStripe(TtvStripe *Stripe, const TCegfRow &Row)
{
    // Zero means that the row says nothing about agents, so the stripe keeps the kinds it has. A
    // stripe of none of the four types ignores the setting.
    if (Row.Agents != 0) {
        const TMegbízottak kinds = AgentsOf(Row.Agents);
        if (auto *p = qobject_cast<TtvTermSzemelyX *>(Stripe))
            p->SetMegbízottak(kinds);
        else if (auto *m = qobject_cast<TtvTermSzemelyMegbizott *>(Stripe))
            m->SetMegbízottak(kinds);
        else if (auto *f = qobject_cast<TtvNemTermSzemelyX *>(Stripe))
            f->AgentSheets()->Megbízottak = kinds;
        else if (auto *fm = qobject_cast<TtvNemTermSzemelyMegbizott *>(Stripe))
            fm->AgentSheets()->Megbízottak = kinds;
    }
    if (auto *p = qobject_cast<TtvTermSzemelyX *>(Stripe)) {
        if (Row.DeleteLowerAddress) {
            p->SetDeleteLowerAddress(true);
            // The pledges' persons show no lower address.
            if (p->tvAddress2)
                p->tvAddress2->setEnabled(false);
        }
        if (Row.UpperAddressForeign)
            p->SetUpperAddressForeign(true);
    }
    SetCaption(Stripe, "tvCheckBox1", Row.AgentCaption);
    // This caption and the next go to the same box, so a row should give only one of them; with
    // both set, the later call wins.
    SetCaption(Stripe, "tvCheckBox2", Row.NoTaxIdCaption);
    SetCaption(Stripe, "tvCheckBox2", Row.NoForeignTaxIdCaption);
    if (Row.StripeTitle)
        if (auto *title = Stripe->findChild<TtvLabel *>(QStringLiteral("tvLabel3"), Qt::FindDirectChildrenOnly)) {
            title->setText(QString::fromUtf8(Row.StripeTitle));
            title->show();
        }
}

} // namespace tv::request

#else

namespace tv::request {

// Built when the stripe header is absent: each name counts as unknown, and configuring does
// nothing.
TtvStripe *MakeEmbeddedStripe(const char *, QWidget *)
{
    return nullptr;
}

void ConfigureEmbeddedStripe(TtvStripe *, const TCegfRow &) {}

} // namespace tv::request

#endif
