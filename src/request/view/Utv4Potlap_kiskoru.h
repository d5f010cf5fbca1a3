#pragma once

// The supplement sheet of one legal representative of a minor, bound to a
// "KépviselőAdatai": the representative and the representative's delivery agent. Its
// captions name the representative ("egyik " or "másik ") once it is inserted.

#include "core/editor/Utv4Stripe.h"
#include "request/view/Utv4Potlap_kezbesitesi.h"
#include "request/view/Utv4StripeTools.h"


namespace tv {
class TtvCheckBox;
class TtvEdit;
class TtvLabel;
} // namespace tv

namespace tv::request {

class TKépviselőAdatai;
class TtvAddress;
class TtvNemTermSzemely;

class TtvPotlapKiskoru : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvPotlapKiskoru)

    explicit TtvPotlapKiskoru(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    // Fills the "%s" of both captions.
    void FormatCaptions(const QString &Which);
    void Button1Click();
    void LaunchPersonPicker();
    void tvCheckBox1CheckChanged();

    TKépviselőAdatai *KépviselőAdatai() const;

    TtvSheetFrame Frame;
    TtvLabel *tvLabel3 = nullptr;
    TtvStripeTools *Tools = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvEdit *tvEdit3 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvAddress *tvAddress2 = nullptr;
    TtvLabel *tvLabel4 = nullptr;
    TtvTermSzemelyAdoNincsAdoazonosito *tvTermSzemelyAdoNincsAdoazonosito1 = nullptr;
    TtvLabel *tvLabel5 = nullptr;
    TtvNemTermSzemely *tvNemTermSzemely1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    TtvBindingList FBindings;
    THandlerPointer<TtvNodeHandler> FKépviselőAdatai;
    QString FCaption3;
    QString FCaption4;
};

} // namespace tv::request
