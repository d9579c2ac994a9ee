#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Lgdataspace {
class TPartner;
class TPartnersList;
} // namespace Lgdataspace

// The decimals of a per cent a share holds.
inline constexpr int kShareDecimals = 4;

// A share (fraction of 1) as the per cent text the user reads, shortest form, regional
// separators.
QString ShareToPercentText(double share);
// The per cent text back to a fraction: the double nearest the decimal typed, rounded to 4
// decimals of a per cent (halves to even past them, which the share's field does not take); 0
// when the text holds no number or one beyond an amount's range.
double PercentTextToShare(const QString& text);

// Why partner cannot hold share (a fraction of 1) beside the other partners of partners: their
// shares together would come to more than the whole. partner may be one about to join the list.
// Empty when they fit, and without a list. caption: the share field's name in the message.
QString PartnersShareRefusal(const Lgdataspace::TPartnersList* partners,
                             const Lgdataspace::TPartner& partner, double share,
                             const QString& caption);
// Why the partners of a list cannot be kept as they are: their shares come to more than the
// whole. Empty when they fit.
QString PartnersSharesRefusal(const Lgdataspace::TPartnersList& partners);

// One item of the partner choice; the owner of the firm's item carries no partner.
struct PartnerChoiceItem
{
    QString Text;
    Lgdataspace::TPartner* Partner = nullptr;
};

// The partners of a partnership (or, without offerOwner, of any company) in list order;
// otherwise the one item for the owner of the firm. partners must belong to a company.
std::vector<PartnerChoiceItem> PartnerChoiceItems(const Lgdataspace::TPartnersList& partners,
                                                  bool offerOwner);
// The item to select for a partner id: the first with that partner in the partner case (else
// current), the first item in the owner case.
int PartnerChoiceItemOf(const std::vector<PartnerChoiceItem>& items, std::uint32_t partnerId,
                        int current);
