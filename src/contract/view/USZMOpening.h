#pragma once

// The opening stripes of a model contract: the title and the preamble above the first
// chapter. The two limited-company types have fixed stripes of their own; the other five
// share one whose texts follow the type.

#include "core/editor/Utv4Stripe.h"

namespace tv {
class TtvLabel;
}

namespace tv::contract::view {

// The limited company's opening.
class TtvSzerzodesmintaKezdeteKft : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSzerzodesmintaKezdeteKft)
    explicit TtvSzerzodesmintaKezdeteKft(QWidget *AOwner = nullptr);

    TtvLabel *tvlblRendelet = nullptr;
    TtvLabel *tvlblMinta = nullptr;
    TtvLabel *tvlblSzerzodes = nullptr;
    TtvLabel *tvlblTagok = nullptr;
};

// The single-member limited company's opening.
class TtvSzerzodesmintaKezdeteEgyszKft : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSzerzodesmintaKezdeteEgyszKft)
    explicit TtvSzerzodesmintaKezdeteEgyszKft(QWidget *AOwner = nullptr);

    TtvLabel *tvlblRendelet = nullptr;
    TtvLabel *tvlblMinta = nullptr;
    TtvLabel *tvlblOkirat = nullptr;
    TtvLabel *tvlblAlapito = nullptr;
};

// The opening of the other types: title, document kind and preamble, three lines per
// type of the resource "Utv4SZM_Szerzodesminta_kezdete".
class TtvSSzerzodesmintaKezdete : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSSzerzodesmintaKezdete)
    explicit TtvSSzerzodesmintaKezdete(QWidget *AOwner = nullptr);

    // Type is the TtvSZMType value, 1 to 7. Without a title the kind and the preamble move
    // up and the stripe closes up under them; the limited-company types show the kind in
    // bold and the preamble in regular type.
    void SetMode(int Type);

    TtvLabel *tvLabel1 = nullptr;
    TtvLabel *tvLabel2 = nullptr;
    TtvLabel *tvLabel3 = nullptr;
};

} // namespace tv::contract::view
