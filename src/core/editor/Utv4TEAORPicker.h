#pragma once

// The modal picker of the activities a registration request beside the document holds:
// one read-only line whose drop-down offers "code name" lines in code order.

#include "core/model/Utv4Records.h"

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;

namespace tv {

class TtvEditWithList;

class TtvTEAORPicker : public QDialog
{
    Q_OBJECT

public:
    explicit TtvTEAORPicker(QWidget *Parent = nullptr);

    // Offers the activities of List, sorted, an identical line once; List stays the caller's.
    void FillListFromTevékenységiKörList(const TTevékenységiKörList &List);
    // The chosen activity once the dialog closed with OK.
    const QString &TEÁOR() const { return FTEÁOR; }
    const QString &Megnevezés() const { return FMegnevezés; }

    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;

private:
    void tvEditWithList1Change();

    // Per line of the list: where the blank between code and name stands (the code's
    // length plus one).
    QList<int> FSplitAt;
    QString FMegnevezés;
    QString FTEÁOR;
};

} // namespace tv
