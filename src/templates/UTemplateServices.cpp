#include "templates/UTemplateServices.h"

#include "core/model/UDocUtils.h"

namespace tv::templates {

std::unique_ptr<TtvSubscriberPicker> TTemplateServices::CreateSubscriberPicker()
{
    return std::make_unique<TtvSubscriberPicker>();
}

std::unique_ptr<TtvPersonCheckList> TTemplateServices::CreatePersonCheckList()
{
    return std::make_unique<TtvPersonCheckList>();
}

std::unique_ptr<TtvPropertyUsage> TTemplateServices::CreatePropertyUsage()
{
    return std::make_unique<TtvPropertyUsage>();
}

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

bool TTemplateServices::IsChangeRequest(const IXMLDocument &Doc)
{
    return Doc && GetRequestKind(Doc) == dtChange;
}

namespace {
TTemplateServices *GServices = nullptr;
}

TTemplateServices *TemplateServices()
{
    static TTemplateServices none;
    return GServices ? GServices : &none;
}

void SetTemplateServices(TTemplateServices *Services)
{
    GServices = Services;
}

} // namespace tv::templates
