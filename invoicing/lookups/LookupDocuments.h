#pragma once

#include "NbpClient.h"
#include "RegonClient.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The content documents of the request handler's business-register and exchange-rate look-ups,
// one element or value a line, in UTF-8. The white-list and VIES documents are the registries'
// own (VatRegisterReportContent, ViesReportContent).

inline constexpr char kRegonActionReplyRoot[] = "regonactionreply";
inline constexpr char kNbpActionReplyRoot[] = "nbpactionreply";

// "companyinfo": name, address, nip, regon, krs, escaped by XmlTextKeepingLineBreaks.
QByteArrayList CompanyInfoContent(const Regonclient::TCompanyInfo& info);
// "agreement": title, notice, acceptance, and the content lines joined by CR LF in Base64.
QByteArrayList AgreementContent(const QString& title, const QString& notice,
                                const QString& acceptance, const QStringList& content);
// Five lines: code, table letter, "yyyy-mm-dd", the rate with eight decimals, table number.
QByteArrayList CurrencyRateContent(const Nbpclient::TNbpCurr& currency);

// XML character data in UTF-8: "&", "<" and ">" as entities, characters XML cannot carry left
// out, everything else (quotes, the address's CR LF) as it is, so that an ordinary value keeps
// its bytes for a reader that takes the document line by line.
QByteArray XmlTextKeepingLineBreaks(const QString& text);
