#pragma once

#include "FvDataObject.h"

#include <QString>

// The quantity of a line: a decimal number, or a time in hours shown as hours and minutes.
class TProductQuantity : public FvClass<TProductQuantity>
{
public:
    static constexpr std::uint16_t kClassId = 30;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Bool(232, true), FvProp::Double(233),
        FvProp::Int(234, -1).Since(FvVersion::FV251VAR13, WmVersion::None)};
    static const FvClassDecl& Decl();
    explicit TProductQuantity(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TBooleanProperty& IsDecimal() const { return P<232>(); }
    TDoubleProperty& Value() const { return P<233>(); }
    // Decimals shown; -1 shows as many as the value needs.
    TIntegerProperty& Precision() const { return P<234>(); }

    // With the separators of the active language.
    virtual QString GetText() const;
    // With the system's separators.
    virtual QString GetLocalText() const;
    // "h:m" is a time (minutes of 60 or more carry into the hours), anything else a number.
    virtual double SetFromText(const QString& text, bool keepPrecision);

private:
    QString Text(bool localSeparators) const;
};

// The text of a time in hours: hours, ":" and two-digit minutes, the minutes rounded to the
// nearest whole minute (a full hour carries into the hours).
QString HoursAndMinutesText(double hours);
