/*
 * Builds a small document with one section, shows it on a paper in an active window, and gives
 * tests access to the bands by index. TSectionPaper does the work in its constructor: document,
 * section, window, paper, first section band, continuation, then fillers. TTestSection connects
 * its edit to the handler held by TTestAlrovat, and SubEntries makes the XML for as many
 * sub-entries as a test needs.
 */
#pragma once

// A numbered section with a one-field sub-entry, its section frame with a continue box,
// and a request paper that lists the section's bands the way the request view does.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Section.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Rovat.h"

#include <QScrollBar>
#include <QTest>

#include <memory>

namespace tv::test {

class TTestAlrovat : public TAlrovat
{
public:
    TTestAlrovat(TRovat *Rovat, int &Position) : TAlrovat(Rovat, Position)
    {
        // Positions of child elements start again from 0 inside the sub-entry, apart from
        // Position, which belongs to the sub-entry itself.
        int pos = 0;
        Név = AutoChild(QStringLiteral("Név"), pos);
    }
    TtvNodeHandler *Név;
};

class TTestSection : public TtvSection
{
public:
    TV_STRIPE_CLASS(TTestSection)

    explicit TTestSection(QWidget *AOwner = nullptr) : TtvSection(AOwner)
    {
        setObjectName(QStringLiteral("TTestSection"));
        Név = new TtvEdit(this);
        Név->setObjectName(QStringLiteral("Név"));
        Név->setGeometry(10, 10, 300, 24);
        Folytatás = new TtvCheckBox(this);
        Folytatás->setObjectName(QStringLiteral("Folytatás"));
        Folytatás->SetCaption(QStringLiteral("Folytatás"));
        Folytatás->setGeometry(10, 55, 150, 24);
    }
    void AssignControls() override
    {
        // The base class goes first here and last in UnassignControls, so the edit is connected
        // and released while the base assignment is in force.
        TtvSection::AssignControls();
        // With no sub-entry, or one of another type, the cast gives null and the edit is left
        // unconnected; the continue box is set either way.
        if (auto *sub = dynamic_cast<TTestAlrovat *>(Alrovat()))
            sub->Név->SetXMLInputControl(Név);
        SetContinueCheckbox(Folytatás);
    }
    void UnassignControls() override
    {
        if (auto *sub = dynamic_cast<TTestAlrovat *>(Alrovat()))
            sub->Név->SetXMLInputControl(nullptr);
        TtvSection::UnassignControls();
    }
    bool Unassignable() const override { return true; }

    TtvEdit *Név = nullptr;
    TtvCheckBox *Folytatás = nullptr;
};

// A band of 100 pixels with nothing on it, to give the paper length.
class TFillerBand : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TFillerBand)
    explicit TFillerBand(QWidget *AOwner = nullptr) : TtvStripe(AOwner) { resize(600, 100); }
    bool Unassignable() const override { return true; }
};

struct TSectionPaper
{
    // Inner: the loaded section's sub-entries; Fillers: bands after the section.
    // HookWith: what sets the first reference's continue hooks (the view's by default).
    TSectionPaper(TDocumentType Type, const QString &Inner, int Fillers = 0,
                  const std::function<void(TtvPaper &, TSectionReference *)> &HookWith = {})
        : Doc(std::make_unique<TtvDocument>(
            IXMLDocument::LoadFromXML(QStringLiteral("<R><S>%1</S></R>").arg(Inner))))
    {
        Doc->SetDocumentType(Type);
        int pos = 0;
        Rovat = tvNew<TRovat>(Doc->DocumentElementHandler(), QStringLiteral("S"),
                              AlrovatClassOf<TTestAlrovat>("TTestAlrovat"), pos, QStringLiteral("5"));
        Window.resize(1000, 700);
        Window.show();
        Window.activateWindow();
        // On failure QVERIFY returns from the constructor, so Paper and First keep their null
        // values.
        QVERIFY(QTest::qWaitForWindowActive(&Window));
        Paper = new TtvPaper(&Window);
        Paper->setGeometry(0, 0, 950, 600);
        Paper->show();
        Paper->DisableUpdate();
        // Taking the first sub-entry requires that the section has at least one.
        First = static_cast<TSectionReference *>(
            Paper->AppendStripeReferenceOfClass(TTestSection::StaticStripeClass(), Rovat->Alrovatok().first(), true));
        if (HookWith)
            HookWith(*Paper, First);
        else
            HookSectionReference(*Paper, First);
        // Comes after the hooks are set and before the fillers are added, so the fillers end up
        // below the section bands.
        First->ContinueIfNeeded();
        for (int i = 0; i < Fillers; ++i)
            Paper->AppendStripeReferenceOfClass(TFillerBand::StaticStripeClass(), nullptr, true);
        Paper->EnableUpdate();
        Paper->AutoAdjustPaperSize();
        QCoreApplication::processEvents();
    }
    // Deletes the paper before the members go, while the window and the document it shows still
    // exist.
    ~TSectionPaper() { delete Paper; }

    int Count() const { return Paper->StripeReferenceList().Count(); }
    // The cast is unchecked, so i must be the index of a section band, not of a filler.
    TSectionReference *Ref(int i) const
    {
        return static_cast<TSectionReference *>(Paper->StripeReferenceList().Items(i));
    }
    TTestSection *Frame(int i) const { return static_cast<TTestSection *>(Ref(i)->Stripe()); }

    std::unique_ptr<TtvDocument> Doc;
    TRovat *Rovat = nullptr;
    QWidget Window;
    TtvPaper *Paper = nullptr;
    TSectionReference *First = nullptr;
};

// Numbers run from 1: a count of 2 gives sub-entries 1 and 2 with the names n1 and n2. A count of
// 0 gives an empty string.
inline QString SubEntries(int Count)
{
    QString xml;
    for (int i = 1; i <= Count; ++i)
        xml += QStringLiteral("<Alrovat sorszám=\"%1\"><Név>n%1</Név></Alrovat>").arg(i);
    return xml;
}

} // namespace tv::test
