#pragma once

#include "SelectQuery.h"

namespace Lgdataspace {
class TBook;
}

// The rows of the stock-taking tables list computed from a book: date, description, value and
// kind of each stock-taking entry, in book order, as the list's result takes them.
TSelectQueryData StockTakingRows(const Lgdataspace::TBook& book);
// "Tabela spisów z natury (remanentów) dla <company> NIP <tax id>".
QString StockTakingPrintTitle(const QString& caption, const QString& company, const QString& nip);
