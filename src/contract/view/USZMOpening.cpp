/*
 * Builds the stripes that stand above a contract's first chapter out of labels at fixed pixel
 * positions. Two of the stripes get their wording in the constructor. The third is created with
 * empty labels and shows nothing until SetMode fills them from a text resource; SetMode also
 * adjusts the layout and the weights, starting from the state the constructor left, so it is meant
 * to be called once on a new stripe.
 */
#include "contract/view/USZMOpening.h"

#include "core/editor/Utv4Label.h"
#include "core/model/UDocUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Resources.h"

#include <QStringList>

namespace tv::contract::view {

namespace {

// Bits to be combined: Bold | Italic is 3, and MakeLabel tests each bit on its own.
enum TStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// The label belongs to Parent through Qt's ownership, so no stripe deletes its labels. Bounds are
// relative to Parent, and the font size is in pixels like them, so the proportion does not depend
// on the screen's resolution.
TtvLabel *MakeLabel(QWidget *Parent, const char *Name, const QRect &Bounds, int PixelSize, int Style,
                    Qt::Alignment Alignment, bool WordWrap, const QString &Text)
{
    auto *label = new TtvLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(PixelSize);
    font.setBold(Style & Bold);
    font.setItalic(Style & Italic);
    font.setUnderline(Style & Underline);
    label->setFont(font);
    label->setAlignment(Alignment);
    label->setWordWrap(WordWrap);
    label->setGeometry(Bounds);
    label->setText(Text);
    return label;
}

// Changes a copy of the label's font and sets it back, which keeps the family, size and other
// styles.
void SetBold(TtvLabel *Label, bool Bold)
{
    QFont font = Label->font();
    font.setBold(Bold);
    Label->setFont(font);
}

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;

} // namespace

TtvSzerzodesmintaKezdeteKft::TtvSzerzodesmintaKezdeteKft(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(666, 134);
    tvlblRendelet = MakeLabel(this, "tvlblRendelet", {0, 0, 666, 19}, 16, Bold | Italic | Underline, Centred, false,
                              QStringLiteral("6. számú melléklet a 21/2006. (V. 18.) IM rendelethez "));
    tvlblMinta = MakeLabel(this, "tvlblMinta", {0, 28, 666, 19}, 16, Bold | Italic, Centred, true,
                           QStringLiteral("A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"));
    tvlblSzerzodes = MakeLabel(this, "tvlblSzerzodes", {0, 56, 666, 22}, 19, Bold, Centred, false,
                               QStringLiteral("Társasági szerződés"));
    tvlblTagok = MakeLabel(this, "tvlblTagok", {0, 86, 666, 38}, 16, Regular, Left, true,
                           QStringLiteral("Alulírott tagok, szerződésminta alkalmazásával, a következők szerint "
                                          "állapítják meg az alábbi korlátolt felelősségű társaság társasági "
                                          "szerződését:"));
}

TtvSzerzodesmintaKezdeteEgyszKft::TtvSzerzodesmintaKezdeteEgyszKft(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(666, 150);
    tvlblRendelet = MakeLabel(this, "tvlblRendelet", {0, 0, 666, 19}, 16, Bold | Italic | Underline, Centred, false,
                              QStringLiteral("7. számú melléklet a 21/2006. (V. 18.) IM rendelethez "));
    // This title is longer, so its box is narrower, 497 pixels with about 84 free on either side,
    // and two lines high to let it wrap. The labels below start lower to make room, and the stripe
    // is 150 high against 134 for the other limited company.
    tvlblMinta = MakeLabel(this, "tvlblMinta", {84, 28, 497, 38}, 16, Bold | Italic, Centred, true,
                           QStringLiteral("AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"));
    tvlblOkirat = MakeLabel(this, "tvlblOkirat", {0, 75, 666, 19}, 19, Bold, Centred, false,
                            QStringLiteral("Alapító okirat"));
    tvlblAlapito = MakeLabel(this, "tvlblAlapito", {0, 103, 666, 38}, 16, Regular, Left, true,
                             QStringLiteral("Alulírott alapító, szerződésminta alkalmazásával, a következők szerint "
                                            "állapítja meg az alábbi korlátolt felelősségű társaság alapító "
                                            "okiratát: "));
}

TtvSSzerzodesmintaKezdete::TtvSSzerzodesmintaKezdete(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(650, 124);
    tvLabel1 = MakeLabel(this, "tvLabel1", {0, 0, 650, 19}, 13, Bold | Italic, Centred, false, QString());
    tvLabel2 = MakeLabel(this, "tvLabel2", {0, 28, 650, 22}, 16, Regular, Centred, false, QString());
    tvLabel3 = MakeLabel(this, "tvLabel3", {0, 58, 650, 57}, 16, Bold, Left, true, QString());
}

void TtvSSzerzodesmintaKezdete::SetMode(int Type)
{
    const QStringList lines =
        QString::fromUtf8(LoadResource(QStringLiteral("Utv4SZM_Szerzodesminta_kezdete"))).split(QLatin1Char('\n'));
    const int first = 3 * (Type - 1);
    if (Type < 1 || first + 2 >= lines.size())
        throw Exception(QStringLiteral("Ismeretlen szerződésminta-típus: %1").arg(Type));
    // The text is split at line feeds only, so a carriage return left by a Windows line ending is
    // removed here.
    const auto line = [&lines](int I) { return QString(lines.at(I)).remove(QLatin1Char('\r')); };
    tvLabel1->setText(line(first));
    tvLabel2->setText(line(first + 1));
    tvLabel3->setText(line(first + 2));
    // The preamble must move first, as it takes the kind's old place: it goes from 58 to 28, then
    // the kind from 28 to 0. The stripe then ends at 28 + 57 = 85 instead of 124.
    if (tvLabel1->text().isEmpty()) {
        tvLabel1->hide();
        tvLabel3->move(tvLabel3->x(), tvLabel2->y());
        tvLabel2->move(tvLabel2->x(), tvLabel1->y());
        resize(width(), tvLabel3->y() + tvLabel3->height());
    }
    // Reverses the weights from the constructor, where the kind is regular and the preamble bold.
    if (Type == tvSZMKft || Type == tvSZM1szKft) {
        SetBold(tvLabel2, true);
        SetBold(tvLabel3, false);
    }
}

} // namespace tv::contract::view
