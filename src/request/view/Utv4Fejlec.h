#pragma once

// The title bands of the request: the data sheet's, the general data's and the
// company-form data's. They are bound to no handler; the view sets the request kind.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Section.h"
#include "core/model/Utv4Document.h"

namespace tv {
class TtvLabel;
class tvShape;
} // namespace tv

namespace tv::request {

class TtvFejlec : public TtvSection
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvFejlec)

    explicit TtvFejlec(QWidget *AOwner = nullptr);

    TDocumentType DocumentType() const { return FDocumentType; }
    void SetDocumentType(TDocumentType Value);

    TtvLabel *tvLblTitle = nullptr;
    tvShape *tvShpLeftBox = nullptr;
    tvShape *tvShpMainBox = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    TDocumentType FDocumentType = dtNone;
};

class TtvFejlecAlt : public TtvFejlec
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvFejlecAlt)

    explicit TtvFejlecAlt(QWidget *AOwner = nullptr);

    TtvLabel *tvLblSubTitle = nullptr;
};

class TtvFejlecCegf : public TtvFejlec
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvFejlecCegf)

    explicit TtvFejlecCegf(QWidget *AOwner = nullptr);

    // The company form's data title; the band grows to show it whole.
    void SetSubTitle(const QString &Text);

    TtvLabel *tvLblTypeTitle = nullptr;
    TtvLabel *tvLblSubTitle = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    // The subtitle over the band's width, never narrower than 586, and the band's
    // height after it.
    void FitSubTitle();
    bool FFitting = false;
};

} // namespace tv::request
