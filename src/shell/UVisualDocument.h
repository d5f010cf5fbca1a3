#pragma once

// The work area while a document is open: at most one request and at most one second
// document (a model contract or a founding document), each on a page of its own. The
// tabs show only while two documents are open.

#include "shell/UDocumentView.h"

#include <QWidget>

class QTabWidget;

namespace tv::shell {

class TtvVisualDocument : public QWidget
{
    Q_OBJECT
public:
    explicit TtvVisualDocument(QWidget *Parent = nullptr);
    ~TtvVisualDocument() override;

    bool IsTVDocumentOpen() const { return FtvVisualFirmDoc != nullptr; }
    bool IsSZMDocumentOpen() const { return FtvVisualSZMDoc != nullptr; }
    bool IsLODocumentOpen() const { return FtvVisualLODoc != nullptr; }
    bool IsDocumentOpen() const { return IsTVDocumentOpen() || IsSZMDocumentOpen() || IsLODocumentOpen(); }

    TtvDocumentView *tvVisualFirmDoc() const { return FtvVisualFirmDoc; }
    TtvDocumentView *tvVisualSZMDoc() const { return FtvVisualSZMDoc; }
    TtvDocumentView *tvVisualLODoc() const { return FtvVisualLODoc; }

    // Kind 1 registration, 2 change, 3 name reservation.
    bool OpenEmptyTVDocument(int Kind, TFirmTypeID Form);
    bool OpenEmptyLODocument(TLOType Type);
    bool OpenEmptySZMDocument(TtvSZMType Type);
    bool OpenKérelem(const QString &FileName);
    bool OpenSZM(const QString &FileName);
    bool OpenLO(const QString &FileName);
    bool ImportFile(const QString &FileName);

    bool SaveFile();
    bool SaveFileAs();
    void PrintActiveDocument();

    bool CloseTVDocument();
    bool CloseSZMDocument();
    bool CloseLODocument();
    bool CloseActiveDocument();
    bool CloseAllDocuments();

    void SZMSetPrintTEAOR(bool Value);

    QTabWidget *tvPageControl1() const { return FPageControl; }
    QWidget *TabSheet1() const { return FTabSheet1; }
    QWidget *TabSheet2() const { return FTabSheet2; }
    QWidget *TabSheet3() const { return FTabSheet3; }
    // Whether the request's page is the active one.
    bool IsRequestTabActive() const;
    // Whether the tab of the page (0 request, 1 model contract, 2 founding document) shows.
    bool IsTabShown(int Index) const;
    // The frame follows the active page: the pages' wheel and keys, then TabChanged. The
    // page control calls it when its page changes; a command that made a page active
    // while its tab was already current calls it itself.
    void PageChanged();

Q_SIGNALS:
    // The active page changed (after the frame followed it).
    void TabChanged();

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    TtvDocumentView *CreateView(TViewKind Kind, QWidget *Page);
    void SetActivePage(QWidget *Page);
    void RecordActiveTab();
    void UpdateTabs();
    void CheckCompanyForms();
    // Hands the second document to the address, person and firm pickers (null: none).
    void SetSecondDocument(const TtvDocumentView *View);
    void FreeView(TtvDocumentView *&View);
    // The model-contract and founding-document pages: the side documents beside a request.
    bool OpenEmptySideDocument(TtvDocumentView *&View, TViewKind Kind, QWidget *Page, int Type);
    bool OpenSideFile(TtvDocumentView *&View, TViewKind Kind, QWidget *Page, const QString &FileName);
    bool CloseSideDocument(TtvDocumentView *&View);

    QTabWidget *FPageControl = nullptr;
    QWidget *FTabSheet1 = nullptr;
    QWidget *FTabSheet2 = nullptr;
    QWidget *FTabSheet3 = nullptr;
    TtvDocumentView *FtvVisualFirmDoc = nullptr;
    TtvDocumentView *FtvVisualSZMDoc = nullptr;
    TtvDocumentView *FtvVisualLODoc = nullptr;
    QWidget *FActiveTab = nullptr;
};

} // namespace tv::shell
