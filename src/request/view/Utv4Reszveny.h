#pragma once

// The share and bond stripes of the share-company panels: count, nominal value and
// currency of a kind of shares or bonds with the total nominal value in words, and the
// share-class stripe that adds kind, class, series and name around it.

#include "core/editor/Utv4Stripe.h"

#include <QString>

#include <optional>

namespace tv {
class TtvEdit;
class TtvLabel;
class TtvMemo;
class TtvNumEdit;
} // namespace tv

namespace tv::request {

// The whole number a count or nominal-value box stands for: optional blanks and a sign,
// then the leading digits ("1000,50" reads 1000). No digits read 0; a number beyond the
// signed 64-bit range reads as nothing.
std::optional<qint64> LeadingInteger(const QString &Text);
// Count × nominal value, or nothing when either is unreadable or the product leaves the
// signed 64-bit range.
std::optional<qint64> ShareTotal(const QString &Count, const QString &NominalValue);

class TtvReszveny : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvReszveny)

    explicit TtvReszveny(QWidget *AOwner = nullptr);

    // Binds "Darab", "Névérték", "Pénznem", then "Szövegesen": the edits come first, so
    // that the words they recompute are replaced by the stored ones.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    // The total in words, written into the memo when the product is above 0.
    void EditsChange();

    TtvLabel *tvLabel1 = nullptr;
    TtvLabel *tvLabel2 = nullptr;
    TtvLabel *tvLabel3 = nullptr;
    TtvLabel *tvLabel4 = nullptr;
    TtvNumEdit *tvNumEdit1 = nullptr;
    TtvNumEdit *tvNumEdit2 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvMemo *tvMemo1 = nullptr;

private:
    void Unbind();
};

class TtvReszvenyX : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvReszvenyX)

    explicit TtvReszvenyX(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    TtvEdit *tvEdit1 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvEdit *tvEdit3 = nullptr;
    TtvReszveny *tvReszveny1 = nullptr;
    TtvEdit *tvEdit4 = nullptr;

private:
    void Unbind();
};

} // namespace tv::request
