#pragma once

#include "core/model/Utv4NodeHandler.h"

namespace tv {

// Binds Handler to the element NodeName under ParentHandler's element at the running
// Position: comments there are skipped, a position beyond the children appends; the first
// element of that local name from Position on is moved there, or a new one is created
// there. Handler is registered with the document and Position moved past the element.
// A failure before the registration leaves Handler unowned (Registered stays false);
// from the registration on the document owns it.
TCreationMethod BindToChildElement(TtvNodeHandler *Handler, ItvXMLHandlerComponent *ParentHandler,
                                   const QString &NodeName, int &Position, bool *Registered = nullptr);

// A handler that finds or creates its own element under a parent handler at the
// parent's running position, registers itself and advances the position. Model
// classes derive from it and build their children in their constructors.
class TtvParentedNodeHandler : public TtvNodeHandler
{
public:
    TtvParentedNodeHandler(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    // Tag of the attribute constructor.
    struct Attributed
    {
    };
    TtvParentedNodeHandler(Attributed, ItvXMLHandlerComponent *OwnerHandler, const QString &NodeName);

    int IndexOfXMLNode() const;
    virtual void MakeMandatory(const QString &ErrorMessage);
    virtual void MakeConstant(const QString &Value);
    // A state check that always passes.
    void ReturnOK(ItvXMLHandlerComponent *Sender);

protected:
    void DoQueryState() override;
};

// CreateAttributed: a handler of an attribute of OwnerHandler's element (created empty
// when missing); its changes are reported to the owner.
template<typename T = TtvParentedNodeHandler>
T *CreateAttributed(ItvXMLHandlerComponent *OwnerHandler, const QString &NodeName)
{
    return new T(TtvParentedNodeHandler::Attributed{}, OwnerHandler, NodeName);
}

inline const QString &DefaultMandatoryMessage()
{
    static const QString message = QStringLiteral("Az érték megadása kötelező.");
    return message;
}

// CreateAsMandatory: the class's own constructor, then mandatory with the message
// ("Az érték megadása kötelező." when it is empty).
template<typename T = TtvParentedNodeHandler, typename... Args>
T *CreateAsMandatory(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                     const QString &MandatoryMessage, Args &&...args)
{
    T *h = new T(ParentHandler, NodeName, Position, std::forward<Args>(args)...);
    h->SetMandatory(true);
    h->SetMandatoryMessage(MandatoryMessage.isEmpty() ? DefaultMandatoryMessage() : MandatoryMessage);
    return h;
}

// An input element whose attribute "Változott" records that the user changed the value.
class TtvParentedInputNH : public TtvParentedNodeHandler
{
public:
    TtvParentedInputNH(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    void SetControlValueFromXML() override;
    void SetXMLValueFromControl() override;

    TtvParentedNodeHandler *Változott = nullptr;

private:
    bool FShowingMark = false;
};

// A date element ("yyyy-MM-dd").
class TDátum : public TtvParentedInputNH
{
public:
    TDátum(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// Whether Text is a valid "yyyy-MM-dd" date.
bool IsXMLDate(const QString &Text);

// Prepares a new empty document for a model: UTF-8.
void ActivateXMLDocument(IXMLDocument &Document);
int CountSpaces(const QString &S);

} // namespace tv
