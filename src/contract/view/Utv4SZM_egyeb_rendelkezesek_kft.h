#pragma once

// The closing provisions of the Kft contracts: where notices are published, place and
// date, the members' signature lines and the counter-signature.

#include "contract/view/USZMChapterTables.h"
#include "contract/view/USZMRepeat.h"
#include "contract/view/USZMTablePanel.h"

#include <QStringList>

#include <vector>

namespace tv {
class IXMLNode;
}

namespace tv::contract::view {

// The signature lines of the members under Members (the "Alrovat" children of a members'
// element), one per member in document order: a natural person's name; else the firm's
// name, followed by " képviseletében " and its first representative's name when that is
// not blank; else an empty line.
QStringList SZMSignatoryLines(const IXMLNode &Members);

// One signature line: the dotted line and the name under it.
class TtvSZMRS_alairo_kft : public TtvRepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_alairo_kft)
    explicit TtvSZMRS_alairo_kft(QWidget *AOwner = nullptr);
    void SetName(const QString &Name);
    QString Name() const;
};

// The Kft members' signature lines, at least MinimumCount of them.
class TtvSZM_alairo_kft : public TtvStripe, public ISZMSignatories
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_alairo_kft)
    explicit TtvSZM_alairo_kft(QWidget *AOwner = nullptr);

    // The company-form data whose members sign; the lines follow at once.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UpdateChildren(QObject *Sender) override;
    void SetMinimumCount(int Value) override;
    int MinimumCount() const { return FMinimumCount; }
    TtvRepeatStripeContainer *Container() const { return tvRepeatStripeContainer1; }
    QStringList Lines() const;

private:
    TtvRepeatStripeContainer *tvRepeatStripeContainer1 = nullptr;
    THandlerPointer<TtvNodeHandler> FCégformátólFüggőAdatok;
    int FMinimumCount = 2;
};

class TtvSZMEgyebRendelkezesekKftBase : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TtvSZMEgyebRendelkezesekKftBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size);
    TtvSZM_alairo_kft *Signatories() const;
};

#define TV_SZM_CLOSING_PANEL(T)                                                                              \
    class T : public TtvSZMEgyebRendelkezesekKftBase                                                         \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_CLOSING_PANEL(TtvSZM_egyeb_rendelkezesek_kft)
TV_SZM_CLOSING_PANEL(TtvSZM_egyeb_rendelkezesek_egysz_kft)

#undef TV_SZM_CLOSING_PANEL

const std::vector<TtvStripeClass> &SZMKftClosingClasses();

} // namespace tv::contract::view
