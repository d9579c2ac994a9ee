#pragma once

#include <QString>

// The page layout of the VAT register printout: the current set, which the printout uses and
// the program's settings load and save, and the read-only default set that the format window's
// "Domyślne" restores. Setters store values unchanged. GUI thread only.
QString GetVatRegisterFontName();
void SetVatRegisterFontName(const QString& value);
int GetVatRegisterFontSize(); // points
void SetVatRegisterFontSize(int value);
int GetVatRegisterMarginLeft(); // millimetres, as the other margins
void SetVatRegisterMarginLeft(int value);
int GetVatRegisterMarginTop();
void SetVatRegisterMarginTop(int value);
int GetVatRegisterMarginRight();
void SetVatRegisterMarginRight(int value);
int GetVatRegisterMarginBottom();
void SetVatRegisterMarginBottom(int value);

QString GetDefaultVatRegisterFontName();
int GetDefaultVatRegisterFontSize();
int GetDefaultVatRegisterMarginLeft();
int GetDefaultVatRegisterMarginTop();
int GetDefaultVatRegisterMarginRight();
int GetDefaultVatRegisterMarginBottom();

// Back to the values of program start (for tests).
void ResetVatRegisterLayout();

struct MySettingsValues;
// The current set from the settings (after they were loaded), and back into them (before they
// are saved).
void LoadVatRegisterLayout(const MySettingsValues& settings);
void StoreVatRegisterLayout(MySettingsValues& settings);
