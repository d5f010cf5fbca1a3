/*
 * Ties fixed pieces of RTF text to the contract data that replaces or marks them. The form files
 * hand these tables to the shared fill, choice and block functions, and pass the same tables to
 * the AddSzmStrings overloads, which turn them into lists of the strings a template must hold.
 * Since both uses read one constant, filling and listing cannot drift apart in spelling. Text and
 * template have to agree to the character, including escapes, spaces and control words. Where an
 * alternative contains a placeholder, the choice has to be marked before the value is filled.
 */
#pragma once

// The clauses every model-contract template shares, as data: placeholders with their
// paths below ÁltalánosAdatok (or the list entry), stored choices with the alternatives
// they mark, block lines and item texts, all as the templates hold them.

#include "templates/USZMRtfExport.h"

namespace tv::templates {

using enum TSzmForm;

// The columns are the placeholder, the path below the node the caller passes, and the form. Paths
// ending in TagoltCím take an address form and the others a value form. The bare form names work
// because of the using enum above, which also serves the files that include this header within the
// namespace.
inline constexpr TSzmFill CompanyNameFills[] = {
    {uR"(<T\'e1rsas\'e1gC\'e9gneve>)", u"CégNeveÉsRövidNeve/Cégnév", ValueOrTab},
    {uR"(<T\'e1rsas\'e1gR\'f6vidC\'e9gneve>)", u"CégNeveÉsRövidNeve/RövidNév", ValueOrTab},
};

inline constexpr char16_t ForeignNamesLine[] = uR"(\tab <<T\'e1rsas\'e1gIdegen\'c9sR\'f6vidNevei>>\par)";
// One item yields two paragraphs, the foreign name and its short form, because \par stands in the
// middle as well as at the end. Both placeholders come from the same list entry through
// ForeignNameFills.
inline constexpr char16_t ForeignNameItem[] =
    uR"(\tab A t\'e1rsas\'e1g idegen nyelv\'fb c\'e9gneve:\~ <T\'e1rsas\'e1gIdegenNyelv\'fbC\'e9gneve>\par\tab A t\'e1rsas\'e1g idegen nyelv\'fb r\'f6vid\'edtett c\'e9gneve:  <T\'e1rsas\'e1gIdegenNyelv\'fbR\'f6vid\'edtettC\'e9gneve>\par)";
inline constexpr TSzmFill ForeignNameFills[] = {
    {uR"(<T\'e1rsas\'e1gIdegenNyelv\'fbC\'e9gneve>)", u"Cégnév", ValueOrTab},
    {uR"(<T\'e1rsas\'e1gIdegenNyelv\'fbR\'f6vid\'edtettC\'e9gneve>)", u"RövidNév", ValueOrTab},
};

inline constexpr char16_t SeatPlaceholder[] = uR"(<T\'e1rsas\'e1gSz\'e9khelye>)";
// The stored values here are bare letters, not the wording of the sentence as in DurationChoices,
// so the second column cannot be derived from the third.
inline constexpr TSzmChoice SeatChoices[] = {
    {u"ÜgyintézésHelye/Érték", u"a", uR"(a) \i0 egyben a k\'f6zponti \'fcgyint\'e9z\'e9s helye is.)"},
    {u"ÜgyintézésHelye/Érték", u"b", uR"(b) \i0 nem azonos a k\'f6zponti \'fcgyint\'e9z\'e9s hely\'e9vel:)"},
};
inline constexpr TSzmFill SeatFills[] = {
    {uR"(<T\'e1rsas\'e1gK\'f6zponti\'dcgyint\'e9z\'e9sHelye>)", u"ÜgyintézésHelye/TagoltCím", AddressOrTab},
};

inline constexpr char16_t SitesLine[] = uR"(<<T\'e1rsas\'e1gTelephelyei>>\par)";
// The space after \par ends the control word and is not printed. Without it, a letter following
// the item would be read as part of the word. The list marker above has a longer name, so the
// placeholder of one site is not found inside it.
inline constexpr char16_t SiteItem[] = uR"(\tab <T\'e1rsas\'e1gTelephelye>\par )";
inline constexpr char16_t SitePlaceholder[] = uR"(<T\'e1rsas\'e1gTelephelye>)";
inline constexpr char16_t BranchesLine[] = uR"(<<T\'e1rsas\'e1gFi\'f3kTelepei>>\par)";
inline constexpr char16_t BranchItem[] = uR"(\tab <T\'e1rsas\'e1gFi\'f3kTelepe>\par )";
inline constexpr char16_t BranchPlaceholder[] = uR"(<T\'e1rsas\'e1gFi\'f3kTelepe>)";

inline constexpr char16_t MainActivityPlaceholder[] = uR"(<F\'f5tev\'e9kenys\'e9g>)";
inline constexpr char16_t OtherActivitiesLine[] = uR"(<<Egy\'e9bTev\'e9kenys\'e9giK\'f6r\'f6k>>\par)";
inline constexpr char16_t OtherActivityItem[] = uR"(\tab <Egy\'e9bTev\'e9kenys\'e9giK\'f6r>\par )";
inline constexpr char16_t OtherActivityPlaceholder[] = uR"(<Egy\'e9bTev\'e9kenys\'e9giK\'f6r>)";

// The second alternative contains the placeholder that DurationFills replaces. The choice has to
// be marked first, while the text still reads as written here.
inline constexpr TSzmChoice DurationChoices[] = {
    {u"Érték", u"határozatlan", uR"(a) \i0 hat\'e1rozatlan)"},
    {u"Érték", u"határozott", uR"(b) \i0 hat\'e1rozott, <M\'fbk\'f6d\'e9sId\'f5tartama>-ig)"},
};
inline constexpr TSzmFill DurationFills[] = {
    {uR"(<M\'fbk\'f6d\'e9sId\'f5tartama>)", u"BefejezésIdeje", ValueOr, Dots(76)},
};

inline constexpr char16_t SoleSignatoriesLine[] = uR"(\tab <<\'d6n\'e1ll\'f3C\'e9gjegyz\'e9sreJogosultak>>\par)";
inline constexpr char16_t SoleSignatoryItem[] = uR"(\tab N\'e9v: <\'d6n\'e1ll\'f3C\'e9gjegyz\'e9sreJogosult>\par )";
inline constexpr TSzmFill SoleSignatoryFills[] = {
    {uR"(<\'d6n\'e1ll\'f3C\'e9gjegyz\'e9sreJogosult>)", u"Név", ValueOrTab},
};
inline constexpr char16_t JointSignatoriesLine[] =
    uR"(\i\tab\i0 <<Egy\'fcttesC\'e9gjegyz\'e9siJoggalRendelkez\'f5k>>\par)";
// An RTF hex escape takes exactly two digits, so in \'f51 the escape is \'f5 and the 1 is an
// ordinary character: the number that tells the two signatories apart.
inline constexpr char16_t JointSignatory1[] = uR"(<Egy\'fcttesC\'e9gjegyz\'e9siJoggalRendelkez\'f51>)";
inline constexpr char16_t JointSignatory2[] = uR"(<Egy\'fcttesC\'e9gjegyz\'e9siJoggalRendelkez\'f52>)";

inline constexpr TSzmChoice AuditorChoices[] = {
    {u"ÁllandóKönyvvizsgáló", u"működik.", uR"(a) \i0 m\'fbk\'f6dik.)"},
    {u"ÁllandóKönyvvizsgáló", u"nem működik.", uR"(b) \i0 nem m\'fbk\'f6dik.)"},
};
inline constexpr TSzmFill AuditorFills[] = {
    {uR"(<K\'f6nyvvizsg\'e1l\'f3Neve>)", u"Személymutató/Név", ValueOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3Lakc\'edme>)", u"Személymutató/Lakóhely/TagoltCím", AddressOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3Nyilv\'e1ntart\'e1siSz\'e1ma>)", u"KamaraiNyilvántartásiSzám", ValueOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3C\'e9gNeve>)", u"Cégmutató/CégAzonosító/Név", ValueOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3C\'e9gjegyz\'e9kSz\'e1ma>)", u"Cégmutató/CégAzonosító/Cégjegyzékszám", ValueOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3Sz\'e9khelye>)", u"Cégmutató/CégAzonosító/TagoltCím", AddressOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3Felel\'f5sSzem\'e9lyNeve>)", u"SzemélyiFelelős/Személymutató/Név", ValueOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3Felel\'f5sSzem\'e9lyNyilv\'e1ntart\'e1siSz\'e1ma>)",
     u"SzemélyiFelelős/KamaraiNyilvántartásiSzám", ValueOrTab},
    {uR"(<K\'f6nyvvizsg\'e1l\'f3Felel\'f5sSzem\'e9lyLakc\'edme>)", u"SzemélyiFelelős/Személymutató/Lakóhely/TagoltCím",
     AddressOrTab},
    {uR"(<HelyettesK\'f6nyvvizsg\'e1l\'f3Neve>)", u"Helyettes/Személymutató/Név", ValueOrTab},
    {uR"(<HelyettesK\'f6nyvvizsg\'e1l\'f3Lakc\'edme>)", u"Helyettes/Személymutató/Lakóhely/TagoltCím", AddressOrTab},
    {uR"(<HelyettesK\'f6nyvvizsg\'e1l\'f3Megb\'edz\'e1sKezdete>)", u"MegbízásKezdete", ValueOrTab},
    {uR"(<HelyettesK\'f6nyvvizsg\'e1l\'f3Megb\'edz\'e1sLej\'e1rata>)", u"MegbízásVége", ValueOrTab},
};

inline constexpr TSzmChoice ProcuristChoices[] = {
    {u"Érték", u"sor kerülhet.", uR"(a) \i0 sor ker\'fclhet.)"},
    {u"Érték", u"nem kerülhet sor.", uR"(b) \i0 nem ker\'fclhet sor.)"},
};
inline constexpr char16_t ProcuristsLine[] = uR"(\tab <<C\'e9gvezet\'f5k>>\par)";
// The text comes from the code, so its three placeholders and those in ProcuristFills have to be
// changed together; no template needs to follow. The last \par adds an empty paragraph between one
// procurist and the next.
inline constexpr char16_t ProcuristItem[] = uR"(\tab N\'e9v: <C\'e9gvezet\'f5Neve>\par)"
                                            u"\r\n" uR"(\tab Lakc\'edm: <C\'e9gvezet\'f5Lakc\'edme>\par)"
                                            u"\r\n" uR"(\tab Kinevez\'e9s kezd\'f5 id\'f5pontja: <C\'e9gvezet\'f5Kinevez\'e9sId\'f5pontja>\par)"
                                            u"\r\n" uR"(\par)" u"\r\n";
inline constexpr TSzmFill ProcuristFills[] = {
    {uR"(<C\'e9gvezet\'f5Neve>)", u"Személymutató/Név", ValueOrTab},
    {uR"(<C\'e9gvezet\'f5Lakc\'edme>)", u"Személymutató/Lakóhely/TagoltCím", AddressOrTab},
    {uR"(<C\'e9gvezet\'f5Kinevez\'e9sId\'f5pontja>)", u"KinevezésIdőpontja", ValueOrTab},
};
inline constexpr TSzmChoice ProcuristRepresentationChoices[] = {
    {u"ÁltalánosKépviseletiJog", u"biztosíthat.", uR"(a) \i0 biztos\'edthat.)"},
    {u"ÁltalánosKépviseletiJog", u"nem biztosíthat.", uR"(b) \i0 nem biztos\'edthat.)"},
};

// The signature items of the final provisions.
inline constexpr char16_t SzmSignatureItem[] = uR"(\par\tab\tab\par\tab N\'e9v: <Al\'e1\'edr\'f3Neve>\par)" u"\r\n";
// The same placeholder that stands in SzmSignatureItem, kept separately so that it can be replaced
// in each copy. If the two spellings differed, the name would not be found.
inline constexpr char16_t SzmSignerName[] = uR"(<Al\'e1\'edr\'f3Neve>)";

inline constexpr char16_t JogiKépviselőNeve[] = uR"(<JogiK\'e9pvisel\'f5Neve>)";
inline constexpr char16_t JogiKépviselőKASZ[] = uR"(<JogiK\'e9pvisel\'f5KASZ>)";

// The text of a table's strings, for the template-contract lists.
template<std::size_t N>
void AddSzmStrings(TSzmTemplateStrings &S, const TSzmFill (&Rows)[N])
{
    // The array is taken by reference, so its length is deduced and the table is added whole. A
    // part of a table does not fit this parameter; a single row has to be appended by hand, as the
    // Kft list does with ShareFills[0]. Entries are only appended, and repeated ones are kept.
    for (const TSzmFill &r : Rows)
        S.Placeholders.append(QString::fromUtf16(r.Placeholder));
}
// Chosen by the row type: choices go to Alternatives, while the overload above sends fills to
// Placeholders. Only the text searched for is listed, not the stored value that selects it.
template<std::size_t N>
void AddSzmStrings(TSzmTemplateStrings &S, const TSzmChoice (&Rows)[N])
{
    for (const TSzmChoice &r : Rows)
        S.Alternatives.append(QString::fromUtf16(r.Alternative));
}
inline void AddSzmSentence(TSzmTemplateStrings &S, const TSzmSentence &Row)
{
    // Takes the wording as the template has it before a choice is made; the underlined versions
    // appear only in the finished document, so they are not listed.
    S.Sentences.append(QString::fromUtf16(Row.Sentence));
}
// What every full template holds of the common clauses (the auditor choice only the Zrt,
// the procurist's representation choice only the Kft).
void AddSzmCommonStrings(TSzmTemplateStrings &S);

// Each form's strings: its full template and its sub-templates.
QList<TSzmTemplateStrings> BtSzmStrings();
QList<TSzmTemplateStrings> KftSzmStrings();
QList<TSzmTemplateStrings> EKftSzmStrings();
QList<TSzmTemplateStrings> ZrtSzmStrings();

} // namespace tv::templates
