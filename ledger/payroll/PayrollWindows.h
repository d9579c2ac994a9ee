#pragma once

class TEmployeeContributionMonthWnd;
class TEmployeeContributionYearWnd;
class TEmployeeWnd;
class TEquipmentRecordItemWnd;
class TEquipmentRecordWnd;
class TEwHealthContributionWnd;
class TEwZUSWnd;
class TFixedAssetWnd;
class TFixedAssetsRecordWnd;
class THealthContributionWnd;
class THealthPrevPeriodWnd;
class TPayrollWnd;
class TYearlyHealthContributionWnd;
class TZUSWnd;

// The program's windows of the contributions, the payroll, the fixed assets and the equipment
// record: one of each, made on first use with the program's services and kept until the
// program releases its windows.
TZUSWnd& ZUSWnd();
THealthContributionWnd& HealthContributionWnd();
TYearlyHealthContributionWnd& YearlyHealthContributionWnd();
THealthPrevPeriodWnd& HealthPrevPeriodWnd();
TEwZUSWnd& EwZUSWnd();
TEwHealthContributionWnd& EwHealthContributionWnd();
TFixedAssetsRecordWnd& FixedAssetsRecordWnd();
TFixedAssetWnd& FixedAssetWnd();
TEquipmentRecordWnd& EquipmentRecordWnd();
TEquipmentRecordItemWnd& EquipmentRecordItemWnd();
TPayrollWnd& PayrollWnd();
TEmployeeWnd& EmployeeWnd();
TEmployeeContributionMonthWnd& EmployeeContributionMonthWnd();
TEmployeeContributionYearWnd& EmployeeContributionYearWnd();
