#pragma once

// Paragraph openings that belong to single chapters (indent pairs of their own) and the
// label pieces they are built from, beside the shared forms of rtf::lo. Every opening is
// "\pard\widctlpar" + "\fi" + "\li" + "\sl405\slmult0\qj", as the shared forms are.

#include <QString>
#include <QStringView>

namespace tv::founding_export::form {

// "\pard\widctlpar\fi" + Fi + "\li" + Li + "\sl405\slmult0\qj", without text or blank.
inline QString Indents(int Fi, int Li)
{
    return QStringLiteral("\\pard\\widctlpar\\fi%1\\li%2\\sl405\\slmult0\\qj").arg(Fi).arg(Li);
}

// An italic letter label and its tab: "\i " + x + ")\i0\tab ".
inline QString Letter(QStringView X)
{
    return QStringLiteral("\\i ") + X + QStringLiteral(")\\i0\\tab ");
}

// The same without the blank, for a choice line whose start slot follows.
inline QString LetterChoice(QStringView X)
{
    return QStringLiteral("\\i ") + X + QStringLiteral(")\\i0\\tab");
}

// An upright number label: N + ".\tab ".
inline QString Number(QStringView N)
{
    return N + QStringLiteral(".\\tab ");
}

// A dash item's label before its start slot: "-\tab".
inline QString Dash()
{
    return QStringLiteral("-\\tab");
}

// The opening with a lettered label: Indents + Letter.
inline QString Lettered(int Fi, int Li, QStringView X)
{
    return Indents(Fi, Li) + Letter(X);
}

// The opening with a numbered label: Indents + " " + Number.
inline QString Numbered(int Fi, int Li, QStringView N)
{
    return Indents(Fi, Li) + u' ' + Number(N);
}

// The opening of a dash item: Indents + " " + Dash.
inline QString Dashed(int Fi, int Li)
{
    return Indents(Fi, Li) + u' ' + Dash();
}

} // namespace tv::founding_export::form
