#include "BaseForm.h"
#include "TypedField.h"

#include "ScriptedUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A field whose check refuses any text but digits.
class DigitsField : public TTypedField
{
public:
    explicit DigitsField(QLineEdit& edit) : TTypedField(&edit), FEdit(edit) {}
    bool Settle() override { return Refusal().isEmpty(); }
    QString Refusal() const override
    {
        bool digits = false;
        FEdit.text().toUInt(&digits);
        return digits || FEdit.text().isEmpty() ? QString() : u"To nie jest liczba."_s;
    }
    QWidget& Field() const override { return FEdit; }
    QString FieldName() const override { return u"Kwota"_s; }

private:
    QLineEdit& FEdit;
};

// A window that turns to its first page whenever it becomes active, as the declarations do.
class PagedForm : public TBaseForm
{
public:
    explicit PagedForm(UiServices& ui) : TBaseForm(ui)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Pages);
        auto* first = new QWidget;
        Address->setParent(first);
        Pages->addTab(first, u"Podatnik"_s);
        auto* second = new QWidget;
        Amount->setParent(second);
        new DigitsField(*Amount);
        Pages->addTab(second, u"Inne"_s);
    }

    QTabWidget* Pages = new QTabWidget;
    QLineEdit* Address = new QLineEdit;
    QLineEdit* Amount = new QLineEdit;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            Pages->setCurrentIndex(0);
            Address->setFocus();
        }
        return TBaseForm::event(event);
    }
};

// Back from the message that told of a refused field, the window shows that field's page with
// the focus in it, whatever page it turns to as it becomes active.
TEST(RefusedField, LeadsBackToItsPageAsTheWindowComesBack)
{
    ScriptedUi ui;
    PagedForm form(ui);
    form.show();
    QApplication::processEvents();
    form.Pages->setCurrentIndex(1);
    form.Amount->setText(u"12.50"_s);
    ui.AnswerMessage(kIdOk);
    EXPECT_FALSE(form.AcceptInputs(TStoppedAction::Print));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    EXPECT_EQ(form.Pages->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.Amount);
    // Mended, the window turns to its first page again.
    form.Amount->setText(u"12"_s);
    QApplication::sendEvent(&form, &activate);
    EXPECT_EQ(form.Pages->currentIndex(), 0);
}

} // namespace
