#pragma once

#include <QString>

class UiServices;

// The kinds of a white-list question; 0 when none is chosen.
enum VatRegisterRequestKind
{
    rkNone = 0,
    rkNip = 1,
    rkRegon = 2,
    rkBankAccount = 3
};

// The search button waits for a kind and its value, not blank.
bool VatRegisterRequestReady(int kind, const QString& value);

struct VatRegisterRequestCheck
{
    bool Accepted = false;
    bool FocusValue = false; // the check stopped on the value's field
};

// The check of the search button for the chosen kind's value: a value of other characters than
// digits is cleaned with the user's consent or stays; an empty result is refused. value is
// what the field shows afterwards.
VatRegisterRequestCheck CheckVatRegisterRequest(int kind, QString& value, UiServices& ui);
