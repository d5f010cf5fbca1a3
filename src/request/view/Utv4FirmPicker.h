#pragma once

// The firm pickers: as the person pickers, for "Cégmutató" entries, shown in a disabled
// firm panel from which the calling stripe copies after OK.

#include "request/view/Utv4PersonPicker.h"

namespace tv::request {

class TtvNemTermSzemelyXAdo;

class TtvFirmPickerBase : public TtvPickerForm
{
    Q_OBJECT

public:
    explicit TtvFirmPickerBase(QWidget *Parent = nullptr);

    TtvNemTermSzemelyXAdo *tvNemTermSzemelyXAdo1 = nullptr;

    virtual void FillRequestFirmList();
    virtual void FillDatabaseFirmList();
    virtual void FillFieldsFromXMLNode(const IXMLNode &Node);
    // The shown firm's registration number, else its register number, else its
    // foreign register number; trimmed.
    virtual QString GetCjszOrNysz();

    void tvEDBPersonsChange(QObject *Sender) { tvEditWithListChange(Sender); }
    void tvEditWithList1Change(QObject *Sender) { tvEditWithListChange(Sender); }

protected:
    void FormShow() override;
    void FillFromList(TtvPickList &List, const IXMLNode &Element) override;
    void AttachHandler(TtvPickList &List) override;
    void FillFieldsFromFoundingFirm(const IXMLNode &Node);
};

class TtvFirmPicker : public TtvFirmPickerBase
{
    Q_OBJECT

public:
    explicit TtvFirmPicker(QWidget *Parent = nullptr);
};

class TtvFirmDualPicker : public TtvFirmPicker
{
    Q_OBJECT

public:
    explicit TtvFirmDualPicker(QWidget *Parent = nullptr);

    TtvLabel *Label2 = nullptr;
    TtvEditWithList *tvEditWithList2 = nullptr;

    void FillRequestFirmList() override;
    void tvEditWithList1Change(QObject *Sender) { tvEditWithListChange(Sender); }
    void tvEditWithList2Change(QObject *Sender) { tvEditWithListChange(Sender); }

protected:
    void FillFromList(TtvPickList &List, const IXMLNode &Element) override;
    // A client-base choice leaves the dual list as it is.
    QList<TtvPickList *> ListsEmptiedBy(TtvPickList &List) override;
    void AttachHandler(TtvPickList &List) override;
};

} // namespace tv::request
