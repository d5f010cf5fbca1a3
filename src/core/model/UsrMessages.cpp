#include "core/model/UsrMessages.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace tv {

namespace {

// Stands in while no GUI service is installed: never blocks, takes the default.
class TLoggingMessageService final : public TMessageService
{
public:
    // Returning the default refuses the confirmations built on AskWarningYesNo and accepts those
    // whose default is Yes or OK, so changing a helper's default also changes what happens without
    // a GUI.
    int ShowMessageBox(const QString &caption, const QString &text, TMessageIcon, TMessageButtons,
                       int defaultButton) override
    {
        qWarning().noquote() << caption << ":" << text;
        return defaultButton;
    }
};

TLoggingMessageService LoggingService;
// Not owned: whoever installs a service keeps it alive until it is replaced or reset to null.
TMessageService *InstalledService = nullptr;

// The single way to the service; the caption and the order of the arguments are settled here for
// all helpers.
int Box(const QString &text, TMessageIcon icon, TMessageButtons buttons, int defaultButton)
{
    return MessageService()->ShowMessageBox(QStringLiteral("Tarvello"), text, icon, buttons, defaultButton);
}

} // namespace

TMessageService *MessageService()
{
    // Looked up again for each message, so a newly installed service takes effect with the next
    // box.
    return InstalledService ? InstalledService : &LoggingService;
}

void SetMessageService(TMessageService *service)
{
    InstalledService = service;
}

// Records the call first, then uses up one prepared answer, or returns the default when none is
// left. Boxes with only an OK button use up an answer too, so a prepared list needs an entry for
// each box shown, in order.
int TRecordingMessageService::ShowMessageBox(const QString &caption, const QString &text, TMessageIcon icon,
                                             TMessageButtons buttons, int defaultButton)
{
    FMessages.append({caption, text, icon, buttons, defaultButton});
    return FAnswers.isEmpty() ? defaultButton : FAnswers.takeFirst();
}

void ShowError(const QString &text)
{
    Box(text, miError, mbOK, idOK);
}

// The default is No, so pressing on past an error takes a deliberate Yes.
int AskErrorYesNo(const QString &text)
{
    return Box(text, miError, mbYesNo, idNo);
}

// Defaults to Yes, for questions where agreeing is the harmless way; AskQuestionYesNoDefNo asks
// the same with No.
int AskQuestionYesNo(const QString &text)
{
    return Box(text, miQuestion, mbYesNo, idYes);
}

int AskQuestionYesNoDefNo(const QString &text)
{
    return Box(text, miQuestion, mbYesNo, idNo);
}

void ShowInformation(const QString &text)
{
    Box(text, miInformation, mbOK, idOK);
}

void ShowWarning(const QString &text)
{
    Box(text, miWarning, mbOK, idOK);
}

// Defaults to No; the confirmations of deletion and data loss below that use it refuse unless the
// user picks Yes.
int AskWarningYesNo(const QString &text)
{
    return Box(text, miWarning, mbYesNo, idNo);
}

// Unlike AskWarningYesNo, this one defaults to going on, and its answers are idOK and idCancel, so
// comparing them with idYes would never match.
int AskWarningOKCancel(const QString &text)
{
    return Box(text, miWarning, mbOKCancel, idOK);
}

int AskWarningYesNoCancel(const QString &text)
{
    return Box(text, miWarning, mbYesNoCancel, idYes);
}

// Only idYes counts as consent; any other answer a service returns keeps the data.
bool ConfirmDiscardContinuation()
{
    return AskWarningYesNo(QStringLiteral("A rovat folytatásának alrovataiban lévő adatok elvesznek. Biztosan folytatja?")) == idYes;
}

bool ConfirmDiscardAgentData()
{
    return AskWarningYesNo(QStringLiteral("A megbízott adatai elvesznek. Biztosan folytatja?")) == idYes;
}

// Hands back the button itself and not a bool, because Yes, No and Cancel are three different
// outcomes the caller has to tell apart. Without a GUI the answer is Yes.
int AskSaveChanges(const QString &name)
{
    // The name is data, never part of a format.
    return AskWarningYesNoCancel(QStringLiteral("Kívánja menteni '") + name + QStringLiteral("' módosításait?"));
}

// Compared with idOK because the box has OK and Cancel. OK is the default, so a faulty document
// can still be saved when no GUI service is installed.
bool ConfirmSaveFaultyDocument()
{
    return AskWarningOKCancel(QStringLiteral("A dokumentum hibásan van kitöltve, ebben a formában\r\nnem javasolt a Cégbíróságra történő beadása.\r\nFolytatja?")) == idOK;
}

// An information box and no question: the text announces that the extract is opened for import,
// and the user is given no choice here.
void ShowExtractOpenedForImport()
{
    ShowInformation(QStringLiteral("A megnyitni kívánt fájl egy cégkiadmány,\r\nezért importálásra lesz megnyitva."));
}

void ShowImportFailed()
{
    ShowInformation(QStringLiteral("Nem sikerült az importálás.\r\nKérjük, küldje el a dokumentumot Ügyfélszolgálatunknak\r\na mielőbbi javítás érdekében!"));
}

void ShowFileNotImportable()
{
    ShowInformation(QStringLiteral("A megnyitni kívánt fájl nem importálható."));
}

// One text covers two causes, a damaged or foreign file and a file locked by another application,
// so it suits a failure whose cause is not known.
void ShowFileDamagedOrForeign()
{
    ShowError(QStringLiteral("A megnyitni kívánt fájl sérült, vagy nem \r\na Tarvello alkalmazáshoz készült!\r\n\r\nElőfordulhat, hogy egy másik alkalmazás zárolta a fájlt.\r\nEkkor lépjen ki az adott alkalmazásból és próbálja újra!"));
}

// For a file that a particular other version opens; ShowFileNeedsNewerVersion is the one to use
// when that version or any later one will do.
void ShowFileVersionIncompatible(const QString &version)
{
    ShowError(QStringLiteral("A megnyitni kívánt fájl a Tarvello ") + version + QStringLiteral(" verziójával nyitható meg\r\n")
              + QStringLiteral("és nem kompatibilis a jelen verzióval."));
}

void ShowFileNeedsNewerVersion(const QString &version)
{
    ShowError(QStringLiteral("A megnyitni kívánt fájl csak a Tarvello\r\n") + version
              + QStringLiteral(" verziójával vagy újabbal nyitható meg!\r\n\r\n") + QStringLiteral("Kérjük, frissítse a programot!"));
}

// Also names a document opened from another application as a possible cause, which
// ShowReadOnlyNotSaveable leaves out.
void ShowFileNotSaveable()
{
    ShowError(QStringLiteral("A fájl nem menthető. Ha a dokumentumot más alkalmazásból\r\nnyitotta meg, ellenőrizze, hogy engedélyezett-e a mentés!\r\n\r\nHa csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\nmás, nem írásvédett helyre!\r\nAmennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!"));
}

// True means the company is treated as privately held ("zártkörűen működő"), false as publicly
// held ("nyilvánosan működő"). Yes is the default, so without a GUI the answer is the private
// form. False is a choice here and not a cancel.
bool AskTreatRtAsClosed()
{
    return AskQuestionYesNo(QStringLiteral("A Tarvello nem tudta egyértelműen meghatározni a dokumentumban      \r\ntalálható részvénytársaság típusát. Kívánja, hogy zártkörűen        \r\nműködőként kezeljük a részvénytársaságot?\r\n\r\nHa válasza 'Igen', akkor a továbbiakban a program zártkörűen        \r\nműködőnek tekinti a részvénytársaságot, ha pedig 'Nem', akkor       \r\nnyilvánosan működőnek.")) == idYes;
}

// Uses the variant with No as default, since the deletion it asks about reaches the database.
bool ConfirmDeleteLawyer()
{
    return AskQuestionYesNoDefNo(QStringLiteral("Biztos benne, hogy törli a jogi képviselőt az adatbázisból?")) == idYes;
}

void ShowNotFillableForForm()
{
    ShowInformation(QStringLiteral("Ez az elem ennél a cégformánál nem kitölthető."));
}

void ShowDatabaseConnectFailed()
{
    ShowError(QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz."));
}

// The offer comes first, as the caller worded it, followed by the notice that the sum is deducted
// from the balance. The default is No, so nothing is accepted without an explicit Yes.
bool ConfirmPriceOffer(const QString &offer)
{
    return AskWarningYesNo(offer + QStringLiteral("\r\n")
                           + QStringLiteral("Amennyiben az ajánlatot elfogadja, az összeget levonjuk   \r\n")
                           + QStringLiteral("az egyenlegéből!\r\n\r\n") + QStringLiteral("Elfogadja az ajánlatot?"))
        == idYes;
}

// For an update already downloaded to path; the text asks the user to quit all running instances
// and install it by hand. ShowUpdateNotInstallable serves when there is no downloaded file to
// point to.
void ShowUpdateReady(const QString &version, const QString &path)
{
    ShowInformation(QStringLiteral("Figyelem!\r\n\r\nA Tarvello új verziója (") + version
                    + QStringLiteral(") letöltődött a számítógépre:\r\n") + path
                    + QStringLiteral("\r\n\r\nA program ezen a rendszeren nem telepíti önmagát. ")
                    + QStringLiteral("Az új verzió telepítéséhez lépjen ki a Tarvello összes futó példányából, ")
                    + QStringLiteral("és telepítse a letöltött fájlt!"));
}

void ShowUpdateNotInstallable(const QString &version, const QString &address)
{
    // The bracketed version brings its own trailing blank, so the sentence keeps single blanks
    // with or without it.
    const QString v = version.isEmpty() ? QString() : QStringLiteral("(") + version + QStringLiteral(") ");
    QString text = QStringLiteral("Figyelem!\r\n\r\nA Tarvello új verziója ") + v
        + QStringLiteral("elérhető, de a program ezen a rendszeren nem telepíti önmagát.");
    // Without an address the whole download sentence is left out, so no heading stands over an
    // empty line.
    if (!address.isEmpty())
        text += QStringLiteral("\r\nAz új verzió innen tölthető le:\r\n") + address;
    ShowInformation(text);
}

void ShowNotACertificateFile()
{
    ShowError(QStringLiteral("A file nem használható elektronikus aláíró tanúsítványként."));
}

void ShowCompanyFormMismatch()
{
    ShowWarning(QStringLiteral("Figyelem!\r\n\r\nA kérelem és a szerződésminta cégformája eltér.\r\nKérjük győződjön meg a cégformák helyességéről!"));
}

void ShowCitizenshipRequired()
{
    ShowError(QStringLiteral("Az állampolgárságot ki kell tölteni!"));
}

void ShowIdCardNumberRequired()
{
    ShowError(QStringLiteral("A személyi igazolvány számát ki kell tölteni!"));
}

void ShowAddressCardNumberRequired()
{
    ShowError(QStringLiteral("A lakcímkártya számát ki kell tölteni!"));
}

void ShowNoRepresentativeForExport()
{
    ShowError(QStringLiteral("A képviseletre jogosultak között nincs megfelelő\r\nszemély az exportáláshoz!\r\nKérjük, ellenőrizze a képviseletre jogosultak adatait!"));
}

void ShowNoSupervisorForExport()
{
    ShowError(QStringLiteral("A felügyelőbizottsági tagok között nincs megfelelő\r\nszemély az exportáláshoz!\r\nKérjük, ellenőrizze a felügyelőbizottsági tagok adatait!"));
}

// One message for two needs, at least one representative and at least one seat, site or branch; it
// does not say which is missing.
void ShowPropertyUseDataMissing()
{
    ShowError(QStringLiteral("Az ingatlanhasználati nyilatkozathoz legalább egy képviseletre\r\njogosult és egy székhely/telephely/fióktelep szükséges.\r\nKérjük, ellenőrizze az adatokat!"));
}

void ShowPersonAlreadyInDatabase()
{
    ShowError(QStringLiteral("Ez a személy már szerepel az adatbázisban."));
}

void ShowFirmAlreadyInDatabase()
{
    ShowError(QStringLiteral("Ez a nem természetes személy már szerepel az adatbázisban."));
}

void ShowPersonDataRequired()
{
    ShowError(QStringLiteral("A személy nevének, anyja nevének és címének kitöltése kötelező."));
}

// The text accepts two ways to identify a firm besides name and address: a tax number, or a
// foreign tax number together with a country. The caller's check has to follow the same rule.
void ShowFirmDataRequired()
{
    ShowError(QStringLiteral("A nem természetes személy nevének, címének és adószámának\r\n(vagy külföldi adószámának és országának) kitöltése kötelező."));
}

void ShowReadOnlyNotSaveable()
{
    ShowError(QStringLiteral("A fájl nem menthető.\r\n\r\nHa csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\nmás, nem írásvédett helyre!\r\nAmennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!"));
}

void ShowDataFileSetAside(const QString &fileName, const QString &movedTo, const QString &reason)
{
    // The three-argument arg fills all places in one pass, so a "%1" inside a file name is not
    // replaced again. The arguments follow the place numbers, not the parameter order: reason is
    // %2 and movedTo is %3.
    ShowWarning(QStringLiteral("A(z) %1 fájl nem olvasható (%2).\r\n\r\nA program félretette ezen a néven:\r\n%3\r\n\r\n"
                               "Helyette új, üres fájllal folytatja.")
                    .arg(fileName, reason, movedTo));
}

void ShowLoadCompleted()
{
    ShowInformation(QStringLiteral("A betöltés sikeresen befejeződött."));
}

void ShowPersonSavedToDatabase()
{
    ShowInformation(QStringLiteral("Személy mentve az adatbázisba."));
}

bool ConfirmDeleteClient()
{
    return AskWarningYesNo(QStringLiteral("A kiválasztott ügyfél véglegesen törlődik!\r\nBiztos benne?")) == idYes;
}

// Shows the old identifier before the new one, so swapped arguments would mislead the user. True
// means overwrite with the new data; the default No keeps the stored person.
bool ConfirmOverwriteTaxId(const QString &oldId, const QString &newId)
{
    return AskWarningYesNo(
               QStringLiteral("A személy már létezik az adatbázisban, eltérő adóazonosító jellel.\r\n\r\nRégi adóazonosító: ")
               + oldId + QStringLiteral("\r\n") + QStringLiteral("Új adóazonosító: ") + newId + QStringLiteral("\r\n\r\n")
               + QStringLiteral("Kívánja felülírni az új adatokkal?"))
        == idYes;
}

// Like the two mismatch checks below, it only warns about likely errors in the generated document:
// true lets the generation go on with the data as it is.
bool ConfirmDuplicateMemberNames()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA tagok listáján többször szerepel azonos név.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

bool ConfirmContributionMembersMismatch()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA felsorolt személyek nem egyeznek meg a törzsbetétek és a tagok esetén.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

bool ConfirmVoteShareMembersMismatch()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA felsorolt személyek nem egyeznek meg a szavazatmegosztás és a tagok esetén.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

void ShowFormNotRegistrable()
{
    ShowError(QStringLiteral("A megnyitni kívánt fájl olyan cégformát tartalmaz,\r\namellyel új bejegyzés nem nyújtható be.\r\nA fájl nem nyitható meg."));
}

bool ConfirmDeleteNaturalPerson()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

bool ConfirmDeleteLegalPerson()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA nem természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

// The name opens a sentence, so blanks around it are cut and the following text supplies the one
// blank needed. An empty name would leave the sentence without a subject.
bool ConfirmDeleteNamedData(const QString &name)
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\n") + name.trimmed()
                           + QStringLiteral(" adatai törlésre kerülnek.\r\n") + QStringLiteral("Biztosan tovább szeretne lépni?"))
        == idYes;
}

// The detail is put on its own line unchanged, so it should already be readable for the user.
void ShowUploadFailed(const QString &detail)
{
    ShowError(QStringLiteral("Nem sikerült a feltöltés.\r\n") + detail);
}

// The PDF is made from the saved document, so the text asks for a save before the upload and for a
// new PDF after any change.
void ShowSaveBeforePdfUpload()
{
    ShowError(QStringLiteral("A dokumentumot PDF generálás céljából történő\r\nfeltöltés előtt menteni szükséges. A generált PDF\r\ne mentett dokumentum adataival kerül létrehozásra.\r\nA dokumentum bármely adatának változását követően\r\núj PDF generálása szükséges."));
}

// Shows the error icon where ConfirmGenerateWithWarnings shows the warning one; both default to
// No.
bool ConfirmGenerateWithErrors()
{
    return AskErrorYesNo(QStringLiteral("Figyelem!\r\n\r\nA dokumentum hibát tartalmaz.\r\nA generálás emiatt valószínűleg nem sikerül.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

bool ConfirmGenerateWithWarnings()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA dokumentum figyelmeztetést tartalmaz.\r\nA generálás emiatt esetleg nem sikerülhet.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

void ShowFileOpenFailed(const QString &fileName)
{
    ShowError(fileName + QStringLiteral(" fájl megnyitása sikertelen."));
}

void ShowFileNotFound(const QString &fileName)
{
    ShowError(fileName + QStringLiteral(" fájl nem létezik."));
}

// Reports the failure itself, so a caller that gets false can simply stop without a second
// message. The trial handle closes on return; the file can still change before the caller opens
// it, so that later open needs its own check.
bool CheckFileReadable(const QString &fileName)
{
    const QFileInfo info(fileName);
    // Tested first so that a missing file gets its own text and not the general one for a failed
    // open.
    if (!info.exists()) {
        ShowFileNotFound(fileName);
        return false;
    }
    QFile file(fileName);
    // A directory exists but is no file, and it is reported like a file that cannot be opened.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        ShowFileOpenFailed(fileName);
        return false;
    }
    return true;
}

// The text asks the user to correct the marked field, so the caller has to mark it as well as name
// it.
void ShowFieldNotSaveable(const QString &fieldName)
{
    ShowError(QStringLiteral("A fájl nem menthető: a(z) ") + fieldName
              + QStringLiteral(" mezőben olyan karakter van, amely nem írható fájlba.\r\n"
                               "Kérjük, javítsa a megjelölt mezőt!"));
}

// A notice without a choice: it says old documents can still be opened for reference but that a
// successful filing needs a new one.
void ShowOldSZMFormatNotice()
{
    ShowWarning(QStringLiteral("Figyelem!\r\n\r\nA megnyitott dokumentum a Tarvello régebbi, saját formátumában készült.\r\nA formátum támogatása megszűnik, de a létező dokumentumok megnyithatóak megtekintésre referenciaként. Sikeres beadáshoz új dokumentum készítése szükséges, annak exportálásával PDF formátumba, amely a Céginformációs Szolgálat hitelesítő záradékát kell, hogy tartalmazza."));
}

bool ConfirmDeleteCEO()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA vezérigazgató adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

// Covers all managers with one answer, so it is asked once before the deletion and not for each
// manager.
bool ConfirmDeleteAllManagers()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nAz összes ügyvezető adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

bool ConfirmDeleteMemberMandate()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nA tag megbízatásának adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?")) == idYes;
}

// True continues with a format that the text calls unfit for founding or changes by model
// contract; the default No lets the user turn to the PDF function it names.
bool ConfirmFormatNotForFounding()
{
    return AskWarningYesNo(QStringLiteral("Figyelem!\r\n\r\nJelen formátum nem alkalmas a Cvhr. szerinti \r\nszerződésmintával történő alapításhoz, \r\nváltozásbejegyzéshez, ezekhez használja a \r\nSzerződésminta -> PDF szerződésminta előállítása funkciót! \r\nBiztosan tovább szeretne lépni?")) == idYes;
}

} // namespace tv
