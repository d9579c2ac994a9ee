#pragma once

#include "Edus_v8_0e.h"
#include "XsdEnumarationComboFrame.h"

// Where the JPK creation windows keep the last picked office: a setting of a section.
struct TaxOfficeSetting
{
    const char* Section;
    const char* Key;
};
inline constexpr TaxOfficeSetting kJpkPkpirTaxOfficeSetting{"JPK_PKPIR", "JpkPkpirTaxOffice"};
inline constexpr TaxOfficeSetting kJpkV7TaxOfficeSetting{"JPK_V7", "JpkV7TaxOffice"};

// The tax office a JPK file goes to: the 400 offices as "code - name" rows, without an empty
// row. A code is a member of every version's list, so the newest list serves every file. The
// owner fills the frame once, selects the stored office (its code, or its name as the settings
// may hold it) and reads the pick, always a code.
class TJpkTaxOfficeFrame : public TXsdEnumarationComboFrame
{
    Q_OBJECT
public:
    explicit TJpkTaxOfficeFrame(QWidget* parent = nullptr);

    // The office of a code or a name (TaxOfficeCodeNamed); no row for any other value.
    void SelectValue(const TMultiVar& value) override;

private:
    // Only the source of the rows: never set, checked or written.
    eDUs_v8_0E::TeDKodUS FTaxOffices{nullptr};
};
