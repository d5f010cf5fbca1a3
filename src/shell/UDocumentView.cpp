/*
 * Chooses and creates the view for each kind of document, and supplies what the views share:
 * reading document information from their XML and offering the activities of an open registration
 * request. Installed creators sit in one static table that CreateDocumentView consults before
 * falling back to the built-in views.
 */
#include "shell/UDocumentView.h"

#include "core/editor/Utv4TEAORToolbar.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "shell/UContractView.h"
#include "shell/UFoundingView.h"
#include "shell/URequestView.h"
#include "shell/UVisualDocument.h"

#include <array>

namespace tv::shell {

bool TtvDocumentView::IsRegRequest() const
{
    const IXMLDocument xml = XMLDocument();
    return xml && GetRequestKind(xml) == dtRegistration;
}

void TtvDocumentView::DocumentInformation(TDocumentInformation &Info) const
{
    // Cleared first, so without a document the caller gets blank information instead of old
    // values.
    ClearDocumentInformation(Info);
    if (const IXMLDocument xml = XMLDocument())
        GetDocumentInformation(xml, Info);
}

namespace {

std::array<TViewCreator, 3> &Creators()
{
    // Built on first use, so a creator can be installed even during static initialization.
    static std::array<TViewCreator, 3> creators;
    return creators;
}

} // namespace

void SetViewCreator(TViewKind Kind, TViewCreator Creator)
{
    // The enum value is the index: the three kinds, 0 to 2, fill the array exactly.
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

namespace {

// Section 9 of the new-company registration request open in the same frame, if any.
request::TRovat_09 *RegistrationActivities(const QWidget *Page)
{
    // The nearest enclosing frame decides; the search does not go on past it.
    for (QWidget *w = Page->parentWidget(); w; w = w->parentWidget())
        if (auto *frame = qobject_cast<TtvVisualDocument *>(w)) {
            if (!frame->IsTVDocumentOpen())
                return nullptr;
            // The cast gives null for a model of another kind, such as a change request.
            auto *registration = dynamic_cast<request::TCégbejegyzésiKérelem *>(frame->tvVisualFirmDoc()->ModelRoot());
            return registration && registration->ÁltalánosAdatok ? registration->ÁltalánosAdatok->Rovat_09 : nullptr;
        }
    return nullptr;
}

} // namespace

void InstallRequestActivities(TtvDocumentView *Page, QWidget *View)
{
    // Both lambdas keep Page as a plain pointer, so Page must outlive the use of this source.
    InstallTEAORSource(View, {.Available = [Page] { return RegistrationActivities(Page) != nullptr; },
                              .AddToTevékenységiKörList = [Page](TTevékenységiKörList &List) {
                                  // Looked up again, because the request may have closed since
                                  // Available answered.
                                  if (request::TRovat_09 *activities = RegistrationActivities(Page))
                                      activities->AddToTevékenységiKörList(List);
                              }});
}

} // namespace tv::shell
