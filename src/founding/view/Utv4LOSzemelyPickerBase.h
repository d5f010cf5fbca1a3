#pragma once

// What the natural-person and the legal-person pickers of the founding document share:
// a modal tool window, centred on the main window, with two read-only lists, the
// document's persons of the kind and the client base's, from which the user chooses
// one. The pickers only read the document and the client base; the calling panel copies
// the chosen record into its element.

#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4PickLines.h"
#include "core/model/Utv4HandlerPointer.h"
#include "platform/xml/XMLDoc.h"

#include <QDialog>
#include <QHash>
#include <QMetaObject>
#include <QStringList>

class QPushButton;

namespace tv {
class TtvEditWithList;
class TtvLabel;
class TtvNodeHandler;
} // namespace tv

namespace tv::founding {

class TLétesítőOkirat;

class TtvLOSzemelyPickerBase : public QDialog
{
    Q_OBJECT

public:
    TLétesítőOkirat *LétesítőOkirat() const;

    TtvLabel *lblOkiratSzemelyek = nullptr;
    TtvEditWithList *tvewlOkiratSzemelyek = nullptr;
    TtvLabel *lblAdatbazisSzemelyek = nullptr;
    TtvEditWithList *tvewlAdatbazis = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    // Rows: the picker's own controls below the lists; Height: the client height.
    TtvLOSzemelyPickerBase(QWidget *AOwner, TLétesítőOkirat *ALétesítőOkirat, const QString &Caption,
                           TtvPanelTable Rows, int Height);

    void showEvent(QShowEvent *Event) override;
    // Fills both lists from the document and the client base.
    void FormShow();

    // The document's persons of the kind, in the order of the root's list.
    virtual void FillDocumentPersons() = 0;
    // The client-base entry's local name ("Személymutató", "CégAzonosító").
    virtual QString ClientBaseEntryName() const = 0;
    // Reads an entry and keeps it when it has a name.
    virtual void AddClientBaseEntry(const IXMLNode &Entry) = 0;
    virtual void ClearClientBasePersons() = 0;
    // The display texts of the kept records, in list order.
    virtual QStringList DocumentTexts() const = 0;
    virtual QStringList ClientBaseTexts() const = 0;
    // Takes the record at Index of the document's (or the client base's) list as the
    // choice, and shows it.
    virtual void SelectPerson(bool FromDocument, int Index) = 0;

private:
    struct TPickList
    {
        TtvEditWithList *Edit = nullptr;
        TtvPickLines Lines;
        // The record each line stands for: the first with that text.
        QHash<QString, int> Records;
        QMetaObject::Connection Handler;
    };

    void FillClientBasePersons();
    void CollectClientBasePersons(const IXMLNode &Node);
    void ShowPersons(TPickList &List, const QStringList &Texts);
    void ListChange(TPickList &List);
    void Attach(TPickList &List);

    THandlerPointer<TtvNodeHandler> FLétesítőOkirat;
    TPickList FDocumentList;
    TPickList FClientBaseList;
    bool FShown = false;
};

// A picker over records of one kind: the document's and the client base's lists, kept
// in list order, and their display texts.
template <class TRecord>
class TtvLOSzemelyPickerOf : public TtvLOSzemelyPickerBase
{
protected:
    using TtvLOSzemelyPickerBase::TtvLOSzemelyPickerBase;

    void ClearClientBasePersons() override { FAdatbazisSzemelyekList.clear(); }
    QStringList DocumentTexts() const override { return Texts(FOkiratSzemelyekList); }
    QStringList ClientBaseTexts() const override { return Texts(FAdatbazisSzemelyekList); }
    const TRecord &Listed(bool FromDocument, int Index) const
    {
        return (FromDocument ? FOkiratSzemelyekList : FAdatbazisSzemelyekList).at(Index);
    }

    QList<TRecord> FOkiratSzemelyekList;
    QList<TRecord> FAdatbazisSzemelyekList;

private:
    static QStringList Texts(const QList<TRecord> &Records)
    {
        QStringList texts;
        texts.reserve(Records.size());
        for (const TRecord &r : Records)
            texts.append(r.AsString());
        return texts;
    }
};

// Puts the dialog at the centre of the main window (of its parent's window before
// there is one).
void CentreOnMainWindow(QDialog *Dialog);

} // namespace tv::founding
