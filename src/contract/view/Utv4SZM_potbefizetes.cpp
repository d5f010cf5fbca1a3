/*
 * Lays out the supplementary payment chapter for six company forms from tables of controls. The
 * Bt, Kkt and Zrt expand one shared set of rows with their own clause numbers and wording, the Kft
 * has a fuller table, and the two single-member forms show one fixed sentence. All six panels pass
 * their table through TtvSZMPotbefizetesBase, which finds controls by name and, where both an
 * amount and its wording exist, keeps the words in step with edits of the amount. That link
 * depends on the names "tvEdit1" and "tvEdit2", so renaming controls in a table can switch it on
 * or off.
 */
#include "contract/view/Utv4SZM_potbefizetes.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "core/editor/Utv4Edit.h"

namespace tv::contract::view {

namespace {

using K = TtvPanelControl;

// Makes a numeric edit for a sum of money as well as for a number of occasions; Path decides
// which. Hint goes into the row's caption, and an empty string is passed where the edit has none.
constexpr TtvPanelRow Amount(const char *Name, const char *Hint, QRect Geometry, const char *Path)
{
    // The row keeps the pointers and not copies of the texts, which is fine for the string
    // literals passed in this file.
    return {.Kind = K::NumEdit, .ObjectName = Name, .Caption = Hint, .Geometry = Geometry, .Path = Path};
}

// Used as caption and as stored value in the four tables that offer the choice, so a new wording
// also changes the text saved in documents.
constexpr char cMay[] = "pótbefizetést előírhat.";
// The counterpart of cMay under the same rule: what is shown is also what is stored.
constexpr char cMayNot[] = "pótbefizetést nem írhat elő.";

// The Bt, Kkt and Zrt form: the clause numbers, who decides, and the first frequency
// alternative's caption and value (the Kkt's differ).
#define TV_PAYMENT_ROWS(C1, C2, C3, C4, Who, OnceCaption, OnceValue)                                         \
    SZMLabel("tvlblClause1", C1, QRect(0, 0, 40, 18)), SZMLabel("tvLabel1", Who, QRect(44, 0, 0, 18)),                 \
        SZMGroup("tvCheckTextGroup1", "VeszteségFedezet/Érték"),                                                \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", cMay, cMay, QRect(64, 20, 586, 18), 0),                   \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1", cMayNot, cMayNot, QRect(64, 40, 586, 18), 0),             \
        SZMLabel("tvlblClause2", C2, QRect(0, 64, 40, 18)),                                                       \
        SZMLabel("tvLabel2", "A pótbefizetés legmagasabb összege:", QRect(44, 64, 0, 18)),                        \
        Amount("tvEdit9", "", QRect(300, 62, 120, 22), "Összeg"), SZMLabel("tvLabel3", "Ft.", QRect(424, 64, 0, 18)), \
        SZMLabel("tvlblClause3", C3, QRect(0, 90, 40, 18)),                                                       \
        SZMText("tvLabel4", "A pótbefizetési kötelezettség a tagokat vagyoni hozzájárulásuk arányában terheli.", \
             QRect(44, 90, 606, 18)),                                                                        \
        SZMLabel("tvlblClause4", C4, QRect(0, 114, 40, 18)),                                                      \
        SZMLabel("tvLabel5", "A pótbefizetés legfeljebb", QRect(44, 114, 0, 18)),                                 \
        SZMGroup("tvCheckTextGroup3", "Gyakoriság/Érték"),                                                      \
        SZMChoice("tvCheckBox5", "tvCheckTextGroup3", OnceCaption, OnceValue, QRect(64, 134, 586, 18)),         \
        SZMChoice("tvCheckBox6", "tvCheckTextGroup3", "üzleti évenként", "üzleti évenként",                     \
               QRect(64, 156, 150, 18), 0),                                                                  \
        Amount("tvEdit1", "", QRect(216, 154, 40, 22), "Gyakoriság/Alkalom"),                                \
        SZMLabel("tvLabel10", " alkalommal írható elő (pótbefizetés gyakorisága).", QRect(258, 156, 0, 18)),     \
        {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(260, 173, 298, 1)},         \
        {.Kind = K::Alternative, .ObjectName = "altB", .Geometry = QRect(), .Group = "tvCheckBox6", .Factory = &MakeAlternativeRow, \
         .Shows = "tvShape1", .Bolds = "tvEdit1, tvLabel10"}

// Shared by the Bt and the Kkt; the Zrt passes its own sentence, because there the general meeting
// decides.
constexpr char cTagokGyulese[] = "A tagok gyűlése a veszteségek fedezésére a tagok számára";
// For the Bt this is caption and value at once, for the Kkt the caption only. An edit here changes
// what a Bt document stores but leaves the Kkt's stored wording untouched.
constexpr char cBtOnce[] =
    "üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén";

// In the shared rows the amount is "tvEdit9", while "tvEdit1" counts the occasions per year. There
// is no "tvEdit2", so the constructor makes no link to an amount in words. The row "altB" only
// shows the underline and makes the words bold here; the emptying and the choosing by typing are
// set up in the Kft table alone.
const TtvPanelRow sBt[] = {TV_PAYMENT_ROWS("9.1.", "9.2.", "9.3.", "9.4.", cTagokGyulese, cBtOnce, cBtOnce)};
// The Kkt stores the wording its files and the RTF export compare, not its caption.
const TtvPanelRow sKkt[] = {
    TV_PAYMENT_ROWS("8.1.", "8.2.", "8.3.", "8.4.", cTagokGyulese, cBtOnce,
                    "üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó "
                    "taggyűlésen")};
// Caption and value are the same sentence written out twice, so a change to one has to be repeated
// in the other if they are to stay equal.
const TtvPanelRow sZrt[] = {
    TV_PAYMENT_ROWS("7.1.", "7.2.", "7.3.", "7.4.", "A közgyűlés a veszteségek fedezésére a tagok számára",
                    "üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó közgyűlésen",
                    "üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó "
                    "közgyűlésen")};

#undef TV_PAYMENT_ROWS

// Here "tvEdit1" is the amount and "tvEdit2" its wording, the pair the constructor links, and the
// currency is an edit of its own instead of the fixed "Ft." of the other forms. In clause 4,
// typing 3 into "tvEdit4" chooses "tvCheckBox4", which shows the underline and turns the words
// bold; choosing "tvCheckBox3" empties the edit again. The caption of "tvCheckBox3" says
// "beszámolót", but its stored value says "éves beszámolót" and leaves out "írható elő".
const TtvPanelRow sKft[] = {
    SZMLabel("tvLabel1", "1. A taggyűlés a veszteségek fedezésére a tagok számára ", QRect(0, 0, 0, 18)),
    SZMInfo("tvInfo1", "Valamelyik kötelezően jelölendő ", QRect(420, 0, 0, 16)),
    SZMGroup("tvCheckTextGroup1", "VeszteségFedezet/Érték"),
    SZMChoice("tvCheckBox1", "tvCheckTextGroup1", cMay, cMay, QRect(20, 20, 630, 18), 0),
    SZMChoice("tvCheckBox2", "tvCheckTextGroup1", cMayNot, cMayNot, QRect(20, 40, 630, 18), 0),
    SZMLabel("tvLabel2", "2. A pótbefizetés legmagasabb összege ", QRect(0, 66, 0, 18)),
    SZMInfo("tvInfo2",
         "A VII. pont 1. alpont a) pontja jelölése esetén kitöltendő. \nAz összeget számmal és betűvel, a \n"
         "pénznemet rövidítéssel kiírva kell megadni. ",
         QRect(290, 66, 0, 16)),
    Amount("tvEdit1", "Az összeg számmal", QRect(20, 88, 120, 22), "Összeg"),
    {.Kind = K::Edit, .ObjectName = "tvEdit2", .Caption = "Az összeg betűvel", .Geometry = QRect(144, 88, 400, 22),
     .Path = "Szövegesen"},
    {.Kind = K::Edit, .ObjectName = "tvEdit3", .Caption = "A pénznem rövidítése", .Geometry = QRect(548, 88, 60, 22),
     .Path = "Pénznem"},
    SZMText("tvLabel3", "3. A pótbefizetési kötelezettség a tagokat törzsbetéteik arányában terheli. ",
         QRect(0, 118, 600, 18)),
    SZMInfo("tvInfo3", "A VII. pont 1. alpont a) pontja jelölése esetén alkalmazandó.", QRect(604, 118, 0, 16)),
    SZMLabel("tvLabel4", "4. A pótbefizetés gyakorisága: ", QRect(0, 144, 0, 18)),
    SZMInfo("tvInfo4", "A VII. pont 1. alpont a) pontja jelölése esetén \nvalamelyik pont kötelezően jelölendő. ",
         QRect(230, 144, 0, 16)),
    SZMLabel("tvLabel5", "A pótbefizetés legfeljebb ", QRect(20, 166, 0, 18)),
    SZMGroup("tvCheckTextGroup2", "Gyakoriság/Érték"),
    SZMChoice("tvCheckBox3", "tvCheckTextGroup2",
           "üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó taggyűlésen írható "
           "elő. ",
           "üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó taggyűlésen",
           QRect(40, 188, 610, 18)),
    SZMChoice("tvCheckBox4", "tvCheckTextGroup2", "üzleti évenként ", "üzleti évenként", QRect(40, 210, 140, 18), 0),
    Amount("tvEdit4", "", QRect(182, 208, 40, 22), "Gyakoriság/Alkalom"),
    SZMLabel("tvLabel6", "alkalommal írható elő. ", QRect(226, 210, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(226, 227, 136, 1)},
    {.Kind = K::Alternative, .ObjectName = "altA", .Geometry = QRect(), .Group = "tvCheckBox3", .Factory = &MakeAlternativeRow,
     .Clears = "tvEdit4"},
    {.Kind = K::Alternative, .ObjectName = "altB", .Geometry = QRect(), .Group = "tvCheckBox4", .Factory = &MakeAlternativeRow,
     .Flags = rfTrimValue, .Target = "tvEdit4", .Shows = "tvShape1", .Bolds = "tvEdit4, tvLabel6"},
};

// Holds no path and no input, so this panel displays its sentence and writes nothing through its
// rows.
const TtvPanelRow sEgyszKft[] = {
    SZMLabel("tvLabel1", "A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg. ",
        QRect(0, 0, 0, 18)),
};

// The same sentence as for the single-member Kft, but 2 lower and without the trailing space,
// hence a separate table and a taller panel.
const TtvPanelRow sEgyszZrt[] = {
    SZMLabel("tvLabel1", "A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg.",
        QRect(0, 2, 0, 18)),
};

} // namespace

// The element test passed to the base ties all six panels to TPótbefizetés, whichever table they
// show.
TtvSZMPotbefizetesBase::TtvSZMPotbefizetesBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TPótbefizetés>)
{
    // The amount in words follows the amount as it is edited (Kft), not as it is shown.
    auto *amount = Control<TtvEdit>("tvEdit1");
    // Null in every table but the Kft's, and the connection is then left out.
    auto *words = Control<TtvEdit>("tvEdit2");
    if (amount && words)
        connect(amount, &QLineEdit::textChanged, this, [this, amount, words] {
            // QLineEdit emits textChanged for text set by the program too, so loading a document
            // would also land here. Without the SettingXMLValue test, opening a contract would
            // replace the stored wording of the amount by a newly made one. The Element() test
            // leaves an unbound panel alone.
            if (Element() && !amount->SettingXMLValue())
                ShowAmountInWords(amount, words);
        });
}

// The Bt, Kkt and Zrt panels share the size 650 by 246 because they expand the same rows; a change
// in the height of those rows concerns all three.
TtvSZM_potbefizetes_bt::TtvSZM_potbefizetes_bt(QWidget *AOwner) : TtvSZMPotbefizetesBase(AOwner, sBt, QSize(650, 246))
{
}

TtvSZM_potbefizetes_kkt::TtvSZM_potbefizetes_kkt(QWidget *AOwner)
    : TtvSZMPotbefizetesBase(AOwner, sKkt, QSize(650, 246))
{
}

TtvSZM_potbefizetes_zrt::TtvSZM_potbefizetes_zrt(QWidget *AOwner)
    : TtvSZMPotbefizetesBase(AOwner, sZrt, QSize(650, 246))
{
}

// Wider than the other five panels, 666 against 650.
TtvSZM_potbefizetes_kft::TtvSZM_potbefizetes_kft(QWidget *AOwner)
    : TtvSZMPotbefizetesBase(AOwner, sKft, QSize(666, 272))
{
}

// One line high: the label takes 18 of the 19.
TtvSZM_potbefizetes_egysz_kft::TtvSZM_potbefizetes_egysz_kft(QWidget *AOwner)
    : TtvSZMPotbefizetesBase(AOwner, sEgyszKft, QSize(650, 19))
{
}

// The label starts at 2 and ends at 20, so it wouldn't fit into the 19 of the single-member Kft
// panel.
TtvSZM_potbefizetes_egysz_zrt::TtvSZM_potbefizetes_egysz_zrt(QWidget *AOwner)
    : TtvSZMPotbefizetesBase(AOwner, sEgyszZrt, QSize(650, 23))
{
}

// Lists panels only, since this chapter has no repeating rows and so no row classes.
const std::vector<TtvStripeClass> &SZMPaymentClasses()
{
    // Filled once, on the first call; later calls return the same vector.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_potbefizetes_bt::StaticStripeClass(),       TtvSZM_potbefizetes_kkt::StaticStripeClass(),
        TtvSZM_potbefizetes_zrt::StaticStripeClass(),      TtvSZM_potbefizetes_kft::StaticStripeClass(),
        TtvSZM_potbefizetes_egysz_kft::StaticStripeClass(), TtvSZM_potbefizetes_egysz_zrt::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
