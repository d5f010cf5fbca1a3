#pragma once

// The stripes of the founding-document paper that belong to the editor as a whole: the
// chapter title with its state icon, and the opening stripe of each of the nine types
// (heading, subtitle, notice and the whole document's state icon). All are 666 wide.

#include "core/editor/Utv4Stripe.h"

namespace tv {
class TtvLabel;
class TtvStatusThumbnail;
} // namespace tv

namespace tv::founding::view {

inline constexpr int LOStripeWidth = 666;

// Gives a stripe of the paper the paper's white ground.
void SetPaperGround(QWidget *Stripe);

class TtvLOFejezetCim : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOFejezetCim)

    explicit TtvLOFejezetCim(QWidget *AOwner = nullptr);

    void AssignControls() override;
    // Shows the title and centres icon and title together.
    void SetTitle(const QString &Title);

    TtvLabel *tvlblTitle = nullptr;
    TtvStatusThumbnail *tvStatusThumbnail = nullptr;
};

// What tells one opening stripe from another.
struct TLOOpeningText
{
    int Height;
    const char16_t *Heading;
    const char16_t *Subtitle;
    // "tvlblSzerzodes" or "tvlblOkirat".
    const char *SubtitleField;
};

// The opening stripe: its type's heading, subtitle and the notice, and the icon of the
// whole document element. It stays bound for the life of the view.
class TtvLOKezdete : public TtvStripe
{
    Q_OBJECT

public:
    TtvLOKezdete(QWidget *AOwner, const TLOOpeningText &Text);

    bool Unassignable() const override { return true; }
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblMinta = nullptr;
    // tvlblSzerzodes or tvlblOkirat, as the type calls it.
    TtvLabel *tvlblSubtitle = nullptr;
    TtvLabel *tvlblInfo = nullptr;
    TtvStatusThumbnail *tvStatusThumbnail = nullptr;

private:
    ItvXMLHandlerComponent *FSubscribed = nullptr;
};

// The notice every opening stripe shows.
QString LOOpeningNotice();

#define TV_LO_OPENING_STRIPE(T)                                                                              \
    class T : public TtvLOKezdete                                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_LO_OPENING_STRIPE(TtvLOTarsasagiSzerzodesKezdeteBt)
TV_LO_OPENING_STRIPE(TtvLOTarsasagiSzerzodesKezdeteKft)
TV_LO_OPENING_STRIPE(TtvAlapitoOkiratKezdeteEgyszKft)
TV_LO_OPENING_STRIPE(TtvLOAlapszabalyKezdeteZrt)
TV_LO_OPENING_STRIPE(TtvAlapszabalyKezdeteEgyszZrt)
TV_LO_OPENING_STRIPE(TtvLOTarsasagiSzerzodesKezdeteKkt)
TV_LO_OPENING_STRIPE(TtvLOAlapitoOkiratKezdeteEc)
TV_LO_OPENING_STRIPE(TtvLOAlapitoOkiratKezdeteVhi)
TV_LO_OPENING_STRIPE(TtvLOAlapitoOkiratKezdeteEvhi)

#undef TV_LO_OPENING_STRIPE

} // namespace tv::founding::view
