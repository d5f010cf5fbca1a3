#pragma once

// The members' signatures at the end of a partnership's or a company limited by shares'
// contract: one block per member, each a dotted line with "Név:" and the member's name
// under it. The blocks are a picture of the members' chapters, rebuilt from the document
// whenever those tell of a change; nothing of them is stored.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMChapterTables.h"

#include <QStringList>

#include <vector>

namespace tv {
class IXMLNode;
}

namespace tv::contract::view {

// One signature block; it has no element of its own.
class TtvSZMRS_egyeb_rendelkezesek_alairo : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_egyeb_rendelkezesek_alairo)
    explicit TtvSZMRS_egyeb_rendelkezesek_alairo(QWidget *AOwner = nullptr);
    void SetName(const QString &Name);
    QString Name() const;
};

// The names that sign, from the company-form data (CégformátólFüggőAdatok): the named
// members of every members' group in group and document order, then empty lines up to
// the largest group's count of entries, and up to MinimumCount.
QStringList SZMSignatoryNames(const IXMLNode &CompanyFormData, int MinimumCount);

class TtvSZM_Alairo : public TtvStripe, public ISZMSignatories
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_Alairo)
    explicit TtvSZM_Alairo(QWidget *AOwner = nullptr);

    // Takes the company-form data whose members sign; any other handler is not kept.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    TtvNodeHandler *CégformátólFüggőAdatok() const { return FCégformátólFüggőAdatok; }
    // Brings the blocks in line with the members: only the difference comes or goes, then
    // every block shows its name again.
    void UpdateChildren(QObject *Sender) override;
    void SetMinimumCount(int Value) override { FMinimumCount = Value; }
    int MinimumCount() const { return FMinimumCount; }

    TtvRepeatStripeContainer *Container() const { return tvRepeatStripeContainer1; }
    // The names the blocks show, in order.
    QStringList Names() const;

private:
    TtvRepeatStripeContainer *tvRepeatStripeContainer1 = nullptr;
    THandlerPointer<TtvNodeHandler> FCégformátólFüggőAdatok;
    int FMinimumCount = 2;
};

const std::vector<TtvStripeClass> &SZMSignatoryClasses();

} // namespace tv::contract::view
