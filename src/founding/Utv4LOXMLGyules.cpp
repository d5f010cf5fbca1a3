/*
 * Declares the children of a member's votes and of the meeting types. TTagokGyűlése supplies the
 * three rows every meeting shares, and each derived meeting first builds those and then adds its
 * own table. The tables only bind elements and attach mandatory messages; no value is checked
 * here.
 */
#include "founding/Utv4LOXMLGyules.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow SzavazatRows[] = {
    LOMandatory<&TSzavazat::SzavazatSzám>(u"SzavazatSzám", u"A szavazatszám megadása kötelező."),
    LOMandatory<&TSzavazat::SzavazatiArány>(u"SzavazatiArány", u"A szavazati arány megadása kötelező."),
};

constexpr TLOChildRow TagokGyűléseRows[] = {
    // The element's name has a short "i" in "Kivül".
    LOMandatory<&TTagokGyűlése::DöntéshozatalGyűlésenKivülIs>(u"DöntéshozatalGyűlésenKivülIs",
                                                              u"A döntéshozatal módjának meghatározása kötelező."),
    LOMandatory<&TTagokGyűlése::Összehívás>(u"Összehívás", u"Az összehívás gyakorisgának meghatározása kötelező."),
    LOMandatory<&TTagokGyűlése::Helyszín>(u"Helyszín", u"A taggyűlés helyszínének meghatározása kötelező."),
};

// Holds only what a Kft adds; the shared rows come from TagokGyűléseRows and must not be repeated.
constexpr TLOChildRow TaggyűlésRows[] = {
    LOMandatory<&TTaggyűlés::MegismételtTaggyűlésNapja>(u"MegismételtTaggyűlésNapja",
                                                        u"A megismételt taggyűlés napjának meghatározása kötelező."),
};

// Repeats the repeated-meeting row because TVHITaggyűlés has its own field of that name and does
// not derive from TTaggyűlés.
constexpr TLOChildRow VHITaggyűlésRows[] = {
    LOMandatory<&TVHITaggyűlés::MegismételtTaggyűlésNapja>(u"MegismételtTaggyűlésNapja",
                                                           u"A megismételt taggyűlés napjának meghatározása kötelező."),
    LOMandatory<&TVHITaggyűlés::Értékhatár>(u"Értékhatár", u"Az értékhatár megadása kötelező."),
};

constexpr TLOChildRow KözgyűlésRows[] = {
    LOMandatory<&TKözgyűlés::MegismételtKözgyűlésNapja>(u"MegismételtKözgyűlésNapja",
                                                        u"A megismételt közgyűlés napjának meghatározása kötelező."),
    LOMandatory<&TKözgyűlés::ElektronikusMeghívó>(u"ElektronikusMeghívó",
                                                  u"Az elektronikus meghívó meghatározása kötelező."),
};

} // namespace

TLOChildTable TSzavazat::ChildTable() const
{
    return SzavazatRows;
}

TLOChildTable TTagokGyűlése::ChildTable() const
{
    return TagokGyűléseRows;
}

// ChildTable is left as inherited, so the first call fills the shared fields and the second adds
// the day of the repeated meeting.
void TTaggyűlés::CreateChildNodes()
{
    TTagokGyűlése::CreateChildNodes();
    BuildChildren(TaggyűlésRows);
}

void TVHITaggyűlés::CreateChildNodes()
{
    TTagokGyűlése::CreateChildNodes();
    BuildChildren(VHITaggyűlésRows);
}

// Without the inherited call the convening, the place and the decision flag would stay null.
void TKözgyűlés::CreateChildNodes()
{
    TTagokGyűlése::CreateChildNodes();
    BuildChildren(KözgyűlésRows);
}

} // namespace tv::founding
