#include "BookItemTemplate.h"

namespace Lgdataspace {

TBookItemTemplate::TBookItemTemplate(TBasicDataObject* owner, int linkColumn, bool,
                                     bool referential)
    : TBasicDataObject(kBookItemTemplateClass, owner, linkColumn, referential)
{
    BookItem = &Attach(std::make_unique<TBookItem>(this, 743));
}

void TBookItemTemplate::AssignFromBookItem(const TBookItem& source)
{
    TBookItem& target = *BookItem;
    target.EventDescription.Assign(source.EventDescription);
    target.Amount.Assign(source.Amount);
    target.Account.Assign(source.Account);
    target.ResearchAndDevelopmentDescription.Assign(source.ResearchAndDevelopmentDescription);
    target.Remarks.Assign(source.Remarks);
    target.Investment.Assign(source.Investment);
    target.SkipFromHealth.Assign(source.SkipFromHealth);
    if (source.CustomerObject)
        target.CustomerObject->AssignValues(*source.CustomerObject);
    target.UndefinedCustomer.Assign(source.UndefinedCustomer);
    if (const TVatRecord* vat = source.VatRecordObject) {
        TVatRecord& own = *target.VatRecordObject;
        if (vat->Items)
            own.Items->AssignAsNew(*vat->Items);
        own.VatQualification.Assign(vat->VatQualification);
        own.SpecialVatQualifications.Assign(vat->SpecialVatQualifications);
        own.VatSalesType.Assign(vat->VatSalesType);
    }
}

} // namespace Lgdataspace
