/*
 * Builds the frame's left box and ties its sequence number and state icon to the bound sub-entry.
 * AssignControls takes the number and deleted nodes from the sub-entry, registers the icon for its
 * state changes, then frees the number control the document type has no use for. UnassignControls
 * undoes these ties before the inherited unbinding runs. Moving or resizing the frame places the
 * icon anew.
 */
#include "request/view/Utv4BSection.h"

#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/model/Utv4Rovat.h"

#include <QPen>

namespace tv::request {

TtvBSection::TtvBSection(QWidget *AOwner) : TtvSection(AOwner)
{
    setMinimumHeight(75);
    resize(680, 91);

    tvShape1 = new tvShape(this);
    tvShape1->setObjectName(QStringLiteral("tvShape1"));
    tvShape1->SetBrush(Qt::NoBrush);
    tvShape1->setGeometry(0, 0, 75, height());

    tvLabel1 = new TtvLabel(this);
    tvLabel1->setObjectName(QStringLiteral("tvLabel1"));
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(21);
    big.setBold(true);
    tvLabel1->setFont(big);
    tvLabel1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    tvLabel1->setGeometry(2, 4, 38, 26);

    tvXMLLabel1 = new TtvXMLLabel(this);
    tvXMLLabel1->setObjectName(QStringLiteral("tvXMLLabel1"));
    QFont bold = tvXMLLabel1->font();
    bold.setBold(true);
    tvXMLLabel1->setFont(bold);
    tvXMLLabel1->setGeometry(41, 9, 32, 20);

    tvNumEdit1 = new TtvNumEdit(this);
    tvNumEdit1->setObjectName(QStringLiteral("tvNumEdit1"));
    tvNumEdit1->setGeometry(40, 6, 33, 22);

    tvStatusThumbnail1 = new TtvStatusThumbnail(this);
    tvStatusThumbnail1->setObjectName(QStringLiteral("tvStatusThumbnail1"));
    tvStatusThumbnail1->move(FThumbnailPosition);
}

void TtvBSection::SetSectionNumber(const QString &Text)
{
    tvLabel1->setText(Text);
}

void TtvBSection::SetThumbnailPosition(const QPoint &Value)
{
    FThumbnailPosition = Value;
    tvStatusThumbnail1->move(Value);
    PlaceStateIcon();
}

void TtvBSection::AssignControls()
{
    TtvSection::AssignControls();
    if (TAlrovat *alrovat = Alrovat()) {
        Sorszám = alrovat->Sorszám();
        Törölve = alrovat->Törölve();
        // One of the two number controls is freed on the first binding, so the null tests skip the
        // binding when the control needed is gone.
        if (Sorszám) {
            if (alrovat->DocumentType() == dtRegistration && tvXMLLabel1)
                Sorszám->SetXMLInputControl(tvXMLLabel1);
            else if (alrovat->DocumentType() == dtChange && tvNumEdit1)
                Sorszám->SetXMLInputControl(tvNumEdit1);
        }
        // FStateSource remembers the sub-entry so that UnassignControls takes the icon off the
        // same object it was registered with.
        alrovat->StateChangeNotification(tvStatusThumbnail1);
        FStateSource = alrovat;
        SetSectionNodeHandler(alrovat->ParentNode());
    } else {
        Sorszám = nullptr;
        Törölve = nullptr;
    }
    AdjustToDocumentType();
    PlaceStateIcon();
}

void TtvBSection::AdjustToDocumentType()
{
    if (FDocumentTypeAdjusted || !NodeHandler())
        return;
    // Set even when neither case below applies, so the first document type bound fixes the frame's
    // shape for good.
    FDocumentTypeAdjusted = true;
    switch (NodeHandler()->DocumentType()) {
    case dtRegistration:
        delete tvNumEdit1.data();
        break;
    case dtChange:
        delete tvXMLLabel1.data();
        break;
    default:
        break;
    }
}

void TtvBSection::UnassignControls()
{
    if (Alrovat()) {
        SetSectionNodeHandler(nullptr);
        if (FStateSource)
            FStateSource->RemoveStateChangeNotification(tvStatusThumbnail1);
        FStateSource = nullptr;
        if (Sorszám)
            Sorszám->SetXMLInputControl(nullptr);
        Sorszám = nullptr;
        Törölve = nullptr;
    }
    TtvSection::UnassignControls();
}

void TtvBSection::PlaceStateIcon()
{
    TtvStatusThumbnail *icon = tvStatusThumbnail1;
    if (!icon || !icon->isVisibleTo(this) || icon->TVState() == tvsIrrelevant)
        return;
    const int w = tvShape1 ? tvShape1->Pen().width() : 1;
    // The designed y holds until that point passes above the parent's top edge. With y 31, a line
    // width of 1 and the frame at -50, 31 - 50 is negative, so the icon goes to 1 + 50 = 51, just
    // below that edge. The minimum at the end keeps it inside the frame: height 91 and an icon of
    // 16 allow at most 74.
    int wanted = FThumbnailPosition.y();
    if (y() + wanted < 0)
        wanted = w - y();
    icon->move(icon->x(), std::min(wanted, height() - w - icon->height()));
}

void TtvBSection::moveEvent(QMoveEvent *Event)
{
    TtvSection::moveEvent(Event);
    PlaceStateIcon();
}

void TtvBSection::resizeEvent(QResizeEvent *Event)
{
    TtvSection::resizeEvent(Event);
    if (tvShape1)
        tvShape1->resize(75, height());
    PlaceStateIcon();
}

} // namespace tv::request
