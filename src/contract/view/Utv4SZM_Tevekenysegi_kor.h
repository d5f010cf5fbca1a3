#pragma once

// The activity chapter of a model contract: the main activity and the further ones, each
// an activity's code boxes and its name. Beside a registration request in the same frame,
// an activity editor that has the focus offers the request's activities through the copy
// bar above it.

#include "contract/view/USZMChapterTables.h"
#include "contract/view/USZMRepeat.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/model/Utv4HandlerPointer.h"

#include <vector>

namespace tv {
class TtvLabel;
class TtvMemo;
class TtvTEAOR;
class TtvTEAORToolbar;
class TTEAORCopy;
class TTEAORFiller;
} // namespace tv

namespace tv::contract {
class TCégTevékenységiKöre;
}

namespace tv::contract::view {

// One activity, bound through SetNodeHandler to a main activity or a list item: its
// "TEÁOR_08" shows in the code boxes, its name in the memo.
class TtvSZM_Tevekenysegi_kor_panel : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_Tevekenysegi_kor_panel)

    explicit TtvSZM_Tevekenysegi_kor_panel(QWidget *AOwner = nullptr);
    ~TtvSZM_Tevekenysegi_kor_panel() override;

    void AssignControls() override;
    void UnassignControls() override;

    // The copy bar while the panel has the focus beside a registration request, else null.
    TtvTEAORToolbar *TEAORToolbar() const;
    void LaunchTEAORPicker();

    TtvTEAOR *tvTEAOR1 = nullptr;
    TtvMemo *tvMemo1 = nullptr;
    TTEAORFiller *TEAORFiller1 = nullptr;

protected:
    TtvSZM_Tevekenysegi_kor_panel(QWidget *AOwner, bool Numbered);
    void DoEnter() override;
    void DoExit() override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void FrameEnter();

    TTEAORCopy *FTEAORCopy = nullptr;
};

// The same with a letter before the name.
class TtvSZM_Tevekenysegi_kor_panel_numbered : public TtvSZM_Tevekenysegi_kor_panel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_Tevekenysegi_kor_panel_numbered)

    explicit TtvSZM_Tevekenysegi_kor_panel_numbered(QWidget *AOwner = nullptr);
    // Shows Text before the name; blank hides the label and gives its room to the name.
    void SetSorszám(const QString &Text);

    TtvLabel *tvlblNumbering = nullptr;
};

// A further activity.
class TtvSZMRS_tevekenysegi_kor : public TtvRepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tevekenysegi_kor)

    explicit TtvSZMRS_tevekenysegi_kor(QWidget *AOwner = nullptr);
    void AssignControls() override;
    void UnassignControls() override;

    TtvSZM_Tevekenysegi_kor_panel *Panel() const { return FPanel; }

protected:
    TtvSZMRS_tevekenysegi_kor(QWidget *AOwner, TtvSZM_Tevekenysegi_kor_panel *Panel, int Width);

private:
    TtvSZM_Tevekenysegi_kor_panel *FPanel = nullptr;
};

// A further activity of a limited company: lettered from two activities on.
class TtvSZMRS_tevekenysegi_kor_numbered : public TtvSZMRS_tevekenysegi_kor
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tevekenysegi_kor_numbered)

    explicit TtvSZMRS_tevekenysegi_kor_numbered(QWidget *AOwner = nullptr);
    void UpdateSorszám() override;
};

// The chapter: what tells its three forms apart is the table it is built from.
class TtvSZMTevekenysegiKorBase : public TtvStripe, public ISZMActivityChapter
{
    Q_OBJECT

public:
    TtvSZMTevekenysegiKorBase(QWidget *AOwner, TtvPanelTable Rows, bool Numbered);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The codes print on the plain and sole-proprietor forms when Value holds, and the
    // yellow hint goes; a limited company's codes never print.
    void SetPrintTEAOR(bool Value) override;
    // "4" makes the clause numbers 4.1 and 4.2.
    void SetFejezet(const QString &Value) override;
    const QString &Fejezet() const { return FFejezet; }

    TtvSZM_Tevekenysegi_kor_panel *MainPanel() const;
    TtvRepeatStripeContainer *Container() const;
    contract::TCégTevékenységiKöre *CégTevékenységiKöre() const;

private:
    TtvPanelTable FRows;
    bool FNumbered;
    bool FPrintTEAOR = false;
    QString FFejezet;
    THandlerPointer<TtvNodeHandler> FCégTevékenységiKöre;
};

#define TV_SZM_ACTIVITY_CHAPTER(T)                                                                           \
    class T : public TtvSZMTevekenysegiKorBase                                                               \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_ACTIVITY_CHAPTER(TtvSZM_tevekenysegi_kor)
TV_SZM_ACTIVITY_CHAPTER(TtvSZM_tevekenysegi_kor_ec)
TV_SZM_ACTIVITY_CHAPTER(TtvSZM_tevekenysegi_kor_numbered)

#undef TV_SZM_ACTIVITY_CHAPTER

// The chapters, panels and rows, for the registry of panel classes.
const std::vector<TtvStripeClass> &SZMActivityClasses();

} // namespace tv::contract::view
