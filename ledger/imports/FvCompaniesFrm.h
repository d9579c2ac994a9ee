#pragma once

#include <QFrame>

#include <functional>
#include <memory>

class QComboBox;
class TMultiStorage;

// The companies of the invoicing program: "Domyślna (tryb pojedynczej firmy)" for its own
// folder, then the companies of its list "multistorage.info".
class TFvCompaniesFrame : public QFrame
{
    Q_OBJECT
public:
    // directory gives the invoicing program's folder (the setting) at the moment.
    TFvCompaniesFrame(std::function<QString()> directory, QWidget* parent = nullptr);
    ~TFvCompaniesFrame() override;

    // The data folder of the chosen company; empty without a choice.
    virtual QString GetCompanyPath() const;
    virtual void Refresh();
    void SetEnabled(bool value);

    QComboBox* CBCompany;

private:
    std::function<QString()> FDirectory;
    std::unique_ptr<TMultiStorage> FStorage;
};
