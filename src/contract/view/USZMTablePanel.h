#pragma once

// A chapter panel whose controls are one panel-builder table, bound below the element it
// is given: the words in the contract's face, the element kept while it lives.

#include "core/editor/Utv4PanelBuilder.h"
#include "core/model/Utv4HandlerPointer.h"

#include <QSize>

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

// Accepts a handler of class T.
template<class T>
bool IsSZMElement(ItvXMLHandlerComponent *Handler)
{
    return dynamic_cast<T *>(Handler) != nullptr;
}

} // namespace tv::contract::view
