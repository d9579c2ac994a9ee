/*
 * Helpers for window tests: they load the Polish texts once, act on lists and edits through
 * simulated mouse and keys, stand in for printing and signature prompts, and judge where a note
 * lies beside its field. The fakes record each call and answer from queues or preset results that
 * the test fills beforehand. The note checks work in the coordinates of the window NoteWindow
 * gives and return an empty string when all is well, otherwise a text for the failure message.
 * PlacesIn and MovedBetween go together: one snapshot before an action, one after, then the
 * difference.
 */
#include "WindowsTestSupport.h"

#include "Exception.h"
#include "GuiLingo.h"
#include "InputGuard.h"
#include "Languages.h"
#include "NotePlace.h"
#include "SaveFileWnd.h"
#include "SmartListCellDelegate.h"
#include "SmartListView.h"
#include "StringList.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>

void LoadPolishTexts()
{
    // The static runs the loading once per process and keeps its outcome, so after a failed load
    // every later call throws too, without trying again.
    static const bool loaded = [] {
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        InstallProgramLanguageResources();
        LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
        TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
        const bool ok = polish && polish->Activate() && polish->Load();
        InstallLingoLanguageTexts();
        return ok;
    }();
    if (!loaded)
        throw Exception(QStringLiteral("The Polish texts did not load."));
}

// Clicks the button whose hint or caption equals the given text, as a user would, in the first
// actions column where it is found. Returns false without clicking when no action matches, the
// list has another kind of delegate, or the row shows no such button.
bool ClickRowButton(TSmartListView& list, int row, const QString& hint)
{
    int wanted = -1;
    // The loop does not stop at a match, so of two actions with the same text the last one is
    // clicked.
    for (std::size_t i = 0; i < list.UserActions().size(); ++i)
        if (list.UserActions()[i]->Hint == hint || list.UserActions()[i]->Caption == hint)
            wanted = int(i);
    const auto* delegate = dynamic_cast<const SmartListCellDelegate*>(list.itemDelegate());
    if (wanted < 0 || !delegate)
        return false;
    for (int column = 0; column < list.Columns().ColumnCount(); ++column) {
        if (list.Columns().Columns(column).DataType() != dtActions)
            continue;
        const QModelIndex cell = list.model()->index(row, column);
        const QRect rect = list.visualRect(cell);
        // The delegate is asked pixel by pixel where the button starts, with x counted from the
        // cell's left edge. A cell with an empty rectangle is passed over.
        for (int x = 0; x < rect.width(); ++x)
            if (delegate->ActionButtonAt(cell, x).Index == wanted) {
                // The middle of the button, well inside it.
                int right = x;
                // Walks on to the button's last pixel: for one covering 10 to 29, x is 10 and
                // right becomes 29, so the click lands 19 pixels into the cell.
                while (right + 1 < rect.width() &&
                       delegate->ActionButtonAt(cell, right + 1).Index == wanted)
                    ++right;
                // visualRect gives viewport coordinates, so the click has to go to the viewport
                // and not to the list itself.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                  QPoint(rect.left() + (x + right) / 2, rect.center().y()));
                return true;
            }
    }
    return false;
}

QString SaveScreenshot(QWidget& widget, const QString& name)
{
    const QString folder = QStringLiteral(LG_BINARY_DIR "/screenshots");
    // Saving a pixmap does not create folders, so the folder is made first; one that already
    // exists does no harm.
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    widget.grab().save(path);
    return path;
}

std::function<int(QDialog&)> SaveFileAnswer(const QString& path, bool open)
{
    // Captures by value, since the answer runs later, when the caller's arguments may be gone. The
    // cast to a reference throws std::bad_cast if some other dialog turns up, so a wrong dialog
    // cannot pass unnoticed.
    return [path, open](QDialog& dialog) {
        auto& save = dynamic_cast<TSaveFileWnd&>(dialog);
        save.SetPath(path);
        save.CBOpen->setChecked(open);
        return int(QDialog::Accepted);
    };
}

int FakePrinting::PrintDocument(const TStringList& script, bool, int firstPage, int lastPage)
{
    // Pages are logged as given, so a call with 0 and 0 reads "print 0-0".
    Calls << QStringLiteral("print %1-%2").arg(firstPage).arg(lastPage);
    LastScript = script.Lines();
    return 0;
}

int FakePrinting::PreviewDocument(const TStringList& script, bool, TPrintPreviewWnd*,
                                  bool precisePreview)
{
    Calls << QStringLiteral("preview");
    LastScript = script.Lines();
    LastPrecise = precisePreview;
    return PreviewResult;
}

// Takes one entry of SavePaths per call. An empty queue and an empty entry both make the save
// fail, but the entry is used up, so {"", "a.pdf"} fails once and then succeeds.
bool FakePrinting::SaveDocumentToPDF(const TStringList& script, const QByteArray& fileName,
                                     TPDFParams& params, bool)
{
    Calls << QStringLiteral("pdf ") + QString::fromUtf8(fileName);
    LastScript = script.Lines();
    // Kept already here so that a failed save leaves its parameters to look at; the second copy
    // below adds the path filled in for the caller.
    LastParams = params;
    if (SavePaths.empty())
        return false;
    const QByteArray path = SavePaths.front();
    SavePaths.pop_front();
    if (path.isEmpty())
        return false;
    if (params.AskForPath)
        params.UsersPath = QString::fromUtf8(path);
    LastParams = params;
    return true;
}

void FakePrinting::InitPDFParamsFromPrinter(TPDFParams& params)
{
    // Clears whatever the caller had set before filling in a landscape A4 page, in millimetres.
    params = TPDFParams();
    params.Orientation = poLandscape;
    params.PageWidth = 297;
    params.PageHeight = 210;
}

void FakePrinting::SignPDF(TPDFSignatureParams& params)
{
    Calls << QStringLiteral("sign ") + params.InputFileName;
    // Recorded before the throw, so a test can inspect a signing that failed.
    LastSignature = params;
    if (!SignError.isEmpty())
        throw Exception(SignError);
}

bool FakeSignaturePrompts::AskSignature(Signature& signature)
{
    ++SignatureAsked;
    // On refusal the caller's signature stays as it was.
    if (SignatureOK)
        signature = Given;
    return SignatureOK;
}

bool FakeSignaturePrompts::AskCertificatePassword(QString& password)
{
    ++PasswordAsked;
    // An empty entry stands for a cancelled prompt and is used up by it; with no entries left,
    // each further prompt is cancelled as well. The caller's password is then left unchanged.
    if (Passwords.empty() || Passwords.front().isEmpty()) {
        if (!Passwords.empty())
            Passwords.pop_front();
        return false;
    }
    password = Passwords.front();
    Passwords.pop_front();
    return true;
}

void TypeOver(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    // Selects the old text so that the first key typed replaces it. With an empty text no key
    // follows, and the old content stays, selected.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, text);
}

// Enters text in a cell the way a user would: a click or double click at its centre, F2 if asked
// for, then the keys one by one.
void TypeIntoCell(TSmartListView& list, int row, int column, CellEntry way, const QString& text)
{
    list.OpenEditorsInView();
    const QPoint centre = list.visualRect(list.model()->index(row, column)).center();
    // An editor already open over the cell gets the click itself, since events sent straight to
    // the viewport would not reach it. Without one, childAt gives null and the viewport takes the
    // click.
    QWidget* target = list.viewport()->childAt(centre);
    if (!target)
        target = list.viewport();
    const QPoint at = target->mapFrom(list.viewport(), centre);
    if (way == CellEntry::DoubleClick) {
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        if (way == CellEntry::F2)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    }
    // The focus is looked up again for each character, because the first key may open an editor
    // that takes the focus and must receive the rest.
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void ShowPageOf(QLineEdit& edit)
{
    // Climbs from the edit to the top, turning every tab widget on the way to the page that holds
    // it. A page's parent is the tab widget's inner stack, hence the grandparent; indexOf rules
    // out ancestors that are not pages.
    for (QWidget* w = &edit; w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
            tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
}

namespace {

// Whether a note that lies farther along its field's row or column could stand no nearer: one
// step towards its field it would hide another field's value or reach out of the window.
bool NoNearer(const QLabel& note, const QWidget& whole, const QRect& place, const QRect& edit,
              bool row)
{
    constexpr int kStep = 4;
    const QWidget& window = NoteWindow(whole);
    // The step leads towards the field: a note to its right or below it moves by -4, one to its
    // left or above it by 4.
    const int towards = row ? (place.left() > edit.right() ? -kStep : kStep)
                            : (place.top() > edit.bottom() ? -kStep : kStep);
    const QRect nearer = row ? place.translated(towards, 0) : place.translated(0, towards);
    // A step that would touch the field itself also counts as no nearer place.
    if (!window.rect().contains(nearer) || nearer.intersects(edit))
        return true;
    const std::vector<TControlPlace> controls = ControlsAround(window, whole, note);
    return std::any_of(controls.begin(), controls.end(), [&nearer](const TControlPlace& c) {
        return c.Value && c.Rect.intersects(nearer);
    });
}

} // namespace

// Accepts a note that touches the field or leaves a gap of at most 3 pixels on one of its four
// sides. A child note farther off passes only when it shares the field's row or column, but not
// both, and NoNearer finds the next step blocked. A diagonal place, or one over the field, fails.
bool BesideItsField(const QLabel& note, const QWidget& field)
{
    const QWidget& window = NoteWindow(field);
    // A spin box's or a combo box's edit is beside what is beside the whole box.
    const QWidget* owner = field.parentWidget();
    const QWidget& whole = owner && (qobject_cast<const QAbstractSpinBox*>(owner) ||
                                     qobject_cast<const QComboBox*>(owner))
                               ? *owner
                               : field;
    const QRect place = NoteRect(note, field);
    const QRect edit(whole.mapTo(&window, QPoint(0, 0)), whole.size());
    constexpr int kGap = 4;
    // QRect's right and bottom are the last pixels inside, so one shared pixel column or row is
    // enough to overlap.
    const bool overlapsAcross = place.left() <= edit.right() && place.right() >= edit.left();
    const bool overlapsDown = place.top() <= edit.bottom() && place.bottom() >= edit.top();
    if (note.isWindow()) {
        // A note of its own just outside the window's frame, across from the field.
        const QRect frame = window.isWindow()
                                ? QRect(window.mapFromGlobal(window.frameGeometry().topLeft()),
                                        window.frameGeometry().size())
                                : window.rect();
        // The frame widened by 4 on each side: with its last column at 799, a note starting at 800
        // to 803 meets this area but not the frame, while one at 804 is too far.
        const QRect reach = frame.adjusted(-kGap, -kGap, kGap, kGap);
        const bool outside = !place.intersects(frame) && place.intersects(reach);
        // Sharing the field's row or column is required as well, or a note off a corner of the
        // frame would pass.
        const bool across =
            (overlapsDown && (place.left() > frame.right() || place.right() < frame.left())) ||
            (overlapsAcross && (place.top() > frame.bottom() || place.bottom() < frame.top()));
        return outside && across;
    }
    // Edges that touch differ by 1 here, so kGap of 4 means up to 3 free pixels: under a field
    // whose bottom is 40, a note may start at 41 to 44.
    const bool under =
        overlapsAcross && place.top() > edit.bottom() && place.top() - edit.bottom() <= kGap;
    const bool above =
        overlapsAcross && place.bottom() < edit.top() && edit.top() - place.bottom() <= kGap;
    const bool right =
        overlapsDown && place.left() > edit.right() && place.left() - edit.right() <= kGap;
    const bool left =
        overlapsDown && place.right() < edit.left() && edit.left() - place.right() <= kGap;
    if (!window.rect().contains(place))
        return false;
    if (under || above || right || left)
        return true;
    // Farther along its row or column only where the fields next to it leave no nearer place.
    return overlapsDown != overlapsAcross && NoNearer(note, whole, place, edit, overlapsDown);
}

QStringList CoveredBy(const QLabel& note, const QWidget& field)
{
    return ControlsUnderNote(note, field);
}

// Gives the first fault found, or an empty string. Lying over other controls is allowed here as
// long as no value is hidden; NoteOutOfPlace is stricter and lets the note cover nothing.
QString NotePlaceFault(const QLabel& note, const QLineEdit& field)
{
    const QWidget& window = NoteWindow(field);
    // A note of its own lies outside its window; any other inside.
    if (!note.isWindow() && !window.rect().contains(NoteRect(note, field)))
        return QStringLiteral("the note reaches out of its window");
    if (note.isWindow() && NoteRect(note, field).intersects(window.rect()))
        return QStringLiteral("the note, a window of its own, lies over its window");
    // Tells the field itself from other covered controls by how the text begins, so it depends on
    // the wording ControlsUnderNote returns.
    for (const QString& covered : CoveredBy(note, field))
        if (covered.startsWith(QStringLiteral("its own field ")))
            return QStringLiteral("the note lies over ") + covered;
    if (const QStringList hidden = ValuesUnderNote(note, field); !hidden.isEmpty())
        return QStringLiteral("the note hides the value of ") + hidden.join(QStringLiteral(", "));
    if (!BesideItsField(note, field))
        return QStringLiteral("the note lies away from its field: ") + note.text();
    return {};
}

WidgetPlaces PlacesIn(const QWidget& window)
{
    WidgetPlaces places;
    // The window is kept at 0,0, so moving it on the screen goes unreported while a change of its
    // size shows.
    places[&window] = {QStringLiteral("the window"), QRect(QPoint(0, 0), window.size())};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Widgets on hidden tab pages are not visible and so are left out, as are separate windows
        // and the widget named InputRefusal, whose own place may change freely.
        if (!w->isVisible() || w->isWindow() || w->objectName() == QStringLiteral("InputRefusal"))
            continue;
        // A panel scrolled to the field that took the focus moves what it holds, nothing else:
        // each widget's place is kept within its parent, the scrolled page's own left out.
        const auto* area =
            w->parentWidget()
                ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()->parentWidget())
                : nullptr;
        // Skips only the page directly inside the viewport; the widgets on it are still recorded,
        // at places that scrolling does not change.
        if (area && area->viewport() == w->parentWidget())
            continue;
        places[w] = {w->objectName() + u' ' + QString::fromUtf8(w->metaObject()->className()),
                     w->geometry()};
    }
    return places;
}

// Lists the widgets whose place or size changed, such as "Edit QLineEdit (10,20 80x22 to 10,24
// 80x22)". Those found in only one snapshot are passed over, so appearing or vanishing is no move.
// A moved panel is named alone, since its children keep their places within it.
QStringList MovedBetween(const WidgetPlaces& before, const WidgetPlaces& after)
{
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList moved;
    for (const auto& [widget, was] : before)
        if (const auto now = after.find(widget);
            now != after.end() && now->second.second != was.second)
            moved << QStringLiteral("%1 (%2 to %3)")
                         .arg(was.first, text(was.second), text(now->second.second));
    return moved;
}

QString NoteOutOfPlace(const QLabel& note, const QWidget& field)
{
    const QWidget& window = NoteWindow(field);
    // Comes first because mapTo below needs the window to be an ancestor of the note.
    if (note.parentWidget() != &window)
        return QStringLiteral("the note is no child of its field's own window");
    if (!note.isVisible())
        return QStringLiteral("the note does not show");
    const QRect place(note.mapTo(&window, QPoint(0, 0)), note.size());
    if (!window.rect().contains(place))
        return QStringLiteral("the note reaches out of its window");
    if (const QStringList covered = CoveredBy(note, field); !covered.isEmpty())
        return QStringLiteral("the note lies over ") + covered.join(QStringLiteral(", "));
    if (!BesideItsField(note, field))
        return QStringLiteral("the note lies away from its field");
    return {};
}
