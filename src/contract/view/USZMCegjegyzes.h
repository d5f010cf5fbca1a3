#pragma once

// The company-signing chapter ("cégjegyzés") of a model contract: the persons entitled
// to sign alone and the pairs entitled to sign jointly, each a repeat container over its
// numbered list. The six panels differ only by the row of their table; their "Név:"
// buttons fill the memo beside them through the name picker.

#include "contract/view/USZMRepeat.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QPointer>

#include <functional>
#include <vector>

class QPushButton;

namespace tv {
class TtvLabel;
class TtvMemo;
} // namespace tv

namespace tv::contract::view {

// Asks the user for a name for Memo (of the kind PickerKind); true and Name filled when
// one was chosen. The stand-in chooses nothing.
using TSZMNamePicker = std::function<bool(QWidget *Memo, int PickerKind, QString &Name)>;
void SetSZMNamePicker(TSZMNamePicker Picker);
const TSZMNamePicker &SZMNamePicker();
// The kind of picker a "Név:" button opens.
enum TSZMPickerKind {
    pkComplexName = 1,
    // The simple picker over the contract's members.
    pkSimpleMemberName = 2,
};

// The factories and binders of the model-contract rows: a repeat container of the row's
// StripeClass, bound to a numbered list or section; a "Név:" button.
QWidget *MakeSZMContainer(QWidget *Frame, const TtvPanelRow &Row);
void BindSZMContainer(QObject *Object, const TtvPanelRow &Row, TtvNodeHandler *Handler);
QWidget *MakeSZMNameButton(QWidget *Frame, const TtvPanelRow &Row);

// A repeat row whose controls are a panel-builder table bound below its item.
class TtvSZMTableRow : public TtvRepeatStripe
{
    Q_OBJECT

public:
    TtvSZMTableRow(QWidget *AOwner, TtvPanelTable Rows);
    void AssignControls() override;
    void UnassignControls() override;
    // Fills the table's numbering labels from the item's number.
    void UpdateSorszám() override;

private:
    TtvPanelTable FRows;
};

// A single signatory: "Név:" and the name.
class TtvSZMRS_cegjegyzes_nev : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_cegjegyzes_nev)
    explicit TtvSZMRS_cegjegyzes_nev(QWidget *AOwner = nullptr);
};

// A joint pair: its index letter, two names, and the closing words.
class TtvSZMRS_cegjegyzes_egyuttes : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_cegjegyzes_egyuttes)
    explicit TtvSZMRS_cegjegyzes_egyuttes(QWidget *AOwner = nullptr);
};

// A signatory of a limited liability company: its serial letter before the name.
class TtvSZMRS_cegjegyzes_nev_kft : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_cegjegyzes_nev_kft)
    explicit TtvSZMRS_cegjegyzes_nev_kft(QWidget *AOwner = nullptr);
    // Calls the panel's numbering call-back, which refreshes every label.
    void UpdateSorszám() override;
    void SetOnNumbering(std::function<void()> Value) { FOnNumbering = std::move(Value); }
    // The label from the item's number: the serial letter, ") Név (Elnevezés) ".
    void RefreshLabel();
    QString LabelText() const;

private:
    std::function<void()> FOnNumbering;
};

// A joint group of a limited liability company: a nested container of at least two
// signatories and the closing words.
class TtvSZMRS_cegjegyzes_egyuttes_kft : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_cegjegyzes_egyuttes_kft)
    explicit TtvSZMRS_cegjegyzes_egyuttes_kft(QWidget *AOwner = nullptr);
    void AssignControls() override;
    void UpdateSorszám() override;
    void SetOnNumbering(std::function<void()> Value);
    TtvRepeatStripeContainer *Names() const;

private:
    std::function<void()> FOnNumbering;
};

// What tells the six panels apart.
struct TSZMSigningLayout
{
    const char *ClassName;
    const char *Clause1;
    const char *Clause2;
    // The Kft form: info icons, its own row classes and serial letters.
    bool Kft;
    int Minimum1;
    int Minimum2;
    // Lists continued to two items on binding.
    bool Continue1;
    bool Continue2;
};

class TtvSZMCegjegyzesBase : public TtvStripe
{
    Q_OBJECT

public:
    TtvSZMCegjegyzesBase(QWidget *AOwner, const TSZMSigningLayout &Layout);

    const TSZMSigningLayout &Layout() const { return FLayout; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TtvRepeatStripeContainer *Önálló() const;
    TtvRepeatStripeContainer *Együttes() const;
    // Refreshes every serial letter of the Kft form.
    void RefreshNumbers();

private:
    void HookNumbering();

    const TSZMSigningLayout &FLayout;
    std::vector<TtvPanelRow> FRows;
    THandlerPointer<TtvNodeHandler> FCégjegyzés;
};

#define TV_SZM_SIGNING_PANEL(T)                                                                              \
    class T : public TtvSZMCegjegyzesBase                                                                    \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_bt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_kkt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_zrt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_egysz_zrt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_ec)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_kft)

#undef TV_SZM_SIGNING_PANEL

// The six panels, then the four rows, for the registry of panel classes.
const std::vector<TtvStripeClass> &SZMSigningClasses();

} // namespace tv::contract::view
