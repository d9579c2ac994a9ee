/*
 * Puts a hidden signature field on the first page of a PDF held in memory and hands back a new
 * buffer: the input's bytes unchanged, followed by an incremental update that carries the field.
 * The exported entry runs AddSignatureField, which loads the document, lets WithSignatureField
 * write the update and copies the result into memory that the caller gives back through
 * PdfSig_Free. Failures travel as result codes, and the output pointers are set only on success.
 */
#include "PdfSignatureField.h"

#include "EntryGuard.h"

#include <podofo/podofo.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <strings.h>

namespace {

using namespace PoDoFo;

// Wipes a copy of the open password when it goes.
class SecretCopy
{
public:
    SecretCopy(const char* text, std::size_t size) : FText(text, size) {}
    // explicit_bzero is not optimised away, as a plain memset just before the memory is released
    // could be.
    ~SecretCopy() { explicit_bzero(FText.data(), FText.size()); }
    SecretCopy(const SecretCopy&) = delete;
    SecretCopy& operator=(const SecretCopy&) = delete;
    const std::string& Str() const { return FText; }

private:
    std::string FText;
};

// Null counts as empty text; any other text must end in a zero byte.
PdfString Utf8(const char* text)
{
    return PdfString(reinterpret_cast<const pdf_utf8*>(text ? text : ""));
}

// Tries without a password first; only an invalid-password error leads on to SetPassword, which
// finishes the load begun here. A password given for a PDF that opens without one is therefore
// ignored. Success is told as kPdfFieldAdded although no field exists yet.
int LoadDocument(PdfMemDocument& document, const char* pdf, std::size_t size, const char* password,
                 std::size_t passwordSize)
{
    try {
        // The last argument loads the document for update, which WriteUpdate relies on later.
        document.LoadFromBuffer(pdf, long(size), true);
        return kPdfFieldAdded;
    } catch (const PdfError& e) {
        if (e.GetError() != ePdfError_InvalidPassword)
            return kPdfUnreadable;
    }
    try {
        const SecretCopy secret(password, passwordSize);
        document.SetPassword(secret.Str());
        return kPdfFieldAdded;
    } catch (const PdfError& e) {
        return e.GetError() == ePdfError_InvalidPassword ? kPdfWrongPassword : kPdfUnreadable;
    }
}

// The document's bytes with the field appended; empty when the document cannot take it.
std::string WithSignatureField(PdfMemDocument& document, const char* pdf, std::size_t size,
                               const PdfSignatureFieldTexts& texts, std::size_t placeholderBytes)
{
    // A page tree may count pages that are not there.
    PdfPage* page = document.GetPageCount() < 1 ? nullptr : document.GetPage(0);
    if (!page)
        return {};
    // The widget joins the page's annotations, which must be an array when the page has them.
    if (page->GetObject()->GetDictionary().HasKey(PdfName("Annots"))) {
        // GetIndirectKey follows a reference, so an array stored as an object of its own is
        // accepted as well as one written inside the page.
        const PdfObject* annotations = page->GetObject()->GetIndirectKey(PdfName("Annots"));
        if (!annotations || !annotations->IsArray())
            return {};
    }
    PdfAcroForm* form = document.GetAcroForm(ePdfCreateObject, ePdfAcroFormDefaultAppearance_None);
    if (!form)
        return {};
    // The value sets two bits: the document contains signatures, and it must be saved by
    // appending, because rewriting the file would invalidate them.
    form->GetObject()->GetDictionary().AddKey(PdfName("SigFlags"), PdfObject(pdf_int64(3)));
    // The empty rectangle and the flags below keep the page looking as it did.
    PdfAnnotation* widget = page->CreateAnnotation(ePdfAnnotation_Widget, PdfRect(0, 0, 0, 0));
    widget->SetFlags(ePdfAnnotationFlags_Hidden | ePdfAnnotationFlags_Invisible);
    PdfSignatureField field(widget, form, &document);
    field.SetFieldName(Utf8(texts.FieldName));
    field.SetSignatureReason(Utf8(texts.Reason));
    field.SetSignatureLocation(Utf8(texts.Location));
    field.SetSignatureDate(PdfDate());
    field.GetSignatureObject()->GetDictionary().AddKey(PdfName("ContactInfo"),
                                                       Utf8(texts.ContactInfo));
    // The contents hold zeros until the byte range is known; then the signature replaces them.
    field.SetSignature(PdfData(std::string(placeholderBytes * 2, '0').c_str()));

    PdfRefCountedBuffer buffer;
    PdfOutputDevice device(&buffer);
    // The input must go first: the offsets in the update's cross-reference table count from the
    // start of the whole file.
    device.Write(pdf, size);
    document.WriteUpdate(&device, false);
    device.Flush();
    return std::string(buffer.GetBuffer(), device.GetLength());
}

int AddSignatureField(const char* pdf, std::size_t pdfSize, const char* openPassword,
                      std::size_t openPasswordSize, const PdfSignatureFieldTexts& texts,
                      std::size_t placeholderBytes, char** output, std::size_t* outputSize)
{
    PdfError::EnableDebug(false);
    PdfError::EnableLogging(false);
    PdfMemDocument document;
    if (const int r = LoadDocument(document, pdf, pdfSize, openPassword, openPasswordSize);
        r != kPdfFieldAdded)
        return r;
    std::string bytes;
    try {
        bytes = WithSignatureField(document, pdf, pdfSize, texts, placeholderBytes);
    } catch (const PdfError&) {
        return kPdfCannotAdd;
    }
    if (bytes.empty())
        return kPdfCannotAdd;
    // The copy comes from malloc because PdfSig_Free releases it with free; bytes itself ends with
    // this function.
    char* copy = static_cast<char*>(std::malloc(bytes.size()));
    if (!copy)
        return kPdfCannotAdd;
    std::memcpy(copy, bytes.data(), bytes.size());
    *output = copy;
    *outputSize = bytes.size();
    return kPdfFieldAdded;
}

} // namespace

int PdfSig_AddSignatureField(const char* pdf, std::size_t pdfSize, const char* openPassword,
                             std::size_t openPasswordSize, const PdfSignatureFieldTexts* texts,
                             std::size_t placeholderBytes, char** output,
                             std::size_t* outputSize) noexcept
{
    return GuardedEntry(int(kPdfCannotAdd), [&] {
        return AddSignatureField(pdf, pdfSize, openPassword, openPasswordSize, *texts,
                                 placeholderBytes, output, outputSize);
    });
}

void PdfSig_Free(char* output) noexcept
{
    std::free(output);
}
