#pragma once

// The frames of the general-data sections 13 to 64: one frame per sub-entry. Each frame is
// a table of controls and the elements they edit, a standard block at its bottom (the
// change date, "Törölve:", "Folytatás:") and a registration shape, the way the frame
// shrinks in a registration request, where the change block has no use.

#include "request/view/Utv4BSection.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QList>
#include <QPair>
#include <QPointer>

#include <span>

namespace tv {
class TtvDate;
class TtvLabel;
} // namespace tv

namespace tv::request {

class TtvAddress;

// What a registration request does with the continue box of a frame.
enum class TtvContinueInRegistration {
    Keep,        // stays where it is
    ToDateTop,   // moves up to where the change date stood
    Freed,       // is freed with the change block
};

// The height a frame takes in a registration request.
enum class TtvRegistrationHeight {
    Unchanged,
    ContinueBoxBottom, // the bottom of the (moved) continue box
    Minimum,           // the frame's minimum height, 75
    FormerDateTop,     // where the change date began
    Date3Bottom,       // the bottom of tvDate3
    Edit1BottomPlus6,  // 6 pixels below tvEdit1
};

struct TtvRegistrationShape
{
    // The object names of the controls freed.
    std::span<const char *const> Freed;
    TtvContinueInRegistration Continue = TtvContinueInRegistration::Keep;
    TtvRegistrationHeight Height = TtvRegistrationHeight::Unchanged;
};

enum TtvAltFlag : unsigned {
    // tvLabel11 "A változás időpontja:" and tvDate3, bound to "VáltozásIdőpontja" in change
    // requests.
    afChangeDate = 1u << 0,
    // The deleted box ("Törölve:"), bound to the sub-entry's "Törölve" in change requests.
    afDeletedBox = 1u << 1,
    // The deleted box is bound in every request kind.
    afDeletedAlways = 1u << 2,
    // tvCheckBox9 "Folytatás:", the section's continue box in change requests.
    afContinueBox = 1u << 3,
    // The continue box is the section's in registration requests too.
    afContinueAlways = 1u << 4,
};

// One general-data panel as data.
struct TtvAltDesc
{
    const char *Number = "";   // "13/"
    const char *ClassName = ""; // "TtvAlt13"
    int Height = 75;
    TtvPanelTable Rows;
    unsigned Flags = 0;
    // Top of the change block's row (the change date's top); the deleted and continue
    // boxes stand 6 pixels lower.
    int ChangeBlockTop = 0;
    const char *DeletedBox = "tvCheckBox8";
    // Where the deleted and continue boxes stand, when not at the change block's row.
    int BoxesTop = -1;
    // A control that only a change request binds, to the element at ChangeOnlyPath (the
    // deletion date of section 48).
    const char *ChangeOnlyControl = nullptr;
    const char *ChangeOnlyPath = nullptr;
    TtvRegistrationShape Registration;
    // Where the change date's label begins; its date follows.
    int ChangeDateLeft = 84;
};

// A registration frees the change block and moves the continue box up into its place;
// the frame ends with the continue box.
extern const TtvRegistrationShape RegistrationKeepContinuing;

// The panels' descriptions, in section order.
std::span<const TtvAltDesc *const> AltDescs();
const TtvAltDesc *AltDescOf(const QString &ClassName);

// The stripe classes of these panels by name, for the request view's panel list.
QList<QPair<QString, TtvStripeClass>> GeneralPanelClasses13();

class TtvAltPanel : public TtvBSection
{
    Q_OBJECT

public:
    void AssignControls() override;
    void UnassignControls() override;

    const TtvAltDesc &Desc() const { return FDesc; }
    // A control of the frame by object name, null when there is none (or it was freed).
    QWidget *Control(const char *Name) const;
    template<class T>
    T *ControlAs(const char *Name) const
    {
        return dynamic_cast<T *>(Control(Name));
    }
    // The deleted box, null when the frame has none.
    TtvCheckBox *DeletedBox() const;
    // The continue box (tvCheckBox9), null when the frame has none.
    TtvCheckBox *ContinueBox() const;
    bool RegistrationShapeApplied() const { return FShaped; }

protected:
    TtvAltPanel(QWidget *AOwner, const TtvAltDesc &Desc);
    // The frame's own bindings beyond its table, after the table's.
    virtual void AssignContent() {}
    virtual void UnassignContent() {}
    // After the change-request bindings: the sub-entry's adjustments.
    virtual void AfterBinding() {}
    // Frees what a registration does not use and shrinks the frame, once.
    void AdjustDocumentType();
    // The sub-entry, as the frame's node handler.
    TtvNodeHandler *SubEntry() const;

private:
    void ApplyRegistrationShape();

    const TtvAltDesc &FDesc;
    bool FShaped = false;
};

// --- The panels; each is its own stripe class.

class TtvAlt16 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt16)
    explicit TtvAlt16(QWidget *AOwner = nullptr);
};

class TtvAlt18 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt18)
    explicit TtvAlt18(QWidget *AOwner = nullptr);
};

class TtvAlt22 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt22)
    explicit TtvAlt22(QWidget *AOwner = nullptr);
};

class TtvAlt25 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt25)
    explicit TtvAlt25(QWidget *AOwner = nullptr);
};

class TtvAlt26 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt26)
    explicit TtvAlt26(QWidget *AOwner = nullptr);
};

class TtvAlt45 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt45)
    explicit TtvAlt45(QWidget *AOwner = nullptr);
};

class TtvAlt46 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt46)
    explicit TtvAlt46(QWidget *AOwner = nullptr);
};

class TtvAlt48 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt48)
    explicit TtvAlt48(QWidget *AOwner = nullptr);
};

class TtvAlt51 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt51)
    explicit TtvAlt51(QWidget *AOwner = nullptr);
};

class TtvAlt53 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt53)
    explicit TtvAlt53(QWidget *AOwner = nullptr);
};

class TtvAlt54 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt54)
    explicit TtvAlt54(QWidget *AOwner = nullptr);
};

class TtvAlt56 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt56)
    explicit TtvAlt56(QWidget *AOwner = nullptr);
};

class TtvAlt63 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt63)
    explicit TtvAlt63(QWidget *AOwner = nullptr);
};

class TtvAlt64 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt64)
    explicit TtvAlt64(QWidget *AOwner = nullptr);
};

// Section 50: the title is a button that copies an address into the band from the
// address picker.
class TtvAlt50 : public TtvAltPanel
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAlt50)
    explicit TtvAlt50(QWidget *AOwner = nullptr);
};

} // namespace tv::request
