#pragma once

// The section lists of the request view as data: which bands a request of each kind
// and company form shows, in which order, bound to what, under which list caption.
// One builder in the view reads them.

#include "core/model/UDocUtils.h"

#include <QList>
#include <QString>

namespace tv::request::view {

// What a data-sheet band is bound to.
enum class TDataSheetBinding {
    Adatlap,
    ACégjegyzékszám,
    NévfoglalásiHatározat,
    IsmételtBenyújtás,
    ÁtalakulásNapja,
    RtTőzsdeiBevezetésCsakTőkeemelés,
    KftJegyzettTőke,
    EljárásAdatai
};

struct TDataSheetBand
{
    QString Caption; // empty: the band has no list entry
    QString ClassName;
    TDataSheetBinding Binding;
};

// The data sheet of a registration and of a change request.
const QList<TDataSheetBand> &RegDataSheetBands();
const QList<TDataSheetBand> &ChangeDataSheetBands();

// Which company forms a general section belongs to, in one request kind.
struct TFormCondition
{
    bool All = false;
    QList<TFirmTypeID> Forms; // when not All

    bool Holds(TFirmTypeID Form) const { return All || Forms.contains(Form); }
};

enum class TGeneralBinding {
    Rovat,         // the numbered section's first sub-entry, continued as loaded
    Handler,       // the section's handler itself (section 1)
    FirstAlrovat9  // section 9's fixed first sub-entry
};

struct TGeneralBand
{
    QString Caption; // empty: no list entry
    QString ClassName;
    int Number; // of "Rovat_NN"
    TGeneralBinding Binding;
    TFormCondition Registration;
    TFormCondition Change;
};

const QList<TGeneralBand> &GeneralBands();

enum class TKindCondition { Both, Registration, Change };

struct TFormBand
{
    QString Caption;
    QString ClassName;
    int Position; // in the form-dependent section list
    TKindCondition Kind;
};

struct TFormBands
{
    TFirmTypeID Form;
    QString SubTitle;
    TKindCondition HeaderKind; // the header stands only in requests of this kind
    QList<TFormBand> Bands;
};

// The form-dependent sections of a company form; nullptr for a form without any.
const TFormBands *FormBandsOf(TFirmTypeID Form);

struct TNameResBand
{
    QString Caption;
    QString ClassName;
};

const QList<TNameResBand> &NameResBands();

// Group headers.
QString DataSheetGroupHeader();  // "Adatlap"
QString GeneralGroupHeader();    // "Általános adatok"
QString FormGroupHeader();       // "Cégformától függő adatok"

} // namespace tv::request::view
