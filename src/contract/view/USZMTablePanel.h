#pragma once

// A chapter panel whose controls are one panel-builder table, bound below the element it
// is given: the words in the contract's face, the element kept while it lives.

#include "contract/view/UCheckText.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/model/Utv4HandlerPointer.h"

#include <QSize>

#include <functional>
#include <span>

namespace tv::contract::view {

class TtvSZMTablePanel : public TtvStripe
{
    Q_OBJECT

public:
    // Whether a handler is the panel's element; null takes any.
    using TAccepts = bool (*)(ItvXMLHandlerComponent *Handler);

    TtvSZMTablePanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, TAccepts Accepts = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TtvNodeHandler *Element() const { return FElement; }

    // The control of the table named Name.
    template<class T>
    T *Control(const char *Name) const
    {
        return findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    }

protected:
    // What the table's paths start from: the element, unless a panel binds below it.
    virtual TtvNodeHandler *BindingRoot() const { return FElement; }
    TtvPanelTable Rows() const { return FRows; }

private:
    TtvPanelTable FRows;
    TAccepts FAccepts;
    THandlerPointer<TtvNodeHandler> FElement;
    THandlerPointer<TtvNodeHandler> FBound;
};

// Gives the wrapping texts of a built table (check texts that grow with their text,
// wrapping labels) the height their words need, moving what lies below their designed
// place down by what they grew; answers the total growth.
int FitSZMTexts(QWidget *Frame, TtvPanelTable Rows);

// The "% " label Sign of Frame prints exactly while the trimmed text of the edit Edit is
// not empty, from now on.
void FollowPercentSign(QWidget *Frame, const char *Edit, const char *Sign);

// What an amount typed in forints implies for elements the chapter has no control for.
enum class TSZMImplied { Words, Forint, Figures };

struct TSZMImpliedRow
{
    const char *Figures; // the amount's edit in the frame
    const char *Path;    // the element written, below the frame's element
    TSZMImplied Value;   // its words, "Ft" while there is an amount, or the amount itself
};

// From now on, each time the user edits one of the amounts, writes what it implies into the
// elements of the rows, below the element Element answers (nothing while it answers null).
void FollowImpliedValues(QWidget *Frame, std::function<TtvNodeHandler *()> Element,
                         std::span<const TSZMImpliedRow> Rows);

// --- rows of the chapter tables

constexpr TtvPanelRow SZMLabel(const char *Name, const char *Caption, QRect Geometry)
{
    return {.Kind = TtvPanelControl::Label, .ObjectName = Name, .Caption = Caption, .Geometry = Geometry};
}

// Words that wrap within their width.
constexpr TtvPanelRow SZMText(const char *Name, const char *Caption, QRect Geometry)
{
    return {.Kind = TtvPanelControl::WrapLabel, .ObjectName = Name, .Caption = Caption, .Geometry = Geometry};
}

constexpr TtvPanelRow SZMInfo(const char *Name, const char *Hint, QRect Geometry)
{
    return {.Kind = TtvPanelControl::Info, .ObjectName = Name, .Caption = Hint, .Geometry = Geometry};
}

constexpr TtvPanelRow SZMEdit(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = TtvPanelControl::Edit, .ObjectName = Name, .Geometry = Geometry, .Path = Path};
}

// A check-text group bound to Path; Unchecked is written while none is chosen, Prefix
// goes before its letters.
constexpr TtvPanelRow SZMGroup(const char *Name, const char *Path, const char *Unchecked = "",
                               const char *Prefix = nullptr)
{
    return {.Kind = TtvPanelControl::CheckTextGroup, .ObjectName = Name, .Geometry = QRect(), .Path = Path,
            .TxtUnchecked = Unchecked, .Lines = Prefix, .Factory = &MakeCheckTextGroupRow};
}

// An alternative of the group named Group, writing Value when chosen.
constexpr TtvPanelRow SZMChoice(const char *Name, const char *Group, const char *Caption, const char *Value,
                                QRect Geometry, unsigned Flags = rfWordWrap)
{
    return {.Kind = TtvPanelControl::CheckText, .ObjectName = Name, .Caption = Caption, .Geometry = Geometry,
            .TxtChecked = Value, .Group = Group, .Factory = &MakeCheckTextRow, .Flags = Flags};
}

// Accepts a handler of class T.
template<class T>
bool IsSZMElement(ItvXMLHandlerComponent *Handler)
{
    return dynamic_cast<T *>(Handler) != nullptr;
}

} // namespace tv::contract::view
