// The table of rules: the checks of the founding-document classes that relate two of their
// children, or hold a text to a list, one row per class; each kind of rule is written once.
#include "founding/Utv4LOXMLBase.h"
#include "founding/Utv4LOXMLFelosztas.h"
#include "founding/Utv4LOXMLGyules.h"
#include "founding/Utv4LOXMLHozzajarulas.h"
#include "founding/Utv4LOXMLIdo.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding/Utv4LOXMLToke.h"
#include "founding/Utv4LOXMLVezetes.h"

#include <typeindex>
#include <unordered_map>

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

// One rule for one class. Kind decides which fields count: AtLeastOne and ExactlyOne use A, B and
// Message, while OneOf uses Values and leaves those three null.
struct TLORule
{
    // The exact class the rule is for. A class derived from it has a different type_index and does
    // not get the rule.
    std::type_index Class;
    TLORuleKind Kind;
    // Tells whether the first child has data. Taking the handler as its base type lets rows for
    // different classes share one struct.
    bool (*A)(TLOParentedNodeHandler *);
    bool (*B)(TLOParentedNodeHandler *);
    const char16_t *Message;
    const char16_t *Values[3]; // the third may be null
};

constexpr const char16_t *CashOrNonCashItems =
    u"A pénzbeli vagyoni betét vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező.";
constexpr const char16_t *CashOrNonCashContributions =
    u"A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező.";
constexpr const char16_t *CashOrNonCashCapital =
    u"A pénzbeli vagyoni betét vagy a nem pénzbeli vagyoni hozzájárulás megadása kötelező.";
constexpr const char16_t *EitherPerson = u"Vagy a természetes, vagy a nem természetes személy választandó.";

// Makes a rule that fails when neither child has data. The member pointers are template arguments,
// so each use instantiates its own LOHasData functions, whose addresses go into the row.
template<typename T, auto A, auto B>
TLORule AtLeastOne(const char16_t *Message)
{
    return {typeid(T), TLORuleKind::AtLeastOne, &LOHasData<A>, &LOHasData<B>, Message, {}};
}

// Takes the same arguments as AtLeastOne, but the rule also fails when both children have data.
template<typename T, auto A, auto B>
TLORule ExactlyOne(const char16_t *Message)
{
    return {typeid(T), TLORuleKind::ExactlyOne, &LOHasData<A>, &LOHasData<B>, Message, {}};
}

// Makes a rule on the handler's own text instead of its children. Leaving out the third value
// stores null there, which ApplyLORule reads as a list of two.
template<typename T>
TLORule OneOf(const char16_t *First, const char16_t *Second, const char16_t *Third = nullptr)
{
    return {typeid(T), TLORuleKind::OneOf, nullptr, nullptr, nullptr, {First, Second, Third}};
}

const std::unordered_map<std::type_index, TLORule> &Rules()
{
    // Built on the first call and constant from then on, so the pointers into it that RuleOf hands
    // out and remembers stay valid as long as the map lives.
    static const std::unordered_map<std::type_index, TLORule> rules = [] {
        const TLORule table[] = {
            AtLeastOne<TTörzsBetét, &TTörzsBetét::PénzbeliVagyoniBetét, &TTörzsBetét::NemPénzbeliVagyoniHozzájárulás>(
                CashOrNonCashItems),
            AtLeastOne<TETörzsBetét, &TETörzsBetét::PénzbeliVagyoniBetét, &TETörzsBetét::NemPénzbeliVagyoniHozzájárulás>(
                CashOrNonCashItems),
            AtLeastOne<TZrtVagyoniHozzájárulás, &TZrtVagyoniHozzájárulás::PénzbeliVagyoniBetét,
                       &TZrtVagyoniHozzájárulás::NemPénzbeliVagyoniHozzájárulás>(CashOrNonCashItems),
            AtLeastOne<TVagyoniHozzájárulás, &TVagyoniHozzájárulás::PénzbeliVagyoniBetét,
                       &TVagyoniHozzájárulás::NemPénzbeliVagyoniHozzájárulás>(CashOrNonCashContributions),
            AtLeastOne<TTörzsTőke, &TTörzsTőke::PénzbeliVagyoniBetétÖsszege, &TTörzsTőke::NemPénzbeliVagyoniHozzájárulás>(
                CashOrNonCashCapital),
            AtLeastOne<TVagyon, &TVagyon::PénzbeliVagyoniBetétÖsszege, &TVagyon::NemPénzbeliVagyoniHozzájárulás>(
                CashOrNonCashCapital),
            AtLeastOne<TAlapTőke, &TAlapTőke::PénzbeliVagyoniBetétÖsszege, &TAlapTőke::NemPénzbeliVagyoniHozzájárulás>(
                CashOrNonCashCapital),
            AtLeastOne<TECTőke, &TECTőke::PénzbeliVagyoniBetétÖsszege, &TECTőke::NemPénzbeliVagyoniHozzájárulás>(
                CashOrNonCashCapital),
            AtLeastOne<TEZRTAlapTőke, &TEZRTAlapTőke::PénzbeliVagyoniHozzájárulás,
                       &TEZRTAlapTőke::NemPénzbeliVagyoniHozzájárulás>(CashOrNonCashContributions),
            ExactlyOne<TRendelkezésreBocsátás, &TRendelkezésreBocsátás::Alapításkor, &TRendelkezésreBocsátás::Dátumig>(
                u"A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A két eset kizárja egymást."),
            ExactlyOne<TMűködésIdőtartama, &TMűködésIdőtartama::Határozatlan, &TMűködésIdőtartama::VégDátum>(
                u"A működés időtartama vagy határozatlan lehet, vagy végdátummal rendelkezhet."),
            ExactlyOne<TNemPénzbeliVagyoniHozzájárulásÉrtékelése, &TNemPénzbeliVagyoniHozzájárulásÉrtékelése::TermészetesSzemély,
                       &TNemPénzbeliVagyoniHozzájárulásÉrtékelése::Cégmutató>(EitherPerson),
            ExactlyOne<TKönyvvizsgáló, &TKönyvvizsgáló::TermészetesSzemély, &TKönyvvizsgáló::Cégmutató>(EitherPerson),
            ExactlyOne<TZRTÜgyvezetés, &TZRTÜgyvezetés::Vezérigazgató, &TZRTÜgyvezetés::Ügyvezető>(
                u"Vagy az ügyvezető(k) személye, vagy a vezérigazgató meghatározandó."),
            ExactlyOne<TECÜgyvezetés, &TECÜgyvezetés::Megbízatás, &TECÜgyvezetés::Ügyvezető>(
                u"Vagy magbízatás, vagy az ügyvezető(k) személye meghatározandó. A két eset kizárja egymást."),
            ExactlyOne<TECNyereségFelosztás, &TECNyereségFelosztás::OsztalékelőlegNemAdható,
                       &TECNyereségFelosztás::OsztalékelőlegrőlÜgyvezetésHatározhat>(
                u"Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés határozat meghatározható. "
                u"A két eset kizárja egymást."),
            OneOf<TBefizetésHelye>(u"PénzforgalmiSzámla", u"HáziPénztár"),
            OneOf<TRészvényElőállítása>(u"Nyomdai", u"Dematerializált"),
            OneOf<TKépviseletiJog>(u"Önálló", u"Együttes"),
            OneOf<TMegismételtTaggyűlésNapja>(u"Aznap", u"Max15NappalKésőbb", u"Min3Max15NappalKésőbb"),
            OneOf<TMegismételtKözgyűlésNapja>(u"Aznap", u"Max21NappalKésőbb", u"Min3Max21NappalKésőbb"),
        };
        std::unordered_map<std::type_index, TLORule> map;
        // The map keeps the first entry for a key, so a second row for the same class would be
        // dropped silently. A class that needs two checks cannot get them by adding a row.
        for (const TLORule &r : table)
            map.emplace(r.Class, r);
        return map;
    }();
    return rules;
}

// The rule of a class, or null, remembered by the address of its type_info: every
// handler's state computation asks, and hashing the mangled class name each time costs
// more than the rule. A class with two type_info objects merely gets two entries.
const TLORule *RuleOf(const std::type_info &Class)
{
    // Siblings are often of one class: the last answer is tried first.
    static const std::type_info *lastClass = nullptr;
    static const TLORule *lastRule = nullptr;
    // On the first call lastClass is null and cannot match. A null lastRule is a proper answer,
    // meaning that the class has no rule. These statics are used without a lock, so calls must not
    // overlap between threads.
    if (&Class == lastClass)
        return lastRule;
    static std::unordered_map<const std::type_info *, const TLORule *> byAddress;
    const auto found = byAddress.find(&Class);
    const TLORule *rule;
    if (found != byAddress.end()) {
        rule = found->second;
    } else {
        // Looked up by type_index, which compares types and not addresses, so a second type_info
        // object for the same class still finds the same rule.
        const auto &rules = Rules();
        const auto it = rules.find(std::type_index(Class));
        // A missing rule is stored as null, so a class without one is also searched for here just
        // once per type_info object.
        rule = it == rules.end() ? nullptr : &it->second;
        byAddress.emplace(&Class, rule);
    }
    lastClass = &Class;
    lastRule = rule;
    return rule;
}

} // namespace

// Checks the handler against the rule for its class and sets a value error if it fails. When the
// rule holds, nothing is changed: an error set earlier is not cleared here. Handler must not be
// null.
void ApplyLORule(TLOParentedNodeHandler *Handler)
{
    // The handler is polymorphic, so typeid gives the class of the actual object and not the base
    // type of the pointer.
    const TLORule *rule = RuleOf(typeid(*Handler));
    // The rule is looked up first, so ValueTestDue is asked only of handlers whose class has one.
    if (!rule || !Handler->ValueTestDue())
        return;
    const TLORule &r = *rule;
    switch (r.Kind) {
    case TLORuleKind::AtLeastOne:
        // For a TTörzsBetét, cash alone, non-cash alone or both will pass; only two empty children
        // give the error.
        if (!r.A(Handler) && !r.B(Handler))
            Handler->SetValueError(QStringView(r.Message).toString());
        break;
    case TLORuleKind::ExactlyOne:
        // Equal answers mean both or neither. For a TMűködésIdőtartama, indefinite plus an end
        // date gives true == true and fails, an empty element gives false == false and fails, and
        // an end date alone gives false == true and passes.
        if (r.A(Handler) == r.B(Handler))
            Handler->SetValueError(QStringView(r.Message).toString());
        break;
    case TLORuleKind::OneOf: {
        // The lists are built separately because a null third value would become an empty view and
        // so join the accepted values. Aznap and two others take the first branch;
        // PénzforgalmiSzámla and HáziPénztár take the second.
        const bool isOne = r.Values[2]
            ? TextIsOneOf(Handler, {QStringView(r.Values[0]), QStringView(r.Values[1]), QStringView(r.Values[2])})
            : TextIsOneOf(Handler, {QStringView(r.Values[0]), QStringView(r.Values[1])});
        if (!isOne)
            Handler->SetValueError(u"Hibás XML érték. Node: "_s + Handler->XMLNode().LocalName());
        break;
    }
    }
}

} // namespace tv::founding
