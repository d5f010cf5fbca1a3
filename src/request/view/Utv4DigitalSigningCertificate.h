#pragma once

// The one-line stripe of a representative's signing certificate: whether the request
// holds one, loading one from a PEM file, removing it.

#include "core/editor/Utv4Stripe.h"

#include <QString>

class QPushButton;

namespace tv {

class TtvLabel;

namespace request {

// The open dialog of a certificate file.
struct TCertificateOpenDialog
{
    QString Title;
    QString Filter;
};

// Size of the file from its directory entry; -1 when there is no such file.
qint64 FileSizeOf(const QString &FileName);
// Every character is a Base64 letter, "=", CR or LF.
bool IsBase64Text(QStringView Text);
// Reads a PEM certificate: the first block from its begin line through its end line, in
// the file's own case and line breaks. False when the file is empty, 1 MiB or larger,
// has no block, or has anything but Base64 between the markers.
bool ReadCertificateFile(const QString &FileName, QString &Text);

class TtvDigitalSigningCertificate : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvDigitalSigningCertificate)

    explicit TtvDigitalSigningCertificate(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;

    bool HasCertificate() const { return FHasCertificate; }
    void SetHasCertificate(bool Value);

    static const TCertificateOpenDialog &OpenDialog1();

    TtvLabel *tvLabel1 = nullptr;
    TtvLabel *tvLblCertificate = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

private:
    void Button1Click();
    void Button2Click();

    bool FHasCertificate = false;
};

} // namespace request
} // namespace tv
