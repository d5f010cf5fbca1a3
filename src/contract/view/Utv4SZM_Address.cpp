/*
 * Edits a contract's structured address in a floating form and shows it as one line on the paper.
 * The field holds the bound address, creates the form on demand and hands it the street-type
 * setting and a clear callback. Clearing runs from the form through that callback back to the
 * field, which empties the elements and then reloads the controls. The form checks the street type
 * on each text change and marks a rejected one with a blinking frame and a thumbnail that carries
 * the message.
 */
#include "contract/view/Utv4SZM_Address.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/codelists/Utv4XMLChecker.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4StatusThumbnail.h"

#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace tv::contract::view {

TtvSZM_Address::TtvSZM_Address(QWidget *AOwner) : TtvAddressForm(AOwner)
{
    setObjectName(u"tvSZM_Address"_s);
    // These are second names for the base form's editors, not new widgets; tvEdit4 has to be set
    // before its signal is connected below.
    tvEditWithList1 = tvedtwlOrszagkod;
    tvEdit1 = tvedtIrsz;
    tvEditWithList2 = tvedtwlHelysegnev;
    tvEdit2 = tvedtKerulet;
    tvEdit3 = tvedtKozterulet;
    tvEdit4 = tvedtJelleg;
    tvEdit5 = tvedtHsz;
    tvEdit6 = tvedtEp;
    tvEdit7 = tvedtLph;
    tvEdit8 = tvedtEm;
    tvEdit9 = tvedtAj;
    tvEditWithList3 = tvedtwlCimek;
    Button1 = btnOK;
    Button2 = btnCancel;
    Button3 = btnClear;

    shpFormatError = new tvShape(this);
    shpFormatError->setObjectName(u"shpFormatError"_s);
    shpFormatError->setGeometry(407, 71, 184, 30);
    QPen pen(QColor(255, 119, 82));
    pen.setWidth(2);
    shpFormatError->SetPen(pen);
    shpFormatError->SetPrintable(false);
    // The frame is drawn around the street type's edit, not over it.
    shpFormatError->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpFormatError->hide();

    tvStatusThumbnail1 = new TtvStatusThumbnail(this);
    tvStatusThumbnail1->setObjectName(u"tvStatusThumbnail1"_s);
    tvStatusThumbnail1->move(483, 137);
    tvStatusThumbnail1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(500);
    // Each 500 ms tick flips the frame, so a full blink takes one second and the frame first
    // appears half a second after the start.
    GuardedConnect(Timer1, &QTimer::timeout, this, [this] { shpFormatError->setVisible(!shpFormatError->isVisible()); });
    GuardedConnect(tvEdit4, &QLineEdit::textChanged, this, [this] { tvEdit4Change(); });
}

TtvSZM_Address::~TtvSZM_Address()
{
    FOnClear = nullptr;
}

TSZM_TagoltCím *TtvSZM_Address::TagoltCím() const
{
    return dynamic_cast<TSZM_TagoltCím *>(AddressNode());
}

void TtvSZM_Address::SetTagoltCím(TSZM_TagoltCím *Value)
{
    SetAddressNode(Value);
    // The new address may hold the same street type as the old one; textChanged does not fire
    // then, so the check is run by hand.
    tvEdit4Change();
}

void TtvSZM_Address::SetCheckJelleg(bool Value)
{
    FCheckJelleg = Value;
    tvEdit4Change();
}

bool TtvSZM_Address::FormatErrorShown() const
{
    // The timer is the state to ask: the frame is hidden for half of each blink, so its visibility
    // would give a changing answer.
    return Timer1->isActive();
}

bool TtvSZM_Address::IsAddressHandler(TtvNodeHandler *Handler) const
{
    return Handler->XMLNode().HasLocalName(u"TagoltCím"_s);
}

void TtvSZM_Address::ClearAddress()
{
    if (FOnClear)
        FOnClear(this);
}

void TtvSZM_Address::tvEdit4Change()
{
    if (!FCheckJelleg) {
        StopFormatError();
        return;
    }
    // Blanks around the type do not count, and an empty type is no error; only a filled one
    // reaches CheckStreetType.
    const QString type = tvEdit4->text().trimmed();
    if (type.isEmpty()) {
        StopFormatError();
        return;
    }
    bool valid = true;
    QString message;
    CheckStreetType(type, valid, message);
    if (valid)
        StopFormatError();
    else
        StartFormatError(message);
}

void TtvSZM_Address::StartFormatError(const QString &Warning)
{
    tvStatusThumbnail1->setToolTip(Warning);
    tvStatusThumbnail1->show();
    // A running timer is left alone. Restarting it on each keystroke would put off the next tick,
    // and the frame would stand still while the user types.
    if (!Timer1->isActive())
        Timer1->start();
}

void TtvSZM_Address::StopFormatError()
{
    Timer1->stop();
    // The timer may stop in the visible half of a blink, so the frame has to be hidden explicitly.
    shpFormatError->hide();
    tvStatusThumbnail1->hide();
    tvStatusThumbnail1->setToolTip(QString());
}

// --- the field

TtvSZM_Address_field::TtvSZM_Address_field(QWidget *AOwner) : TtvAddressLine(AOwner, u"tvMemo1"_s)
{
    setObjectName(u"tvSZM_Address_field"_s);
    tvMemo1 = Memo();
    tvMemo1->SetAfterVáltozott([this](QObject *) { tvMemo1AfterVáltozott(); });
}

TSZM_TagoltCím *TtvSZM_Address_field::TagoltCím() const
{
    // The unchecked cast holds because SetNodeHandler stores nothing but a TSZM_TagoltCím in this
    // pointer.
    return static_cast<TSZM_TagoltCím *>(FTagoltCím.data());
}

TtvSZM_Address *TtvSZM_Address_field::SZM_Address() const
{
    return static_cast<TtvSZM_Address *>(Form());
}

void TtvSZM_Address_field::SetCheckJelleg(bool Value)
{
    // Kept in the field too, since there may be no form yet; CreateForm and FormOpened pass it on
    // later.
    FCheckJelleg = Value;
    if (TtvSZM_Address *form = SZM_Address())
        form->SetCheckJelleg(Value);
}

TtvNodeHandler *TtvSZM_Address_field::BoundAddress() const
{
    return FTagoltCím.data();
}

TtvAddressForm *TtvSZM_Address_field::CreateForm()
{
    auto *form = new TtvSZM_Address();
    form->SetCheckJelleg(FCheckJelleg);
    return form;
}

void TtvSZM_Address_field::FormOpened(TtvAddressForm *Form)
{
    auto *form = static_cast<TtvSZM_Address *>(Form);
    form->SetCheckJelleg(FCheckJelleg);
    // UpdateSZM_Address reads the elements, so it has to follow Clear, which empties them.
    form->SetOnClear([this](QObject *) {
        Clear();
        UpdateSZM_Address();
    });
}

void TtvSZM_Address_field::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Binding the same handler again must not close a form that is open on it.
    if (Value == NodeHandler())
        return;
    TtvStripe::SetNodeHandler(Value);
    // A form bound to the address the field lets go of goes with it.
    FreeForm();
    FTagoltCím = nullptr;
    auto *cím = dynamic_cast<TSZM_TagoltCím *>(Value);
    if (!cím)
        return;
    FTagoltCím = cím;
    // The mark is the file's: set it without writing it back.
    const TNotifyEvent after = tvMemo1->AfterVáltozott();
    tvMemo1->SetAfterVáltozott({});
    tvMemo1->SetVáltozott(!cím->Hely->XMLNode().Attribute(u"Változott"_s).isEmpty());
    tvMemo1->SetAfterVáltozott(after);
    UpdateMemo();
}

void TtvSZM_Address_field::UnassignControls()
{
    FreeForm();
    FTagoltCím = nullptr;
    TtvStripe::UnassignControls();
}

void TtvSZM_Address_field::UpdateSZM_Address()
{
    TSZM_TagoltCím *cím = TagoltCím();
    if (!cím)
        return;
    // A part without an input control shows nothing on the screen and is skipped; its element is
    // not touched here.
    for (TtvNodeHandler *part : {cím->Ország, cím->Irsz, cím->Hely, cím->Kerület, cím->Terület, cím->Jelleg,
                                 cím->Hsz, cím->Épület, cím->Lépcsőház, cím->Szint, cím->Ajtó})
        if (part && part->XMLInputControl())
            part->SetControlValueFromXML();
}

void TtvSZM_Address_field::Clear()
{
    tvMemo1->SetXMLValue(QString());
    TSZM_TagoltCím *cím = TagoltCím();
    if (!cím)
        return;
    for (TtvNodeHandler *part : {cím->Ország, cím->Irsz, cím->Hely, cím->Kerület, cím->Terület, cím->Jelleg,
                                 cím->Hsz, cím->Épület, cím->Lépcsőház, cím->Szint, cím->Ajtó})
        if (part)
            part->SetLeafText(QString());
    UpdateMemo();
}

void TtvSZM_Address_field::tvMemo1AfterVáltozott()
{
    TSZM_TagoltCím *cím = TagoltCím();
    if (!cím || !cím->Hely)
        return;
    // The mark is an attribute on the Hely element. Setting it writes "1"; taking it back writes
    // an empty value, which SetNodeHandler reads as unchanged. An element that never had the
    // attribute does not get one.
    const IXMLNode hely = cím->Hely->XMLNode();
    if (tvMemo1->Változott())
        hely.SetAttribute(u"Változott"_s, u"1"_s);
    else if (hely.HasAttribute(u"Változott"_s))
        hely.SetAttribute(u"Változott"_s, QString());
}

} // namespace tv::contract::view
