/*
 * Draws the title bands: two rounded boxes with a centred title whose text follows the document
 * type. The derived bands shift the inherited title up and put their own lines under it, while
 * SetDocumentType works unchanged for all of them. In TtvFejlecCegf the height also depends on the
 * subtitle, so a new text or a new width runs FitSubTitle, which resizes the band, and the resize
 * event then stretches the boxes.
 */
#include "request/view/Utv4Fejlec.h"

#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Shape.h"

namespace tv::request {

namespace {

QFont ArialPx(int Px, bool Bold = false, bool Italic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(Px);
    f.setBold(Bold);
    f.setItalic(Italic);
    return f;
}

TtvLabel *CentredLabel(QWidget *Parent, const char *Name, const QFont &Font)
{
    auto *l = new TtvLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setFont(Font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

} // namespace

TtvFejlec::TtvFejlec(QWidget *AOwner) : TtvSection(AOwner)
{
    resize(680, 91);
    tvShpLeftBox = new tvShape(this);
    tvShpLeftBox->setObjectName(QStringLiteral("tvShpLeftBox"));
    tvShpLeftBox->SetShape(stRoundRect);
    tvShpLeftBox->SetBrush(Qt::NoBrush);
    tvShpMainBox = new tvShape(this);
    tvShpMainBox->setObjectName(QStringLiteral("tvShpMainBox"));
    tvShpMainBox->SetShape(stRoundRect);
    tvShpMainBox->SetBrush(Qt::NoBrush);
    // Arial 29 pt at 96 dpi.
    tvLblTitle = CentredLabel(this, "tvLblTitle", ArialPx(39, true));
    // The text area starts 9 pixels inside the main box and ends 10 before the band's edge: at a
    // width of 680 it is 586 wide, from 84 to 670.
    tvLblTitle->setGeometry(84, 28, width() - 94, 45);
    tvShpLeftBox->setGeometry(0, 0, 75, height());
    tvShpMainBox->setGeometry(75, 0, width() - 75, height());
}

// The type starts as dtNone with an empty title, so setting dtNone first changes nothing. A type
// without a case here clears the title.
void TtvFejlec::SetDocumentType(TDocumentType Value)
{
    if (Value == FDocumentType)
        return;
    switch (Value) {
    case dtRegistration:
        tvLblTitle->setText(QStringLiteral("Cégbejegyzési kérelem"));
        break;
    case dtChange:
        tvLblTitle->setText(QStringLiteral("Változásbejegyzési kérelem"));
        break;
    case dtReservation:
        tvLblTitle->setText(QStringLiteral("Névfoglalási kérelem"));
        break;
    default:
        tvLblTitle->clear();
        break;
    }
    FDocumentType = Value;
}

// The boxes are tested because the pointers stay null until the constructor has created them.
void TtvFejlec::resizeEvent(QResizeEvent *Event)
{
    TtvSection::resizeEvent(Event);
    if (tvShpLeftBox)
        tvShpLeftBox->resize(75, height());
    if (tvShpMainBox)
        tvShpMainBox->resize(width() - 75, height());
}

TtvFejlecAlt::TtvFejlecAlt(QWidget *AOwner) : TtvFejlec(AOwner)
{
    tvLblTitle->move(tvLblTitle->x(), 16);
    tvLblSubTitle = CentredLabel(this, "tvLblSubTitle", ArialPx(25));
    tvLblSubTitle->setText(QStringLiteral("Általános adatok"));
    tvLblSubTitle->setGeometry(84, 58, width() - 94, 28);
}

TtvFejlecCegf::TtvFejlecCegf(QWidget *AOwner) : TtvFejlec(AOwner)
{
    tvLblTitle->move(tvLblTitle->x(), 8);
    tvLblTypeTitle = CentredLabel(this, "tvLblTypeTitle", ArialPx(21, false, true));
    tvLblTypeTitle->setText(QStringLiteral("(cégformától függő adatok)"));
    tvLblTypeTitle->setGeometry(84, 52, width() - 94, 25);
    tvLblSubTitle = CentredLabel(this, "tvLblSubTitle", ArialPx(25));
    tvLblSubTitle->setWordWrap(true);
    tvLblSubTitle->setMinimumWidth(586);
    tvLblSubTitle->setGeometry(84, 78, 586, 28);
    // 84 + 586 + 10 = 680, so the subtitle at its least width still keeps its right margin.
    setMinimumWidth(tvLblSubTitle->x() + 586 + 10);
    SetSubTitle(QStringLiteral("... adatai"));
}

void TtvFejlecCegf::SetSubTitle(const QString &Text)
{
    tvLblSubTitle->setText(Text);
    FitSubTitle();
}

// On a visible band the resize below sends a resize event at once, which leads back here; FFitting
// ends that inner call. One line gives a height of 28 and a bottom of 78 + 28 - 1 = 105, so the
// band becomes 115 high; a wrapped title makes it higher.
void TtvFejlecCegf::FitSubTitle()
{
    if (FFitting)
        return;
    FFitting = true;
    const int w = std::max(586, width() - 94);
    const int h = std::max(28, tvLblSubTitle->heightForWidth(w));
    tvLblSubTitle->resize(w, h);
    resize(width(), tvLblSubTitle->geometry().bottom() + 10);
    FFitting = false;
}

// The base call has to run even during a fit, since the nested event is what brings the boxes to
// the new height; only the second fit is skipped.
void TtvFejlecCegf::resizeEvent(QResizeEvent *Event)
{
    TtvFejlec::resizeEvent(Event);
    if (tvLblSubTitle)
        FitSubTitle();
}

} // namespace tv::request
