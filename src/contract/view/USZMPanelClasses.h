#pragma once

// The stripe classes of the model-contract view by name: the opening stripes, the chapter
// panels and their rows. A name whose class is built answers that class; a chapter panel
// not built yet answers a stand-in of its own, of the panel's designed size, which binds
// nothing. So lists, icons, navigation and printing work before every panel exists.

#include "contract/view/USZMChapterTables.h"

#include "core/editor/Utv4Stripe.h"

#include <QSize>
#include <QString>

class QLabel;

namespace tv::contract::view {

// Registers a built class under its name (StripeClass->Name); later look-ups answer it.
// The view's own classes are registered on first look-up.
void RegisterSZMPanelClass(TtvStripeClass StripeClass);
// The class named Name: a registered one, else the stand-in of a chapter panel; null for a
// name that is neither.
TtvStripeClass SZMPanelClass(const QString &Name);
bool IsSZMStandInClass(TtvStripeClass StripeClass);
// A new stripe of the class named Name (no owner); null when there is no such class.
TtvStripe *CreateSZMPanel(const QString &Name);
// The name of a stripe's class, a stand-in's included.
QString SZMPanelClassName(const TtvStripe *Stripe);

// The stand-in of a chapter panel: its class name in grey on the panel's designed size.
// It binds no control; the view still gives it its handler, so the chapter's icon shows
// the state of its part of the model. An activity chapter's stand-in keeps the settings it
// is given.
class TtvSZMStandIn : public TtvStripe, public ISZMActivityChapter
{
    Q_OBJECT

public:
    TtvSZMStandIn(QWidget *AOwner, int Index);

    TtvStripeClass ClassType() const override;
    int Index() const { return FIndex; }
    QString PanelClassName() const;
    QLabel *NameLabel() const { return FName; }

    void SetPrintTEAOR(bool Value) override { FPrintTEAOR = Value; }
    bool PrintTEAOR() const { return FPrintTEAOR; }
    void SetFejezet(const QString &Value) override { FFejezet = Value; }
    const QString &Fejezet() const { return FFejezet; }

private:
    int FIndex;
    QLabel *FName = nullptr;
    bool FPrintTEAOR = false;
    QString FFejezet;
};

} // namespace tv::contract::view
