#pragma once

// The binding rule of the founding-document model: a parent handler creates its child
// handlers one after the other in schema order from a constant child table; each child
// takes the element of its name at the parent's running child index (moving a later one
// forward, or creating it), so a loaded file ends up in schema order, and whatever no
// handler claims makes the binding fail.

#include "core/model/Utv4NodeHandler.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::founding {

class TLOParentedNodeHandler;
class TNamedSequence;

// Class reference: one static value per class, compared by identity; its factory is the
// class's Create.
struct TLOParentedNodeHandlerClassInfo
{
    TLOParentedNodeHandler *(*Create)(ItvXMLHandlerComponent *AParent, const QString &AName, int &AChildIndex);
};
using TLOParentedNodeHandlerClass = const TLOParentedNodeHandlerClassInfo *;

// How often a child of a table occurs.
enum class TLOOccurs : std::uint8_t {
    Mandatory, // exactly once, created with CreateAsMandatory and the row's message
    Optional,  // 0..1, created with Create
    Run        // a named sequence of the row's class
};

// One row of a child table: the element, its class, how it occurs and the field it fills.
struct TLOChildRow
{
    const char16_t *Name;
    TLOParentedNodeHandlerClass Class;
    TLOOccurs Occurs;
    const char16_t *Message; // mandatory message, or the item message of a run
    int MinOccurrences;
    int MaxOccurrences;
    void (*Fill)(TLOParentedNodeHandler *Owner, TLOParentedNodeHandler *Child, TNamedSequence *Sequence);
    // A run whose items' status displays follow it (the owner's Changed goes through
    // ChangedWithSequence).
    bool DisplaysFollowRun = false;
    // The lengths of Name and Message, counted when the table is compiled.
    int NameLength = 0;
    int MessageLength = 0;
};
using TLOChildTable = std::span<const TLOChildRow>;

inline constexpr int LOUnbounded = 2147483647;

// The base of every founding-document handler class.
class TLOParentedNodeHandler : public TtvNodeHandler
{
public:
    TLOParentedNodeHandler();
    ~TLOParentedNodeHandler() override;

    // The position of the bound element among its parent's child nodes (all kinds), -1
    // when unbound.
    int IndexOfXMLNode() const;
    int ChildIndex() const { return FChildIndex; }
    // The named sequences of this handler's children, in table order.
    const std::vector<std::unique_ptr<TNamedSequence>> &Sequences() const { return FSequences; }
    // The bound element's text; empty for an element that is not a text element.
    QString NodeText() const;
    // Value checks run only on a state that the mandatory and child checks left OK or
    // a warning.
    bool ValueTestDue();
    // The handler's own value is wrong: an error that its bound control shows.
    void SetValueError(const QString &Message);
    void SetValueWarning(const QString &Hint);
    // A choice kept only in memory changed what Changed answers: the remembered answers of
    // this handler and those above are dropped, and the change is reported up.
    void ChoiceChanged();
    // Whether the element carries data, as Changed answers, with none of a Changed's side
    // effects (status displays, a sequence's minimum, change reports): the readers' question,
    // since reading must not change the model. An heir whose Changed adds to the inherited
    // answer adds the same here.
    virtual bool HasData() const;

    // Steps of Create<T> that need the object: binding (the object is freed when that
    // fails before the document took it), then the children and the leftover test.
    static void Bind(TLOParentedNodeHandler *Handler, ItvXMLHandlerComponent *AParent, const QString &AName,
                     int &AChildIndex);
    void BindChildren();
    // Runs last in Create<T>: a class that rewrites its loaded text does it here.
    virtual void AfterConstruction() {}

protected:
    // The children of this class in schema order; none for a leaf.
    virtual TLOChildTable ChildTable() const { return {}; }
    // Resets the running index and creates the children of ChildTable(); heirs that add
    // something call it first.
    virtual void CreateChildNodes();
    // Creates the rows' children at the running index: an heir that extends its base's
    // table builds its own rows after the inherited CreateChildNodes.
    void BuildChildren(TLOChildTable Rows);
    // The inherited check (OnQueryState), then the rule of the class's row in the table
    // of rules, if it has one.
    void DoQueryState() override;
    int &ChildIndexRef() { return FChildIndex; }

private:
    int FChildIndex = 0;
    std::vector<std::unique_ptr<TNamedSequence>> FSequences;
};

// Binds the child element AName of AParent's element at AChildIndex to a new T, creates
// T's children, tests that nothing is left over, and advances AChildIndex past it.
template<typename T>
T *Create(ItvXMLHandlerComponent *AParent, const QString &AName, int &AChildIndex)
{
    T *h = new T();
    TLOParentedNodeHandler::Bind(h, AParent, AName, AChildIndex);
    h->BindChildren();
    h->AfterConstruction();
    return h;
}

// Create, then mandatory with the message ("Az érték megadása kötelező." when empty).
void MakeMandatory(TLOParentedNodeHandler *Handler, const QString &AMandatoryMessage);

template<typename T>
T *CreateAsMandatory(ItvXMLHandlerComponent *AParent, const QString &AName, int &AChildIndex,
                     const QString &AMandatoryMessage)
{
    T *h = Create<T>(AParent, AName, AChildIndex);
    MakeMandatory(h, AMandatoryMessage);
    return h;
}

template<typename T>
TLOParentedNodeHandler *CreateAsBase(ItvXMLHandlerComponent *AParent, const QString &AName, int &AChildIndex)
{
    return Create<T>(AParent, AName, AChildIndex);
}

template<typename T>
struct TLOClassHolder
{
    static constexpr TLOParentedNodeHandlerClassInfo Info{&CreateAsBase<T>};
};

template<typename T>
constexpr TLOParentedNodeHandlerClass LOClassOf()
{
    return &TLOClassHolder<T>::Info;
}

// The class of a table row's field.
template<typename M>
struct TLOFieldTraits;
template<typename O, typename F>
struct TLOFieldTraits<F *O::*>
{
    using Owner = O;
    using Type = F;
};

template<auto Field, typename C>
void FillLOField(TLOParentedNodeHandler *Owner, TLOParentedNodeHandler *Child, TNamedSequence *)
{
    using Tr = TLOFieldTraits<decltype(Field)>;
    static_cast<typename Tr::Owner *>(Owner)->*Field = static_cast<C *>(Child);
}

template<auto Field>
void FillLOSequence(TLOParentedNodeHandler *Owner, TLOParentedNodeHandler *, TNamedSequence *Sequence)
{
    using Tr = TLOFieldTraits<decltype(Field)>;
    static_cast<typename Tr::Owner *>(Owner)->*Field = Sequence;
}

// Rows of child tables. The class defaults to the field's.
constexpr TLOChildRow LORow(const char16_t *Name, TLOParentedNodeHandlerClass Class, TLOOccurs Occurs,
                            const char16_t *Message, int Min, int Max,
                            void (*Fill)(TLOParentedNodeHandler *, TLOParentedNodeHandler *, TNamedSequence *))
{
    return {Name,
            Class,
            Occurs,
            Message,
            Min,
            Max,
            Fill,
            false,
            int(std::char_traits<char16_t>::length(Name)),
            int(std::char_traits<char16_t>::length(Message))};
}

template<auto Field, typename C = typename TLOFieldTraits<decltype(Field)>::Type>
constexpr TLOChildRow LOMandatory(const char16_t *Name, const char16_t *Message)
{
    return LORow(Name, LOClassOf<C>(), TLOOccurs::Mandatory, Message, 1, 1, &FillLOField<Field, C>);
}

template<auto Field, typename C = typename TLOFieldTraits<decltype(Field)>::Type>
constexpr TLOChildRow LOOptional(const char16_t *Name)
{
    return LORow(Name, LOClassOf<C>(), TLOOccurs::Optional, u"", 0, 1, &FillLOField<Field, C>);
}

template<auto Field, typename Item>
constexpr TLOChildRow LORun(const char16_t *Name, int Min, int Max, const char16_t *ItemMessage)
{
    return LORow(Name, LOClassOf<Item>(), TLOOccurs::Run, ItemMessage, Min, Max, &FillLOSequence<Field>);
}

template<auto Field, typename Item>
constexpr TLOChildRow LODisplayedRun(const char16_t *Name, int Min, int Max, const char16_t *ItemMessage)
{
    TLOChildRow row = LORun<Field, Item>(Name, Min, Max, ItemMessage);
    row.DisplaysFollowRun = true;
    return row;
}

// The rules of the table of rules (one row per class, Utv4LOXMLRules).
enum class TLORuleKind : std::uint8_t {
    AtLeastOne, // one of the two sides carries data
    ExactlyOne, // exactly one of the two sides carries data
    OneOf       // the text is one of the values (two or three)
};

// Whether the field (a handler or a named sequence) of the owner carries data.
template<auto Field>
bool LOHasData(TLOParentedNodeHandler *Owner)
{
    using Tr = TLOFieldTraits<decltype(Field)>;
    const auto *field = static_cast<typename Tr::Owner *>(Owner)->*Field;
    return field && const_cast<typename Tr::Type *>(field)->Changed();
}

// HasData of a founding-document handler; any other handler answers by the rule of
// TtvNodeHandler::Changed, without remembering the answer.
bool HandlerHasData(const TtvNodeHandler *Handler);

// Runs the rule of Handler's class, when the table has one. Used by DoQueryState.
void ApplyLORule(TLOParentedNodeHandler *Handler);

// Runs Action now, or once the state computation in progress has finished: what changes
// other handlers' flags must not do so under a computation.
void AfterLOStateComputation(TtvNodeHandler *Handler, std::function<void()> Action);

// The handler's element exists, is a text element and its text is one of AValues.
bool TextIsOneOf(TtvNodeHandler *AHandler, std::initializer_list<QStringView> AValues);

} // namespace tv::founding

#endif // Q_MOC_RUN
