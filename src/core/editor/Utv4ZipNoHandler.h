#pragma once

// The postal-code boxes, and the component that fills an address's town list, and for
// Budapest its district, from the postal code as the user types it.

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FramedBoxes.h"
#include "core/model/Utv4NodeHandler.h"

#include <QObject>
#include <QPointer>

namespace tv {


// Four digit boxes holding the four-digit postal code.
class TtvZipNoHandler : public TFramedBoxes
{
    Q_OBJECT

public:
    explicit TtvZipNoHandler(QWidget *AOwner = nullptr);
    void Loaded() override;
};

class TtvZipNoFiller : public QObject
{
    Q_OBJECT

public:
    explicit TtvZipNoFiller(QObject *AOwner = nullptr);

    TtvEditWithList *City() const { return FCity; }
    void SetCity(TtvEditWithList *Value) { FCity = Value; }
    TtvEdit *District() const { return FDistrict; }
    void SetDistrict(TtvEdit *Value) { FDistrict = Value; }
    QWidget *ControlAfterAutofill() const { return FControlAfterAutofill; }
    void SetControlAfterAutofill(QWidget *Value) { FControlAfterAutofill = Value; }
    QWidget *ZipNoControl() const { return FZipNoControl; }
    void SetZipNoControl(QWidget *Value) { FZipNoControl = Value; }
    // The handlers of the address's country and postal-code elements.
    ItvXMLHandlerComponent *CountryNode() const { return FCountryNode; }
    void SetCountryNode(ItvXMLHandlerComponent *Value) { FCountryNode = Value; }
    ItvXMLHandlerComponent *ZipNoNode() const { return FZipNoNode; }
    void SetZipNoNode(ItvXMLHandlerComponent *Value) { FZipNoNode = Value; }
    bool ChangesFocus() const { return FChangesFocus; }
    void SetChangesFocus(bool Value) { FChangesFocus = Value; }

    // Offers the towns of the postal code in the city's list; while the user types the
    // code, also fills the town (and a Budapest district) and moves the focus on.
    void ZipOrCountryChanged();

    static bool IsZipNoInDB(const QString &ZipNo, const QString &Town);
    static void LoadZipNoList(const QString &ResName);
    static void LoadDistList(const QString &ResName);

private:
    QPointer<TtvEditWithList> FCity;
    QPointer<TtvEdit> FDistrict;
    QPointer<QWidget> FControlAfterAutofill;
    THandlerPointer<ItvXMLHandlerComponent> FCountryNode;
    THandlerPointer<ItvXMLHandlerComponent> FZipNoNode;
    QPointer<QWidget> FZipNoControl;
    bool FChangesFocus = true;
};

} // namespace tv
