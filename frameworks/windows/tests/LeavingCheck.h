#pragma once

#include "TypedFieldsCheck.h"

#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// Leaving a shown window past a refused text, as a user leaves it: with the first refusal of
// each of its typed fields in turn typed and the field left, each button and action made as
// leaving (Zamknij, Anuluj), Esc and the title bar's close (×) must close the window. The window
// may ask about the typed work (a question with "Tak"; answered as the caller's desktop services
// answer it, it may stay); it may not stop on the field: a window that stays without such a
// question, or tells that it could not go on ("Nie można wykonać polecenia"), is a finding.
// messages are the texts the desktop services were shown so far, growing as they show more;
// reopen shows the window again after each way out; left, when given, counts the ways taken.
std::vector<TypedFieldFinding> CheckLeavingPastRefusals(QWidget& window,
                                                        const QStringList& messages,
                                                        const std::vector<unsigned>& flags,
                                                        const std::function<void()>& reopen,
                                                        int* left = nullptr);
