#pragma once

class TEmployeeContributionMonthWnd;
class TEmployeeContributionYearWnd;
class TEmployeeWnd;
class TEwHealthContributionWnd;
class TEwZUSWnd;
class THealthContributionWnd;
class THealthPrevPeriodWnd;
class TPayrollWnd;
class TYearlyHealthContributionWnd;
class TZUSWnd;

// The program's windows of the contributions and the payroll: one of each, made on first use with
// the program's services and kept until the program releases its windows.
TZUSWnd& ZUSWnd();
THealthContributionWnd& HealthContributionWnd();
TYearlyHealthContributionWnd& YearlyHealthContributionWnd();
THealthPrevPeriodWnd& HealthPrevPeriodWnd();
TEwZUSWnd& EwZUSWnd();
TEwHealthContributionWnd& EwHealthContributionWnd();
TPayrollWnd& PayrollWnd();
TEmployeeWnd& EmployeeWnd();
TEmployeeContributionMonthWnd& EmployeeContributionMonthWnd();
TEmployeeContributionYearWnd& EmployeeContributionYearWnd();
