#pragma once

// The activity-code boxes (four digits, then the fixed classification year "'25"), and
// the component that shows the activity's name in a text control while the code is typed.

#include "core/editor/Utv4FramedBoxes.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace tv {

class TtvTEAOR : public TFramedBoxes
{
    Q_OBJECT

public:
    explicit TtvTEAOR(QWidget *AOwner = nullptr);

    // Exactly four characters: cut, or padded with blanks.
    QString GetXMLValue() override;
    // The code with the classification year ("011125"); without FixedYear, the code.
    QString GetLongTEAOR();
    bool FixedYear() const { return FFixedYear; }
    void SetFixedYear(bool Value);
    const TNotifyEvent &OnTextChanged() const { return FOnTextChanged; }
    void SetOnTextChanged(TNotifyEvent Value) { FOnTextChanged = std::move(Value); }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    TNotifyEvent FOnTextChanged;
    bool FFixedYear = false;
};

class TTEAORFiller : public QObject
{
    Q_OBJECT

public:
    explicit TTEAORFiller(QObject *AOwner = nullptr);
    ~TTEAORFiller() override;

    TtvTEAOR *TEAOR() const { return FTEAOR; }
    void SetTEAOR(TtvTEAOR *Value);
    ItvXMLInputControl *TextControl() const { return FTextControl; }
    void SetTextControl(ItvXMLInputControl *Value);

    // While the code boxes have the focus: the activity's name, or nothing for an
    // incomplete or unlisted code.
    void TEAORChanged(QObject *Sender);

    // The activity list (kept by the code lists).
    static void LoadTEAORZList(const QString &ResName);
    static bool TEAORExists(const QString &Code);
    static bool TextExists(const QString &Text);
    static QString TextFromTEAOR(const QString &Code);
    static QString TEAORFromText(const QString &Text);

private:
    QPointer<TtvTEAOR> FTEAOR;
    ItvXMLInputControl *FTextControl = nullptr;
    QMetaObject::Connection FTextControlFreeNotification;
};

} // namespace tv
