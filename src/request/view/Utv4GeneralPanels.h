#pragma once

// The frames of the general-data sections 1 to 8, 10 and 11: one frame per sub-entry.
// In a change request each carries the change block (change date, "Törölve:",
// "Folytatás:"); in a registration the block is freed and the frame shrinks.

#include "request/view/Utv4BSection.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QDate>
#include <QPointer>

#include <functional>

namespace tv {
class TtvDate;
class TtvEdit;
class TtvEditWithList;
class TtvLabel;
class TtvMemo;
class TtvTEAOR;
class TTEAORFiller;
class TtvXMLLabel;
} // namespace tv

namespace tv::request {

class TtvAddress;

// "Today" for the panels that fill in the current date; tests set a fixed one.
QDate PanelToday();
void SetPanelClock(std::function<QDate()> Clock);

// The shared part: the section number, the content table, the change block.
class TtvAltBase : public TtvBSection
{
    Q_OBJECT

public:
    void AssignControls() override;
    void UnassignControls() override;

    QPointer<TtvLabel> tvLabel11;
    QPointer<TtvDate> tvDate3;
    QPointer<TtvCheckBox> tvCheckBox1;
    QPointer<TtvCheckBox> tvCheckBox2;

protected:
    // ChangeBlockTop < 0: the frame has no change block of its own.
    TtvAltBase(QWidget *AOwner, const char *Number, int Height, TtvPanelTable Rows, int ChangeBlockTop,
               bool HasChangeDate = true);
    // The content bindings beyond the table (address bands, dates).
    virtual void AssignContent() {}
    virtual void UnassignContent() {}
    // Frees what a registration does not use and sets the frame's new height.
    virtual void FreeChangeBlock();
    // Whether the continue box is the frame's in every request kind.
    virtual bool ContinuesInRegistration() const { return false; }
    QWidget *Control(const char *Name) const;
    void FreeAll(std::initializer_list<QWidget *> Controls);

private:
    TtvPanelTable FRows;
    bool FHasChangeDate = true;
    bool FChangeBlockFreed = false;
};

class TtvAlt1 : public TtvAltBase
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt1)
    explicit TtvAlt1(QWidget *AOwner = nullptr);
protected:
    void AssignContent() override;
};

class TtvAlt2 : public TtvAltBase
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt2)
    explicit TtvAlt2(QWidget *AOwner = nullptr);
protected:
    void FreeChangeBlock() override;
};

class TtvAlt3 : public TtvAltBase
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt3)
    explicit TtvAlt3(QWidget *AOwner = nullptr);
protected:
    void FreeChangeBlock() override;
};

class TtvAlt4 : public TtvAltBase
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt4)
    explicit TtvAlt4(QWidget *AOwner = nullptr);
protected:
    void FreeChangeBlock() override;
    bool ContinuesInRegistration() const override { return true; }
};

// Sections 5 to 7: one address band each.
class TtvAltAddress : public TtvAltBase
{
    Q_OBJECT
public:
    TtvAddress *tvAddress1 = nullptr;
protected:
    TtvAltAddress(QWidget *AOwner, const char *Number, int Height, const QString &Title, bool Mixed);
    void AssignContent() override;
    void UnassignContent() override;
    void FreeChangeBlock() override;
    bool ContinuesInRegistration() const override { return true; }
private:
    bool FMixed = false;
};

class TtvAlt5 : public TtvAltAddress
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt5)
    explicit TtvAlt5(QWidget *AOwner = nullptr);
protected:
    void AssignContent() override;
    void FreeChangeBlock() override;
    bool ContinuesInRegistration() const override { return false; }
};

class TtvAlt6 : public TtvAltAddress
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt6)
    explicit TtvAlt6(QWidget *AOwner = nullptr);
};

class TtvAlt7 : public TtvAltAddress
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt7)
    explicit TtvAlt7(QWidget *AOwner = nullptr);
};

class TtvAlt8 : public TtvAltBase
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt8)
    explicit TtvAlt8(QWidget *AOwner = nullptr);
    TtvDate *tvDate1 = nullptr;
protected:
    void AssignContent() override;
    void UnassignContent() override;
    bool ContinuesInRegistration() const override { return true; }
};

// Section 9: one activity, its code in boxes and its name, the name following the code.
class TtvAlt9 : public TtvBSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt9)
    explicit TtvAlt9(QWidget *AOwner = nullptr);
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvLabel2 = nullptr;
    TtvTEAOR *tvTEAOR1 = nullptr;
    TtvMemo *tvMemo1 = nullptr;
    TTEAORFiller *TEAORFiller1 = nullptr;
    TtvCheckBox *tvCheckBox2 = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;
};

// The main activity: the first entry of section 9, which never continues by itself.
class TtvAlt9Fixed : public TtvAlt9
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt9Fixed)
    explicit TtvAlt9Fixed(QWidget *AOwner = nullptr);
};

class TtvAlt10 : public TtvAltBase
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt10)
    explicit TtvAlt10(QWidget *AOwner = nullptr);
    TtvDate *tvDate1 = nullptr;
protected:
    void AssignContent() override;
    void UnassignContent() override;
    void FreeChangeBlock() override;
};

class TtvAlt11 : public TtvAltBase
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt11)
    explicit TtvAlt11(QWidget *AOwner = nullptr);
protected:
    void FreeChangeBlock() override;
    bool ContinuesInRegistration() const override { return true; }
};

} // namespace tv::request
