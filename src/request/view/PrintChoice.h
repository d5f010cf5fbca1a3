#pragma once

// The print dialog of a request: the request's sections with tick boxes, grouped as in
// the view's section list, printed through the program printer in the order and with the
// sheet breaks of the paper form. Every band is printed from a frame of its own class
// taken from the dialog's own pool and bound for the time of printing, so bands that
// have no frame on the paper print as well as displayed ones.

#include "core/editor/UStripePool.h"

#include <QDialog>
#include <QList>

#include <functional>

class QIcon;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tv {
class TtvDocument;
class TStripeReference;
class TStripeReferenceList;
} // namespace tv

namespace tv::request::view {

// The list's groups (PrintGroups.h).
enum TPrintGroup : int;

class TfrmPrintPageChoice : public QDialog
{
    Q_OBJECT

public:
    enum TFormStatus { fsNormal, fsPrinting };
    using TGroup = TPrintGroup;
    // What was printed of one band: its reference and whether it was put on a new sheet.
    using TBandPrinted = std::function<void(TStripeReference *Reference, bool OnNewPage)>;

    explicit TfrmPrintPageChoice(QWidget *AOwner = nullptr);
    ~TfrmPrintPageChoice() override;

    TtvDocument *tvDocument() const { return FtvDocument; }
    void SettvDocument(TtvDocument *Value) { FtvDocument = Value; }
    // The paper's references (not owned): headers and bands are looked up in it.
    void AssignSRList(TStripeReferenceList *List) { FStripeReferenceList = List; }
    bool PrintingApeh() const { return FPrintingApeh; }
    void SetPrintingApeh(bool Value) { FPrintingApeh = Value; }
    TFormStatus Status() const { return FStatus; }

    // The list: emptied, then filled group by group in the view's order.
    void ClearList();
    QTreeWidgetItem *AddItem(TGroup Group, const QString &Caption, const QIcon &Icon, TStripeReference *Reference,
                             bool Ticked);
    // The list's entries in order (group headers left out), and each one's reference.
    QList<QTreeWidgetItem *> Items() const;
    static TStripeReference *ReferenceOf(const QTreeWidgetItem *Item);
    // Called with the entry's reference when an entry is clicked (the view scrolls to it).
    void SetOnItemClick(std::function<void(TStripeReference *)> Handler) { FOnItemClick = std::move(Handler); }
    // Called after each band is printed.
    void SetOnBandPrinted(TBandPrinted Handler) { FOnBandPrinted = std::move(Handler); }

    // The bands the ticked entries print: each entry's band and its continuation bands,
    // the further activities after the main activity, the unlisted procedure bands after
    // a change request's procedure data.
    int BandsToPrint() const;

    // The buttons: tick all, untick all, tick only the tax-authority declaration, print.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    // Asks for the printer through the dialog service, prints and closes with OK; false
    // when the printer dialog was cancelled. Raises when printing fails (the document's
    // printing mode is switched off again first).
    bool Button3Click();
    // The declaration print: untick all, tick the declaration, print, without the list.
    bool PrintDeclaration();

    QTreeWidget *ListView1;
    QProgressBar *ProgressBar1;
    QToolButton *BitBtn1;
    QToolButton *BitBtn2;
    QToolButton *BitBtn3;
    QPushButton *Button3;
    QPushButton *Button1;

protected:
    void showEvent(QShowEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void UpdatePrintButton();
    bool Ticked(int Position) const;
    bool GroupTicked(TGroup Group) const;
    TStripeReference *ItemReference(int Position) const;
    TStripeReference *FindReferenceByClass(const QString &ClassName) const;
    int ChainLength(TStripeReference *Reference) const;
    void PrintPages();
    void PrintSectionChain(TStripeReference *Reference, bool OnNewPage);
    void PrintExtraBands(const QStringList &ClassNames);
    TtvStripe *MakePrintFrame(TStripeReference *Reference);
    void ReleasePrintFrame(TtvStripe *Frame);
    void PrintGroupHeader(const QString &ClassName, bool &HeaderPrinted, bool NewPageAfterHeader);
    void ReleaseHeader();

    TFormStatus FStatus = fsNormal;
    TtvDocument *FtvDocument = nullptr;
    TStripePool FStripePool;
    TStripeReferenceList *FStripeReferenceList = nullptr;
    bool FPrintingApeh = false;
    bool FForwardingWheel = false;
    QList<QTreeWidgetItem *> FGroups;
    TtvStripe *FHeaderFrame = nullptr;
    std::function<void(TStripeReference *)> FOnItemClick;
    TBandPrinted FOnBandPrinted;
};

// The stripe classes the print plan names.
QString DeclarationClassName(); // "TtvAdatlap8"

} // namespace tv::request::view
