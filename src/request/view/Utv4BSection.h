#pragma once

// The numbered-section frame: its left box shows the section number, the sub-entry's
// sequence number (a label in a registration, typed in a change request) and the
// section's state icon, which stays in sight while the frame is scrolled partly away.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Section.h"

#include <QPoint>
#include <QPointer>

namespace tv {
class TtvLabel;
class TtvNumEdit;
class TtvStatusThumbnail;
class TtvXMLLabel;
class tvShape;
} // namespace tv

namespace tv::request {

class TtvBSection : public TtvSection
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvBSection)

    explicit TtvBSection(QWidget *AOwner = nullptr);

    void AssignControls() override;
    void UnassignControls() override;
    // Places the state icon for the frame's current position and height.
    void PlaceStateIcon();

    // Null once freed (the control the request kind does not use).
    tvShape *tvShape1 = nullptr;
    TtvLabel *tvLabel1 = nullptr;
    QPointer<TtvXMLLabel> tvXMLLabel1;
    QPointer<TtvNumEdit> tvNumEdit1;
    TtvStatusThumbnail *tvStatusThumbnail1 = nullptr;

    bool DocumentTypeAdjusted() const { return FDocumentTypeAdjusted; }

protected:
    void SetSectionNumber(const QString &Text);
    // The icon's designed place, which it returns to when the frame is in full view.
    void SetThumbnailPosition(const QPoint &Value);
    void moveEvent(QMoveEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void AdjustToDocumentType();

    THandlerPointer<TtvNodeHandler> FStateSource;
    QPoint FThumbnailPosition{22, 31};
    bool FDocumentTypeAdjusted = false;
};

} // namespace tv::request
