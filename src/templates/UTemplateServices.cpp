#include "templates/UTemplateServices.h"

#include "templates/URTFGeneratorTV.h"

namespace tv::templates {

std::unique_ptr<TtvFoundingDecisions_Bt> TTemplateServices::CreateFoundingDecisions_Bt()
{
    return std::make_unique<TtvFoundingDecisions_Bt>();
}

std::unique_ptr<TtvFoundingDecisions_KKT> TTemplateServices::CreateFoundingDecisions_KKT()
{
    return std::make_unique<TtvFoundingDecisions_KKT>();
}

std::unique_ptr<TtvFoundingDecisions_Kft> TTemplateServices::CreateFoundingDecisions_Kft()
{
    return std::make_unique<TtvFoundingDecisions_Kft>();
}

std::unique_ptr<TtvFoundingDecisions_eKft> TTemplateServices::CreateFoundingDecisions_eKft()
{
    return std::make_unique<TtvFoundingDecisions_eKft>();
}

std::unique_ptr<TtvDeposit_Kft> TTemplateServices::CreateDeposit_Kft()
{
    return std::make_unique<TtvDeposit_Kft>();
}

std::unique_ptr<TtvMembersList_Kft> TTemplateServices::CreateMembersList_Kft()
{
    return std::make_unique<TtvMembersList_Kft>();
}

std::unique_ptr<TtvApport_Kft> TTemplateServices::CreateApport_Kft()
{
    return std::make_unique<TtvApport_Kft>();
}

std::unique_ptr<TtvFoundingWarrant> TTemplateServices::CreateFoundingWarrant()
{
    return std::make_unique<TtvFoundingWarrant>();
}

std::unique_ptr<TtvFoundingWarrant_LO> TTemplateServices::CreateFoundingWarrant_LO()
{
    return std::make_unique<TtvFoundingWarrant_LO>();
}

bool TTemplateServices::HasSignatureSpecimenPerson(const IXMLDocument &Doc)
{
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
