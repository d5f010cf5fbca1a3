/*
 * Lays out and binds two sections of a form: five ranked company names, each with a short form and
 * a status thumbnail, and a fee amount. The constructors only create the widgets; AssignControls
 * then looks up the section's child nodes and attaches the inputs to them. User typing goes from a
 * memo through tvMemoChange to UpdateEntriesMandatory, which keeps the ranking free of gaps by
 * making names before a filled one mandatory.
 */
#include "request/view/Utv4Nevfogl1.h"

#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4StatusThumbnail.h"

#include <QTextDocument>

namespace tv::request {

namespace {

constexpr int PanelWidth = 680;

TtvLabel *Label(QWidget *Parent, const QString &Text, const QRect &Geometry, bool Bold = false)
{
    auto *l = new TtvLabel(Parent);
    l->setText(Text);
    if (Bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setGeometry(Geometry);
    return l;
}

// Called before the other children are created, since Qt stacks later siblings on top. The 75 wide
// left box holds the thumbnails, the remaining 605 the inputs.
void Boxes(QWidget *Parent, int Height)
{
    for (const QRect &r : {QRect(0, 0, 75, Height), QRect(75, 0, PanelWidth - 75, Height)}) {
        auto *box = new tvShape(Parent);
        box->SetShape(stRoundRect);
        box->SetBrush(Qt::NoBrush);
        box->setGeometry(r);
    }
}

const char16_t *const NameCaptions[TtvNevfogl1::Entries] = {
    u"Első helyen megjelölt elnevezés:",     u"Második helyen megjelölt elnevezés:",
    u"Harmadik helyen megjelölt elnevezés:", u"Negyedik helyen megjelölt elnevezés:",
    u"Ötödik helyen megjelölt elnevezés:",
};

} // namespace

// --- the names

TtvNevfogl1::TtvNevfogl1(QWidget *AOwner) : TtvSection(AOwner)
{
    setObjectName(QStringLiteral("tvNevfogl1"));
    resize(PanelWidth, 835);
    Boxes(this, 835);
    Label(this, QStringLiteral("A (leendő) cég lefoglalni kívánt elnevezése:"), QRect(85, 10, 580, 20), true);
    for (int k = 0; k < Entries; ++k) {
        // Rows repeat every 158 pixels: the fifth starts at 42 + 4 * 158 = 674 and its short-name
        // memo ends at 674 + 98 + 40 = 812, inside the height of 835.
        const int top = 42 + k * 158;
        Label(this, QString::fromUtf16(NameCaptions[k]), QRect(85, top, 580, 18));
        Label(this, QStringLiteral("Rövidített elnevezés:"), QRect(85, top + 78, 580, 18));
        for (int m = 0; m < 2; ++m) {
            auto *memo = new TtvMemo(this);
            memo->setObjectName(QStringLiteral("tvMemo%1").arg(2 * k + m + 1));
            memo->setGeometry(85, m == 0 ? top + 20 : top + 98, 580, m == 0 ? 54 : 40);
            connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { tvMemoChange(memo); });
            // Even indexes hold the full names and odd ones the short names, so entry 2 owns memos
            // 4 and 5; AssignControls relies on this.
            tvMemo[static_cast<size_t>(2 * k + m)] = memo;
        }
        auto *thumbnail = new TtvStatusThumbnail(this);
        thumbnail->setObjectName(QStringLiteral("tvStatusThumbnail%1").arg(k + 1));
        thumbnail->setGeometry(22, top + 20, 32, 32);
        tvStatusThumbnail[static_cast<size_t>(k)] = thumbnail;
    }
}

void TtvNevfogl1::AssignControls()
{
    TtvSection::AssignControls();
    auto *names = NodeHandler();
    // Kept across the loop so that the search moves on from entry to entry, while own restarts at
    // 0 for each lookup inside an entry.
    int pos = 0;
    for (int k = 0; k < Entries; ++k) {
        const auto i = static_cast<size_t>(k);
        TtvNodeHandler *entry = names ? names->GetChild(QStringLiteral("Névfoglalás"), pos) : nullptr;
        // Stored even when null, so a rebinding leaves no pointer from the previous one for
        // UpdateEntriesMandatory to use.
        Névfoglalás[i] = entry;
        int own = 0;
        Név[i] = entry ? entry->GetChild(QStringLiteral("Név"), own) : nullptr;
        own = 0;
        RövidNév[i] = entry ? entry->GetChild(QStringLiteral("RövidNév"), own) : nullptr;
        if (Név[i])
            Név[i]->SetMandatoryMessage(QStringLiteral("Az elnevezés megadása kötelező."));
        if (!entry)
            continue;
        if (k == 0) {
            entry->SetMandatory(true);
            // The last entry gets no message, as nothing follows it that could make it mandatory.
            entry->SetMandatoryMessage(QStringLiteral("Legalább az első elnevezést ki kell tölteni."));
        } else if (k < Entries - 1) {
            entry->SetMandatoryMessage(QStringLiteral("Az elnevezés üresen maradt."));
        }
        entry->StateChangeNotification(tvStatusThumbnail[i]);
        if (Név[i])
            Név[i]->SetXMLInputControl(tvMemo[2 * i]);
        if (RövidNév[i])
            RövidNév[i]->SetXMLInputControl(tvMemo[2 * i + 1]);
    }
    // Text the binding put in is not the user's.
    for (TtvMemo *memo : tvMemo)
        memo->document()->setModified(false);
    SetSectionNodeHandler(names);
    // Needed explicitly, because tvMemoChange ignores text that arrives with the modified flag
    // clear.
    UpdateEntriesMandatory();
}

// Walks backwards, with filled telling whether a later entry has content. If only index 3 is
// filled, it stays optional while 2 and 1 become mandatory; index 0 already is. The literal
// indexes must follow any change of Entries.
void TtvNevfogl1::UpdateEntriesMandatory()
{
    bool filled = Névfoglalás[4] && Névfoglalás[4]->Changed();
    for (int k = 3; k >= 1; --k) {
        TtvNodeHandler *entry = Névfoglalás[static_cast<size_t>(k)];
        if (!entry)
            continue;
        entry->SetMandatory(filled);
        entry->ChildNodeChanged();
        filled = filled || entry->Changed();
    }
}

void TtvNevfogl1::tvMemoChange(TtvMemo *Sender)
{
    // Only what the user typed: the program's own text leaves the flag clear.
    if (!Sender->document()->isModified())
        return;
    UpdateEntriesMandatory();
    // Rearms the check: the next edit by the user sets the flag again.
    Sender->document()->setModified(false);
}

// --- the fee

TtvAdatlap4N::TtvAdatlap4N(QWidget *AOwner) : TtvSection(AOwner)
{
    setObjectName(QStringLiteral("tvAdatlap4N"));
    resize(PanelWidth, 62);
    Boxes(this, 62);
    Label(this, QStringLiteral("Az illeték összege:"), QRect(85, 21, 160, 20));
    tvNumEdit1 = new TtvNumEdit(this);
    tvNumEdit1->setObjectName(QStringLiteral("tvNumEdit1"));
    tvNumEdit1->setGeometry(250, 18, 150, 26);
    Label(this, QStringLiteral("Ft"), QRect(408, 21, 30, 20));
}

void TtvAdatlap4N::AssignControls()
{
    TtvSection::AssignControls();
    int pos = 0;
    // Without a section node or a fee element the edit is simply left unbound.
    if (TtvNodeHandler *fee = NodeHandler() ? NodeHandler()->GetChild(QStringLiteral("IlletékÖsszeg"), pos) : nullptr)
        fee->SetXMLInputControl(tvNumEdit1);
    SetSectionNodeHandler(nullptr);
}

} // namespace tv::request
