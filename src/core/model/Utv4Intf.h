#pragma once

// The shared enumerations of the document model and the interfaces through which
// controls, panels and views talk to node handlers.

#include <QString>

#include <functional>
#include <vector>

class QObject;

namespace tv {

// The kind of registry request a document holds; dtNone for model contracts,
// founding documents and a request whose kind is not yet set.
enum TDocumentType { dtNone, dtRegistration, dtChange, dtReservation };

// Loading state, kept for the views.
enum TDocumentState { dlsNotLoaded, dlsLoading, dlsLoaded };

// Validation state of a node handler.
enum TtvState : unsigned char { tvsIrrelevant, tvsOK, tvsWarning, tvsError };

// Whether a handler created its element or found it in the loaded document.
enum TCreationMethod : unsigned char { xcmUnknown, xcmCreated, xcmLoaded };

class TtvNodeHandler;

// Controls, stripes and views reach a node handler through its public operations;
// the node handler is the only implementation, so the interface is the class itself.
// Holding a pointer never frees the handler.
using ItvXMLHandlerComponent = TtvNodeHandler;

// A plain event with its sender.
using TNotifyEvent = std::function<void(QObject *Sender)>;
// State and warning checks of a handler.
using TQueryState = std::function<void(ItvXMLHandlerComponent *Sender)>;

// An XML-bound input control, as a node handler uses it.
class ItvXMLInputControl
{
public:
    ItvXMLInputControl() = default;
    ItvXMLInputControl(const ItvXMLInputControl &) = delete;
    ItvXMLInputControl &operator=(const ItvXMLInputControl &) = delete;
    // Unbinds the control from the handlers still bound to it.
    virtual ~ItvXMLInputControl();
    virtual QObject *GetComponent() = 0;
    virtual void TextChangeNotification(ItvXMLHandlerComponent *Handler) = 0;
    virtual void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) = 0;
    virtual void ShowXMLError(bool Show, const QString &Text) = 0;
    virtual QString GetXMLValue() = 0;
    // Replaces all the control shows. A value the control cannot take as it stands
    // leaves it empty, and XMLValueRefused then answers true until the next call.
    virtual void SetXMLValue(const QString &Value) = 0;
    // Whether the last SetXMLValue refused its value: binding then keeps the node's text
    // rather than writing back what the control shows.
    virtual bool XMLValueRefused() const { return false; }

private:
    friend class TtvNodeHandler;
    // The handlers bound to the control: each leaves as it unbinds or is freed.
    std::vector<TtvNodeHandler *> FBoundHandlers;
};

// Receives each newly computed state of a handler (list icons, status thumbnails).
class IStateHandler
{
public:
    virtual ~IStateHandler() = default;
    virtual QObject *GetComponent() = 0;
    virtual void SetTVStateAndHint(TtvState State, const QString &Hint) = 0;
};

// A control that carries the changed mark of its value.
class IChangeTracker
{
public:
    virtual ~IChangeTracker() = default;
    virtual bool Változott() const = 0;
    virtual void SetVáltozott(bool Value) = 0;
};

// A control whose pop-up menu offers the changed-mark entry.
class IPopupExtendable
{
public:
    virtual ~IPopupExtendable() = default;
    virtual bool ExtendedPopup() const = 0;
    virtual void SetExtendedPopup(bool Value) = 0;
};

} // namespace tv
