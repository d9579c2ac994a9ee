/*
 * Answers questions about a numeric document type from constant tables and bit sets, and turns
 * flag words and money triples into their derived forms. Class id and caption come from a table
 * lookup, and the yes-or-no questions test one bit of a set built from a list of types. The flag
 * texts share one formatter, and both currency directions share one routine that takes the
 * conversion function as a parameter. Nothing here keeps state between calls.
 */
#include "DocumentTypes.h"

#include "InvoicingHelpers.h"

#include <QStringList>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

struct DocumentTypeRow
{
    std::uint32_t Type;
    const char* CaptionKey;
    std::uint16_t ObjectType;
};

// Several types can share a class id, such as 1, 2, 6 and 8 with 28, so the way back from class to
// type is not unique. The pairs have to agree with kDocumentTypeRules in Documents.cpp.
constexpr DocumentTypeRow kDocumentTypes[] = {
    {1, "DOCUMENT_VAT", 28},
    {2, "DOCUMENT_VAT_MP", 28},
    {3, "DOCUMENT_VAT_RR", 45},
    {4, "DOCUMENT_NOTE", 44},
    {5, "DOCUMENT_CRT", 58},
    {6, "DOCUMENT_PROFORMA", 28},
    {7, "DOCUMENT_RECEIPT", 32},
    {8, "DOCUMENT_INTERNAL", 28},
    {9, "DOCUMENT_MARGIN", 35},
    {10, "DOCUMENT_DAILY", 38},
    {11, "DOCUMENT_KP", 52},
    {12, "DOCUMENT_KW", 52},
    {13, "DOCUMENT_REMITTANCE", 51},
    {14, "DOCUMENT_REMINDER", 61},
    {15, "DOCUMENT_DEMAND", 61},
    {16, "DOCUMENT_INTERESTNOTE", 66},
    {17, "DOCUMENT_ACCOUNTINGNOTE", 72},
    {18, "DOCUMENT_GDN", 81},
    {19, "DOCUMENT_GDN_CRT", 81},
    {20, "DOCUMENT_GRN", 84},
    {21, "DOCUMENT_GRN_CRT", 84},
    {22, nullptr, 86},
    {23, nullptr, 96},
    {24, nullptr, 99},
    {25, nullptr, 108},
};

const DocumentTypeRow* FindType(std::uint32_t type)
{
    for (const DocumentTypeRow& row : kDocumentTypes)
        if (row.Type == type)
            return &row;
    return nullptr;
}

// A set of document types 0-31 as bits.
constexpr std::uint32_t TypeSet(std::initializer_list<int> types)
{
    // For {1, 2, 5, 6} the bits are 2 + 4 + 32 + 64 = 0x66.
    std::uint32_t bits = 0;
    for (const int t : types)
        bits |= 1u << t;
    return bits;
}

constexpr bool InSet(std::uint32_t set, std::uint32_t type)
{
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. The
    // shift binds tighter than &, so the expression picks out the single bit of the type.
    return type < 32 && (set >> type & 1u) != 0;
}

struct FlagCode
{
    std::uint32_t Bit;
    const char16_t* Code;
};

// In the order the texts list them.
constexpr FlagCode kProcedureMarkers[] = {
    {0x0001, u"SW"},
    {0x0002, u"EE"},
    {0x0004, u"TP"},
    {0x0008, u"TT_WNT"},
    {0x0010, u"TT_D"},
    {0x0020, u"MR_T"},
    {0x0040, u"MR_UZ"},
    {0x0080, u"I_42"},
    {0x0100, u"I_63"},
    {0x0400, u"B_SPV"},
    {0x0800, u"B_SPV_DOSTAWA"},
    {0x1000, u"B_MPV_PROWIZJA"},
    {0x4000, u"WSTO_EE"},
    {0x8000, u"IED"},
    {0x2000, u"MPP"},
};

// Bit 0x0100 is no group: GTU_09 is 0x0200.
constexpr FlagCode kGtuCodes[] = {
    {0x0001, u"GTU_01"}, {0x0002, u"GTU_02"}, {0x0004, u"GTU_03"}, {0x0008, u"GTU_04"},
    {0x0010, u"GTU_05"}, {0x0020, u"GTU_06"}, {0x0040, u"GTU_07"}, {0x0080, u"GTU_08"},
    {0x0200, u"GTU_09"}, {0x0400, u"GTU_10"}, {0x0800, u"GTU_11"}, {0x1000, u"GTU_12"},
    {0x2000, u"GTU_13"},
};

template <std::size_t N> QString FlagsText(const FlagCode (&codes)[N], std::uint32_t bits)
{
    // Table order, not bit order, decides the output, and bits without an entry are dropped.
    // Markers 0xA001 give "SW | IED | MPP", with MPP last although its bit is lower than that of
    // IED.
    QStringList parts;
    for (const FlagCode& c : codes)
        if (bits & c.Bit)
            parts.append(QString::fromUtf16(c.Code));
    return parts.join(u" | "_s);
}

using Convert = Currency (*)(Currency, int, double, int);

// Overwrites the three amounts in place, so a caller that still needs the old ones must copy them
// first. Rounding each amount alone (mode 1) can break net + VAT = gross: 1.02, 0.22 and 1.24 at
// 0.3 per 1 unit become 0.31, 0.07 and 0.37, while the parts sum to 0.38. Modes 2 and 3 convert
// one amount and derive the others by adding or subtracting, which keeps the sum exact.
void ConvertTriple(Currency& net, Currency& vat, Currency& gross, double vatRate,
                   double exchangeRate, int units, int mode, Convert convert)
{
    const double rate = vatRate < 0 ? 0.0 : vatRate;
    switch (mode) {
    case 1:
        net = convert(net, 2, exchangeRate, units);
        vat = convert(vat, 2, exchangeRate, units);
        gross = convert(gross, 2, exchangeRate, units);
        break;
    case 2:
        net = convert(net, 2, exchangeRate, units);
        vat = CalcVatFromNet(net, rate);
        gross = net + vat;
        break;
    case 3:
        gross = convert(gross, 2, exchangeRate, units);
        // Must follow the conversion of the gross, since the split works on the rounded amount,
        // and the VAT then takes whatever remains.
        net = NetFromGross(gross, rate, 2);
        vat = gross - net;
        break;
    default:
        break;
    }
}

} // namespace

std::uint16_t DocumentTypeToObjectType(std::uint32_t type)
{
    const DocumentTypeRow* row = FindType(type);
    return row ? row->ObjectType : 0;
}

const char* DocumentTypeCaptionKey(std::uint32_t type)
{
    const DocumentTypeRow* row = FindType(type);
    return row ? row->CaptionKey : nullptr;
}

bool IsSaleDocumentType(std::uint32_t type)
{
    return InSet(TypeSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), type);
}

bool IsPaymentDocumentType(std::uint32_t type)
{
    return InSet(TypeSet({11, 12, 13}), type);
}

bool IsStockManagingDocumentType(std::uint32_t type)
{
    return InSet(TypeSet({18, 19, 20, 21}), type);
}

bool IsPayableDocumentType(std::uint32_t type)
{
    // Lists the exceptions, so a newly added type counts as payable until it is entered here.
    return !InSet(TypeSet({4, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22}), type);
}

bool IsInvoiceLikeDocumentType(std::uint32_t type)
{
    return InSet(TypeSet({1, 2, 5, 6}), type);
}

bool IsInvoiceLikeOrOrderDocumentType(std::uint32_t type)
{
    return InSet(TypeSet({1, 2, 5, 6, 23}), type);
}

bool IsInvoiceLikeOrMarginDocumentType(std::uint32_t type)
{
    return InSet(TypeSet({1, 2, 5, 6, 9}), type);
}

bool IsInvoiceOrMarginDocumentType(std::uint32_t type)
{
    // Differs from the set above by leaving out the correcting invoice, type 5.
    return InSet(TypeSet({1, 2, 6, 9}), type);
}

bool IsDocumentLanguageType(std::uint32_t type)
{
    return InSet(TypeSet({1, 2, 4, 5, 6, 7, 8, 9, 23}), type);
}

bool IsJpkMarkedDocumentType(std::uint32_t type)
{
    return InSet(TypeSet({1, 2, 5, 6, 8, 9, 10, 23}), type);
}

bool IsMarkerLineDocumentType(std::uint32_t type)
{
    // The types of IsJpkMarkedDocumentType plus 3 and the warehouse types 18 to 21.
    return InSet(TypeSet({1, 2, 3, 5, 6, 8, 9, 10, 18, 19, 20, 21, 23}), type);
}

int CompareInts(int a, int b)
{
    // Compares instead of subtracting, because a - b can overflow for values far apart.
    return a < b ? -1 : (a > b ? 1 : 0);
}

int JpkInvoiceTypeOf(std::uint32_t documentType, std::uint32_t scope, int mode)
{
    constexpr int kVat = 1, kCorrection = 2, kDownPayment = 3, kNone = 0;
    switch (documentType) {
    case 1:
    case 2:
    case 9:
        // Scope 2 counts as a down payment in any mode, scope 3 only in mode 2: type 1 with scope
        // 3 gives 3 in mode 2 but 1 in mode 1. A correction, type 5, ignores both arguments.
        if (scope == 2 || (mode == 2 && scope == 3))
            return kDownPayment;
        return kVat;
    case 5:
        return kCorrection;
    default:
        return kNone;
    }
}

QString ProcedureMarkersText(std::uint32_t markers)
{
    return FlagsText(kProcedureMarkers, markers & 0xFFFF);
}

QString GtuCodesText(std::uint32_t groups)
{
    return FlagsText(kGtuCodes, groups);
}

void ConvertVatAmounts(Currency& net, Currency& vat, Currency& gross, double vatRate,
                       double exchangeRate, int units, int mode)
{
    ConvertTriple(net, vat, gross, vatRate, exchangeRate, units, mode, &ProportionalAmount);
}

void ConvertVatAmountsInverse(Currency& net, Currency& vat, Currency& gross, double vatRate,
                              double exchangeRate, int units, int mode)
{
    // Rounding makes this an approximate way back: 1.02 at 0.3 per 1 unit converts to 0.31, and
    // 0.31 ÷ 0.3 returns 1.03.
    ConvertTriple(net, vat, gross, vatRate, exchangeRate, units, mode, &InverseProportionalAmount);
}
