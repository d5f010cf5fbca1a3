#pragma once

// Text into RTF whose header declares code page 1250 ("\ansicpg1250") and "\uc1".
// The letters, digits, punctuation and Hungarian letters that the documents always held
// keep their fixed forms; any other character the code page has becomes its "\'hh"
// escape, and the rest a "\u" escape with one "?" for readers without Unicode, so that no
// letter of a name is lost. The backslash, the grave accent and every control character
// (tab, CR, LF among them) are left out: line structure is the writers' business.

#include <QString>
#include <QStringView>

namespace tv::rtf {

// The RTF text of Text, composed (NFC) first, so that a letter typed as a base letter and
// a combining accent prints as the one letter.
QString EscapeRtf(QStringView Text);

// "\'" and the two lower-case hexadecimal digits of C's Windows-1250 byte; empty when the
// code page has no byte for C (or C is ASCII, which needs no escape).
QString CodePageEscape(char16_t C);

// The 91 ASCII characters that stand for themselves, in the order the table is kept.
inline constexpr char16_t RtfPlainCharacters[] =
    u" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!\"&'()*+-./,:;@?#$%=[]_|<>^~";
// The 22 letters whose code-page escapes the documents have always carried.
inline constexpr char16_t RtfHungarianLetters[] = u"ÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß§";

} // namespace tv::rtf
