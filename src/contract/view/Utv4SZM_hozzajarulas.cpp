/*
 * Builds the contract chapters on what members put into a company: Kft, single-member Kft, Bt and
 * Kkt. Constant tables give each control its name, geometry and data path. A chapter panel binds
 * its section and hands it to one container of member rows, and a Kft row holds a further
 * container for its non-cash items. Rows look their controls up by the object names in the tables,
 * so a name changed in a table must change in the code as well. Binding comes first, then the
 * controls, then numbering, because numbers set the caption widths and those set the positions.
 */
#include "contract/view/Utv4SZM_hozzajarulas.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMClauseTexts.h"
#include "contract/view/Utv4SZM_tagok_gyulese.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Rovat.h"

#include <QPushButton>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;
using W = TSZMOwnWording;

// Ties a choice to an edit. Choice goes into the Group field, Target is the edit whose content
// selects the choice, and Clears is the edit the choice empties. Target or Clears is null where
// there is no such edit. The row takes no room in the layout, hence the empty rectangle.
constexpr TtvPanelRow Alt(const char *Name, const char *Choice, const char *Target, const char *Clears)
{
    return {.Kind = K::Alternative, .ObjectName = Name, .Geometry = QRect(), .Group = Choice,
            .Factory = &MakeAlternativeRow, .Flags = rfTrimValue, .Target = Target, .Clears = Clears};
}

// The button is called Button1 and fills tvMemo1 in whichever table uses it, so a table can take
// one such button and must call its name memo tvMemo1. It is not printed; the tables also place a
// label with the same words at the same x, so the words do not depend on the button.
constexpr TtvPanelRow NameButton(const char *Caption, QRect Geometry)
{
    return {.Kind = K::NameButton, .ObjectName = "Button1", .Caption = Caption, .Geometry = Geometry,
            .Printable = false, .Factory = &MakeSZMNameButton, .Target = "tvMemo1",
            .PickerKind = pkSimpleMemberName};
}

constexpr TtvPanelRow Memo(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::Memo, .ObjectName = Name, .Geometry = Geometry, .Path = Path};
}

// An edit with its hint.
constexpr TtvPanelRow Hinted(const char *Name, const char *Hint, QRect Geometry, const char *Path,
                             TtvPanelControl Kind = K::Edit)
{
    // The hint travels in Caption, the field that holds the visible text of controls such as the
    // name button.
    return {.Kind = Kind, .ObjectName = Name, .Caption = Hint, .Geometry = Geometry, .Path = Path};
}

// Minimum and Maximum bound the number of entries. The default maximum is the largest 32-bit int,
// so in effect there is no upper limit; the single-member Kft chapter passes 1 for both.
TtvPanelRow Rows(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Class, int Minimum,
                 int Maximum = 2147483647)
{
    return {.Kind = K::Container, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Class,
            .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = Minimum, .Maximum = Maximum};
}

constexpr char cAmountHint[] = "Az összeget számmal és betűvel, a \npénznemet rövidítéssel kiírva kell megadni. ";
// Hints of the three edits that make up one amount: figures, words and currency. FillWords ties
// the words to the figures and leaves the currency edit alone.
constexpr char cFigures[] = "Az összeg számmal";
constexpr char cWords[] = "Az összeg betűvel";
constexpr char cCurrency[] = "A pénznem rövidítése";
constexpr char cOneRequired[] = "Valamelyik kötelezően jelölendő ";

// --- non-cash items of a Kft member

#define TV_NON_CASH_ROWS                                                                                     \
    SZMLabel("tvLabel1", "ba) megnevezése ", QRect(0, 4, 0, 18)),                                            \
        Memo("tvMemo1", QRect(150, 0, 458, 26), "Megnevezés"),                                               \
        SZMLabel("tvLabel2", "bb) értéke ", QRect(0, 34, 0, 18)),                                            \
        Hinted("tvEdit1", cFigures, QRect(150, 32, 100, 22), "Érték"),                                       \
        Hinted("tvEdit2", cWords, QRect(254, 32, 290, 22), "Szövegesen"),                                    \
        Hinted("tvEdit3", cCurrency, QRect(548, 32, 60, 22), "Pénznem")

// The letters "ba", "bb" and "bc" fit the first item; UpdateSorszám rewrites them for later ones
// by the names tvLabel1 to tvLabel3. Those names, and tvEdit1 and tvEdit2 for the amount, must
// stay as they are.
const TtvPanelRow sNonCashKft[] = {
    TV_NON_CASH_ROWS,
    SZMLabel("tvLabel3", "bc) A tag a nem pénzbeli vagyoni hozzájárulást ", QRect(0, 62, 0, 18)),
    SZMInfo("tvInfo1", cOneRequired, QRect(340, 62, 0, 16)),
    SZMLabel("tvLabel4", "- ", QRect(20, 84, 0, 18)),
    SZMGroup("tvCheckTextGroup1", "RendelkezésreBocsátásMódja"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup1", "alapításkor", "alapításkor", QRect(36, 84, 300, 18), rfUnnumbered),
    SZMLabel("tvLabel5", "- ", QRect(20, 104, 0, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup1", "cégbejegyzést követően", "cégbejegyzést követően",
              QRect(36, 104, 300, 18), rfUnnumbered),
    SZMLabel("tvLabel6", "bocsátja a társaság rendelkezésére ", QRect(20, 130, 0, 18)),
    SZMEdit("tvEdit4", QRect(270, 128, 120, 22), "RendelkezésreBocsátásIdeje"),
    SZMLabel("tvLabel7", "-ig. ", QRect(394, 130, 0, 18)),
    SZMInfo("tvInfo2",
            "Naptári nap szerint meghatározandó, azonban az időpont \n"
            "nem lehet a cégbejegyzéstől számított három évet meghaladó. ",
            QRect(430, 130, 0, 16)),
    // "alapításkor" empties the date; a date typed means after registration.
    Alt("altAtFounding", "tvCheckText1", nullptr, "tvEdit4"),
    Alt("altAfterRegistration", "tvCheckText2", "tvEdit4", nullptr),
};

// Only the shared rows: name and value, without the time of delivery. An item therefore uses up
// two letters here, against three in the table above.
const TtvPanelRow sNonCashEgyszKft[] = {TV_NON_CASH_ROWS};

#undef TV_NON_CASH_ROWS

// --- a Kft member's contribution, below the member's name

#define TV_KFT_CONTRIBUTION_ROWS(L11, L12, FirstPayment, DeadlineHint, NonCash, NonCashHeight)               \
    SZMLabel("tvLabel4", L11, QRect(16, 56, 0, 18)),                                                         \
        SZMLabel("tvLabel5", "A tag törzsbetétjének mértéke ", QRect(52, 56, 0, 18)),                        \
        SZMInfo("tvInfo1", cAmountHint, QRect(260, 56, 0, 16)),                                              \
        Hinted("tvEdit1", cFigures, QRect(36, 78, 110, 22), "Összeg"),                                       \
        Hinted("tvEdit2", cWords, QRect(150, 78, 400, 22), "Szövegesen"),                                    \
        Hinted("tvEdit3", cCurrency, QRect(554, 78, 60, 22), "Pénznem"),                                     \
        SZMLabel("tvLabel6", L12, QRect(16, 108, 0, 18)),                                                    \
        SZMLabel("tvLabel7", "A tag törzsbetétjének összetétele ", QRect(52, 108, 0, 18)),                   \
        SZMInfo("tvInfo2", "A törzsbetét összetételétől függően kitöltendő. ", QRect(300, 108, 0, 16)),      \
        SZMLabel("tvLabel8", "a) Pénzbeli vagyon betét összege ", QRect(36, 130, 0, 18)),                    \
        SZMInfo("tvInfo3", cAmountHint, QRect(280, 130, 0, 16)),                                             \
        Hinted("tvEdit4", cFigures, QRect(36, 152, 110, 22), "Készpénz/Összeg"),                             \
        Hinted("tvEdit5", cWords, QRect(150, 152, 400, 22), "Készpénz/Szövegesen"),                          \
        Hinted("tvEdit6", cCurrency, QRect(554, 152, 60, 22), "Készpénz/Pénznem"),                           \
        SZMLabel("tvLabel9", "aa) ", QRect(56, 182, 0, 18)),                                                 \
        SZMLabel("tvLabel10", "A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege ",             \
                 QRect(84, 182, 0, 18)),                                                                     \
        SZMInfo("tvInfo4",                                                                                   \
                "Pénzbeli vagyoni betét estén kötelezően kitöltendő, \naz összeget számmal és betűvel, a "   \
                "pénznemet \nrövidítéssel kell megadni. ",                                                   \
                QRect(540, 182, 0, 16)),                                                                     \
        Hinted("tvEdit7", cFigures, QRect(84, 204, 110, 22), "Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg"), \
        Hinted("tvEdit8", cWords, QRect(198, 204, 352, 22), "Készpénz/CégbejegyzésigSzolgáltatandóSzövegesen"), \
        Hinted("tvEdit9", cCurrency, QRect(554, 204, 60, 22), "Készpénz/CégbejegyzésigSzolgáltatandóPénznem"), \
        SZMInfo("tvInfo5", cAmountHint, QRect(618, 207, 0, 16)),                                             \
        SZMLabel("tvLabel11", "ab) ", QRect(56, 234, 0, 18)),                                                \
        SZMLabel("tvLabel12", "A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti ",      \
                 QRect(84, 234, 0, 18)),                                                                     \
        SZMInfo("tvInfo6", cOneRequired, QRect(600, 234, 0, 16)),                                            \
        SZMLabel("tvLabel13", "- ", QRect(84, 256, 0, 18)),                                                  \
        SZMGroup("tvCheckTextGroup1", "Készpénz/SzolgáltatásMódja1"),                                        \
        SZMChoice("tvCheckText1", "tvCheckTextGroup1", FirstPayment, "számla", QRect(100, 256, 540, 18),     \
                  rfUnnumbered),                                                                             \
        SZMLabel("tvLabel14", "- ", QRect(84, 276, 0, 18)),                                                  \
        SZMGroup("tvCheckTextGroup2", "Készpénz/SzolgáltatásMódja2"),                                        \
        SZMChoice("tvCheckText2", "tvCheckTextGroup2", "a társaság házipénztárába. ", "házipénztár",         \
                  QRect(100, 276, 540, 18), rfUnnumbered),                                                   \
        SZMLabel("tvLabel15", "ac) ", QRect(56, 300, 0, 18)),                                                \
        SZMText("tvLabel16",                                                                                 \
                "A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő befizetésének " \
                "határideje.",                                                                               \
                QRect(84, 300, 530, 18)),                                                                    \
        SZMInfo("tvInfo7", DeadlineHint, QRect(620, 300, 0, 16)),                                            \
        SZMEdit("tvEdit10", QRect(84, 340, 150, 22), "Készpénz/RendelkezésreBocsátásIdeje"),                 \
        SZMLabel("tvLabel17", "b) Nem pénzbeli vagyoni hozzájárulás ", QRect(36, 370, 0, 18)),               \
        SZMInfo("tvInfo8", "Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. ",               \
                QRect(300, 370, 0, 16)),                                                                     \
        Rows("tvRepeatStripeContainer1", QRect(28, 392, 638, NonCashHeight), "NemPénzbeliHozzájárulás",      \
             NonCash, 1)

constexpr char cNameCaption[] =
    "(a tag nevének vagy elnevezésének megjelölése) törzsbetétje, törzsbetétjének mértéke, összetétele: ";

// The numbers are starting texts. Once an entry is bound, UpdateSorszám replaces them with its
// serial, so the third member reads "3. ", "3.1. " and "3.2. ".
const TtvPanelRow sContributionKft[] = {
    SZMLabel("tvLabel1", "1. ", QRect(0, 4, 0, 18)),
    Memo("tvMemo1", QRect(20, 0, 540, 26), "Név"),
    SZMLabel("tvLabel2", " tag", QRect(562, 4, 0, 18)),
    NameButton("tag", QRect(562, 0, 40, 26)),
    SZMText("tvLabel3", cNameCaption, QRect(20, 30, 630, 18)),
    TV_KFT_CONTRIBUTION_ROWS("1.1. ", "1.2. ", "a társaság pénzforgalmi számlájára",
                             SZMOwnText(W::KftCashDeadlineHint),
                             TtvSZMRS_tagok_torzsbeteje_kft_nem_penzbeli::StaticStripeClass(), 196),
};

// There is no tvLabel1 here, so the name memo stays at x = 0 and the headings keep their fixed "1.
// " and "2. ". This goes with Numbered being false in the row's constructor.
const TtvPanelRow sContributionEgyszKft[] = {
    Memo("tvMemo1", QRect(0, 0, 560, 26), "Név"),
    SZMLabel("tvLabel2", " tag", QRect(562, 4, 0, 18)),
    NameButton("tag", QRect(562, 0, 40, 26)),
    SZMText("tvLabel3", cNameCaption, QRect(0, 30, 650, 18)),
    TV_KFT_CONTRIBUTION_ROWS("1. ", "2. ", "a társaság pénzforgalmi számlájára. ",
                             SZMOwnText(W::EgyszKftCashDeadlineHint),
                             TtvSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli::StaticStripeClass(), 116),
};

#undef TV_KFT_CONTRIBUTION_ROWS

// --- a Bt's or Kkt's member: C is the chapter number

#define TV_PARTNER_CONTRIBUTION_ROWS(C)                                                                      \
    {.Kind = K::Numbering, .ObjectName = "tvLabel15", .Caption = C ".sorszám.", .Geometry = QRect(0, 4, 40, 18)}, \
        SZMLabel("tvLabel1", "Név (Cégnév):", QRect(44, 4, 0, 18)),                                          \
        NameButton("Név (Cégnév):", QRect(44, 0, 110, 26)),                                                  \
        Memo("tvMemo1", QRect(158, 0, 466, 26), "Név"),                                                      \
        SZMLabel("tvLabel2", "vagyoni hozzájárulás összege:", QRect(44, 32, 0, 18)),                         \
        {.Kind = K::NumEdit, .ObjectName = "tvNumEdit1", .Geometry = QRect(260, 30, 120, 22), .Path = "Összeg"}, \
        SZMLabel("tvLabel3", "Ft.", QRect(384, 32, 0, 18)),                                                  \
        SZMLabel("tvLabel4", "A vagyoni hozzájárulás összetétele:", QRect(44, 56, 0, 18)),                   \
        SZMLabel("tvLabel5", "a)", QRect(64, 80, 0, 18)),                                                    \
        {.Kind = K::NumEdit, .ObjectName = "tvNumEdit2", .Geometry = QRect(84, 78, 120, 22),                 \
         .Path = "Készpénz/Összeg"},                                                                         \
        SZMLabel("tvLabel6", "Ft készpénz, amelynek", QRect(208, 80, 0, 18)),                                \
        SZMLabel("tvLabel7", "rendelkezésre bocsátásának ideje:", QRect(84, 104, 0, 18)),                    \
        SZMEdit("tvEdit1", QRect(330, 102, 150, 22), "Készpénz/RendelkezésreBocsátásIdeje"),                 \
        SZMLabel("tvLabel8", ",", QRect(484, 104, 0, 18)),                                                   \
        SZMLabel("tvLabel9", "módja: befizetés ", QRect(84, 128, 0, 18)),                                    \
        SZMGroup("tvCheckTextGroup1", "Készpénz/SzolgáltatásMódja1"),                                        \
        SZMChoice("tvCheckText1", "tvCheckTextGroup1", "a társaság pénzforgalmi számlájára /", "számla",     \
                  QRect(206, 128, 236, 18), rfUnnumbered),                                                   \
        SZMChoice("tvCheckText2", "tvCheckTextGroup1", "a társaság házipénztárába", "házipénztár",           \
                  QRect(444, 128, 180, 18), rfUnnumbered),                                                   \
        SZMLabel("tvLabel10", "(aláhúzással jelölendő).", QRect(84, 150, 0, 18)),                            \
        SZMLabel("tvLabel11", "b)", QRect(64, 176, 0, 18)),                                                  \
        Memo("tvMemo2", QRect(84, 172, 420, 26), "NemPénzbeliHozzájárulás/Alrovat/Megnevezés"),              \
        SZMLabel("tvLabel12", "megnevezésű", QRect(508, 176, 0, 18)),                                        \
        {.Kind = K::NumEdit, .ObjectName = "tvNumEdit3", .Geometry = QRect(84, 200, 120, 22),                \
         .Path = "NemPénzbeliHozzájárulás/Alrovat/Érték"},                                                   \
        SZMLabel("tvLabel13", "Ft", QRect(208, 202, 0, 18)),                                                 \
        SZMLabel("tvLabel14", "értékű nem pénzbeli vagyoni hozzájárulás, amely", QRect(230, 202, 0, 18)),   \
        SZMLabel("tvLabel16", "rendelkezésre bocsátásának ideje:", QRect(84, 226, 0, 18)),                   \
        SZMEdit("tvEdit2", QRect(330, 224, 150, 22), "NemPénzbeliHozzájárulás/Alrovat/RendelkezésreBocsátásIdeje")

// The chapter number is joined to the numbering caption as adjacent string literals, giving
// "8.sorszám." here and "7.sorszám." for the Kkt. It must therefore be passed as a literal, not as
// a variable.
const TtvPanelRow sContributionBt[] = {TV_PARTNER_CONTRIBUTION_ROWS("8")};
const TtvPanelRow sContributionKkt[] = {TV_PARTNER_CONTRIBUTION_ROWS("7")};

#undef TV_PARTNER_CONTRIBUTION_ROWS

// --- the chapters: one container over the section

const TtvPanelRow sChapterKft[] = {
    Rows("tvRepeatStripeContainer1", QRect(0, 0, 666, 630), "", TtvSZMRS_tagok_torzsbeteje_kft::StaticStripeClass(), 1),
};
// Minimum and maximum are both 1, so the one member's row can be neither removed nor repeated.
const TtvPanelRow sChapterEgyszKft[] = {
    Rows("tvRepeatStripeContainer1", QRect(0, 0, 666, 550), "",
         TtvSZMRS_tagok_torzsbeteje_egysz_kft::StaticStripeClass(), 1, 1),
};
// The minimum of 2 has to agree with the Least of 2 that the Bt panel passes to its base, which
// tops up the section's entries. The Kkt chapter below follows the same rule.
const TtvPanelRow sChapterBt[] = {
    Rows("tvRepeatStripeContainer1", QRect(0, 0, 666, 276), "",
         TtvSZMRS_tagok_vagyoni_hozzajarulasa_bt::StaticStripeClass(), 2),
};
const TtvPanelRow sChapterKkt[] = {
    Rows("tvRepeatStripeContainer1", QRect(0, 0, 666, 247), "",
         TtvSZMRS_tagok_vagyoni_hozzajarulasa_kkt::StaticStripeClass(), 2),
};

// Looks at direct children only. A Kft row contains non-cash rows that reuse names such as
// tvLabel1 and tvEdit1, and a recursive search could return one of theirs. The result is null when
// the name or the type does not match, so callers test it.
template<class T>
T *Child(const QWidget *Frame, const QString &Name)
{
    return Frame->findChild<T *>(Name, Qt::FindDirectChildrenOnly);
}

// Gives 0 for a null entry, for an entry without a serial node and for text that is not a number.
// Callers that calculate with the result must allow for 0.
int SerialOf(const TAlrovat *Item)
{
    return Item && Item->Sorszám() ? Item->Sorszám()->XMLNode().Text().toInt() : 0;
}

// Words follow the figures as they are edited, not as they are shown.
void FillWords(TtvSZMTableRow *Row, const char *Figures, const char *Words)
{
    auto *figures = Child<TtvEdit>(Row, QString::fromLatin1(Figures));
    auto *words = Child<TtvEdit>(Row, QString::fromLatin1(Words));
    if (figures && words)
        QObject::connect(figures, &QLineEdit::textChanged, Row, [Row, figures, words] {
            // textChanged also fires when the stored value is loaded into the edit. Without the
            // SettingXMLValue test, merely showing a contract would overwrite words that were
            // stored with it. A row with no entry bound is skipped too.
            if (Row->AlrovatNode() && !figures->SettingXMLValue())
                ShowAmountInWords(figures, words);
        });
}

// A label that starts where Before ends.
void After(QWidget *Before, QWidget *Label)
{
    // QRect::right() is the last pixel inside the rectangle, so 1 is added. A memo at x = 20 with
    // a width of 540 has its right at 559, and the label goes to 560. The label keeps its own y.
    if (Before && Label)
        Label->move(Before->geometry().right() + 1, Label->y());
}

} // namespace

// --- non-cash items

TtvSZMNonCashRow::TtvSZMNonCashRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size, int Letters)
    : TtvSZMTableRow(AOwner, Rows), FLetters(Letters)
{
    resize(Size);
    // The edits are looked up by name, so this has to follow the base constructor, which is given
    // the table. The figures are in tvEdit1 and the words in tvEdit2.
    FillWords(this, "tvEdit1", "tvEdit2");
}

// Letters run on through the whole list instead of restarting with each item, so an item's letters
// follow from its serial and from how many letters one item takes (FLetters). The result holds
// FLetters entries, in caption order.
QStringList TtvSZMNonCashRow::ItemLetters() const
{
    TAlrovat *item = AlrovatNode();
    auto *list = item ? dynamic_cast<TFelsorolásBase *>(item->ParentNode()) : nullptr;
    // An item alone in its list, or one without such a list, counts as the first whatever its
    // serial says. The lower bound of 1 catches a serial that reads as 0, which would otherwise
    // give letter numbers of zero or below.
    const int n = list && list->AlrovatCount() > 1 ? std::max(1, SerialOf(item)) : 1;
    QStringList letters;
    // With three letters per item, item 2 takes 3 * 2 - 2 = 4, then 5 and 6, right after the 1, 2
    // and 3 of item 1. With two letters per item, item 2 takes 3 and 4.
    for (int i = FLetters - 1; i >= 0; --i)
        letters << NumberToLetterLabel(FLetters * n - i);
    return letters;
}

void TtvSZMNonCashRow::UpdateSorszám()
{
    // With no entry bound the captions keep the letters written in the table.
    if (!AlrovatNode())
        return;
    const QStringList letters = ItemLetters();
    // The order matches ItemLetters: first letter for the name, second for the value, third for
    // the delivery. The loop runs over the letters and indexes this array, so FLetters must not
    // exceed its three rows.
    static const char *const captions[][2] = {{"tvLabel1", ") megnevezése "},
                                              {"tvLabel2", ") értéke "},
                                              {"tvLabel3", ") A tag a nem pénzbeli vagyoni hozzájárulást "}};
    for (int i = 0; i < int(letters.size()); ++i)
        if (auto *label = Child<TtvLabel>(this, QString::fromLatin1(captions[i][0]))) {
            // The leading "b" is the point of the member's chapter that covers non-cash
            // contributions; the item's letter follows it. A fourth letter d, for example, gives
            // "bd) megnevezése ".
            label->setText(u"b"_s + letters.at(i) + QString::fromUtf8(captions[i][1]));
            label->adjustSize();
        }
    // Placed after the loop because the icon stands behind tvLabel3, whose width is settled only
    // once its new text is set and its size adjusted.
    SZMFollowCaptions(this, {{"tvInfo1", "tvLabel3"}});
}

// Three letters per item, one for each lettered caption in sNonCashKft. The size equals that of
// the container in the member's row, 638 by 196.
TtvSZMRS_tagok_torzsbeteje_kft_nem_penzbeli::TtvSZMRS_tagok_torzsbeteje_kft_nem_penzbeli(QWidget *AOwner)
    : TtvSZMNonCashRow(AOwner, sNonCashKft, QSize(638, 196), 3)
{
}

// Two letters per item, since this table has no delivery caption. A value of 3 would leave a gap
// in the lettering from one item to the next.
TtvSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli::TtvSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli(
    QWidget *AOwner)
    : TtvSZMNonCashRow(AOwner, sNonCashEgyszKft, QSize(638, 116), 2)
{
}

// --- a Kft member

TtvSZMKftContributionRow::TtvSZMKftContributionRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size,
                                                   bool Numbered)
    : TtvSZMTableRow(AOwner, Rows), FNumbered(Numbered)
{
    resize(Size);
    // The row holds three amounts, each with its own pair of figures and words: the whole stake,
    // its cash part, and the cash due before registration.
    FillWords(this, "tvEdit1", "tvEdit2");
    FillWords(this, "tvEdit4", "tvEdit5");
    FillWords(this, "tvEdit7", "tvEdit8");
    // The payment goes to one place: choosing one unchooses the other.
    auto *account = Child<TtvCheckText>(this, u"tvCheckText1"_s);
    auto *till = Child<TtvCheckText>(this, u"tvCheckText2"_s);
    if (account && till) {
        // The two choices belong to different groups with different paths, so the groups do not
        // exclude each other. Each handler acts only while both are checked: choosing the account
        // unchecks the till, the till's own handler then finds itself unchecked and does nothing,
        // and the exchange ends there.
        connect(account, &TtvCheckText::CheckedChanged, this, [account, till] {
            if (account->Checked() && till->Checked())
                till->SetChecked(false);
        });
        connect(till, &TtvCheckText::CheckedChanged, this, [account, till] {
            if (till->Checked() && account->Checked())
                account->SetChecked(false);
        });
    }
    // Icons behind captions whose text stays fixed are placed once here. tvInfo2 is placed again
    // in UpdateSorszám, because its caption tvLabel7 moves with the heading number.
    SZMFollowCaptions(this, {{"tvInfo2", "tvLabel7"}, {"tvInfo3", "tvLabel8"}, {"tvInfo4", "tvLabel10"},
                             {"tvInfo6", "tvLabel12"}, {"tvInfo8", "tvLabel17"}});
    // No entry is bound during construction, so this call sets no numbers and only does the
    // layout. It has to come after the controls exist.
    UpdateSorszám();
}

// The list of the member's non-cash items, nested inside this row; null if the table has no such
// container.
TtvRepeatStripeContainer *TtvSZMKftContributionRow::NonCash() const
{
    return Child<TtvRepeatStripeContainer>(this, u"tvRepeatStripeContainer1"_s);
}

// Works from left to right: number texts, then label sizes, then the controls behind them. Each
// position is read from the geometry just set, so changing the order would place controls by
// outdated widths. The layout part also runs for unnumbered rows and for rows without an entry.
void TtvSZMKftContributionRow::UpdateSorszám()
{
    auto *number = Child<TtvLabel>(this, u"tvLabel1"_s);
    auto *first = Child<TtvLabel>(this, u"tvLabel4"_s);
    auto *second = Child<TtvLabel>(this, u"tvLabel6"_s);
    if (FNumbered && AlrovatNode() && number && first && second) {
        // A missing serial shows as "0. " here; unlike the letters of the non-cash items, it is
        // not raised to 1.
        const QString n = QString::number(SerialOf(AlrovatNode()));
        number->setText(n + u". "_s);
        first->setText(n + u".1. "_s);
        second->setText(n + u".2. "_s);
    }
    for (TtvLabel *label : {number, first, second})
        if (label)
            label->adjustSize();
    // The name and the caption below it start after the number; " tag" after the name.
    auto *memo = Child<TtvMemo>(this, u"tvMemo1"_s);
    if (number && memo) {
        // The memo is moved, not resized, so a wider number such as "10. " pushes its right edge
        // out by the same amount. The caption's width is worked out afresh to keep 16 pixels free
        // on the right: with the memo at x = 20 it is 666 - 20 - 16 = 630.
        memo->move(number->geometry().right() + 1, memo->y());
        if (auto *caption = Child<QWidget>(this, u"tvLabel3"_s))
            caption->setGeometry(memo->x(), caption->y(), width() - memo->x() - 16, caption->height());
    }
    if (memo) {
        // The label and the button share one place, so both follow the memo. This must come after
        // the memo has been moved.
        After(memo, Child<QWidget>(this, u"tvLabel2"_s));
        After(memo, Child<QWidget>(this, u"Button1"_s));
    }
    // tvLabel4 and tvLabel6 have their final widths by now, so the captions behind them can close
    // up to them.
    After(first, Child<QWidget>(this, u"tvLabel5"_s));
    After(second, Child<QWidget>(this, u"tvLabel7"_s));
    // Last, as these icons follow the two captions moved just above.
    SZMFollowCaptions(this, {{"tvInfo1", "tvLabel5"}, {"tvInfo2", "tvLabel7"}});
}

// The non-cash container starts at y = 392 and is 196 high, ending at 588; another 42 pixels make
// up the 630. A change to the container's height has to be carried into this size, the chapter's
// container and the panel.
TtvSZMRS_tagok_torzsbeteje_kft::TtvSZMRS_tagok_torzsbeteje_kft(QWidget *AOwner)
    : TtvSZMKftContributionRow(AOwner, sContributionKft, QSize(666, 630), true)
{
}

// The same sum with the lower container: 392 + 116 + 42 = 550. False keeps the fixed heading
// numbers.
TtvSZMRS_tagok_torzsbeteje_egysz_kft::TtvSZMRS_tagok_torzsbeteje_egysz_kft(QWidget *AOwner)
    : TtvSZMKftContributionRow(AOwner, sContributionEgyszKft, QSize(666, 550), false)
{
}

// --- a partner

namespace {

// A partner's amounts are in forints, and the cash is all due before registration.
using I = TSZMImplied;
// Each line names a source edit, the path that depends on it and the form the value takes. With
// 500000 in tvNumEdit2, the cash due before registration has the same figure, and both cash
// amounts have its words and the forint as currency. Both partner tables come from one macro, so
// the edit names fit the Bt and the Kkt alike.
constexpr TSZMImpliedRow iPartner[] = {
    {"tvNumEdit1", "Szövegesen", I::Words},
    {"tvNumEdit1", "Pénznem", I::Forint},
    {"tvNumEdit2", "Készpénz/Szövegesen", I::Words},
    {"tvNumEdit2", "Készpénz/Pénznem", I::Forint},
    {"tvNumEdit2", "Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg", I::Figures},
    {"tvNumEdit2", "Készpénz/CégbejegyzésigSzolgáltatandóSzövegesen", I::Words},
    {"tvNumEdit2", "Készpénz/CégbejegyzésigSzolgáltatandóPénznem", I::Forint},
    {"tvNumEdit3", "NemPénzbeliHozzájárulás/Alrovat/Szövegesen", I::Words},
    {"tvNumEdit3", "NemPénzbeliHozzájárulás/Alrovat/Pénznem", I::Forint},
};

} // namespace

TtvSZMRS_tagok_vagyoni_hozzajarulasa_bt::TtvSZMRS_tagok_vagyoni_hozzajarulasa_bt(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sContributionBt)
{
    resize(666, 276);
    // The entry is passed as a function rather than as a pointer, because none is bound yet while
    // the row is being constructed and it has to be looked up later.
    FollowImpliedValues(this, [this] { return AlrovatNode(); }, iPartner);
}

TtvSZMRS_tagok_vagyoni_hozzajarulasa_kkt::TtvSZMRS_tagok_vagyoni_hozzajarulasa_kkt(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sContributionKkt)
{
    // The lowest control, tvEdit2, ends at 224 + 22 = 246, so 247 just holds it. If a row is moved
    // down in the shared macro, this height, the container in sChapterKkt and the panel's size
    // must grow together.
    resize(666, 247);
    FollowImpliedValues(this, [this] { return AlrovatNode(); }, iPartner);
}

// --- chapters

TtvSZMContributionsPanel::TtvSZMContributionsPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, int Least)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TRovat>), FLeast(Least)
{
}

// Null when the table has no control of this name and type, which the callers test for.
TtvRepeatStripeContainer *TtvSZMContributionsPanel::Members() const
{
    return Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1");
}

// Only a section with exactly one entry is topped up: a Bt's single entry is continued once to
// reach 2. A section with more entries is left as it is, and an empty one has no last entry to
// continue. With a least of 1 the loop does nothing. The base call comes first because Element()
// is read after it.
void TtvSZMContributionsPanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvSZMTablePanel::SetNodeHandler(Value);
    // The section holds its least entries before the rows are made.
    if (auto *section = dynamic_cast<TRovat *>(Element()); section && section->Alrovatok().size() == 1)
        while (int(section->Alrovatok().size()) < FLeast)
            section->ContinueAlrovat(section->Alrovatok().last());
}

// Can be called with no section bound: the base does its part and the members are left alone.
void TtvSZMContributionsPanel::AssignControls()
{
    TtvSZMTablePanel::AssignControls();
    TtvRepeatStripeContainer *members = Members();
    if (!members || !Element())
        return;
    // The container works on the chapter's own element, not on a part of it. It needs the node
    // before its controls are assigned, and the serials are refreshed last, when the rows are in
    // place.
    members->SetNodeHandler(Element());
    members->AssignControls();
    members->SorszámFrissítés();
}

void TtvSZMContributionsPanel::UnassignControls()
{
    // The reverse of AssignControls: the member rows let go of their entries before the panel lets
    // go of the section. A container that was never given a node is skipped.
    if (TtvRepeatStripeContainer *members = Members(); members && members->NodeHandler())
        members->UnassignControls();
    TtvSZMTablePanel::UnassignControls();
}

TtvSZM_tag_torzsbetetje_kft::TtvSZM_tag_torzsbetetje_kft(QWidget *AOwner)
    : TtvSZMContributionsPanel(AOwner, sChapterKft, QSize(666, 630), 1)
{
}

TtvSZM_tag_torzsbetetje_egysz_kft::TtvSZM_tag_torzsbetetje_egysz_kft(QWidget *AOwner)
    : TtvSZMContributionsPanel(AOwner, sChapterEgyszKft, QSize(666, 550), 1)
{
}

// Least is 2, as in the container's minimum, so a contract with a single entry opens with two
// member rows.
TtvSZM_tagok_vagyoni_hozzajarulasa_bt::TtvSZM_tagok_vagyoni_hozzajarulasa_bt(QWidget *AOwner)
    : TtvSZMContributionsPanel(AOwner, sChapterBt, QSize(666, 276), 2)
{
}

TtvSZM_tagok_vagyoni_hozzajarulasa_kkt::TtvSZM_tagok_vagyoni_hozzajarulasa_kkt(QWidget *AOwner)
    : TtvSZMContributionsPanel(AOwner, sChapterKkt, QSize(666, 247), 2)
{
}

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid for the rest of the run. Chapter panels come first, then the rows they hold, down to the
// non-cash items. It is kept by hand: a new panel or row class has to be added here to be
// included.
const std::vector<TtvStripeClass> &SZMContributionClasses()
{
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_tag_torzsbetetje_kft::StaticStripeClass(),
        TtvSZM_tag_torzsbetetje_egysz_kft::StaticStripeClass(),
        TtvSZM_tagok_vagyoni_hozzajarulasa_bt::StaticStripeClass(),
        TtvSZM_tagok_vagyoni_hozzajarulasa_kkt::StaticStripeClass(),
        TtvSZMRS_tagok_torzsbeteje_kft::StaticStripeClass(),
        TtvSZMRS_tagok_torzsbeteje_egysz_kft::StaticStripeClass(),
        TtvSZMRS_tagok_torzsbeteje_kft_nem_penzbeli::StaticStripeClass(),
        TtvSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli::StaticStripeClass(),
        TtvSZMRS_tagok_vagyoni_hozzajarulasa_bt::StaticStripeClass(),
        TtvSZMRS_tagok_vagyoni_hozzajarulasa_kkt::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
