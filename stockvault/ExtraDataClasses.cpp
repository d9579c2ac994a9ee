#include "ExtraDataClasses.h"

#include "InvoicingHelpers.h"
#include "StringUtils.h"

#include <QCollator>
#include <QLocale>

#include <memory>

TDocumentTranslation::TDocumentTranslation(TBasicDataObject* owner, int linkColumn, bool,
                                           bool referential)
    : TBasicDataObject(88, owner, linkColumn, referential)
{}

TDesignerImage::TDesignerImage(TBasicDataObject* owner, int linkColumn, bool, bool referential)
    : TBasicDataObject(89, owner, linkColumn, referential)
{}

namespace {

TDocumentTranslationsList* AttachTranslations(TBasicDataObject& owner)
{
    return &owner.Attach(std::make_unique<TDocumentTranslationsList>(&owner, 1984, 1985));
}

} // namespace

TSystemUser::TSystemUser(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TSystemUserBase(owner, linkColumn, bare, referential)
{
    P5.SetValue(2);
    if (!bare)
        FTranslations = AttachTranslations(*this);
}

TSystemSettings::TSystemSettings(bool bare)
{
    if (!bare)
        FTranslations = AttachTranslations(*this);
}

int CompareLocaleTexts(const QString& first, const QString& second)
{
    // One collator for the process: building it loads the locale's tables.
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    const int result = collator.compare(first, second);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

int TWmCustomer::CompareInColumn(const TBasicDataObject& other, const unsigned* column) const
{
    const auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (!customer || !column)
        return 0;
    switch (*column) {
    case 422:
        return CompareLocaleTexts(Name().GetValue(), customer->Name().GetValue());
    case 424:
        return CompareVatIds(TaxId().GetAnsiValue(), customer->TaxId().GetAnsiValue(), false);
    case 432:
        return CompareLocaleTexts(
            DigitsOnly(QString::fromLatin1(Pesel().GetAnsiValue())),
            DigitsOnly(QString::fromLatin1(customer->Pesel().GetAnsiValue())));
    default:
        return 0;
    }
}

int TWmProduct::CompareInColumn(const TBasicDataObject& other, const unsigned* column) const
{
    const auto* product = dynamic_cast<const TProduct*>(&other);
    if (!product || !column)
        return 0;
    if (*column == 462)
        return CompareLocaleTexts(Name().GetValue(), product->Name().GetValue());
    if (*column == 472)
        return CompareLocaleTexts(FiscalName().GetValue(), product->FiscalName().GetValue());
    return 0;
}
