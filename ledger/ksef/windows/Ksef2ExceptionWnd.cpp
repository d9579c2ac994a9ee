/*
 * Shows a failed KSeF call: a message, and a collapsible panel with one tab for the request and
 * one for the reply. TakeClientReply copies the client's last error into plain fields, Prepare
 * moves those fields into the controls and collapses the panel, and the details button opens it
 * again. Both steps end in LayOutKsef2FailureWnd, which computes positions from the message down
 * to the buttons and then sets the window's height. Fields changed after Prepare stay unseen until
 * it runs again.
 */
#include "Ksef2ExceptionWnd.h"

#include "Ksef2Client.h"
#include "Ksef2WindowSupport.h"
#include "NamedControls.h"
#include "Restclient.h"
#include "UiServices.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSection = "KSEF2EXCEPTIONWND";
constexpr int kDetailsHeight = 260;

QString MethodName(int method)
{
    struct Entry
    {
        int Code;
        const char16_t* Name;
    };
    // The codes are not contiguous, so they are searched for instead of used as an index: 4 gives
    // DELETE, while 3 or any other unlisted code gives an empty string and a blank label.
    constexpr Entry kMethods[] = {{0, u"GET"}, {1, u"POST"}, {2, u"PUT"}, {4, u"DELETE"}};
    for (const Entry& e : kMethods)
        if (e.Code == method)
            return QString::fromUtf16(e.Name);
    return {};
}

QLabel* NewLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPlainTextEdit* NewMemo(const char* name, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

void ShowAtStart(QPlainTextEdit& memo, const QString& text)
{
    memo.setPlainText(text);
    // The cursor is a copy; without setting it back the memo's own position would not change.
    QTextCursor cursor = memo.textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo.setTextCursor(cursor);
}

} // namespace

// Works from top to bottom, each position resting on the one before: text height, message panel,
// details if shown, buttons, window. The window's width is taken as given and only its height
// changes, so a caller that wants another width sets it first.
void LayOutKsef2FailureWnd(TCustomMessageWndBase& window, QWidget& details,
                           QPushButton& detailsButton)
{
    // isHidden() tells whether the panel itself was hidden, even while the window is not yet on
    // screen; isVisible() would be false then and the details would be left out. The button shows
    // only while the panel is collapsed, so opening it is one-way until the next Prepare.
    detailsButton.setVisible(details.isHidden());
    QWidget& message = *window.MessagePanel();
    QWidget& buttons = *window.ButtonsPanel();
    const QWidget* icon = window.findChild<QWidget*>(u"IconImage"_s);
    // Without an icon widget, a left margin of 13 and a height of 32 stand in for its measures.
    const int iconLeft = icon ? icon->x() : 13;
    const int iconHeight = icon ? icon->height() : 32;
    // The icon's left margin is repeated on the right: a window 620 wide with the message at x 58
    // and the icon at 13 leaves 620 - 58 - 13 = 549. At least 1 is kept for very narrow windows.
    const int panelWidth = std::max(1, window.width() - message.x() - iconLeft);
    const QString& text = window.Message();
    // Wrapping is bound by the width alone; INT_MAX / 2 leaves the height practically unlimited
    // without bringing the rectangle's arithmetic near overflow.
    const int textHeight =
        text.isEmpty() ? 0
                       : window.fontMetrics()
                             .boundingRect(QRect(0, 0, std::max(1, panelWidth - 1), INT_MAX / 2),
                                           Qt::TextWordWrap, text)
                             .height();
    const int panelHeight = std::max(textHeight, iconHeight);
    message.setGeometry(message.x(), message.y(), panelWidth, panelHeight);
    if (QWidget* label = message.findChild<QWidget*>(u"MessageLabel"_s))
        label->setGeometry(0, 0, panelWidth, panelHeight);
    // The gap above the message is repeated below it: with the message at y 13 and 40 high, the
    // next panel starts at 66. A details panel 260 high then takes that place and pushes the
    // buttons to 326.
    int buttonsTop = 2 * message.y() + panelHeight;
    if (!details.isHidden()) {
        details.setGeometry(iconLeft, buttonsTop, window.width() - 2 * iconLeft, details.height());
        buttonsTop = details.y() + details.height();
    }
    buttons.setGeometry(0, buttonsTop, window.width(), buttons.height());
    // This raises a resize event; the failure windows' handlers do not lay out again, so it cannot
    // recurse.
    window.resize(window.width(), buttonsTop + buttons.height());
}

TKsef2ExceptionWnd::TKsef2ExceptionWnd(QWidget* parent) : TCustomMessageWndBase(parent)
{
    setObjectName(u"Ksef2ExceptionWnd"_s);
    setWindowTitle(Ksef2Text(kSection, "Ksef2ExceptionWnd", u"Błąd komunikacji z API KSeF"_s));
    resize(620, height());
    SetIconResID(kIconError);
    BDetails = AddKsef2PanelButton(*this, *ButtonsPanel(), "BDetails", u"Szczegóły >>"_s, 0);
    BOK = AddKsef2PanelButton(*this, *ButtonsPanel(), "BOK", u"OK"_s, kIdOk);
    connect(BDetails, &QPushButton::clicked, this, &TKsef2ExceptionWnd::BDetailsClick);

    DetailsPanel = new QWidget(this);
    DetailsPanel->setObjectName(u"DetailsPanel"_s);
    DetailsPanel->resize(width(), kDetailsHeight);
    PageControl = new QTabWidget(DetailsPanel);
    PageControl->setObjectName(u"PageControl"_s);
    auto* panelLayout = new QVBoxLayout(DetailsPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(PageControl);

    // Created without a parent, as addTab below gives the page to the tab widget.
    TSRequest = new QWidget;
    TSRequest->setObjectName(u"TSRequest"_s);
    auto* request = new QFormLayout(TSRequest);
    LMethodValue = NewLabel("LMethodValue", {}, TSRequest);
    request->addRow(NewLabel("LMethod", u"Metoda:"_s, TSRequest), LMethodValue);
    EUrl = NamedEdit(TSRequest, u"EUrl"_s);
    EUrl->setReadOnly(true);
    request->addRow(NewLabel("LUrl", u"URL:"_s, TSRequest), EUrl);
    MRequest = NewMemo("MRequest", TSRequest);
    request->addRow(NewLabel("LRequest", u"Treść:"_s, TSRequest), MRequest);
    PageControl->addTab(TSRequest, u"Żądanie"_s);

    TSResponse = new QWidget;
    TSResponse->setObjectName(u"TSResponse"_s);
    auto* response = new QFormLayout(TSResponse);
    LCodeValue = NewLabel("LCodeValue", {}, TSResponse);
    response->addRow(NewLabel("LCode", u"Kod:"_s, TSResponse), LCodeValue);
    MResponse = NewMemo("MResponse", TSResponse);
    response->addRow(NewLabel("LResponse", u"Treść:"_s, TSResponse), MResponse);
    PageControl->addTab(TSResponse, u"Odpowiedź"_s);
    DetailsPanel->hide();
}

// Call this before Prepare: it fills only the fields, not the controls. The bodies and the URL are
// decoded from UTF-8.
void TKsef2ExceptionWnd::TakeClientReply(const Ksef2client::TKsef2Client& client)
{
    RequestMethod = client.LastErrorMethod;
    RequestBody = QString::fromUtf8(client.LastErrorRequestBody);
    ResponseCode = client.LastErrorStatus;
    ResponseBody = QString::fromUtf8(client.LastErrorReply);
    RequestUrl = QString::fromUtf8(client.LastErrorUrl);
}

void TKsef2ExceptionWnd::Prepare()
{
    LMethodValue->setText(MethodName(RequestMethod));
    EUrl->setText(RequestUrl);
    // setText leaves the cursor at the end, which would show the tail of a long URL instead of its
    // host.
    EUrl->setCursorPosition(0);
    ShowAtStart(*MRequest, RequestBody);
    LCodeValue->setText(QString::number(ResponseCode));
    ShowAtStart(*MResponse, ResponseBody);
    PageControl->setCurrentWidget(TSRequest);
    DetailsPanel->hide();
    UpdateLayout();
}

void TKsef2ExceptionWnd::BDetailsClick()
{
    DetailsPanel->show();
    UpdateLayout();
}

void TKsef2ExceptionWnd::UpdateLayout()
{
    LayOutKsef2FailureWnd(*this, *DetailsPanel, *BDetails);
}

void TKsef2ExceptionWnd::resizeEvent(QResizeEvent* event)
{
    // Past the base on purpose: the layout runs only through UpdateLayout.
    TBaseForm::resizeEvent(event);
}
