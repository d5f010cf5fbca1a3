#pragma once

// The company-form section panels: one frame class per company form and section, all on
// one base. The family table says, for each class, the company form, the section, its
// heading, its sub-entry class, the request kinds that list it, how it reshapes itself
// in a registration and what "Törölve:" re-checks. Each class's own rows are a table the
// base builds and binds; what a panel does beyond the pattern is in its class.

#include "core/editor/Utv4Stripe.h"
#include "core/model/UDocUtils.h"
#include "request/view/Utv4BSection.h"
#include "request/view/Utv4CegfRows.h"

#include <QPointer>
#include <QString>

#include <array>
#include <span>
#include <utility>

namespace tv {
class TAlrovat;
class TtvCheckBox;
class TtvDate;
class TtvEdit;
class TtvLabel;
class TtvRadioButtonGroup;
} // namespace tv

namespace tv::request {

// What a registration request does with the change controls (date, "Törölve:",
// "Folytatás:"): keep the continue box, drop all (the panel shrinks to its minimum, or
// to where the date began), or nothing (no change controls, or a change-only panel).
enum class TCegfReg { Keep, Drop, DropDateTop, None };
enum class TCegfListed { Both, Registration, Change };
// What a changed "Törölve:" re-checks on the sub-entry.
enum class TCegfDeleted { None, Tax, TaxBirth };

struct TCegfFamilyRow
{
    const char *ClassName;
    const char *CompanyForm;
    int FirmTypeID;
    const char *SectionElement;
    const char *Number; // "1/"
    const char *Title;  // UTF-8
    const char *SubEntryClass;
    TCegfListed ListedIn;
    TCegfReg Reg;
    bool Pooled;
    TCegfDeleted Deleted;
};

std::span<const TCegfFamilyRow> CegfFamily();
// The row of a class name; null when it is none of the family.
const TCegfFamilyRow *CegfFamilyRow(const QString &ClassName);

// What the panels call on a sub-entry class (by the name in the family table).
struct TCegfSubEntryOps
{
    const char *ClassName;
    bool (*IsInstance)(const TtvNodeHandler *Handler);
    // Null where the class has no such rule.
    void (*AdjustTaxIdNeeded)(TAlrovat *Alrovat, bool Notify);
    void (*AdjustBirthdateNeeded)(TAlrovat *Alrovat, bool Notify);
    // Queues the re-check of a changed "Törölve:" on the sub-entry (with the birth date
    // when asked); null where the class has no tax-identifier rule.
    void (*PostDeletedChanged)(TAlrovat *Alrovat, bool Birthdate);
};
const TCegfSubEntryOps *CegfSubEntryOps(const char *ClassName);

// Which of the three standard controls a panel has.
enum class TCegfStandard { Full, ContinueOnly, None };

struct TCegfLayout
{
    TCegfTable Rows;
    // Where the standard controls begin (the bottom of the panel's own rows).
    int ContentHeight = 60;
    TCegfStandard Standard = TCegfStandard::Full;
    // The panel's own rows a registration frees besides the change controls.
    std::array<const char *, 6> RegistrationFree{};
    // After freeing them, the controls at or below this top move up by RegistrationRise.
    int RegistrationMoveFrom = -1;
    int RegistrationRise = 0;
    // Names of the standard controls.
    const char *DateLabelName = "tvLabel11";
    const char *DateName = "tvDate3";
    const char *DeletedName = "tvCheckBox8";
    const char *ContinueName = "tvCheckBox9";
    // The heading stands in the panel (false: an embedded stripe carries it).
    bool OwnHeading = true;
};

class TtvCegfSection : public TtvBSection
{
    Q_OBJECT

public:
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return FFamily.Pooled; }

    const TCegfFamilyRow &Family() const { return FFamily; }
    const TCegfLayout &Layout() const { return FLayout; }
    // A control (or radio group) of the panel by its object name; null when freed.
    QObject *Control(const char *Name) const;
    template<class T>
    T *Control(const char *Name) const
    {
        return qobject_cast<T *>(Control(Name));
    }

    // Null where the panel has none, or a registration freed it.
    TtvLabel *tvLabel2 = nullptr;
    QPointer<TtvLabel> ChangeDateLabel;
    QPointer<TtvDate> ChangeDate;
    QPointer<TtvCheckBox> DeletedBox;
    QPointer<TtvCheckBox> ContinueBox;

    // The re-check a changed "Törölve:" queues for the sub-entry shown at that moment.
    void PostDeletedChanged();
    // The rows a registration freed, the shape taken once.
    bool ShapeAdjusted() const { return FShapeAdjusted; }

protected:
    TtvCegfSection(QWidget *AOwner, const char *ClassName, const TCegfLayout &Layout);

    // Before and after the rows are bound; the panel's own behaviour.
    virtual void BeforeAssignRows() {}
    virtual void AfterAssignRows() {}
    virtual void BeforeUnassignRows() {}
    // The registration shape; the default is the family's.
    virtual void AdjustDocumentType();
    void FreeControl(const char *Name);

private:
    void BuildStandardControls();
    void FreeRegistrationRows();
    TtvNodeHandler *ChangeDateHandler() const;

    const TCegfFamilyRow &FFamily;
    const TCegfLayout &FLayout;
    const TCegfSubEntryOps *FOps = nullptr;
    bool FShapeAdjusted = false;
};

// The class reference of every family member, by class name.
std::span<const std::pair<const char *, TtvStripeClass>> CegfPanelClasses();

#define TV_CEGF_PANEL(Name)                                                                                  \
    class Name : public TtvCegfSection                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(Name)                                                                                \
        explicit Name(QWidget *AOwner = nullptr);                                                            \
    };

TV_CEGF_PANEL(TtvCegf01_1)
TV_CEGF_PANEL(TtvCegf01_2)
TV_CEGF_PANEL(TtvCegf03_1)
TV_CEGF_PANEL(TtvCegf06_1)
TV_CEGF_PANEL(TtvCegf06_2)
TV_CEGF_PANEL(TtvCegf07_1)
TV_CEGF_PANEL(TtvCegf08_1)
TV_CEGF_PANEL(TtvCegf09_1)
TV_CEGF_PANEL(TtvCegf09_3)
TV_CEGF_PANEL(TtvCegf10z_1)
TV_CEGF_PANEL(TtvCegf10z_3)
TV_CEGF_PANEL(TtvCegf10z_5)
TV_CEGF_PANEL(TtvCegf10z_6)
TV_CEGF_PANEL(TtvCegf10z_7)
TV_CEGF_PANEL(TtvCegf10z_9)
TV_CEGF_PANEL(TtvCegf10z_10)
TV_CEGF_PANEL(TtvCegf10ny_4)
TV_CEGF_PANEL(TtvCegf10ny_5)
TV_CEGF_PANEL(TtvCegf10ny_6)
TV_CEGF_PANEL(TtvCegf10ny_7)
TV_CEGF_PANEL(TtvCegf10ny_8)
TV_CEGF_PANEL(TtvCegf10ny_9)
TV_CEGF_PANEL(TtvCegf10ny_10)
TV_CEGF_PANEL(TtvCegf12_2)
TV_CEGF_PANEL(TtvCegf12_3)
TV_CEGF_PANEL(TtvCegf16_1)
TV_CEGF_PANEL(TtvCegf16_2)
TV_CEGF_PANEL(TtvCegf17_2)
TV_CEGF_PANEL(TtvCegf17_3)
TV_CEGF_PANEL(TtvCegf17_4)
TV_CEGF_PANEL(TtvCegf18_1)
TV_CEGF_PANEL(TtvCegf18_2)
TV_CEGF_PANEL(TtvCegf19_1)
TV_CEGF_PANEL(TtvCegf19_2)
TV_CEGF_PANEL(TtvCegf20_1)
TV_CEGF_PANEL(TtvCegf20_3)
TV_CEGF_PANEL(TtvCegf20_4)
TV_CEGF_PANEL(TtvCegf20_5)
TV_CEGF_PANEL(TtvCegf20_6)
TV_CEGF_PANEL(TtvCegf20_7)
TV_CEGF_PANEL(TtvCegf20_8)
TV_CEGF_PANEL(TtvCegf20_10)
TV_CEGF_PANEL(TtvCegf21_1)
TV_CEGF_PANEL(TtvCegf22_1)
TV_CEGF_PANEL(TtvCegf22_2b)
TV_CEGF_PANEL(TtvCegf22_2v)
TV_CEGF_PANEL(TtvCegf23_1)

#undef TV_CEGF_PANEL

// The pledges on a business share: the pledgee's headings follow the chosen kind.
class TtvCegfPledge : public TtvCegfSection
{
    Q_OBJECT

public:
    // Relabels the pledgee's two headings after the radio group's choice.
    void UpdateRadioCaptions();

    // "Alrovatszám:" and its edit, children of the pledgor's stripe once it exists.
    QPointer<TtvLabel> tvLabel7;
    QPointer<TtvEdit> tvEdit3;

protected:
    TtvCegfPledge(QWidget *AOwner, const char *ClassName, const TCegfLayout &Layout, bool SubPledge);
    void BeforeAssignRows() override;
    void AfterAssignRows() override;
    void BeforeUnassignRows() override;

private:
    bool FSubPledge;
    bool FNumberMoved = false;
};

class TtvCegf09_2 : public TtvCegfPledge
{
public:
    TV_STRIPE_CLASS(TtvCegf09_2)
    explicit TtvCegf09_2(QWidget *AOwner = nullptr);
};

class TtvCegf09_4 : public TtvCegfPledge
{
public:
    TV_STRIPE_CLASS(TtvCegf09_4)
    explicit TtvCegf09_4(QWidget *AOwner = nullptr);
};

// The sole proprietor: its two boxes are one choice.
class TtvCegf11_1 : public TtvCegfSection
{
public:
    TV_STRIPE_CLASS(TtvCegf11_1)
    explicit TtvCegf11_1(QWidget *AOwner = nullptr);
};

// The foreign enterprise: its country box offers the country list.
class TtvCegf12_1 : public TtvCegfSection
{
public:
    TV_STRIPE_CLASS(TtvCegf12_1)
    explicit TtvCegf12_1(QWidget *AOwner = nullptr);
};

class TtvCegf17_1 : public TtvCegfSection
{
public:
    TV_STRIPE_CLASS(TtvCegf17_1)
    explicit TtvCegf17_1(QWidget *AOwner = nullptr);
};

// The European cooperative's management type: the third item stands for "igazgató
// elnök" in a registration and for "ügyvezető elnök" in a change request.
class TtvCegf23_2 : public TtvCegfSection
{
public:
    TV_STRIPE_CLASS(TtvCegf23_2)
    explicit TtvCegf23_2(QWidget *AOwner = nullptr);

protected:
    void BeforeAssignRows() override;
    void AfterAssignRows() override;
    void BeforeUnassignRows() override;

private:
    // The third item shows a stored "igazgató elnök" that it does not stand for.
    bool FStoredOther = false;
};

} // namespace tv::request
