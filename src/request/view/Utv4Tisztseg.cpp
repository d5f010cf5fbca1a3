/*
 * Turns two stored texts into ticks on a set of boxes, and the ticks back into texts.
 * SetNodeHandler binds an office and has ReadValue set the boxes; after that a click, a check
 * change or typing leads to WriteValues, which puts ChosenValue of both groups into the hidden
 * edits that serve as input controls of the two elements. Changes made by code can raise the same
 * events as the user's, so FLoading mutes writing while an office is read and FAdjusting while an
 * edit is emptied. FWritePending and FBinding govern the write that BoxCheckChanged puts off to
 * the event loop.
 */
#include "request/view/Utv4Tisztseg.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "request/Utv4PersonTypes.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace tv::request {

namespace {

// ChosenValue writes this word and ReadValue recognises it, so both directions depend on the same
// spelling.
const QString SEgyéb = QStringLiteral("egyéb");
const QString SEgyébTisztség = QStringLiteral("Az egyéb tisztség megnevezése kötelező.");
const QString SEgyébVezetőTisztség = QStringLiteral("Az egyéb vezető tisztség megnevezése kötelező.");
// "egyéb" and ": ": a longer stored value names the office from here on.
constexpr int OtherPrefixLength = 7;
// With the seven characters of the prefix, a full edit gives a stored value of 64 characters.
constexpr int MaxOtherLength = 57;

// Without a Value the caption doubles as the text that is stored and compared, so changing a
// caption also changes what is written and which old values are recognised. The two boxes
// captioned "egyéb:" pass values of their own to stay distinct; those are not stored, as
// ChosenValue builds their text from the edit.
template<typename T>
T *MakeBox(QWidget *Parent, const char *Name, const QString &Caption, int X, int Y, int Width,
           TtvRadioButtonGroup *Group, const QString &Value = QString())
{
    auto *box = new T(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->SetCaption(Caption);
    box->SetTxtChecked(Value.isEmpty() ? Caption : Value);
    box->setGeometry(X, Y, Width, 20);
    box->SetRadioButtonGroup(Group);
    return box;
}

TtvEdit *MakeEdit(QWidget *Parent, const char *Name, int X, int Y, int Width)
{
    auto *edit = new TtvEdit(Parent);
    // Read as UTF-8, unlike the box names, because the hidden edits have accented letters in
    // theirs.
    edit->setObjectName(QString::fromUtf8(Name));
    edit->setGeometry(X, Y, Width, 22);
    return edit;
}

} // namespace

TtvTisztseg::TtvTisztseg(QWidget *AOwner)
    : TtvStripe(AOwner)
{
    setObjectName(QStringLiteral("tvTisztseg"));
    resize(585, 192);
    tvRadioButtonGroup1 = new TtvRadioButtonGroup(this);
    tvRadioButtonGroup1->setObjectName(QStringLiteral("tvRadioButtonGroup1"));

    tvShape1 = new tvShape(this);
    tvShape1->setObjectName(QStringLiteral("tvShape1"));
    tvShape1->SetShape(stRoundRect);
    tvShape1->setGeometry(4, 9, 577, 90);
    tvLabel3 = new TtvLabel(this);
    tvLabel3->setObjectName(QStringLiteral("tvLabel3"));
    tvLabel3->setText(QStringLiteral("Vezető tisztségviselő"));
    tvLabel3->setAlignment(Qt::AlignCenter);
    // Drawn over the frame's top edge, which its own background hides.
    tvLabel3->setAutoFillBackground(true);
    tvLabel3->adjustSize();
    tvLabel3->resize(tvLabel3->width() + 12, 18);
    tvLabel3->move((width() - tvLabel3->width()) / 2, 0);

    TtvRadioButtonGroup *g = tvRadioButtonGroup1;
    tvCheckBox1 = MakeBox<TtvCheckBox>(this, "tvCheckBox1", QStringLiteral("intézőbizottsági tag"), 14, 24, 180, g);
    tvCheckBox2 = MakeBox<TtvCheckBox>(this, "tvCheckBox2", QStringLiteral("ügyvezető"), 204, 24, 180, g);
    tvCheckBox3 = MakeBox<TtvCheckBox>(this, "tvCheckBox3", QStringLiteral("vezérigazgató"), 394, 24, 180, g);
    tvCheckBox4 = MakeBox<TtvCheckBox>(this, "tvCheckBox4", QStringLiteral("igazgatósági tag"), 14, 46, 180, g);
    tvCheckBox5 = MakeBox<TtvCheckBox>(this, "tvCheckBox5", QStringLiteral("igazgatótanácsi tag"), 204, 46, 180, g);
    tvCheckBox6 = MakeBox<TtvCheckBox>(this, "tvCheckBox6", QStringLiteral("igazgató elnök"), 394, 46, 180, g);
    tvCheckBox7 = MakeBox<TtvCheckBox>(this, "tvCheckBox7", QStringLiteral("igazgatóság elnöke"), 14, 70, 180, g);
    tvCheckBox8 = MakeBox<TtvCheckBox>(this, "tvCheckBox8", QStringLiteral("egyéb:"), 204, 70, 66, g,
                                       QStringLiteral("egyéb1"));
    tvEdit1 = MakeEdit(this, "tvEdit1", 272, 68, 300);
    tvEdit1->setMaxLength(MaxOtherLength);

    tvRadioButton1 = MakeBox<TtvRadioButton>(this, "tvRadioButton1", QStringLiteral("cégvezető"), 14, 110, 180, g);
    tvRadioButton2 = MakeBox<TtvRadioButton>(this, "tvRadioButton2", QStringLiteral("tag"), 204, 110, 180, g);
    tvRadioButton3 = MakeBox<TtvRadioButton>(this, "tvRadioButton3", QStringLiteral("végelszámoló"), 394, 110, 180, g);
    tvRadioButton4 = MakeBox<TtvRadioButton>(this, "tvRadioButton4", QStringLiteral("más munkavállaló"), 14, 134, 180, g);
    tvRadioButton5 = MakeBox<TtvRadioButton>(this, "tvRadioButton5", QStringLiteral("felügyelőbiztos"), 204, 134, 180, g);
    tvRadioButton6 = MakeBox<TtvRadioButton>(this, "tvRadioButton6", QStringLiteral("felszámoló"), 394, 134, 180, g);
    tvRadioButton7 = MakeBox<TtvRadioButton>(this, "tvRadioButton7", QStringLiteral("egyéb:"), 14, 162, 66, g,
                                             QStringLiteral("egyéb2"));
    tvEdit2 = MakeEdit(this, "tvEdit2", 82, 160, 490);
    tvEdit2->setMaxLength(MaxOtherLength);
    // Where the font draws "egyéb:" wider than its box, the box grows and its edit
    // starts after it, keeping its right edge.
    for (auto [box, edit] : {std::pair<TCRBase *, TtvEdit *>{tvCheckBox8, tvEdit1}, {tvRadioButton7, tvEdit2}}) {
        // How much wider the caption is than the room for it. If 10 pixels are missing,
        // tvCheckBox8 grows from 66 to 76, its edit moves from 272 to 204 + 76 + 2 = 282 and
        // shrinks from 300 to 290, so it still ends at 572. If nothing is missing, the edit
        // already stands at the computed place and is left alone.
        const int missing = box->fontMetrics().horizontalAdvance(box->Caption()) - box->LabelArea().width();
        box->resize(box->width() + std::max(0, missing), box->height());
        const int left = box->x() + box->width() + 2;
        if (edit->x() < left)
            edit->setGeometry(left, edit->y(), edit->x() + edit->width() - left, edit->height());
    }

    // The hidden edits carry the finished values to the XML elements; the visible edits hold just
    // the free text behind "egyéb: ".
    tvEdtVezetőTisztségviselő = MakeEdit(this, "tvEdtVezetőTisztségviselő", 0, 0, 10);
    tvEdtVezetőTisztségviselő->hide();
    // The stored values go through as they are: "egyéb: " keeps its blank.
    tvEdtVezetőTisztségviselő->SetTrimXMLText(false);
    tvEdtTisztségviselő = MakeEdit(this, "tvEdtTisztségviselő", 0, 0, 10);
    tvEdtTisztségviselő->hide();
    tvEdtTisztségviselő->SetTrimXMLText(false);

    // tvCheckBox8 and tvRadioButton7 stay out of these lists: their value comes from an edit, and
    // they need handlers that also enable that edit.
    FVezetőTisztségviselőCbList = {tvCheckBox1, tvCheckBox2, tvCheckBox3, tvCheckBox4,
                                   tvCheckBox5, tvCheckBox6, tvCheckBox7};
    FTisztségviselőRbList = {tvRadioButton1, tvRadioButton2, tvRadioButton3,
                             tvRadioButton4, tvRadioButton5, tvRadioButton6};
    // A click writes at once, while a check change queues a write, which covers changes that come
    // without a click.
    for (TCRBase *box : FVezetőTisztségviselőCbList + FTisztségviselőRbList) {
        box->SetOnClick([this](QObject *) { tvCheckBoxClick(); });
        box->SetOnCheckChanged([this](QObject *) { BoxCheckChanged(); });
    }
    tvCheckBox8->SetOnClick([this](QObject *) { tvCheckBox8Click(); });
    tvCheckBox8->SetOnCheckChanged([this](QObject *) { tvCheckBox8CheckChanged(); });
    tvRadioButton7->SetOnClick([this](QObject *) { tvRadioButton7Click(); });
    tvRadioButton7->SetOnCheckChanged([this](QObject *) { tvRadioButton7CheckChanged(); });
    // textChanged also fires when code sets the text, which is why the handlers behind it look at
    // FAdjusting and FLoading.
    connect(tvEdit1, &QLineEdit::textChanged, this, [this] { tvEditChange(); });
    connect(tvEdit2, &QLineEdit::textChanged, this, [this] { tvEditChange(); });

    // Tab order: the boxes in reading order, each "other" edit after its box.
    const QList<QWidget *> order{tvCheckBox1, tvCheckBox2, tvCheckBox3, tvCheckBox4, tvCheckBox5,
                                 tvCheckBox6, tvCheckBox7, tvCheckBox8, tvEdit1, tvRadioButton1,
                                 tvRadioButton2, tvRadioButton3, tvRadioButton4, tvRadioButton5,
                                 tvRadioButton6, tvRadioButton7, tvEdit2};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Needs both "other" boxes and both edits to exist, so it comes after they are built.
    EnableOtherEdits();
}

TtvTisztseg::~TtvTisztseg()
{
    // The children outlive this part of the stripe: none of their events may reach it.
    FLoading = true;
    for (TCRBase *box : FVezetőTisztségviselőCbList + FTisztségviselőRbList + QList<TCRBase *>{tvCheckBox8, tvRadioButton7}) {
        box->SetOnClick({});
        box->SetOnCheckChanged({});
    }
    disconnect(tvEdit1, nullptr, this, nullptr);
    disconnect(tvEdit2, nullptr, this, nullptr);
}

// Null while nothing is bound or the bound handler is of another type.
TTisztség *TtvTisztseg::Tisztség() const
{
    return FTisztség.data();
}

// The order matters: writing is muted and the queued write cancelled first, then the old office
// lets go of the hidden edits, and only then is the new one bound and read. If the old elements
// kept the edits, values of the new office could reach them.
void TtvTisztseg::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // ReadValue ticks boxes and fills edits, and their handlers end in WriteValues or
    // BoxCheckChanged; both return at once while this is set.
    FLoading = true;
    ++FBinding;
    // The cancelled write will not reset the flag itself, and if it stayed set, BoxCheckChanged
    // would queue nothing for the new office.
    FWritePending = false;
    if (FTisztség) {
        FTisztség->VezetőTisztségviselő->SetXMLInputControl(nullptr);
        FTisztség->Tisztségviselő->SetXMLInputControl(nullptr);
    }
    TtvStripe::SetNodeHandler(Value);
    FTisztség = dynamic_cast<TTisztség *>(NodeHandler());
    if (FTisztség) {
        FTisztség->VezetőTisztségviselő->SetXMLInputControl(tvEdtVezetőTisztségviselő);
        FTisztség->Tisztségviselő->SetXMLInputControl(tvEdtTisztségviselő);
        ReadValue(FTisztség->Tisztségviselő->XMLNode().Text(), FTisztségviselőRbList, tvRadioButton7, tvEdit2);
        ReadValue(FTisztség->VezetőTisztségviselő->XMLNode().Text(), FVezetőTisztségviselőCbList, tvCheckBox8,
                  tvEdit1);
    }
    // ReadValue is skipped when no office is bound, so the edits are matched to their boxes here
    // too.
    EnableOtherEdits();
    ShowOtherErrors();
    FLoading = false;
}

// The comparison is exact, so a stored text that fits no box and does not begin with "egyéb"
// leaves the whole group unticked. "egyéb: titkár" ticks Other, and the text from position 7,
// "titkár", goes into the edit. "egyéb" or "egyéb: " alone ticks Other and leaves the edit empty.
void TtvTisztseg::ReadValue(const QString &Stored, const QList<TCRBase *> &Boxes, TCRBase *Other, TtvEdit *Edit)
{
    for (TCRBase *box : Boxes)
        box->SetChecked(box->TxtChecked() == Stored);
    const bool other = Stored.startsWith(SEgyéb);
    Other->SetChecked(other);
    // Comes between the tick and the text, so that the edit is already enabled when it is filled.
    EnableOtherEdits();
    if (other && Stored.size() > OtherPrefixLength)
        Edit->SetText(Stored.mid(OtherPrefixLength).trimmed());
    else
        Edit->SetText(QString());
}

// The reverse of ReadValue for one group. Other with "titkár" typed gives "egyéb: titkár"; with an
// empty edit it gives "egyéb: ", which still reads back as Other. A group with nothing ticked
// gives an empty text.
QString TtvTisztseg::ChosenValue(const QList<TCRBase *> &Boxes, TCRBase *Other, TtvEdit *Edit) const
{
    for (TCRBase *box : Boxes)
        if (box->Checked())
            return box->TxtChecked();
    if (Other->Checked())
        return SEgyéb + QStringLiteral(": ") + Edit->text().trimmed();
    return QString();
}

// Both elements are written each time: when the choice moves from one group to the other, the
// group left behind yields an empty text, and that clears its old value.
void TtvTisztseg::WriteValues()
{
    if (FLoading)
        return;
    tvEdtVezetőTisztségviselő->SetText(ChosenValue(FVezetőTisztségviselőCbList, tvCheckBox8, tvEdit1));
    tvEdtTisztségviselő->SetText(ChosenValue(FTisztségviselőRbList, tvRadioButton7, tvEdit2));
    // Comes after the new values are handed over, because the office object is asked whether they
    // are in error.
    ShowOtherErrors();
}

// Moving the choice changes two boxes, the one left and the one taken, and each change may arrive
// here. Writing at the first could store a state in which neither or both are ticked. The zero
// timer waits until control is back in the event loop, and FWritePending merges the calls into one
// write.
void TtvTisztseg::BoxCheckChanged()
{
    if (FLoading || FWritePending)
        return;
    FWritePending = true;
    // A rebinding before the write runs cancels it: the new office is only read.
    QTimer::singleShot(0, this, [this, binding = FBinding] {
        // Returns without touching FWritePending: SetNodeHandler has already cleared it, and by
        // now it may stand for a write queued for the new office. A write queued at binding 3 is
        // dropped here once the count is 4.
        if (binding != FBinding)
            return;
        FWritePending = false;
        WriteValues();
    });
}

// Keeps the rule that an edit is enabled just while its box is ticked and holds no text otherwise.
// It handles both pairs, as ticking one "other" box may untick the other.
void TtvTisztseg::EnableOtherEdits()
{
    const QList<std::pair<TCRBase *, TtvEdit *>> pairs{{tvCheckBox8, tvEdit1}, {tvRadioButton7, tvEdit2}};
    for (const auto &[box, edit] : pairs) {
        edit->setEnabled(box->Checked());
        if (!edit->isEnabled() && !edit->text().isEmpty()) {
            // The write that follows the switch stores the outcome; the emptying alone writes nothing.
            FAdjusting = true;
            edit->SetText(QString());
            FAdjusting = false;
        }
    }
}

// A message needs a ticked box, a bound office and that office's own report of an error; if one of
// them is lacking, the error is taken off the edit.
void TtvTisztseg::ShowOtherErrors()
{
    tvEdit1->ShowXMLError(tvCheckBox8->Checked() && FTisztség && FTisztség->VezetőTisztségOtherError(),
                          SEgyébVezetőTisztség);
    tvEdit2->ShowXMLError(tvRadioButton7->Checked() && FTisztség && FTisztség->TisztségOtherError(), SEgyébTisztség);
}

// Does not wait for the queued write; if one is pending, it later stores the state of that moment
// again.
void TtvTisztseg::tvCheckBoxClick()
{
    WriteValues();
}

void TtvTisztseg::tvEditChange()
{
    if (!FAdjusting)
        WriteValues();
}

// Moves the focus on a click alone, so reading an office or ticking by other means leaves it where
// it is. The edit is not enabled here but in tvCheckBox8CheckChanged, hence the test.
void TtvTisztseg::tvCheckBox8Click()
{
    WriteValues();
    if (tvCheckBox8->Checked() && tvEdit1->isEnabled() && tvEdit1->isVisible())
        tvEdit1->setFocus(Qt::OtherFocusReason);
}

// The edits follow the tick even while an office is being read; just the write is held back then,
// inside BoxCheckChanged.
void TtvTisztseg::tvCheckBox8CheckChanged()
{
    EnableOtherEdits();
    BoxCheckChanged();
}

// The counterpart of tvCheckBox8Click for the second group and tvEdit2.
void TtvTisztseg::tvRadioButton7Click()
{
    WriteValues();
    if (tvRadioButton7->Checked() && tvEdit2->isEnabled() && tvEdit2->isVisible())
        tvEdit2->setFocus(Qt::OtherFocusReason);
}

void TtvTisztseg::tvRadioButton7CheckChanged()
{
    EnableOtherEdits();
    BoxCheckChanged();
}

} // namespace tv::request
