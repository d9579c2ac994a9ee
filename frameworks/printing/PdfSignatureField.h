#pragma once

#include "Export.h"

#include <cstddef>

// pdfsignature.so: the PDF side of signing, over PoDoFo. The signer loads it on the first
// signature instead of linking PoDoFo into every program: PoDoFo and the image libraries it
// brings were the largest share of what the dynamic linker bound at start after Qt.

// The texts of the signature field, UTF-8.
struct PdfSignatureFieldTexts
{
    const char* FieldName;
    const char* Reason;
    const char* Location;
    const char* ContactInfo;
};

// What adding the field came to.
enum PdfSignatureFieldResult : int
{
    kPdfFieldAdded = 0,
    kPdfUnreadable = 1,    // not a PDF PoDoFo can read, or no page to hold the field
    kPdfWrongPassword = 2, // encrypted, and openPassword does not open it
    kPdfCannotAdd = 3      // read, but the field cannot be written into it
};

extern "C" {

// Appends to the PDF in pdf an incremental update with a hidden signature field on the first page:
// its contents are placeholderBytes * 2 zero digits in angle brackets and its byte range a
// placeholder, both for the caller to fill. openPassword may be empty (UTF-8, size given). On
// kPdfFieldAdded, *output holds the whole file (the input's bytes first), to be released with
// PdfSig_Free.
LG_EXPORT int PdfSig_AddSignatureField(const char* pdf, std::size_t pdfSize,
                                       const char* openPassword, std::size_t openPasswordSize,
                                       const PdfSignatureFieldTexts* texts,
                                       std::size_t placeholderBytes, char** output,
                                       std::size_t* outputSize) noexcept;
LG_EXPORT void PdfSig_Free(char* output) noexcept;
}

// The names the signer resolves, in the order above.
inline constexpr const char* kPdfSignatureEntryPoints[] = {"PdfSig_AddSignatureField",
                                                           "PdfSig_Free"};
