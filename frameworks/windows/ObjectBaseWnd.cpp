#include "ObjectBaseWnd.h"

#include "DBAppClientExtensions.h"
#include "DataObject.h"
#include "EditSessions.h"
#include "Exception.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "ObjectFactory.h"
#include "PdfCertificate.h"
#include "PrintingServices.h"
#include "SignaturePrompts.h"
#include "StringList.h"
#include "WaitCursor.h"

namespace {

// E-mail mode starts over after a failed write or signing; past this many passes it gives up
// rather than leave the user no way out.
constexpr int kMaxEmailPasses = 3;

} // namespace

TObjectBaseWnd::TObjectBaseWnd(UiServices& ui, PrintingServices& printing,
                               SignaturePrompts& signature, QWidget* parent)
    : TBaseForm(ui, parent), SignatureWnd(&signature), FUi(ui), FPrinting(printing)
{
    KeepEnterForFields();
}

TObjectBaseWnd::~TObjectBaseWnd() = default;

bool TObjectBaseWnd::ApplyControls(bool forSave)
{
    return MayApplyFields(*this, forSave) && WriteControls(forSave);
}

bool TObjectBaseWnd::WriteControls(bool)
{
    return false;
}

bool TObjectBaseWnd::CanAccept()
{
    if (!Object)
        return true;
    if (Object->ReadOnly())
        return false;
    return SaveObject(true);
}

bool TObjectBaseWnd::CanCancel()
{
    // Ends the edit lock the store holds for an object loaded for editing.
    if (Object && !Object->ReadOnly() && ObjectId != 0)
        Object->Discard();
    return true;
}

void TObjectBaseWnd::EnableControls(QWidget* container, bool enabled)
{
    if (!container)
        return;
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (!child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            EnableControls(child, enabled);
        else
            child->setEnabled(enabled);
    }
}

void TObjectBaseWnd::MakePrintScript(TStringList&)
{}

void TObjectBaseWnd::ShowObject(bool)
{}

bool TObjectBaseWnd::Validate(bool forSave)
{
    const bool applied = ApplyControls(forSave);
    const bool consented = DBAppClientExtensions().ValidateObject(this, Object, forSave);
    return applied && consented;
}

bool TObjectBaseWnd::ConsentToPrint()
{
    return ApplyControls(false) && DBAppClientExtensions().ValidateObject(this, Object, false);
}

bool TObjectBaseWnd::BuildPrintScript(TStringList& script)
{
    if (DBAppClientExtensions().BuildPrintScript(this, Object, script))
        return true;
    MakePrintScript(script);
    return !script.Text().isEmpty();
}

void TObjectBaseWnd::Print(bool saveFirst, bool reload)
{
    TStringList script;
    if (!AcceptInputs(TStoppedAction::Print))
        return;
    if (saveFirst) {
        if (!SaveInEditSession([this] { return SaveObject(false); }))
            return;
        if (reload)
            UpdateControls(kOwnObject);
        // Stored: leaving now drops nothing.
        CloseQuestion().TakeSnapshot();
    } else if (!ConsentToPrint()) {
        return;
    }
    if (!BuildPrintScript(script))
        return;
    FPrinting.PrintDocument(script, true, 0, 0);
    Printed = true;
}

void TObjectBaseWnd::Preview(bool saveFirst, bool reload)
{
    TStringList script;
    if (!AcceptInputs(TStoppedAction::Print) || !ConsentToPrint() || !BuildPrintScript(script))
        return;
    if (FPrinting.PreviewDocument(script, true, PreviewWnd, PrecisePreview) == 1)
        Print(saveFirst, reload);
}

void TObjectBaseWnd::SaveAsPDF(bool saveFirst, bool reload, bool asGraphics, bool sign,
                               bool forEmail)
{
    bool retry = false;
    for (int pass = 1;; ++pass) {
        const PassEnd end = SaveAsPDFPass(saveFirst, reload, asGraphics, sign, forEmail, retry);
        if (end != PassEnd::Retry || !forEmail || pass >= kMaxEmailPasses)
            return;
        retry = true;
    }
}

TObjectBaseWnd::PassEnd TObjectBaseWnd::SaveAsPDFPass(bool saveFirst, bool reload, bool asGraphics,
                                                      bool sign, bool forEmail, bool retry)
{
    TWaitCursor wait(FUi);
    TStringList script;
    if (!retry) {
        if (!AcceptInputs(TStoppedAction::Print))
            return PassEnd::Stop;
        if (saveFirst) {
            if (!SaveInEditSession([this] { return SaveObject(false); }))
                return PassEnd::Stop;
            if (reload)
                UpdateControls(kOwnObject);
            CloseQuestion().TakeSnapshot();
        } else if (!ConsentToPrint()) {
            return PassEnd::Stop;
        }
    }
    SignaturePrompts::Signature signature;
    if (sign) {
        ArrowCursor arrow(FUi);
        // Cancelling a question is the user's way out, in e-mail mode too.
        if (!SignatureWnd->AskSignature(signature))
            return PassEnd::Stop;
        if (signature.CertificateFile.trimmed().isEmpty())
            return PassEnd::Stop;
    }
    if (!BuildPrintScript(script))
        return PassEnd::Stop;
    TPDFParams params;
    FPrinting.InitPDFParamsFromPrinter(params);
    params.AsGraphics = asGraphics;
    params.AskForPath = !forEmail;
    params.UsersPath.clear();
    if (!FPrinting.SaveDocumentToPDF(script, PdfFileName, params, true))
        return forEmail ? PassEnd::Retry : PassEnd::Stop;
    Printed = true;
    AfterSaveAsPDF();
    if (sign) {
        const QString file = forEmail ? QString::fromUtf8(PdfFileName) : params.UsersPath;
        const QByteArray certificate = signature.CertificateFile.trimmed().toUtf8();
        if (QString::fromUtf8(certificate).compare(PDFCertificateFile(), Qt::CaseInsensitive) != 0)
            PDFCertificatePassword() = SecretBytes();
        QString password = QString::fromUtf8(PDFCertificatePassword().View());
        if (password.isEmpty()) {
            ArrowCursor arrow(FUi);
            if (!SignatureWnd->AskCertificatePassword(password))
                return PassEnd::Stop;
        }
        TPDFSignatureParams signing;
        signing.InputFileName = file;
        signing.OutputFileName = file;
        signing.SignatureFieldName = QStringLiteral("Digital signature");
        signing.PFXFileName = QString::fromUtf8(certificate);
        signing.PFXPassword = password.toUtf8();
        signing.Reason = signature.Reason.trimmed();
        signing.Location = signature.Location.trimmed();
        signing.ContactInfo = signature.ContactInfo.trimmed();
        try {
            FPrinting.SignPDF(signing);
        } catch (const Exception& e) {
            ArrowCursor arrow(FUi);
            ErrorMsg(FUi, e.Message());
            return forEmail ? PassEnd::Retry : PassEnd::Stop;
        }
        PDFCertificatePassword() = SecretBytes(std::move(signing.PFXPassword));
        PDFCertificateFile() = QString::fromUtf8(certificate);
    }
    // In e-mail mode the caller sends the file; there is no chosen path to show.
    if (!forEmail) {
        FUi.ShellOpen(params.UsersPath);
        FileSavedMsg(FUi, params.UsersPath);
    }
    return PassEnd::Done;
}

void TObjectBaseWnd::PrinterSetup()
{
    FPrinting.PrinterSetup();
}

void TObjectBaseWnd::ApplyFramesColumnWidths(QWidget* container)
{
    if (!container)
        return;
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->inherits("TObjectsFrame"))
            QMetaObject::invokeMethod(child, "ApplyColumnWidths", Qt::DirectConnection);
        else
            ApplyFramesColumnWidths(child);
    }
}

void TObjectBaseWnd::DoAfterMonitorDpiChanged()
{
    ApplyFramesColumnWidths(this);
}

void TObjectBaseWnd::UpdateControls(int mode)
{
    Mode = mode;
    if (mode == kOwnObject) {
        OwnObject.reset();
        Object = nullptr;
        OwnObject = CreateDataObject(ObjectType);
        if (!OwnObject)
            throw Exception(QStringLiteral("Unknown data object type %1.").arg(ObjectType));
        Object = OwnObject.get();
        Object->SetId(ObjectId);
        AfterObjectCreated();
    } else {
        Object = ExternalObject;
    }
    Printed = false;
}
