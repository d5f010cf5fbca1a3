#pragma once

// The general-data frames that hold persons and firms: the representatives (13), the
// auditors (14), the supervisory-board members (15) and the firms of a group and of the
// consolidated accounts (47, 52). The person sections re-check whether their persons need
// a tax identifier once their "Törölve:" box has written its value.

#include "request/view/Utv4GeneralPanels13.h"


namespace tv {
class TtvCheckBox;
class TtvEdit;
class TtvRadioButtonGroup;
} // namespace tv

namespace tv::request {

class TAlrovat_13;
class TAlrovat_14;
class TAlrovat_15;
class TtvDigitalSigningCertificate;
class TtvNemTermSzemely;
class TtvNemTermSzemelyX;
class TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito;
class TtvTermSzemelyXAdoNincsKulfoldiAzonosito;
class TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito;
class TtvTisztseg;

// The descriptions of these frames, in section order.
std::span<const TtvAltDesc *const> PersonAltDescs();
QList<QPair<QString, TtvStripeClass>> PersonPanelClasses();

// Section 13: one representative. The frame is pooled: bound again to the next
// representative as the paper scrolls, its layout adjusted only at its first binding.
class TtvAlt13 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt13)
    explicit TtvAlt13(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    bool Unassignable() const override { return true; }

    TAlrovat_13 *Alrovat13() const;

    TtvTisztseg *tvTisztseg = nullptr;
    TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito *tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 = nullptr;
    TtvDigitalSigningCertificate *tvDigitalSigningCertificate1 = nullptr;
    TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito *tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1 = nullptr;

protected:
    void AssignContent() override;
    void UnassignContent() override;
    void AfterBinding() override;

private:
    void AfterConstruction();
    void tvCheckBox8CheckChanged();

    THandlerPointer<TAlrovat_13> FAlrovat13;
};

// Section 14: one auditor.
class TtvAlt14 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt14)
    explicit TtvAlt14(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    TAlrovat_14 *Alrovat14() const;

    TtvNemTermSzemelyX *tvNemTermSzemelyX1 = nullptr;
    TtvTermSzemelyXAdoNincsKulfoldiAzonosito *tvTermSzemelyXAdoNincsKulfoldiAzonosito1 = nullptr;

protected:
    void AfterBinding() override;

private:
    THandlerPointer<TAlrovat_14> FAlrovat14;
};

// Section 15: one supervisory-board member; its employee-delegate box sits in the person
// stripe, before the agent box.
class TtvAlt15 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt15)
    explicit TtvAlt15(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    TAlrovat_15 *Alrovat15() const;

    TtvNemTermSzemelyX *tvNemTermSzemelyX1 = nullptr;
    TtvTermSzemelyXAdoNincsKulfoldiAzonosito *tvTermSzemelyXAdoNincsKulfoldiAzonosito1 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;

protected:
    void AssignContent() override;
    void UnassignContent() override;
    void AfterBinding() override;

private:
    THandlerPointer<TAlrovat_15> FAlrovat15;
    bool FDelegateBoxMoved = false;
};

class TtvAlt47 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt47)
    explicit TtvAlt47(QWidget *AOwner = nullptr);
    TtvNemTermSzemely *tvNemTermSzemely1 = nullptr;
};

class TtvAlt52 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt52)
    explicit TtvAlt52(QWidget *AOwner = nullptr);
    TtvNemTermSzemely *tvNemTermSzemely1 = nullptr;
};

} // namespace tv::request
