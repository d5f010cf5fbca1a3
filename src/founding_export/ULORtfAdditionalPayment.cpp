#include "founding_export/ULORtfAdditionalPayment.h"

#include "rtf/ULORtfConventions.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// The sentence of the single-member types: the one member sets the terms in its decision.
void WriteSingleMember(const QString &Text, TLoRtfLines &Lines)
{
    Lines.Add(rtf::LoTextLine(rtf::lo::Plain(), Text));
}

const QString SoleMember = u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg."_s;

} // namespace

// The chapter of the companies with several members waits for the model of the additional
// payment (its maximum amount and frequency): until then it adds nothing.
void WriteBtKktLoAdditionalPayment(TPótbefizetés *, TLoRtfLines &) {}

void WriteKftVhiLoAdditionalPayment(TPótbefizetés *, TLoRtfLines &) {}

void WriteBtLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteBtKktLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteKktLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteBtKktLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteKftLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteKftVhiLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteVhiLoAdditionalPayment(TPótbefizetés *Pótbefizetés, TLoRtfLines &Lines)
{
    WriteKftVhiLoAdditionalPayment(Pótbefizetés, Lines);
}

void WriteZrtLoAdditionalPayment(TPótbefizetés *, TLoRtfLines &) {}

void WriteEKftLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(SoleMember, Lines);
}

void WriteEZrtLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(u"A pótbefizetés esetén annak feltételeit az egyedüli részvényes a határozatában állapítja meg."_s,
                      Lines);
}

void WriteEcLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(SoleMember, Lines);
}

void WriteEVhiLoAdditionalPayment(TLoRtfLines &Lines)
{
    WriteSingleMember(SoleMember, Lines);
}

} // namespace tv::founding_export
