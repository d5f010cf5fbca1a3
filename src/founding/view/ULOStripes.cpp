/*
 * Builds the chapter title and opening stripes in code, with fixed pixel geometry. The
 * constructors create the labels and the state icon; later AssignControls subscribes the icon to
 * the bound handler, so the handler must be set before it is called. A title stripe gets its text
 * afterwards through SetTitle, while an opening stripe takes its texts and height from a constant
 * handed to the shared base constructor.
 */
#include "founding/view/ULOStripes.h"

#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4StatusThumbnail.h"

#include <QFont>
#include <QPalette>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

QFont TitleFont(int PixelSize, bool Bold, bool Italic)
{
    // The size is given in pixels, not points, so that the text keeps its proportion to the fixed
    // geometry at any screen resolution setting.
    QFont font(u"Times New Roman"_s);
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    font.setItalic(Italic);
    return font;
}

// Centres the icon and the label, side by side with 6 pixels between them, in Width.
void CentreWithIcon(QWidget *Icon, TtvLabel *Label, int Width)
{
    // The label must take its natural size before its width is read. With an icon 19 wide and a
    // label 200 wide in 666, left is (666 - 225) / 2 = 220 and the label starts at 245. A pair
    // much wider than Width gives a negative left and runs over both edges. The label's height
    // changes too, so both callers set it again afterwards.
    Label->adjustSize();
    const int left = (Width - (Icon->width() + 6 + Label->width())) / 2;
    Icon->move(left, Icon->y());
    Label->move(Icon->x() + Icon->width() + 6, Label->y());
}

} // namespace

void SetPaperGround(QWidget *Stripe)
{
    QPalette pal = Stripe->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Stripe->setPalette(pal);
    // A child widget does not paint its palette's window colour unless this is on; the parent's
    // ground would show instead.
    Stripe->setAutoFillBackground(true);
}

// --- chapter title

TtvLOFejezetCim::TtvLOFejezetCim(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(LOStripeWidth, 48);
    SetPaperGround(this);
    tvStatusThumbnail = new TtvStatusThumbnail(this);
    tvStatusThumbnail->setObjectName(u"tvStatusThumbnail"_s);
    tvStatusThumbnail->setGeometry(0, (48 - 19) / 2, 19, 19);
    tvlblTitle = new TtvLabel(this);
    tvlblTitle->setObjectName(u"tvlblTitle"_s);
    tvlblTitle->setFont(TitleFont(16, true, false));
    QPalette pal = tvlblTitle->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    tvlblTitle->setPalette(pal);
    tvlblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tvlblTitle->SetPrintable(true);
    tvlblTitle->setGeometry(25, 0, 600, 48);
}

void TtvLOFejezetCim::AssignControls()
{
    // A chapter without an element has no handler; its title is still shown, but the icon is
    // subscribed to nothing.
    if (NodeHandler() && tvStatusThumbnail)
        NodeHandler()->StateChangeNotification(tvStatusThumbnail);
}

void TtvLOFejezetCim::SetTitle(const QString &Title)
{
    tvlblTitle->setText(Title);
    // Centring measures the text, so the text must be set before it. The label gets the stripe's
    // full height back afterwards, which its vertical centring needs.
    CentreWithIcon(tvStatusThumbnail, tvlblTitle, width());
    tvlblTitle->resize(tvlblTitle->width(), height());
}

// --- opening stripes

QString LOOpeningNotice()
{
    return u"Ez a nyomtatvány kizárólag adatbevitel céljára használható. Ha papírra nyomtatott változat "
           u"használata szükséges, kérjük válassza az 'Exportálás -> PDF szerződésminta előállítása' menüpontot "
           u"és az eredményül kapott dokumentumot nyomtassa ki!"_s;
}

TtvLOKezdete::TtvLOKezdete(QWidget *AOwner, const TLOOpeningText &Text) : TtvStripe(AOwner)
{
    resize(LOStripeWidth, Text.Height);
    SetPaperGround(this);
    // A long heading takes two lines: the taller stripes give it the room.
    const int headingHeight = Text.Height - 99;
    // The 99 pixels outside the heading are fixed: 4 above it, 2 below it, 26 for the subtitle, a
    // gap of 5, 56 for the notice and 6 at the bottom. A height of 125 thus leaves 26 for the
    // heading, and 144 leaves 45.
    tvlblMinta = new TtvLabel(this);
    tvlblMinta->setObjectName(u"tvlblMinta"_s);
    tvlblMinta->setFont(TitleFont(15, true, true));
    tvlblMinta->setAlignment(Qt::AlignCenter);
    tvlblMinta->setWordWrap(true);
    tvlblMinta->SetPrintable(true);
    tvlblMinta->setGeometry(10, 4, LOStripeWidth - 20, headingHeight);
    tvlblMinta->setText(QString::fromUtf16(Text.Heading));

    // At height 125 the subtitle runs from 32 to 58 and the notice from 63 to 119; at 144 they run
    // from 51 to 77 and from 82 to 138.
    const int subtitleTop = 4 + headingHeight + 2;
    tvStatusThumbnail = new TtvStatusThumbnail(this);
    tvStatusThumbnail->setObjectName(u"tvStatusThumbnail"_s);
    tvStatusThumbnail->setGeometry(0, subtitleTop + 2, 22, 22);
    tvlblSubtitle = new TtvLabel(this);
    tvlblSubtitle->setObjectName(QString::fromLatin1(Text.SubtitleField));
    tvlblSubtitle->setFont(TitleFont(19, true, false));
    tvlblSubtitle->SetPrintable(true);
    tvlblSubtitle->move(0, subtitleTop);
    tvlblSubtitle->setText(QString::fromUtf16(Text.Subtitle));
    // Only the horizontal places are settled here, replacing the zeros given above; the tops stay.
    // The fixed height of 26 must follow, since centring fits the label to its text.
    CentreWithIcon(tvStatusThumbnail, tvlblSubtitle, LOStripeWidth);
    tvlblSubtitle->resize(tvlblSubtitle->width(), 26);

    tvlblInfo = new TtvLabel(this);
    tvlblInfo->setObjectName(u"tvlblInfo"_s);
    QFont info(u"Arial"_s);
    info.setPixelSize(12);
    info.setBold(true);
    info.setItalic(true);
    tvlblInfo->setFont(info);
    QPalette pal = tvlblInfo->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    tvlblInfo->setPalette(pal);
    tvlblInfo->setAutoFillBackground(true);
    tvlblInfo->setAlignment(Qt::AlignCenter);
    tvlblInfo->setWordWrap(true);
    tvlblInfo->setGeometry(10, Text.Height - 62, LOStripeWidth - 20, 56);
    tvlblInfo->setText(LOOpeningNotice());
}

void TtvLOKezdete::AssignControls()
{
    if (NodeHandler() && tvStatusThumbnail) {
        NodeHandler()->StateChangeNotification(tvStatusThumbnail);
        // Remembered so that UnassignControls can take back exactly this subscription.
        FSubscribed = NodeHandler();
    }
}

void TtvLOKezdete::UnassignControls()
{
    // A handler that is no longer the bound one is compared but not followed, since nothing here
    // keeps it alive. The test needs the handler still bound, so it stands ahead of the base
    // class's own unassigning.
    if (FSubscribed && FSubscribed == NodeHandler())
        FSubscribed->RemoveStateChangeNotification(tvStatusThumbnail);
    FSubscribed = nullptr;
    TtvStripe::UnassignControls();
}

namespace {

// The fields are height, heading, subtitle and the object name of the subtitle label. The height
// must suit the heading: 125 has room for one line, 144 for the two lines of the long
// single-member headings. A heading that wraps at 125 would not fit its label.
const TLOOpeningText BtText{125, u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA ", u"Társasági szerződés - adatbevitel ",
                            "tvlblSzerzodes"};
const TLOOpeningText KftText{125, u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA ",
                             u"Társasági szerződés - adatbevitel ", "tvlblSzerzodes"};
const TLOOpeningText EgyszKftText{144, u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA",
                                  u"Alapító okirat - adatbevitel ", "tvlblOkirat"};
const TLOOpeningText ZrtText{125, u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA ",
                             u"Alapszabály - adatbevitel ", "tvlblSzerzodes"};
const TLOOpeningText EgyszZrtText{144, u"AZ EGYSZEMÉLYES ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA",
                                  u"Alapszabály - adatbevitel ", "tvlblOkirat"};
const TLOOpeningText KktText{125, u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA", u"Társasági szerződés - adatbevitel ",
                             "tvlblSzerzodes"};
const TLOOpeningText EcText{125, u"AZ EGYÉNI CÉG ALAPÍTÓ OKIRAT MINTÁJA", u"Alapító okirat - adatbevitel ",
                            "tvlblSzerzodes"};
const TLOOpeningText VhiText{125, u"A VÉGREHAJTÓI IRODA SZERZŐDÉSMINTÁJA", u"Alapító okirat - adatbevitel ",
                             "tvlblSzerzodes"};
const TLOOpeningText EvhiText{125, u"AZ EGYSZEMÉLYES VÉGREHAJTÓI IRODA ALAPÍTÓ OKIRAT MINTÁJA",
                              u"Alapító okirat - adatbevitel ", "tvlblSzerzodes"};

} // namespace

// These classes add no behaviour. Each hands its own text to the shared constructor and exists so
// that a layout can ask for it by class name.
TtvLOTarsasagiSzerzodesKezdeteBt::TtvLOTarsasagiSzerzodesKezdeteBt(QWidget *AOwner) : TtvLOKezdete(AOwner, BtText) {}
TtvLOTarsasagiSzerzodesKezdeteKft::TtvLOTarsasagiSzerzodesKezdeteKft(QWidget *AOwner) : TtvLOKezdete(AOwner, KftText)
{
}
TtvAlapitoOkiratKezdeteEgyszKft::TtvAlapitoOkiratKezdeteEgyszKft(QWidget *AOwner)
    : TtvLOKezdete(AOwner, EgyszKftText)
{
}
TtvLOAlapszabalyKezdeteZrt::TtvLOAlapszabalyKezdeteZrt(QWidget *AOwner) : TtvLOKezdete(AOwner, ZrtText) {}
TtvAlapszabalyKezdeteEgyszZrt::TtvAlapszabalyKezdeteEgyszZrt(QWidget *AOwner) : TtvLOKezdete(AOwner, EgyszZrtText)
{
}
TtvLOTarsasagiSzerzodesKezdeteKkt::TtvLOTarsasagiSzerzodesKezdeteKkt(QWidget *AOwner) : TtvLOKezdete(AOwner, KktText)
{
}
TtvLOAlapitoOkiratKezdeteEc::TtvLOAlapitoOkiratKezdeteEc(QWidget *AOwner) : TtvLOKezdete(AOwner, EcText) {}
TtvLOAlapitoOkiratKezdeteVhi::TtvLOAlapitoOkiratKezdeteVhi(QWidget *AOwner) : TtvLOKezdete(AOwner, VhiText) {}
TtvLOAlapitoOkiratKezdeteEvhi::TtvLOAlapitoOkiratKezdeteEvhi(QWidget *AOwner) : TtvLOKezdete(AOwner, EvhiText) {}

} // namespace tv::founding::view
