#pragma once

// What every template document shares: loading a template from the resources, putting
// values in place of its placeholders, plain text as RTF, the generator tag, and
// joining filled copies into one document with a page break between them.
//
// A template is 7-bit RTF. A placeholder is matched as written in the template, accented
// letters as their lower-case "\'hh" escapes of code page 1250 ("<cjLak\'f3helyIrsz>");
// PlaceholderKey makes that form from the readable name.

#include <QString>
#include <QStringView>

namespace tv::templates {

// The template of that name (case does not matter), decoded as Windows-1250, every line
// ended with CR LF. Raises tv::Exception when the program carries no such template.
QString LoadRtfTemplate(const QString &Name);
bool RtfTemplateExists(const QString &Name);

// The placeholder as the templates hold it: "<Kelt>" stays, "<Dátum>" is "<D\'e1tum>".
QString PlaceholderKey(QStringView Readable);

// Every occurrence, left to right; what is put in is not searched again in this call.
QString ReplacePlaceholder(const QString &Text, const QString &Placeholder, const QString &Value);
// " " + placeholder becomes " " + the trimmed value, or goes with its blank when the
// trimmed value is empty. A placeholder without a blank before it stays.
QString ReplaceSpacedPlaceholder(const QString &Text, const QString &Placeholder, const QString &Value);

// Characters up to U+0020 taken from both ends; U+00A0 stays (QString::trimmed would take it).
QString TrimmedRtf(const QString &Text);

// Plain text as an RTF fragment: backslash and braces escaped, "<" and ">" as "\'3c" and
// "\'3e" (so that no value can hold a placeholder), the code page's letters as "\'hh",
// anything else as "\uN?" (signed 16-bit, each half of a surrogate pair), tab as "\tab ",
// a line break (CR LF, CR or LF) as "\par" + CR LF.
QString TextToRtf(QStringView Text);

// "{\*\generator Tarvello}" becomes "{\*\generator Tarvello " + Version + "}".
QString InsertGeneratorTag(const QString &Text, const QString &Version);
// From the first "\pard" up to, not including, the last "}"; empty without either.
QString ExtractRtfBody(const QString &Document);
// First's head, "\page", the body of Second and First's last "}"; empty when First has no
// "}" or Second no body.
QString JoinRtfPages(const QString &First, const QString &Second);
// "\ul " + Text + "\ulnone ".
QString RtfUnderline(const QString &Text);

} // namespace tv::templates
