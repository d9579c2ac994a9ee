#pragma once

#include "Book.h"

// A book of one year whose March holds a VAT record of every qualification, every
// special-qualification bit, every sales and purchase document marker, every procedure and
// product-group bit, every rate (the exempt, not-applicable and undefined ones too), the
// related-sales kinds, the side exclusions and the document kinds, and whose January holds a
// third of them again: the goldens of the VAT-7, JPK_V7 and JPK_VAT files are built from it.
class VatCasesBook
{
public:
    explicit VatCasesBook(int year);

    Lgdataspace::TBooksList Books;
    Lgdataspace::TBook* Book = nullptr;
};
