#include "shell/UDocumentView.h"

#include "request/Utv4Request.h"
#include "shell/UContractView.h"
#include "shell/UFoundingView.h"
#include "shell/URequestView.h"

#include <array>

namespace tv::shell {

bool TtvDocumentView::IsRegRequest() const
{
    const IXMLDocument xml = XMLDocument();
    return xml && GetRequestKind(xml) == dtRegistration;
}

void TtvDocumentView::DocumentInformation(TDocumentInformation &Info) const
{
    ClearDocumentInformation(Info);
    if (const IXMLDocument xml = XMLDocument())
        GetDocumentInformation(xml, Info);
}

namespace {

std::array<TViewCreator, 3> &Creators()
{
    static std::array<TViewCreator, 3> creators;
    return creators;
}

} // namespace

void SetViewCreator(TViewKind Kind, TViewCreator Creator)
{
    Creators()[static_cast<std::size_t>(Kind)] = std::move(Creator);
}

TtvDocumentView *CreateDocumentView(TViewKind Kind, QWidget *Parent)
{
    const TViewCreator &creator = Creators()[static_cast<std::size_t>(Kind)];
    if (creator)
        return creator(Parent);
    if (Kind == TViewKind::Request)
        return CreateRequestView(Parent);
    if (Kind == TViewKind::ModelContract)
        return CreateContractView(Parent);
    return CreateFoundingView(Parent);
}

} // namespace tv::shell
