#pragma once

#include <functional>

class InvoiceFixture;
class StockroomPeer;

namespace Fvtolgconverter {
class TFvToLgConverter;
}

// Invoices 1..count of March 2024 ("FV <i>/03/2024", VAT invoices) on the fake server, each with
// the lines addLines gives it, listed in the answer to query 35. The invoicing model's factory is
// used to build them; the ledger's is the default again afterwards.
void PutStockroomInvoices(StockroomPeer& peer, int count,
                          const std::function<void(InvoiceFixture&)>& addLines);

// The converter set to read the VAT invoices of March 2024 from the fake server.
void ReadStockroomMarch(Fvtolgconverter::TFvToLgConverter& converter, const StockroomPeer& peer);
