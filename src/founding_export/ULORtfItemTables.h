#pragma once

// The person items of the management, procurist and supervision chapters as tables: a
// row is a text, value or choice line with its opening (as it stands, or built from a
// form and letters with the indents of the item), its label or alternative, the value it
// prints and the test that marks it. One routine writes every table over one set of
// elements, so an item differs from another only in its rows.

#include "rtf/ULORtfLines.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#ifndef Q_MOC_RUN

namespace tv {
class TtvNodeHandler;
}
namespace tv::founding {
class TCégmutató;
class TKépviseletiJog;
class TLOParentedNodeHandler;
class TMegbízatás;
class TMegbízatásIdeje;
class TMegbízatásTípusa;
class TNamedSequence;
class TSzemély;
class TTagoltCím;
class TTermészetesSzemély;
class TTrueBoolean;
} // namespace tv::founding

namespace tv::founding_export::items {

enum class TKind : std::uint8_t { Text, Value, Choice };

// What a value line prints.
enum class TValue : std::uint8_t {
    None,
    Name,                  // the natural person's name
    Address,               // the natural person's address
    Chamber,               // the natural person's chamber number
    FirmName,              // the legal person's name
    FirmNumber,            // NyilvántartásiSzám when filled, else Cégjegyzékszám
    FirmRegistry,          // Cégjegyzékszám alone
    FirmSeat,              // the legal person's seat
    RepresentativeName,    // the person who acts for the legal person
    RepresentativeHome,
    RepresentativeChamber,
    OfficeAddress,         // an office head's office
    Start,                 // the date the mandate (or appointment) starts
    End,                   // the date it ends
};

// What marks an alternative. Every test fails when no person is given, so a blank item
// shows its labels only.
enum class TTest : std::uint8_t {
    None,
    Fixed,            // the indefinite flag is not "true"
    Indefinite,       // the indefinite flag is "true"
    IndefiniteFilled, // the indefinite flag is filled, whatever it holds
    EndFilled,        // the end of the mandate is filled
    GeneralPartner,
    LimitedPartner,
    Represented,      // the right of representation is filled
    NotRepresented,   // the person is filled and the right of representation is not
    Independent,      // "Önálló"
    Joint,            // "Együttes"
    MandateContract,  // "MegbízásiJogviszony"
    Employment,       // "Munkaviszony"
};

// The elements one item reads; a missing one prints nothing and marks nothing.
struct TData
{
    bool Given = false;
    bool Filled = false;
    bool GeneralPartner = false;
    TtvNodeHandler *Name = nullptr;
    founding::TTagoltCím *Address = nullptr;
    TtvNodeHandler *Chamber = nullptr;
    founding::TCégmutató *Firm = nullptr;
    TtvNodeHandler *FirmName = nullptr;
    TtvNodeHandler *FirmRegistry = nullptr;
    founding::TTagoltCím *FirmSeat = nullptr;
    TtvNodeHandler *RepresentativeName = nullptr;
    founding::TTagoltCím *RepresentativeHome = nullptr;
    TtvNodeHandler *RepresentativeChamber = nullptr;
    founding::TTagoltCím *OfficeAddress = nullptr;
    TtvNodeHandler *Start = nullptr;
    TtvNodeHandler *End = nullptr;
    founding::TTrueBoolean *Indefinite = nullptr;
    founding::TMegbízatásTípusa *Type = nullptr;
    founding::TKépviseletiJog *Representation = nullptr;
};

// The natural-person and legal-person data of a person, given; the person's own Changed
// tells whether it is filled.
TData PersonData(founding::TSzemély *Person);
// A natural person alone, given.
TData NaturalPersonData(founding::TTermészetesSzemély *Person);
void SetTerm(TData &Data, founding::TMegbízatásIdeje *Term);
void SetMandate(TData &Data, founding::TMegbízatás *Mandate);

// A line whose opening stands as written (a text or value line's opening ends in its
// blank). A null text is the caller's text of the one slot of its table.
struct TLine
{
    TKind Kind;
    const char16_t *Opening;
    const char16_t *Text;
    TValue Value = TValue::None;
    TTest Test = TTest::None;
};

void WriteLines(std::span<const TLine> Rows, const TData &Data, rtf::TLoRtfLines &Lines,
                QStringView SlotText = {});

// A lettered line built from its form: the first level (hanging 360) or the second
// (hanging 480) written in full with the item's indents, or the short label alone.
enum class TForm : std::uint8_t { First, Second, Short };

struct TIndents
{
    int First;
    int Second;
};

struct TCell
{
    TForm Form;
    const char16_t *Letters;
    const char16_t *Text;
    TTest Test = TTest::None;
};

// A row of an item table with a column per kind of item.
template<std::size_t N>
struct TRow
{
    TKind Kind;
    TValue Value;
    std::array<TCell, N> Cells;
};

// The same cell in every column.
template<std::size_t N>
constexpr std::array<TCell, N> Same(TCell Cell)
{
    std::array<TCell, N> cells{};
    for (TCell &c : cells)
        c = Cell;
    return cells;
}

QString FormOpening(TKind Kind, TForm Form, QStringView Letters, TIndents Indents);
void WriteLine(TKind Kind, const QString &Opening, QStringView Text, TValue Value, TTest Test, const TData &Data,
               rtf::TLoRtfLines &Lines);

template<std::size_t N>
void WriteRows(std::span<const TRow<N>> Rows, std::size_t Column, TIndents Indents, const TData &Data,
               rtf::TLoRtfLines &Lines)
{
    for (const TRow<N> &row : Rows) {
        const TCell &cell = row.Cells[Column];
        WriteLine(row.Kind, FormOpening(row.Kind, cell.Form, cell.Letters, Indents), cell.Text, row.Value, cell.Test,
                  Data, Lines);
    }
}

// The entries of a list the document holds. The one entry the binding makes for a list
// the document lacks is no entry unless it has been filled; an entry read from the
// document counts even when it is empty.
bool HasEntries(founding::TNamedSequence *List);

// Point 2 of a partnership or sole proprietorship: the mandate every managing member
// holds. The sole proprietorship writes its first six lines.
std::span<const TLine> CompanyMandateLines();

// "%s " + alternative a + "%s\par" and, on the next line, the same of b: exactly one of
// the two marked, a when Chosen.
QString EitherOr(QStringView A, QStringView B, bool ChosenA);

} // namespace tv::founding_export::items

#endif // Q_MOC_RUN
