/*
 * Reads the registration number, form code and general entry from the extract, then fills the
 * request under the target's root. The general data has to be converted before the data sheet,
 * because the sheet takes the name and seat address from the request's converted sections, not
 * from the extract. The firm-dependent data follows, then the final form code is set, and the
 * normalizing passes run last over what was copied. Failures travel as exceptions, which
 * ConvertCompanyExtract turns into a false result.
 */
#include "request/OnlineConverter.h"

#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"
#include "request/OConvertFirmDependentData.h"
#include "request/OConvertGeneralData.h"
#include "request/OConvertTypes.h"

namespace tv::request {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString sCégjegyzék = u"Cégjegyzék"_s;
const QString sKiadmány = u"Kiadmány"_s;
const QString sCégformátólFüggetlenAdatok = u"CégformátólFüggetlenAdatok"_s;
const QString sCégformátólFüggőAdatok = u"CégformátólFüggőAdatok"_s;
const QString sÁltalánosAdatok = u"ÁltalánosAdatok"_s;
const QString sRtMűködésiMód = u"RtMűködésiMód"_s;
const QString sAlrovat = u"Alrovat"_s;
const QString sÁllapot = u"állapot"_s;
const QString sHatályos = u"Hatályos"_s;
const QString sZárt = u"Zárt"_s;
const QString sNyilvános = u"Nyilvános"_s;
const QString sAcégjegyzékszám = u"cégjegyzékszám"_s;
const QString sACégforma = u"Cégforma"_s;
const QString sNyomtatvány = u"Nyomtatvány"_s;
const QString sVáltozásbejegyzésiKérelem = u"VáltozásbejegyzésiKérelem"_s;
const QString sAdatlap = u"Adatlap"_s;
const QString sCégjegyzékszám = u"Cégjegyzékszám"_s;
const QString sNév = u"Név"_s;
const QString sCégnév = u"Cégnév"_s;
const QString sCégSzékhelye = u"CégSzékhelye"_s;
const QString sTagoltCím = u"TagoltCím"_s;
const QString sÖsszetettCím = u"ÖsszetettCím"_s;
const QString sNoAddress = u"Konverziós hiba: nem található a címadat"_s;
const QString sCode10 = u"10"_s;

// The last child whose status is current, scanning from the end; null when none is.
IXMLNode LastCurrentChild(const IXMLNode &section)
{
    // An element without the status attribute does not count as current here, although
    // RemoveNonCurrentEntries keeps such entries.
    for (IXMLNode child = section.LastChild(); child; child = child.PreviousSibling())
        if (child.NodeType() == ntElement && child.Attribute(sÁllapot) == sHatályos)
            return child;
    return {};
}

} // namespace

// Suffix is extended, not replaced: a caller passing "10" gets "10/Z" or "10/Ny" back. When the
// mode element is missing, ChildOf appends an empty one to the extract, and no current entry is
// found.
void GetRtOperatingModeSuffix(const IXMLNode &Kiadmány, QString &Suffix)
{
    const IXMLNode mode = ChildOf(ChildOf(Kiadmány, sCégformátólFüggőAdatok), sRtMűködésiMód);
    const IXMLNode current = LastCurrentChild(mode);
    if (!current)
        return;
    if (current.NodeName() == sAlrovat && HasChild(current, sZárt))
        Suffix += u"/Z"_s;
    else if (HasChild(current, sNyilvános))
        Suffix += u"/Ny"_s;
}

void FillConvertedDataSheet(const IXMLNode &Request, const QString &RegistrationNumber)
{
    const IXMLNode adatlap = ChildOf(Request, sAdatlap);
    // Both elements are appended before the address so that they precede it; their texts are set
    // only after the address check has passed.
    const IXMLNode number = adatlap.AddChild(sCégjegyzékszám);
    const IXMLNode name = adatlap.AddChild(sNév);

    const IXMLNode general = ChildOf(Request, sÁltalánosAdatok);
    QString companyName;
    if (const IXMLNode section = HasChild(general, sCégnév))
        companyName = ChildOf(ChildOf(section, sAlrovat), sNév).Text();

    // A request without a seat section passes silently; only a section whose entry has no address
    // raises.
    if (const IXMLNode seat = HasChild(general, sCégSzékhelye)) {
        const IXMLNode entry = ChildOf(seat, sAlrovat);
        bool found = false;
        const IXMLNodeList children = entry.ChildNodes();
        const int count = children.Count();
        for (int i = 0; i < count; ++i) {
            const IXMLNode child = children.Get(i);
            if (child.NodeName() == sTagoltCím) {
                CopyNodeAs(child, adatlap);
                found = true;
            } else if (child.NodeName() == sÖsszetettCím) {
                // Only the copy in the data sheet is split here; the seat entry keeps its
                // composite address until the passes at the end of ConvertCompanyExtract.
                ConvertCompositeAddress(CopyNodeAs(child, adatlap));
                found = true;
            }
        }
        if (!found)
            throw Exception(sNoAddress);
    }

    number.SetText(RegistrationNumber);
    name.SetText(companyName);
}

bool ConvertCompanyExtract(const IXMLDocument &Extract, const IXMLDocument &Target)
{
    // What was already written into Target stays there when a later step fails.
    try {
        const IXMLNode root = Extract.DocumentElement();
        if (!root || root.NodeName() != sCégjegyzék)
            throw Exception(QString());
        const IXMLNode kiadmány = ChildOf(root, sKiadmány);
        const IXMLNode general = ChildOf(ChildOf(kiadmány, sCégformátólFüggetlenAdatok), sÁltalánosAdatok);

        // Only an extract whose general entry is still in force describes a company.
        const IXMLNode current = LastCurrentChild(general);
        if (!current || current.NodeName() != sAlrovat)
            throw Exception(QString());

        const QString number = kiadmány.Attribute(sAcégjegyzékszám);
        // Takes two characters from the third on: a number starting "0110" gives "10". A shorter
        // number does not fail here, it gives a shorter or empty code.
        QString code = number.mid(2, 2);
        if (code == sCode10)
            GetRtOperatingModeSuffix(kiadmány, code);

        const IXMLNode form = Target.DocumentElement();
        if (!form || form.NodeName() != sNyomtatvány)
            throw Exception(QString());
        const IXMLNode request = ChildOf(form, sVáltozásbejegyzésiKérelem);
        request.SetAttribute(sAcégjegyzékszám, number);
        // Provisional value, overwritten once both converters have run.
        request.SetAttribute(sACégforma, code);
        request.AddChild(sAdatlap);

        ConvertGeneralData(kiadmány, request);
        FillConvertedDataSheet(request, number);
        ConvertFirmDependentData(kiadmány, request);

        request.SetAttribute(sACégforma, GetCompanyFormCodeAsking(Target));

        NormalizePersonIndexes(form);
        NormalizePositions(form);
        NormalizeFirmIds(form);
        // Runs last, so it handles the composite addresses that the passes above left in place.
        ConvertCompositeAddresses(form);
        return true;
    } catch (const Exception &) {
        return false;
    }
}

} // namespace tv::request
