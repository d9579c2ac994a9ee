#pragma once

class TMySettings;

namespace Lgdataspace {
class TCompany;
}

// The company's data between the settings (the master copy) and a company object, both ways:
// the twenty values, unconverted.
void AssignCompanyFromSettings(const TMySettings& settings, Lgdataspace::TCompany& company);
void AssignSettingsFromCompany(const Lgdataspace::TCompany& company, TMySettings& settings);
