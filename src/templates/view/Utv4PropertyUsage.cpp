/*
 * Collects a representative and a property and writes the property usage declaration from them.
 * InitForm() fills both combo boxes from whichever request is set, so the request must be assigned
 * before it runs. For a change request the representative may also be typed, so the name travels
 * as text, while the property is looked up as a node by its row. ChoicesAvailable() tells a caller
 * whether there is anything to decide.
 */
#include "templates/view/Utv4PropertyUsage.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "request/Utv4Request.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::templates {

namespace {

TtvLabel *MakeCaption(QWidget *Parent, const char *Name, const QString &Text, int Top)
{
    auto *l = new TtvLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setText(Text);
    // The offset centres the caption on its combo box: with Top 12 the caption spans 15 to 31 and
    // the box 12 to 34, both centred on 23.
    l->setGeometry(8, Top + 3, 150, 16);
    return l;
}

QComboBox *MakeCombo(QWidget *Parent, const char *Name, int Top)
{
    auto *c = new QComboBox(Parent);
    c->setObjectName(QString::fromLatin1(Name));
    c->setGeometry(162, Top, 359, 22);
    return c;
}

} // namespace

TtvPropertyUsage::TtvPropertyUsage(QWidget *Parent)
    : TtvTemplateForm(Parent, u"Ingatlanhasználati nyilatkozat"_s, 529, 107)
{
    setObjectName(u"tvPropertyUsage"_s);
    MakeCaption(this, "Label1", u"Képviseletre jogosult:"_s, 12);
    ComboBox1 = MakeCombo(this, "ComboBox1", 12);
    MakeCaption(this, "Label2", u"Az ingatlan:"_s, 44);
    ComboBox2 = MakeCombo(this, "ComboBox2", 44);
    for (QComboBox *c : {ComboBox1, ComboBox2})
        GuardedConnect(c, &QComboBox::currentTextChanged, this, [this] { UpdateOkButton(); });
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Button1);
    setTabOrder(Button1, Button2);
}

IXMLDocument TtvPropertyUsage::RequestXML() const
{
    // The cast gives both branches one common pointer type. The registration request wins if both
    // are set.
    const TtvNodeHandler *root = CégbejegyzésiKérelem ? static_cast<const TtvNodeHandler *>(CégbejegyzésiKérelem)
                                                      : VáltozásbejegyzésiKérelem;
    // With neither request set, the result is an empty document.
    return root ? root->XMLNode().OwnerDocument() : IXMLDocument();
}

void TtvPropertyUsage::InitForm()
{
    const IXMLDocument doc = RequestXML();
    // Filling would otherwise trigger the button check on half-filled boxes; UpdateOkButton() at
    // the end makes up for the silenced signals.
    const QSignalBlocker quiet1(ComboBox1);
    const QSignalBlocker quiet2(ComboBox2);
    ComboBox1->clear();
    for (const TNamedChoice &c : PropertyUsageRepresentatives(doc))
        ComboBox1->addItem(c.Text);
    ComboBox2->clear();
    // Cleared and refilled together with ComboBox2, since a row's index is also the index of its
    // node.
    FPropertyNodes.clear();
    for (const TNamedChoice &c : PropertyUsageProperties(doc)) {
        ComboBox2->addItem(c.Text);
        FPropertyNodes << c.Node;
    }
    if (IsChange()) {
        // A name may be typed as well as picked; none is proposed.
        ComboBox1->setEditable(true);
        // Pressing Enter on a typed name must not add it to the list.
        ComboBox1->setInsertPolicy(QComboBox::NoInsert);
        // The line edit exists only once the box is editable, so this has to follow setEditable().
        GuardedConnect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { UpdateOkButton(); });
        // Qt selects the first item added to an empty combo box, so both the selection and the
        // text are reset to leave the name blank.
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText(QString());
    } else {
        ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    }
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    UpdateOkButton();
}

void TtvPropertyUsage::UpdateOkButton()
{
    // Goes by text rather than index, because a typed name counts although it has no row.
    Button1->setEnabled(!ComboBox1->currentText().isEmpty() && !ComboBox2->currentText().isEmpty());
}

bool TtvPropertyUsage::ChoicesAvailable()
{
    // False only when each box has exactly one entry and names can't be typed. Counts of 1 and 1
    // give false for a registration, while 2 and 1, or 0 and 1, give true.
    return ComboBox1->count() != 1 || ComboBox2->count() != 1 || IsChange();
}

int TtvPropertyUsage::ShowModal()
{
    ModalResult = RunModal();
    return ModalResult;
}

IXMLNode TtvPropertyUsage::GetPropertyNode() const
{
    // value() returns a default-constructed node for an index out of range, so -1, with no
    // property selected, is allowed.
    return FPropertyNodes.value(ComboBox2->currentIndex());
}

void TtvPropertyUsage::GeneratePropertyUsage()
{
    // The representative is passed as the current text, which covers typed and picked names alike.
    SaveGeneratedRtfText(
        GeneratePropertyUsageDeclaration(RequestXML(), ComboBox1->currentText(), GetPropertyNode(), Lawyer));
}

} // namespace tv::templates
