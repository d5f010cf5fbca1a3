/*
 * Sets up a four-box code input and looks up towns and districts for the code it is given.
 * ZipOrCountryChanged reads the country and code from their XML handlers, not from the controls,
 * so those nodes must be current when it is called. The linked controls are optional; without a
 * city control nothing happens.
 */
#include "core/editor/Utv4ZipNoHandler.h"

#include "core/editor/Utv4EditWithList.h"
#include "core/codelists/Utv4IrszDB.h"
#include "core/model/Utv4NodeHandler.h"

namespace tv {

TtvZipNoHandler::TtvZipNoHandler(QWidget *AOwner) : TFramedBoxes(AOwner)
{
    SetColCount(4);
}

void TtvZipNoHandler::Loaded()
{
    resize(ColCount() * DefaultColWidth() + 1, height());
    TFramedBoxes::Loaded();
}

TtvZipNoFiller::TtvZipNoFiller(QObject *AOwner) : QObject(AOwner) {}

namespace {

// A null widget gives false, so callers need no test of their own for an unset link.
bool CanFocus(QWidget *w)
{
    return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

void TtvZipNoFiller::ZipOrCountryChanged()
{
    if (!FCity)
        return;
    // Cleared before the checks, so a foreign country or an incomplete code leaves no towns of an
    // earlier code on offer.
    FCity->ClearLines();
    if (FCountryNode) {
        // An empty country counts as Hungary; "hu" passes as well.
        const QString country = FCountryNode->XMLNode().Text();
        if (!country.isEmpty() && country.toUpper() != QLatin1String("HU"))
            return;
    }
    if (!FZipNoNode)
        return;
    const QString code = FZipNoNode->XMLNode().Text();
    if (code.size() != 4)
        return;
    const QStringList towns = TownsOfZipNo(code);
    if (towns.isEmpty())
        return;
    // Only while the user types the code does it fill the fields and move the focus.
    const bool typing = FZipNoControl && FZipNoControl->hasFocus() && FChangesFocus;
    if (typing && FDistrict)
        FDistrict->SetText(QString());
    FCity->SetLines(towns);
    if (!typing)
        return;
    // A single town is certain and is written in; with several, the list drops down for the user
    // to choose.
    if (towns.size() == 1) {
        FCity->SetText(towns.first());
        if (FDistrict) {
            const QString district = DistrictOfZipNo(code);
            if (!district.isEmpty()) {
                FDistrict->SetText(district);
                if (CanFocus(FControlAfterAutofill))
                    FControlAfterAutofill->setFocus();
            } else if (CanFocus(FDistrict)) {
                FDistrict->setFocus();
            }
        }
    } else {
        if (CanFocus(FCity))
            FCity->setFocus();
        FCity->DropListDown();
    }
}

bool TtvZipNoFiller::IsZipNoInDB(const QString &ZipNo, const QString &Town)
{
    return IsKnownZipNo(ZipNo, Town);
}

void TtvZipNoFiller::LoadZipNoList(const QString &ResName)
{
    // Without the qualifier the name would find this member and call itself.
    tv::LoadZipNoList(ResName);
}

void TtvZipNoFiller::LoadDistList(const QString &ResName)
{
    tv::LoadDistList(ResName);
}

} // namespace tv
