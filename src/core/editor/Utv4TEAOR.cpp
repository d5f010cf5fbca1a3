/*
 * Holds a row of single-character boxes for an activity code and a helper that shows the matching
 * activity text in another control. A key press goes through the boxes' key handler to their one
 * change callback; the filler hooks that callback, reads the code back from the boxes and writes
 * the looked-up text. The filler's static methods pass straight through to the code list
 * functions.
 */
#include "core/editor/Utv4TEAOR.h"

#include "core/codelists/Utv4TEAORList.h"

#include <QKeyEvent>

namespace tv {

TtvTEAOR::TtvTEAOR(QWidget *AOwner) : TFramedBoxes(AOwner)
{
    SetColCount(7);
    // Cells count from 0: 0 to 3 hold the code, 4 the apostrophe, 5 and 6 the year digits.
    SetCellToFixedValue(4, u'\'', QChar());
    SetFixedYear(true);
    // The activity codes are not printed.
    PrintSettings()->SetPrintable(false);
    resize(ColCount() * DefaultColWidth() + 1, height());
}

QString TtvTEAOR::GetXMLValue()
{
    const QString value = TFramedBoxes::GetXMLValue();
    return value.size() > 4 ? value.left(4) : value.leftJustified(4, u' ');
}

QString TtvTEAOR::GetLongTEAOR()
{
    // Cell 4 is skipped, so code 0111 with year cells 2 and 5 gives "011125".
    QString value = GetXMLValue();
    if (FFixedYear)
        value += QString(Value(5)) + QString(Value(6));
    return value;
}

void TtvTEAOR::SetFixedYear(bool Value)
{
    if (Value == FFixedYear)
        return;
    FFixedYear = Value;
    if (Value) {
        SetCellToFixedValue(5, u'2', QChar());
        SetCellToFixedValue(6, u'5', QChar());
    } else {
        SetCellToNonFixedValue(5);
        SetCellToNonFixedValue(6);
    }
}

void TtvTEAOR::keyPressEvent(QKeyEvent *e)
{
    // The base class handles the key first, so the listener reads the boxes after the key took
    // effect.
    TFramedBoxes::keyPressEvent(e);
    if (FOnTextChanged)
        FOnTextChanged(this);
}

// --- TTEAORFiller

TTEAORFiller::TTEAORFiller(QObject *AOwner) : QObject(AOwner) {}

TTEAORFiller::~TTEAORFiller()
{
    // The boxes' callback captures this object, so it must be cleared before the filler goes.
    disconnect(FTextControlFreeNotification);
    if (FTEAOR)
        FTEAOR->SetOnTextChanged(nullptr);
}

void TTEAORFiller::SetTEAOR(TtvTEAOR *Value)
{
    if (FTEAOR)
        FTEAOR->SetOnTextChanged(nullptr);
    FTEAOR = Value;
    if (Value)
        Value->SetOnTextChanged([this](QObject *Sender) { TEAORChanged(Sender); });
}

void TTEAORFiller::SetTextControl(ItvXMLInputControl *Value)
{
    // FTextControl is a plain pointer; the destroyed signal of its component resets it to null.
    disconnect(FTextControlFreeNotification);
    FTextControl = Value;
    if (Value && Value->GetComponent())
        FTextControlFreeNotification =
            connect(Value->GetComponent(), &QObject::destroyed, this, [this] { FTextControl = nullptr; });
}

void TTEAORFiller::TEAORChanged(QObject *)
{
    if (FTEAOR && FTEAOR->hasFocus() && FTextControl)
        FTextControl->SetXMLValue(tv::TextFromTEAOR(FTEAOR->GetXMLValue()));
}

void TTEAORFiller::LoadTEAORZList(const QString &ResName)
{
    tv::LoadTEAORZList(ResName);
}

bool TTEAORFiller::TEAORExists(const QString &Code)
{
    return tv::TEAORExists(Code);
}

bool TTEAORFiller::TextExists(const QString &Text)
{
    return TEAORTextExists(Text);
}

QString TTEAORFiller::TextFromTEAOR(const QString &Code)
{
    return tv::TextFromTEAOR(Code);
}

QString TTEAORFiller::TEAORFromText(const QString &Text)
{
    return tv::TEAORFromText(Text);
}

} // namespace tv
