#pragma once

#include "BaseForm.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TMultiStorage;
class TMultiStorageItem;
class UiServices;

// The windows of the multi-company dialogue. Each is made once and shown modally again and
// again; its result is the modal result plus Choice or Action.

// The companies of the store in a sorted drop-down list.
class TCompaniesFrame : public QFrame
{
    Q_OBJECT
public:
    TCompaniesFrame(TMultiStorage& store, QWidget* parent);
    // Null when none is selected.
    TMultiStorageItem* GetSelectedItem() const;
    void FillList();
    void RefreshDescriptions();
    void SetEnabled(bool value);

    QComboBox* CBCompanies;

private:
    TMultiStorage& FStore;
};

class TSingleCompanyWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TSingleCompanyWnd(QWidget* parent = nullptr);
    int Choice = 0;
    QLabel* LHeader;
    QLabel* LInformation;
    QPushButton* BSwitch;

protected:
    void showEvent(QShowEvent* event) override;
};

class TSingleToMultipleCompaniesWnd : public TBaseForm
{
    Q_OBJECT
public:
    TSingleToMultipleCompaniesWnd(TMultiStorage& store, QWidget* parent = nullptr);
    int Choice = 0;
    QLabel* LInformation;
    QRadioButton* RBCreateEmpty;
    QRadioButton* RBCreateWithImport;
    QRadioButton* RBSwitchOnly;
    QLabel* LStorageInfo;
    QPushButton* BNext;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMultiStorage& FStore;
};

// A name and OK: the name window of a new company, and the edit window of one.
class TCompanyNameWnd : public TBaseForm
{
    Q_OBJECT
public:
    TCompanyNameWnd(const QString& name, const QString& caption, const QString& label,
                    const QString& okCaption, QWidget* parent);
    void UpdateControls();
    QString GetCompanyName() const;
    void SetCompanyName(const QString& text);
    QLabel* LName;
    QLineEdit* EName;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

class TNewCompanyParamsWnd : public TCompanyNameWnd
{
    Q_OBJECT
public:
    explicit TNewCompanyParamsWnd(QWidget* parent = nullptr);
};

class TEditCompanyWnd : public TCompanyNameWnd
{
    Q_OBJECT
public:
    explicit TEditCompanyWnd(QWidget* parent = nullptr);
    void LoadFromItem();
    void SaveToItem();
    TMultiStorageItem* Item = nullptr;
};

class TNewCompanyWnd : public TBaseForm
{
    Q_OBJECT
public:
    TNewCompanyWnd(UiServices& ui, QWidget* parent = nullptr);
    void UpdateControls();
    QString GetImportFolder() const;
    QString GetCompanyName() const;
    void SetImportFolder(const QString& text);
    void SetCompanyName(const QString& text);
    void SBImportDirectoryClick();
    void BOKClick();
    int Choice = 0;
    QLabel* LName;
    QLineEdit* EName;
    QLabel* LInformation;
    QRadioButton* RBCreateEmpty;
    QRadioButton* RBImportFromSingle;
    QRadioButton* RBImportFromDirectory;
    QLineEdit* EImportDirectory;
    QToolButton* SBImportDirectory;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};

class TMultipleCompaniesWnd : public TBaseForm
{
    Q_OBJECT
public:
    TMultipleCompaniesWnd(UiServices& ui, TMultiStorage& store, QWidget* parent = nullptr);
    void UpdateControls();
    TMultiStorageItem* GetSelectedItem() const { return CompaniesFrame->GetSelectedItem(); }
    void BOpenClick();
    void BEditClick();
    void BDeleteClick();
    void BNewClick();
    int Action = 0;
    QLabel* LHeader;
    QLabel* LInformation;
    TCompaniesFrame* CompaniesFrame;
    QPushButton* BOpen;
    QPushButton* BEdit;
    QPushButton* BDelete;
    QPushButton* BNew;
    QPushButton* BSwitch;
    TEditCompanyWnd* EditCompanyWnd;
    TNewCompanyWnd* NewCompanyWnd;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    UiServices& FUi;
    TMultiStorage& FStore;
};

class TMultipleToSingleCompanyWnd : public TBaseForm
{
    Q_OBJECT
public:
    TMultipleToSingleCompanyWnd(TMultiStorage& store, QWidget* parent = nullptr);
    void UpdateControls();
    TMultiStorageItem* GetSelectedItem() const { return CompaniesFrame->GetSelectedItem(); }
    int Choice = 0;
    QLabel* LInformation;
    QRadioButton* RBImport;
    TCompaniesFrame* CompaniesFrame;
    QRadioButton* RBSwitchOnly;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shown, not modal, while the next company loads.
class TLoadingCompanyWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TLoadingCompanyWnd(QWidget* parent = nullptr);
    QLabel* LMessage;
};
