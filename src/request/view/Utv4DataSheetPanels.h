#pragma once

// The frames of the data sheet that opens every request: procedure data, registration
// number, name, seat, fees and the legal representative. They keep their binding for
// the life of the view; what a request kind does not use is freed when they are bound.

#include "request/view/Utv4BSection.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QPointer>

namespace tv {
class TtvCheckBox;
class TtvInfo;
class TtvLabel;
class TtvMemo;
class TtvPanel;
} // namespace tv

namespace tv::request {

class TAdatlapBaseBV;
class TtvAddress;

// A data-sheet band with a left box: sections without numbers, so the number controls
// go once the frame is bound, and the state icon follows one chosen element.
class TtvDataSheetSection : public TtvBSection
{
    Q_OBJECT

public:
    void AssignControls() override;

    // The element the state icon follows, if any.
    TtvNodeHandler *IconSource() const { return FIconSource; }
    QWidget *Control(const char *Name) const;

protected:
    TtvDataSheetSection(QWidget *AOwner, int Height, TtvPanelTable Rows, bool IconToLabel = false);
    // The bindings of the table below the frame's handler; frames that choose their
    // elements by request kind bind in code.
    virtual void AssignContent();
    void FollowState(TtvNodeHandler *Element);

private:
    TtvPanelTable FRows;
    bool FIconToLabel = false;
    THandlerPointer<TtvNodeHandler> FIconSource;
};

class TtvAdatlap1B : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1B)
    explicit TtvAdatlap1B(QWidget *AOwner = nullptr);
protected:
    void AssignContent() override;
};

class TtvAdatlap1V1 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1V1)
    explicit TtvAdatlap1V1(QWidget *AOwner = nullptr);
    QPointer<TtvInfo> tvInfo1;
protected:
    void AssignContent() override;
};

class TtvAdatlap1V2 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1V2)
    explicit TtvAdatlap1V2(QWidget *AOwner = nullptr);
};

class TtvAdatlap1V3 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1V3)
    explicit TtvAdatlap1V3(QWidget *AOwner = nullptr);
};

class TtvAdatlap1V4 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1V4)
    explicit TtvAdatlap1V4(QWidget *AOwner = nullptr);
};

// Transformation date: ticked, the change dates of every open request are questioned
// when given rather than when missing.
class TtvAdatlap1V5 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1V5)
    explicit TtvAdatlap1V5(QWidget *AOwner = nullptr);
    TtvCheckBox *tvCheckBox1 = nullptr;
};

class TtvAdatlap1V6 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1V6)
    explicit TtvAdatlap1V6(QWidget *AOwner = nullptr);
};

class TtvAdatlap1V7 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap1V7)
    explicit TtvAdatlap1V7(QWidget *AOwner = nullptr);
};

class TtvAdatlap2 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap2)
    explicit TtvAdatlap2(QWidget *AOwner = nullptr);
    TtvMemo *tvMemo1 = nullptr;
    QPointer<TtvInfo> tvInfo1;
protected:
    void AssignContent() override;
};

class TtvAdatlap3 : public TtvDataSheetSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap3)
    explicit TtvAdatlap3(QWidget *AOwner = nullptr);
    TtvAddress *tvAddress1 = nullptr;
protected:
    void AssignContent() override;
};

// Fees: a band without a left box.
class TtvAdatlap5Base : public TtvSection
{
    Q_OBJECT
public:
    void AssignControls() override;
    void UnassignControls() override;
    // The bound data sheet, when the handler is one.
    TAdatlapBaseBV *Adatlap() const { return FAdatlap; }
    TtvStatusThumbnail *tvStatusThumbnail1 = nullptr;
protected:
    TtvAdatlap5Base(QWidget *AOwner, const char *Request);
private:
    TAdatlapBaseBV *FAdatlap = nullptr;
};

class TtvAdatlap5B : public TtvAdatlap5Base
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap5B)
    explicit TtvAdatlap5B(QWidget *AOwner = nullptr);
};

class TtvAdatlap5V : public TtvAdatlap5Base
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap5V)
    explicit TtvAdatlap5V(QWidget *AOwner = nullptr);
};

// The legal representative's data, as the selected profile wrote them: read-only.
class TtvAdatlap9 : public TtvSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap9)
    explicit TtvAdatlap9(QWidget *AOwner = nullptr);
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvLabel1 = nullptr;
    TtvStatusThumbnail *tvStatusThumbnail1 = nullptr;
    TtvPanel *tvPanel1 = nullptr;
    TtvPanel *tvPanel2 = nullptr;

private:
    THandlerPointer<TtvNodeHandler> FIconSource;
};

} // namespace tv::request
