#pragma once

#include <QFrame>

#include <functional>

class QLineEdit;
class QToolButton;
class UiServices;

// A file path with browse and clear buttons; the base of the certificate and key path frames.
// OnChange tells of every change by the user, the browse or the clear button, once each.
class KsefFilePathFrame : public QFrame
{
    Q_OBJECT
public:
    KsefFilePathFrame(UiServices& ui, const char* editName, const char* browseName, QString filter,
                      QWidget* parent);

    // Without the characters below 33 at either end.
    virtual QString GetPath() const;
    virtual void SetPath(const QString& path);
    void SetEnabled(bool value);

    void BrowseClick();
    void ClearClick();

    std::function<void(KsefFilePathFrame* sender)> OnChange;
    QLineEdit* Edit;
    QToolButton* SBBrowse;
    QToolButton* SBClear;
    const QString OpenDialogFilter;

private:
    void EditChange();

    UiServices& FUi;
    bool FSetting = false;
};

class TKsefCerFilePathFrame : public KsefFilePathFrame
{
    Q_OBJECT
public:
    explicit TKsefCerFilePathFrame(UiServices& ui, QWidget* parent = nullptr);
};

class TKsefKeyFilePathFrame : public KsefFilePathFrame
{
    Q_OBJECT
public:
    explicit TKsefKeyFilePathFrame(UiServices& ui, QWidget* parent = nullptr);
};
