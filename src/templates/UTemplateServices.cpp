/*
 * The default answers of the export tests: each member passes the request document to the free
 * function of the same name in this namespace, and a subclass such as a test's fake can override
 * it.
 */
#include "templates/UTemplateServices.h"

#include "templates/URTFGeneratorTV.h"

namespace tv::templates {

bool TTemplateServices::HasSignatureSpecimenPerson(const IXMLDocument &Doc)
{
    // The templates:: prefix is needed: inside the member the bare name finds the member first,
    // which would then call itself without end.
    return templates::HasSignatureSpecimenPerson(Doc);
}

bool TTemplateServices::HasGt23DeclarationPerson(const IXMLDocument &Doc, int CompanyForm)
{
    return templates::HasGt23DeclarationPerson(Doc, TFirmTypeID(CompanyForm));
}

bool TTemplateServices::HasAcceptanceDeclarationPerson(const IXMLDocument &Doc, int CompanyForm)
{
    return templates::HasAcceptanceDeclarationPerson(Doc, TFirmTypeID(CompanyForm));
}

bool TTemplateServices::HasSupervisoryBoardAcceptancePerson(const IXMLDocument &Doc, int CompanyForm)
{
    return templates::HasSupervisoryBoardAcceptancePerson(Doc, TFirmTypeID(CompanyForm));
}

bool TTemplateServices::HasNamedRepresentative(const IXMLDocument &Doc)
{
    return templates::HasNamedRepresentative(Doc);
}

bool TTemplateServices::IsChangeRequest(const IXMLDocument &Doc)
{
    return templates::IsChangeRequest(Doc);
}

bool TTemplateServices::HasSeatOrSiteAddress(const IXMLDocument &Doc)
{
    return templates::HasSeatOrSiteAddress(Doc);
}

} // namespace tv::templates
