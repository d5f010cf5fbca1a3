// The person, firm and agent stripes the company-form panels embed, made by class name.
// Until their units are part of the view library, every such band stays empty.

#include "request/view/Utv4CegfRows.h"

namespace tv::request {

TtvStripe *MakeEmbeddedStripe(const char *, QWidget *)
{
    return nullptr;
}

void ConfigureEmbeddedStripe(TtvStripe *, const TCegfRow &) {}

} // namespace tv::request
