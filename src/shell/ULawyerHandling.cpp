/*
 * Keeps the lawyer profiles of the stored settings and lets one be edited, added, deleted or made
 * current through a single dialog whose mode decides what OK does. The combo box rows and FEntries
 * run in parallel, and choosing a row loads that profile into the fields. SetMode has to run
 * before PrepareShow; an accepted close then passes through done, CheckAndAdd and CloseHandler,
 * which refreshes the list. FXMLNode is the current profile, and the getters and the document
 * writer take its values from the fields, not from the node.
 */
#include "shell/ULawyerHandling.h"

#include "core/model/StoredSettings.h"
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"
#include "core/editor/UDialogService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace tv::shell {

namespace {

const QString sLawyers = QStringLiteral("Ügyvédek");
const QString sLawyer = QStringLiteral("Ügyvéd");
const QString sEmptyLawyer = QStringLiteral("ÜresÜgyvéd");
const QString sPersonal = QStringLiteral("EgyéniBeállítások");
const QString sNoInspectionWarning = QStringLiteral("VizsgálatFigyelmeztetésTiltása");
const QString sOffice = QStringLiteral("IrodaCíme");
const QString sContact = QStringLiteral("Kapcsolat");

// One row per profile field. The same table builds the line edits, creates the XML elements and
// pairs the two by index when loading and storing, so a field added here needs no further code for
// these.
struct TFieldSpec
{
    const char16_t *Element;
    const char16_t *Group; // null: directly under "Ügyvéd"
    const char16_t *Label;
    const char16_t *Hint;
    int MaxLength; // 0: no limit
};

// In the order of the stored profile.
const TFieldSpec FieldSpecs[] = {
    {u"Neve", nullptr, u"Neve:", u"A jogi képviselő neve", 0},
    {u"MunkáltatóNeve", nullptr, u"Munkáltató neve:", u"Munkáltató neve (ha van munkáltatója, opcionális)", 0},
    {u"Irányítószám", u"IrodaCíme", u"Irányítószám:", nullptr, 4},
    {u"Város", u"IrodaCíme", u"Helységnév:", nullptr, 64},
    {u"Utca", u"IrodaCíme", u"Közterület neve, jellege:", nullptr, 64},
    {u"Házszám", u"IrodaCíme", u"Házszám:", u"Házszám vagy helyrajzi szám", 50},
    {u"Épület", u"IrodaCíme", u"Épület:", nullptr, 16},
    {u"Lépcsőház", u"IrodaCíme", u"Lépcsőház:", nullptr, 16},
    {u"Emelet", u"IrodaCíme", u"Emelet:", nullptr, 16},
    {u"Ajtó", u"IrodaCíme", u"Ajtó:", nullptr, 16},
    {u"Email", u"Kapcsolat", u"E-mail:", u"Elektronikus levélcím", 0},
    {u"Telefon", u"Kapcsolat", u"Telefon:", u"Telefonszám", 0},
    {u"KamaraiAzonosítóSzám", nullptr, u"Kamarai azonosító szám:", nullptr, 20},
};

// Each name here must also stand in FieldSpecs, because RequiredFieldsFilled uses the result of
// Field without a null check.
const char16_t *const RequiredFields[] = {u"Neve", u"Irányítószám", u"Város", u"Utca", u"Házszám",
                                          u"KamaraiAzonosítóSzám"};

// The element of a field in a profile, created empty when the profile lacks it.
IXMLNode FieldElement(const IXMLNode &Lawyer, const TFieldSpec &Spec)
{
    // "Város" has the group "IrodaCíme", so it resolves to Ügyvéd/IrodaCíme/Város, while "Neve"
    // has none and lies directly under Ügyvéd.
    IXMLNode parent = Lawyer;
    if (Spec.Group)
        parent = parent.ChildNodes().GetOrCreate(QString::fromUtf16(Spec.Group));
    return parent.ChildNodes().GetOrCreate(QString::fromUtf16(Spec.Element));
}

// Appends a profile to the settings tree at once and creates its elements empty in table order, so
// the stored order does not depend on which fields the user filled.
IXMLNode NewLawyer(const IXMLNode &Lawyers)
{
    const IXMLNode lawyer = Lawyers.AddChild(sLawyer);
    for (const TFieldSpec &f : FieldSpecs)
        FieldElement(lawyer, f);
    lawyer.ChildNodes().GetOrCreate(sPersonal);
    return lawyer;
}

QString ModeWords(TFrmMode Mode)
{
    switch (Mode) {
    case fmEdit: return QStringLiteral("adatainak szerkesztése");
    case fmAdd: return QStringLiteral("adatainak hozzáadása");
    case fmDelete: return QStringLiteral("adatainak törlése");
    case fmApply: return QStringLiteral("kiválasztása");
    }
    return QString();
}

QString OkCaption(TFrmMode Mode)
{
    switch (Mode) {
    case fmEdit: return QStringLiteral("Szerkesztés");
    case fmAdd: return QStringLiteral("Hozzáadás");
    case fmDelete: return QStringLiteral("Törlés");
    case fmApply: return QStringLiteral("Kiválasztás");
    }
    return QString();
}

// Appends Part after one blank and trims, so that an empty part leaves no blank behind.
void Append(QString &Text, const QString &Part)
{
    // "1011" with an empty part becomes "1011 " and is trimmed back to "1011"; an empty text with
    // "1011" loses its leading blank the same way.
    Text = QString(Text + QLatin1Char(' ') + Part).trimmed();
}

} // namespace

// Creates the container on first use. The result is null when there is no settings document or it
// has no root element.
IXMLNode LawyersNode()
{
    const IXMLDocument doc = SettingsDocument();
    const IXMLNode root = doc ? doc.DocumentElement() : IXMLNode();
    return root ? root.ChildNodes().GetOrCreate(sLawyers) : IXMLNode();
}

TFrmLawyerHandling::TFrmLawyerHandling(QWidget *PopupParent) : QDialog(PopupParent)
{
    setObjectName(QStringLiteral("FrmLawyerHandling"));
    // The widgets must exist first, since SetMode and RefreshCbLawyers both use the combo box, the
    // fields and the OK button.
    BuildLayout();
    LawyersNode();
    SetMode(fmEdit);
    RefreshCbLawyers();
}

TFrmLawyerHandling::~TFrmLawyerHandling() = default;

void TFrmLawyerHandling::BuildLayout()
{
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Jogi képviselő:"), this));
    FCbLawyers = new QComboBox(this);
    FCbLawyers->setObjectName(QStringLiteral("CbLawyers"));
    FCbLawyers->setMinimumWidth(284);
    top->addWidget(FCbLawyers, 1);
    column->addLayout(top);

    FGbData = new QGroupBox(QStringLiteral("Nyomtatványra kerülő adatok"), this);
    auto *form = new QFormLayout(FGbData);
    QGroupBox *office = nullptr;
    QFormLayout *officeForm = nullptr;
    for (const TFieldSpec &f : FieldSpecs) {
        const QString element = QString::fromUtf16(f.Element);
        auto *edit = new QLineEdit(FGbData);
        edit->setObjectName(element);
        if (f.MaxLength > 0)
            edit->setMaxLength(f.MaxLength);
        if (f.Hint)
            edit->setToolTip(QString::fromUtf16(f.Hint));
        if (element == u"Irányítószám")
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
        const bool inOffice = f.Group && QString::fromUtf16(f.Group) == sOffice;
        // The office group is made when the first address row turns up, which places it between
        // the employer and the contact rows. The extra label before "Épület" needs that group, so
        // an address row must precede it in the table.
        if (inOffice && !office) {
            office = new QGroupBox(QStringLiteral("Irodájának címe:"), FGbData);
            office->setObjectName(QStringLiteral("GbOffice"));
            officeForm = new QFormLayout(office);
            form->addRow(office);
        }
        if (element == u"Épület")
            officeForm->addRow(new QLabel(QStringLiteral("További adatok aláírás-mintához"), office));
        (inOffice ? officeForm : form)->addRow(QString::fromUtf16(f.Label), edit);
        // Appended in table order; LoadFields and StoreFields rely on FFields and FieldSpecs
        // having equal indexes.
        FFields.append({element, edit});
    }
    column->addWidget(FGbData);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FBtnOK = new QPushButton(this);
    FBtnOK->setObjectName(QStringLiteral("BtnOK"));
    FBtnOK->setDefault(true);
    FBtnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    FBtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(FBtnOK);
    buttons->addWidget(FBtnCancel);
    column->addLayout(buttons);

    // Accept and reject both end in the overridden done, where the checks and the storing take
    // place.
    connect(FBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FCbLawyers, &QComboBox::currentIndexChanged, this, [this] { CbLawyersChange(); });
}

QLineEdit *TFrmLawyerHandling::Field(const QString &Element) const
{
    for (const auto &f : FFields)
        if (f.first == Element)
            return f.second;
    return nullptr;
}

// Puts the dialog in the starting state of a mode. Adding starts with open fields and an enabled
// OK; the other modes start locked, and OK waits until CbLawyersChange finds a chosen profile.
void TFrmLawyerHandling::SetMode(TFrmMode Mode)
{
    FMode = Mode;
    FEditUnlocked = false;
    setWindowTitle(QStringLiteral("Tarvello - Jogi képviselő ") + ModeWords(Mode));
    {
        // Blocked so that dropping the selection does not run CbLawyersChange and clear the fields
        // here.
        const QSignalBlocker blocker(FCbLawyers);
        FCbLawyers->setCurrentIndex(-1);
    }
    FCbLawyers->setEnabled(Mode != fmAdd);
    SetFieldsReadOnly(Mode != fmAdd);
    FBtnOK->setText(OkCaption(Mode));
    FBtnOK->setEnabled(Mode == fmAdd);
}

void TFrmLawyerHandling::SetFieldsReadOnly(bool ReadOnly)
{
    FGbData->setEnabled(!ReadOnly);
    for (const auto &f : FFields) {
        f.second->setReadOnly(ReadOnly);
        // Read-only fields take the group's colour, editable ones the window's.
        QPalette p = f.second->palette();
        p.setColor(QPalette::Base, ReadOnly ? FGbData->palette().color(QPalette::Window)
                                            : palette().color(QPalette::Base));
        f.second->setPalette(p);
    }
}

void TFrmLawyerHandling::PrepareShow()
{
    RefreshCbLawyers();
    // The refresh has selected the current profile again. A new profile must start from blank
    // fields, so the selection is dropped and CbLawyersChange then clears them.
    if (FMode == fmAdd)
        FCbLawyers->setCurrentIndex(-1);
    CbLawyersChange();
    if (FMode == fmAdd)
        Field(QStringLiteral("Neve"))->setFocus();
    else
        FCbLawyers->setFocus();
}

int TFrmLawyerHandling::ShowModalInMode(TFrmMode Mode)
{
    SetMode(Mode);
    PrepareShow();
    return tv::DialogService().Exec(*this);
}

// Counts the profiles with the same name and notes where this one stands among them. With the
// names B, A, B the captions are "B (1)", "A" and "B (2)"; a unique name gets no number. A missing
// name element counts as an empty name.
QString TFrmLawyerHandling::LawyerCaption(const IXMLNode &Lawyer)
{
    const IXMLNode nameNode = Lawyer.ChildNodes().FindNode(QStringLiteral("Neve"));
    const QString name = nameNode ? nameNode.Text() : QString();
    const IXMLNode lawyers = Lawyer.ParentNode();
    int same = 0;
    int position = 0;
    const IXMLNodeList list = lawyers.ChildNodes();
    for (int i = 0; i < list.Count(); ++i) {
        const IXMLNode l = list.Get(i);
        if (l.NodeName() != sLawyer)
            continue;
        const IXMLNode n = l.ChildNodes().FindNode(QStringLiteral("Neve"));
        if ((n ? n.Text() : QString()) != name)
            continue;
        ++same;
        if (l == Lawyer)
            position = same;
    }
    return same > 1 ? name + QStringLiteral(" (") + QString::number(position) + QStringLiteral(")") : name;
}

void TFrmLawyerHandling::RefreshCbLawyers()
{
    // Clearing and filling the combo box would otherwise fire index changes while FEntries is
    // still incomplete. The handler is called once by hand at the end instead.
    const QSignalBlocker blocker(FCbLawyers);
    FCbLawyers->clear();
    FEntries.clear();
    const IXMLNode lawyers = LawyersNode();
    // The captions of LawyerCaption, from one pass that counts the names and a second that
    // numbers the repeated ones, so that the list is built in time linear in the profiles.
    QList<std::pair<QString, IXMLNode>> entries;
    if (lawyers) {
        const IXMLNodeList list = lawyers.ChildNodes();
        QHash<QString, int> sameName;
        for (int i = 0; i < list.Count(); ++i) {
            const IXMLNode l = list.Get(i);
            if (l.NodeName() != sLawyer)
                continue;
            const IXMLNode n = l.ChildNodes().FindNode(QStringLiteral("Neve"));
            const QString name = n ? n.Text() : QString();
            ++sameName[name];
            entries.append({name, l});
        }
        // Numbers follow the order in the settings, so they must be given before the sort. The
        // counter is looked up under the bare name, before the suffix is added to it.
        QHash<QString, int> position;
        for (auto &e : entries)
            if (sameName.value(e.first) > 1)
                e.first += QStringLiteral(" (") + QString::number(++position[e.first]) + QStringLiteral(")");
    }
    // A profile that went from the settings cannot stay current.
    if (FXMLNode && std::none_of(entries.cbegin(), entries.cend(), [this](const auto &e) { return e.second == FXMLNode; }))
        FXMLNode = IXMLNode();
    // A sole profile becomes current without the user having to choose it.
    if (!FXMLNode && entries.size() == 1)
        FXMLNode = entries.first().second;
    // Sorted as pairs, so each caption keeps its node and the row number can serve as the index
    // into FEntries.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto &e : entries) {
        FCbLawyers->addItem(e.first);
        FEntries.append(e.second);
    }
    // With no current profile indexOf gives -1, which leaves the combo box without a selection.
    FCbLawyers->setCurrentIndex(int(FEntries.indexOf(FXMLNode)));
    CbLawyersChange();
}

IXMLNode TFrmLawyerHandling::ChosenLawyer() const
{
    const int index = FCbLawyers->currentIndex();
    // The range check covers the -1 of an empty selection and yields a null node for it.
    return index >= 0 && index < FEntries.size() ? FEntries.at(index) : IXMLNode();
}

void TFrmLawyerHandling::CbLawyersChange()
{
    const IXMLNode chosen = ChosenLawyer();
    if (chosen) {
        LoadFields(chosen);
        FBtnOK->setEnabled(true);
    } else {
        // OK keeps its state here: in add mode nothing is chosen, yet the button has to stay
        // enabled.
        ClearFields();
    }
}

void TFrmLawyerHandling::ClearFields()
{
    for (const auto &f : FFields)
        f.second->clear();
}

// Reading goes through FieldElement, so showing a profile that lacks an element also creates it,
// empty, in the settings tree.
void TFrmLawyerHandling::LoadFields(const IXMLNode &Lawyer)
{
    for (std::size_t i = 0; i < std::size(FieldSpecs); ++i)
        FFields.at(int(i)).second->setText(FieldElement(Lawyer, FieldSpecs[i]).Text());
}

// Changes the tree in memory; CloseHandler writes the settings out afterwards.
void TFrmLawyerHandling::StoreFields(const IXMLNode &Lawyer) const
{
    for (std::size_t i = 0; i < std::size(FieldSpecs); ++i)
        FieldElement(Lawyer, FieldSpecs[i]).SetText(FFields.at(int(i)).second->text().trimmed());
}

bool TFrmLawyerHandling::RequiredFieldsFilled() const
{
    // Text is trimmed before the test, so a field holding just blanks counts as missing.
    return std::all_of(std::begin(RequiredFields), std::end(RequiredFields),
                       [this](const char16_t *e) { return !Field(QString::fromUtf16(e))->text().trimmed().isEmpty(); });
}

bool TFrmLawyerHandling::CheckAndAdd()
{
    if (!RequiredFieldsFilled()) {
        ShowError(QStringLiteral("Az adatok mentéséhez töltse ki a hiányzó adatokat!"));
        return false;
    }
    const QString email = Field(QStringLiteral("Email"))->text().trimmed();
    // The e-mail is optional: an empty one passes, a filled one must be valid.
    if (!email.isEmpty() && !IsValidEmail(email)) {
        ShowError(QStringLiteral("Hibás e-mail címet adott meg!"));
        return false;
    }
    // The profile is created after both checks, so a refused entry leaves no partly filled profile
    // behind.
    if (FMode == fmAdd)
        StoreFields(NewLawyer(LawyersNode()));
    return true;
}

// Carries out what the mode stands for. False comes back when the user declines a deletion, and
// done then keeps the dialog open.
bool TFrmLawyerHandling::CloseHandler(bool Ok)
{
    if (Ok) {
        const IXMLNode chosen = ChosenLawyer();
        switch (FMode) {
        case fmEdit:
            if (chosen)
                StoreFields(chosen);
            break;
        case fmDelete:
            if (chosen) {
                if (!ConfirmDeleteLawyer())
                    return false;
                // The current profile is let go before its node leaves the tree, so FXMLNode does
                // not keep pointing at a removed one.
                if (chosen == FXMLNode)
                    FXMLNode = IXMLNode();
                chosen.ParentNode().ChildNodes().Remove(chosen);
            }
            break;
        case fmApply: FXMLNode = chosen; break;
        case fmAdd: break;
        }
        // Applying changes just FXMLNode, which is not part of the settings, so there is nothing
        // to save.
        if (FMode != fmApply)
            SaveStoredSettings();
    }
    // Runs after a cancel too: it selects the current profile again and reloads its stored values,
    // discarding what was typed. The getters depend on this, as they read the fields.
    RefreshCbLawyers();
    return true;
}

// Returning before QDialog::done keeps the dialog open. Editing therefore takes two OKs: the first
// unlocks the fields, the second checks, stores and closes. A cancel skips the checks.
void TFrmLawyerHandling::done(int Result)
{
    const bool ok = Result == QDialog::Accepted;
    if (ok && FMode == fmEdit && !FEditUnlocked) {
        // The first OK only unlocks the chosen profile for editing.
        FEditUnlocked = true;
        // The choice is locked while editing, because another row would overwrite the typed text
        // and become the profile that is stored to.
        FCbLawyers->setEnabled(false);
        SetFieldsReadOnly(false);
        FBtnOK->setText(QStringLiteral("Mentés"));
        return;
    }
    if (ok && !CheckAndAdd())
        return;
    if (!CloseHandler(ok))
        return;
    QDialog::done(Result);
}

// Makes a profile current without showing the dialog. Index is a combo box row, hence in sorted
// order, not the order of the settings. Calling CloseHandler directly passes over the field checks
// of done. An index of -1 leaves no current profile, unless there is just one, which the refresh
// picks again.
void TFrmLawyerHandling::ApplyFromList(int Index)
{
    SetMode(fmApply);
    FCbLawyers->setCurrentIndex(Index);
    setResult(QDialog::Accepted);
    CloseHandler(true);
}

QString TFrmLawyerHandling::LawyerName() const
{
    return Field(QStringLiteral("Neve"))->text();
}

QString TFrmLawyerHandling::KASZ() const
{
    return Field(QStringLiteral("KamaraiAzonosítóSzám"))->text();
}

QString TFrmLawyerHandling::Town() const
{
    return Field(QStringLiteral("Város"))->text();
}

QString TFrmLawyerHandling::Address() const
{
    QString text;
    // "1011", "A", "B utca" and "2" give "1011 A B utca 2"; an empty field adds no extra blank.
    for (const char16_t *e : {u"Irányítószám", u"Város", u"Utca", u"Házszám"})
        Append(text, Field(QString::fromUtf16(e))->text());
    return text;
}

IXMLNode TFrmLawyerHandling::PersonalSettingsNode()
{
    const IXMLDocument doc = SettingsDocument();
    const IXMLNode root = doc ? doc.DocumentElement() : IXMLNode();
    if (!root)
        return IXMLNode();
    // The fallback owner sits directly under the root and not among the profiles, so it holds
    // personal settings while no profile is current and does not appear in the combo box.
    const IXMLNode empty = root.ChildNodes().GetOrCreate(sEmptyLawyer);
    const IXMLNode owner = FXMLNode ? FXMLNode : empty;
    return owner.ChildNodes().GetOrCreate(sPersonal);
}

bool TFrmLawyerHandling::DontShowInspectionWarning()
{
    const IXMLNode personal = PersonalSettingsNode();
    // The presence of the element is the flag; its text is not looked at.
    return personal && personal.ChildNodes().FindNode(sNoInspectionWarning);
}

void TFrmLawyerHandling::SetDontShowInspectionWarning(bool Value)
{
    const IXMLNode personal = PersonalSettingsNode();
    if (!personal)
        return;
    if (Value) {
        personal.ChildNodes().GetOrCreate(sNoInspectionWarning);
    } else {
        // Repeats until nothing is found, since a single remaining duplicate would still count as
        // set.
        while (personal.ChildNodes().Delete(sNoInspectionWarning) >= 0) {
        }
    }
    SaveStoredSettings();
}

// Copies the fields into the request's lawyer data. Building, staircase, floor and door are not
// passed on. A missing handler or part is skipped, so the rest is still written.
void TFrmLawyerHandling::WriteLawyerToDocumentsNode(request::TJogiKépviselőAdatai *Handler) const
{
    if (!Handler)
        return;
    auto write = [](TtvNodeHandler *Target, const QString &Text) {
        if (!Target)
            return;
        // The XML is set first because the control takes its value from it; the change is
        // announced last, when both agree.
        Target->XMLNode().SetText(Text.trimmed());
        Target->SetControlValueFromXML();
        Target->ChildNodeChanged();
    };
    write(Handler->Név, LawyerName());
    write(Handler->MunkáltatóNeve, Field(QStringLiteral("MunkáltatóNeve"))->text());
    if (request::TTagoltCím *address = Handler->TagoltCím) {
        write(address->Irsz, Field(QStringLiteral("Irányítószám"))->text());
        write(address->Hely, Town());
        write(address->Terület, Field(QStringLiteral("Utca"))->text());
        write(address->Hsz, Field(QStringLiteral("Házszám"))->text());
    }
    write(Handler->E_mail, Field(QStringLiteral("Email"))->text());
    write(Handler->Telefon, Field(QStringLiteral("Telefon"))->text());
    write(Handler->KamaraiAzonosítóSzám, KASZ());
}

} // namespace tv::shell
