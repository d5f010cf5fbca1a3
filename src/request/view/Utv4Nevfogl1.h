#pragma once

// The name-reservation request's own panels: the up to five names to be reserved, in
// order of preference, each with its short form; and the fee line of its data sheet.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Section.h"


#include <array>

namespace tv {
class TtvMemo;
class TtvNumEdit;
class TtvStatusThumbnail;
} // namespace tv

namespace tv::request {

// Bound to "Névfoglalások": entry k edits its k-th "Névfoglalás". Entry 1 is always
// required, entries 2 to 4 exactly when a later entry is filled, entry 5 never.
class TtvNevfogl1 : public TtvSection
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvNevfogl1)

    static constexpr int Entries = 5;

    explicit TtvNevfogl1(QWidget *AOwner = nullptr);

    void AssignControls() override;
    // Sets the mandatory flags of entries 2 to 4 from the entries after them.
    void UpdateEntriesMandatory();

    // tvMemo1 .. tvMemo10: the name and the short name of each entry.
    std::array<TtvMemo *, 2 * Entries> tvMemo{};
    std::array<TtvStatusThumbnail *, Entries> tvStatusThumbnail{};
    std::array<THandlerPointer<TtvNodeHandler>, Entries> Névfoglalás;
    std::array<THandlerPointer<TtvNodeHandler>, Entries> Név;
    std::array<THandlerPointer<TtvNodeHandler>, Entries> RövidNév;

private:
    void tvMemoChange(TtvMemo *Sender);
};

// Bound to the name reservation's "Adatlap": the fee. It reports no section handler, so
// its list entry shows no state icon.
class TtvAdatlap4N : public TtvSection
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvAdatlap4N)

    explicit TtvAdatlap4N(QWidget *AOwner = nullptr);

    void AssignControls() override;

    TtvNumEdit *tvNumEdit1 = nullptr;
};

} // namespace tv::request
