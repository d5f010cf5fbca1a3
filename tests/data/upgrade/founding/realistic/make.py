#!/usr/bin/env python3
"""Writes the realistic founding documents of every type as each listed older version
saved them: one filled document per type, every chapter present, in the form of the
version. The Kft and the single-member Kft up to 4.25.1 are in their old form. Run once;
the files are committed.

Usage: python3 make.py   (writes next to itself)
"""

import pathlib

HERE = pathlib.Path(__file__).resolve().parent
VERSIONS = ["4.24.3", "4.24.4", "4.24.5", "4.25.1", "4.25.2", "4.25.3", "4.26.1"]
OLD_FORM = {"4.24.3", "4.24.4", "4.24.5", "4.25.1"}
NS = ('xmlns="http://schema.e-cegjegyzek.hu/schema/szerzodes_minta/szerzodes_minta-20250301#" '
      'xmlns:tc="http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/common/complex/tagoltCim-20210101#" '
      'xmlns:pn="http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/common/basic/penznem-20210101#" '
      'xmlns:nysz="http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/common/simple/nyilvantartasiSzam-20210401.xsd#" '
      'xmlns:cgjsz="http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/common/basic/cegjegyzekszam-20210101#"')


def E(name, *children):
    body = "".join(children)
    return f"<{name}>{body}</{name}>" if body else f"<{name}/>"


def addr(name, city, zip_code, street, number):
    return E(name, E("tc:TagoltCím", E("tc:Irsz", zip_code), E("tc:Hely", city), E("tc:Terület", street),
                     E("tc:Jelleg", "utca"), E("tc:Hsz", number)))


def money(name, amount, words):
    return E(name, E("Számmal", amount), E("Betűvel", words), E("pn:Pénznem", "HUF"))


def person(name, city="Budapest", zip_code="1052", street="Petőfi", number="3."):
    return E("Név", name) + addr("Lakcím", city, zip_code, street, number)


def natural(name, *rest):
    return E("TermészetesSzemély", person(name, *rest))


def firm(title, number, city, rep):
    return E("Cégmutató", E("Elnevezés", title), E("cgjsz:Cégjegyzékszám", number),
             addr("Székhely", city, "9021", "Baross", "12."), E("KépviseletreJogosult", person(rep, city, "9021")))


def term(start, end=None, kind=None):
    ideje = E("MegbízatásIdeje", E("MegbízatásKezdete", start),
              E("MegbízatásLejárta", end) if end else E("Határozatlan", "true"))
    return (E("MegbízatásTípusa", kind) if kind else "") + ideje


def general(name, short, vhi=False):
    parts = [E("Cégnév", name), addr("Székhely", "Budapest", "1011", "Fő", "1."),
             E("KözpontiÜgyintézésHelye", E("MegegyezikASzekhellyel", "true")),
             E("CégTelephelyek", addr("Telephely", "Eger", "3300", "Széchenyi", "5."))]
    parts.append(E("CégFióktelepek", E("Fióktelep", E("Név", "Győri fióktelep"),
                                       addr("Cím", "Győr", "9021", "Baross", "7."))))
    if not vhi:
        parts.append(E("CégRövidNeve", short))
    return E("ÁltalánosAdatok", *parts)


def activities():
    return E("TevékenységiKörök", E("Főtevékenység", "Számviteli, könyvvizsgálói, adószakértői tevékenység"),
             E("TovábbiTevékenység", "Jogi tevékenység"), E("TovábbiTevékenység", "Építészmérnöki tevékenység"))


DURATION = E("MűködésIdőtartama", E("Határozatlan", "true"))
PUBLICATION = E("KözleményHelye", "Cégközlöny")
SIGNED = E("Kelt", E("Hely", "Budapest"), E("Dátum", "2025-03-10"))
COUNTERSIGNED = E("Ellenjegyzés", "Ellenjegyzem: dr. Varga Mária ügyvéd, Budapest, 2025. március 10.")


def additional_payment():
    return E("Pótbefizetés", money("LegmagasabbÖsszeg", "500000", "ötszázezer"),
             E("Gyakoriság", E("ÜzletiÉvenként", "2")))


def managers_group():
    return E("Cégvezetők", E("Cégvezető", person("Tóth Ede", "Pécs", "7621", "Király", "9."),
                             E("KinevezésIdőpontja", "2025-03-10")))


def managers_group_rights():
    return E("Cégvezetők", E("Cégvezető", person("Tóth Ede", "Pécs", "7621", "Király", "9."),
                             E("KinevezésIdőpontja", "2025-03-10")),
             E("ÁltalánosKépviseletiJogBiztosítható", "false"))


def joint_signing():
    return E("EgyüttesKépviselet", E("Együttes", E("Név", "Tóth Ede"), E("Név", "Kiss Péter")))


def board(with_type):
    kind = "MegbízásiJogviszony" if with_type else None
    members = [("Szabó Ida", "Vác", "2600"), ("Fehér Ákos", "Szolnok", "5000"), ("Lakatos Judit", "Eger", "3300")]
    return E("FelügyelőBizottság", *[
        E("FelügyelőBizottságiTag", natural(n, c, z, "Kossuth", "2."),
          E("Megbízatás", term("2025-03-10", "2030-03-09", kind)))
        for n, c, z in members])


def auditor():
    return E("Könyvvizsgáló",
             E("Cégmutató", E("Elnevezés", "Audit Pont Kft."), E("cgjsz:Cégjegyzékszám", "0109654321"),
               addr("Székhely", "Budapest", "1137", "Pozsonyi", "20."),
               E("FelelősSzemély", person("Fekete Gábor", "Budapest", "1137", "Pozsonyi", "20."),
                 E("KamaraiNyilvántartásiSzám", "005123"))),
             E("MegbízatásKezdete", "2025-03-10"), E("MegbízatásVége", "2028-05-31"))


def kft_member(person_xml, amount, words, share, votes, cash=True, noncash=None):
    contribution = [money("Összeg", amount, words)]
    if cash:
        contribution.append(E("PénzbeliVagyoniBetét", money("Összeg", amount, words),
                              money("BejegyzésigSzolgáltatandóÖsszeg", amount, words),
                              E("BefizetésHelye", "PénzforgalmiSzámla")))
    if noncash:
        contribution.append(noncash)
    return E("Tag", E("SzemélyAdatok", person_xml), E("TörzsBetét", *contribution),
             E("Üzletrész", E("ÜzletrészMértéke", share)), E("Részesedés", E("Arány", share)),
             E("Szavazat", E("SzavazatSzám", votes), E("SzavazatiArány", share)))


def kft_noncash(name, amount, words, until=None):
    handover = E("Dátumig", until) if until else E("Alapításkor", "true")
    return E("NemPénzbeliVagyoniHozzájárulás", E("Megnevezés", name), money("Érték", amount, words),
             E("RendelkezésreBocsátás", handover))


def joint_shares():
    return E("KözösÜzletrész", E("Üzletrész", E("ÜzletrészMértéke", "10"),
                                 E("Jogosultak", E("TagNév", "Kiss Péter"), E("TagNév", "Nagy Éva")),
                                 E("KözösKépviselő", person("Kiss Péter", "Szeged", "6720", "Kárász", "4."))))


def share_transfer():
    return E("ÜzletrészÁtruházás", E("ElővásárlásiJog", "true"),
             E("KívülállóraÁtruházáshozBelegyezésSzükséges", "true"), E("EgyébJogcímenÁtruházható", "false"))


def profit(single=False):
    parts = [E("OsztalékelőlegrőlÜgyvezetésHatározhat", "true")]
    if not single:
        parts.append(E("OsztalékraJogosult", E("DöntéskorTagságiJog", "true")))
    return E("NyereségFelosztás", *parts)


def meeting_base(outside="true"):
    return (E("DöntéshozatalGyűlésenKivülIs", outside), E("Összehívás", E("ÉventeEgyszer", "true")),
            E("Helyszín", E("Székhely", "true")))


def kft_manager(name, city):
    return E("Ügyvezető", natural(name, city), E("Megbízatás", term("2025-03-10", None, "MegbízásiJogviszony")),
             E("KépviseletiJog", "Önálló"))


def kft():
    members = E("Tagok",
                kft_member(natural("Kiss Péter", "Szeged", "6720", "Kárász", "4."), "2000000", "kétmillió", "60", "60"),
                kft_member(firm("Tag Zrt.", "0110123456", "Győr", "Nagy Éva"), "1000000", "egymillió", "40", "40",
                           cash=False, noncash=kft_noncash("Gépkocsi", "1000000", "egymillió", "2025-06-30")))
    capital = E("Törzstőke", money("Összeg", "3000000", "hárommillió"),
                money("PénzbeliVagyoniBetétÖsszege", "2000000", "kétmillió"),
                E("NemPénzbeliVagyoniHozzájárulás", money("Összege", "1000000", "egymillió"), E("Aránya", "33.33")))
    return E("KftTársaságiSzerződés", general("Minta Építő Korlátolt Felelősségű Társaság", "Minta Építő Kft."),
             members, activities(), DURATION, capital, additional_payment(), joint_shares(), share_transfer(),
             profit(), E("TagGyűlés", *meeting_base(), E("MegismételtTaggyűlésNapja", "Aznap")),
             E("ÜgyvezetésKépviselet", kft_manager("Kiss Péter", "Szeged"), kft_manager("Nagy Éva", "Győr")),
             managers_group_rights(), joint_signing(), board(False), auditor(), PUBLICATION, SIGNED, COUNTERSIGNED)


def eszkft():
    founder = E("Alapító", E("SzemélyAdatok", natural("Kiss Péter", "Szeged", "6720", "Kárász", "4.")),
                E("TörzsBetét", money("Összeg", "3000000", "hárommillió"),
                  E("PénzbeliVagyoniBetét", money("Összeg", "3000000", "hárommillió"),
                    money("BejegyzésigSzolgáltatandóÖsszeg", "1500000", "egymillió-ötszázezer"),
                    E("FennmaradóÖsszegBefizetésiHatáridő", "2025-12-31"), E("BefizetésHelye", "HáziPénztár"))))
    capital = E("Törzstőke", money("Összeg", "3000000", "hárommillió"),
                money("PénzbeliVagyoniBetétÖsszege", "3000000", "hárommillió"))
    return E("ESzKftAlapítóOkirat", general("Egyszemélyes Minta Korlátolt Felelősségű Társaság", "Egyszemélyes Minta Kft."),
             founder, activities(), DURATION, capital, profit(single=True),
             E("ÜgyvezetésKépviselet", kft_manager("Kiss Péter", "Szeged")), managers_group_rights(), joint_signing(),
             board(False), auditor(), PUBLICATION, SIGNED, COUNTERSIGNED)


def partner(person_xml, amount, words, manages, date="2025-04-30"):
    parts = [E("SzemélyAdatok", person_xml),
             E("TörzsBetét", money("Összege", amount, words),
               E("PénzbeliVagyoniBetét", money("Összeg", amount, words), E("BefizetésHelye", "PénzforgalmiSzámla"),
                 E("RendelkezésreBocsátás", date))),
             E("SzavazatSzám", "1"), E("Részesedés", E("NyereségArány", "50"), E("VeszteségArány", "50"))]
    if manages:
        parts.append(E("Ügyvezetés", E("Megbízatás", term("2025-03-10")), E("Képviselet", "Önálló")))
    return E("Tag", *parts)


def partnership_tail(with_type):
    return (E("TagokGyűlése", *meeting_base("false")),
            E("ÜgyvezetésKépviselet", term("2025-03-10", None, "Munkaviszony")),
            joint_signing(), managers_group(), board(with_type), auditor(), PUBLICATION, SIGNED, COUNTERSIGNED)


def assets():
    return E("Vagyon", money("Összeg", "1000000", "egymillió"), money("PénzbeliVagyoniBetétÖsszege", "1000000", "egymillió"))


def bt(with_type):
    return E("BtTársaságiSzerződés", general("Minta és Társa Betéti Társaság", "Minta és Társa Bt."),
             E("Beltagok", partner(natural("Kiss Péter", "Szeged"), "600000", "hatszázezer", True)),
             E("Kültagok", partner(natural("Nagy Éva", "Győr"), "400000", "négyszázezer", False)),
             activities(), DURATION, assets(), additional_payment(), *partnership_tail(with_type))


def kkt(with_type):
    return E("KKTTársaságiSzerződés", general("Minta és Társa Közkereseti Társaság", "Minta és Társa Kkt."),
             E("Tagok", partner(natural("Kiss Péter", "Szeged"), "600000", "hatszázezer", True),
               partner(natural("Nagy Éva", "Győr"), "400000", "négyszázezer", True)),
             activities(), DURATION, assets(), additional_payment(), *partnership_tail(with_type))


def shareholder(person_xml, amount, words, shares, ratio):
    return E("Részvényes", E("SzemélyAdatok", person_xml),
             E("TörzsBetét", money("Összeg", amount, words),
               E("PénzbeliVagyoniBetét", money("Összeg", amount, words), money("BejegyzésigSzolgáltatandóÖsszeg", amount, words)),
               E("Részvények", number("PénzbeliVagyoniHozzájárulásUtán", shares, words_of(shares)),
                 number("NemPénzbeliVagyoniHozzájárulásUtán", "0", "nulla"),
                 number("Összesen", shares, words_of(shares)))),
             E("Részesedés", E("Arány", ratio)))


WORDS = {"0": "nulla", "300": "háromszáz", "200": "kétszáz", "500": "ötszáz"}


def words_of(n):
    return WORDS[n]


def number(name, n, words):
    return E(name, E("Számmal", n), E("Betűvel", words))


def shares_issue(single=False):
    parts = [number("Darabszám", "500", "ötszáz"), money("Névérték", "10000", "tízezer"),
             money("KibocsátásiÉrték", "10000", "tízezer"), E("Előállítása", "Dematerializált")]
    if single:
        parts += [number("PénzbeliVagyoniHozzájárulásUtán", "500", "ötszáz"),
                  number("NemPénzbeliVagyoniHozzájárulásUtán", "0", "nulla")]
    return E("Részvény", *parts)


def general_meeting():
    return E("Közgyűlés", *meeting_base(), E("MegismételtKözgyűlésNapja", "Aznap"), E("ElektronikusMeghívó", "true"))


def zrt_management():
    return E("ÜgyvezetésKépviselet", E("Vezérigazgató", person("Kiss Péter", "Szeged"),
                                       E("Megbízatás", term("2025-03-10", "2030-03-09", "Munkaviszony"))))


def zrt(with_type):
    return E("ZrtAlapszabály", general("Minta Zártkörűen Működő Részvénytársaság", "Minta Zrt."),
             E("Részvényesek", shareholder(natural("Kiss Péter", "Szeged"), "3000000", "hárommillió", "300", "60"),
               shareholder(firm("Tag Kft.", "0109111111", "Győr", "Nagy Éva"), "2000000", "kétmillió", "200", "40")),
             activities(), DURATION,
             E("AlapTőke", money("Összeg", "5000000", "ötmillió"), money("PénzbeliVagyoniBetétÖsszege", "5000000", "ötmillió")),
             shares_issue(), additional_payment(),
             E("RészvényÁtruházás", E("MegtagadásOka", "A részvényt versenytárs szerezné meg."),
               E("MegtagadásOka", "A részvényes külföldi személy lenne.")),
             profit(), general_meeting(), zrt_management(), managers_group_rights(), joint_signing(), board(with_type),
             auditor(), PUBLICATION, SIGNED, COUNTERSIGNED)


def eszzrt(with_type):
    return E("EszZrtAlapszabály", general("Egyszemélyes Minta Zártkörűen Működő Részvénytársaság", "Egyszemélyes Minta Zrt."),
             E("Részvényes", E("SzemélyAdatok", natural("Kiss Péter", "Szeged"))), activities(), DURATION,
             E("AlapTőke", money("Összeg", "5000000", "ötmillió"),
               E("PénzbeliVagyoniHozzájárulás", money("Összeg", "5000000", "ötmillió"),
                 money("BejegyzésigSzolgáltatandóÖsszeg", "5000000", "ötmillió"))),
             shares_issue(single=True), profit(single=True), zrt_management(), managers_group_rights(), joint_signing(),
             board(with_type), auditor(), PUBLICATION, SIGNED, COUNTERSIGNED)


def sole(with_type):
    return E("EgyéniCégAlapítóOkirat", general("Kiss Péter Egyéni Cég", "Kiss Péter e.c."),
             E("Tag", E("SzemélyAdatok", natural("Kiss Péter", "Szeged"), E("AnyjaNeve", "Fodor Ilona"),
                                E("nysz:NyilvántartásiSzám", "56781234"))),
             activities(), DURATION,
             E("Tőke", money("Összeg", "1000000", "egymillió"), money("PénzbeliVagyoniBetétÖsszege", "1000000", "egymillió")),
             E("NyereségFelosztás", E("OsztalékelőlegrőlÜgyvezetésHatározhat", "false")),
             E("ÜgyvezetésKépviselet", E("Ügyvezető", natural("Nagy Éva", "Győr"),
                                         E("Megbízatás", term("2025-03-10", None, "Munkaviszony")),
                                         E("KépviseletiJog", "Önálló"))),
             managers_group(), joint_signing(), board(with_type), auditor(), SIGNED, COUNTERSIGNED)


def bailiff(name, city):
    return E("SzemélyAdatok", natural(name, city), E("SzolgálatiHely", "Fővárosi Törvényszék"),
             addr("HivatalCíme", "Budapest", "1055", "Markó", "16."))


def bailiff_contribution(amount, words):
    return E("TörzsBetét", money("Összeg", amount, words),
             E("PénzbeliVagyoniBetét", money("Összeg", amount, words), money("BejegyzésigSzolgáltatandóÖsszeg", amount, words),
               E("BefizetésHelye", "PénzforgalmiSzámla")))


def bailiff_capital():
    return E("Törzstőke", money("Összeg", "3000000", "hárommillió"),
             money("PénzbeliVagyoniBetétÖsszege", "3000000", "hárommillió"))


def office_head():
    return E("Irodavezető", person("Kiss Péter", "Szeged"), addr("HivataliHelyiség", "Budapest", "1055", "Markó", "16."),
             term("2025-03-10"), E("KépviseletiJog", "Önálló"))


def vi(with_type):
    def member(name, city, amount, words, share):
        return E("Tag", bailiff(name, city), bailiff_contribution(amount, words),
                 E("Szavazat", E("SzavazatSzám", share), E("SzavazatiArány", share)),
                 E("Üzletrész", E("ÜzletrészMértéke", share)), E("Részesedés", E("Arány", share)))
    return E("VégrehajtóiIrodaAlapítóOkirat", general("Budapesti Végrehajtói Iroda", "BVI", vhi=True),
             E("Tagok", member("Kiss Péter", "Szeged", "1500000", "egymillió-ötszázezer", "50"),
               member("Nagy Éva", "Győr", "1500000", "egymillió-ötszázezer", "50")),
             E("Főtevékenység", "Jogi tevékenység"), bailiff_capital(), additional_payment(), joint_shares(),
             share_transfer(), profit(),
             E("TagGyűlés", *meeting_base(), E("MegismételtTaggyűlésNapja", "Min3Max15NappalKésőbb"),
               money("Értékhatár", "2000000", "kétmillió")),
             E("ÜgyvezetésKépviselet", office_head()), managers_group(), joint_signing(), board(with_type), auditor(),
             SIGNED, COUNTERSIGNED)


def evi(with_type):
    return E("EszVégrehajtóiIrodaAlapítóOkirat", general("Egyszemélyes Budapesti Végrehajtói Iroda", "EBVI", vhi=True),
             E("Alapító", bailiff("Kiss Péter", "Szeged"), bailiff_contribution("3000000", "hárommillió")),
             E("Főtevékenység", "Jogi tevékenység"), bailiff_capital(), profit(single=True),
             E("ÜgyvezetésKépviselet", E("MegbízatásKezdete", "2025-03-10")), managers_group(), board(with_type),
             auditor(), SIGNED, COUNTERSIGNED)


# --- the old form of the limited companies, up to 4.25.1 ---------------------------------

def old_kft_like(xml, single, version, decision="TaggyűlésTartásávalÉsÍrásbeliDöntéshozatallal"):
    r = xml
    if single:
        r = r.replace("<ESzKftAlapítóOkirat>", "<EgyszemélyesKftAlapítóOkirat>").replace(
            "</ESzKftAlapítóOkirat>", "</EgyszemélyesKftAlapítóOkirat>")
    # The capital chapter and its total.
    r = r.replace("<Törzstőke><Összeg>", "<TörzsTőkeAdatok><TörzsTőkeÖsszege>", 1)
    head, _, tail = r.partition("<TörzsTőkeAdatok><TörzsTőkeÖsszege>")
    body, _, rest = tail.partition("</Törzstőke>")
    body = body.replace("</Összeg>", "</TörzsTőkeÖsszege>", 1)
    r = head + "<TörzsTőkeAdatok><TörzsTőkeÖsszege>" + body + "</TörzsTőkeAdatok>" + rest
    # Joint signing, with a sole signer beside the group.
    r = r.replace("<EgyüttesKépviselet>", "<Cégjegyzés><Önálló>Kiss Péter</Önálló>").replace(
        "</EgyüttesKépviselet>", "</Cégjegyzés>")
    # Activities as entries holding their names.
    for tag in ("Főtevékenység", "TovábbiTevékenység"):
        r = r.replace(f"<{tag}>", f"<{tag}><TevékenységiKörMegnevezés>").replace(
            f"</{tag}>", f"</TevékenységiKörMegnevezés></{tag}>")
    # Profit distribution.
    r = r.replace("OsztalékelőlegrőlÜgyvezetésHatározhat", "ÜgyvezetőOsztalékelőlegFizetésérőlHatározhat")
    r = r.replace("</ÜgyvezetőOsztalékelőlegFizetésérőlHatározhat>",
                  "</ÜgyvezetőOsztalékelőlegFizetésérőlHatározhat><TörzsbetétekArányában>true</TörzsbetétekArányában>", 1)
    # Managers' mandates unwrapped.
    manager_mandate = ("<Megbízatás><MegbízatásTípusa>MegbízásiJogviszony</MegbízatásTípusa><MegbízatásIdeje>"
                       "<MegbízatásKezdete>2025-03-10</MegbízatásKezdete><Határozatlan>true</Határozatlan>"
                       "</MegbízatásIdeje></Megbízatás>")
    r = r.replace(manager_mandate, manager_mandate[len("<Megbízatás>"):-len("</Megbízatás>")])
    # Company managers: the old refusal flag.
    r = r.replace("<Cégvezetők>", "<Cégvezetők><CégvezetőNemNevezhetőKi>false</CégvezetőNemNevezhetőKi>", 1)
    # Supervisory board: the old "no election" flag, members' terms unwrapped.
    r = r.replace("<FelügyelőBizottság>", "<FelügyelőBizottság><NincsVálasztás>false</NincsVálasztás>", 1)
    board_term = ("<Megbízatás><MegbízatásIdeje><MegbízatásKezdete>2025-03-10</MegbízatásKezdete>"
                  "<MegbízatásLejárta>2030-03-09</MegbízatásLejárta></MegbízatásIdeje></Megbízatás>")
    r = r.replace(board_term, board_term[len("<Megbízatás>"):-len("</Megbízatás>")])
    # The auditor's responsible person in three fields.
    responsible = ("<FelelősSzemély><Név>Fekete Gábor</Név><Lakcím>"
                   "<tc:TagoltCím><tc:Irsz>1137</tc:Irsz><tc:Hely>Budapest</tc:Hely><tc:Terület>Pozsonyi</tc:Terület>"
                   "<tc:Jelleg>utca</tc:Jelleg><tc:Hsz>20.</tc:Hsz></tc:TagoltCím></Lakcím>"
                   "<KamaraiNyilvántartásiSzám>005123</KamaraiNyilvántartásiSzám></FelelősSzemély>")
    assert responsible in r
    r = r.replace(responsible, "<FelelősSzemélyNév>Fekete Gábor</FelelősSzemélyNév>"
                  "<FelelősSzemélyKamaraiNyilvántartásiSzám>005123</FelelősSzemélyKamaraiNyilvántartásiSzám>"
                  "<FelelősSzemélyCím><tc:TagoltCím><tc:Irsz>1137</tc:Irsz><tc:Hely>Budapest</tc:Hely>"
                  "<tc:Terület>Pozsonyi</tc:Terület><tc:Jelleg>utca</tc:Jelleg><tc:Hsz>20.</tc:Hsz></tc:TagoltCím>"
                  "</FelelősSzemélyCím>")
    # Contributions: the old names of the amounts.
    r = r.replace("<TörzsBetét><Összeg>", "<TörzsBetét><TörzsBetétÖsszege>")
    r = fix_first_close(r, "<TörzsBetét><TörzsBetétÖsszege>", "</Összeg>", "</TörzsBetétÖsszege>")
    r = r.replace("<PénzbeliVagyoniBetét><Összeg>", "<PénzbeliVagyoniBetét><Összege>")
    r = fix_first_close(r, "<PénzbeliVagyoniBetét><Összege>", "</Összeg>", "</Összege>")
    r = r.replace("BejegyzésigSzolgáltatandóÖsszeg", "CégbejegyzésigSzolgáltatandóÖsszeg")
    if single:
        return r
    # Kft only: the non-cash item's handover, the members' own shares, the joint-share chapter.
    r = r.replace("<RendelkezésreBocsátás><Dátumig>2025-06-30</Dátumig></RendelkezésreBocsátás>",
                  "<RendelkezésreBocsájtásIdőpontja><CégbejegyzéstKövetőenDátumig>2025-06-30"
                  "</CégbejegyzéstKövetőenDátumig></RendelkezésreBocsájtásIdőpontja>")
    for share in ("60", "40"):
        r = r.replace(f"<Üzletrész><ÜzletrészMértéke>{share}</ÜzletrészMértéke></Üzletrész>",
                      f"<Üzletrész><ÖnállóÜzletrész><ÜzletrészMértéke>{share}</ÜzletrészMértéke></ÖnállóÜzletrész></Üzletrész>")
    joint = joint_shares()
    old_joint = joint.replace("<KözösÜzletrész><Üzletrész>", "<Üzletrész><KözösÜzletrész>").replace(
        "</Üzletrész></KözösÜzletrész>", "</KözösÜzletrész></Üzletrész>")
    if version == "4.24.3":
        old_joint = old_joint.replace("</KözösÜzletrész></Üzletrész>",
                                      "</KözösÜzletrész><TagokTörzsbetétjéhezIgazodik>false</TagokTörzsbetétjéhezIgazodik></Üzletrész>")
    r = r.replace(joint, old_joint)
    # Members' meeting: the decision mode as a choice, the repeated meeting's old value.
    r = r.replace("<TagGyűlés><DöntéshozatalGyűlésenKivülIs>true</DöntéshozatalGyűlésenKivülIs>",
                  f"<Taggyűlés><Döntéshozatal>{decision}</Döntéshozatal>")
    r = r.replace("<MegismételtTaggyűlésNapja>Aznap</MegismételtTaggyűlésNapja></TagGyűlés>",
                  "<MegismételtTaggyűlésNapja>TaggyűlésNapjánIs</MegismételtTaggyűlésNapja></Taggyűlés>")
    # Additional payments: the old flags.
    r = r.replace("</Gyakoriság></Pótbefizetés>",
                  "</Gyakoriság><NemÍrhatóElő>false</NemÍrhatóElő><TörzsbetétekArányában>true</TörzsbetétekArányában></Pótbefizetés>", 1)
    r = r.replace("KívülállóraÁtruházáshozBelegyezésSzükséges", "KívülállóraÁtruházáshozTaggyűlésBelegyezéseSzükséges")
    return r


def fix_first_close(text, opening, old_close, new_close):
    out, pos = [], 0
    while True:
        i = text.find(opening, pos)
        if i < 0:
            out.append(text[pos:])
            return "".join(out)
        j = text.find(old_close, i)
        out.append(text[pos:j] + new_close)
        pos = j + len(old_close)


def document(version, body):
    filler = E("NyomtatványkitöltőAdatok", E("CégMegnevezése", "Minta Iroda"), E("AlkalmazásNeve", "Tarvello"),
               E("AlkalmazásVerziója", version + ".0"), E("XmlGenerálásIdőpontja", "2025-03-10T09:15:00Z"))
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!--Generated by Tarvello {version}.0-->\n'
            f'<LétesítőOkirat {NS}>{filler}{body}</LétesítőOkirat>\n')


def main():
    types = {"bt": bt, "kkt": kkt, "zrt": zrt, "eszzrt": eszzrt, "ec": sole, "vi": vi, "evi": evi}
    for version in VERSIONS:
        # Supervisory-board members kept a mandate type until 4.25.2.
        with_type = version not in ("4.25.3", "4.26.1")
        for name, make in types.items():
            (HERE / f"{name}-{version}.xml").write_text(document(version, make(with_type)), encoding="utf-8")
        for name, make, single in (("kft", kft, False), ("eszkft", eszkft, True)):
            body = make()
            if version in OLD_FORM:
                body = old_kft_like(body, single, version)
            elif version == "4.25.2":
                body = body.replace("<MegbízatásIdeje><MegbízatásKezdete>2025-03-10</MegbízatásKezdete>"
                                    "<MegbízatásLejárta>2030-03-09</MegbízatásLejárta>",
                                    "<MegbízatásTípusa>MegbízásiJogviszony</MegbízatásTípusa><MegbízatásIdeje>"
                                    "<MegbízatásKezdete>2025-03-10</MegbízatásKezdete>"
                                    "<MegbízatásLejárta>2030-03-09</MegbízatásLejárta>")
            (HERE / f"{name}-{version}.xml").write_text(document(version, body), encoding="utf-8")
    # A decision mode the chain cannot read leaves the new flag empty.
    (HERE / "kft-4.25.1-other-decision.xml").write_text(
        document("4.25.1", old_kft_like(kft(), False, "4.25.1", decision="Egyéb")), encoding="utf-8")


if __name__ == "__main__":
    main()
